// The working record of a point move: applying it, undoing and redoing it by exchanging
// the saved positions, and what it answers about its selection and extent.
#include "ShapeTestSupport.h"

#include "geometry2d/Line.h"
#include "shape/ShapePointLine.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

std::vector<vec2> Positions(const Shape2D& shape)
{
    std::vector<vec2> out;
    for (const Point* p : shape.GetPointList())
        out.push_back(p->GetPosition());
    for (const Line* l : shape.GetLineList())
        for (const Point* c : l->GetControlPointList())
            out.push_back(c->GetPosition());
    return out;
}

// The record of dragging the shape's selection in an ordinary move.
ShapePointLine RecordDrag(Shape2D& shape, const vec2& drag)
{
    ShapeTestSupport::SelectionDrag d(shape, drag, 0);
    return ShapePointLine(&shape, d.vertices, d.points, d.moving, d.controls, d.lines, d.dvs, drag,
                          vec2(0, 0), TRANSFORM_MOVE);
}

} // namespace

TEST(ShapePointLineTest, UndoRestoresPositionsExactlyAndRedoRepeatsThem)
{
    // A square whose upper side is a spline: dragging the right side with its upper point
    // moves its ends and pulls the spline's points.
    Shape2D shape({{0, 0}, {10, 0}, {10, 10}, {6, 12.3f}, {3, 11.7f}, {0, 10}}, {0, 0, 0, 2, 2, 0},
                  nullptr, true, false, false);
    shape.GetLineList()[1]->SelectLineOnly();
    shape.GetPointList()[2]->Select();
    const std::vector<vec2> before = Positions(shape);
    ShapePointLine record = RecordDrag(shape, vec2(0.3f, 1.7f));
    ASSERT_EQ(record.GetMovingPointList().size(), 2u);
    EXPECT_FALSE(record.GetMovingControlPointList().empty());

    record.Translate(false);
    const std::vector<vec2> moved = Positions(shape);
    EXPECT_EQ(shape.GetPointList()[1]->GetPosition(), vec2(10.3f, 1.7f));
    ASSERT_NE(moved, before);

    record.RestorePrePosition();
    EXPECT_EQ(Positions(shape), before);
    record.RestorePrePosition();
    EXPECT_EQ(Positions(shape), moved);
    record.RestorePrePosition();
    EXPECT_EQ(Positions(shape), before);

    // Applying it backwards undoes a forward application.
    record.Translate(false);
    record.Translate(true);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(Positions(shape)[i].x, before[i].x, 1e-5f) << i;
        EXPECT_NEAR(Positions(shape)[i].y, before[i].y, 1e-5f) << i;
    }
}

TEST(ShapePointLineTest, SelectionAndExtent)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    shape.GetLineList()[0]->SelectLineOnly();
    ShapePointLine first = RecordDrag(shape, vec2(1, 0));
    ShapePointLine second = RecordDrag(shape, vec2(2, 0));
    EXPECT_TRUE(first.IsSameSelection(second));
    EXPECT_TRUE(first.IsAnyPointLineSelected());
    shape.GetLineList().UnselectAll();
    EXPECT_FALSE(first.IsAnyPointLineSelected());
    first.Select();
    EXPECT_TRUE(shape.GetLineList()[0]->IsSelected());

    ShapePointLine empty(&shape, TRANSFORM_MOVE);
    EXPECT_FALSE(empty.IsSameSelection(first));
    EXPECT_EQ(empty.GetPreMatrices().size(), 1u);

    // Corners already outside the shape are kept.
    vec2 min(-5, 3);
    vec2 max(4, 20);
    first.GetMinCornerMaxCorner(min, max);
    EXPECT_EQ(min, vec2(-5, 0));
    EXPECT_EQ(max, vec2(10, 20));
}

TEST(ShapePointLineTest, DirectionsOfASymmetricEdit)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    // A single moving vertex at index 0 looks back to the last point and on to the next.
    PointList first(false);
    first.push_back(shape.GetPointList()[0]);
    ShapePointLine single(&shape, first, first, TRANSFORM_MOVE);
    std::vector<vec2> dirs;
    single.GetPointDirList(0, dirs);
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], vec2(0, 10));
    EXPECT_EQ(dirs[1], vec2(10, 0));

    // Two or more moving vertices: from the first to the last.
    shape.GetLineList()[1]->SelectLineOnly();
    ShapePointLine side = RecordDrag(shape, vec2(1, 0));
    side.GetPointDirList(0, dirs);
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(side.GetLineForSymmetricCoordinate(), shape.GetLineList()[1]);
    // In the other modes the record's line gives its start minus its end.
    side.GetPointDirList(1, dirs);
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_EQ(dirs[0], vec2(0, -10));
}

