#pragma once
// One line of a traced outline: its line type (0 straight, 1 quadratic, 2 spline, 3 cubic
// Bezier) and its control points in world positions, from the line's first point to its
// last in the outline's direction.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

struct LineInfo {
    int lineType = 0;
    std::vector<vec2> controlPoints;
};

} // namespace Tessaline
