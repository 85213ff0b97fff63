#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

// Intersections of lines, rays, segments, planes and triangles.
// Conventions shared by every function here:
// - a line, ray or segment "a, b" runs a + t (b - a): parameter 0 at the first point, 1 at the
//   second; one given by origin and direction runs origin + t direction;
// - two directions are parallel when the sine of their angle is below 1e-7 (single-precision
//   resolution); a zero-length segment or direction is parallel to everything. Parallel input
//   answers false, collinear overlapping segments included;
// - on false the outputs are left unchanged.
// Computed in double inside, returned in single precision.

// The infinite lines through a, b and through c, d cross at a + s (b - a) = c + t (d - c).
bool GetLineToLineInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d,
                                float& s, float& t);
// Point form of the same: x is the crossing point.
bool GetLineToLineInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d,
                                vec2& x);

// 3D lines o1 + s d1 and o2 + t d2: st = (s, t) of their mutually nearest points (the lines need
// not meet). False for parallel lines.
bool GetLineToLineIntersection(const vec3& o1, const vec3& d1, const vec3& o2, const vec3& d2,
                               vec2& st);

// The ray from a through b and the ray from c through d cross at x. A crossing behind either
// start does not count; one exactly at a start does.
bool GetRayToRayInstersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, vec2& x);
// Parameter form: the ray from o through p crosses the ray from S through E at parameter t on the
// first (0 at o, 1 at p) and s on the second (0 at S, 1 at E); true when t >= 0 and s >= 0.
// A caller that wants the segment S-E tests s <= 1 itself.
bool GetRayToRayInstersection(const vec2& o, const vec2& p, const vec2& S, const vec2& E, float& t,
                              float& s);

// The closed segments a-b and c-d cross or touch; t1 on the first, t2 on the second, both in
// [0, 1]. A touch at an end point counts.
bool GetSegToSegIntersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, float& t1,
                             float& t2);
// Point form of the same.
bool GetSegToSegIntersection(const vec2& a, const vec2& b, const vec2& c, const vec2& d, vec2& p);

// Whether the segment start-end crosses the ray from position along +x (+y for the Y form),
// counted by the half-open rule: an end exactly on the ray's line counts only when the other end
// lies above it (to the right of it for +y), so a count over a closed polygon has the right
// parity even when the ray passes through a vertex or runs along an edge. ambiguous is raised
// (never cleared) when the ray meets an end of the segment, runs along it, or position lies on
// the segment; share one flag over a whole count.
bool IsOneSidedCrossingX(const vec2& start, const vec2& end, const vec2& position, bool& ambiguous);
bool IsOneSidedCrossingY(const vec2& start, const vec2& end, const vec2& position, bool& ambiguous);

// Plane {x : n . x + d = 0} against segment a-b: true when they meet, point = a + t (b - a) with t
// in [0, 1]. A segment lying in the plane answers t = 0 (point a). False for a zero normal.
bool CalculateIntersectionPointWithLineSegmentAndPlane(const vec3& n, float d, const vec3& a,
                                                       const vec3& b, vec3& point, float& t);

// Plane {x : normal . x + d = 0} against the triangle's edges. Returns the number of points where
// the plane meets the edges and, when above 0, writes to out[0] and out[1] the barycentric
// weights (of triangle[0], [1], [2]) of the two ends of the crossing segment:
// - 0: the triangle lies on one side, or entirely in the plane (its neighbours give its edges);
// - 1: the plane only touches a corner; out[0] = out[1] = that corner;
// - 2: the plane cuts the triangle, or contains one of its edges (out = the edge's corners).
int CalculateIntersectionPointsWithTriangleAndPlane(const vec3* triangle, const vec3& normal,
                                                    const float& d, vec3* out);

// Ray origin + t direction against triangle a, b, c (either face). On a hit, hit = (u, v, t):
// the point is a (1 - u - v) + b u + c v = origin + t direction; t is the distance along the ray
// when direction has unit length. Edges and corners count. Hits behind the origin (t < 0) are
// missed unless wholeLine is set, which tests the whole line (then |t| is the distance).
// False for a degenerate triangle or a direction parallel to its plane.
bool DetectCollisionRayToTriangle(const vec3& a, const vec3& b, const vec3& c, const vec3& origin,
                                  const vec3& direction, vec3& hit, bool wholeLine = false);
// Index form: the corners are positions[triangleIndices[3 triangle + k]], k = 0, 1, 2.
bool DetectCollisionRayToTriangle(const vec3* positions, const unsigned int* triangleIndices,
                                  unsigned int triangle, const vec3& origin, const vec3& direction,
                                  vec3& result, bool wholeLine = false);
