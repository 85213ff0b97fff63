#include "mathsim/GeometryCurves.h"

#include "mathsim/GeometryDouble.h"

#include <cmath>
#include <cstddef>

namespace {

using geometry_double::DVec2;
using geometry_double::DVec3;

constexpr double kPi = 3.14159265358979323846;
// A zero chord is given this fraction of the mean chord as its parameter span, so the spline
// system stays regular while the segment itself stays on its repeated point.
constexpr double kMinChordFraction = 1e-6;
// Normal blends shorter than this count as vanished (the threshold of vec3 normalisation).
constexpr double kShortNormal = 1e-5;
// Relative size below which the least-squares normal equations count as singular.
constexpr double kSingularRelative = 1e-12;

// Thomas algorithm for lower[i] x[i-1] + diagonal[i] x[i] + upper[i] x[i+1] = rhs[i]
// (lower[0] and upper[n-1] unused). The spline systems are diagonally dominant, so no pivoting.
std::vector<double> solveTridiagonal(const std::vector<double>& lower,
                                     const std::vector<double>& diagonal,
                                     const std::vector<double>& upper,
                                     const std::vector<double>& rhs)
{
    const std::size_t n = diagonal.size();
    std::vector<double> modifiedUpper(n, 0.0);
    std::vector<double> x(n, 0.0);
    double pivot = diagonal[0];
    x[0] = rhs[0] / pivot;
    for (std::size_t i = 1; i < n; ++i) {
        modifiedUpper[i - 1] = upper[i - 1] / pivot;
        pivot = diagonal[i] - lower[i] * modifiedUpper[i - 1];
        x[i] = (rhs[i] - lower[i] * x[i - 1]) / pivot;
    }
    for (std::size_t i = n - 1; i > 0; --i)
        x[i - 1] -= modifiedUpper[i - 1] * x[i];
    return x;
}

// Tridiagonal system with the two corner entries of a periodic system: topRight in row 0 (its
// coefficient of x[n-1]) and bottomLeft in row n-1 (of x[0]); Sherman-Morrison correction.
std::vector<double> solveCyclicTridiagonal(const std::vector<double>& lower,
                                           const std::vector<double>& diagonal,
                                           const std::vector<double>& upper, double topRight,
                                           double bottomLeft, const std::vector<double>& rhs)
{
    const std::size_t n = diagonal.size();
    const double gamma = -diagonal[0];
    std::vector<double> modifiedDiagonal = diagonal;
    modifiedDiagonal[0] -= gamma;
    modifiedDiagonal[n - 1] -= bottomLeft * topRight / gamma;
    std::vector<double> x = solveTridiagonal(lower, modifiedDiagonal, upper, rhs);
    std::vector<double> u(n, 0.0);
    u[0] = gamma;
    u[n - 1] = bottomLeft;
    const std::vector<double> z = solveTridiagonal(lower, modifiedDiagonal, upper, u);
    const double factor =
        (x[0] + topRight * x[n - 1] / gamma) / (1.0 + z[0] + topRight * z[n - 1] / gamma);
    for (std::size_t i = 0; i < n; ++i)
        x[i] -= factor * z[i];
    return x;
}

// Chord lengths used as parameter spans; zero chords get a small positive span.
template <typename V> std::vector<double> parameterSpans(const std::vector<V>& P, int dim)
{
    const std::size_t segments = P.size() - 1;
    std::vector<double> spans(segments, 0.0);
    double total = 0.0;
    for (std::size_t k = 0; k < segments; ++k) {
        double lengthSq = 0.0;
        for (int c = 0; c < dim; ++c) {
            const double step = static_cast<double>(P[k + 1][c]) - P[k][c];
            lengthSq += step * step;
        }
        spans[k] = std::sqrt(lengthSq);
        total += spans[k];
    }
    const double minimum = total > 0.0 ? kMinChordFraction * total / segments : 1.0;
    for (double& span : spans)
        span = span < minimum ? minimum : span;
    return spans;
}

// The spline's first derivatives D[i] (in the chord-length parameter) at every point, for one
// coordinate; closed splines return one value per distinct point (D at the joint once).
std::vector<double> knotDerivatives(const std::vector<double>& values,
                                    const std::vector<double>& spans, bool closed)
{
    const std::size_t segments = spans.size();
    std::vector<double> slopes(segments);
    for (std::size_t k = 0; k < segments; ++k)
        slopes[k] = (values[k + 1] - values[k]) / spans[k];

    const std::size_t n = closed ? segments : segments + 1;
    std::vector<double> lower(n, 0.0), diagonal(n, 0.0), upper(n, 0.0), rhs(n, 0.0);
    // Row i: continuity of the second derivative at point i,
    // h[i] D[i-1] + 2 (h[i-1] + h[i]) D[i] + h[i-1] D[i+1] = 3 (h[i] s[i-1] + h[i-1] s[i]).
    for (std::size_t i = 0; i < n; ++i) {
        const bool end = !closed && (i == 0 || i == n - 1);
        if (end)
            continue;
        const std::size_t before = (i + segments - 1) % segments;
        const std::size_t after = i % segments;
        lower[i] = spans[after];
        diagonal[i] = 2.0 * (spans[before] + spans[after]);
        upper[i] = spans[before];
        rhs[i] = 3.0 * (spans[after] * slopes[before] + spans[before] * slopes[after]);
    }
    if (closed)
        return solveCyclicTridiagonal(lower, diagonal, upper, lower[0], upper[n - 1], rhs);
    // Natural ends: zero second derivative at the first and last point.
    diagonal[0] = 2.0;
    upper[0] = 1.0;
    rhs[0] = 3.0 * slopes[0];
    lower[n - 1] = 1.0;
    diagonal[n - 1] = 2.0;
    rhs[n - 1] = 3.0 * slopes[segments - 1];
    return solveTridiagonal(lower, diagonal, upper, rhs);
}

template <typename V>
void splineCoefficients(const std::vector<V>& P, std::vector<V>& X, std::vector<V>& Y,
                        std::vector<V>& Z, int dim)
{
    X.clear();
    Y.clear();
    Z.clear();
    if (P.size() < 2)
        return;
    const std::size_t segments = P.size() - 1;
    const bool closed = P.size() >= 4 && P.front() == P.back();
    const std::vector<double> spans = parameterSpans(P, dim);
    X.resize(segments);
    Y.resize(segments);
    Z.resize(segments);
    std::vector<double> values(P.size());
    for (int c = 0; c < dim; ++c) {
        for (std::size_t i = 0; i < P.size(); ++i)
            values[i] = P[i][c];
        const std::vector<double> D = knotDerivatives(values, spans, closed);
        for (std::size_t k = 0; k < segments; ++k) {
            const double endDerivative = D[closed ? (k + 1) % segments : k + 1];
            X[k][c] = static_cast<float>(values[k + 1] - values[k]);
            Y[k][c] = static_cast<float>(spans[k] * D[k]);
            Z[k][c] = static_cast<float>(spans[k] * endDerivative);
        }
    }
}

DVec2 lerp(const DVec2& p, const DVec2& q, double u)
{
    return p + (q - p) * u;
}

// The polar form (blossom) of the cubic Bezier c at (u1, u2, u3), by de Casteljau steps with a
// different parameter per level; f(t, t, t) is the curve point at t.
DVec2 blossom(const DVec2 c[4], double u1, double u2, double u3)
{
    const DVec2 level1[3] = {lerp(c[0], c[1], u1), lerp(c[1], c[2], u1), lerp(c[2], c[3], u1)};
    const DVec2 level2[2] = {lerp(level1[0], level1[1], u2), lerp(level1[1], level1[2], u2)};
    return lerp(level2[0], level2[1], u3);
}

// Chord-length parameters of the points, 0 at the first and 1 at the last.
std::vector<double> chordParameters(const std::vector<vec2>& points)
{
    std::vector<double> t(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        t[i] = t[i - 1] + (DVec2(points[i]) - DVec2(points[i - 1])).norm();
    const double total = t.back();
    for (double& value : t)
        value = total > 0.0 ? value / total : 0.0;
    return t;
}

// Least squares for the two handles of a cubic with fixed ends; false when they are not
// determined by the data.
bool fitCubicHandles(const std::vector<vec2>& points, const std::vector<double>& t,
                     const DVec2& first, const DVec2& last, DVec2& handle1, DVec2& handle2)
{
    double c11 = 0.0, c12 = 0.0, c22 = 0.0;
    DVec2 r1, r2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double s = 1.0 - t[i];
        const double b0 = s * s * s;
        const double b1 = 3.0 * s * s * t[i];
        const double b2 = 3.0 * s * t[i] * t[i];
        const double b3 = t[i] * t[i] * t[i];
        const DVec2 residual = DVec2(points[i]) - first * b0 - last * b3;
        c11 += b1 * b1;
        c12 += b1 * b2;
        c22 += b2 * b2;
        r1 = r1 + residual * b1;
        r2 = r2 + residual * b2;
    }
    const double determinant = c11 * c22 - c12 * c12;
    if (!(determinant > kSingularRelative * c11 * c22))
        return false;
    handle1 = (r1 * c22 - r2 * c12) * (1.0 / determinant);
    handle2 = (r2 * c11 - r1 * c12) * (1.0 / determinant);
    return true;
}

// Least squares for the middle control point Q of a quadratic with fixed ends, returned as the
// equivalent cubic's handles; the straight segment when no inner point constrains Q.
void fitQuadraticHandles(const std::vector<vec2>& points, const std::vector<double>& t,
                         const DVec2& first, const DVec2& last, DVec2& handle1, DVec2& handle2)
{
    double weight = 0.0;
    DVec2 sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double s = 1.0 - t[i];
        const double q = 2.0 * s * t[i];
        const DVec2 residual = DVec2(points[i]) - first * (s * s) - last * (t[i] * t[i]);
        weight += q * q;
        sum = sum + residual * q;
    }
    const DVec2 middle = weight > 0.0 ? sum * (1.0 / weight) : (first + last) * 0.5;
    handle1 = first + (middle - first) * (2.0 / 3.0);
    handle2 = last + (middle - last) * (2.0 / 3.0);
}

} // namespace

