#include "RenderTestSupport.h"

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "render/IndexedMesh.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::IndexedMesh;
using Tessaline::Shape;

namespace {

using Indices = std::vector<unsigned int>;

// The eight corners of the box [0, 2] x [0, 4] x [0, 5], with its twelve triangles.
std::vector<vec3> BoxCorners()
{
    std::vector<vec3> corners;
    for (int k = 0; k < 8; ++k)
        corners.emplace_back(k & 1 ? 2.0f : 0.0f, k & 2 ? 4.0f : 0.0f, k & 4 ? 5.0f : 0.0f);
    return corners;
}

Indices BoxTriangles()
{
    return {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
}

struct ShapeGeometryTest : RenderTestSupport::InternalCheckTest {
    static void MakeBox(Shape& shape)
    {
        const std::vector<vec3> corners = BoxCorners();
        Indices triangles = BoxTriangles();
        shape.Create(8, corners.data(), nullptr, nullptr, {36}, {triangles.data()});
    }

    static std::vector<vec3> Positions(const Shape& shape)
    {
        return std::vector<vec3>(shape.GetPosition(), shape.GetPosition() + shape.GetVertexCount());
    }

    static Indices Corners(const Shape& shape, unsigned int mesh)
    {
        const IndexedMesh* indexed = shape.GetIndexedMesh(mesh);
        return Indices(indexed->GetPositionIndex(),
                       indexed->GetPositionIndex() + indexed->GetIndexCount());
    }
};

void ExpectCloseTo(const vec3& actual, const vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(ShapeGeometryTest, ExtentsCentreAndWidths)
{
    Shape shape;
    MakeBox(shape);
    EXPECT_FLOAT_EQ(shape.GetMin(1), 0.0f);
    EXPECT_FLOAT_EQ(shape.GetMax(2), 5.0f);
    EXPECT_FLOAT_EQ(shape.GetWidth(1), 4.0f);
    EXPECT_EQ(shape.GetCenter(), vec3(1.0f, 2.0f, 2.5f));

    // The width vector (2, 4, 5) taken as a point: the translation counts too.
    mat4 world;
    world.set_translation(vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(shape.GetWidthAtWorld(0, world), 12.0f);
    EXPECT_FLOAT_EQ(shape.GetWidthAtWorld(2, world), 5.0f);

    // SetWidth scales about the centre, other axes untouched.
    shape.SetWidth(2, 10.0f);
    EXPECT_FLOAT_EQ(shape.GetMin(2), -2.5f);
    EXPECT_FLOAT_EQ(shape.GetMax(2), 7.5f);
    EXPECT_FLOAT_EQ(shape.GetWidth(0), 2.0f);

    shape.MoveCenterTo(vec3(0.0f, 0.0f, 0.0f));
    ExpectCloseTo(shape.GetCenter(), vec3(0.0f, 0.0f, 0.0f), "moved centre");

    Shape empty;
    EXPECT_THROW(empty.GetMax(0), std::exception);
    EXPECT_THROW(empty.TranslateShape(vec3(1.0f, 0.0f, 0.0f)), std::exception);
}

TEST_F(ShapeGeometryTest, ScaleOnOneAxisOrOnAll)
{
    struct Case {
        int axis;
        vec3 expectedFarCorner;
    };
    const Case cases[] = {
        {0, {6.0f, 4.0f, 5.0f}},    {1, {2.0f, 12.0f, 5.0f}},  {2, {2.0f, 4.0f, 15.0f}},
        {-1, {6.0f, 12.0f, 15.0f}}, {3, {6.0f, 12.0f, 15.0f}},
    };
    for (const Case& c : cases) {
        Shape shape;
        MakeBox(shape);
        shape.ScaleTrimObject(3.0f, c.axis);
        EXPECT_EQ(shape.GetPosition()[7], c.expectedFarCorner) << "axis " << c.axis;
    }
    Shape shape;
    MakeBox(shape);
    shape.Scale(0.5f);
    EXPECT_EQ(shape.GetPosition()[7], vec3(1.0f, 2.0f, 2.5f));
}

TEST_F(ShapeGeometryTest, TransformMovesPositionsAndTurnsUnitNormals)
{
    Shape shape;
    MakeBox(shape);
    // A quarter turn about z and a shift: x goes to y.
    mat4 turn;
    turn.set_rot(1.5707964f, vec3(0.0f, 0.0f, 1.0f));
    turn.set_translation(vec3(0.0f, 0.0f, 1.0f));
    const vec3 normalBefore = shape.GetNormal()[1];
    shape.Transform(turn);
    ExpectCloseTo(shape.GetPosition()[1], vec3(0.0f, 2.0f, 1.0f), "turned corner");
    ExpectCloseTo(shape.GetNormal()[1], vec3(-normalBefore.y, normalBefore.x, normalBefore.z),
                  "turned normal");
    EXPECT_NEAR(shape.GetNormal()[1].norm(), 1.0f, 1e-5f);

    mat3 half;
    half.set_rot(3.1415927f, vec3(0.0f, 1.0f, 0.0f));
    Shape other;
    MakeBox(other);
    other.TransformTrimObject(half);
    ExpectCloseTo(other.GetPosition()[7], vec3(-2.0f, 4.0f, -5.0f), "half turn about y");
}

TEST_F(ShapeGeometryTest, FitToLaysTheShapeOntoTheQuadrilateral)
{
    struct Case {
        const char* what;
        std::vector<vec2> corners;
        vec2 min;
        vec2 max;
    };
    // The box is 2 wide in x and 5 in z; the first side (p0 to p1) takes the z extent, the
    // second (p1 to p2) the x extent.
    const Case cases[] = {
        {"square along y", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {0, 0}, {10, 10}},
        {"first side along x", {{0, 0}, {4, 0}, {4, 6}, {0, 6}}, {0, 0}, {4, 6}},
        {"first side against y", {{10, 10}, {10, 0}, {0, 0}, {0, 10}}, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        Shape shape;
        MakeBox(shape);
        ASSERT_TRUE(shape.FitTo(c.corners)) << c.what;
        EXPECT_NEAR(shape.GetMin(0), c.min.x, 1e-4f) << c.what;
        EXPECT_NEAR(shape.GetMin(1), c.min.y, 1e-4f) << c.what;
        EXPECT_NEAR(shape.GetMax(0), c.max.x, 1e-4f) << c.what;
        EXPECT_NEAR(shape.GetMax(1), c.max.y, 1e-4f) << c.what;
        EXPECT_NEAR(shape.GetMin(2), 0.1f, 1e-5f) << c.what;
    }

    // The height is the former y extent times the mean of the two width ratios.
    Shape shape;
    MakeBox(shape);
    ASSERT_TRUE(shape.FitTo(cases[0].corners));
    const float ratio = (10.0f / 2.0f + 10.0f / 5.0f) * 0.5f;
    EXPECT_NEAR(shape.GetWidth(2), 4.0f * ratio, 1e-4f);
}

TEST_F(ShapeGeometryTest, FitToRefusesDegenerateInputAndChangesNothing)
{
    const std::vector<std::vector<vec2>> degenerate = {
        {{0, 0}, {0, 0}, {10, 10}, {10, 0}},        // p1 = p0
        {{0, 0}, {0, 10}, {0, 10.000001f}, {1, 1}}, // p2 next to p1
    };
    for (const std::vector<vec2>& corners : degenerate) {
        Shape shape;
        MakeBox(shape);
        EXPECT_FALSE(shape.FitTo(corners));
        EXPECT_EQ(Positions(shape), BoxCorners());
    }

    // A shape without depth has nothing to stretch along the first side.
    Shape flat;
    std::vector<vec3> square = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}};
    flat.SetPositionAsDeepCopy(4, square.data());
    EXPECT_FALSE(flat.FitTo({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(Positions(flat), square);
    EXPECT_THROW(flat.FitTo({{0, 0}, {0, 10}, {10, 10}}), std::exception);
}

TEST_F(ShapeGeometryTest, LinearInterpolationCopiesOutsideAndBlendsInside)
{
    Shape a, b;
    MakeBox(a);
    MakeBox(b);
    b.TranslateShape(vec3(4.0f, 8.0f, -4.0f));
    b.InvertNormal();
    b.ComputeNormal(true, true);

    Shape blend;
    MakeBox(blend);
    blend.UpdateShapeWithLinearInterpolation(&a, 0.0f, &b, 1.0f, 0.25f);
    for (unsigned int i = 0; i < 8; ++i)
        ExpectCloseTo(blend.GetPosition()[i], a.GetPosition()[i] + vec3(1.0f, 2.0f, -1.0f),
                      "a quarter of the way");

    blend.UpdateShapeWithLinearInterpolation(&a, 0.0f, &b, 1.0f, -1.0f);
    EXPECT_EQ(Positions(blend), Positions(a));
    EXPECT_EQ(std::vector<vec3>(blend.GetNormal(), blend.GetNormal() + 8),
              std::vector<vec3>(a.GetNormal(), a.GetNormal() + 8));

    blend.UpdateShapeWithLinearInterpolation(&a, 0.0f, &b, 1.0f, 2.0f);
    EXPECT_EQ(Positions(blend), Positions(b));
    // b's normals point inwards: they are copied, not recomputed.
    EXPECT_EQ(blend.GetNormal()[0], b.GetNormal()[0]);
}

TEST_F(ShapeGeometryTest, InversionsUndoThemselves)
{
    Shape shape;
    MakeBox(shape);
    shape.InvertAxis(1);
    EXPECT_EQ(shape.GetPosition()[7], vec3(2.0f, -4.0f, 5.0f));
    shape.InvertAxis(1);
    EXPECT_EQ(Positions(shape), BoxCorners());
    EXPECT_THROW(shape.InvertAxis(3), std::exception);

    const Indices before = Corners(shape, 0);
    shape.InvertNormal();
    EXPECT_EQ(Corners(shape, 0)[1], before[2]);
    EXPECT_EQ(Corners(shape, 0)[2], before[1]);
    // The reversed winding turns the computed normals inside.
    const vec3 outward = shape.GetNormal()[0];
    shape.ComputeNormal(true, true);
    ExpectCloseTo(shape.GetNormal()[0], outward * -1.0f, "reversed normal");
    shape.InvertNormal();
    EXPECT_EQ(Corners(shape, 0), before);
}

TEST_F(ShapeGeometryTest, InvertNormalKeepsEveryCornerWithItsOwnNormal)
{
    Shape shape;
    std::vector<vec3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<vec3> normals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    shape.SetPositionAsDeepCopy(3, positions.data());
    shape.SetNormalAsDeepCopy(4, normals.data());
    auto* mesh = new IndexedMesh(&shape, Tessaline::MESH_TRIANGLE);
    Indices corners = {0, 1, 2};
    Indices cornerNormals = {3, 1, 0};
    mesh->SetIndexCount(3);
    mesh->CreatePositionIndex(0, corners.data());
    mesh->CreateNormalIndex(1, cornerNormals.data());
    shape.AddIndexedMesh(mesh);

    shape.InvertNormal();
    EXPECT_EQ(Indices(mesh->GetPositionIndex(), mesh->GetPositionIndex() + 3), (Indices{0, 2, 1}));
    EXPECT_EQ(Indices(mesh->GetNormalIndex(), mesh->GetNormalIndex() + 3), (Indices{3, 0, 1}));
}

} // namespace
