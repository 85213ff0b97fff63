#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/quat.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr float kMatrixPi = 3.14159265358979f;

mat4 Translation(const vec3& t)
{
    mat4 m;
    m.set_translation(t);
    return m;
}

mat4 Rotation(float radians, const vec3& axis)
{
    mat4 m;
    m.set_rot(radians, axis);
    return m;
}

mat4 Scale(const vec3& s)
{
    mat4 m;
    m.set_scale(s);
    return m;
}

// A temporary file holding text, positioned at its start.
FILE* TextFile(const char* text)
{
    FILE* file = std::tmpfile();
    if (file == nullptr)
        return nullptr;
    std::fputs(text, file);
    std::rewind(file);
    return file;
}

} // namespace

TEST(Matrix, ProductAppliesTheRightFactorFirst)
{
    const mat4 move = Translation(vec3(1, 0, 0));
    const mat4 turn = Rotation(0.5f * kMatrixPi, vec3(0, 0, 1));
    MathExpect::ExpectNear((move * turn) * vec3(1, 0, 0), vec3(1, 1, 0));
    MathExpect::ExpectNear((turn * move) * vec3(1, 0, 0), vec3(0, 2, 0));
    // (A * B) * p == A * (B * p) for the 2D form too.
    mat3 move2, turn2;
    move2.setTranslation(vec3(1, 0, 99));
    turn2.set_rot(0.5f * kMatrixPi, vec3(0, 0, 1));
    MathExpect::ExpectNear((move2 * turn2) * vec2(1, 0), vec2(1, 1));
    MathExpect::ExpectNear((turn2 * move2) * vec2(1, 0), vec2(0, 2));
}

TEST(Matrix, StorageIsColumnMajorWithTranslationLast)
{
    mat4 m;
    m.set_translation(vec3(7, 8, 9));
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m[13], 8.0f);
    EXPECT_EQ(m[14], 9.0f);
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = float(i + 1);
    const mat4 n(values);
    const vec4 column = n.col(2);
    EXPECT_EQ(column, vec4(9, 10, 11, 12));
    // Row 0 of the product with a vector combines elements 0, 4, 8, 12.
    EXPECT_EQ((n * vec4(1, 0, 0, 0)).x, 1.0f);
    EXPECT_EQ((n * vec4(0, 0, 0, 1)).y, 14.0f);
    const vec4 full = n * vec4(1, 2, 3, 4);
    EXPECT_EQ(full, vec4(1 + 10 + 27 + 52, 2 + 12 + 30 + 56, 3 + 14 + 33 + 60, 4 + 16 + 36 + 64));
    mat3 t;
    t.setTranslation(vec3(3, 4, 5));
    EXPECT_EQ(t[6], 3.0f);
    EXPECT_EQ(t[7], 4.0f);
    EXPECT_EQ(t[8], 1.0f); // z is not a 2D translation
}

TEST(Matrix, VectorProductsOfMat3)
{
    const float values[9] = {1, 2, 0, 3, 4, 0, 5, 6, 1};
    const mat3 m(values);
    EXPECT_EQ(m * vec2(1, 1), vec2(1 + 3 + 5, 2 + 4 + 6)); // as a point
    EXPECT_EQ(m.multDir(vec2(1, 1)), vec2(1 + 3, 2 + 4));  // no translation
    EXPECT_EQ(m * vec3(1, 2, 3), vec3(1 + 6 + 15, 2 + 8 + 18, 3));
}

TEST(Matrix, SetRotTurnsCounterClockwiseAboutTheAxis)
{
    const float quarter = 0.5f * kMatrixPi;
    const struct {
        vec3 axis;
        vec3 input;
        vec3 expected;
    } cases[] = {
        {vec3(0, 0, 1), vec3(1, 0, 0), vec3(0, 1, 0)},
        {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)},
        {vec3(0, 1, 0), vec3(0, 0, 1), vec3(1, 0, 0)},
        {vec3(0, 0, 2), vec3(0, 1, 0), vec3(-1, 0, 0)}, // the axis need not be unit
    };
    for (const auto& c : cases) {
        mat3 r3;
        r3.set_rot(quarter, c.axis);
        MathExpect::ExpectNear(r3 * c.input, c.expected);
        mat4 r4 = Translation(vec3(5, 6, 7));
        r4.set_rot(quarter, c.axis);
        MathExpect::ExpectNear(r4 * c.input, c.expected + vec3(5, 6, 7)); // translation kept
    }
}

