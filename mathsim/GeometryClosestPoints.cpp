#include "mathsim/GeometryClosestPoints.h"

#include "mathsim/GeometryDouble.h"

#include <cmath>
#include <limits>

namespace {

using geometry_double::clamp01;
using geometry_double::DVec2;
using geometry_double::DVec3;

// Two directions whose sine is below this count as parallel: below single-precision resolution.
constexpr double kParallelSine = 1e-7;

// Parameter of the foot of p on the line a + t (b - a); 0 for a zero-length line.
double lineParameter(const DVec2& a, const DVec2& b, const DVec2& p)
{
    const DVec2 d = b - a;
    const double lengthSq = d.sqNorm();
    if (lengthSq == 0.0)
        return 0.0;
    return dot(p - a, d) / lengthSq;
}

double lineParameter(const DVec3& a, const DVec3& b, const DVec3& p)
{
    const DVec3 d = b - a;
    const double lengthSq = d.sqNorm();
    if (lengthSq == 0.0)
        return 0.0;
    return dot(p - a, d) / lengthSq;
}

double pointSegmentDistance(const DVec2& a, const DVec2& b, const DVec2& p)
{
    const double t = clamp01(lineParameter(a, b, p));
    return (p - (a + (b - a) * t)).norm();
}

// Closest point to p on segment a-b written as weights of a and b.
void closestOnEdge(const DVec3& a, const DVec3& b, const DVec3& p, double& t, double& distance)
{
    t = clamp01(lineParameter(a, b, p));
    distance = (p - (a + (b - a) * t)).norm();
}

// Degenerate triangle: nearest point over the three edges.
float distanceToDegenerateTriangle(const DVec3 corners[3], const DVec3& p, vec3& barycentric)
{
    double best = std::numeric_limits<double>::max();
    double weights[3] = {1.0, 0.0, 0.0};
    for (int edge = 0; edge < 3; ++edge) {
        const int i = edge;
        const int j = (edge + 1) % 3;
        double t = 0.0;
        double distance = 0.0;
        closestOnEdge(corners[i], corners[j], p, t, distance);
        if (distance >= best)
            continue;
        best = distance;
        weights[0] = weights[1] = weights[2] = 0.0;
        weights[i] = 1.0 - t;
        weights[j] = t;
    }
    barycentric = vec3(static_cast<float>(weights[0]), static_cast<float>(weights[1]),
                       static_cast<float>(weights[2]));
    return static_cast<float>(best);
}

// Voronoi-region walk over corners, edges and face (Ericson, Real-Time Collision Detection 5.1.5).
DVec3 closestWeightsOnTriangle(const DVec3& a, const DVec3& b, const DVec3& c, const DVec3& p)
{
    const DVec3 ab = b - a;
    const DVec3 ac = c - a;
    const DVec3 ap = p - a;
    const double d1 = dot(ab, ap);
    const double d2 = dot(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0)
        return DVec3(1.0, 0.0, 0.0);

    const DVec3 bp = p - b;
    const double d3 = dot(ab, bp);
    const double d4 = dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3)
        return DVec3(0.0, 1.0, 0.0);

    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
        const double v = d1 / (d1 - d3);
        return DVec3(1.0 - v, v, 0.0);
    }

    const DVec3 cp = p - c;
    const double d5 = dot(ab, cp);
    const double d6 = dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6)
        return DVec3(0.0, 0.0, 1.0);

    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
        const double w = d2 / (d2 - d6);
        return DVec3(1.0 - w, 0.0, w);
    }

    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return DVec3(0.0, 1.0 - w, w);
    }

    const double denominator = 1.0 / (va + vb + vc);
    const double v = vb * denominator;
    const double w = vc * denominator;
    return DVec3(1.0 - v - w, v, w);
}

} // namespace

float GetClosestDistanceOnLine(const vec2& a, const vec2& b, const vec2& p)
{
    using geometry_double::DVec2;
    return static_cast<float>(pointSegmentDistance(DVec2(a), DVec2(b), DVec2(p)));
}

