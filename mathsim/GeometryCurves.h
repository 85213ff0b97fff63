#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <vector>

// Curvature, angles, the interpolating cubic spline and cubic Bezier helpers.

// Signed curvature at b of the circle through a, b and c: positive when a -> b -> c turns
// counter-clockwise, negative clockwise; its absolute value is 1 / radius. 0 for collinear points
// and whenever two of the points coincide.
float GetCurvature(const vec2& a, const vec2& b, const vec2& c);

// The interpolating cubic spline through the polyline P. Per segment k (P[k] to P[k+1]) three
// vectors: X[k] = P[k+1] - P[k], and Y[k], Z[k], the tangents at the segment's two ends in units
// of the segment's own parameter a in [0, 1]. Segment k at a is
//     P[k] + X[k] a^2 (3 - 2a) + Y[k] a (a - 1)^2 + Z[k] a^2 (a - 1)
//   = P[k] + Y[k] a + (3X[k] - 2Y[k] - Z[k]) a^2 + (Y[k] + Z[k] - 2X[k]) a^3.
// The spline is C2 in the chord-length parameter (each segment's parameter spans its chord
// length) with natural ends (zero second derivative at P[0] and P[n-1]). A polyline of at least
// four points whose last point equals its first exactly is closed: the spline is periodic, smooth
// through the joint. A repeated point (zero chord) gives a segment
// that stays on it. Fewer than two points: X, Y and Z are left empty; two: the straight segment.
void ComputeCubicSplineCoefficient(const std::vector<vec2>& P, std::vector<vec2>& X,
                                   std::vector<vec2>& Y, std::vector<vec2>& Z);
void ComputeCubicSplineCoefficient(const std::vector<vec3>& P, std::vector<vec3>& X,
                                   std::vector<vec3>& Y, std::vector<vec3>& Z);

// The Bezier control polygon of the same spline as ComputeCubicSplineCoefficient: for n points
// 3(n - 1) + 1 positions, the input points exactly at every third index, segment k's handles
// P[k] + Y[k] / 3 and P[k+1] - Z[k] / 3 between them. One point gives itself; none, nothing.
void ComputeCubicBezierControlPoint(const std::vector<vec2>& points, std::vector<vec2>& polygon);

// The cubic Bezier of the four control positions C over the parameter interval [t0, t1]: the
// result's four control positions trace the same polynomial curve, its parameter 0 at C's t0 and
// 1 at C's t1; t0 < 0 or t1 > 1 extend the curve beyond its ends. The curve length d is not
// needed by the exact re-parameterisation and is not used. False (result emptied) unless C holds
// exactly four positions.
bool ComputeCubicBezierControlPointsForNewInterval(const std::vector<vec2>& C, float d, float t0,
                                                   float t1, std::vector<vec2>& result);

// Least-squares cubic Bezier through points: out = four control positions, the first and last
// fixed on the first and last point, the two handles minimising the squared distances of the
// points to the curve at chord-length parameters. When the handles are not determined (fewer than
// two inner points, or inner points at one parameter) the best quadratic curve is fitted instead
// (as a cubic), and with no inner point the straight segment. False (out emptied) for no points.
bool ComputeCubicBezierControlPointsForDataset(const std::vector<vec2>& points,
                                               std::vector<vec2>& out);

// Angle at b turning counter-clockwise from the direction b -> a to the direction b -> c, in
// degrees in [0, 360). 0 when a or c coincides with b.
float GetAngleBetweenThreePointsInDegree(const vec2& a, const vec2& b, const vec2& c);

// (1 - t) Na + t Nb normalised. When that blend vanishes (opposite normals), the nearer of the
// two normals normalised; (1, 0, 0) when that is zero too.
vec3 ComputeInterpolatedNormal(const vec3& Na, const vec3& Nb, float t);