TEST(Matrix, Mat3TurnAboutZIsAnExact2DRotation)
{
    // 2D code relies on cos in 0 and 4, sin in 1, -sin in 3, zeros in 2, 5, 6, 7 and 1 in 8.
    const float angles[] = {0.3f, 1.0f, 2.5f, -0.7f, 3.0f, 0.1f, 5.9f};
    for (const float a : angles) {
        SCOPED_TRACE(a);
        mat3 r;
        r.set_rot(a, vec3(0, 0, 1));
        const float expected[9] = {std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0,
                                   0,           0,           1};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(r[i], expected[i]) << "element " << i;
    }
}

TEST(Matrix, SetRotFromToTurnsOneDirectionOntoTheOther)
{
    const struct {
        const char* name;
        vec3 from;
        vec3 to;
    } cases[] = {
        {"x to y", vec3(1, 0, 0), vec3(0, 1, 0)},
        {"same direction", vec3(0, 0, 1), vec3(0, 0, 3)},
        {"opposite", vec3(0, 1, 0), vec3(0, -1, 0)},
        {"opposite along x", vec3(2, 0, 0), vec3(-1, 0, 0)},
        {"non-unit oblique", vec3(1, 2, 3), vec3(-2, 0.5f, 1)},
        {"nearly opposite", vec3(0, 0, 1), vec3(1e-4f, 0, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vec3 f = c.from, t = c.to;
        f.normalize();
        t.normalize();
        mat3 r3;
        r3.set_rot(c.from, c.to);
        MathExpect::ExpectRotation(r3);
        MathExpect::ExpectNear(r3 * f, t, 1e-4f);
        mat4 r4 = Translation(vec3(1, 2, 3));
        r4.set_rot(c.from, c.to);
        MathExpect::ExpectNear(r4 * f, t + vec3(1, 2, 3), 1e-4f);
    }
}

TEST(Matrix, SetRotFromToTakesTheShortestTurn)
{
    // The axis of the smallest turn is from x to: the common normal is left in place.
    mat3 r;
    r.set_rot(vec3(1, 0, 0), vec3(0, 1, 0));
    MathExpect::ExpectNear(r * vec3(0, 0, 1), vec3(0, 0, 1));
}

TEST(Matrix, GetRotDropsScaleAndTranslation)
{
    const struct {
        vec3 axis;
        float angle;
        vec3 scale;
    } cases[] = {
        {vec3(0, 0, 1), 0.8f, vec3(2, 3, 0.5f)},
        {vec3(1, -2, 0.5f), 2.2f, vec3(0.1f, 10, 4)},
        {vec3(0, 1, 0), kMatrixPi, vec3(5, 5, 5)},
    };
    for (const auto& c : cases) {
        const mat4 m = Translation(vec3(10, -20, 30)) * Rotation(c.angle, c.axis) * Scale(c.scale);
        MathExpect::ExpectSameRotation(m.get_rot(), quat(c.axis, c.angle));
    }
    // 2D: a turned, scaled and moved pattern matrix.
    mat3 turn;
    turn.set_rot(0.6f, vec3(0, 0, 1));
    mat3 scale;
    scale[0] = 3.0f;
    scale[4] = 0.25f;
    mat3 m2 = turn * scale;
    m2.setTranslation(vec3(100, 200, 0));
    MathExpect::ExpectSameRotation(m2.get_rot(), quat(vec3(0, 0, 1), 0.6f));
}

TEST(Matrix, GetRotOfAMirroredMatrixKeepsItsXAndYAxes)
{
    mat3 turn;
    turn.set_rot(0.6f, vec3(0, 0, 1));
    mat3 mirror;
    mirror[0] = -2.0f; // x axis negated and scaled
    mat3 m = turn * mirror;
    m.setTranslation(vec3(-50, 70, 0));
    mat3 r;
    m.get_rot().ToMatrix(r);
    MathExpect::ExpectRotation(r);
    MathExpect::ExpectNear(MathExpect::Column(r, 0), -MathExpect::Column(turn, 0));
    MathExpect::ExpectNear(MathExpect::Column(r, 1), MathExpect::Column(turn, 1));
    // In the plane the pure matrix still maps directions as the pattern does.
    MathExpect::ExpectNear(r.multDir(vec2(1, 0)), m.multDir(vec2(0.5f, 0)));
}

TEST(Matrix, SetRotFromAQuaternionKeepsTranslation)
{
    mat4 m = Translation(vec3(4, 5, 6));
    m.set_rot(quat(vec3(0, 0, 1), 0.5f * kMatrixPi));
    MathExpect::ExpectNear(m * vec3(1, 0, 0), vec3(4, 6, 6));
    MathExpect::ExpectSameRotation(m.get_rot(), quat(vec3(0, 0, 1), 0.5f * kMatrixPi));
}

TEST(Matrix, SetScaleWritesTheDiagonalAndKeepsTranslation)
{
    mat4 m = Translation(vec3(1, 2, 3));
    m.set_rot(1.0f, vec3(1, 1, 1));
    m.set_scale(vec3(2, 3, 4));
    const float expected[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
    MathExpect::ExpectMatrixNear(m, mat4(expected), 0.0f);
}

TEST(Matrix, DeterminantAndInverse)
{
    const float projective[16] = {2, 0, 0, 1, 0, 3, 0, 0, 1, 0, 1, 0, 0, 0, 4, 2};
    const struct {
        const char* name;
        mat4 m;
        float det;
    } cases[] = {
        {"identity", mat4(), 1.0f},
        {"rigid", Translation(vec3(1, 2, 3)) * Rotation(0.7f, vec3(1, 1, 0)), 1.0f},
        {"mirrored scale", Scale(vec3(-2, 3, 0.5f)), -3.0f},
        {"affine",
         Translation(vec3(-5, 0, 9)) * Rotation(2.0f, vec3(0, 1, 1)) * Scale(vec3(4, 0.5f, 2)),
         4.0f},
        {"projective", mat4(projective), 24.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.m.det(), c.det, 1e-4f);
        mat4 inverse = c.m;
        ASSERT_TRUE(inverse.invert());
        MathExpect::ExpectMatrixNear(c.m * inverse, mat4(), 1e-5f);
        MathExpect::ExpectMatrixNear(inverse * c.m, mat4(), 1e-5f);
    }
}

TEST(Matrix, Mat3DeterminantAndInverse)
{
    const float values[9] = {2, 1, 0, -1, 3, 0, 5, 7, 1};
    const mat3 m(values);
    EXPECT_FLOAT_EQ(m.det(), 7.0f);
    mat3 inverse = m;
    ASSERT_TRUE(inverse.invert());
    MathExpect::ExpectMatrixNear(m * inverse, mat3(), 1e-6f);
    MathExpect::ExpectMatrixNear(inverse * m, mat3(), 1e-6f);
    mat3 mirror;
    mirror[0] = -1.0f;
    EXPECT_EQ(mirror.det(), -1.0f); // orientation tests use the sign
}

TEST(Matrix, SingularMatricesAreNotInverted)
{
    mat4 flat = Scale(vec3(1, 0, 1));
    flat.set_translation(vec3(1, 2, 3));
    const mat4 before4 = flat;
    EXPECT_FALSE(flat.invert());
    EXPECT_EQ(std::memcmp(&flat, &before4, sizeof(mat4)), 0);

    const float rows[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1}; // two equal columns up to scale
    mat3 singular(rows);
    const mat3 before3 = singular;
    EXPECT_FALSE(singular.invert());
    EXPECT_EQ(std::memcmp(&singular, &before3, sizeof(mat3)), 0);
}

TEST(Matrix, LoadAsciiReadsSixteenNumbersInStorageOrder)
{
    FILE* file = TextFile("1 0 0 0\n0 2 0 0\n0 0 -3.5 0\n1e1 -2 .5 1\nrest");
    ASSERT_NE(file, nullptr);
    mat4 m;
    ASSERT_TRUE(m.LoadAscii(file));
    const float expected[16] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, -3.5f, 0, 10, -2, 0.5f, 1};
    MathExpect::ExpectMatrixNear(m, mat4(expected), 0.0f);
    char rest[8] = {};
    EXPECT_EQ(std::fscanf(file, "%7s", rest), 1); // the reader stops after sixteen
    EXPECT_STREQ(rest, "rest");
    std::fclose(file);
}

TEST(Matrix, LoadAsciiRefusesBadTextAndKeepsTheMatrix)
{
    const char* texts[] = {
        "",
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",      // one missing
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 x",    // not a number
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 1,5",  // decimal comma
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 2.0f", // trailing characters
        "1 2 3 4 5 6 7 8 nan 10 11 12 13 14 15 16", // not finite
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 1e99", // out of range
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        FILE* file = TextFile(text);
        ASSERT_NE(file, nullptr);
        mat4 m = Translation(vec3(1, 2, 3));
        const mat4 before = m;
        EXPECT_FALSE(m.LoadAscii(file));
        EXPECT_EQ(std::memcmp(&m, &before, sizeof(mat4)), 0);
        std::fclose(file);
    }
    mat4 m;
    EXPECT_FALSE(m.LoadAscii(nullptr));
}
