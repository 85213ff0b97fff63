// The proximity virtual sewings of the meshing preparation: stretches of one pattern that
// run on each other between shared boundary points are sewn together, so that they get
// matching mesh points like the two sides of a real seam.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "sewing/SeamLinePairGroupList.h"
#include "shape/Shape2D.h"

#include <map>
#include <vector>

namespace Tessaline {

void PatternEditor::MakeProximityVirtualSeamLinePairGroupList(const PatternList& patterns,
                                                              SeamLinePairGroupList& sewings)
{
    for (Pattern* pattern : patterns) {
        if (!pattern || pattern->IsCurvedPattern())
            continue;
        std::vector<Shape2D*> shapes{pattern};
        for (Shape2D* inner : pattern->GetInnerShapeList())
            if (inner)
                shapes.push_back(inner);
        std::map<UBP*, std::vector<UBPOnSegment*>> ubpMap;
        std::map<UBPOnSegment*, Segment*> entryMap;
        for (Shape2D* shape : shapes)
            shape->ConstructUBPMap(ubpMap, entryMap);
        for (Shape2D* shape : shapes)
            shape->MakeProximityVirtualSeamLinePairGroupList(ubpMap, entryMap, sewings);
    }
}

} // namespace Tessaline
