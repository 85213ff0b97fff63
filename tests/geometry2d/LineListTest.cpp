// The line list: the outline-wide length parameter, neighbours, nearest queries and
// magnetic snapping.
#include "LineTestSupport.h"

#include "annotation/Notch.h"
#include "geometry2d/LineList.h"

#include <gtest/gtest.h>

#include <QtCore/QPointF>

#include <cfloat>
#include <cmath>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

namespace {

// A square outline of side 25 (100 mm round), closed or open at (0, 0).
class SquareOutline {
  public:
    explicit SquareOutline(bool closed)
    {
        const vec2 corners[] = {{0, 0}, {25, 0}, {25, 25}, {0, 25}};
        for (const vec2& c : corners)
            points.push_back(b.MakePoint(c));
        points.push_back(closed ? points[0] : b.MakePoint({0, 0}));
        for (int i = 0; i < 4; ++i)
            lines.push_back(b.Straight(points[size_t(i)], points[size_t(i) + 1]));
        lines.UpdateIndex();
        lines.UpdateLengthParam(mat3());
    }
    LineBuilder b;
    std::vector<Point*> points;
    LineList lines;
};

} // namespace

TEST(LineListTest, EmptyListAnswersNotFound)
{
    LineList lines;
    EXPECT_FALSE(lines.IsClosed());
    EXPECT_EQ(lines.GetEntireLength(mat3()), 0.0f);
    vec2 closest;
    float alpha = 0.0f, param = 0.0f;
    EXPECT_EQ(lines.GetClosestLine({0, 0}, closest, alpha), nullptr);
    EXPECT_FALSE(lines.GetClosestLengthParam({0, 0}, param));
    EXPECT_EQ(lines.GetDistanceFromPoint({0, 0}, mat3()), FLT_MAX);
    EXPECT_EQ(lines.GetClosestControlPoint({0, 0}), nullptr);
    EXPECT_EQ(lines.GetPrev(0u), nullptr);
    EXPECT_EQ(lines.GetDrawPointCount(), 0u);
}

TEST(LineListTest, LengthParameterIsArcLengthOverTheTotal)
{
    SquareOutline square(true);
    EXPECT_TRUE(square.lines.IsClosed());
    EXPECT_FLOAT_EQ(square.lines.GetEntireLength(), 100.0f);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(square.lines[k]->GetStartLengthParam(), 0.25f * k);
        EXPECT_FLOAT_EQ(square.lines[k]->GetEndLengthParam(), 0.25f * (k + 1));
    }
    EXPECT_EQ(square.lines.back()->GetEndLengthParam(), 1.0f);
    float alpha = 0.0f;
    EXPECT_EQ(square.lines.GetLineAlpha(0.6f, alpha), square.lines[2]);
    EXPECT_NEAR(alpha, 0.4f, 1e-5f);
    const vec2 at = square.lines.GetPosition(0.6f);
    EXPECT_NEAR(at.x, 15.0f, 1e-4f);
    EXPECT_NEAR(at.y, 25.0f, 1e-4f);
    float param = 0.0f;
    EXPECT_TRUE(square.lines.GetClosestLengthParam({30, 10}, param));
    EXPECT_NEAR(param, 0.35f, 1e-6f);
}

TEST(LineListTest, LastLineEndsAtExactlyOneWithCurves)
{
    LineBuilder b;
    Point* p0 = b.MakePoint({0, 0});
    Point* p1 = b.MakePoint({33.3f, 0});
    Point* p2 = b.MakePoint({70.1f, 21.7f});
    LineList lines;
    lines.push_back(b.Straight(p0, p1));
    lines.push_back(b.Curve(p1, {{50, 40}}, p2, LINE_TYPE_QUADRATIC));
    lines.push_back(b.Curve(p2, {{30, 60}}, p0, LINE_TYPE_ARC));
    lines.UpdateLengthParam(mat3());
    EXPECT_EQ(lines.back()->GetEndLengthParam(), 1.0f);
    float sum = 0.0f;
    for (Line* l : lines)
        sum += l->Get2DLength(mat3());
    EXPECT_NEAR(lines[1]->GetStartLengthParam(), lines[0]->Get2DLength(mat3()) / sum, 1e-6f);
    EXPECT_EQ(lines[1]->GetStartLengthParam(), lines[0]->GetEndLengthParam());
}

