// Selecting points, lines and whole shapes: after picks, by drag boxes, as saved flag
// lists, and the runs of selected lines.
#include "ShapeTestSupport.h"

#include "geometry2d/Point.h"
#include "meshing/Mesh2D.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

// A closed hexagon: six lines, line i from vertex i to vertex i + 1.
std::vector<vec2> Hexagon()
{
    return {{0, 0}, {10, 0}, {20, 10}, {10, 20}, {0, 20}, {-10, 10}};
}

std::vector<bool> SelectedLines(const Shape2D& shape)
{
    std::vector<bool> flags;
    for (Line* line : shape.GetLineList())
        flags.push_back(line->Element::IsSelected());
    return flags;
}

std::vector<bool> SelectedPoints(const Shape2D& shape)
{
    std::vector<bool> flags;
    for (Point* point : shape.GetPointList())
        flags.push_back(point->IsSelected());
    return flags;
}

} // namespace

class SelectionTest : public ::testing::Test {
  protected:
    void TearDown() override { Library::DestroyInstance(); }
};

TEST_F(SelectionTest, WholeShapeSelectionIsThatOfItsPointsAndLines)
{
    Shape2D parent(Square(100), nullptr, true, false, false);
    Shape2D child(Square(10), nullptr, true, false, false);
    parent.AddChild(&child);
    EXPECT_FALSE(parent.IsSelected());
    parent.GetPointList()[2]->Element::Select();
    EXPECT_TRUE(parent.IsSelected());

    parent.Select();
    EXPECT_TRUE(parent.IsSelectedAllPointLine(false));
    EXPECT_TRUE(child.IsSelectedAllPointLine(false));
    EXPECT_TRUE(parent.IsSelectedAllPointLine(true));
    child.GetLineList()[0]->Unselect();
    EXPECT_FALSE(parent.IsSelectedAllPointLine(true));
    // A fully locked child does not count.
    child.SetLockStateOfAllLinesAndPoints(true, false);
    EXPECT_TRUE(parent.IsSelectedAllPointLine(true));

    parent.Unselect();
    EXPECT_FALSE(parent.IsSelected());
    EXPECT_FALSE(child.IsSelected());
    parent.DetachAllChildren();

    // Points without lines are never all selected.
    Shape2D bare;
    Point point;
    bare.GetPointList().push_back(&point);
    point.Element::Select();
    EXPECT_FALSE(bare.IsSelectedAllPointLine(false));
    EXPECT_FALSE(bare.IsAllLineSelected());
    bare.GetPointList().clear();
}

