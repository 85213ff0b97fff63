#pragma once
// The grain line of a fabric shape in one colourway: a translation and an angle.

namespace Tessaline {

struct GrainLineInfo {
    float translationX = 0.0f;
    float translationY = 0.0f;
    float angle = 0.0f;
};

} // namespace Tessaline
