#include "core/geometry/Geometry2DUtility.h"

#include "cloth/DirectionAngle.h"

#include "mathsim/MathExpect.h"
#include "mathsim/mat4.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
// 2^26 whole turns, exactly representable as a float.
constexpr float kManyTurns = 360.0f * 67108864.0f;

struct AngleCase {
    vec2 direction;
    float expected;
};

struct AnglePairCase {
    float a;
    float b;
    float expected;
};

struct VectorPairCase {
    vec2 a;
    vec2 b;
    float expected;
};

struct NormalizeCase {
    float angle;
    float expected;
};

struct PrecisionCase {
    float value;
    int decimals;
    float expected;
};

struct FlatCase {
    const char* name;
    vec2 a;
    vec2 b;
    vec2 c;
    float tolerance;
    bool expected;
};

struct OverlapCase {
    const char* name;
    vec2 a0;
    vec2 a1;
    vec2 b0;
    vec2 b1;
    bool expected;
};

struct AxisMapping {
    std::array<int, 3> axes;
    std::array<bool, 3> negate;
};

vec3 Remap(const AxisMapping& mapping, const vec3& v)
{
    return vec3(Tessaline::GetConvertedValue(mapping.axes[0], v, mapping.negate[0]),
                Tessaline::GetConvertedValue(mapping.axes[1], v, mapping.negate[1]),
                Tessaline::GetConvertedValue(mapping.axes[2], v, mapping.negate[2]));
}

// The mapping that undoes the given one: output i took input axes[i], so input axes[i] is
// read back from output i with the same sign.
AxisMapping Inverse(const AxisMapping& mapping)
{
    AxisMapping inverse{};
    for (int i = 0; i < 3; ++i) {
        inverse.axes[mapping.axes[i]] = i;
        inverse.negate[mapping.axes[i]] = mapping.negate[i];
    }
    return inverse;
}

bool IsFlip(const AxisMapping& mapping)
{
    return Tessaline::IsNormalFlip(mapping.axes[0], mapping.axes[1], mapping.axes[2],
                                   mapping.negate[0], mapping.negate[1], mapping.negate[2]);
}

// The determinant of the remapping's matrix, whose columns are the images of the axes.
float RemapDeterminant(const AxisMapping& mapping)
{
    const vec3 ex = Remap(mapping, vec3(1, 0, 0));
    const vec3 ey = Remap(mapping, vec3(0, 1, 0));
    const vec3 ez = Remap(mapping, vec3(0, 0, 1));
    return dot(cross(ex, ey), ez);
}

constexpr std::array<std::array<int, 3>, 6> kPermutations = {
    {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}}};

TEST(Geometry2DUtility, DirectionAngleOfAxesAndDiagonals)
{
    const AngleCase cases[] = {
        {{1, 0}, 0},          {{0, 1}, 90},
        {{-1, 0}, 180},       {{0, -1}, 270},
        {{1, 1}, 45},         {{-2, 2}, 135},
        {{-3, -3}, 225},      {{0.5f, -0.5f}, 315},
        {{1, -0.0f}, 0},      {{-1, -0.0f}, 180},
        {{3, 4}, 53.130102f}, {{0.003f, 0.004f}, 53.130102f}, // the length does not matter
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(GetAngle(c.direction), c.expected, 1e-4f)
            << "(" << c.direction.x << ", " << c.direction.y << ")";
        EXPECT_EQ(GetAngle(c.direction), GetAngle(c.direction.x, c.direction.y));
    }
}

TEST(Geometry2DUtility, DirectionAngleStaysInZeroTo360)
{
    // A whole turn in steps of a degree, and directions just below the positive x axis,
    // where the angle is a hair under 360 and must not come out as 360.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double radians = degrees * kPi / 180.0;
        const float angle = GetAngle(vec2(float(std::cos(radians)), float(std::sin(radians))));
        EXPECT_NEAR(angle, float(degrees), 1e-3f) << degrees;
    }
    for (const float y : {-1e-3f, -1e-6f, -1e-9f, -1e-30f}) {
        const float angle = GetAngle(vec2(1, y));
        EXPECT_GE(angle, 0.0f) << y;
        EXPECT_LT(angle, 360.0f) << y;
        EXPECT_TRUE(angle == 0.0f || angle > 359.9f) << y << " gives " << angle;
    }
}

