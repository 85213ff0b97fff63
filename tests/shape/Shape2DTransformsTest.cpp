// Whole-shape and selected-point transforms: a plain shape takes its mirrored twin along,
// a pattern moves alone, linked turns go the other way on the twin, and point transforms
// touch only the selection.
#include "ShapeTestSupport.h"

#include "geometry2d/Line.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::LinkedShapes;
using ShapeTestSupport::MirrorPlacement;
using ShapeTestSupport::Square;

namespace {

vec2 TransformedWorldOf(const Shape2D& shape, unsigned index)
{
    return shape.GetLtoW() * shape.GetPointList()[index]->GetPosition();
}

void ExpectTransformedNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST(Shape2DTransformsTest, TranslatingAShapeMovesItsTwinMirroredAndAPatternMovesAlone)
{
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    right->SetMatrix(MirrorPlacement());
    right->LinkSymmetry(left);
    const vec2 rightBefore = TransformedWorldOf(*right, 2);

    left->TranslateShape(vec2(10, 5), true);
    ExpectTransformedNear(TransformedWorldOf(*left, 2), vec2(20, 15));
    ExpectTransformedNear(TransformedWorldOf(*right, 2) - rightBefore, vec2(-10, 5));

    Pattern pattern(Square(10));
    Pattern twin(Square(10));
    twin.SetMatrix(MirrorPlacement());
    twin.LinkSymmetry(&pattern);
    const vec2 twinBefore = TransformedWorldOf(twin, 2);
    pattern.TranslateShape(vec2(10, 5), true);
    ExpectTransformedNear(TransformedWorldOf(pattern, 0) - vec2(0, 0), vec2(10, 5));
    ExpectTransformedNear(TransformedWorldOf(twin, 2), twinBefore);
    twin.LinkSymmetry(nullptr);
}

TEST(Shape2DTransformsTest, LinkedRotationTurnsTheTwinTheOtherWay)
{
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    right->SetMatrix(MirrorPlacement());
    right->LinkSymmetry(left);

    left->RotateShape(90.0f, vec2(0, 0), true);
    // (10, 0) turns to (0, 10) about the origin; the twin's mirrored corner (90, 0) turns
    // by -90 degrees about the mirrored pivot (100, 0) to (100, 10).
    ExpectTransformedNear(TransformedWorldOf(*left, 1), vec2(0, 10));
    ExpectTransformedNear(TransformedWorldOf(*right, 1), vec2(100, 10));
}

TEST(Shape2DTransformsTest, PointTransformsMoveOnlyTheSelection)
{
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, false, false);
    shape.GetPointList()[2]->Select();

    shape.TranslatePoint(vec2(3, 4), 0, true);
    ExpectTransformedNear(TransformedWorldOf(shape, 2), vec2(13, 14));
    ExpectTransformedNear(TransformedWorldOf(shape, 1), vec2(10, 0));

    shape.RotatePoint(90.0f, vec2(10, 10), false);
    ExpectTransformedNear(TransformedWorldOf(shape, 2), vec2(6, 13));
    ExpectTransformedNear(TransformedWorldOf(shape, 3), vec2(0, 10));

    // A selected line scales both its ends about the pivot; the other points stay.
    shape.GetPointList()[2]->Unselect();
    shape.GetLineList()[0]->SelectLineOnly();
    shape.ScaleSelectedLineAndPoint(vec2(2, 1), vec2(0, 0), true);
    ExpectTransformedNear(TransformedWorldOf(shape, 0), vec2(0, 0));
    ExpectTransformedNear(TransformedWorldOf(shape, 1), vec2(20, 0));
    ExpectTransformedNear(TransformedWorldOf(shape, 3), vec2(0, 10));

    shape.ScaleShape(vec2(0.5f, 2), vec2(0, 0), true, false, false);
    ExpectTransformedNear(TransformedWorldOf(shape, 1), vec2(10, 0));
    ExpectTransformedNear(TransformedWorldOf(shape, 3), vec2(0, 20));
}
