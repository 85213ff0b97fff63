// The questions a segment set answers about the seam lines that run over its members.
#include "geometry2d/SegmentSet.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "sewing/SeamLine.h"

namespace Tessaline {

namespace {
constexpr const char* kSegmentSetSeamLinesFile = "geometry2d/SegmentSetSeamLines.cpp";
} // namespace

Segment* SegmentSet::GetSegment(SeamLine* seamLine, bool forMesh) const
{
    for (Segment* segment : *this) {
        if (segment->GetShape() != seamLine->GetShape2D())
            continue;
        if (seamLine->IsInside(segment->GetStartLengthParam(forMesh),
                               segment->GetEndLengthParam(forMesh), forMesh))
            return segment;
    }
    tsAssert(false, kSegmentSetSeamLinesFile, __LINE__);
    return nullptr;
}

bool SegmentSet::GetOrder(SeamLine* seamLine, bool forMesh) const
{
    const Segment* segment = GetSegment(seamLine, forMesh);
    return segment ? segment->GetDirection() : true;
}

bool SegmentSetList::HasCommonSegmentSet(const SegmentSetList& other, std::vector<SeamLine*>& lines,
                                         bool forMesh) const
{
    if (lines.empty())
        return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            if (HasCommonSegmentSet(other))
                return true;
            continue;
        }
        SegmentSetList sets;
        sets.SetOwnsElements(false);
        lines[i]->GetSegmentSetList(&sets, forMesh);
        if (HasCommonSegmentSet(sets))
            return true;
    }
    return false;
}

} // namespace Tessaline
