#pragma once
// The ordered segments of one outline (owning), or a collection of segments of other
// owners (switched to non-owning by its user).

#include "core/containers/SuperVector.h"
#include "geometry2d/Segment.h"

#include <cstdint>

namespace Tessaline {

class Line;
class ParametricLine;
class UBP;

class SegmentList : public SuperVector<Segment*> {
  public:
    SegmentList() : SuperVector<Segment*>(true) {}
    ~SegmentList() override = default;

    // The segment's place, or 0xFFFFFFFF.
    uint32_t GetSegmentIndex(const Segment* segment) const;
    // One directly follows the other, cyclically.
    bool IsAdjacent(const Segment* a, const Segment* b) const;
    bool HasLine(const Line* line) const;
    // The first segment that the parametric line overlaps at the fraction alpha, or
    // 0xFFFFFFFF.
    uint32_t GetSegmentIndexWithParametricLineAlpha(const ParametricLine* line, float alpha) const;
    // For a segment not in the list: whether it touches the list's outline at ubp.
    bool IsCrossingAtUBP(const Segment* segment, const UBP* ubp) const;
    unsigned GetNumberOfConsecutiveSegmentsInTheSameLine(int i) const;
    bool IsSuperSet(const SegmentList& other) const;
    // Deletes the segment at it; its neighbour takes over its plain span. Returns the
    // iterator at the segment that followed.
    iterator EraseSegment(iterator it, bool forMesh);
};

} // namespace Tessaline