float GetCurvature(const vec2& a, const vec2& b, const vec2& c)
{
    using geometry_double::DVec2;
    const DVec2 da(a), db(b), dc(c);
    const double denominator = (db - da).norm() * (dc - db).norm() * (dc - da).norm();
    if (denominator == 0.0)
        return 0.0f;
    return static_cast<float>(2.0 * cross(db - da, dc - db) / denominator);
}

void ComputeCubicSplineCoefficient(const std::vector<vec2>& P, std::vector<vec2>& X,
                                   std::vector<vec2>& Y, std::vector<vec2>& Z)
{
    splineCoefficients(P, X, Y, Z, 2);
}

void ComputeCubicSplineCoefficient(const std::vector<vec3>& P, std::vector<vec3>& X,
                                   std::vector<vec3>& Y, std::vector<vec3>& Z)
{
    splineCoefficients(P, X, Y, Z, 3);
}

void ComputeCubicBezierControlPoint(const std::vector<vec2>& points, std::vector<vec2>& polygon)
{
    polygon.clear();
    if (points.empty())
        return;
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(points, X, Y, Z);
    polygon.reserve(3 * X.size() + 1);
    for (std::size_t k = 0; k < X.size(); ++k) {
        polygon.push_back(points[k]);
        polygon.push_back(points[k] + Y[k] / 3.0f);
        polygon.push_back(points[k + 1] - Z[k] / 3.0f);
    }
    polygon.push_back(points.back());
}

