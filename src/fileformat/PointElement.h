#pragma once
// A point of a parsed PACX outline: its position in the current size and one position
// per grading size. A point is shared by every point list and line element that lists
// it; each holds one reference, and whoever gives up the last one destroys the point.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

class PointElement {
  public:
    PointElement() { Initialize(); }
    virtual ~PointElement();

    // Position (0, 0), no grading positions, no references.
    void Initialize();
    void PlusRefer() { ++referCount; }
    // Gives up one reference; deletes the point when it was the last. Returns whether the
    // point still lives.
    static bool MinusRefer(PointElement* point);

    std::vector<vec2> gradingPositions;
    vec2 position;
    int referCount = 0;
};

} // namespace Tessaline
