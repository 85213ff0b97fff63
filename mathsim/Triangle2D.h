#pragma once

#include "mathsim/vec2.h"

#include <cstdint>

// A 2D mesh triangle as the hashed grid registers it: its id, its three vertex ids, its
// bounding box (the grid enters the id into every cell the box covers), its centre, and
// one word for the callers' visit marks (0 after the grid is built). Plain data.
struct Triangle2D {
    std::uint32_t index = 0;
    std::uint32_t vertexIndex[3] = {0, 0, 0};
    vec2 boxMin;
    vec2 boxMax;
    vec2 center;
    std::uint32_t flag = 0;
};
