// Inserting and removing points and lines on linked shapes, the refresh after an edit and
// the modification mode.
#include "ShapeTestSupport.h"

#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::LinkedShapes;
using ShapeTestSupport::Square;

namespace {

const std::vector<int> kSquareKinds = {0, 0, 0, 0};

// Inserts a new vertex at the middle of line 0 of shape, splitting that line in two; the
// shape owns the new point and line.
Point* SplitFirstLine(Shape2D& shape)
{
    Line* const first = shape.GetLineList()[0];
    Point* const middle = new Point(
        (first->GetStartPt()->GetPosition() + first->GetEndPt()->GetPosition()) * 0.5f, false);
    shape.InsertPoint(1, middle, false);
    shape.AddToOwnedList(middle);
    Line* const second = new Line(middle, first->GetEndPt(), nullptr, false, CombinationGID());
    first->SetEndPt(middle);
    shape.InsertLine(1, second, false);
    shape.AddToOwnedList(second);
    return middle;
}

} // namespace

TEST(Shape2DEditingTest, InsertedPointsAndLinesReachEveryInstanceAndTheTwin)
{
    LinkedShapes shapes;
    Shape2D* a = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* instance = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* twin = shapes.Add(Square(10), kSquareKinds, true);
    a->LinkInstance(instance);
    a->LinkSymmetry(twin);

    Point* const middle = SplitFirstLine(*a);
    for (Shape2D* shape : {a, instance, twin}) {
        ASSERT_EQ(shape->GetPointList().size(), 5u);
        ASSERT_EQ(shape->GetLineList().size(), 5u);
        Point* const inserted = shape->GetPointList()[1];
        EXPECT_EQ(inserted->GetPosition(), vec2(5, 0));
        EXPECT_EQ(inserted == middle, shape == a);
        // The new line on each shape runs between that shape's own points.
        Line* const line = shape->GetLineList()[1];
        EXPECT_EQ(line->GetStartPt(), inserted);
        EXPECT_EQ(line->GetEndPt(), shape->GetPointList()[2]);
    }
    EXPECT_FALSE(instance->GetPointList()[1]->IsSelected());
}

TEST(Shape2DEditingTest, ErasingFromAnInstanceActsFromTheSymmetryHolder)
{
    LinkedShapes shapes;
    Shape2D* holder = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* instance = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* twin = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* twinInstance = shapes.Add(Square(10), kSquareKinds, true);
    holder->LinkInstance(instance);
    twin->LinkInstance(twinInstance);
    holder->LinkSymmetry(twin);

    Point* const second = holder->GetPointList()[1];
    instance->ErasePoint(1, false);
    EXPECT_EQ(holder->GetPointList().size(), 3u);
    EXPECT_EQ(instance->GetPointList().size(), 3u);
    EXPECT_EQ(twin->GetPointList().size(), 4u);
    EXPECT_EQ(twinInstance->GetPointList().size(), 4u);
    // Erasing only leaves the list: the point is still owned by the shape.
    EXPECT_TRUE(holder->GetOwnedPointList().IsIncluded(second));

    instance->EraseLine(0, true);
    for (Shape2D* shape : {holder, instance, twin, twinInstance})
        EXPECT_EQ(shape->GetLineList().size(), 3u);
    twinInstance->ErasePoint(0, true);
    for (Shape2D* shape : {twin, twinInstance})
        EXPECT_EQ(shape->GetPointList().size(), 3u);
    for (Shape2D* shape : {holder, instance})
        EXPECT_EQ(shape->GetPointList().size(), 2u);
}

TEST(Shape2DEditingTest, PointInsertedOnAGradedLineFollowsItsEndsInEverySize)
{
    std::vector<std::vector<vec2>> grading = {
        {{0, 0}, {0, 0}}, {{10, 0}, {20, 0}}, {{10, 10}, {20, 10}}, {{0, 10}, {0, 10}}};
    Shape2D shape(Square(10), kSquareKinds, nullptr, true, false, false, grading);
    Point* const middle = new Point(vec2(5, 0), false);
    shape.InsertPointExceptInstance(1, middle);
    shape.AddToOwnedList(middle);
    ASSERT_EQ(middle->GetGradingPositionList().size(), 2u);
    EXPECT_NEAR(middle->GetGradingPositionList()[1].x, 10.0f, 1e-4f);
    EXPECT_NEAR(middle->GetGradingPositionList()[1].y, 0.0f, 1e-4f);

    Shape2D empty;
    Point* const lone = new Point(vec2(1, 1), false, std::vector<vec2>{{1, 1}, {2, 2}, {3, 3}});
    empty.InsertPointExceptInstance(0, lone);
    empty.AddToOwnedList(lone);
    EXPECT_EQ(lone->GetGradingPositionList().size(), 3u);
}