TEST(Geometry2DUtility, DirectionAngleOfNoDirectionIsZero)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const vec2 cases[] = {{0, 0}, {nan, 1}, {1, nan}, {inf, 1}, {-inf, -inf}};
    for (const vec2& v : cases)
        EXPECT_EQ(GetAngle(v), 0.0f) << "(" << v.x << ", " << v.y << ")";
}

TEST(Geometry2DUtility, AngleDifferenceOfTwoAngles)
{
    const AnglePairCase cases[] = {
        {10, 350, 20},
        {350, 10, 20},
        {-90, 90, 180},
        {720, 0, 0},
        {0, 0, 0},
        {0, 180, 180},
        {0, 360, 0},
        {90, 270, 180},
        {45, 315, 90},
        {-720.5f, 0, 0.5f},
        {359.5f, 0.5f, 1},
        {1080, -1080, 0},
        {181, 0, 179},
        {-181, 0, 179},
        // Large angles are reduced exactly.
        {kManyTurns, 90, 90},
        {-kManyTurns, 0, 0},
        {kManyTurns, 180, 180},
    };
    for (const AnglePairCase& c : cases)
        EXPECT_NEAR(GetAngleDifference(c.a, c.b), c.expected, 1e-4f) << c.a << ", " << c.b;
}

TEST(Geometry2DUtility, AngleDifferenceIsSymmetricAndWithinZeroTo180)
{
    const float angles[] = {-725,   -360, -270.25f, -180.5f, -0.5f,  0,   0.5f, 90,
                            179.5f, 180,  180.5f,   270,     359.5f, 360, 725};
    for (const float a : angles) {
        for (const float b : angles) {
            const float d = GetAngleDifference(a, b);
            // The smaller angle between the two directions, worked out in double.
            const double reference = std::fabs(std::remainder(double(a) - double(b), 360.0));
            EXPECT_NEAR(d, reference, 1e-4) << a << ", " << b;
            EXPECT_GE(d, 0.0f);
            EXPECT_LE(d, 180.0f);
            EXPECT_EQ(d, GetAngleDifference(b, a)) << a << ", " << b;
        }
    }
}

TEST(Geometry2DUtility, AngleDifferenceOfNonFiniteAnglesIsNaN)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(GetAngleDifference(inf, 0)));
    EXPECT_TRUE(std::isnan(GetAngleDifference(0, -inf)));
    EXPECT_TRUE(std::isnan(GetAngleDifference(nan, 90)));
}

TEST(Geometry2DUtility, AngleDifferenceOfTwoDirections)
{
    const VectorPairCase cases[] = {
        {{1, 0}, {-1, 0}, 180}, {{0, 2}, {0, -7}, 180}, {{1, 1}, {-1, -1}, 180},
        {{3, 4}, {3, 4}, 0},    {{1, 0}, {5, 0}, 0},    {{1, 0}, {0, 1}, 90},
        {{1, 0}, {1, -1}, 45}, // across the 0 / 360 seam
        {{1, -1}, {1, 1}, 90},  {{-1, 1}, {1, 0}, 135}, {{0, -1}, {-1, 0}, 90},
    };
    for (const VectorPairCase& c : cases) {
        EXPECT_NEAR(GetAngleDifference(c.a, c.b), c.expected, 1e-4f)
            << "(" << c.a.x << ", " << c.a.y << ") (" << c.b.x << ", " << c.b.y << ")";
        EXPECT_NEAR(GetAngleDifference(c.b, c.a), c.expected, 1e-4f);
    }
}

