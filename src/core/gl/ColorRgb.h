#pragma once
// The red, green and blue of a theme colour, for drawing that sets its own alpha.

#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

namespace Tessaline {

inline vec3 ColorRgb(const vec4& colour)
{
    return vec3(colour.x, colour.y, colour.z);
}

} // namespace Tessaline
