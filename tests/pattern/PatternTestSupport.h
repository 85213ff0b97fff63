#pragma once
// Builders for the pattern tests: a square piece with grading positions and a two-triangle
// mesh whose 3D side lies at z = 5; records through the file codec.

#include "pattern/Pattern.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace PatternTestSupport {

inline std::vector<vec2> SquareOutline(float size)
{
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

// The outline of a size-by-size square; each corner has two grading sizes, the second
// pushed out by one.
inline void MakeGradedSquare(Tessaline::Pattern& pattern, float size)
{
    std::vector<std::vector<vec2>> grading = {{{0, 0}, {-1, -1}},
                                              {{size, 0}, {size + 1, -1}},
                                              {{size, size}, {size + 1, size + 1}},
                                              {{0, size}, {-1, size + 1}}};
    pattern.Tessaline::Shape2D::Create(SquareOutline(size), {0, 0, 0, 0}, nullptr, true, false,
                                       false, grading);
}

// Four vertices at the square's corners, triangles (0, 1, 2) and (0, 2, 3).
inline void MakeSquareMesh(Tessaline::Pattern& pattern, float size)
{
    std::vector<vec2> flat = SquareOutline(size);
    std::vector<vec3> positions;
    for (const vec2& p : flat)
        positions.push_back(vec3(p.x, p.y, 5.0f));
    std::vector<unsigned int> triangles = {0, 1, 2, 0, 2, 3};
    pattern.MakeMesh(positions, flat, triangles);
}

// The map through the file codec, as a garment file holds it.
inline TSVariantMap ThroughCodec(const TSVariantMap& map)
{
    std::vector<char> bytes;
    EXPECT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    EXPECT_TRUE(read.readFromMemory(bytes));
    return read;
}

} // namespace PatternTestSupport
