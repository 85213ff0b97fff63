#include "core/geometry/ImportedOutlineCleanup.h"

#include "cloth/DirectionAngle.h"
#include "core/system/CommonUtility.h"
#include "core/geometry/OutlinePointList.h"
#include "exchange/DXFPoint.h"
#include "support/ReportTestSupport.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Tessaline::DXFPoint;
using Marks = std::vector<bool>;
using Outline = std::vector<DXFPoint>;
using Types = std::vector<int>;

constexpr double kPi = 3.14159265358979323846;
constexpr float kImportTolerance = 0.55f;

// A small fixed noise in [-amplitude, amplitude], different for each k.
float Noise(int k, float amplitude)
{
    return amplitude * float(std::sin(k * 12.9898 + 0.5));
}

DXFPoint TurnPoint(const vec2& position, int type)
{
    DXFPoint point(position, type, false);
    point.SetTurnPoint(true);
    return point;
}

Outline FromPositions(const std::vector<vec2>& positions)
{
    Outline outline;
    for (const vec2& p : positions)
        outline.emplace_back(p, 0, false);
    return outline;
}

std::vector<vec2> PositionsOf(const Outline& outline)
{
    std::vector<vec2> positions;
    for (const DXFPoint& p : outline)
        positions.push_back(p.GetPosition());
    return positions;
}

Types TypesOf(const Outline& outline)
{
    Types types;
    for (const DXFPoint& p : outline)
        types.push_back(p.GetPointType());
    return types;
}

// Type 2 everywhere except at the given corners.
Types CurveTypesWithCorners(std::size_t n, const std::vector<std::size_t>& corners)
{
    Types types(n, 2);
    for (const std::size_t c : corners)
        types[c] = 0;
    return types;
}

// A 96 by 64 rectangle sampled every 4 units from its lower left corner, counter-clockwise,
// each side point moved off its side by up to 0.05. Its corners are points 0, 24, 40 and 64.
std::vector<vec2> JitteredRectangle()
{
    const vec2 corners[] = {{0, 0}, {96, 0}, {96, 64}, {0, 64}};
    std::vector<vec2> points;
    int k = 0;
    for (int side = 0; side < 4; ++side) {
        const vec2 from = corners[side];
        const vec2 to = corners[(side + 1) % 4];
        const int steps = int((to - from).getDistance() / 4);
        const vec2 along = (to - from) / float(steps);
        const vec2 across(-along.y / 4, along.x / 4); // unit normal of the side
        for (int s = 0; s < steps; ++s, ++k)
            points.push_back(from + along * float(s) + across * (s == 0 ? 0 : Noise(k, 0.05f)));
    }
    return points;
}

// 48 points of a circle of radius 30, each off the circle by up to 0.05.
std::vector<vec2> NoisyCircle()
{
    std::vector<vec2> points;
    for (int k = 0; k < 48; ++k) {
        const double angle = 2 * kPi * k / 48;
        const double r = 30 + Noise(k, 0.05f);
        points.emplace_back(float(r * std::cos(angle)), float(r * std::sin(angle)));
    }
    return points;
}

// A closed regular 36-gon of side 5.
std::vector<vec2> RegularPolygon36()
{
    const double radius = 5 / (2 * std::sin(kPi / 36));
    std::vector<vec2> points;
    for (int k = 0; k < 36; ++k) {
        const double angle = 2 * kPi * k / 36;
        points.emplace_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)));
    }
    return points;
}

struct CleanupResult {
    Outline output;
    Marks deleted;
};

CleanupResult CleanUp(Outline points, bool closed)
{
    CleanupResult result;
    EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(points, result.output, result.deleted,
                                                              closed, kImportTolerance, false));
    return result;
}