TEST(ShapePointLineTest, SymmetricCoordinatesCarryAPositionAcrossTheMirror)
{
    Shape2D left(Square(10), nullptr, true, false, false);
    Shape2D right(Square(10), nullptr, true, false, false);
    // The right twin is the left one mirrored across x = 50.
    mat3 mirror;
    mirror[0] = -1.0f;
    mirror[6] = 100.0f;
    right.SetMatrix(mirror);
    const auto record = [](Shape2D& shape) {
        LineList lines;
        lines.push_back(shape.GetLineList()[0]);
        return ShapePointLine(&shape, PointList(false), PointList(false), PointList(false),
                              PointList(false), lines, {vec2(0, 0)}, vec2(0, 0), vec2(0, 0),
                              TRANSFORM_MOVE);
    };
    const ShapePointLine edited = record(left);
    const ShapePointLine partner = record(right);
    vec2 mirrored, axis, normal, otherAxis, otherNormal;
    edited.GetSymmetricCoordinates(1, partner, vec2(3, 4), mirrored, axis, normal, otherAxis,
                                   otherNormal);
    EXPECT_EQ(axis, vec2(-1, 0));
    EXPECT_EQ(otherAxis, vec2(1, 0));
    EXPECT_NEAR(normal.y, -1.0f, 1e-6f);
    EXPECT_NEAR(otherNormal.y, -1.0f, 1e-6f);
    // (3, 4) of the right twin lies at (97, 4); its mirror image is (3, 4) of the left.
    EXPECT_NEAR(mirrored.x, 3.0f, 1e-4f);
    EXPECT_NEAR(mirrored.y, 4.0f, 1e-4f);
}

TEST(ShapePointLineTest, AlignmentFollowsWhatOfTheShapeIsSelected)
{
    struct Case {
        const char* name;
        bool wholeShape;
        bool oneLine;
        bool byRectangle, byLine, byPoint;
    };
    const Case cases[] = {
        {"whole shape", true, false, true, true, false},
        {"one line", false, true, false, true, false},
        {"one point", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(Square(10), nullptr, true, false, false);
        if (c.wholeShape)
            shape.ForceSelect();
        else if (c.oneLine)
            shape.GetLineList()[2]->SelectLineOnly();
        else
            shape.GetPointList()[1]->Select();
        const ShapePointLine record(&shape, TRANSFORM_MOVE);
        EXPECT_EQ(record.ShouldAlignedByBoundingRectangle(), c.byRectangle);
        EXPECT_EQ(record.ShouldAlignedByLine(), c.byLine);
        EXPECT_EQ(record.ShouldAlignedByPoint(), c.byPoint);
        EXPECT_EQ(record.GetBRFromSelectedShape2D().max, shape.GetBoundingRectangle().max);
        EXPECT_EQ(record.GetBRFromSelectedShape2D().min, shape.GetBoundingRectangle().min);
    }
    const ShapePointLine empty(nullptr, TRANSFORM_MOVE);
    EXPECT_FALSE(empty.ShouldAlignedByBoundingRectangle());
    EXPECT_FALSE(empty.ShouldAlignedByLine());
    EXPECT_TRUE(empty.ShouldAlignedByPoint());
}

TEST(ShapePointLineTest, WholeShapeRecordsExchangeTheMatricesOfTheShapeAndItsLinkedShapes)
{
    ShapeTestSupport::LinkedShapes shapes;
    Shape2D* shape = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* twin = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    twin->LinkSymmetry(shape);
    const std::vector<vec2> points = Positions(*shape);

    shape->Select();
    ShapePointLine turn(shape, TRANSFORM_ROTATE);
    ASSERT_TRUE(turn.IsSelectedAllPointLine());
    const mat3 shapeBefore = shape->GetMatrix();
    const mat3 twinBefore = twin->GetMatrix();
    shape->Rotate(30.0f, vec2(5, 5));
    twin->Rotate(-30.0f, vec2(5, 5));
    const mat3 shapeAfter = shape->GetMatrix();
    const mat3 twinAfter = twin->GetMatrix();

    // Undo, redo, undo: each exchange puts the other state back, on both shapes.
    const mat3 expectedShape[] = {shapeBefore, shapeAfter, shapeBefore};
    const mat3 expectedTwin[] = {twinBefore, twinAfter, twinBefore};
    for (int step = 0; step < 3; ++step) {
        turn.RestoreTransformation();
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(shape->GetMatrix()[i], expectedShape[step][i]) << step << " " << i;
            EXPECT_EQ(twin->GetMatrix()[i], expectedTwin[step][i]) << step << " " << i;
        }
    }
    EXPECT_EQ(Positions(*shape), points);

    // A point move of the whole shape is restored by its matrix too; the points stay.
    ShapePointLine move(shape, shape->GetPointList(), shape->GetPointList(), TRANSFORM_MOVE);
    ASSERT_TRUE(move.IsSelectedAllPointLine());
    shape->Translate(vec2(4, -2));
    const mat3 moved = shape->GetMatrix();
    move.RestorePrePosition();
    EXPECT_EQ(shape->GetMatrix()[6], shapeBefore[6]);
    EXPECT_EQ(shape->GetMatrix()[7], shapeBefore[7]);
    EXPECT_EQ(Positions(*shape), points);
    move.RestorePrePosition();
    EXPECT_EQ(shape->GetMatrix()[6], moved[6]);

    // With part of the shape selected the record moves points, not the matrix.
    shape->GetPointList()[0]->Unselect();
    EXPECT_FALSE(ShapePointLine(shape, TRANSFORM_MOVE).IsSelectedAllPointLine());
}
