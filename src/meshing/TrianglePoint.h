#pragma once
// A location on a mesh triangle: the triangle's id, its three vertex ids and the
// barycentric weights of those corners. Plain data, copied by value.

#include "mathsim/vec3.h"

#include <cstdint>

namespace Tessaline {

struct TrianglePoint {
    std::uint32_t triangle = 0;
    std::uint32_t vertex[3] = {0, 0, 0};
    vec3 abc;
};

} // namespace Tessaline