vec2 GetClosestPositionOnLine(const vec2& a, const vec2& b, const vec2& p, float& t)
{
    using geometry_double::DVec2;
    const DVec2 da(a);
    const DVec2 db(b);
    const double parameter = lineParameter(da, db, DVec2(p));
    t = static_cast<float>(parameter);
    return (da + (db - da) * parameter).toFloat();
}

vec2 GetClosestPositionOnRay(const vec2& origin, const vec2& direction, const vec2& p)
{
    using geometry_double::DVec2;
    const DVec2 o(origin);
    const DVec2 d(direction);
    const double lengthSq = d.sqNorm();
    if (lengthSq == 0.0)
        return origin;
    return (o + d * (dot(DVec2(p) - o, d) / lengthSq)).toFloat();
}

vec3 GetClosestPointOnSegment(const vec3& a, const vec3& b, const vec3& q, float& t)
{
    using geometry_double::DVec3;
    const DVec3 da(a);
    const DVec3 db(b);
    const double parameter = geometry_double::clamp01(lineParameter(da, db, DVec3(q)));
    t = static_cast<float>(parameter);
    return (da + (db - da) * parameter).toFloat();
}

vec3 GetClosestPointOnLine(const vec3& a, const vec3& b, const vec3& p, float& r)
{
    using geometry_double::DVec3;
    const DVec3 da(a);
    const DVec3 db(b);
    const double parameter = lineParameter(da, db, DVec3(p));
    r = static_cast<float>(parameter);
    return (da + (db - da) * parameter).toFloat();
}

float GetClosestDistanceBetweenLines(const vec2& a, const vec2& b, const vec2& c, const vec2& d)
{
    using geometry_double::DVec2;
    const DVec2 da(a), db(b), dc(c), dd(d);
    // A proper crossing: each segment's ends lie strictly on both sides of the other.
    const double side1 = cross(db - da, dc - da);
    const double side2 = cross(db - da, dd - da);
    const double side3 = cross(dd - dc, da - dc);
    const double side4 = cross(dd - dc, db - dc);
    const bool crossAB = (side1 > 0.0 && side2 < 0.0) || (side1 < 0.0 && side2 > 0.0);
    const bool crossCD = (side3 > 0.0 && side4 < 0.0) || (side3 < 0.0 && side4 > 0.0);
    if (crossAB && crossCD)
        return 0.0f;
    // Otherwise the minimum is reached at an end of one segment (touching gives 0 there).
    double best = pointSegmentDistance(dc, dd, da);
    best = std::fmin(best, pointSegmentDistance(dc, dd, db));
    best = std::fmin(best, pointSegmentDistance(da, db, dc));
    best = std::fmin(best, pointSegmentDistance(da, db, dd));
    return static_cast<float>(best);
}

float GetClosestDistanceBetweenTriangleAndPoint(const vec3& a, const vec3& b, const vec3& c,
                                                const vec3& p, vec3& barycentric)
{
    using geometry_double::DVec3;
    const DVec3 corners[3] = {DVec3(a), DVec3(b), DVec3(c)};
    const DVec3 dp(p);
    const DVec3 e1 = corners[1] - corners[0];
    const DVec3 e2 = corners[2] - corners[0];
    const double areaSq = cross(e1, e2).sqNorm();
    const double scale = e1.sqNorm() * e2.sqNorm();
    if (areaSq <= kParallelSine * kParallelSine * scale)
        return distanceToDegenerateTriangle(corners, dp, barycentric);

    const DVec3 w = closestWeightsOnTriangle(corners[0], corners[1], corners[2], dp);
    const DVec3 closest = corners[0] * w.x + corners[1] * w.y + corners[2] * w.z;
    barycentric = w.toFloat();
    return static_cast<float>((dp - closest).norm());
}