TEST_F(SelectionTest, PickedItemIsSelectedAloneAndToggleWithWholeFlipsTheRest)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    shape.SetPickedPoint(shape.GetPointList()[1]);
    shape.SelectAfterPicking(false, false);
    EXPECT_EQ(SelectedPoints(shape), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(shape.GetSelectedLineSize(), 0u);

    shape.GetLineList()[3]->ForceSelect();
    shape.SelectAfterPicking(true, true);
    // Every item flips except the picked point, which stays selected.
    EXPECT_EQ(SelectedPoints(shape), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(SelectedLines(shape), (std::vector<bool>{true, true, true, false}));

    // Nothing picked selects the whole shape.
    shape.Unselect();
    shape.SetPickedPoint(nullptr);
    shape.SelectAfterPicking(false, false);
    EXPECT_TRUE(shape.IsSelectedAllPointLine(false));
}

TEST_F(SelectionTest, PickOfNothingInAnUnselectedInnerShapeChoosesThePattern)
{
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    Shape2D inner(Square(10), nullptr, true, false, false);
    pattern.AddChild(&inner);
    bool wasSelected = true;
    EXPECT_EQ(inner.GetSelectedShapeAfterPicking(wasSelected), &pattern);
    EXPECT_FALSE(wasSelected);
    // A picked line of the inner shape chooses it once its pattern counts as selected.
    inner.SetPickedLine(inner.GetLineList()[0]);
    EXPECT_EQ(inner.GetSelectedShapeAfterPicking(wasSelected), &pattern);
    pattern.GetPointList()[0]->Element::Select();
    EXPECT_EQ(inner.GetSelectedShapeAfterPicking(wasSelected), &inner);
    EXPECT_FALSE(wasSelected);
    inner.GetLineList()[0]->Select();
    EXPECT_EQ(inner.GetSelectedShapeAfterPicking(wasSelected), &inner);
    EXPECT_TRUE(wasSelected);
    pattern.DetachAllChildren();
}

TEST_F(SelectionTest, DragBoxCollectsWhatLiesInside)
{
    // The square from 0 to 100, lines 0 bottom, 1 right, 2 top, 3 left.
    Shape2D shape(Square(100), nullptr, true, false, false);
    Camera camera;
    camera.SetOrthographicProjection(310.0f, 390.0f); // one pixel is one millimetre
    const struct {
        const char* what;
        vec2 a;
        vec2 b;
        bool wholeOnly;
        bool answer;
        size_t points;
        size_t lines;
    } cases[] = {
        // Shrunk by 8 pixels on every side the rectangle lies inside: everything.
        {"whole shape", {93, 93}, {7, 7}, false, true, 4, 4},
        {"whole only misses", {-1, -1}, {50, 101}, true, false, 0, 0},
        // Vertices (0,0) and (0,100) strictly inside; the left line's box inside.
        {"left half", {-1, -1}, {50, 101}, false, true, 2, 1},
        // Vertices on the border are not taken; the left line touching it is.
        {"border", {0, -1}, {50, 101}, false, true, 0, 1},
        {"nothing", {200, 200}, {300, 300}, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point*> points;
        std::vector<Line*> lines;
        EXPECT_EQ(shape.GetPickedPointLineListInDragBox(c.a, c.b, points, lines, c.wholeOnly,
                                                        &camera, false),
                  c.answer);
        EXPECT_EQ(points.size(), c.points);
        EXPECT_EQ(lines.size(), c.lines);
    }

    // Locked items are left out.
    std::vector<Point*> points;
    std::vector<Line*> lines;
    shape.GetPointList()[0]->SetLockState(true);
    shape.GetLineList()[3]->SetLockState(true);
    EXPECT_TRUE(shape.GetPickedPointLineListInDragBox({-1, -1}, {50, 101}, points, lines, false,
                                                      &camera, false));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], shape.GetPointList()[3]);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SelectionTest, DragBoxTakesControlPointsWhenAsked)
{
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}}, {0, 3, 3, 0}, nullptr, false, false,
                  false);
    std::vector<Point*> points;
    std::vector<Line*> lines;
    shape.GetPickedPointLineListInDragBox({5, 5}, {15, 15}, points, lines, false, nullptr, false);
    EXPECT_TRUE(points.empty());
    shape.GetPickedPointLineListInDragBox({5, 5}, {15, 15}, points, lines, false, nullptr, true);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], shape.GetLineList()[0]->GetControlPointList()[0]);
}

