#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

// Triangle helpers: flattening, carrying points between rest and deformed triangles, centres and
// the in-plane stretch of a deformed triangle.

// Lays the 3D triangle pa, pb, pc flat keeping its three edge lengths: out0 = (0, 0),
// out1 = (|pb - pa|, 0) and out2 with y >= 0, so the 2D triangle runs counter-clockwise (for a
// degenerate triangle it lies on the x axis). When pa equals pb, out2 = (|pc - pa|, 0).
void ComputeFlattenPosition(const vec3& pa, const vec3& pb, const vec3& pc, vec2& out0, vec2& out1,
                            vec2& out2);

// Carries vertex v, given in the 2D rest triangle (a, b, c) (it may lie outside it), onto the
// current 3D triangle (A, B, C) rigidly: the rest triangle is fitted onto the 3D one by the rigid
// motion (rotation in the plane, with a mirror when the rest triangle winds the other way) that
// best matches the corners about their centroids, and v goes with it. When the 3D triangle is a
// moved copy of the rest shape, v's distances to the corners are exactly those of the rest shape.
// coords (v's barycentric weights in the rest triangle) give the plain barycentric point instead
// when the 3D triangle is degenerate.
vec3 GetLengthConservativePosition(const vec3& A, const vec3& B, const vec3& C, const vec2& v,
                                   const vec2& a, const vec2& b, const vec2& c, const vec3& coords);

// P0 + u (P1 - P0) + v (P2 - P0) moved by h along the unit normal of (P1 - P0) x (P2 - P0), for
// uvh = (u, v, h). A degenerate triangle has no normal: the point is not moved off it.
vec3 GetPositionWithABG(const vec3& P0, const vec3& P1, const vec3& P2, const vec3& uvh);

// Centre of the circle through a, b and c; false (center unchanged) when they are collinear.
bool ComputeCircumcenter(const vec2& a, const vec2& b, const vec2& c, vec2& center);

// Centroid (a + b + c) / 3.
vec2 ComputeBarycenter(const vec2& a, const vec2& b, const vec2& c);

// In-plane stretch of the 3D triangle P0, P1, P2 relative to its 2D rest shape q0, q1, q2: with F
// the linear map taking the rest edges q1 - q0, q2 - q0 to P1 - P0, P2 - P0, the result is
// (|F (1, 0)|, |F (0, 1)|), the lengths that unit steps along the rest x and y axes take in 3D
// (1 per axis for an undeformed triangle). (0, 0) for a degenerate rest triangle.
vec2 ComputeDeformation2D(const vec2& q0, const vec2& q1, const vec2& q2, const vec3& P0,
                          const vec3& P1, const vec3& P2);
