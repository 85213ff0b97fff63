#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <vector>

// Barycentric coordinates and inside tests.
// Weights are always those of the corners in argument order, (w0, w1, w2), and sum to 1; a point
// inside or on the triangle has all three >= 0. The three single-precision weights are rounded so
// that w0 + w1 + w2, summed left to right in single precision, never exceeds 1, so a caller's
// "all >= 0 and sum <= 1" test accepts every point inside.
//
// A triangle is degenerate for a tolerance when twice its area is at most tolerance times its
// longest edge squared (a scale-free thinness: roughly height / length <= tolerance), or when its
// area is exactly zero. Tolerance 0 therefore refuses only exactly flat triangles. For a
// degenerate triangle the weights fall back to those of the point's nearest point on the longest
// edge (finite, summing to 1); (1, 0, 0) when all corners coincide.

// Weights of point in triangle p0, p1, p2; false (with the fallback weights) for a degenerate one.
bool GetSafeBarycentricCoord(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& point,
                             float tolerance, vec3& abc);
// 3D form: the weights of point's projection onto the triangle's plane.
bool GetSafeBarycentricCoord(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& point,
                             float tolerance, vec3& abc);
// Weights of point in triangle a, b, c with tolerance 0; the fallback weights when it is flat.
vec3 GetSafeBarycentricCoord(const vec2& a, const vec2& b, const vec2& c, const vec2& point);

// Makes three weights safe to use: a non-finite weight, or a sum within eps of 0, gives the
// centroid (1/3, 1/3, 1/3); otherwise weights within eps of 0 become 0, those within eps of 1
// become 1, and the three are divided by their sum so that they sum to 1.
void GetSafeBarycentricCoord(float eps, vec3& weights);

// Weights of p in triangle a, b, c without the thinness test (note p comes first). Only an exactly
// flat triangle, where the weights would not be finite, gives the fallback weights.
void GetUnsafeBarycentricCoord(const vec2& p, const vec2& a, const vec2& b, const vec2& c,
                               vec3& out);

// Whether p lies inside triangle a, b, c or on its boundary (weights >= -1e-6 of p's projection
// onto the plane; 2D callers use z = 0). False for a degenerate triangle.
bool InsideTriangle(const vec3& p, const vec3& a, const vec3& b, const vec3& c);

// Even-odd test of point against the closed polygon (the last point joins the first; a repeated
// first point at the end is allowed). Fewer than three points: false. A point exactly on the
// boundary may answer either way.
bool IsInsideClosedPolyLine(const std::vector<vec2>& polygon, const vec2& point);

// Whether partner indices on a closed outline of len points keep one cyclic order: walking the
// list (and back from its last entry to its first), the steps measured forwards (backwards when
// sameOrientation is false) modulo len add up to at most one turn. An entry outside [0, len)
// fails; otherwise lists of fewer than three entries always pass.
bool IsMonotonePath(const std::vector<int>& list, bool sameOrientation, int len);