TEST_F(SelectionTest, LassoCollectsWhatLiesInsideAndLinesThatCrossNoLassoLine)
{
    // The square from 0 to 100, lines 0 bottom, 1 right, 2 top, 3 left.
    Shape2D shape(Square(100), nullptr, true, false, false);
    const std::vector<vec2> aroundAll = {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}};
    const std::vector<vec2> bottomBand = {{-10, -10}, {110, -10}, {110, 10}, {-10, 10}};
    // The bottom band with a notch from above cutting through the bottom line.
    const std::vector<vec2> notchedBand = {{-10, -10}, {110, -10}, {110, 10}, {60, 10},
                                           {60, -5},   {40, -5},   {40, 10},  {-10, 10}};
    const std::vector<vec2> farAway = {{200, 200}, {300, 200}, {300, 300}, {200, 300}};
    const struct {
        const char* what;
        const std::vector<vec2>& lasso;
        bool wholeOnly;
        bool answer;
        size_t points;
        size_t lines;
    } cases[] = {
        {"whole shape", aroundAll, true, true, 4, 4},
        {"whole only misses", bottomBand, true, false, 0, 0},
        {"bottom band", bottomBand, false, true, 2, 1},
        {"notch crosses the bottom line", notchedBand, false, true, 2, 0},
        {"nothing", farAway, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shape2D lasso(c.lasso, nullptr, true, false, false);
        std::vector<Point*> points;
        std::vector<Line*> lines;
        EXPECT_EQ(shape.GetPickedPointLineListInLasso(&lasso, points, lines, c.wholeOnly, false),
                  c.answer);
        EXPECT_EQ(points.size(), c.points);
        EXPECT_EQ(lines.size(), c.lines);
        if (c.lines == 1u && !lines.empty()) {
            EXPECT_EQ(lines[0], shape.GetLineList()[0]);
        }
    }
    std::vector<Point*> points;
    std::vector<Line*> lines;
    EXPECT_FALSE(shape.GetPickedPointLineListInLasso(nullptr, points, lines, false, false));

    // Locked items are left out.
    Shape2D lasso(bottomBand, nullptr, true, false, false);
    shape.GetPointList()[0]->SetLockState(true);
    shape.GetLineList()[0]->SetLockState(true);
    EXPECT_TRUE(shape.GetPickedPointLineListInLasso(&lasso, points, lines, false, false));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], shape.GetPointList()[1]);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SelectionTest, SavedSelectionIsRestoredExactly)
{
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, -20}}, {0, 3, 3, 0, 0}, nullptr, true,
                  false, false);
    ASSERT_EQ(shape.GetLineList().size(), 3u);
    std::vector<bool> points;
    std::vector<bool> lines;
    std::vector<std::vector<bool>> controls;
    EXPECT_FALSE(shape.GetSelectedElementFlagList(points, lines, controls));

    shape.GetPointList()[2]->Element::Select();
    shape.GetLineList()[1]->Select();
    shape.GetLineList()[0]->GetControlPointList()[1]->Element::Select();
    ASSERT_TRUE(shape.GetSelectedElementFlagList(points, lines, controls));
    EXPECT_EQ(points, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lines, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(controls, (std::vector<std::vector<bool>>{{false, true}}));

    shape.Select();
    shape.RestoreSelectedElementFlagList(points, lines, controls);
    std::vector<bool> points2;
    std::vector<bool> lines2;
    std::vector<std::vector<bool>> controls2;
    shape.GetSelectedElementFlagList(points2, lines2, controls2);
    EXPECT_EQ(points2, points);
    EXPECT_EQ(lines2, lines);
    EXPECT_EQ(controls2, controls);

    std::vector<SelectedElement> records;
    shape.GetSelectedElementList(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetLineFlags(), lines);
    shape.Unselect();
    records.clear();
    shape.GetSelectedElementList(records);
    EXPECT_TRUE(records.empty());
}

TEST_F(SelectionTest, SelectedLinesFormOneRunAlongTheOutline)
{
    Shape2D shape(Hexagon(), nullptr, true, false, false);
    const LineList& all = shape.GetLineList();
    const struct {
        std::vector<int> selected;
        bool notWholeClosed;
        bool answer;
        std::vector<int> run;
    } cases[] = {
        {{5, 0, 1}, false, true, {5, 0, 1}},
        {{2, 3}, false, true, {2, 3}},
        {{1, 3}, false, false, {}},
        {{0, 1, 2, 3, 4, 5}, true, false, {}},
        {{}, false, false, {}},
    };
    for (const auto& c : cases) {
        shape.Unselect();
        for (int i : c.selected)
            all[i]->Select();
        LineList run;
        EXPECT_EQ(shape.GetSequentiallySelectedLineListFromSelectedShape(run, c.notWholeClosed),
                  c.answer);
        if (!c.answer)
            continue;
        ASSERT_EQ(run.size(), c.run.size());
        for (size_t k = 0; k < run.size(); ++k)
            EXPECT_EQ(run[k], all[c.run[k]]);
    }
}

TEST_F(SelectionTest, LinesFromStartToEndWrapAround)
{
    Shape2D shape(Hexagon(), nullptr, true, false, false);
    const LineList& all = shape.GetLineList();
    std::vector<Line*> out;
    shape.GetLineListFromStartToEnd(true, all[4], all[1], out);
    EXPECT_EQ(out, (std::vector<Line*>{all[4], all[5], all[0], all[1]}));
    shape.GetLineListFromStartToEnd(false, all[1], all[4], out);
    EXPECT_EQ(out, (std::vector<Line*>{all[1], all[0], all[5], all[4]}));
    shape.GetLineListFromStartToEnd(true, all[2], all[2], out);
    EXPECT_EQ(out, (std::vector<Line*>{all[2]}));
}

