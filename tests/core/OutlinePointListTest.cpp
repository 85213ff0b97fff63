#include "core/geometry/OutlinePointList.h"

#include "core/system/CommonUtility.h"
#include "support/ReportTestSupport.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kOutlinePi = 3.14159265358979323846;

using Points = std::vector<vec2>;
using Types = std::vector<int>;

// Twice the signed area of a closed polygon: positive when it runs counter-clockwise.
double SignedDoubleArea(const Points& points)
{
    double area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += cross(points[i], points[(i + 1) % points.size()]);
    return area;
}

// The indices of the points of type 0.
std::vector<std::size_t> CornerIndices(const Types& types)
{
    std::vector<std::size_t> corners;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == 0)
            corners.push_back(i);
    }
    return corners;
}

// The four axis points of an outline of n points (n a multiple of 4).
std::vector<std::size_t> QuarterIndices(std::size_t n)
{
    return {0, n / 4, n / 2, 3 * n / 4};
}

// Arc length of the point q, which lies on the polyline, measured from polyline[0].
double ArcLengthOf(const Points& polyline, const vec2& q)
{
    double passed = 0.0;
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        const vec2 a = polyline[k];
        const vec2 b = polyline[k + 1];
        const double length = (b - a).getDistance();
        const double along = (q - a).getDistance();
        if (std::fabs(along + (b - q).getDistance() - length) < 1e-3)
            return passed + along;
        passed += length;
    }
    return -1.0; // not on the polyline
}

TEST(OutlinePointList, CirclePointCountFollowsTheRadius)
{
    struct Case {
        float radius;
        std::size_t count;
    };
    const Case cases[] = {{0.5f, 12},
                          {4.9f, 12},
                          {5.0f, 16},
                          {9.99f, 16},
                          {10, 20},
                          {250, 20},
                          {std::numeric_limits<float>::quiet_NaN(), 20}};
    for (const Case& c : cases) {
        Points points;
        Types types;
        Tessaline::CreateCircleShapeData(vec2(3, -2), c.radius, points, types);
        ASSERT_EQ(points.size(), c.count) << "radius " << c.radius;
        ASSERT_EQ(types.size(), c.count);
        // Exactly the four axis points are corners.
        EXPECT_EQ(CornerIndices(types), QuarterIndices(c.count)) << "radius " << c.radius;
        for (const int type : types)
            EXPECT_TRUE(type == 0 || type == 2);
    }
}

TEST(OutlinePointList, CircleRunsCounterClockwiseFromTheTopWithoutClosingCopy)
{
    const vec2 center(0, 0);
    Points points;
    Types types;
    Tessaline::CreateCircleShapeData(center, 10, points, types);
    ASSERT_EQ(points.size(), 20u);
    MathExpect::ExpectNear(points[0], vec2(0, 10), 1e-5f);
    MathExpect::ExpectNear(points[5], vec2(-10, 0), 1e-5f);
    MathExpect::ExpectNear(points[10], vec2(0, -10), 1e-5f);
    MathExpect::ExpectNear(points[15], vec2(10, 0), 1e-5f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR((points[i] - center).getDistance(), 10.0f, 1e-5f);
        const vec2 next = points[(i + 1) % points.size()];
        EXPECT_NEAR((next - points[i]).getDistance(), 2 * 10 * std::sin(kOutlinePi / 20), 1e-4)
            << "even spacing at " << i;
    }
    EXPECT_GT(SignedDoubleArea(points), 0.0);
    EXPECT_GT((points.back() - points.front()).getDistance(), 1.0f);

    const Types expected16 = {0, 2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2};
    Points circle16;
    Types types16;
    Tessaline::CreateCircleShapeData(center, 5, circle16, types16);
    EXPECT_EQ(types16, expected16);
}

TEST(OutlinePointList, ShapeDataAppendsToTheLists)
{
    Points points = {vec2(100, 100)};
    Types types = {7};
    Tessaline::CreateCircleShapeData(vec2(0, 0), 1, points, types);
    Tessaline::CreateEllipseShapeData(vec2(0, 0), vec2(2, 2), points, types, false);
    ASSERT_EQ(points.size(), 1u + 12u + 12u);
    ASSERT_EQ(types.size(), points.size());
    EXPECT_EQ(points[0], vec2(100, 100));
    EXPECT_EQ(types[0], 7);
    EXPECT_EQ(types[1], 0);
    EXPECT_EQ(types[13], 0);
}

