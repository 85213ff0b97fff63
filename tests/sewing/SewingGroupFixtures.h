#pragma once
// Patterns and sewings for the sewing group tests: polygon patterns whose outline lines have
// known lengths, and sides made of stretches of those lines.

#include "sewingstyle/ParametricLineTestSupport.h"

#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <memory>
#include <vector>

namespace SewingGroupFixtures {

using namespace Tessaline;
using ParametricLineTestSupport::LineAt;
using ParametricLineTestSupport::MakePattern;

// An open polyline pattern whose outline lines have the given lengths, laid along x.
inline std::unique_ptr<Pattern> PatternWithLines(const std::vector<float>& lengths, float y = 0.0f)
{
    std::vector<vec2> corners{{0.0f, y}};
    float x = 0.0f;
    for (float length : lengths) {
        x += length;
        corners.emplace_back(x, y);
    }
    return MakePattern(corners, false);
}

// A stretch of one outline line from ratio a to ratio b (b < a runs against the outline).
inline ThickParametricLine* Stretch(Pattern& pattern, unsigned line, float a = 0.0f, float b = 1.0f)
{
    auto* stretch = new ThickParametricLine();
    const bool forward = b >= a;
    stretch->Create(&pattern, LineAt(pattern, line), LineAt(pattern, line), a, b, forward);
    return stretch;
}

// A stretch from ratio a of one outline line to ratio b of a later one.
inline ThickParametricLine* Across(Pattern& pattern, unsigned from, float a, unsigned to, float b)
{
    auto* stretch = new ThickParametricLine();
    stretch->Create(&pattern, LineAt(pattern, from), LineAt(pattern, to), a, b, true);
    return stretch;
}

inline void AddSide(SeamLinePairGroup& group, unsigned side,
                    const std::vector<ThickParametricLine*>& lines)
{
    for (ThickParametricLine* line : lines)
        group.AddThickParamLine(line, side, false);
}

} // namespace SewingGroupFixtures