// An outline of zero length gets equal shares of the parameter instead of NaN.
TEST(LineListTest, ZeroLengthOutlineHasDefinedParameters)
{
    LineBuilder b;
    Point* p = b.MakePoint({5, 5});
    Point* q = b.MakePoint({5, 5});
    LineList lines;
    lines.push_back(b.Straight(p, q));
    lines.push_back(b.Straight(q, p));
    lines.UpdateLengthParam(mat3());
    EXPECT_EQ(lines[0]->GetStartLengthParam(), 0.0f);
    EXPECT_EQ(lines[0]->GetEndLengthParam(), 0.5f);
    EXPECT_EQ(lines[1]->GetEndLengthParam(), 1.0f);
    float alpha = -1.0f;
    EXPECT_EQ(lines.GetLineAlpha(0.25f, alpha), lines[0]);
    EXPECT_FALSE(std::isnan(alpha));
    const vec2 at = lines.GetPosition(0.7f);
    EXPECT_EQ(at, vec2(5, 5));
    // A zero-length line inside a longer outline holds a single parameter.
    Point* r = b.MakePoint({15, 5});
    LineList mixed;
    mixed.push_back(b.Straight(p, q));
    mixed.push_back(b.Straight(q, r));
    mixed.UpdateLengthParam(mat3());
    EXPECT_EQ(mixed.GetLineAlpha(0.0f, alpha), mixed[0]);
    EXPECT_EQ(alpha, 0.0f);
}