TEST(Shape2DEditingTest, ReflectingAnEditRefreshesLengthsAndBoxesOfLinkedShapes)
{
    LinkedShapes shapes;
    Shape2D* a = shapes.Add(Square(10), kSquareKinds, true);
    Shape2D* instance = shapes.Add(Square(10), kSquareKinds, true);
    a->LinkInstance(instance);
    instance->GetPointList()[2]->SetPositionExceptInstance(vec2(30, 10), false);
    instance->GetPointList()[1]->SetPositionExceptInstance(vec2(30, 0), false);
    a->ReflectShapeModification(true, false);
    EXPECT_FLOAT_EQ(instance->GetBoundingRectangle().GetMax().x, 30.0f);
    EXPECT_NEAR(instance->GetLineList().GetEntireLength(), 80.0f, 1e-3f);
    // Line 0 is 30 of 80 long: the next line starts at that share of the outline.
    EXPECT_NEAR(instance->GetLineList()[1]->GetStartLengthParam(), 30.0f / 80.0f, 1e-5f);
    EXPECT_FLOAT_EQ(a->GetBoundingRectangle().GetMax().x, 10.0f);
}

TEST(Shape2DEditingTest, LineIndexOfAForeignLineIsNone)
{
    Shape2D a(Square(10), nullptr, true, false, false);
    Shape2D b(Square(10), nullptr, true, false, false);
    EXPECT_EQ(a.GetLineIndex(a.GetLineList()[2]), 2ul);
    EXPECT_EQ(a.GetLineIndex(b.GetLineList()[2]), 0xFFFFFFFFul);
}

namespace {

class GhostCountingShape : public Shape2D {
  public:
    void DeleteGhostPosition() override { ++ghostDeletions; }
    int ghostDeletions = 0;
};

} // namespace

TEST(Shape2DEditingTest, SafeModificationModeOnlyRaisesAndReachesTheParentPattern)
{
    Pattern pattern;
    GhostCountingShape shape;
    GhostCountingShape instance;
    shape.SetParentPattern(&pattern);
    shape.LinkInstance(&instance);

    shape.SetModifMode(5);
    shape.SetSafeModifMode(4);
    EXPECT_EQ(shape.GetModifMode(), 5);
    EXPECT_EQ(instance.GetModifMode(), 4);
    EXPECT_EQ(pattern.GetModifMode(), 4);

    shape.SetSafeModifMode(7);
    EXPECT_EQ(shape.ghostDeletions, 0);
    shape.ResetModifMode();
    instance.ResetModifMode();
    shape.SetSafeModifMode(6);
    EXPECT_EQ(shape.ghostDeletions, 1);
    EXPECT_EQ(instance.ghostDeletions, 1);
    EXPECT_EQ(pattern.GetModifMode(), 7);
    instance.DeleteInstance();
}

TEST(Shape2DEditingTest, CopiedPositionsAndSelectionFollowTheSource)
{
    Shape2D source({{0, 0}, {3, 5}, {7, 5}, {10, 0}}, {0, 3, 3, 0}, nullptr, true, false, false);
    Shape2D target({{0, 0}, {3, 5}, {7, 5}, {10, 0}}, {0, 3, 3, 0}, nullptr, true, false, false);
    source.GetPointList()[1]->SetPositionExceptInstance(vec2(12, 1), false);
    source.GetLineList()[0]->GetControlPointList()[1]->SetPositionExceptInstance(vec2(8, 9), false);
    source.GetPointList()[1]->ForceSelect();
    target.CopyPositionFrom(source, false, false);
    target.CopySelectionStatusFrom(&source, true);
    EXPECT_EQ(target.GetPointList()[1]->GetPosition(), vec2(12, 1));
    EXPECT_EQ(target.GetLineList()[0]->GetControlPointList()[1]->GetPosition(), vec2(8, 9));
    EXPECT_TRUE(target.GetPointList()[1]->IsSelected());
    EXPECT_FALSE(target.GetPointList()[0]->IsSelected());
    EXPECT_FLOAT_EQ(target.GetBoundingRectangle().GetMax().x, 12.0f);
}

TEST(Shape2DEditingTest, ShapeIndexCountsInnerShapesOfThePatternParentOnly)
{
    Pattern pattern;
    Shape2D first(Square(10), nullptr, true, false, false);
    Shape2D second(Square(10), nullptr, true, false, false);
    pattern.AddChild(&first);
    pattern.AddChild(&second);
    EXPECT_EQ(second.GetShapeIndex(), 1u);
    Shape2D loose(Square(10), nullptr, true, false, false);
    EXPECT_EQ(loose.GetShapeIndex(), 0xFFFFFFFFu);
    Transformer2D plain;
    plain.AddChild(&loose);
    EXPECT_EQ(loose.GetShapeIndex(), 0xFFFFFFFFu);
    plain.DetachAllChildren();
    pattern.DetachAllChildren();
}

TEST(Shape2DEditingTest, GradingPositionListMapsEverySizeAndRepeatsTheLast)
{
    const Point p(vec2(0, 0), false, std::vector<vec2>{{0, 0}, {1, 0}});
    mat3 shift;
    shift.setTranslation(vec3(10, 0, 0));
    const std::vector<vec2> list = _getGradingPositionList(&p, 3, shift, mat3(), vec2(0, 5));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], vec2(10, 5));
    EXPECT_EQ(list[1], vec2(11, 5));
    EXPECT_EQ(list[2], vec2(11, 5));
}
