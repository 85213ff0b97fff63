// Building shapes from positions and point kinds: lines of each kind, handle marks,
// identities and the placement of the local frame.
#include "ShapeTestSupport.h"

#include "geometry2d/CombinationGID.h"
#include "geometry2d/ParametricChalkPoint.h"
#include "theme/ColorAndStyle.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

struct LineShape {
    unsigned start;
    unsigned end;
    int kind;
    size_t controls;
};

// The lines of a shape as (start index, end index, kind, control count) in vertex indices.
std::vector<LineShape> Lines(Shape2D& shape)
{
    shape.GetPointList().UpdateIndex();
    std::vector<LineShape> out;
    for (Line* line : shape.GetLineList())
        out.push_back({unsigned(line->GetStartPt()->GetIndex()),
                       unsigned(line->GetEndPt()->GetIndex()), line->GetLineType(),
                       line->GetControlPointList().size()});
    return out;
}

void ExpectLines(Shape2D& shape, const std::vector<LineShape>& expected)
{
    const std::vector<LineShape> lines = Lines(shape);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].start, expected[i].start) << "line " << i;
        EXPECT_EQ(lines[i].end, expected[i].end) << "line " << i;
        EXPECT_EQ(lines[i].kind, expected[i].kind) << "line " << i;
        EXPECT_EQ(lines[i].controls, expected[i].controls) << "line " << i;
    }
}

} // namespace

TEST(Shape2DConstructionTest, DefaultShapeIsAnEmptyPlainShape)
{
    Shape2D shape;
    EXPECT_EQ(shape.GetName(), QStringLiteral("Shape2D_") + QString::number(shape.m_ID));
    EXPECT_EQ(shape.GetElementType(), ElementType::Shape2D);
    EXPECT_TRUE(shape.GetRenderFolded());
    EXPECT_EQ(shape.GetShaveOffPercent(), 100);
    EXPECT_TRUE(shape.GetUseSameFabricAsPattern());
    EXPECT_FLOAT_EQ(shape.GetInnerBKScale(), 1.0f);
    EXPECT_TRUE(shape.GetPointList().empty());
    EXPECT_TRUE(shape.GetLineList().empty());

    Pattern pattern;
    EXPECT_EQ(pattern.GetName(), QStringLiteral("Pattern2D_") + QString::number(pattern.m_ID));
    EXPECT_EQ(pattern.GetElementType(), ElementType::Pattern);
}

TEST(Shape2DConstructionTest, InitializeKeepingTheNameKeepsFoldValuesAndResetsTheRest)
{
    Shape2D shape;
    shape.SetName(QStringLiteral("kept"));
    shape.SetInnerBKScale(3.0f);
    shape.SetHole(true);
    shape.SetShaveOffPercent(40);
    shape.SetModifMode(5);
    shape.Initialize(true, ElementType::Shape2D);
    EXPECT_EQ(shape.GetName(), QStringLiteral("kept"));
    EXPECT_FLOAT_EQ(shape.GetInnerBKScale(), 3.0f);
    EXPECT_FALSE(shape.IsHole());
    EXPECT_EQ(shape.GetShaveOffPercent(), 100);
    EXPECT_EQ(shape.GetModifMode(), 0);
}

TEST(Shape2DConstructionTest, LinesFollowTheKindsOfTheirPositions)
{
    struct Case {
        const char* name;
        std::vector<vec2> positions;
        std::vector<int> kinds;
        bool closed;
        bool closedChain;
        size_t vertices;
        std::vector<LineShape> lines;
    };
    const std::vector<Case> cases = {
        {"closed square",
         Square(10),
         {0, 0, 0, 0},
         true,
         true,
         4,
         {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 0, 0, 0}}},
        {"open square",
         Square(10),
         {0, 0, 0, 0},
         false,
         false,
         4,
         {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}}},
        {"bezier then straight",
         {{0, 0}, {3, 5}, {7, 5}, {10, 0}, {5, -5}},
         {0, 3, 3, 0, 0},
         true,
         true,
         3,
         {{0, 1, 3, 2}, {1, 2, 0, 0}, {2, 0, 0, 0}}},
        {"closing spline",
         {{0, 0}, {10, 0}, {12, 8}, {4, 12}},
         {0, 0, 2, 2},
         true,
         true,
         2,
         {{0, 1, 0, 0}, {1, 0, 2, 2}}},
        {"quadratic in an open outline",
         {{0, 0}, {5, 5}, {10, 0}, {20, 0}},
         {0, 1, 0, 0},
         false,
         false,
         3,
         {{0, 1, 1, 1}, {1, 2, 0, 0}}},
        {"negative kind stops the lines",
         Square(10),
         {0, 0, -1, 0},
         true,
         false,
         4,
         {{0, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(c.positions, c.kinds, nullptr, c.closed, false, false);
        EXPECT_EQ(shape.GetPointList().size(), c.vertices);
        ExpectLines(shape, c.lines);
        for (Point* p : shape.GetPointList())
            EXPECT_LE(p->GetPointType(), 0);
        EXPECT_EQ(shape.GetLineList().IsClosed(), c.closedChain);
    }
}

TEST(Shape2DConstructionTest, CurveControlPointsAreCopiesAtTheInputPositions)
{
    Shape2D shape({{0, 0}, {3, 5}, {7, 5}, {10, 0}}, {0, 3, 3, 0}, nullptr, true, false, false);
    ASSERT_EQ(shape.GetLineList().size(), 2u);
    const PointList& handles = shape.GetLineList()[0]->GetControlPointList();
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0]->GetPosition(), vec2(3, 5));
    EXPECT_EQ(handles[1]->GetPosition(), vec2(7, 5));
    EXPECT_FALSE(shape.GetPointList().IsIncluded(handles[0]));
    // The curve is drawn: its box reaches above the chord.
    EXPECT_GT(shape.GetBoundingRectangle().GetMax().y, 3.0f);
    EXPECT_LE(shape.GetTightBoundingRectangle().GetMax().y, 5.0f);
}

