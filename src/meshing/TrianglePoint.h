#pragma once
// A vertex glued to a pattern mesh triangle: the triangle's index, its three vertex indices
// and the vertex's barycentric weights there, so that the vertex follows the triangle's 3D
// corners. Plain data.

#include <cstdint>

namespace Tessaline {

struct TrianglePoint {
    std::uint32_t m_TriangleIndex = 0;
    std::uint32_t m_VertexIndex[3] = {0, 0, 0};
    float m_Weight[3] = {0.0f, 0.0f, 0.0f};
};

} // namespace Tessaline