TEST(OutlinePointList, EllipseFillsTheDraggedRectangle)
{
    struct Case {
        const char* name;
        vec2 p1;
        vec2 p2;
        bool circle;
        vec2 center;
        float radiusX; // signed: the first point lies at center + (0, radiusY)
        float radiusY;
        std::size_t count;
    };
    const Case cases[] = {
        {"ellipse", {0, 0}, {10, 4}, false, {5, 2}, 5, 2, 16},
        {"ellipse dragged backwards", {10, 4}, {0, 0}, false, {5, 2}, -5, -2, 16},
        {"ellipse dragged up-left", {10, 0}, {0, 4}, false, {5, 2}, -5, 2, 16},
        // Both radii below 5, but half the diagonal is 5.
        {"ellipse sized by its half diagonal", {0, 0}, {6, 8}, false, {3, 4}, 3, 4, 16},
        {"circle", {0, 0}, {10, 4}, true, {5, 5}, 5, 5, 16},
        {"circle dragged backwards", {10, 4}, {0, 0}, true, {5, -1}, 5, 5, 16},
        {"circle dragged down-right", {0, 0}, {4, -20}, true, {10, -10}, 10, 10, 20},
        {"circle of the taller side", {0, 0}, {6, 8}, true, {4, 4}, 4, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points points;
        Types types;
        Tessaline::CreateEllipseShapeData(c.p1, c.p2, points, types, c.circle);
        ASSERT_EQ(points.size(), c.count);
        EXPECT_EQ(CornerIndices(types), QuarterIndices(c.count));
        MathExpect::ExpectNear(points[0], c.center + vec2(0, c.radiusY), 1e-5f);
        MathExpect::ExpectNear(points[c.count / 4], c.center - vec2(c.radiusX, 0), 1e-5f);
        for (const vec2& p : points) {
            const float u = (p.x - c.center.x) / c.radiusX;
            const float v = (p.y - c.center.y) / c.radiusY;
            EXPECT_NEAR(u * u + v * v, 1.0f, 1e-5f);
        }
        // The direction of travel follows the signs of the drag.
        const bool counterClockwise = c.radiusX * c.radiusY > 0;
        EXPECT_EQ(SignedDoubleArea(points) > 0, counterClockwise);
    }
}

TEST(OutlinePointList, ValidPositionListTidiesTheEnds)
{
    using Grading = std::vector<std::vector<vec2>>;
    struct Case {
        const char* name;
        Points points;
        Types types;
        Grading grading;
        bool closedIn;
        Points expectedPoints;
        Types expectedTypes;
        std::size_t expectedGrading;
        bool expectedClosed;
    };
    const vec2 a(0, 0), b(10, 0), c(10, 10), nearA(0.05f, 0.05f), offA(0.1f, 0);
    const Grading four(4, Points{vec2(1, 1)});
    const Grading two(2, Points{vec2(1, 1)});
    const Case cases[] = {
        {"duplicate end removed with its grading",
         {a, b, c, nearA},
         {2, 0, 2, 0},
         four,
         false,
         {a, b, c},
         {0, 0, 2},
         3,
         true},
        {"grading of another count is left alone",
         {a, b, c, nearA},
         {0, 0, 2, 2},
         two,
         false,
         {a, b, c},
         {0, 0, 2},
         2,
         true},
        {"a control point at the end stays",
         {a, b, c, nearA},
         {0, 0, 0, 3},
         four,
         false,
         {a, b, c, nearA},
         {0, 0, 0, 3},
         4,
         true},
        {"a quadratic point at the end stays",
         {a, b, c, a},
         {0, 0, 0, 1},
         {},
         false,
         {a, b, c, a},
         {0, 0, 0, 1},
         0,
         true},
        {"ends 0.1 apart stay open",
         {a, b, c, offA},
         {2, 2, 2, 2},
         {},
         false,
         {a, b, c, offA},
         {0, 2, 2, 0},
         0,
         false},
        {"an outline already closed keeps its last type",
         {a, b, c},
         {0, 0, 2},
         {},
         true,
         {a, b, c},
         {0, 0, 2},
         0,
         true},
        {"a single point is no closed outline", {a}, {2}, four, false, {a}, {0}, 4, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Points points = t.points;
        Types types = t.types;
        Grading grading = t.grading;
        bool closed = t.closedIn;
        Tessaline::GetValidPositionList(points, types, grading, closed);
        EXPECT_EQ(points, t.expectedPoints);
        EXPECT_EQ(types, t.expectedTypes);
        EXPECT_EQ(grading.size(), t.expectedGrading);
        EXPECT_EQ(closed, t.expectedClosed);
    }

    // Empty lists: nothing at all happens.
    Points noPoints;
    Types oneType = {2};
    Grading grading;
    bool closed = false;
    Tessaline::GetValidPositionList(noPoints, oneType, grading, closed);
    EXPECT_EQ(oneType, Types{2});
    EXPECT_FALSE(closed);
}

TEST(OutlinePointList, SmoothingKeepsCornersAndDropsCornersTooCloseToThePreviousPoint)
{
    const Points input = {{0, 0}, {10, 0}, {10, 0.05f}, {10, 10}, {10.08f, 10}, {0, 10}};
    Points points = input;
    Types types(input.size(), 0);
    Points outPoints = {vec2(-1, -1)}; // appended to, never cleared
    Types outTypes = {9};
    Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, 10, false);
    EXPECT_EQ(outPoints, (Points{{-1, -1}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(outTypes, (Types{9, 0, 0, 0, 0}));
    EXPECT_EQ(points, input);
}

TEST(OutlinePointList, SmoothingAClosedOutlineDoesNotRepeatItsFirstPoint)
{
    struct Case {
        const char* name;
        Points points;
        Points expected;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // The last corner already (nearly) repeats the first one: it goes.
        {"square with a near copy of its start",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.05f, 0}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"single point", {{4, 4}}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points points = c.points;
        Types types(points.size(), 0);
        const Types typesBefore = types;
        Points outPoints;
        Types outTypes;
        Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, 10,
                                                       true);
        EXPECT_EQ(outPoints, c.expected);
        EXPECT_EQ(outTypes, Types(c.expected.size(), 0));
        EXPECT_EQ(points, c.points); // the closing copy is gone from the input again
        EXPECT_EQ(types, typesBefore);
    }
}

TEST(OutlinePointList, SmoothingSpacesPointsEvenlyAlongAFlatRun)
{
    // A straight run of length 49 with uneven inner points: its radius counts as about 1000,
    // so the spacing is 1000 / density. Densities outside [1, 100] are clamped; NaN is the
    // lowest.
    const Points input = {{0, 0}, {3, 0}, {17, 0}, {31, 0}, {44, 0}, {49, 0}, {49, 30}};
    const Types inputTypes = {0, 2, 2, 2, 2, 0, 0};
    struct Case {
        float density;
        Points expected;
    };
    const Points straight = {{0, 0}, {49, 0}, {49, 30}};
    const Points fifths = {{0, 0},     {9.8f, 0}, {19.6f, 0}, {29.4f, 0},
                           {39.2f, 0}, {49, 0},   {49, 30}};
    const Case cases[] = {
        {100, fifths},
        {1000, fifths},
        {10, straight},
        {0.5f, straight},
        {std::numeric_limits<float>::quiet_NaN(), straight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        Points points = input;
        Types types = inputTypes;
        Points outPoints;
        Types outTypes;
        Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes,
                                                       c.density, false);
        ASSERT_EQ(outPoints.size(), c.expected.size());
        for (std::size_t i = 0; i < outPoints.size(); ++i)
            MathExpect::ExpectNear(outPoints[i], c.expected[i], 1e-4f);
        Types expectedTypes(c.expected.size(), 2);
        expectedTypes.front() = 0;
        expectedTypes[expectedTypes.size() - 2] = 0;
        expectedTypes.back() = 0;
        EXPECT_EQ(outTypes, expectedTypes);
    }
}

TEST(OutlinePointList, SmoothingACircleFollowsItsCurvature)
{
    // A circle of radius 10 has curvature 1/10 at every point, so the target spacing is
    // 10 / density; a quarter (five chords) is covered by ceil(length / spacing) pieces.
    const double radius = 10.0;
    const double quarter = 5 * 2 * radius * std::sin(kOutlinePi / 20);
    for (const float density : {1.0f, 10.0f, 37.0f, 100.0f}) {
        SCOPED_TRACE(density);
        Points points;
        Types types;
        Tessaline::CreateCircleShapeData(vec2(0, 0), float(radius), points, types);
        Points outPoints;
        Types outTypes;
        Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, density,
                                                       true);
        const std::size_t pieces = std::size_t(std::ceil(quarter / (radius / density)));
        ASSERT_EQ(outPoints.size(), 4 * pieces);
        ASSERT_EQ(outTypes.size(), outPoints.size());
        EXPECT_EQ(CornerIndices(outTypes), QuarterIndices(outPoints.size()));
        for (std::size_t q = 0; q < 4; ++q)
            MathExpect::ExpectNear(outPoints[q * pieces], points[q * 5], 1e-5f);

        // The new points lie on the input polygon, evenly spaced by arc length.
        const Points firstQuarter(points.begin(), points.begin() + 6);
        for (std::size_t m = 1; m < pieces; ++m) {
            EXPECT_EQ(outTypes[m], 2);
            EXPECT_NEAR(ArcLengthOf(firstQuarter, outPoints[m]), quarter * m / pieces, 1e-3)
                << "point " << m;
        }
    }
}

TEST(OutlinePointList, SmoothingAZeroLengthRunAddsNoPoints)
{
    // Every point of the first run coincides: no pieces, no division by zero, no unsigned
    // wrap of the piece count; the corner that ends the run is dropped as too close.
    Points points = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 0}};
    Types types = {0, 2, 2, 0, 0};
    Points outPoints;
    Types outTypes;
    Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, 100, false);
    EXPECT_EQ(outPoints, (Points{{0, 0}, {20, 0}}));
    EXPECT_EQ(outTypes, (Types{0, 0}));
}

