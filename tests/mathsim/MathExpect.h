#pragma once
// Tolerant expectations on the math value types, shared by the math type tests.

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/quat.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MathExpect {

inline void ExpectNear(const vec2& actual, const vec2& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(const vec3& actual, const vec3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

template <typename Matrix>
void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f)
{
    constexpr int kCount = int(sizeof(Matrix) / sizeof(float));
    for (int i = 0; i < kCount; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

// q and -q are the same rotation.
inline void ExpectSameRotation(const quat& actual, const quat& expected, float tolerance = 1e-5f)
{
    const float d = dot(actual, expected);
    EXPECT_NEAR(std::fabs(d), 1.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

inline vec3 Column(const mat3& m, int c)
{
    return vec3(m(0, c), m(1, c), m(2, c));
}

inline vec3 Column(const mat4& m, int c)
{
    return vec3(m(0, c), m(1, c), m(2, c));
}

// Orthonormal columns and determinant +1.
template <typename Matrix> void ExpectRotation(const Matrix& m, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(dot(Column(m, i), Column(m, j)), i == j ? 1.0f : 0.0f, tolerance);
    }
    EXPECT_NEAR(dot(cross(Column(m, 0), Column(m, 1)), Column(m, 2)), 1.0f, tolerance);
}

} // namespace MathExpect