TEST(Geometry2DUtility, NormalizeAngleBringsAnglesIntoZeroTo360)
{
    const NormalizeCase cases[] = {
        {0, 0},      {360, 0},       {720, 0},         {-0.5f, 359.5f},
        {-30, 330},  {725.5f, 5.5f}, {359.5f, 359.5f}, {-360, 0},
        {-400, 320}, {-1085, 355},   {kManyTurns, 0},  {-kManyTurns, 0},
    };
    for (const NormalizeCase& c : cases) {
        const float normalized = Tessaline::GetNormalizeAngle(c.angle);
        EXPECT_NEAR(normalized, c.expected, 1e-4f) << c.angle;
        EXPECT_FALSE(std::signbit(normalized)) << c.angle; // never -0
    }
    // A remainder a hair below 0 may round up to 360; it must still land below 360.
    for (const float angle : {-1e-6f, -1e-20f, 719.99999f, -359.99999f}) {
        const float normalized = Tessaline::GetNormalizeAngle(angle);
        EXPECT_GE(normalized, 0.0f) << angle;
        EXPECT_LT(normalized, 360.0f) << angle;
    }
    EXPECT_TRUE(std::isnan(Tessaline::GetNormalizeAngle(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(Tessaline::GetNormalizeAngle(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Geometry2DUtility, ValueWithPrecisionRoundsToDecimals)
{
    const PrecisionCase cases[] = {
        {1.23456f, 2, 1.23f},      {1.23456f, 4, 1.2346f}, {1.23456f, 0, 1.0f},
        {-1.23456f, 2, -1.23f},    {-1.23556f, 2, -1.24f}, {-1.6f, 0, -2.0f},
        {0.0049f, 2, 0.0f},        {-0.0049f, 2, 0.0f},    {1234567.0f, 2, 1234567.0f},
        {0.001f, 5, 0.001f},       {99.996f, 2, 100.0f},   {123.456f, -1, 123.0f},
        {1.0e-30f, 200, 1.0e-30f}, // more decimals than a float has keep the value
    };
    for (const PrecisionCase& c : cases) {
        EXPECT_EQ(Tessaline::GetValueWithPrecision(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
    }
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Tessaline::GetValueWithPrecision(-inf, 2), -inf);
    EXPECT_TRUE(std::isnan(Tessaline::GetValueWithPrecision(std::nanf(""), 2)));
}

TEST(Geometry2DUtility, FlatnessWithinTolerance)
{
    const double tenDegrees = 10.0 * kPi / 180.0;
    const vec2 tenDegreeLeg(float(std::cos(tenDegrees)), float(std::sin(tenDegrees)));
    const FlatCase cases[] = {
        {"b between a and c", {0, 0}, {1, 0}, {2, 0}, 0.0f, true},
        {"b beyond c", {0, 0}, {5, 0}, {2, 0}, 0.0f, true},
        {"b before a", {3, 7}, {3, 1}, {3, 9}, 0.0f, true},
        {"diagonal, rounding tolerated", {0, 0}, {1, 1}, {3, 3}, 1e-5f, true},
        {"slight bend, tolerance 0", {0, 0}, {1, 0}, {2, 0.001f}, 0.0f, false},
        {"right angle", {1, 0}, {0, 0}, {0, 1}, 0.5f, false},
        {"10 degrees, wide tolerance", {1, 0}, {0, 0}, tenDegreeLeg, 0.02f, true},
        {"10 degrees, narrow tolerance", {1, 0}, {0, 0}, tenDegreeLeg, 0.01f, false},
        {"170 degrees, wide tolerance", {-1, 0}, {0, 0}, tenDegreeLeg, 0.02f, true},
        {"a on b has no leg", {1, 1}, {1, 1}, {4, 1}, 0.1f, false},
    };
    for (const FlatCase& c : cases)
        EXPECT_EQ(Tessaline::IsFlat(c.a, c.b, c.c, c.tolerance), c.expected) << c.name;
}

TEST(Geometry2DUtility, OverlapOfStraightLines)
{
    const OverlapCase cases[] = {
        {"own reverse", {0, 0}, {10, 0}, {10, 0}, {0, 0}, true},
        {"same line", {0, 0}, {10, 0}, {0, 0}, {10, 0}, true},
        {"end to start at an angle", {0, 0}, {10, 0}, {10, 0}, {10, 10}, false},
        {"start to end at an angle", {10, 0}, {10, 10}, {0, 0}, {10, 0}, false},
        {"end to start, continuing straight", {0, 0}, {10, 0}, {10, 0}, {20, 0}, false},
        {"end to start, running back over", {0, 0}, {10, 0}, {10.05f, 0}, {-1, 0.05f}, true},
        {"end to start, folding back halfway", {0, 0}, {10, 0}, {10.05f, 0}, {5, 0.05f}, false},
        {"collinear, partly shared", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        {"collinear, one inside the other", {0, 0}, {10, 0}, {2, 0}, {8, 0}, true},
        {"collinear, other around this", {2, 0}, {8, 0}, {0, 0}, {10, 0}, true},
        {"collinear, apart", {0, 0}, {10, 0}, {20, 0}, {30, 0}, false},
        {"parallel, 0.05 apart", {0, 0}, {10, 0}, {3, 0.05f}, {13, 0.05f}, true},
        {"parallel, 1 apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        {"parallel, exactly 0.1 apart", {0, 0}, {10, 0}, {0, 0.1f}, {10, 0.1f}, false},
        {"crossing in the middles", {0, 0}, {10, 0}, {5, -5}, {5, 5}, false},
    };
    for (const OverlapCase& c : cases)
        EXPECT_EQ(Tessaline::IsOverlappedLine(c.a0, c.a1, c.b0, c.b1), c.expected) << c.name;
}

TEST(Geometry2DUtility, PureRotationDropsTranslationScaleAndShear)
{
    struct RotationCase {
        float radians;
        vec3 axis;
    };
    const RotationCase cases[] = {
        {0.0f, {0, 0, 1}}, {0.7f, {0, 0, 1}}, {2.5f, {1, 2, 3}}, {-1.2f, {0, 1, 0}}};
    for (const RotationCase& c : cases) {
        mat4 rotation;
        rotation.set_rot(c.radians, c.axis);
        mat4 scale;
        scale.set_scale(vec3(2.0f, 0.5f, 3.0f));
        mat4 shear;
        shear(0, 1) = 0.4f; // x moves with y: the y column leans over x
        mat4 translation;
        translation.set_translation(vec3(10, -20, 30));

        const mat4 transform = translation * rotation * shear * scale;
        const mat4 pure = Tessaline::GetPureRotationMat4FromTransformMat4(transform);
        MathExpect::ExpectMatrixNear(pure, rotation, 1e-5f);
        MathExpect::ExpectRotation(pure);
    }
}

TEST(Geometry2DUtility, ConvertedValuePicksAndNegatesAnAxis)
{
    const vec3 v(1.5f, -2.0f, 7.0f);
    EXPECT_EQ(Tessaline::GetConvertedValue(0, v, false), 1.5f);
    EXPECT_EQ(Tessaline::GetConvertedValue(1, v, false), -2.0f);
    EXPECT_EQ(Tessaline::GetConvertedValue(2, v, false), 7.0f);
    EXPECT_EQ(Tessaline::GetConvertedValue(0, v, true), -1.5f);
    EXPECT_EQ(Tessaline::GetConvertedValue(1, v, true), 2.0f);
    EXPECT_EQ(Tessaline::GetConvertedValue(2, v, true), -7.0f);
    // A code outside 0..2 reads nothing beyond the vector.
    EXPECT_EQ(Tessaline::GetConvertedValue(3, v, false), 0.0f);
    EXPECT_EQ(Tessaline::GetConvertedValue(-1, v, true), 0.0f);
}

TEST(Geometry2DUtility, NormalFlipOfNamedRemappings)
{
    struct FlipCase {
        AxisMapping mapping;
        bool expected;
    };
    const FlipCase cases[] = {
        {{{0, 1, 2}, {false, false, false}}, false}, {{{0, 2, 1}, {false, false, false}}, true},
        {{{0, 2, 1}, {false, false, true}}, false},  {{{1, 2, 0}, {false, false, false}}, false},
        {{{2, 0, 1}, {false, false, false}}, false}, {{{0, 1, 2}, {false, false, true}}, true},
        {{{0, 1, 2}, {true, true, false}}, false},   {{{2, 1, 0}, {true, false, false}}, false},
    };
    for (const FlipCase& c : cases) {
        EXPECT_EQ(IsFlip(c.mapping), c.expected)
            << c.mapping.axes[0] << c.mapping.axes[1] << c.mapping.axes[2] << " "
            << c.mapping.negate[0] << c.mapping.negate[1] << c.mapping.negate[2];
    }
}

TEST(Geometry2DUtility, AxisRemappingRoundTripAndMirrorTest)
{
    const vec3 v(1.25f, -3.5f, 8.0f);
    for (const std::array<int, 3>& axes : kPermutations) {
        for (int signs = 0; signs < 8; ++signs) {
            const AxisMapping mapping{axes, {(signs & 1) != 0, (signs & 2) != 0, (signs & 4) != 0}};
            const AxisMapping inverse = Inverse(mapping);
            const std::string label = std::to_string(axes[0]) + std::to_string(axes[1]) +
                                      std::to_string(axes[2]) + " signs " + std::to_string(signs);

            // Export with the inverse mapping gives back what was imported, exactly.
            const vec3 back = Remap(inverse, Remap(mapping, v));
            EXPECT_EQ(back.x, v.x) << label;
            EXPECT_EQ(back.y, v.y) << label;
            EXPECT_EQ(back.z, v.z) << label;

            // A mapping mirrors exactly when its matrix has a negative determinant; its
            // inverse mirrors with it.
            EXPECT_EQ(IsFlip(mapping), RemapDeterminant(mapping) < 0.0f) << label;
            EXPECT_EQ(IsFlip(inverse), IsFlip(mapping)) << label;
        }
    }
}

} // namespace