TEST_F(SelectionTest, MarksFollowThePick)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    shape.SetPickedLine(shape.GetLineList()[2]);
    shape.SetPickedPoint(shape.GetPointList()[2]);
    shape.MarkSelecting();
    EXPECT_TRUE(shape.GetLineList()[2]->IsSelecting());
    EXPECT_FALSE(shape.GetPointList()[2]->IsSelecting());

    shape.GetPointList()[0]->Element::Select();
    shape.MarkAllSelectedAsSelecting();
    EXPECT_TRUE(shape.GetPointList()[0]->IsSelecting());
    EXPECT_FALSE(shape.GetPointList()[1]->IsSelecting());

    shape.ClearSelecting();
    EXPECT_FALSE(shape.GetLineList()[2]->IsSelecting());
    shape.SetPickedLine(nullptr);
    shape.SetPickedPoint(nullptr);
    shape.MarkSelecting();
    EXPECT_TRUE(shape.IsSelecting());
    EXPECT_TRUE(shape.GetPointList()[3]->IsSelecting());
}

TEST_F(SelectionTest, SamePrimitiveSelectedAcrossTwoShapes)
{
    Shape2D a(Square(10), nullptr, true, false, false);
    Shape2D b(Square(10), nullptr, true, false, false);
    EXPECT_FALSE(a.IsSamePrimitiveSelected(&b));
    a.GetLineList()[1]->Element::Select(); // from vertex 1 to vertex 2
    b.GetPointList()[3]->Element::Select();
    EXPECT_FALSE(a.IsSamePrimitiveSelected(&b));
    b.GetPointList()[2]->Element::Select();
    EXPECT_TRUE(a.IsSamePrimitiveSelected(&b));
}

TEST_F(SelectionTest, SelectedLinesAreCutIntoConnectedRuns)
{
    Shape2D shape(Hexagon(), nullptr, true, false, false);
    const LineList& all = shape.GetLineList();
    for (int i : {0, 1, 3, 5})
        all[i]->Select();
    std::vector<LineList> groups;
    std::vector<mat3> matrices;
    shape.GetSelectedAndConnectedLineList(groups, matrices);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(matrices.size(), 2u);
    EXPECT_EQ(std::vector<Line*>(groups[0].begin(), groups[0].end()),
              (std::vector<Line*>{all[5], all[0], all[1]}));
    EXPECT_EQ(std::vector<Line*>(groups[1].begin(), groups[1].end()), (std::vector<Line*>{all[3]}));
}

TEST_F(SelectionTest, BoundaryRunGrowsAlongStraightMeshPointsAndStopsAtCorners)
{
    // A 30 mm square pattern meshed with a boundary point every 10 mm, numbered from the
    // origin counter-clockwise; the inner shape's four lines carry those mesh points.
    Pattern pattern;
    const std::vector<vec2> ring = {{0, 0},   {10, 0},  {20, 0},  {30, 0}, {30, 10}, {30, 20},
                                    {30, 30}, {20, 30}, {10, 30}, {0, 30}, {0, 20},  {0, 10}};
    auto* positions = new vec2[ring.size()];
    std::copy(ring.begin(), ring.end(), positions);
    const Mesh2D mesh(unsigned(ring.size()), positions, 0, nullptr);
    pattern.CopyMeshData(&mesh);
    pattern.CreateGrid();
    Shape2D outline(Square(30), nullptr, true, false, false);
    outline.SetParentPattern(&pattern);
    const std::vector<std::vector<unsigned>> meshPoints = {
        {0, 1, 2, 3}, {3, 4, 5, 6}, {6, 7, 8, 9}, {9, 10, 11, 0}};
    for (size_t i = 0; i < meshPoints.size(); ++i)
        outline.GetLineList()[i]->GetMeshPointIndexList() = meshPoints[i];

    EXPECT_TRUE(outline.IsPointOnBoundaryLine(7));
    EXPECT_FALSE(outline.IsPointOnBoundaryLine(12));
    std::set<unsigned> run;
    outline.SelectedBoundaryLine(1, run);
    EXPECT_EQ(run, (std::set<unsigned>{0, 1, 2, 3}));
    run.clear();
    outline.SelectedBoundaryLine(3, run);
    EXPECT_EQ(run, (std::set<unsigned>{3}));
    // Without a parent pattern nothing happens.
    Shape2D loose(Square(30), nullptr, true, false, false);
    run.clear();
    loose.SelectedBoundaryLine(1, run);
    EXPECT_TRUE(run.empty());
}

