// Undo records of a line's kind and control points.
#include "geometry2d/UndoLine.h"

#include "geometry2d/Line.h"
#include "scene/SymmetryPairVector.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;

namespace {

// A shape with one straight line and one spline line over three points.
void BuildShape(Shape2D& shape)
{
    for (const vec2& p : {vec2(0, 0), vec2(100, 0), vec2(50, 80)})
        shape.AddPoint(new Point(p, false), true);
    PointList& p = shape.GetPointList();
    shape.GetLineList().push_back(new Line(p[0], p[1], nullptr, false, CombinationGID()));
    shape.GetLineList().push_back(new Line(p[1], p[2], nullptr, {{90, 40}, {70, 70}},
                                           LINE_TYPE_SPLINE, false, CombinationGID(),
                                           CombinationGID()));
    shape.UpdateIndex();
    shape.ReflectShapeModification(false, false);
}

// The edit under test: the spline becomes a Bezier line with new handles (kept by owner,
// as an edit command would keep them).
void EditToBezier(Line* line, std::vector<std::unique_ptr<Point>>& owner)
{
    PointList made(false);
    for (const vec2& p : {vec2(100, 30), vec2(60, 80)}) {
        owner.push_back(std::make_unique<Point>(p, false, LINE_TYPE_BEZIER));
        made.push_back(owner.back().get());
    }
    line->ChangeLineType(LINE_TYPE_BEZIER, made, false);
    line->UpdateCurve();
}

std::vector<Point*> Controls(const Line* line)
{
    return {line->GetControlPointList().begin(), line->GetControlPointList().end()};
}

TEST(UndoLineTest, SwapsAlternateBetweenTheOldAndTheEditedState)
{
    std::vector<std::unique_ptr<Point>> made;
    Shape2D shape;
    BuildShape(shape);
    Line* line = shape.GetLineList()[1];
    const std::vector<Point*> original = Controls(line);
    const std::vector<vec2> positions = {original[0]->GetPosition(), original[1]->GetPosition()};
    original[0]->ForceSelect();
    UndoLine record(line, &shape);
    EditToBezier(line, made);
    const std::vector<Point*> edited = Controls(line);

    record.Swap(false); // undo
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_SPLINE);
    EXPECT_EQ(Controls(line), original);
    EXPECT_EQ(line->GetControlPointList()[1]->GetPosition(), positions[1]);
    EXPECT_TRUE(line->GetDrawCurvePoints().empty());
    EXPECT_FALSE(original[0]->IsSelected());
    EXPECT_EQ(record.GetPreLineType(), LINE_TYPE_BEZIER);

    record.Swap(true); // redo, and the shape re-evaluates its lines
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_BEZIER);
    EXPECT_EQ(Controls(line), edited);
    EXPECT_FALSE(line->GetDrawCurvePoints().empty());

    record.Swap(false);
    EXPECT_EQ(line->GetLineType(), LINE_TYPE_SPLINE);
    EXPECT_EQ(Controls(line), original);
}

TEST(UndoLineTest, OneSwapRestoresTheSymmetricPartner)
{
    std::vector<std::unique_ptr<Point>> made;
    Shape2D left, right;
    BuildShape(left);
    BuildShape(right);
    left.LinkSymmetry(&right);
    const std::vector<Point*> leftOriginal = Controls(left.GetLineList()[1]);
    const std::vector<Point*> rightOriginal = Controls(right.GetLineList()[1]);
    UndoLine record(left.GetLineList()[1], &left);
    EXPECT_TRUE(record.IsInstanceExist());
    EditToBezier(left.GetLineList()[1], made);
    EditToBezier(right.GetLineList()[1], made);
    record.Swap(false);
    EXPECT_EQ(Controls(left.GetLineList()[1]), leftOriginal);
    EXPECT_EQ(Controls(right.GetLineList()[1]), rightOriginal);
    EXPECT_EQ(right.GetLineList()[1]->GetLineType(), LINE_TYPE_SPLINE);
    record.Swap(false);
    EXPECT_EQ(right.GetLineList()[1]->GetLineType(), LINE_TYPE_BEZIER);
    SymmetryPairVector pairs;
    left.UnlinkSymmetry(pairs);
}

TEST(UndoLineTest, FindsTheIndexWhenTheStoredOneIsStale)
{
    Shape2D shape;
    BuildShape(shape);
    Line* line = shape.GetLineList()[1];
    line->SetIndex(0);
    UndoLine record;
    record.SetWithoutLinked(line, &shape);
    EXPECT_EQ(record.GetLine(), line);
    EXPECT_EQ(record.GetShape2D(), &shape);
}

} // namespace
