#include "mathsim/mat3.h"
#include "mathsim/quat.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

struct AxisAngle {
    vec3 axis;
    float angle;
};

// Rotations that reach every branch of the matrix-to-quaternion conversion: small and
// large angles, half turns about each axis (zero trace) and oblique axes.
const AxisAngle kRotations[] = {
    {vec3(0, 0, 1), 0.0f},         {vec3(0, 0, 1), 0.5f * kPi},   {vec3(1, 0, 0), kPi},
    {vec3(0, 1, 0), kPi},          {vec3(0, 0, 1), kPi},          {vec3(1, 2, 3), 2.9f},
    {vec3(-1, 0.5f, 0.2f), 1e-3f}, {vec3(0.3f, -1, 0.1f), -2.0f}, {vec3(1, 1, 0), 3.1f},
};

} // namespace

TEST(Quaternion, DefaultIsTheIdentityRotation)
{
    mat3 m;
    m[4] = 7.0f; // overwritten
    quat().ToMatrix(m);
    MathExpect::ExpectMatrixNear(m, mat3::Identity(), 0.0f);
}

TEST(Quaternion, AxisAngleTurnsCounterClockwiseAboutTheAxis)
{
    const float quarter = 0.5f * kPi;
    const struct {
        vec3 axis;
        vec3 input;
        vec3 expected;
    } cases[] = {
        {vec3(0, 0, 1), vec3(1, 0, 0), vec3(0, 1, 0)},
        {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)},
        {vec3(0, 1, 0), vec3(0, 0, 1), vec3(1, 0, 0)},
        {vec3(0, 0, -3), vec3(1, 0, 0), vec3(0, -1, 0)}, // the axis need not be unit
    };
    for (const auto& c : cases) {
        mat3 m;
        quat(c.axis, quarter).ToMatrix(m);
        MathExpect::ExpectNear(m * c.input, c.expected);
    }
}

TEST(Quaternion, ToMatrixOfANonUnitQuaternionIsStillARotation)
{
    mat3 unit;
    mat3 scaled;
    const quat q(vec3(1, 2, 3), 1.2f);
    q.ToMatrix(unit);
    quat(3 * q.x, 3 * q.y, 3 * q.z, 3 * q.w).ToMatrix(scaled);
    MathExpect::ExpectRotation(scaled);
    MathExpect::ExpectMatrixNear(scaled, unit);
}

TEST(Quaternion, MatrixRoundTripGivesTheSameRotation)
{
    for (const AxisAngle& r : kRotations) {
        SCOPED_TRACE(r.angle);
        const quat q(r.axis, r.angle);
        mat3 m;
        q.ToMatrix(m);
        MathExpect::ExpectRotation(m);
        const quat back = m.get_rot();
        EXPECT_NEAR(back.norm(), 1.0f, 1e-6f);
        EXPECT_GE(back.w, 0.0f);
        MathExpect::ExpectSameRotation(back, q);
    }
}

TEST(Quaternion, NormalizeReturnsTheLengthAndMakesZeroTheIdentity)
{
    quat q(0, 3, 0, 4);
    EXPECT_FLOAT_EQ(q.normalize(), 5.0f);
    EXPECT_FLOAT_EQ(q.y, 0.6f);
    EXPECT_FLOAT_EQ(q.w, 0.8f);
    quat zero(0, 0, 0, 0);
    EXPECT_EQ(zero.normalize(), 0.0f);
    EXPECT_EQ(zero.w, 1.0f);
    EXPECT_EQ(zero.x, 0.0f);
}
