#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"

namespace Tessaline {

namespace {

// length / distance truncated, and at least one point on a curved line.
unsigned BoundaryPointCountOfSegment(const Segment* segment, float distance)
{
    const float length = segment->GetLength(false);
    unsigned count = distance > 0.0f && length > 0.0f ? unsigned(length / distance) : 0u;
    const Line* line = segment->GetLine();
    if (count == 0 && line && line->IsCurve())
        count = 1;
    return count;
}

void SetOutsideOfEntries(Segment* segment, bool outside)
{
    for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
        if (entry && entry->GetRealUBP())
            entry->GetRealUBP()->SetOutSide(outside);
}

} // namespace

void Pattern::ComputeBoundaryPointCount()
{
    const float distance = GetMeshingParticleDistance();
    GetLineList().UpdateIndex();
    unsigned total = 0;
    for (Segment* segment : GetSegmentList()) {
        const unsigned count = BoundaryPointCountOfSegment(segment, distance);
        segment->SetBoundaryPointCount(count);
        total += count;
    }
    // A closed outline of one segment needs points of its own to enclose an area.
    if (total < 2 && GetSegmentList().size() == 1)
        GetSegmentList().front()->SetBoundaryPointCount(2);

    for (Shape2D* inner : GetInnerShapeList()) {
        if (!inner)
            continue;
        for (Segment* segment : inner->GetSegmentList())
            segment->SetBoundaryPointCount(BoundaryPointCountOfSegment(segment, distance));
        // A lone curve (a circle) would otherwise collapse onto its ends.
        const LineList& lines = inner->GetLineList();
        if (inner->GetSegmentList().size() == 1 && lines.size() == 1 && lines.front() &&
            lines.front()->IsCurve() &&
            inner->GetSegmentList().front()->GetBoundaryPointCount() < 2)
            inner->GetSegmentList().front()->SetBoundaryPointCount(2);
    }
}

void Pattern::SetOutsideSegment()
{
    const std::vector<Shape2D*> inners = GetInnerShapeList();
    for (Shape2D* inner : inners) {
        if (!inner || inner->IsHole())
            continue;
        for (Segment* segment : inner->GetSegmentList()) {
            bool outside = IsOutSideFromPattern(segment);
            for (Shape2D* hole : inners)
                if (!outside && hole && hole->IsHole() && !hole->IsOutSideFromPattern(segment))
                    outside = true;
            if (!outside)
                continue;
            segment->SetOutSide(true);
            SetOutsideOfEntries(segment, true);
        }
    }
    // Points shared with the outline or a hole belong to the fabric.
    for (Segment* segment : GetSegmentList())
        SetOutsideOfEntries(segment, false);
    for (Shape2D* hole : inners)
        if (hole && hole->IsHole())
            for (Segment* segment : hole->GetSegmentList())
                SetOutsideOfEntries(segment, false);
}

} // namespace Tessaline
