#include "scene/Transformer2D.h"

#include "core/geometry/Geometry2DUtility.h"
#include "mathsim/MathExpect.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

using Tessaline::Transformer;
using Tessaline::Transformer2D;

namespace {

// A 2D matrix from its two rows (a b tx / c d ty), written as one reads it on paper.
mat3 FromRows(float a, float b, float tx, float c, float d, float ty)
{
    mat3 m;
    m[0] = a;
    m[3] = b;
    m[6] = tx;
    m[1] = c;
    m[4] = d;
    m[7] = ty;
    return m;
}

// The unsigned difference of two angles in degrees, modulo 360.
float AngleGap(float a, float b)
{
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

} // namespace

// The one test of the shared conventions: column vectors, A * B applies B first, the
// translation in elements 6 and 7, counter-clockwise degrees, and a child's world matrix
// composed as parent * child. The two transforms do not commute, so a product in the
// other order gives other numbers.
TEST(Transformer2DConventions, WorldMatrixIsParentTimesChildOnColumnVectors)
{
    Transformer2D parent;
    parent.Rotate(90.0f); // about its own origin, at the world origin
    parent.Translate(vec2(10.0f, 0.0f));
    Transformer2D child;
    child.SetTranslation(vec2(5.0f, 0.0f));
    parent.AddChild(&child);

    // Parent: turn by 90 degrees (x axis onto y), then move to (10, 0).
    MathExpect::ExpectMatrixNear(parent.GetLtoW(), FromRows(0, -1, 10, 1, 0, 0));
    // The child's origin sits 5 along the parent's turned x axis: (10, 5). The other order
    // (child * parent) would put it at (15, 0).
    const mat3 world = child.GetLtoW();
    MathExpect::ExpectNear(vec2(world[6], world[7]), vec2(10.0f, 5.0f));
    MathExpect::ExpectNear(world * vec2(1.0f, 0.0f), vec2(10.0f, 6.0f));
    EXPECT_FLOAT_EQ(world[2], 0.0f);
    EXPECT_FLOAT_EQ(world[5], 0.0f);
    EXPECT_FLOAT_EQ(world[8], 1.0f);
    // A positive turn takes the x axis towards the y axis.
    EXPECT_NEAR(child.GetAngleAtWorld(), 90.0f, 1e-4f);
}

TEST(Transformer2D, NodeUnderANonTwoDimensionalParentUsesItsLocalMatrix)
{
    Transformer plainParent;
    Transformer2D child;
    child.SetMatrix(FromRows(0, -2, 3, 2, 0, 4));
    plainParent.AddChild(&child);
    MathExpect::ExpectMatrixNear(child.GetLtoW(), child.GetMatrix(), 0.0f);
}

TEST(Transformer2D, WorldToLocalInvertsLocalToWorldThroughTheTree)
{
    Transformer2D root, middle, leaf;
    root.SetMatrix(FromRows(2, 0, 7, 0, 3, -1));
    middle.SetMatrix(FromRows(0, -1, 4, 1, 0, 2));
    leaf.SetMatrix(FromRows(1, 0.5f, -3, 0, 1, 6)); // a shear as well
    root.AddChild(&middle);
    middle.AddChild(&leaf);

    MathExpect::ExpectMatrixNear(leaf.GetWtoL() * leaf.GetLtoW(), mat3(), 1e-5f);
    MathExpect::ExpectMatrixNear(leaf.GetLtoW() * leaf.GetWtoL(), mat3(), 1e-5f);
}

TEST(Transformer2D, PointsAndDirectionsMakeTheRoundTripBetweenLocalAndWindow)
{
    Transformer2D parent, node;
    parent.Rotate(37.0f);
    parent.Translate(vec2(-120.0f, 45.0f));
    node.Rotate(-64.0f);
    node.Scale(vec2(1.5f, 1.5f), vec2(0.0f, 0.0f));
    node.Translate(vec2(8.0f, -3.0f));
    parent.AddChild(&node);

    const vec2 localPoints[] = {{0.0f, 0.0f}, {12.5f, -7.0f}, {-300.0f, 410.0f}};
    for (const vec2& local : localPoints) {
        const vec2 window = node.GetLtoW() * local;
        MathExpect::ExpectNear(node.GetWtoL() * window, local, 1e-3f);
    }

    // A direction at angle a in the node's frame lies at a + the node's world angle in
    // the window (no mirror here), and comes back to a.
    const float worldAngle = node.GetAngleAtWorld();
    EXPECT_NEAR(AngleGap(worldAngle, 37.0f - 64.0f), 0.0f, 1e-3f);
    for (const float localAngle : {0.0f, 45.0f, 170.0f, 300.0f}) {
        const float radians = localAngle * 3.14159265f / 180.0f;
        const vec2 localDirection(std::cos(radians), std::sin(radians));
        const vec2 windowDirection = node.GetLtoW().multDir(localDirection);
        EXPECT_NEAR(AngleGap(GetAngle(windowDirection), localAngle + worldAngle), 0.0f, 1e-3f);
        const vec2 back = node.GetWtoL().multDir(windowDirection);
        EXPECT_NEAR(AngleGap(GetAngle(back), localAngle), 0.0f, 1e-3f);
    }
}

struct WorldAngleCase {
    float degrees;
    float expected;
};

void PrintTo(const WorldAngleCase& c, std::ostream* os)
{
    *os << "turn " << c.degrees;
}

class Transformer2DWorldAngle : public ::testing::TestWithParam<WorldAngleCase> {};

TEST_P(Transformer2DWorldAngle, IsTheTurnBroughtIntoMinus90To270)
{
    const WorldAngleCase c = GetParam();
    Transformer2D node;
    node.Rotate(c.degrees);
    const float angle = node.GetAngleAtWorld();
    EXPECT_NEAR(angle, c.expected, 2e-3f);
    EXPECT_GE(angle, -90.0f);
    EXPECT_LT(angle, 270.0f);

    // Mirroring the x axis leaves the measured y axis, and so the angle, unchanged.
    Transformer2D mirrored;
    mirrored.Scale(vec2(-1.0f, 1.0f), vec2(0.0f, 0.0f));
    mirrored.Rotate(c.degrees);
    EXPECT_NEAR(mirrored.GetAngleAtWorld(), angle, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Transformer2DWorldAngle,
    ::testing::Values(WorldAngleCase{0.0f, 0.0f}, WorldAngleCase{30.0f, 30.0f},
                      WorldAngleCase{-30.0f, -30.0f}, WorldAngleCase{90.0f, 90.0f},
                      WorldAngleCase{180.0f, 180.0f}, WorldAngleCase{-90.0f, -90.0f},
                      WorldAngleCase{270.0f, -90.0f}, WorldAngleCase{269.5f, 269.5f},
                      WorldAngleCase{-90.5f, 269.5f}, WorldAngleCase{-89.5f, -89.5f},
                      WorldAngleCase{450.0f, 90.0f}));

TEST(Transformer2D, WorldAngleAddsTheTurnsOfTheAncestors)
{
    Transformer2D parent, child;
    parent.Rotate(200.0f);
    child.Rotate(100.0f);
    parent.AddChild(&child);
    EXPECT_NEAR(child.GetAngleAtWorld(), -60.0f, 1e-3f); // 300 brought into [-90, 270)
}

TEST(Transformer2D, TurnsAndScalesKeepTheirPivotInPlace)
{
    Transformer2D parent, node;
    parent.Rotate(25.0f);
    parent.Translate(vec2(30.0f, -10.0f));
    node.Translate(vec2(4.0f, 9.0f));
    parent.AddChild(&node);

    const vec2 pivot(50.0f, 20.0f);
    const vec2 pivotInNode = node.GetWtoL() * pivot;
    node.Rotate(-75.0f, pivot);
    MathExpect::ExpectNear(node.GetLtoW() * pivotInNode, pivot, 1e-3f);
    EXPECT_NEAR(AngleGap(node.GetAngleAtWorld(), 25.0f - 75.0f), 0.0f, 1e-3f);

    const mat3 before = node.GetLtoW();
    node.Rotate(40.0f); // about the node's own world origin
    const mat3 after = node.GetLtoW();
    MathExpect::ExpectNear(vec2(after[6], after[7]), vec2(before[6], before[7]), 1e-3f);

    const vec2 corner = node.GetWtoL() * (pivot + vec2(10.0f, 4.0f));
    const vec2 pivotNow = node.GetWtoL() * pivot;
    node.Scale(vec2(2.0f, 0.5f), pivot);
    MathExpect::ExpectNear(node.GetLtoW() * pivotNow, pivot, 1e-3f);
    // Scaling is along the world axes.
    MathExpect::ExpectNear(node.GetLtoW() * corner, pivot + vec2(20.0f, 2.0f), 1e-3f);
}

TEST(Transformer2D, MovesAndReparentingUpdateWorldMatrices)
{
    Transformer2D first, second, child;
    first.Rotate(90.0f);
    first.Scale(vec2(2.0f, 2.0f), vec2(0.0f, 0.0f));
    second.Translate(vec2(100.0f, 0.0f));
    child.SetTranslation(vec2(1.0f, 0.0f));
    first.AddChild(&child);
    MathExpect::ExpectNear(child.GetLtoW() * vec2(0.0f, 0.0f), vec2(0.0f, 2.0f));

    // A world move of the child under a turned, scaled parent is the move itself.
    child.Translate(vec2(3.0f, 4.0f));
    MathExpect::ExpectNear(child.GetLtoW() * vec2(0.0f, 0.0f), vec2(3.0f, 6.0f), 1e-4f);
    MathExpect::ExpectNear(first.GetLtoW() * vec2(0.0f, 0.0f), vec2(0.0f, 0.0f));

    // Moving the parent carries the child, with nothing to refresh.
    first.Translate(vec2(-1.0f, -1.0f));
    MathExpect::ExpectNear(child.GetLtoW() * vec2(0.0f, 0.0f), vec2(2.0f, 5.0f), 1e-4f);

    // Under another parent the same local matrix is read in the new parent's frame.
    const mat3 local = child.GetMatrix();
    second.AddChild(&child);
    EXPECT_EQ(child.GetParent(), &second);
    MathExpect::ExpectMatrixNear(child.GetLtoW(), second.GetLtoW() * local, 1e-4f);
    child.Detach();
    MathExpect::ExpectMatrixNear(child.GetLtoW(), local, 0.0f);
}

TEST(Transformer2D, PureRotationDropsScaleAndTranslation)
{
    Transformer2D node;
    node.Scale(vec2(2.0f, 3.0f), vec2(0.0f, 0.0f));
    node.Rotate(30.0f);
    node.Translate(vec2(5.0f, 6.0f));
    const float c = std::cos(30.0f * 3.14159265f / 180.0f);
    const float s = std::sin(30.0f * 3.14159265f / 180.0f);
    MathExpect::ExpectMatrixNear(node.GetPureLtoWRotationMatrix(), FromRows(c, -s, 0, s, c, 0));
    MathExpect::ExpectMatrixNear(node.GetPureWtoLRotationMatrix(), FromRows(c, s, 0, -s, c, 0));
}

TEST(Transformer2D, CloningCopiesOnlyTheLocalMatrix)
{
    Transformer2D parent, source, target;
    source.SetMatrix(FromRows(0, 1, 2, -1, 0, 3));
    parent.AddChild(&source);
    target.CloningTransform2DFrom(source);
    MathExpect::ExpectMatrixNear(target.GetMatrix(), source.GetMatrix(), 0.0f);
    EXPECT_EQ(target.GetParent(), nullptr);
}

TEST(Transformer2D, ScalingTransformTypesAreTheHandles3To11)
{
    for (int type = -1; type <= 14; ++type) {
        const auto t = static_cast<Tessaline::TransformType>(type);
        EXPECT_EQ(Transformer2D::IsScalingTFType(t), type >= 3 && type <= 11) << type;
        EXPECT_EQ(Transformer::IsScaling(t), type >= 3 && type <= 11) << type;
    }
}

TEST(Transformer2DPersistence, VariantMapKeepsTheLocalMatrix)
{
    Transformer2D saved;
    saved.SetMatrix(FromRows(0.5f, -2, 11, 3, 0.25f, -7));
    TSVariantMap map;
    saved.Save(map);

    Transformer2D loaded;
    loaded.Load(map, 0);
    MathExpect::ExpectMatrixNear(loaded.GetMatrix(), saved.GetMatrix(), 0.0f);

    Transformer2D replaced;
    replaced.ReplacePB(map);
    MathExpect::ExpectMatrixNear(replaced.GetMatrix(), saved.GetMatrix(), 0.0f);

    // A map without the key leaves the matrix alone.
    Transformer2D untouched;
    untouched.SetTranslation(vec2(1.0f, 2.0f));
    untouched.Load(TSVariantMap(), 0);
    MathExpect::ExpectNear(untouched.GetTranslation(), vec2(1.0f, 2.0f));
}

class Transformer2DLegacyFile : public ::testing::Test {
  protected:
    // A fresh temporary file opened for update, deleted with the fixture.
    FILE* Open()
    {
        m_file = std::tmpfile();
        return m_file;
    }
    void TearDown() override
    {
        if (m_file)
            std::fclose(m_file);
    }

  private:
    FILE* m_file = nullptr;
};

TEST_F(Transformer2DLegacyFile, BinaryRecordIsTheNineFloatsInStorageOrder)
{
    FILE* file = Open();
    ASSERT_NE(file, nullptr);
    Transformer2D saved;
    saved.SetMatrix(FromRows(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(saved.Save(file));
    EXPECT_EQ(std::ftell(file), 36);

    std::rewind(file);
    float raw[9];
    ASSERT_EQ(std::fread(raw, sizeof(float), 9, file), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(raw[i], saved.GetMatrix()[i]) << i;

    std::rewind(file);
    Transformer2D loaded;
    EXPECT_TRUE(loaded.Load(file, 50));
    MathExpect::ExpectMatrixNear(loaded.GetMatrix(), saved.GetMatrix(), 0.0f);
}

TEST_F(Transformer2DLegacyFile, OlderVersionsReadTheTwoRowsOfText)
{
    FILE* file = Open();
    ASSERT_NE(file, nullptr);
    std::fputs("Transformer: 1 2 3 4 5 6\n", file);
    std::rewind(file);
    Transformer2D loaded;
    EXPECT_TRUE(loaded.Load(file, 49));
    MathExpect::ExpectMatrixNear(loaded.GetMatrix(), FromRows(1, 2, 3, 4, 5, 6), 0.0f);
}

TEST_F(Transformer2DLegacyFile, TruncatedRecordLeavesTheMatrix)
{
    FILE* file = Open();
    ASSERT_NE(file, nullptr);
    const float partial[4] = {9, 9, 9, 9};
    std::fwrite(partial, sizeof(float), 4, file);
    std::rewind(file);
    Transformer2D node;
    node.SetTranslation(vec2(1.0f, 2.0f));
    const mat3 before = node.GetMatrix();
    EXPECT_FALSE(node.Load(file, 60));
    MathExpect::ExpectMatrixNear(node.GetMatrix(), before, 0.0f);

    std::rewind(file);
    EXPECT_FALSE(node.Load(file, 49)); // not the text form either
    MathExpect::ExpectMatrixNear(node.GetMatrix(), before, 0.0f);
}
