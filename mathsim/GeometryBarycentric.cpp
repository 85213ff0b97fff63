#include "mathsim/GeometryBarycentric.h"

#include "mathsim/GeometryDouble.h"
#include "mathsim/GeometryIntersections.h"

#include <cmath>
#include <cstddef>

namespace {

using geometry_double::DVec2;
using geometry_double::DVec3;

// Margin by which InsideTriangle accepts points just outside an edge.
constexpr double kInsideMargin = 1e-6;
// Enough single-precision nudges to absorb the rounding of three weights.
constexpr int kMaxSumNudges = 8;

struct Weights {
    double w[3] = {1.0, 0.0, 0.0};
};

bool isDegenerate(double twiceArea, double longestEdgeSq, double tolerance)
{
    // Written so that a NaN area also counts as degenerate.
    return !(std::fabs(twiceArea) > 0.0) || !(std::fabs(twiceArea) > tolerance * longestEdgeSq);
}

template <typename V> int longestEdgeStart(const V corners[3], double& longestSq)
{
    int start = 0;
    longestSq = -1.0;
    for (int k = 0; k < 3; ++k) {
        const double lengthSq = (corners[(k + 1) % 3] - corners[k]).sqNorm();
        if (lengthSq > longestSq) {
            longestSq = lengthSq;
            start = k;
        }
    }
    return start;
}

// Weights of the point's nearest point on the longest edge: the answer for a flat triangle.
template <typename V> Weights fallbackWeights(const V corners[3], const V& point)
{
    double longestSq = 0.0;
    const int i = longestEdgeStart(corners, longestSq);
    const int j = (i + 1) % 3;
    Weights result;
    if (longestSq == 0.0)
        return result;
    const double t =
        geometry_double::clamp01(dot(point - corners[i], corners[j] - corners[i]) / longestSq);
    result.w[0] = result.w[1] = result.w[2] = 0.0;
    result.w[i] = 1.0 - t;
    result.w[j] = t;
    return result;
}

// Each weight is the sub-triangle opposite its corner over the whole, so a point exactly on an
// edge gets an exact 0 for the opposite corner.
bool weights2D(const DVec2 corners[3], const DVec2& point, double tolerance, Weights& result)
{
    double longestSq = 0.0;
    longestEdgeStart(corners, longestSq);
    const double twiceArea = cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (isDegenerate(twiceArea, longestSq, tolerance)) {
        result = fallbackWeights(corners, point);
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        const DVec2& next = corners[(k + 1) % 3];
        const DVec2& last = corners[(k + 2) % 3];
        result.w[k] = cross(next - point, last - point) / twiceArea;
    }
    return true;
}

bool weights3D(const DVec3 corners[3], const DVec3& point, double tolerance, Weights& result)
{
    double longestSq = 0.0;
    longestEdgeStart(corners, longestSq);
    const DVec3 normal = cross(corners[1] - corners[0], corners[2] - corners[0]);
    const double normalSq = normal.sqNorm();
    if (isDegenerate(std::sqrt(normalSq), longestSq, tolerance)) {
        result = fallbackWeights(corners, point);
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        const DVec3& next = corners[(k + 1) % 3];
        const DVec3& last = corners[(k + 2) % 3];
        result.w[k] = dot(cross(next - point, last - point), normal) / normalSq;
    }
    return true;
}

// Rounds to single precision and nudges the largest weight down until the left-to-right single
// sum is at most 1 (the largest weight is at least 1/3, so it stays positive).
vec3 toFloatWeights(const Weights& weights)
{
    vec3 f(static_cast<float>(weights.w[0]), static_cast<float>(weights.w[1]),
           static_cast<float>(weights.w[2]));
    for (int round = 0; round < kMaxSumNudges && f[0] + f[1] + f[2] > 1.0f; ++round) {
        int largest = 0;
        for (int k = 1; k < 3; ++k)
            largest = f[k] > f[largest] ? k : largest;
        f[largest] = std::nextafter(f[largest], 0.0f);
    }
    return f;
}

double snapWeight(double w, double eps)
{
    if (std::fabs(w) <= eps)
        return 0.0;
    if (std::fabs(w - 1.0) <= eps)
        return 1.0;
    return w;
}

bool onOutlineInCyclicOrder(const std::vector<int>& list, bool sameOrientation, int len)
{
    long long turn = 0;
    const std::size_t count = list.size();
    for (std::size_t k = 0; k < count; ++k) {
        const int from = list[k];
        const int to = list[(k + 1) % count];
        const int step = sameOrientation ? to - from : from - to;
        turn += ((step % len) + len) % len;
    }
    return turn <= len;
}

} // namespace

bool GetSafeBarycentricCoord(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& point,
                             float tolerance, vec3& abc)
{
    using geometry_double::DVec2;
    const DVec2 corners[3] = {DVec2(p0), DVec2(p1), DVec2(p2)};
    Weights weights;
    const bool valid = weights2D(corners, DVec2(point), tolerance, weights);
    abc = toFloatWeights(weights);
    return valid;
}

bool GetSafeBarycentricCoord(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& point,
                             float tolerance, vec3& abc)
{
    using geometry_double::DVec3;
    const DVec3 corners[3] = {DVec3(p0), DVec3(p1), DVec3(p2)};
    Weights weights;
    const bool valid = weights3D(corners, DVec3(point), tolerance, weights);
    abc = toFloatWeights(weights);
    return valid;
}

vec3 GetSafeBarycentricCoord(const vec2& a, const vec2& b, const vec2& c, const vec2& point)
{
    vec3 weights;
    GetSafeBarycentricCoord(a, b, c, point, 0.0f, weights);
    return weights;
}

void GetSafeBarycentricCoord(float eps, vec3& weights)
{
    const vec3 centroid(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    Weights w;
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(weights[k])) {
            weights = centroid;
            return;
        }
        w.w[k] = snapWeight(weights[k], eps);
    }
    const double sum = w.w[0] + w.w[1] + w.w[2];
    if (std::fabs(sum) <= eps) {
        weights = centroid;
        return;
    }
    for (double& value : w.w)
        value /= sum;
    weights = toFloatWeights(w);
}

void GetUnsafeBarycentricCoord(const vec2& p, const vec2& a, const vec2& b, const vec2& c,
                               vec3& out)
{
    GetSafeBarycentricCoord(a, b, c, p, 0.0f, out);
}

bool InsideTriangle(const vec3& p, const vec3& a, const vec3& b, const vec3& c)
{
    using geometry_double::DVec3;
    const DVec3 corners[3] = {DVec3(a), DVec3(b), DVec3(c)};
    Weights weights;
    if (!weights3D(corners, DVec3(p), 0.0, weights))
        return false;
    for (const double w : weights.w) {
        if (w < -kInsideMargin)
            return false;
    }
    return true;
}

bool IsInsideClosedPolyLine(const std::vector<vec2>& polygon, const vec2& point)
{
    const std::size_t count = polygon.size();
    if (count < 3)
        return false;
    bool ambiguous = false;
    bool inside = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (IsOneSidedCrossingX(polygon[k], polygon[(k + 1) % count], point, ambiguous))
            inside = !inside;
    }
    return inside;
}

bool IsMonotonePath(const std::vector<int>& list, bool sameOrientation, int len)
{
    for (const int entry : list) {
        if (entry < 0 || entry >= len)
            return false;
    }
    if (list.size() < 3)
        return true;
    return onOutlineInCyclicOrder(list, sameOrientation, len);
}