TEST(LineListTest, ShortestDistancesWrapOnClosedLists)
{
    SquareOutline closed(true);
    EXPECT_NEAR(closed.lines.GetShortestDistance(0.9f, 0.1f), 20.0f, 1e-4f);
    EXPECT_NEAR(closed.lines.GetShortestDistance(0.1f, 0.9f), -20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(closed.lines.GetShortestDistanceInLengthParam(0.0f, 0.5f), -0.5f);
    EXPECT_FLOAT_EQ(closed.lines.GetShortestDistanceInLengthParam(0.5f, 0.0f), 0.5f);
    EXPECT_NEAR(closed.lines.GetShortestDistance(closed.lines[0], 0.5f, closed.lines[3], 0.5f),
                -25.0f, 1e-4f);

    SquareOutline open(false);
    EXPECT_FALSE(open.lines.IsClosed());
    EXPECT_NEAR(open.lines.GetShortestDistance(0.9f, 0.1f), -80.0f, 1e-4f);
    EXPECT_NEAR(open.lines.GetShortestDistance(0.1f, 0.9f), 80.0f, 1e-4f);
}

TEST(LineListTest, DirectedDistancesAndMiddles)
{
    SquareOutline closed(true);
    EXPECT_NEAR(closed.lines.GetDistance(0.8f, 0.2f, true, false), 40.0f, 1e-4f);
    EXPECT_NEAR(closed.lines.GetDistance(1.0f, 0.3f, true, false), 30.0f, 1e-4f);
    EXPECT_NEAR(closed.lines.GetDistance(0.2f, 0.8f, false, false), 40.0f, 1e-4f);
    EXPECT_NEAR(closed.lines.GetMiddleLengthParam(0.9f, 0.3f, true), 0.1f, 1e-6f);
    EXPECT_NEAR(closed.lines.GetMiddleLengthParam(0.8f, 0.2f, true), 1.0f, 1e-6f);
    EXPECT_NEAR(closed.lines.GetMiddleLengthParam(0.2f, 0.6f, true), 0.4f, 1e-6f);
    closed.lines.SetLengthForMesh(50.0f);
    EXPECT_NEAR(closed.lines.GetDistance(0.2f, 0.6f, true), 20.0f, 1e-5f);

    SquareOutline open(false);
    EXPECT_EQ(open.lines.GetDistance(0.8f, 0.2f, true, false), -1.0f);
    EXPECT_EQ(open.lines.GetMiddleLengthParam(0.8f, 0.2f, true), -1.0f);
}

TEST(LineListTest, Neighbours)
{
    SquareOutline closed(true);
    LineList& l = closed.lines;
    EXPECT_EQ(l.GetPrev(0u), l[3]);
    EXPECT_EQ(l.GetNext(3u), l[0]);
    EXPECT_EQ(l.GetNext(l[1]), l[2]);
    EXPECT_EQ(l.GetPrev(closed.points[2]), l[1]);
    EXPECT_EQ(l.GetNext(closed.points[2]), l[2]);
    EXPECT_EQ(l.GetLineIndex(l[2]), 2u);

    SquareOutline open(false);
    EXPECT_EQ(open.lines.GetPrev(0u), nullptr);
    EXPECT_EQ(open.lines.GetNext(3u), nullptr);

    LineBuilder b;
    Point* p = b.MakePoint({0, 0});
    LineList single;
    single.push_back(b.Curve(p, {{10, 10}}, p, LINE_TYPE_SPLINE));
    EXPECT_EQ(single.GetPrev(single[0]), single[0]);
    EXPECT_EQ(single.GetNext(single[0]), single[0]);
    EXPECT_EQ(single.GetPrev(0u), nullptr);
    EXPECT_EQ(single.GetNext(0u), nullptr);
    EXPECT_EQ(single.GetPrev(closed.lines[0]), nullptr);
}

TEST(LineListTest, TangentAtAJointIsTheMeanOfBothLines)
{
    SquareOutline square(true);
    vec2 position, tangent;
    square.lines.GetPositionAndTangent(0.25f, true, position, tangent);
    EXPECT_NEAR(position.x, 25.0f, 1e-4f);
    EXPECT_NEAR(tangent.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(tangent.y, std::sqrt(0.5f), 1e-5f);
    square.lines.GetPositionAndTangent(0.1f, true, position, tangent);
    EXPECT_EQ(tangent, vec2(1, 0));
}

TEST(LineListTest, NearestLineAndDistanceUnderATransform)
{
    SquareOutline square(true);
    vec2 closest;
    float alpha = 0.0f;
    EXPECT_EQ(square.lines.GetClosestLine({30, 20}, closest, alpha), square.lines[1]);
    EXPECT_NEAR(alpha, 0.8f, 1e-6f);
    float limit = 2.0f;
    EXPECT_EQ(square.lines.GetClosestLine({30, 20}, closest, alpha, limit), nullptr);
    mat3 twice;
    twice(0, 0) = 2.0f;
    twice(1, 1) = 2.0f;
    EXPECT_NEAR(square.lines.GetDistanceFromPoint({30, 20}, twice, closest), 10.0f, 1e-4f);
    EXPECT_EQ(closest, vec2(25, 20));
}

TEST(LineListTest, MagneticSnapping)
{
    LineBuilder b;
    LineList lines;
    Point* p0 = b.MakePoint({0, 0});
    Point* p1 = b.MakePoint({100, 0});
    Line* line = b.Straight(p0, p1);
    lines.push_back(line);
    lines.UpdateLengthParam(mat3());
    LineList magnets;
    magnets.push_back(line);
    const std::vector<float> candidate{0.004f}; // 0.1 mm from alpha 0.003

    // With ends and notches: the start 0.3 mm away wins over a candidate 0.1 mm away.
    float alpha = 0.003f;
    lines.MakeMagnetic(magnets, candidate, line, alpha, 1.0f, true);
    EXPECT_EQ(alpha, 0.0f);
    // Without: the candidate wins.
    alpha = 0.003f;
    lines.MakeMagnetic(magnets, candidate, line, alpha, 1.0f, false);
    EXPECT_EQ(alpha, 0.004f);
    // Far from everything: unchanged.
    alpha = 0.5f;
    lines.MakeMagnetic(magnets, candidate, line, alpha, 1.0f, true);
    EXPECT_EQ(alpha, 0.5f);

    // A notch 0.5 mm from the end never attracts; a notch attracts within the snap distance.
    line->AddNotch(0.995f);
    line->AddNotch(0.4f);
    line->AddNotch(0.4005f); // 0.05 mm from the previous: counted once
    alpha = 0.9935f;
    lines.MakeMagnetic(magnets, {}, line, alpha, 0.2f, true);
    EXPECT_EQ(alpha, 0.9935f);
    alpha = 0.405f;
    lines.MakeMagnetic(magnets, {}, line, alpha, 1.0f, true);
    EXPECT_EQ(alpha, 0.4f);
    alpha = 0.405f;
    lines.MakeMagnetic(magnets, {}, line, alpha, 1.0f, false);
    EXPECT_EQ(alpha, 0.405f);
}

TEST(LineListTest, CloningRepointsCopiesToTheNewPoints)
{
    SquareOutline square(true);
    PointList original(false);
    for (size_t i = 0; i < 4; ++i)
        original.push_back(square.points[i]);
    original.UpdateIndex();
    PointList cloned(true);
    for (Point* p : original)
        cloned.push_back(new Point(*p));
    LineList copy;
    copy.SetOwnsElements(true);
    copy.CloningFrom(square.lines, &cloned);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_NE(copy[0], square.lines[0]);
    EXPECT_EQ(copy[0]->GetStartPt(), cloned[0]);
    EXPECT_EQ(copy[3]->GetEndPt(), cloned[0]);
    EXPECT_TRUE(copy.IsClosed());
    copy.DeleteAll(true);
}

TEST(LineListTest, DrawPolylineOfTheOutline)
{
    LineBuilder b;
    Point* p0 = b.MakePoint({0, 0});
    Point* p1 = b.MakePoint({100, 0});
    Point* p2 = b.MakePoint({100, 100});
    LineList lines;
    lines.push_back(b.Straight(p0, p1));
    lines.push_back(b.Curve(p1, {{150, 50}}, p2, LINE_TYPE_QUADRATIC));
    lines.push_back(b.Curve(p2, {{50, 50}}, p0, LINE_TYPE_ARC)); // collinear: no draw points
    const unsigned count = lines.GetDrawPointCount();
    EXPECT_EQ(count, 1u + unsigned(lines[1]->GetDrawCurvePoints().size() - 1) + 1u);
    std::vector<QPointF> out(count);
    lines.GetDrawPointList(out.data());
    EXPECT_EQ(out.front(), QPointF(0, 0));
    EXPECT_EQ(out[1], QPointF(100, 0));
    EXPECT_EQ(out.back(), QPointF(100, 100));

    // A quadratic line that lost its control point counts its one point, not size - 1.
    lines[1]->EraseControlPointExceptInstance(0, false);
    lines[1]->UpdateCurve();
    ASSERT_TRUE(lines[1]->GetDrawCurvePoints().empty());
    EXPECT_EQ(lines.GetDrawPointCount(), 3u);
}
