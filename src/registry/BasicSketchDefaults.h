#pragma once
// The built-in basic sketch settings: what a fresh registry starts with, and what a shape
// built while no registry exists takes.

#include "animation/TSColor.h"
#include "mathsim/vec4.h"

namespace Tessaline {
namespace BasicSketchDefaults {

constexpr float kThickness = 1.0f;
constexpr int kLineType = 0;

inline TSColor Color()
{
    return TSColor(vec4(50.0f / 255.0f, 5.0f / 255.0f, 105.0f / 255.0f, 1.0f));
}

} // namespace BasicSketchDefaults
} // namespace Tessaline
