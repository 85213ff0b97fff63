#include "mathsim/GeometryIntersections.h"

#include "mathsim/GeometryDouble.h"

#include <cmath>

namespace {

using geometry_double::DVec2;
using geometry_double::DVec3;

constexpr double kIntersectionParallelSine = 1e-7;
// Slack on segment parameters and barycentric weights for rounding in the double arithmetic, so
// that a touch at an end point or a hit on a shared edge is not lost.
constexpr double kParameterSlack = 1e-12;
// A signed distance to a plane this small relative to its terms counts as on the plane.
constexpr double kOnPlaneRelative = 1e-12;

// Parameters of a + s (b - a) = c + t (d - c); false when the lines are parallel.
bool crossLines(const DVec2& a, const DVec2& b, const DVec2& c, const DVec2& d, double& s,
                double& t)
{
    const DVec2 r = b - a;
    const DVec2 q = d - c;
    const double denominator = cross(r, q);
    if (std::fabs(denominator) <= kIntersectionParallelSine * r.norm() * q.norm())
        return false;
    const DVec2 w = c - a;
    s = cross(w, q) / denominator;
    t = cross(w, r) / denominator;
    return true;
}

bool withinUnit(double t)
{
    return t >= -kParameterSlack && t <= 1.0 + kParameterSlack;
}

bool crossSegments(const DVec2& a, const DVec2& b, const DVec2& c, const DVec2& d, double& s,
                   double& t)
{
    if (!crossLines(a, b, c, d, s, t) || !withinUnit(s) || !withinUnit(t))
        return false;
    s = geometry_double::clamp01(s);
    t = geometry_double::clamp01(t);
    return true;
}

// The crossing test along +u, where u is the first and v the second coordinate of the points.
bool oneSidedCrossing(const DVec2& start, const DVec2& end, const DVec2& position, bool& ambiguous)
{
    const bool startOnRay = start.y == position.y && start.x >= position.x;
    const bool endOnRay = end.y == position.y && end.x >= position.x;
    const double side = cross(end - start, position - start);
    const bool onSegment = side == 0.0 && dot(position - start, position - end) <= 0.0;
    if (startOnRay || endOnRay || onSegment)
        ambiguous = true;

    if ((start.y > position.y) == (end.y > position.y))
        return false;
    // The segment spans the ray's line; it crosses ahead of position when position lies on the
    // left of an upward segment or on the right of a downward one.
    return end.y > start.y ? side > 0.0 : side < 0.0;
}

DVec2 swapped(const vec2& p)
{
    return DVec2(p.y, p.x);
}

// Signed distance of p from the plane, snapped to 0 when within rounding of it.
double planeDistance(const DVec3& n, double d, const DVec3& p)
{
    const double distance = dot(n, p) + d;
    const double magnitude =
        std::fabs(n.x * p.x) + std::fabs(n.y * p.y) + std::fabs(n.z * p.z) + std::fabs(d);
    return std::fabs(distance) <= kOnPlaneRelative * magnitude ? 0.0 : distance;
}

int sign(double value)
{
    return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0);
}

vec3 cornerWeights(int corner)
{
    vec3 w(0.0f, 0.0f, 0.0f);
    w[corner] = 1.0f;
    return w;
}

// Weights of the point where the plane crosses edge i-j (distances of opposite signs).
vec3 edgeCrossingWeights(int i, int j, const double distances[3])
{
    const double t = distances[i] / (distances[i] - distances[j]);
    vec3 w(0.0f, 0.0f, 0.0f);
    w[i] = static_cast<float>(1.0 - t);
    w[j] = static_cast<float>(t);
    return w;
}

// Two corners on the plane: the edge between them. One: a touch or a cut through that corner.
int planeThroughCorners(const int signs[3], const double distances[3], vec3* out)
{
    int zeros[3];
    int others[3];
    int zeroCount = 0;
    int otherCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (signs[k] == 0)
            zeros[zeroCount++] = k;
        else
            others[otherCount++] = k;
    }
    if (zeroCount == 2) {
        out[0] = cornerWeights(zeros[0]);
        out[1] = cornerWeights(zeros[1]);
        return 2;
    }
    out[0] = cornerWeights(zeros[0]);
    if (signs[others[0]] == signs[others[1]]) {
        out[1] = out[0];
        return 1;
    }
    out[1] = edgeCrossingWeights(others[0], others[1], distances);
    return 2;
}