TEST(ImportedOutlineCleanup, TurnAngleFromOneDirectionToAnother)
{
    struct Case {
        vec2 a;
        vec2 b;
        float expected;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},    {{0, 1}, {1, 0}, 270},  {{2, 0}, {5, 0}, 0},
        {{1, 1}, {-1, 1}, 90},   {{-1, 0}, {0, -3}, 90}, {{0, -1}, {1, 0}, 90},
        {{1, 0}, {-1, 0}, 180},  {{0, 0}, {0, 1}, 90},   {{1, 0}, {0, 0}, 0},
        {{1, 1e-7f}, {1, 0}, 0}, // just below a full turn rounds to no turn, never to 360
    };
    for (const Case& c : cases) {
        const float turn = GetAngle(c.a, c.b);
        EXPECT_NEAR(turn, c.expected, 1e-4f)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        EXPECT_GE(turn, 0.0f);
        EXPECT_LT(turn, 360.0f);
    }
}

TEST(ImportedOutlineCleanup, OnlyPlainCurvePointsAreDeletable)
{
    EXPECT_TRUE(DXFPoint(vec2(1, 2), 2, false).IsDeletable());
    EXPECT_FALSE(DXFPoint(vec2(1, 2), 0, false).IsDeletable());
    EXPECT_FALSE(DXFPoint(vec2(1, 2), 2, true).IsDeletable());
    EXPECT_FALSE(DXFPoint(vec2(1, 2), 2, false, {vec2(1, 3)}).IsDeletable());
    EXPECT_TRUE(TurnPoint(vec2(1, 2), 2).IsDeletable());

    // Copies keep every field.
    DXFPoint original(vec2(3, 4), 2, true, {vec2(5, 6)});
    original.SetTurnPoint(true);
    const DXFPoint copy(original);
    EXPECT_EQ(copy.GetPosition(), vec2(3, 4));
    EXPECT_EQ(copy.GetPointType(), 2);
    EXPECT_TRUE(copy.IsNotchPoint());
    EXPECT_TRUE(copy.IsTurnPoint());
    EXPECT_EQ(copy.GradingPositionList(), std::vector<vec2>{vec2(5, 6)});
}