TEST(OutlinePointList, SmoothingACurveWithARepeatedPointStaysOnTheCurve)
{
    // An arc of radius 20 over 90 degrees whose middle point is repeated.
    Points points;
    Types types;
    for (int k = 0; k <= 6; ++k) {
        const double angle = kOutlinePi / 2 * k / 6;
        points.emplace_back(float(20 * std::cos(angle)), float(20 * std::sin(angle)));
        types.push_back(k == 0 || k == 6 ? 0 : 2);
        if (k == 3) {
            points.push_back(points.back());
            types.push_back(2);
        }
    }
    Points outPoints;
    Types outTypes;
    Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, 50, false);
    ASSERT_GT(outPoints.size(), 2u);
    EXPECT_EQ(outTypes.front(), 0);
    EXPECT_EQ(outTypes.back(), 0);
    MathExpect::ExpectNear(outPoints.back(), points.back(), 1e-5f);
    for (std::size_t i = 0; i < outPoints.size(); ++i) {
        ASSERT_TRUE(std::isfinite(outPoints[i].x) && std::isfinite(outPoints[i].y)) << i;
        EXPECT_NEAR(outPoints[i].getDistance(), 20.0f, 0.4f) << i; // on the chords
        if (i > 0) {
            EXPECT_GT((outPoints[i] - outPoints[i - 1]).getDistance(), 0.01f) << i;
        }
    }
}

