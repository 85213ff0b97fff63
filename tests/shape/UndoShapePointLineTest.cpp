// The undo record of point and line edits: two swaps restore the shape's lists and the
// recorded lines exactly, linked shapes are swapped with it, and a deleted shape is
// skipped.
#include "ShapeTestSupport.h"

#include "geometry2d/CombinationGID.h"
#include "geometry2d/Line.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/UndoShapePointLine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

struct Snapshot {
    explicit Snapshot(Shape2D& shape)
        : points(shape.GetPointList().begin(), shape.GetPointList().end()),
          lines(shape.GetLineList().begin(), shape.GetLineList().end()),
          start(shape.GetLineList()[0]->GetStartPt()), end(shape.GetLineList()[0]->GetEndPt()),
          controls(shape.GetLineList()[0]->GetControlPointList().begin(),
                   shape.GetLineList()[0]->GetControlPointList().end())
    {
    }
    bool operator==(const Snapshot& o) const
    {
        return points == o.points && lines == o.lines && start == o.start && end == o.end &&
               controls == o.controls;
    }
    std::vector<Point*> points;
    std::vector<Line*> lines;
    Point* start;
    Point* end;
    std::vector<Point*> controls;
};

// Replaces the first point by a new one (which the first line then starts at) and drops
// the first control point of the first line: what a point edit leaves.
void Edit(Shape2D& shape)
{
    auto* moved = new Point(vec2(-5, -5), false, 0);
    shape.AddToOwnedList(moved);
    shape.GetPointList()[0] = moved;
    Line* first = shape.GetLineList()[0];
    first->SetStartPt(moved);
    PointList fewer(false);
    fewer.assign(first->GetControlPointList().begin() + 1, first->GetControlPointList().end());
    first->SetControlPointList(fewer, false);
    shape.GetLineList().pop_back();
}

UndoLinePoint RecordOfFirstLine(Shape2D& shape)
{
    Line* first = shape.GetLineList()[0];
    return UndoLinePoint(0, first->GetStartPt(), first->GetEndPt(), first->GetControlPointList());
}

} // namespace

TEST(UndoShapePointLineTest, TwoSwapsRestoreTheListsAndTheRecordedLineExactly)
{
    // A spline through two control points from (0, 0) to (30, 0), then straight back.
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {15, -10}}, {0, 2, 2, 0, 0}, nullptr, true,
                  false, false);
    ASSERT_EQ(shape.GetLineList()[0]->GetControlPointList().size(), 2u);
    const Snapshot before(shape);
    UndoShapePointLine record(&shape);
    UndoLinePoint line = RecordOfFirstLine(shape);
    record.SetUndoLinePoint(line);
    Edit(shape);
    const Snapshot edited(shape);
    ASSERT_FALSE(edited == before);

    record.Swap();
    EXPECT_TRUE(Snapshot(shape) == before);
    EXPECT_EQ(shape.GetLineList()[0]->GetStartPt()->GetPosition(), vec2(0, 0));
    record.Swap();
    EXPECT_TRUE(Snapshot(shape) == edited);
    record.Swap();
    EXPECT_TRUE(Snapshot(shape) == before);
}

TEST(UndoShapePointLineTest, LinkedShapesAreSwappedTogether)
{
    ShapeTestSupport::LinkedShapes shapes;
    Shape2D* shape = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* instance = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* twin = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    instance->LinkInstance(shape);
    twin->LinkSymmetry(shape);
    UndoShapePointLine record(shape);
    std::vector<std::vector<Line*>> before;
    for (Shape2D* s : {shape, instance, twin}) {
        before.emplace_back(s->GetLineList().begin(), s->GetLineList().end());
        s->GetLineList().pop_back();
    }
    record.Swap();
    size_t i = 0;
    for (Shape2D* s : {shape, instance, twin})
        EXPECT_EQ(std::vector<Line*>(s->GetLineList().begin(), s->GetLineList().end()),
                  before[i++]);
}

TEST(UndoShapePointLineTest, RecordOfADeletedShapeIsSkipped)
{
    auto shape = std::make_unique<Shape2D>(Square(10), nullptr, true, false, false);
    auto kept = std::make_unique<Shape2D>(Square(10), nullptr, true, false, false);
    UndoShapePointLine gone(shape.get());
    UndoShapePointLine alive(kept.get());
    EXPECT_TRUE(gone.IsShapeAlive());
    shape.reset();
    EXPECT_FALSE(gone.IsShapeAlive());
    gone.Swap();
    gone.SwapExceptLinked();
    // A new shape at the old place is not taken for the deleted one.
    auto successor = std::make_unique<Shape2D>(Square(5), nullptr, true, false, false);
    EXPECT_FALSE(gone.IsShapeAlive());
    EXPECT_EQ(successor->GetPointList().size(), 4u);

    kept->GetPointList().pop_back();
    alive.Swap();
    EXPECT_EQ(kept->GetPointList().size(), 4u);
}

