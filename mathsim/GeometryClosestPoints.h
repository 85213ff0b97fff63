#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

// Closest points and distances between points, lines, segments and triangles.
// Conventions shared by every function here:
// - a parameter is 0 at the first point and 1 at the second (a line "a, b" runs a + t (b - a));
//   a line given by origin and direction runs origin + t direction, t in units of direction;
// - a segment includes its end points; "line" means the infinite line unless said otherwise;
// - a zero-length segment or zero direction degenerates to its first point (parameter 0).
// Computed in double inside, returned in single precision.

// Distance from p to the segment a-b, ends included.
float GetClosestDistanceOnLine(const vec2& a, const vec2& b, const vec2& p);

// Point of the infinite line through a and b nearest to p, and its raw (unclamped) parameter t.
// Callers that want the segment clamp t themselves or use GetClosestPointOnSegment.
vec2 GetClosestPositionOnLine(const vec2& a, const vec2& b, const vec2& p, float& t);

// Orthogonal projection of p onto the infinite line through origin along direction
// (not clamped at the origin, so c + (c - p) mirrors p across that line).
vec2 GetClosestPositionOnRay(const vec2& origin, const vec2& direction, const vec2& p);

// Point of the segment a-b nearest to q, with its parameter t in [0, 1].
// 2D callers lift their points to z = 0.
vec3 GetClosestPointOnSegment(const vec3& a, const vec3& b, const vec3& q, float& t);

// Point of the infinite line through a and b nearest to p, with its raw ratio r.
vec3 GetClosestPointOnLine(const vec3& a, const vec3& b, const vec3& p, float& r);

// Smallest distance between the segments a-b and c-d; 0 when they cross or touch.
float GetClosestDistanceBetweenLines(const vec2& a, const vec2& b, const vec2& c, const vec2& d);

// Distance from p to the triangle a, b, c (its face, edges and corners). barycentric receives the
// weights of a, b and c, in that order, of the closest point (they sum to 1). A degenerate
// triangle is treated as the union of its edges.
float GetClosestDistanceBetweenTriangleAndPoint(const vec3& a, const vec3& b, const vec3& c,
                                                const vec3& p, vec3& barycentric);

// Distance between the infinite line origin + r direction and the segment a-b.
// parameters = (r, s): r along the line in units of direction (negative behind the origin, the
// caller decides whether that counts), s on the segment, 0 at a and 1 at b. For a segment
// parallel to the line, s is the segment point nearest to the origin.
float GetLineToSegmentDistance(const vec3& origin, const vec3& direction, const vec3& a,
                               const vec3& b, vec2& parameters);

// Distance of p from the infinite line point + t direction; parameter = t of the foot, in units of
// direction (so the foot is point + parameter * direction whatever the direction's length).
float GetPointToLineDistance(const vec3& p, const vec3& point, const vec3& direction,
                             float& parameter);

// Parameter t (0 at a, 1 at b) of the point of line a-b at the given distance from p, the larger
// of the two solutions (ahead of p in the direction a to b). -1 when that point is not on the
// segment a-b, when no point of the line is that far from p, or when a equals b.
float ComputeClosestPosWithGivenDistance(const vec2& p, const vec2& a, const vec2& b,
                                         float distance);

// Unit vector perpendicular to b - a, on its left: (x, y) -> (-y, x) normalised.
// (0, 0) for a zero-length edge.
vec2 GetPerpendicularVectorToEdgeDirVec(const vec2& a, const vec2& b);

// Unit vector normal x (b - a): perpendicular to the edge, lying in the surface of the given
// normal, on the edge's left seen from the normal's side (for normal (0, 0, 1) the same as the
// 2D form). Zero when the edge is zero or parallel to the normal.
vec3 GetPerpendicularVectorToEdgeDirVec(const vec3& a, const vec3& b, const vec3& normal);

// Squares off the corner at three[0] between the points three[1] and three[2]: the point P with
// P - three[1] perpendicular to three[1] - three[0] and P - three[2] perpendicular to
// three[2] - three[0] (the point opposite three[0] on the circle through the three).
// Returns three[0] when the three points are collinear.
vec2 GetPerpendicularPoint(const vec2* three);
