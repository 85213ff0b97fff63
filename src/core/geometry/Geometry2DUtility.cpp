#include "core/geometry/Geometry2DUtility.h"

#include "cloth/DirectionAngle.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/mat3.h"
#include "mathsim/quat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The fixed tolerance of the line overlap test, in the callers' length units.
constexpr float kOverlapTolerance = 0.1f;

// Every float is written exactly with this many decimals (2^-149 is the smallest one), so
// rounding to more changes nothing.
constexpr int kExactFloatDecimals = 149;

bool IsNearPoint(const vec2& p, const vec2& q)
{
    return (p - q).getDistance() < kOverlapTolerance;
}

bool IsNearLine(const vec2& p, const vec2& lineStart, const vec2& lineEnd)
{
    return GetClosestDistanceOnLine(lineStart, lineEnd, p) < kOverlapTolerance;
}

} // namespace

float GetAngle(const vec2& v)
{
    return GetAngle(v.x, v.y);
}

float GetAngleDifference(vec2 a, vec2 b)
{
    a.normalize();
    b.normalize();
    const float d = std::fabs(GetAngle(b) - GetAngle(a));
    // Both angles are in [0, 360), so d < 360.
    return d <= 180.0f ? d : 360.0f - d;
}

float GetAngleDifference(float a, float b)
{
    a = Tessaline::GetNormalizeAngle(a);
    b = Tessaline::GetNormalizeAngle(b);
    // Both angles are in [0, 360) now, so |d| < 360.
    const float d = a - b;
    if (d > 180.0f)
        return 360.0f - d;
    if (d >= 0.0f)
        return d;
    if (d >= -180.0f)
        return b - a;
    return d + 360.0f; // NaN falls through to here and stays NaN
}

namespace Tessaline {

float GetNormalizeAngle(float angle)
{
    // fmod is exact, so large angles neither loop nor overflow an integer quotient.
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // A tiny negative remainder plus 360 rounds to 360 in single precision.
    if (wrapped >= 360.0f)
        return 0.0f;
    return wrapped + 0.0f; // -0 becomes 0
}

float GetValueWithPrecision(float value, int decimals)
{
    if (!std::isfinite(value) || decimals >= kExactFloatDecimals)
        return value;
    if (decimals < 0)
        decimals = 0;
    // Sign, 39 digits of the largest float, the point and the decimals fit.
    std::array<char, 256> text{};
    const std::to_chars_result written = std::to_chars(
        text.data(), text.data() + text.size(), double(value), std::chars_format::fixed, decimals);
    float rounded = value;
    std::from_chars(text.data(), written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

bool IsFlat(const vec2& a, const vec2& b, const vec2& c, const float& tolerance)
{
    vec2 u = a - b;
    vec2 w = c - b;
    u.normalize();
    w.normalize();
    return std::fabs(dot(u, w)) >= 1.0f - tolerance;
}

bool IsOverlappedLine(const vec2& a0, const vec2& a1, const vec2& b0, const vec2& b1)
{
    if (IsNearPoint(a1, b0))
        return IsNearLine(a0, b0, b1);
    if (IsNearPoint(a0, b1))
        return IsNearLine(b0, a0, a1);
    return IsNearLine(a0, b0, b1) || IsNearLine(b0, a0, a1);
}

mat4 GetPureRotationMat4FromTransformMat4(const mat4& transform)
{
    mat3 rotation;
    transform.get_rot().ToMatrix(rotation);
    mat4 result;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            result(row, col) = rotation(row, col);
    }
    return result;
}

float GetConvertedValue(int axis, const vec3& value, bool negate)
{
    float component = 0.0f;
    switch (axis) {
    case 0:
        component = value.x;
        break;
    case 1:
        component = value.y;
        break;
    case 2:
        component = value.z;
        break;
    default:
        return 0.0f;
    }
    return negate ? -component : component;
}

bool IsNormalFlip(int axisX, int axisY, int axisZ, bool negateX, bool negateY, bool negateZ)
{
    // Of the six axis permutations, the identity keeps all three axes in place, the two
    // rotations none, and the three odd ones (the swaps) exactly one.
    const int axesInPlace = int(axisX == 0) + int(axisY == 1) + int(axisZ == 2);
    const bool oddPermutation = axesInPlace > 0 && axesInPlace < 3;
    return (int(oddPermutation) ^ int(negateX) ^ int(negateY) ^ int(negateZ)) != 0;
}

} // namespace Tessaline