TEST(UndoShapePointLineTest, LinePointRecordCopiesAndInitializes)
{
    Shape2D shape({{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0}, nullptr, false, false, false);
    UndoLinePoint record = RecordOfFirstLine(shape);
    EXPECT_EQ(record.GetLineIndex(), 0u);
    EXPECT_EQ(record.GetStartPt(), shape.GetPointList()[0]);
    ASSERT_EQ(record.GetPreControlPointList().size(), 1u);
    EXPECT_EQ(record.GetPreControlPointList()[0]->GetPosition(), vec2(5, 5));
    record.Initialize();
    EXPECT_EQ(record.GetStartPt(), nullptr);
    EXPECT_EQ(record.GetEndPt(), nullptr);
    EXPECT_TRUE(record.GetPreControlPointList().empty());
}

TEST(UndoShapePointLineTest, OutlineComparisonConvertsKindsAndMatchesWithinATenth)
{
    std::vector<unsigned> vertices;
    std::vector<unsigned> counts;
    Shape2D::FormatConvertedToLocalFormat(vertices, {0, 3, 3, 0, 0}, counts);
    EXPECT_EQ(vertices, (std::vector<unsigned>{0, 3, 4}));
    EXPECT_EQ(counts, (std::vector<unsigned>{2, 0, 0}));

    // A Bezier line and two straight lines, closed.
    const std::vector<vec2> positions = {{0, 0}, {3, 5}, {7, 5}, {10, 0}, {5, -6}};
    const std::vector<int> kinds = {0, 3, 3, 0, 0};
    const std::vector<CombinationGID> given = {CombinationGID(QString(), 3, 31, false, false),
                                               CombinationGID(QString(), 3, 32, false, false),
                                               CombinationGID(QString(), 3, 33, false, false)};
    Shape2D shape(positions, kinds, nullptr, true, false, false, given, {});
    std::vector<CombinationGID> ids;
    for (const Line* line : shape.GetLineList())
        ids.push_back(line->GetLineGID());
    const std::vector<CombinationGID> none;
    struct Case {
        const char* name;
        std::vector<vec2> positions;
        std::vector<int> kinds;
        bool mirrored;
        bool changed;
    };
    std::vector<vec2> nudged = positions;
    nudged[2].x += 0.1f;
    std::vector<vec2> moved = positions;
    moved[4].y += 0.2f;
    std::vector<vec2> mirroredPositions;
    for (const vec2& p : positions)
        mirroredPositions.emplace_back(-p.x, p.y);
    const Case cases[] = {
        {"same outline", positions, kinds, false, false},
        {"a handle 0.1 off", nudged, kinds, false, false},
        {"a vertex 0.2 off", moved, kinds, false, true},
        {"a handle less", {{0, 0}, {3, 5}, {10, 0}, {5, -6}}, {0, 3, 0, 0}, false, true},
        {"mirrored outline", mirroredPositions, kinds, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape.IsChangedPattern(c.positions, c.kinds, ids, none, c.mirrored), c.changed);
    }
    // A line identity that the outline does not list.
    const std::vector<CombinationGID> fewer(ids.begin(), ids.end() - 1);
    EXPECT_TRUE(shape.IsChangedPattern(positions, kinds, fewer, none, false));
}

TEST(UndoShapePointLineTest, SwapsExchangeTheRecordedThickLineLists)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    // Lines of two recorded kinds (3 and 13); styles are not needed to keep them in lists.
    ThickParametricLine stitch(false);
    ThickParametricLine allowance(false);
    ThickParametricLine added(false);
    shape.InsertThickParametricLineList(&stitch, 3);
    shape.InsertThickParametricLineList(&allowance, 13);
    const auto kindList = [&shape](int kind) {
        ThickParametricLineList list;
        shape.GetThickParametricLineList(list, kind);
        return std::vector<ThickParametricLine*>(list.begin(), list.end());
    };
    UndoShapePointLine record;
    record.Set(&shape);
    ASSERT_NE(record.GetThickParametricLineList(3), nullptr);
    EXPECT_EQ(record.GetThickParametricLineList(3)->size(), 1u);
    EXPECT_EQ(record.GetThickParametricLineList(1), nullptr) << "kind 1 is not recorded";

    // The edit: a second decorative stitch, the allowance gone.
    shape.InsertThickParametricLineList(&added, 3);
    shape.SetThickParametricLineList(ThickParametricLineList(), 13);
    record.Swap();
    EXPECT_EQ(kindList(3), std::vector<ThickParametricLine*>{&stitch});
    EXPECT_EQ(kindList(13), std::vector<ThickParametricLine*>{&allowance});
    record.Swap();
    EXPECT_EQ(kindList(3), (std::vector<ThickParametricLine*>{&stitch, &added}));
    EXPECT_TRUE(kindList(13).empty());
    shape.SetThickParametricLineList(ThickParametricLineList(), 3);
}