bool rayTriangle(const DVec3& a, const DVec3& b, const DVec3& c, const DVec3& origin,
                 const DVec3& direction, bool wholeLine, vec3& hit)
{
    // Moller-Trumbore, without back-face culling.
    const DVec3 e1 = b - a;
    const DVec3 e2 = c - a;
    const DVec3 pvec = cross(direction, e2);
    const double determinant = dot(e1, pvec);
    // |determinant| = |direction . (e1 x e2)|: small for a grazing ray or a degenerate triangle.
    const double scale = direction.norm() * cross(e1, e2).norm();
    if (scale == 0.0 || std::fabs(determinant) <= kIntersectionParallelSine * scale)
        return false;
    const double inverse = 1.0 / determinant;
    const DVec3 tvec = origin - a;
    const double u = dot(tvec, pvec) * inverse;
    if (u < -kParameterSlack || u > 1.0 + kParameterSlack)
        return false;
    const DVec3 qvec = cross(tvec, e1);
    const double v = dot(direction, qvec) * inverse;
    if (v < -kParameterSlack || u + v > 1.0 + kParameterSlack)
        return false;
    const double t = dot(e2, qvec) * inverse;
    if (!wholeLine && t < 0.0)
        return false;
    hit = DVec3(u, v, t).toFloat();
    return true;
}

} // namespace

bool GetLineToLineInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d,
                                float& s, float& t)
{
    using geometry_double::DVec2;
    double ds = 0.0;
    double dt = 0.0;
    if (!crossLines(DVec2(a), DVec2(b), DVec2(c), DVec2(d), ds, dt))
        return false;
    s = static_cast<float>(ds);
    t = static_cast<float>(dt);
    return true;
}

bool GetLineToLineInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, vec2& x)
{
    using geometry_double::DVec2;
    const DVec2 da(a);
    const DVec2 db(b);
    double s = 0.0;
    double t = 0.0;
    if (!crossLines(da, db, DVec2(c), DVec2(d), s, t))
        return false;
    x = (da + (db - da) * s).toFloat();
    return true;
}

bool GetLineToLineIntersection(const vec3& o1, const vec3& d1, const vec3& o2, const vec3& d2,
                               vec2& st)
{
    using geometry_double::DVec3;
    const DVec3 u(d1);
    const DVec3 v(d2);
    const DVec3 w = DVec3(o1) - DVec3(o2);
    const double uu = u.sqNorm();
    const double uv = dot(u, v);
    const double vv = v.sqNorm();
    const double uw = dot(u, w);
    const double vw = dot(v, w);
    const double denominator = uu * vv - uv * uv;
    const double sine = kIntersectionParallelSine;
    if (uu == 0.0 || vv == 0.0 || denominator <= sine * sine * uu * vv)
        return false;
    const double s = (uv * vw - vv * uw) / denominator;
    const double t = (uu * vw - uv * uw) / denominator;
    st = vec2(static_cast<float>(s), static_cast<float>(t));
    return true;
}

bool GetRayToRayInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, vec2& x)
{
    using geometry_double::DVec2;
    const DVec2 da(a);
    const DVec2 db(b);
    double s = 0.0;
    double t = 0.0;
    if (!crossLines(da, db, DVec2(c), DVec2(d), s, t))
        return false;
    if (s < 0.0 || t < 0.0)
        return false;
    x = (da + (db - da) * s).toFloat();
    return true;
}

bool GetRayToRayInstersection(const vec2& o, const vec2& p, const vec2& S, const vec2& E, float& t,
                              float& s)
{
    using geometry_double::DVec2;
    double onFirst = 0.0;
    double onSecond = 0.0;
    if (!crossLines(DVec2(o), DVec2(p), DVec2(S), DVec2(E), onFirst, onSecond))
        return false;
    if (onFirst < 0.0 || onSecond < 0.0)
        return false;
    t = static_cast<float>(onFirst);
    s = static_cast<float>(onSecond);
    return true;
}

