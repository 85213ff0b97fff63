#pragma once
// The steam state of one simulation triangle of a pattern: its shrinkage in weft and warp
// (record keys "fSteamTriangleLu", "fSteamTriangleLv"). A plain value; the pattern keeps
// one per triangle of its mesh.

namespace Tessaline {

struct SteamTriangle {
    SteamTriangle() = default;
    SteamTriangle(float lu, float lv) : m_Lu(lu), m_Lv(lv) {}

    float m_Lu = 1.0f;
    float m_Lv = 1.0f;
};

} // namespace Tessaline
