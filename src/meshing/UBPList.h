#pragma once
// The unified boundary points of one pattern (its outline and its inner shapes), owned.
// A point added within the merge tolerance of a real point joins that point's group.

#include "core/containers/SuperVector.h"
#include "meshing/UBP.h"

namespace Tessaline {

class UBPOnSegmentList;

class UBPList : public SuperVector<UBP*> {
  public:
    UBPList() : SuperVector<UBP*>(true) {}
    ~UBPList() override = default;

    // Always appends a new point (index = the former count); merged into the real point
    // found within 0.001 of position, if any.
    UBP* Add(const vec2& position, Shape2D* shape, Segment* segment);
    // The nearest real point within tolerance, first among the entries' points, then among
    // the list's real points; out is the stored point of the winner. Null when none.
    UBP* GetClosest(const UBPOnSegmentList& entries, UBP*& out, const vec2& position,
                    float tolerance) const;
    void UpdateIndex();
};

} // namespace Tessaline