TEST_F(SelectionTest, SelectedPointListTakesLineEndsOrPointsAndEachControlPointOnce)
{
    // Two Bezier lines meeting at the vertex (30, 0).
    Shape2D shape({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 10}, {50, 10}, {60, 0}},
                  {0, 3, 3, 0, 3, 3, 0}, nullptr, false, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 2u);
    Line* second = shape.GetLineList()[1];
    Point* shared = second->GetStartPt();
    std::vector<Shape2D*> shapes;
    std::vector<PointList> lists;
    shape.GetSelectedPointList(shapes, lists, true, true);
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(lists.empty());

    shared->Element::Select();
    second->Element::Select();
    shape.GetSelectedPointList(shapes, lists, true, false);
    ASSERT_EQ(shapes, std::vector<Shape2D*>{&shape});
    EXPECT_EQ(std::vector<Point*>(lists[0].begin(), lists[0].end()),
              (std::vector<Point*>{shared, second->GetEndPt()}));

    // The shared vertex brings the first line's handle; the selected line brings both of
    // its own, the one at the shared vertex only once.
    shapes.clear();
    lists.clear();
    shape.GetSelectedPointList(shapes, lists, true, true);
    ASSERT_EQ(lists.size(), 1u);
    const PointList& withControls = lists[0];
    for (Point* control : second->GetControlPointList())
        EXPECT_EQ(std::count(withControls.begin(), withControls.end(), control), 1);
    const std::set<Point*> distinct(withControls.begin(), withControls.end());
    EXPECT_EQ(distinct.size(), withControls.size());

    // From the point list: only the selected vertex.
    shapes.clear();
    lists.clear();
    shape.GetSelectedPointList(shapes, lists, false, false);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(std::vector<Point*>(lists[0].begin(), lists[0].end()), std::vector<Point*>{shared});
}

TEST_F(SelectionTest, UnselectClearsStitchesPuckeringAndAllowancesButNotSymbols)
{
    struct Case {
        const char* name;
        void (Shape2D::*unselect)();
    };
    const Case cases[] = {{"Unselect", &Shape2D::Unselect},
                          {"UnselectThisElementOnly", &Shape2D::UnselectThisElementOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(Square(10), nullptr, true, false, false);
        std::vector<ThickParametricLine*> lines;
        for (int kind : {3, 7, 13, 14}) {
            lines.push_back(ShapeTestSupport::AddThickLine(shape, kind, 0));
            lines.back()->ForceSelect();
        }
        (shape.*c.unselect)();
        EXPECT_FALSE(lines[0]->IsSelected());
        EXPECT_FALSE(lines[1]->IsSelected());
        EXPECT_FALSE(lines[2]->IsSelected());
        EXPECT_TRUE(lines[3]->IsSelected()) << "pattern symbols keep their selection";
    }
}

TEST_F(SelectionTest, RealSelectedElementsAreTheShapeOrItsSelectedThickLinesThenTheChildren)
{
    Shape2D parent(Square(100), nullptr, true, false, false);
    Shape2D child(Square(10), nullptr, true, false, false);
    parent.AddChild(&child);
    ThickParametricLine* stitch = ShapeTestSupport::AddThickLine(parent, 3, 0);
    ThickParametricLine* puckering = ShapeTestSupport::AddThickLine(parent, 7, 1);
    ThickParametricLine* allowance = ShapeTestSupport::AddThickLine(parent, 13, 2);
    ThickParametricLine* unselected = ShapeTestSupport::AddThickLine(parent, 13, 3);
    ThickParametricLine* symbol = ShapeTestSupport::AddThickLine(parent, 14, 3);
    for (ThickParametricLine* line : {stitch, puckering, allowance, symbol})
        line->ForceSelect();
    child.GetPointList()[0]->Element::Select();

    std::vector<Element*> out;
    parent.GetRealSelectedElementList(out);
    EXPECT_EQ(out, (std::vector<Element*>{stitch, puckering, allowance, &child}));
    EXPECT_EQ(std::count(out.begin(), out.end(), unselected), 0);

    // A selected shape stands for itself: its thick lines are not listed.
    parent.GetLineList()[1]->Select();
    out.clear();
    parent.GetRealSelectedElementList(out);
    EXPECT_EQ(out, (std::vector<Element*>{&parent, &child}));
    parent.DetachAllChildren();
}
