#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/quat.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(MathTypesLayout, TypesArePlainRawBytes)
{
    EXPECT_TRUE(std::is_trivially_copyable<vec2>::value);
    EXPECT_TRUE(std::is_trivially_copyable<vec3>::value);
    EXPECT_TRUE(std::is_trivially_copyable<vec4>::value);
    EXPECT_TRUE(std::is_trivially_copyable<quat>::value);
    EXPECT_TRUE(std::is_trivially_copyable<mat3>::value);
    EXPECT_TRUE(std::is_trivially_copyable<mat4>::value);
    EXPECT_TRUE(std::is_standard_layout<mat4>::value);
}

TEST(MathTypesLayout, DefaultsAreZeroVectorsIdentityRotationAndMatrices)
{
    vec3 v;
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    quat q;
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    mat4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m(r, c), r == c ? 1.0f : 0.0f);
}

TEST(MathTypesLayout, MatricesAreColumnMajorFromPointers)
{
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = float(i);
    mat4 m(values);
    EXPECT_EQ(m(1, 0), 1.0f);  // row 1, column 0 is element 1
    EXPECT_EQ(m(0, 3), 12.0f); // translation x is element 12
    float nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    mat3 n(nine);
    EXPECT_EQ(n(2, 1), 6.0f); // element 3c + r
}

// Constants of these types must be built before any dynamic initialiser runs.
TEST(MathTypesLayout, TypesBuildAtCompileTime)
{
    static constexpr float kIdentity16[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1};
    static constexpr float kNine[9] = {1, 0, 0, 0, 1, 0, 7, 8, 1};
    constexpr mat4 kMat4(kIdentity16);
    constexpr mat3 kMat3(kNine);
    constexpr vec2 kVec2(1, 2);
    constexpr vec3 kVec3(1, 2, 3);
    constexpr vec4 kVec4(1, 2, 3, 4);
    constexpr quat kQuat(0, 0, 0, 1);
    static_assert(kMat4.m[13] == 5.0f && kMat3.m[6] == 7.0f, "matrices from storage-order arrays");
    static_assert(kVec2.y == 2.0f && kVec3.z == 3.0f && kVec4.w == 4.0f && kQuat.w == 1.0f,
                  "vectors");
    EXPECT_EQ(kMat4(1, 3), 5.0f);
}
