#include "mathsim/GeometryTriangles.h"

#include "mathsim/GeometryDouble.h"

#include <cmath>

namespace {

using geometry_double::DVec2;
using geometry_double::DVec3;

// Two edges whose sine is below this make a degenerate (flat) triangle.
constexpr double kFlatSine = 1e-7;

bool isFlat(double twiceArea, double edgeLength1, double edgeLength2)
{
    return !(std::fabs(twiceArea) > kFlatSine * edgeLength1 * edgeLength2);
}

DVec2 rotate(const DVec2& p, double cosine, double sine)
{
    return DVec2(cosine * p.x - sine * p.y, sine * p.x + cosine * p.y);
}

// In-plane frame of a 3D triangle: origin at its centroid, x along its first edge, y completing a
// counter-clockwise frame seen from its normal side.
struct TriangleFrame {
    DVec3 origin;
    DVec3 xAxis;
    DVec3 yAxis;

    DVec2 toPlane(const DVec3& p) const
    {
        const DVec3 d = p - origin;
        return DVec2(dot(d, xAxis), dot(d, yAxis));
    }
    DVec3 fromPlane(const DVec2& p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

TriangleFrame frameOf(const DVec3& A, const DVec3& B, const DVec3& C, const DVec3& normal)
{
    TriangleFrame frame;
    frame.origin = (A + B + C) * (1.0 / 3.0);
    const DVec3 edge = B - A;
    frame.xAxis = edge * (1.0 / edge.norm());
    const DVec3 unitNormal = normal * (1.0 / normal.norm());
    frame.yAxis = cross(unitNormal, frame.xAxis);
    return frame;
}

} // namespace

void ComputeFlattenPosition(const vec3& pa, const vec3& pb, const vec3& pc, vec2& out0, vec2& out1,
                            vec2& out2)
{
    using geometry_double::DVec3;
    const DVec3 ab = DVec3(pb) - DVec3(pa);
    const DVec3 ac = DVec3(pc) - DVec3(pa);
    const double length = ab.norm();
    out0 = vec2(0.0f, 0.0f);
    if (length == 0.0) {
        out1 = vec2(0.0f, 0.0f);
        out2 = vec2(static_cast<float>(ac.norm()), 0.0f);
        return;
    }
    out1 = vec2(static_cast<float>(length), 0.0f);
    out2 = vec2(static_cast<float>(dot(ac, ab) / length),
                static_cast<float>(cross(ab, ac).norm() / length));
}

vec3 GetLengthConservativePosition(const vec3& A, const vec3& B, const vec3& C, const vec2& v,
                                   const vec2& a, const vec2& b, const vec2& c, const vec3& coords)
{
    using geometry_double::DVec2;
    using geometry_double::DVec3;
    const DVec3 corners3[3] = {DVec3(A), DVec3(B), DVec3(C)};
    const DVec3 normal = cross(corners3[1] - corners3[0], corners3[2] - corners3[0]);
    if (isFlat(normal.norm(), (corners3[1] - corners3[0]).norm(),
               (corners3[2] - corners3[0]).norm()))
        return (corners3[0] * coords.x + corners3[1] * coords.y + corners3[2] * coords.z).toFloat();

    const TriangleFrame frame = frameOf(corners3[0], corners3[1], corners3[2], normal);
    const DVec2 rest[3] = {DVec2(a), DVec2(b), DVec2(c)};
    const DVec2 restCentre = (rest[0] + rest[1] + rest[2]) * (1.0 / 3.0);
    // The 3D corners wind counter-clockwise in the frame; a clockwise rest triangle is mirrored.
    const double mirror = cross(rest[1] - rest[0], rest[2] - rest[0]) < 0.0 ? -1.0 : 1.0;

    // Best rotation of the centred rest corners onto the centred 3D corners (2D Procrustes).
    DVec2 restCentred[3];
    double sumDot = 0.0;
    double sumCross = 0.0;
    for (int k = 0; k < 3; ++k) {
        const DVec2 r = rest[k] - restCentre;
        restCentred[k] = DVec2(r.x, mirror * r.y);
        const DVec2 q = frame.toPlane(corners3[k]);
        sumDot += dot(restCentred[k], q);
        sumCross += cross(restCentred[k], q);
    }
    const double magnitude = std::hypot(sumDot, sumCross);
    const double cosine = magnitude > 0.0 ? sumDot / magnitude : 1.0;
    const double sine = magnitude > 0.0 ? sumCross / magnitude : 0.0;

    const DVec2 offset = DVec2(v) - restCentre;
    const DVec2 placed = rotate(DVec2(offset.x, mirror * offset.y), cosine, sine);
    return frame.fromPlane(placed).toFloat();
}

vec3 GetPositionWithABG(const vec3& P0, const vec3& P1, const vec3& P2, const vec3& uvh)
{
    using geometry_double::DVec3;
    const DVec3 origin(P0);
    const DVec3 e1 = DVec3(P1) - origin;
    const DVec3 e2 = DVec3(P2) - origin;
    DVec3 position = origin + e1 * uvh.x + e2 * uvh.y;
    const DVec3 normal = cross(e1, e2);
    const double length = normal.norm();
    if (length > 0.0)
        position = position + normal * (uvh.z / length);
    return position.toFloat();
}

bool ComputeCircumcenter(const vec2& a, const vec2& b, const vec2& c, vec2& center)
{
    using geometry_double::DVec2;
    const DVec2 origin(a);
    const DVec2 ab = DVec2(b) - origin;
    const DVec2 ac = DVec2(c) - origin;
    const double twiceArea = cross(ab, ac);
    if (isFlat(twiceArea, ab.norm(), ac.norm()))
        return false;
    const double denominator = 2.0 * twiceArea;
    const double abSq = ab.sqNorm();
    const double acSq = ac.sqNorm();
    const DVec2 offset((abSq * ac.y - acSq * ab.y) / denominator,
                       (acSq * ab.x - abSq * ac.x) / denominator);
    center = (origin + offset).toFloat();
    return true;
}

vec2 ComputeBarycenter(const vec2& a, const vec2& b, const vec2& c)
{
    using geometry_double::DVec2;
    return ((DVec2(a) + DVec2(b) + DVec2(c)) * (1.0 / 3.0)).toFloat();
}

vec2 ComputeDeformation2D(const vec2& q0, const vec2& q1, const vec2& q2, const vec3& P0,
                          const vec3& P1, const vec3& P2)
{
    using geometry_double::DVec2;
    using geometry_double::DVec3;
    const DVec2 rest1 = DVec2(q1) - DVec2(q0);
    const DVec2 rest2 = DVec2(q2) - DVec2(q0);
    const double determinant = cross(rest1, rest2);
    if (isFlat(determinant, rest1.norm(), rest2.norm()))
        return vec2(0.0f, 0.0f);
    const DVec3 edge1 = DVec3(P1) - DVec3(P0);
    const DVec3 edge2 = DVec3(P2) - DVec3(P0);
    // F = [edge1 edge2] [rest1 rest2]^-1; its columns are the images of the rest axes.
    const DVec3 imageX = (edge1 * rest2.y - edge2 * rest1.y) * (1.0 / determinant);
    const DVec3 imageY = (edge2 * rest1.x - edge1 * rest2.x) * (1.0 / determinant);
    return vec2(static_cast<float>(imageX.norm()), static_cast<float>(imageY.norm()));
}