TEST(ImportedOutlineCleanup, DeletedListMarksPointsCloseToTheLastKeptPoint)
{
    struct Case {
        const char* name;
        Outline points;
        bool pair;
        Marks expected;
    };
    const DXFPoint p0({0, 0}, 0, false), p10({10, 0}, 0, false);
    const DXFPoint corner5({5, 0}, 0, false), corner52({5.2f, 0}, 0, false);
    const DXFPoint curve5({5, 0}, 2, false), curve52({5.2f, 0}, 2, false);
    const DXFPoint graded5({5, 0}, 2, false, {vec2(5, 1)}), notch5({5, 0}, 2, true);
    const Case cases[] = {
        {"nothing", {}, false, {}},
        {"one point", {p0}, true, {false}},
        {"two points alone are both kept",
         FromPositions({{0, 0}, {0.1f, 0}}),
         false,
         {false, false}},
        {"two points paired", FromPositions({{0, 0}, {0.1f, 0}}), true, {false, true}},
        {"a point close to the first goes",
         FromPositions({{0, 0}, {0.2f, 0}, {1.2f, 0}}),
         false,
         {false, true, false}},
        {"the last point stays, the one before it goes",
         FromPositions({{0, 0}, {1, 0}, {1.2f, 0}}),
         false,
         {false, true, false}},
        {"each point is compared with the last one kept",
         FromPositions({{0, 0}, {0.3f, 0}, {0.6f, 0}, {0.9f, 0}, {1.2f, 0}, {10, 0}}),
         false,
         {false, true, false, true, false, false}},
        {"of two plain points the later goes",
         {p0, corner5, corner52, p10},
         false,
         {false, false, true, false}},
        {"an earlier turn point stays",
         {p0, TurnPoint({5, 0}, 0), corner52, p10},
         false,
         {false, false, true, false}},
        {"a later turn point stays",
         {p0, corner5, TurnPoint({5.2f, 0}, 0), p10},
         false,
         {false, true, false, false}},
        {"of two turn points the later goes",
         {p0, TurnPoint({5, 0}, 0), TurnPoint({5.2f, 0}, 0), p10},
         false,
         {false, false, true, false}},
        {"a deletable earlier point: the later goes all the same",
         {p0, curve5, TurnPoint({5.2f, 0}, 0), p10},
         false,
         {false, false, true, false}},
        {"a deletable later turn point goes",
         {p0, corner5, TurnPoint({5.2f, 0}, 2), p10},
         false,
         {false, false, true, false}},
        {"a graded curve point is no deletable one",
         {p0, graded5, TurnPoint({5.2f, 0}, 0), p10},
         false,
         {false, true, false, false}},
        {"a notch curve point is no deletable one",
         {p0, notch5, TurnPoint({5.2f, 0}, 0), p10},
         false,
         {false, true, false, false}},
        {"two curve points", {p0, curve5, curve52, p10}, false, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marks deleted = {true, true, true, true, true, true, true, true}; // cleared first
        Tessaline::GetDeletedList(c.points, deleted, kImportTolerance, c.pair, false);
        EXPECT_EQ(deleted, c.expected);
    }
}

TEST(ImportedOutlineCleanup, DeletedListComparesGradedSizesOnRequest)
{
    // Far apart in the base size, close in the graded size.
    const Outline graded = {DXFPoint({0, 0}, 0, false, {vec2(0, 0)}),
                            DXFPoint({5, 0}, 0, false, {vec2(0.3f, 0)}),
                            DXFPoint({10, 0}, 0, false, {vec2(10, 0)})};
    Marks deleted;
    Tessaline::GetDeletedList(graded, deleted, kImportTolerance, false, true);
    EXPECT_EQ(deleted, (Marks{false, true, false}));
    Tessaline::GetDeletedList(graded, deleted, kImportTolerance, false, false);
    EXPECT_EQ(deleted, (Marks{false, false, false}));

    // The sizes compared are those of the first point: here none.
    Outline firstUngraded = graded;
    firstUngraded[0] = DXFPoint({0, 0}, 0, false);
    firstUngraded[2] = DXFPoint({10, 0}, 0, false, {vec2(0.31f, 0)});
    Tessaline::GetDeletedList(firstUngraded, deleted, kImportTolerance, false, true);
    EXPECT_EQ(deleted, (Marks{false, false, false}));
}

TEST(ImportedOutlineCleanup, ThinningARunKeepsItsEndsAndReportsItsInnerMarks)
{
    const Outline run = {DXFPoint({0, 0}, 0, false), DXFPoint({0.3f, 0}, 2, false),
                         DXFPoint({2, 0}, 2, false), DXFPoint({2.2f, 0}, 2, false),
                         DXFPoint({4, 0}, 2, false), DXFPoint({4.1f, 0}, 0, false)};
    Outline output = {DXFPoint({-5, 0}, 0, false)};
    Marks deleted = {false};
    Tessaline::DeleteCloseCurvePoint(run, output, deleted, kImportTolerance, false);
    EXPECT_EQ(PositionsOf(output), (std::vector<vec2>{{-5, 0}, {0, 0}, {2, 0}, {4.1f, 0}}));
    EXPECT_EQ(deleted, (Marks{false, true, false, true, true}));
}

TEST(ImportedOutlineCleanup, SquareKeepsItsFourCorners)
{
    const std::vector<vec2> square = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    const CleanupResult result = CleanUp(FromPositions(square), true);
    EXPECT_EQ(PositionsOf(result.output), square);
    EXPECT_EQ(TypesOf(result.output), (Types{0, 0, 0, 0}));
    EXPECT_EQ(result.deleted, Marks(4, false));
}

TEST(ImportedOutlineCleanup, RegularPolygonOfShortSidesBecomesOneCurve)
{
    const std::vector<vec2> polygon = RegularPolygon36();
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        Outline points = FromPositions(polygon);
        Outline output;
        Marks deleted;
        EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(points, output, deleted, closed,
                                                                  kImportTolerance, false));
        const Types detected = CurveTypesWithCorners(36, {0});
        EXPECT_EQ(TypesOf(points), detected); // the input's types are rewritten
        EXPECT_EQ(PositionsOf(output), polygon);
        EXPECT_EQ(deleted, Marks(36, false));
        // An open outline whose ends are apart ends in a corner.
        EXPECT_EQ(TypesOf(output), closed ? detected : CurveTypesWithCorners(36, {0, 35}));
    }
}