bool ComputeCubicBezierControlPointsForNewInterval(const std::vector<vec2>& C, float /*d*/,
                                                   float t0, float t1, std::vector<vec2>& result)
{
    using geometry_double::DVec2;
    result.clear();
    if (C.size() != 4)
        return false;
    const DVec2 c[4] = {DVec2(C[0]), DVec2(C[1]), DVec2(C[2]), DVec2(C[3])};
    result.push_back(blossom(c, t0, t0, t0).toFloat());
    result.push_back(blossom(c, t0, t0, t1).toFloat());
    result.push_back(blossom(c, t0, t1, t1).toFloat());
    result.push_back(blossom(c, t1, t1, t1).toFloat());
    return true;
}

bool ComputeCubicBezierControlPointsForDataset(const std::vector<vec2>& points,
                                               std::vector<vec2>& out)
{
    using geometry_double::DVec2;
    out.clear();
    if (points.empty())
        return false;
    const DVec2 first(points.front());
    const DVec2 last(points.back());
    const std::vector<double> t = chordParameters(points);
    DVec2 handle1, handle2;
    if (!fitCubicHandles(points, t, first, last, handle1, handle2))
        fitQuadraticHandles(points, t, first, last, handle1, handle2);
    out = {points.front(), handle1.toFloat(), handle2.toFloat(), points.back()};
    return true;
}

float GetAngleBetweenThreePointsInDegree(const vec2& a, const vec2& b, const vec2& c)
{
    using geometry_double::DVec2;
    const DVec2 from = DVec2(a) - DVec2(b);
    const DVec2 to = DVec2(c) - DVec2(b);
    if (from.sqNorm() == 0.0 || to.sqNorm() == 0.0)
        return 0.0f;
    double degrees = std::atan2(cross(from, to), dot(from, to)) * 180.0 / kPi;
    if (degrees < 0.0)
        degrees += 360.0;
    const float result = static_cast<float>(degrees);
    // A turn just short of a full one may round up to 360 in single precision.
    return result >= 360.0f ? 0.0f : result;
}

vec3 ComputeInterpolatedNormal(const vec3& Na, const vec3& Nb, float t)
{
    using geometry_double::DVec3;
    const DVec3 a(Na);
    const DVec3 b(Nb);
    DVec3 blend = a * (1.0 - t) + b * static_cast<double>(t);
    if (blend.norm() < kShortNormal)
        blend = t < 0.5f ? a : b;
    const double length = blend.norm();
    if (length < kShortNormal)
        return vec3(1.0f, 0.0f, 0.0f);
    return (blend * (1.0 / length)).toFloat();
}