float GetLineToSegmentDistance(const vec3& origin, const vec3& direction, const vec3& a,
                               const vec3& b, vec2& parameters)
{
    using geometry_double::clamp01;
    using geometry_double::DVec3;
    const DVec3 o(origin);
    const DVec3 u(direction);
    const DVec3 da(a);
    const DVec3 e = DVec3(b) - da;
    const DVec3 w = o - da;
    const double uu = u.sqNorm();
    const double ue = dot(u, e);
    const double ee = e.sqNorm();
    const double uw = dot(u, w);
    const double ew = dot(e, w);

    double r = 0.0;
    double s = 0.0;
    if (uu == 0.0) {
        // No direction: the line is the origin alone.
        s = clamp01(lineParameter(da, DVec3(b), o));
    } else {
        const double denominator = uu * ee - ue * ue;
        const double parallelLimit = kParallelSine * kParallelSine * uu * ee;
        if (ee == 0.0 || denominator <= parallelLimit)
            s = clamp01(lineParameter(da, DVec3(b), o));
        else
            s = clamp01((uu * ew - ue * uw) / denominator);
        // The line is unbounded, so r is the foot of the chosen segment point.
        r = (ue * s - uw) / uu;
    }
    parameters = vec2(static_cast<float>(r), static_cast<float>(s));
    const DVec3 onLine = o + u * r;
    const DVec3 onSegment = da + e * s;
    return static_cast<float>((onLine - onSegment).norm());
}

float GetPointToLineDistance(const vec3& p, const vec3& point, const vec3& direction,
                             float& parameter)
{
    using geometry_double::DVec3;
    const DVec3 q(point);
    const DVec3 d(direction);
    const DVec3 dp(p);
    const double lengthSq = d.sqNorm();
    const double t = lengthSq == 0.0 ? 0.0 : dot(dp - q, d) / lengthSq;
    parameter = static_cast<float>(t);
    return static_cast<float>((dp - (q + d * t)).norm());
}

float ComputeClosestPosWithGivenDistance(const vec2& p, const vec2& a, const vec2& b,
                                         float distance)
{
    using geometry_double::DVec2;
    constexpr float kNotOnSegment = -1.0f;
    // A point at the segment's end may come out a rounding error beyond 1.
    constexpr double kEndSlack = 1e-9;
    const DVec2 da(a);
    const DVec2 d = DVec2(b) - da;
    const DVec2 w = da - DVec2(p);
    // |a + t d - p|^2 = distance^2, a quadratic in t.
    const double qa = d.sqNorm();
    if (qa == 0.0)
        return kNotOnSegment;
    const double qb = dot(d, w);
    const double qc = w.sqNorm() - static_cast<double>(distance) * distance;
    const double discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0)
        return kNotOnSegment;
    const double t = (-qb + std::sqrt(discriminant)) / qa;
    if (t < 0.0 || t > 1.0 + kEndSlack)
        return kNotOnSegment;
    return static_cast<float>(t > 1.0 ? 1.0 : t);
}

vec2 GetPerpendicularVectorToEdgeDirVec(const vec2& a, const vec2& b)
{
    using geometry_double::DVec2;
    const DVec2 d = DVec2(b) - DVec2(a);
    const double length = d.norm();
    if (length == 0.0)
        return vec2(0.0f, 0.0f);
    return DVec2(-d.y / length, d.x / length).toFloat();
}

vec3 GetPerpendicularVectorToEdgeDirVec(const vec3& a, const vec3& b, const vec3& normal)
{
    using geometry_double::DVec3;
    const DVec3 side = cross(DVec3(normal), DVec3(b) - DVec3(a));
    const double length = side.norm();
    if (length == 0.0)
        return vec3(0.0f, 0.0f, 0.0f);
    return (side * (1.0 / length)).toFloat();
}

vec2 GetPerpendicularPoint(const vec2* three)
{
    using geometry_double::DVec2;
    const DVec2 corner(three[0]);
    const DVec2 u = DVec2(three[1]) - corner;
    const DVec2 v = DVec2(three[2]) - corner;
    // Solve x . u = |u|^2 and x . v = |v|^2 for the offset x of the point from the corner.
    const double determinant = cross(u, v);
    if (std::fabs(determinant) <= kParallelSine * u.norm() * v.norm())
        return three[0];
    const double uu = u.sqNorm();
    const double vv = v.sqNorm();
    const DVec2 x((uu * v.y - vv * u.y) / determinant, (vv * u.x - uu * v.x) / determinant);
    return (corner + x).toFloat();
}
