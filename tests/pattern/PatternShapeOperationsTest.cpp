// Pattern-wide shape operations: which of the pattern's shapes each one reaches, and the
// grading sizes they add, insert, delete and switch to.
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Tessaline::Pattern;
using Tessaline::Point;
using Tessaline::Shape2D;

namespace {

struct GradedBindingShape : Shape2D {
    bool IsBindingShape() const override { return true; }
};

// A square outline whose every point has the grading positions of the given count: size k
// pushed out by k millimetres.
template <typename Shape> void MakeGradedSquare(Shape& shape, const vec2& corner, int sizes)
{
    const std::vector<vec2> positions = {corner, corner + vec2(10, 0), corner + vec2(10, 10),
                                         corner + vec2(0, 10)};
    std::vector<std::vector<vec2>> grading;
    for (const vec2& p : positions) {
        grading.emplace_back();
        for (int k = 0; k < sizes; ++k)
            grading.back().push_back(p + vec2(float(k), float(k)));
    }
    shape.Shape2D::Create(positions, {0, 0, 0, 0}, nullptr, true, false, false, grading);
}

size_t SizesOf(const Shape2D& shape)
{
    return shape.GetPointList()[0]->GetGradingPositionList().size();
}

struct PatternShapeOperationsTest : ::testing::Test {
    void SetUp() override { MakeGradedSquare(pattern, vec2(0, 0), 2); }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }
    template <typename Shape = Shape2D> Shape* AddInner(const vec2& corner)
    {
        auto* shape = new Shape;
        MakeGradedSquare(*shape, corner, 2);
        pattern.AddInnerShape(shape);
        return shape;
    }
    Pattern pattern;
};

TEST_F(PatternShapeOperationsTest, SizesAreAddedAndDeletedEverywhereButNotInsertedIntoBindings)
{
    Shape2D* plain = AddInner(vec2(2, 2));
    Shape2D* binding = AddInner<GradedBindingShape>(vec2(4, 4));
    struct SizeCase {
        const char* what;
        void (*apply)(Pattern&);
        size_t outline, plain, binding;
    };
    const SizeCase cases[] = {
        {"add", [](Pattern& p) { p.AddGradingSize(); }, 3, 3, 3},
        {"insert", [](Pattern& p) { p.InsertGradingSize(1); }, 4, 4, 3},
        {"delete", [](Pattern& p) { p.DeleteGradingSize(0); }, 3, 3, 2},
    };
    for (const SizeCase& c : cases) {
        c.apply(pattern);
        EXPECT_EQ(SizesOf(pattern), c.outline) << c.what;
        EXPECT_EQ(SizesOf(*plain), c.plain) << c.what;
        EXPECT_EQ(SizesOf(*binding), c.binding) << c.what;
    }
}

TEST_F(PatternShapeOperationsTest, ChangingTheSizeMovesTheOutlineAndTheInnerShapes)
{
    Shape2D* inner = AddInner(vec2(2, 2));
    pattern.ChangedSize(1, false);
    EXPECT_EQ(pattern.GetPointList()[2]->GetPosition(), vec2(11, 11));
    EXPECT_EQ(inner->GetPointList()[0]->GetPosition(), vec2(3, 3));
    // Beyond the last size, the last one.
    pattern.ChangedSize(7, true);
    EXPECT_EQ(inner->GetPointList()[1]->GetPosition(), vec2(13, 3));
    pattern.ChangedSize(0, false);
    EXPECT_EQ(pattern.GetPointList()[2]->GetPosition(), vec2(10, 10));
}

TEST_F(PatternShapeOperationsTest, GradingPositionsComeFromTheOutlineAndTheChildShapes)
{
    Shape2D* inner = AddInner(vec2(2, 2));
    std::map<Point*, std::vector<vec2>> all;
    pattern.GetAllGradingPositions(all);
    EXPECT_EQ(all.size(), 8u);
    ASSERT_EQ(all.count(inner->GetPointList()[3]), 1u);
    EXPECT_EQ(all[inner->GetPointList()[3]][1], vec2(3, 13));

    std::vector<std::pair<Point*, vec2>> one;
    pattern.GetGradingPositions(1, one);
    ASSERT_EQ(one.size(), 8u);
    EXPECT_EQ(one.front().first, pattern.GetPointList()[0]);
    EXPECT_EQ(one.back().first, inner->GetPointList()[3]);
    EXPECT_EQ(one.back().second, vec2(3, 13));
}

TEST_F(PatternShapeOperationsTest, ResettingTheRuleNamesItAndFlattensEveryShape)
{
    Shape2D* inner = AddInner(vec2(2, 2));
    pattern.ResetGradingRule("Women EU", 4);
    EXPECT_EQ(pattern.GetGradeRuleName(), QString("Women EU"));
    for (const Shape2D* shape :
         {static_cast<const Shape2D*>(&pattern), static_cast<const Shape2D*>(inner)}) {
        const Point* p = shape->GetPointList()[1];
        EXPECT_EQ(p->GetGradingPositionList(), std::vector<vec2>(4, p->GetPosition()));
    }
}

TEST_F(PatternShapeOperationsTest, SelectionsAndShapeListsReachTheInnerShapesButNotTheMemos)
{
    Shape2D* first = AddInner(vec2(2, 2));
    Shape2D* second = AddInner(vec2(4, 4));
    pattern.InsertMemo("memo", vec2(1, 1), 0, 10, 10, 9);
    std::vector<Shape2D*> shapes;
    pattern.GetAllShapeList(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&pattern, first, second}));

    // Only shapes with a selection are reported.
    second->GetPointList()[0]->Select();
    pattern.GetPointList()[1]->Select();
    std::vector<Shape2D*> selectedShapes;
    std::vector<Tessaline::PointList> points;
    pattern.GetSelectedPointList(selectedShapes, points, false, false);
    EXPECT_EQ(selectedShapes, (std::vector<Shape2D*>{&pattern, second}));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1][0], second->GetPointList()[0]);

    std::vector<Shape2D*> lineShapes;
    std::vector<Tessaline::LineList> lines;
    first->GetLineList()[2]->Select();
    pattern.GetSelectedLineList(lineShapes, lines);
    EXPECT_EQ(lineShapes, std::vector<Shape2D*>{first});
}

TEST_F(PatternShapeOperationsTest, OnlyInnerShapeLinesCountAsInternalLines)
{
    EXPECT_FALSE(pattern.IsPointOnInternalLine(0));
    pattern.GetLineList()[0]->GetMeshPointIndexList().assign({0, 1});
    EXPECT_FALSE(pattern.IsPointOnInternalLine(0)) << "the outline is not asked";
    Shape2D* inner = AddInner(vec2(2, 2));
    inner->GetLineList()[1]->GetMeshPointIndexList().assign({5, 6, 7});
    EXPECT_TRUE(pattern.IsPointOnInternalLine(6));
    EXPECT_FALSE(pattern.IsPointOnInternalLine(8));
}

} // namespace