bool GetSegToSegIntersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, float& t1,
                             float& t2)
{
    using geometry_double::DVec2;
    double s = 0.0;
    double t = 0.0;
    if (!crossSegments(DVec2(a), DVec2(b), DVec2(c), DVec2(d), s, t))
        return false;
    t1 = static_cast<float>(s);
    t2 = static_cast<float>(t);
    return true;
}

bool GetSegToSegIntersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, vec2& p)
{
    using geometry_double::DVec2;
    const DVec2 da(a);
    const DVec2 db(b);
    double s = 0.0;
    double t = 0.0;
    if (!crossSegments(da, db, DVec2(c), DVec2(d), s, t))
        return false;
    p = (da + (db - da) * s).toFloat();
    return true;
}

bool IsOneSidedCrossingX(const vec2& start, const vec2& end, const vec2& position, bool& ambiguous)
{
    using geometry_double::DVec2;
    return oneSidedCrossing(DVec2(start), DVec2(end), DVec2(position), ambiguous);
}

bool IsOneSidedCrossingY(const vec2& start, const vec2& end, const vec2& position, bool& ambiguous)
{
    return oneSidedCrossing(swapped(start), swapped(end), swapped(position), ambiguous);
}

bool CalculateIntersectionPointWithLineSegmentAndPlane(const vec3& n, float d, const vec3& a,
                                                       const vec3& b, vec3& point, float& t)
{
    using geometry_double::DVec3;
    const DVec3 normal(n);
    if (normal.sqNorm() == 0.0)
        return false;
    const DVec3 da(a);
    const DVec3 db(b);
    const double distanceA = planeDistance(normal, d, da);
    const double distanceB = planeDistance(normal, d, db);
    if ((distanceA > 0.0 && distanceB > 0.0) || (distanceA < 0.0 && distanceB < 0.0))
        return false;
    // Here the ends lie on opposite sides or at least one is on the plane.
    double parameter = 0.0;
    if (distanceA != 0.0)
        parameter = distanceB == 0.0 ? 1.0 : distanceA / (distanceA - distanceB);
    t = static_cast<float>(parameter);
    // The ends themselves are returned exactly.
    if (parameter == 0.0)
        point = a;
    else if (parameter == 1.0)
        point = b;
    else
        point = (da + (db - da) * parameter).toFloat();
    return true;
}

int CalculateIntersectionPointsWithTriangleAndPlane(const vec3* triangle, const vec3& normal,
                                                    const float& d, vec3* out)
{
    using geometry_double::DVec3;
    const DVec3 n(normal);
    if (n.sqNorm() == 0.0)
        return 0;
    double distances[3];
    int signs[3];
    int zeroCount = 0;
    for (int k = 0; k < 3; ++k) {
        distances[k] = planeDistance(n, d, DVec3(triangle[k]));
        signs[k] = sign(distances[k]);
        zeroCount += signs[k] == 0 ? 1 : 0;
    }
    if (zeroCount == 3)
        return 0;
    if (zeroCount > 0)
        return planeThroughCorners(signs, distances, out);
    if (signs[0] == signs[1] && signs[1] == signs[2])
        return 0;
    // One corner lies alone on its side: the plane crosses the two edges that leave it.
    const int lone = signs[0] == signs[1] ? 2 : (signs[0] == signs[2] ? 1 : 0);
    const int next = (lone + 1) % 3;
    const int previous = (lone + 2) % 3;
    out[0] = edgeCrossingWeights(lone, next, distances);
    out[1] = edgeCrossingWeights(lone, previous, distances);
    return 2;
}

bool DetectCollisionRayToTriangle(const vec3& a, const vec3& b, const vec3& c, const vec3& origin,
                                  const vec3& direction, vec3& hit, bool wholeLine)
{
    using geometry_double::DVec3;
    return rayTriangle(DVec3(a), DVec3(b), DVec3(c), DVec3(origin), DVec3(direction), wholeLine,
                       hit);
}

bool DetectCollisionRayToTriangle(const vec3* positions, const unsigned int* triangleIndices,
                                  unsigned int triangle, const vec3& origin, const vec3& direction,
                                  vec3& result, bool wholeLine)
{
    const unsigned int* corners = triangleIndices + 3u * triangle;
    return DetectCollisionRayToTriangle(positions[corners[0]], positions[corners[1]],
                                        positions[corners[2]], origin, direction, result,
                                        wholeLine);
}
