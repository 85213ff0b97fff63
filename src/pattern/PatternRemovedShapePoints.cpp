// The boundary points of shapes about to be deleted (the temporary guide shapes of meshing)
// leave the pattern's list, so that nothing kept after meshing names a freed shape, segment
// entry or point, while the points the mesh was made from keep their positions and indices.

#include "pattern/Pattern.h"

#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Tessaline {

void Pattern::DeleteUBPsOfShapes(const std::set<const Shape2D*>& shapes)
{
    std::vector<Shape2D*> all{this};
    for (Shape2D* inner : GetInnerShapeList())
        if (inner)
            all.push_back(inner);
    std::map<const UBP*, Shape2D*> named;
    std::set<const UBPOnSegment*> goneEntries;
    for (Shape2D* shape : all)
        for (Segment* segment : shape->GetSegmentList())
            for (UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
                if (!entry)
                    continue;
                if (shapes.count(shape))
                    goneEntries.insert(entry);
                else
                    named.emplace(entry->GetUBP(), shape);
            }

    UBPList& points = *m_pUBPList;
    std::set<const UBP*> gone;
    for (UBP* point : points) {
        if (!shapes.count(point->GetShape()))
            continue;
        const auto kept = named.find(point);
        if (kept == named.end())
            gone.insert(point);
        else
            point->SetShape(kept->second);
    }
    if (gone.empty())
        return;

    // The remaining points by the real point of their group, in list order.
    std::map<UBP*, std::vector<UBP*>> groups;
    for (UBP* point : points)
        if (!gone.count(point))
            groups[point->GetRealUBP()].push_back(point);
    for (auto& [real, members] : groups) {
        UBP* newReal = real;
        if (gone.count(real)) {
            const auto boundary = std::find_if(members.begin(), members.end(),
                                               [](const UBP* p) { return p->IsBoundary(); });
            newReal = boundary == members.end() ? members.front() : *boundary;
            newReal->TakeOverRealUBP(*real);
        }
        for (UBP* member : members)
            if (member != newReal)
                member->SetRealUBPDirectly(newReal);
    }
    for (UBP* point : points)
        if (!gone.count(point))
            point->ForgetRemoved(gone, goneEntries);
    for (size_t i = points.size(); i-- > 0;)
        if (gone.count(points[i]))
            points.Delete(i);
}

} // namespace Tessaline