TEST(Shape2DConstructionTest, InnerLineIsAnOpenShapeUnderItsPattern)
{
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    Shape2D inner({{10, 50}, {50, 70}, {90, 50}}, {0, 2, 0}, &pattern, false, false, false);
    EXPECT_EQ(inner.GetParentPattern(), &pattern);
    EXPECT_FALSE(inner.GetLineList().IsClosed());
    ExpectLines(inner, {{0, 1, 2, 1}});
    EXPECT_TRUE(pattern.GetLineList().IsClosed());
    EXPECT_FALSE(inner.IsPartialFabricAvailable());
    EXPECT_TRUE(pattern.IsPartialFabricAvailable());
}

TEST(Shape2DConstructionTest, HandlesBetweenBezierLinesAreConnectedAndNearHandlesBound)
{
    // Vertex 3 joins the handles of two Bezier lines; handle 1 lies 0.05 from vertex 0,
    // handle 5 lies 0.1 from vertex 6.
    const std::vector<vec2> positions = {{0, 0},  {0.05f, 0}, {4, 4}, {6, 0},
                                         {8, -4}, {11.9f, 0}, {12, 0}};
    const std::vector<int> kinds = {0, 3, 3, 0, 3, 3, 0};
    std::vector<std::vector<vec2>> grading;
    Shape2D shape(positions, kinds, nullptr, false, false, false, grading);
    ASSERT_EQ(shape.GetPointList().size(), 3u);
    EXPECT_TRUE(shape.GetPointList()[1]->IsHandleShared());
    ASSERT_EQ(shape.GetLineList().size(), 2u);
    EXPECT_TRUE(shape.GetLineList()[0]->GetControlPointList()[0]->getHandleBinded());
    EXPECT_FALSE(shape.GetLineList()[1]->GetControlPointList()[1]->getHandleBinded());

    Shape2D plain(positions, kinds, nullptr, false, false, false);
    EXPECT_FALSE(plain.GetPointList()[1]->IsHandleShared());
}

TEST(Shape2DConstructionTest, LinesTakeIdentitiesInOrderAndRepeatTheLast)
{
    const std::vector<CombinationGID> first = {CombinationGID(QString(), 1, 11, false, false),
                                               CombinationGID(QString(), 1, 12, false, false)};
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, false, false, first, {});
    ASSERT_EQ(shape.GetLineList().size(), 4u);
    const unsigned expected[] = {11, 12, 12, 12};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shape.GetLineList()[i]->GetLineGID().GetLineGID(), expected[i]);
        EXPECT_EQ(shape.GetLineList()[i]->GetSecondGID(), CombinationGID());
    }

    const QString name = shape.GetName();
    shape.ReCreate({{0, 0}, {5, 0}, {5, 5}}, {0, 0, 0}, nullptr, true, false, false, {}, {});
    EXPECT_EQ(shape.GetName(), name);
    ASSERT_EQ(shape.GetLineList().size(), 3u);
    EXPECT_EQ(shape.GetLineList()[0]->GetLineGID(), CombinationGID());
}

