#pragma once
// A traced outline in world positions: one point per line start (an open outline adds its
// final end point), and per point the line that leaves it (an open outline's final point
// carries a straight line without control points). Shapes and patterns are built from it.

#include "editor/LineInfo.h"
#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

struct TraceShape {
    bool closed = false;
    std::vector<vec2> points;
    std::vector<LineInfo> lineInfos;
};

// Whether some listed position lies strictly closer than the tolerance to position.
bool IsPreAppendedPoint(const std::vector<vec2>& positions, const vec2& position, float tolerance);

} // namespace Tessaline