TEST(ImportedOutlineCleanup, JitteredRectangleHasItsFourCornersAndStraightCurves)
{
    const std::vector<vec2> rectangle = JitteredRectangle();
    ASSERT_EQ(rectangle.size(), 80u);
    const CleanupResult result = CleanUp(FromPositions(rectangle), true);
    EXPECT_EQ(PositionsOf(result.output), rectangle);
    EXPECT_EQ(TypesOf(result.output), CurveTypesWithCorners(80, {0, 24, 40, 64}));
    EXPECT_EQ(result.deleted, Marks(80, false));
}

TEST(ImportedOutlineCleanup, CloseAndRepeatedPointsOfARectangleAreThinnedOut)
{
    // A point 0.2 further along the bottom side after point 10, and point 50 of the top
    // side (which runs towards -x) repeated.
    const std::vector<vec2> rectangle = JitteredRectangle();
    std::vector<vec2> noisy = rectangle;
    noisy.insert(noisy.begin() + 51, rectangle[50]);
    noisy.insert(noisy.begin() + 11, rectangle[10] + vec2(0.2f, 0));
    ASSERT_EQ(noisy.size(), 82u);

    const CleanupResult result = CleanUp(FromPositions(noisy), true);
    EXPECT_EQ(PositionsOf(result.output), rectangle);
    EXPECT_EQ(TypesOf(result.output), CurveTypesWithCorners(80, {0, 24, 40, 64}));
    Marks expectedMarks(82, false);
    expectedMarks[11] = true;
    expectedMarks[52] = true;
    EXPECT_EQ(result.deleted, expectedMarks);
}

TEST(ImportedOutlineCleanup, NoisyCircleBecomesOneCurveThatSmoothsOntoTheCircle)
{
    const std::vector<vec2> circle = NoisyCircle();
    std::vector<vec2> points = circle;
    Types types(circle.size(), 0);
    std::vector<vec2> cleanPoints = {vec2(1, 1)}; // replaced, not appended to
    Types cleanTypes = {5};
    EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(
        points, types, cleanPoints, cleanTypes, true, kImportTolerance, false));
    EXPECT_EQ(cleanPoints, circle);
    EXPECT_EQ(cleanTypes, CurveTypesWithCorners(48, {0}));

    const CleanupResult result = CleanUp(FromPositions(circle), true);
    EXPECT_EQ(PositionsOf(result.output), circle);
    EXPECT_EQ(TypesOf(result.output), cleanTypes);
    EXPECT_EQ(result.deleted, Marks(48, false));

    // Smoothing the cleaned outline resamples the curve evenly and keeps it on the circle.
    std::vector<vec2> cleanOutline = PositionsOf(result.output);
    Types cleanOutlineTypes = TypesOf(result.output);
    std::vector<vec2> smooth;
    Types smoothTypes;
    Tessaline::MakeSmoothPointListAndPointTypeList(cleanOutline, cleanOutlineTypes, smooth,
                                                   smoothTypes, 10, true);
    ASSERT_GT(smooth.size(), 48u);
    EXPECT_EQ(smoothTypes, CurveTypesWithCorners(smooth.size(), {0}));
    const float spacing = (smooth[1] - smooth[0]).getDistance();
    for (std::size_t i = 0; i < smooth.size(); ++i) {
        EXPECT_NEAR(smooth[i].getDistance(), 30.0f, 0.15f) << i;
        const vec2 next = smooth[(i + 1) % smooth.size()];
        EXPECT_NEAR((next - smooth[i]).getDistance(), spacing, 0.1f * spacing) << i;
    }
}

