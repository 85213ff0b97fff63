#pragma once

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
// Free matrix and frame functions. Frames are rigid 4x4 matrices whose columns are the
// local x, y, z axes (right-handed, x = y x z) and whose translation is the origin.

// General inverses. A singular matrix gives every element NaN, so that a failure
// cannot pass for a matrix; use the member invert() to test and keep the input.
mat3 invert(const mat3& m);
mat4 invert(const mat4& m);
float det(const mat3& m);
float det(const mat4& m);

// Inverse of a rotation-plus-translation matrix: the transposed rotation and the
// translation -R^T t. Only meaningful for rigid matrices.
mat4 invert_rot_trans(const mat4& m);

// m * (p, 1) as a point.
vec3 mult_pos(const mat4& m, const vec3& p);
// The upper-left 3x3 block times d: a direction, no translation.
vec3 mult_dir(const mat4& m, const vec3& d);

// Blend of two poses: t = 0 gives from and t = 1 gives to, exactly. In between and
// beyond, each matrix is taken apart into translation, rotation (get_rot) and a signed
// scale per axis; translation and scale move linearly in t and the rotation turns at
// constant speed along the shorter arc from one to the other (spherical interpolation,
// continued past either end for t outside [0, 1]). Shear is not carried.
void Interpolation(const mat4& from, const mat4& to, float t, mat4& out);
mat4 Interpolation(const mat4& from, const mat4& to, float t);

// Look-at pose, camera to world: origin at eye; the camera looks along its -z towards
// centre, x to the right and y up (up made orthogonal to the viewing direction).
mat4 ComputeMatrix(const vec3& eye, const vec3& centre, const vec3& up);

// Frame with origin p, local z along n and local y along d made orthogonal to n
// (vec3::SetOrthogonalUpVector); x = y x z.
mat4 ComputeTransformMatrix(const vec3& p, const vec3& n, const vec3& d);
// The rigid map that carries frame (srcPos, srcNormal, srcUp) onto frame (dstPos,
// dstNormal, dstUp), both built as above; offset moves the destination origin along
// the unit destination normal (0 for none).
mat4 ComputeTransformMatrix(const vec3& srcPos, const vec3& srcNormal, const vec3& srcUp,
                            const vec3& dstPos, const vec3& dstNormal, const vec3& dstUp,
                            float offset);

// Rotation (no translation) that takes direction from onto direction to.
mat4 ComputeRotationMatrixBetweenAxis(const vec3& from, const vec3& to);

// The linear map taking the edge vectors a1 - a0 and a2 - a0 of triangle a to b1 - b0
// and b2 - b0 of triangle b, and a's unit normal to b's unit normal. A degenerate
// triangle a gives the identity (no deformation).
mat3 ComputeAffineTransform(const vec3& a0, const vec3& a1, const vec3& a2, const vec3& b0,
                            const vec3& b1, const vec3& b2);

// World to the frame of triangle (p0, p1, p2) at barycentric point abc (weights of p0,
// p1, p2): origin at the point, x along p1 - p0, z along the triangle normal
// (p1 - p0) x (p2 - p0), y = z x x. The matrix is rigid even for a degenerate triangle,
// so invert_rot_trans inverts it.
mat4 GetTriangleWorldtoLocal(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& abc);
