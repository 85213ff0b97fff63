#include "render/IndexedMesh.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scenegraph/Camera.h"

#include <array>
#include <cfloat>

namespace Tessaline {

namespace {

constexpr unsigned int kNoTriangle = 0xFFFFFFFF;
constexpr unsigned int kEdgePickPixels = 8;

using PickTriangle = std::array<vec3, 3>;

// One edge of a triangle: its two corners and how the edge parameter s turns into the
// barycentric weights of corners 1 and 2 (weight = factor x s + constant).
struct PickEdge {
    int from;
    int to;
    float secondFactor;
    float secondConstant;
    float thirdFactor;
};

// (p0, p1), (p1, p2), (p0, p2), in this order.
constexpr std::array<PickEdge, 3> kPickEdges = {{
    {0, 1, 1.0f, 0.0f, 0.0f},
    {1, 2, -1.0f, 1.0f, 1.0f},
    {0, 2, 0.0f, 0.0f, 1.0f},
}};

struct PickCandidate {
    unsigned int triangle = kNoTriangle;
    float best = FLT_MAX;
    vec3 hit;
};

} // namespace

unsigned int IndexedMesh::GetClosestCollidingTriangle(const vec3& origin, const vec3& direction,
                                                      const mat4& toWorld, vec3& hit,
                                                      Camera* camera)
{
    if (m_Type != MESH_TRIANGLE || m_IndexCount < 3 || !m_Position || !m_PositionIndex)
        return kNoTriangle;
    const unsigned int triangleCount = m_IndexCount / 3;
    auto cornersOf = [&](unsigned int t) {
        PickTriangle corners;
        for (unsigned int k = 0; k < 3; ++k)
            corners[k] = toWorld * m_Position[m_PositionIndex[3 * t + k]];
        return corners;
    };

    PickCandidate ray;
    for (unsigned int t = 0; t < triangleCount; ++t) {
        const PickTriangle p = cornersOf(t);
        vec3 record;
        if (DetectCollisionRayToTriangle(p[0], p[1], p[2], origin, direction, record) &&
            record.z < ray.best) {
            ray = {t, record.z, record};
        }
    }
    if (ray.triangle != kNoTriangle) {
        hit = ray.hit;
        return ray.triangle;
    }

    PickCandidate edge;
    for (unsigned int t = 0; t < triangleCount; ++t) {
        const PickTriangle p = cornersOf(t);
        for (const PickEdge& e : kPickEdges) {
            vec2 parameters;
            const float d =
                GetLineToSegmentDistance(origin, direction, p[e.from], p[e.to], parameters);
            const float r = parameters.x;
            const float s = parameters.y;
            if (!(d < edge.best) || !(r > 0.0f))
                continue;
            if (camera) {
                const vec3 point = p[e.from] * (1.0f - s) + p[e.to] * s;
                if (!(camera->PixelToRealIn3D(point, kEdgePickPixels) > d))
                    continue;
            }
            edge = {t, d, vec3(e.secondFactor * s + e.secondConstant, e.thirdFactor * s, r)};
        }
    }
    if (edge.triangle != kNoTriangle)
        hit = edge.hit;
    return edge.triangle;
}

} // namespace Tessaline