TEST(ImportedOutlineCleanup, SpikeAndRepeatedPointOnAnOpenCurvedPolyline)
{
    // A long lead-in, a quarter arc of radius 40 in 23 pieces with point 5 repeated and a
    // spike pushed 6 out between points 11 and 12, and a long tail.
    std::vector<vec2> arc;
    for (int k = 0; k <= 23; ++k) {
        const double angle = kPi / 2 * k / 23;
        arc.emplace_back(float(40 * std::cos(angle)), float(40 * std::sin(angle)));
    }
    const double spikeAngle = kPi / 2 * 11.5 / 23;
    const vec2 spike(float(46 * std::cos(spikeAngle)), float(46 * std::sin(spikeAngle)));

    std::vector<vec2> polyline = {{40, -30}};
    std::vector<vec2> expectedPoints = polyline;
    for (int k = 0; k <= 23; ++k) {
        polyline.push_back(arc[k]);
        expectedPoints.push_back(arc[k]);
        if (k == 5)
            polyline.push_back(arc[k]);
        if (k == 11) {
            polyline.push_back(spike);
            expectedPoints.push_back(spike);
        }
    }
    polyline.emplace_back(-30, 40);
    expectedPoints.emplace_back(-30, 40);
    ASSERT_EQ(polyline.size(), 28u);

    const CleanupResult result = CleanUp(FromPositions(polyline), false);
    EXPECT_EQ(PositionsOf(result.output), expectedPoints);
    // Output indices: 0 lead-in start, 1 arc start, 12 the spike's foot before it, 13 the
    // spike, 14 its foot after it, 25 arc end, 26 tail end.
    EXPECT_EQ(TypesOf(result.output), CurveTypesWithCorners(27, {0, 1, 12, 13, 14, 25, 26}));
    Marks expectedMarks(28, false);
    expectedMarks[7] = true; // the repeat of arc point 5
    EXPECT_EQ(result.deleted, expectedMarks);
}

TEST(ImportedOutlineCleanup, ShortAndMismatchedInputs)
{
    // No points: nothing appended, marks cleared.
    Outline none;
    Outline output = {DXFPoint({7, 7}, 2, false)};
    Marks deleted = {true};
    EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(none, output, deleted, true,
                                                              kImportTolerance, false));
    EXPECT_EQ(output.size(), 1u);
    EXPECT_TRUE(deleted.empty());

    // Appended after earlier content: the ends set are those of the new outline.
    Outline open = FromPositions({{0, 0}, {30, 0}, {30, 30}});
    EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(open, output, deleted, false,
                                                              kImportTolerance, false));
    EXPECT_EQ(TypesOf(output), (Types{2, 0, 0, 0}));

    // Two points: both corners.
    const CleanupResult two = CleanUp(FromPositions({{0, 0}, {1, 0}}), false);
    EXPECT_EQ(TypesOf(two.output), (Types{0, 0}));
    EXPECT_EQ(two.deleted, (Marks{false, false}));

    // A type list shorter than the point list: the points without a type are corners.
    std::vector<vec2> points = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    Types types = {0, 2};
    std::vector<vec2> outPoints;
    Types outTypes;
    EXPECT_TRUE(Tessaline::MakeRightPointListAndPointTypeList(points, types, outPoints, outTypes,
                                                              true, kImportTolerance, false));
    EXPECT_EQ(outPoints, points);
    EXPECT_EQ(outTypes, (Types{0, 2, 0, 0}));
}

struct ImportedOutlineCheckTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

TEST_F(ImportedOutlineCheckTest, ThinningARunOfTwoPointsIsAnInternalError)
{
    const Outline run = {DXFPoint({0, 0}, 0, false), DXFPoint({0.1f, 0}, 0, false)};
    Outline output;
    Marks deleted;
    EXPECT_THROW(Tessaline::DeleteCloseCurvePoint(run, output, deleted, kImportTolerance, false),
                 std::exception);
    EXPECT_EQ(QorTestSupport::BugReportFiles().size(), 1);
    EXPECT_TRUE(output.empty());
    EXPECT_TRUE(deleted.empty());
}

} // namespace