TEST(Shape2DConstructionTest, PlacementCentresTheFrameOrTakesTheParentFrame)
{
    Shape2D centred(Square(10), nullptr, true, false, true);
    EXPECT_EQ(centred.GetTranslation(), vec2(5, 5));
    EXPECT_EQ(centred.GetPointList()[0]->GetPosition(), vec2(-5, -5));
    EXPECT_EQ(centred.GetPointList()[2]->GetPosition(), vec2(5, 5));
    EXPECT_EQ(centred.GetCenter(), vec2(5, 5));

    Transformer2D parent;
    parent.SetTranslation(vec2(100, 0));
    Shape2D placed(Square(10), &parent, true, false, true);
    EXPECT_EQ(placed.GetPointList()[0]->GetPosition(), vec2(-100, 0));
    EXPECT_EQ(placed.GetPointList()[2]->GetPosition(), vec2(-90, 10));
    const mat3 identity;
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(placed.GetMatrix()[i], identity[i], 1e-6f) << i;
    // A plain transformer is no pattern.
    EXPECT_EQ(placed.GetParentPattern(), nullptr);
}

TEST(Shape2DConstructionTest, PointsWithoutGradingGetOneEntryAndGradingListsAreKept)
{
    Shape2D plain(Square(10), nullptr, true, false, false);
    for (Point* p : plain.GetPointList())
        EXPECT_EQ(p->GetGradingPositionList().size(), 1u);

    std::vector<std::vector<vec2>> grading = {
        {{0, 0}, {-1, -1}}, {{10, 0}, {11, -1}}, {{10, 10}, {11, 11}}, {{0, 10}, {-1, 11}}};
    Shape2D graded(Square(10), {0, 0, 0, 0}, nullptr, true, false, false, grading);
    ASSERT_EQ(graded.GetPointList().size(), 4u);
    EXPECT_EQ(graded.GetPointList()[2]->GetGradingPositionList()[1], vec2(11, 11));

    graded.InsertGradingSize(0);
    EXPECT_EQ(graded.GetPointList()[2]->GetGradingPositionList().size(), 3u);
    EXPECT_EQ(graded.GetPointList()[2]->GetGradingPositionList()[0], vec2(10, 10));
    graded.DeleteGradingSize(0);
    std::vector<std::pair<Point*, vec2>> sizeOne;
    graded.GetGradingPositions(1, sizeOne);
    ASSERT_EQ(sizeOne.size(), 4u);
    EXPECT_EQ(sizeOne[0].second, vec2(-1, -1));
}

TEST(Shape2DConstructionTest, DrawColourFollowsTheShapeType)
{
    const Tessaline::ColorAndStyle* theme = Tessaline::ColorAndStyle::GetInstance();
    const auto rgb = [](const vec4& c) { return vec3(c.x, c.y, c.z); };
    const struct {
        Tessaline::ElementType type;
        bool hole;
        vec4 colour;
    } cases[] = {
        {Tessaline::ElementType::Pattern, true, theme->PatternColor},
        {Tessaline::ElementType::Shape2D, false, theme->InternalShapeColor},
        {Tessaline::ElementType::Shape2D, true, theme->DartColor},
        {Tessaline::ElementType::PatternBlock, false, theme->PatternColor},
        {Tessaline::ElementType::PrintTexture, false, theme->InternalShapeColor},
    };
    for (const auto& c : cases) {
        Shape2D shape;
        shape.Initialize(false, c.type);
        shape.Create(ShapeTestSupport::Square(10), nullptr, true, c.hole, false);
        EXPECT_EQ(shape.GetDrawColor(), rgb(c.colour)) << int(c.type) << " hole " << c.hole;
    }
}

TEST(Shape2DConstructionTest, NonSewnShapeIsBuiltOfChalkPointsOnItsPattern)
{
    Tessaline::Pattern pattern;
    pattern.Shape2D::Create(ShapeTestSupport::Square(100), nullptr, true, false, false);
    Shape2D shape;
    shape.Initialize(false, Tessaline::ElementType::DummyShape2D);
    shape.SetParentPattern(&pattern);
    shape.Create({{10, 10}, {20, 10}, {20, 30}}, nullptr, false, false, false);
    ASSERT_EQ(shape.GetPointList().size(), 3u);
    for (Tessaline::Point* point : shape.GetPointList())
        EXPECT_NE(dynamic_cast<Tessaline::ParametricChalkPoint*>(point), nullptr);
    EXPECT_EQ(shape.GetPointList()[2]->GetPosition(), vec2(20, 30));
    EXPECT_EQ(shape.GetDrawColor(), vec3(Tessaline::ColorAndStyle::GetInstance()->BaseLineColor.x,
                                         Tessaline::ColorAndStyle::GetInstance()->BaseLineColor.y,
                                         Tessaline::ColorAndStyle::GetInstance()->BaseLineColor.z));

    // A plain shape keeps plain points.
    Shape2D plain({{10, 10}, {20, 10}}, nullptr, false, false, false);
    EXPECT_EQ(dynamic_cast<Tessaline::ParametricChalkPoint*>(plain.GetPointList()[0]), nullptr);
}
