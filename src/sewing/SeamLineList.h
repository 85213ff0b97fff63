#pragma once
// A plain list of seam lines (not owned by the lists made in the sewing model), with the
// test whether they form one contiguous stretch of an outline that can be merged.

#include "core/containers/SuperVector.h"
#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

class SeamLineList : public SuperVector<ThickParametricLine*> {
  public:
    explicit SeamLineList(bool ownsElements) : SuperVector<ThickParametricLine*>(ownsElements) {}

    // True when the seam lines chain, gaps of at most 0.001 allowed, into one stretch that
    // does not close the outline: start and end (which may exceed 1) are then its ends and
    // the list is reordered to begin at start. An empty list or a whole loop gives false.
    bool IsMergeable(float& start, float& end);
};

} // namespace Tessaline
