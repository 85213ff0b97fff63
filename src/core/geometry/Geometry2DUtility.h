#pragma once
// Small stateless geometry helpers shared by the pattern, texture, import and export code:
// direction angles and angle differences in degrees, angle normalisation, rounding to a
// number of decimals, flatness and overlap tests, the pure rotation of a transform and the
// axis remapping of mesh import and export. Safe to call from any thread.

#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

// The counter-clockwise direction angle of v from the positive x axis, in degrees in
// [0, 360); 0 for the zero vector.
float GetAngle(const vec2& v);

// The unsigned angle between the directions a and b, in degrees in [0, 180].
float GetAngleDifference(vec2 a, vec2 b);

// The unsigned difference of two angles in degrees, in [0, 180]: the smaller angle between
// the two directions. NaN when either angle is infinite or NaN.
float GetAngleDifference(float a, float b);

namespace Tessaline {

// The angle brought into [0, 360) (725.5 gives 5.5, -30 gives 330, -400 gives 320).
// NaN when the angle is infinite or NaN.
float GetNormalizeAngle(float angle);

// The value rounded to the given number of decimals, as written in fixed notation and read
// back (1.23456 with 2 decimals gives 1.23f). A negative count rounds to a whole number;
// infinite and NaN values are returned as they are.
float GetValueWithPrecision(float value, int decimals);

// True when the legs b -> a and b -> c point in the same or in opposite directions within
// the tolerance: |u . w| >= 1 - tolerance for the unit legs u and w. A leg of zero length
// has no direction and never counts as parallel (unless the tolerance is 1 or more).
bool IsFlat(const vec2& a, const vec2& b, const vec2& c, const float& tolerance);

// True when the straight line a0-a1 and the line b0-b1 lie on each other within 0.1:
// when a1 meets b0, a0 must lie on line b; else when a0 meets b1, b0 must lie on line a;
// otherwise a0 on line b or b0 on line a suffices. Distances are taken to the segments.
bool IsOverlappedLine(const vec2& a0, const vec2& a1, const vec2& b0, const vec2& b1);

// The rotation of the transform as a 4x4 matrix: translation, scale and shear dropped.
mat4 GetPureRotationMat4FromTransformMat4(const mat4& transform);

// One coordinate of an axis remapping: value.x, value.y or value.z for axis 0, 1 or 2,
// negated when negate is set. Any other axis code gives 0.
float GetConvertedValue(int axis, const vec3& value, bool negate);

// True when the remapping whose output coordinates take the axes axisX, axisY, axisZ
// (negated as given) mirrors the geometry, so that face winding and normals must be
// reversed.
bool IsNormalFlip(int axisX, int axisY, int axisZ, bool negateX, bool negateY, bool negateZ);

} // namespace Tessaline