TEST(OutlinePointList, SmoothingAClosedOutlineStartingInACurveKeepsItsLastCorner)
{
    // The walk never emits the closing copy of a curve point, so no point is taken off.
    Points points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Types types = {2, 0, 0, 0};
    Points outPoints;
    Types outTypes;
    Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes, 10, true);
    EXPECT_EQ(outPoints, points);
    EXPECT_EQ(outTypes, types);
}

struct OutlineSmoothingCheckTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

TEST_F(OutlineSmoothingCheckTest, UnequalListsAreAnInternalErrorAndLeaveEverything)
{
    Points points = {{0, 0}, {10, 0}, {10, 10}};
    Types types = {0, 0};
    Points outPoints;
    Types outTypes;
    EXPECT_THROW(Tessaline::MakeSmoothPointListAndPointTypeList(points, types, outPoints, outTypes,
                                                                10, true),
                 std::exception);
    EXPECT_EQ(QorTestSupport::BugReportFiles().size(), 1);
    EXPECT_TRUE(outPoints.empty());
    EXPECT_TRUE(outTypes.empty());
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(types.size(), 2u);

    // Empty input is no error.
    Points none;
    Tessaline::MakeSmoothPointListAndPointTypeList(none, types, outPoints, outTypes, 10, false);
    EXPECT_TRUE(outPoints.empty());
}

} // namespace
