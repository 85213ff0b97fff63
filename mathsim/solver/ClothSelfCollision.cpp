#include "mathsim/solver/ClothSelfCollision.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalTriangle.h"
#include "mathsim/solver/TriangleGrid.h"

#include <algorithm>

void ClothSelfCollision::Resolve(ClothPhysics& cloth, const std::vector<vec3>& start)
{
    const int n = int(cloth.GetVertexCount());
    const uint32_t triangleCount = cloth.GetTriangleCount();
    if (triangleCount < 2)
        return;
    float maxHalf = ClothPhysics::kMinimumHalfThickness;
    for (float v : cloth.GetHalfThicknesses())
        maxHalf = std::max(maxHalf, v);
    // Triangles go into the cells of their box grown by the largest reach (two half
    // thicknesses), so a vertex finds every triangle it can touch in its own cell.
    TriangleGrid grid;
    grid.Build(cloth.m_vPosition.data(), cloth.m_vTriangle.data(), triangleCount,
               std::max(cloth.GetCellSize(), 4.0f * maxHalf), 2.0f * maxHalf);
    std::vector<vec3> correction(static_cast<std::size_t>(n));
    std::vector<vec3> velocityCorrection(static_cast<std::size_t>(n));
    BuildBoxes(cloth);
    FindVertexLayers(cloth);
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        if (cloth.IsHeld(uint32_t(i)) || cloth.m_vAttachment[i].collider >= 0)
            continue;
        FindPush(cloth, grid, start, i, correction[i], velocityCorrection[i]);
    }
    for (int i = 0; i < n; ++i) {
        cloth.m_vPosition[i] += correction[i];
        cloth.m_vVelocity[i] += velocityCorrection[i];
    }
}

void ClothSelfCollision::BuildBoxes(const ClothPhysics& cloth)
{
    // Boxes and mean half thicknesses of the triangles, read by every query.
    const uint32_t triangleCount = cloth.GetTriangleCount();
    m_vSelfBox.resize(triangleCount);
#pragma omp parallel for schedule(static) if (triangleCount > kClothParallelThreshold)
    for (int t = 0; t < int(triangleCount); ++t) {
        const uint32_t* tri = &cloth.m_vTriangle[3 * std::size_t(t)];
        const vec3& a = cloth.m_vPosition[tri[0]];
        const vec3& b = cloth.m_vPosition[tri[1]];
        const vec3& c = cloth.m_vPosition[tri[2]];
        SelfBox& box = m_vSelfBox[t];
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::min(std::min(a[k], b[k]), c[k]);
            box.high[k] = std::max(std::max(a[k], b[k]), c[k]);
        }
        box.half = (cloth.HalfThickness(tri[0]) + cloth.HalfThickness(tri[1]) +
                    cloth.HalfThickness(tri[2])) /
                   3.0f;
    }
}

void ClothSelfCollision::FindVertexLayers(const ClothPhysics& cloth)
{
    m_vVertexLayer.assign(cloth.GetVertexCount(), 0);
    for (uint32_t t = 0; t < cloth.GetTriangleCount(); ++t)
        for (int k = 0; k < 3; ++k) {
            uint32_t& layer = m_vVertexLayer[cloth.m_vTriangle[3 * std::size_t(t) + k]];
            layer = std::max(layer, cloth.m_vTriangleData[t].m_uiLayer);
        }
}

void ClothSelfCollision::FindPush(const ClothPhysics& cloth, const TriangleGrid& grid,
                                  const std::vector<vec3>& start, int i, vec3& push,
                                  vec3& velocityPush) const
{
    const std::vector<vec3>& position = cloth.m_vPosition;
    const std::vector<vec3>& velocity = cloth.m_vVelocity;
    const vec3 x = position[i];
    const float half = cloth.HalfThickness(uint32_t(i));
    float deepest = 0.0f;
    grid.Query(x, x, [&](uint32_t t) {
        // The distance to the triangle's box bounds its distance from below.
        const SelfBox& box = m_vSelfBox[t];
        const float need = half + box.half;
        vec3 outside;
        for (int k = 0; k < 3; ++k)
            outside[k] = std::max(std::max(box.low[k] - x[k], x[k] - box.high[k]), 0.0f);
        if (outside.sq_norm() > need * need * (1.0f + 1e-4f) + 1e-8f)
            return;
        const uint32_t* tri = &cloth.m_vTriangle[3 * std::size_t(t)];
        if (tri[0] == uint32_t(i) || tri[1] == uint32_t(i) || tri[2] == uint32_t(i))
            return;
        const uint32_t layer = cloth.m_vTriangleData[t].m_uiLayer;
        if (m_vVertexLayer[i] < layer)
            return; // the layer over it gives way
        const float share = m_vVertexLayer[i] > layer ? 1.0f : 0.5f;
        vec3 w;
        const vec3& a = position[tri[0]];
        const vec3& b = position[tri[1]];
        const vec3& c = position[tri[2]];
        const float distance = GetClosestDistanceBetweenTriangleAndPoint(a, b, c, x, w);
        if (distance >= need || w.x <= 0.0f || w.y <= 0.0f || w.z <= 0.0f)
            return;
        vec3 normal = cross(b - a, c - a);
        if (normal.normalize() < 1e-12f)
            return;
        // The side the vertex was on at the start of the step.
        const vec3 before = start[tri[0]] * w.x + start[tri[1]] * w.y + start[tri[2]] * w.z;
        vec3 normalBefore = cross(start[tri[1]] - start[tri[0]], start[tri[2]] - start[tri[0]]);
        normalBefore.normalize();
        float side = dot(start[i] - before, normalBefore) >= 0.0f ? 1.0f : -1.0f;
        const vec3 point = a * w.x + b * w.y + c * w.z;
        const float s = dot(x - point, normal) * side;
        const float deficit = need - s;
        if (deficit <= deepest)
            return;
        deepest = deficit;
        push = normal * (share * deficit * side);
        const vec3 vt = velocity[tri[0]] * w.x + velocity[tri[1]] * w.y + velocity[tri[2]] * w.z;
        const float approach = dot(velocity[i] - vt, normal) * side;
        velocityPush = approach < 0.0f ? normal * (-share * approach * side) : vec3();
    });
}
