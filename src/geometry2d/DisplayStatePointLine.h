#pragma once
// How points (or lines) are drawn in each state: size or width and colour for the normal,
// selected, selecting (under the mouse) and selected-and-selecting states, and for a
// locked element.

#include "mathsim/vec3.h"

namespace Tessaline {

class DisplayStatePointLine {
  public:
    enum State : int { kNormal = 0, kSelected = 1, kSelecting = 2, kSelectedSelecting = 3 };

    DisplayStatePointLine() = default;
    DisplayStatePointLine(const DisplayStatePointLine& other) = default;
    DisplayStatePointLine& operator=(const DisplayStatePointLine& other) = default;
    virtual ~DisplayStatePointLine();

    // Every state's colour and size at once.
    void SetAll(const vec3& colour, float size);

    float size[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float lockedSize = 1.0f;
    vec3 colour[4] = {vec3(0, 0, 0), vec3(0, 0, 0), vec3(0, 0, 0), vec3(0, 0, 0)};
    vec3 lockedColour = vec3(0, 0, 0);
};

} // namespace Tessaline
