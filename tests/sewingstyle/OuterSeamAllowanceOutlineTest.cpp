// The allowance strip around an outline: its distance from the outline on straight and
// curved lines, the corner kinds at linked corners, the end kinds at unlinked ends, and
// lines too degenerate to carry an allowance.
#include "ParametricLineTestSupport.h"

#include "geometry2d/Point.h"
#include "mathsim/GeometryIntersections.h"
#include "sewingstyle/OuterSeamAllowanceOutline.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;
using Side = OuterSeamAllowanceOutline::Side;

namespace {

constexpr float kAllowanceWidth = 10.0f;
constexpr float kAllowanceDistanceTolerance = 0.05f;
const float kAllowanceRoot3 = std::sqrt(3.0f);

float AllowanceDistanceToSegment(const vec2& p, const vec2& a, const vec2& b)
{
    const vec2 ab = b - a;
    const float lengthSquared = dot(ab, ab);
    float t = lengthSquared > 0.0f ? dot(p - a, ab) / lengthSquared : 0.0f;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return (p - (a + ab * t)).norm();
}

float AllowanceDistanceToOutline(const vec2& p, const std::vector<Side>& sides)
{
    float best = 1e30f;
    for (const Side& side : sides) {
        for (std::size_t i = 0; i + 1 < side.outline.size(); ++i)
            best = std::fmin(best,
                             AllowanceDistanceToSegment(p, side.outline[i], side.outline[i + 1]));
    }
    return best;
}

std::vector<Side> AllowanceSides(const std::vector<std::vector<vec2>>& lines,
                                 float width = kAllowanceWidth)
{
    std::vector<Side> sides;
    for (const auto& line : lines) {
        Side side;
        side.outline = line;
        side.width = width;
        sides.push_back(side);
    }
    return sides;
}

// The closed outline through the corners, one straight line per corner.
std::vector<Side> AllowancePolygon(const std::vector<vec2>& corners)
{
    std::vector<std::vector<vec2>> lines;
    for (std::size_t i = 0; i < corners.size(); ++i)
        lines.push_back({corners[i], corners[(i + 1) % corners.size()]});
    return AllowanceSides(lines);
}

// p mirrored about the x axis when asked: the outline then runs the other way round.
vec2 AllowanceMirrored(const vec2& p, bool mirrored)
{
    return mirrored ? vec2(p.x, -p.y) : p;
}

void ExpectAllowancePointNear(const vec2& actual, const vec2& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

// Every point of every strip (ends excluded) lies at the allowance's distance.
void ExpectAllAllowancePointsAtWidth(const OuterSeamAllowanceOutline& outline,
                                     const std::vector<Side>& sides, const std::string& label)
{
    for (std::size_t i = 0; i < outline.GetSideCount(); ++i) {
        const std::vector<vec2> strip = outline.GetPolyline(i, false);
        ASSERT_GE(strip.size(), 2u) << label << " side " << i;
        for (std::size_t k = 0; k < strip.size(); ++k) {
            EXPECT_NEAR(AllowanceDistanceToOutline(strip[k], sides), kAllowanceWidth,
                        kAllowanceDistanceTolerance)
                << label << " side " << i << " point " << k;
            if (k + 1 < strip.size()) {
                // No piece dips into the band between outline and allowance.
                const vec2 middle = (strip[k] + strip[k + 1]) * 0.5f;
                EXPECT_GT(AllowanceDistanceToOutline(middle, sides),
                          kAllowanceWidth - kAllowanceDistanceTolerance)
                    << label << " side " << i << " piece " << k;
            }
        }
    }
}

void SetAllAllowanceKinds(std::vector<Side>& sides, TS_OuterSeamAllowanceType kind)
{
    for (Side& side : sides)
        side.startKind = side.endKind = kind;
}

bool AllowancePolylinesCross(const std::vector<vec2>& a, const std::vector<vec2>& b)
{
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (std::size_t k = 0; k + 1 < b.size(); ++k) {
            float s = 0.0f, t = 0.0f;
            if (!GetSegToSegIntersection(a[i], a[i + 1], b[k], b[k + 1], s, t))
                continue;
            const bool sharedEnd = (i + 2 == a.size() && s > 0.999f && k == 0 && t < 0.001f);
            if (!sharedEnd)
                return true;
        }
    }
    return false;
}

TEST(OuterSeamAllowanceOutline, RectangleStripsLieAtTheWidthAndReturnToTheCorners)
{
    std::vector<Side> sides = AllowancePolygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    SetAllAllowanceKinds(sides, TS_OSA_CORNER_NONE);
    OuterSeamAllowanceOutline outline;
    outline.Build(sides, true);
    ASSERT_TRUE(outline.IsCounterClockwise());
    ExpectAllAllowancePointsAtWidth(outline, sides, "rectangle");
    // The bottom strip runs below the bottom line, and each strip passes through the
    // outline corners when the ends are added.
    const std::vector<vec2> bottom = outline.GetPolyline(0, true);
    ASSERT_EQ(bottom.size(), 4u);
    ExpectAllowancePointNear(bottom[0], {0, 0}, "start corner");
    ExpectAllowancePointNear(bottom[1], {0, -10}, "strip start");
    ExpectAllowancePointNear(bottom[2], {200, -10}, "strip end");
    ExpectAllowancePointNear(bottom[3], {200, 0}, "end corner");

    // The same outline drawn clockwise gets its strip on the same (outer) side.
    std::vector<Side> clockwise = AllowancePolygon({{0, 0}, {0, 100}, {200, 100}, {200, 0}});
    SetAllAllowanceKinds(clockwise, TS_OSA_CORNER_NONE);
    outline.Build(clockwise, true);
    EXPECT_FALSE(outline.IsCounterClockwise());
    ExpectAllAllowancePointsAtWidth(outline, clockwise, "clockwise rectangle");
    ExpectAllowancePointNear(outline.GetPolyline(0, false).front(), {-10, 0},
                             "clockwise left strip");
}

TEST(OuterSeamAllowanceOutline, BendsInsideALineKeepTheWidth)
{
    // An L outline drawn as two lines: the first turns outwards twice and inwards once.
    std::vector<Side> sides = AllowanceSides(
        {{{0, 0}, {200, 0}, {200, 50}, {100, 50}, {100, 150}}, {{100, 150}, {0, 150}, {0, 0}}});
    SetAllAllowanceKinds(sides, TS_OSA_CORNER_NONE);
    OuterSeamAllowanceOutline outline;
    outline.Build(sides, true);
    ExpectAllAllowancePointsAtWidth(outline, sides, "bent lines");
    // Round the outward bend, inside the inward one.
    const std::vector<vec2> strip = outline.GetPolyline(0, false);
    const auto passesNear = [&strip](const vec2& q) {
        return std::any_of(strip.begin(), strip.end(),
                           [&q](const vec2& p) { return (p - q).norm() < 1e-3f; });
    };
    EXPECT_TRUE(passesNear({210, 0}));
    EXPECT_TRUE(passesNear({200 + 10 / std::sqrt(2.0f), -10 / std::sqrt(2.0f)}));
    EXPECT_TRUE(passesNear({110, 60}));
}

// The strips of all sides, ends included, joined into one closed polyline.
std::vector<vec2> JoinedAllowanceStrips(const OuterSeamAllowanceOutline& outline)
{
    std::vector<vec2> joined;
    for (std::size_t i = 0; i < outline.GetSideCount(); ++i) {
        for (const vec2& p : outline.GetPolyline(i, true)) {
            if (joined.empty() || (p - joined.back()).norm() > 1e-4f)
                joined.push_back(p);
        }
    }
    return joined;
}

float AllowancePolygonArea(const std::vector<vec2>& polygon)
{
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += double(cross(polygon[i], polygon[(i + 1) % polygon.size()]));
    return float(area / 2);
}

TEST(OuterSeamAllowanceOutline, StripsCloseRoundTheOutlineAndCoverTheBand)
{
    // A 200 x 100 rectangle, 600 mm round, with a 10 mm allowance: 6000 mm2 along the lines
    // plus what each corner kind adds at the four corners.
    const struct {
        TS_OuterSeamAllowanceType kind;
        float cornerArea;
    } cases[] = {
        {TS_OSA_CORNER_CROSS, 100},
        {TS_OSA_CORNER_SQUARE_STEP_FIRST, 100},
        {TS_OSA_CORNER_SQUARE_STEP_SECOND, 100},
        {TS_OSA_CORNER_STRAIGHT_FIRST, 50},
        {TS_OSA_CORNER_STRAIGHT_SECOND, 50},
        {TS_OSA_CORNER_NONE, 0},
    };
    for (const auto& c : cases) {
        std::vector<Side> sides = AllowancePolygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
        SetAllAllowanceKinds(sides, c.kind);
        OuterSeamAllowanceOutline outline;
        outline.Build(sides, true);
        std::vector<vec2> joined = JoinedAllowanceStrips(outline);
        const std::string label = "kind " + std::to_string(int(c.kind));
        // Closed: the last strip ends where the first begins.
        ASSERT_GE(joined.size(), 4u) << label;
        EXPECT_LT((joined.back() - joined.front()).norm(), 1e-3f) << label;
        joined.pop_back();
        EXPECT_NEAR(AllowancePolygonArea(joined) - 200 * 100, 6000 + 4 * c.cornerArea, 0.5f)
            << label;
    }
}

TEST(OuterSeamAllowanceOutline, CurvedOutlineStripsLieAtTheWidth)
{
    // Rectangles whose top is a spline bulging out, or curving in.
    for (float top : {160.0f, 60.0f}) {
        auto pattern = MakePattern({{0, 0}, {200, 0}, {200, 100}, {100, top}, {0, 100}}, true,
                                   {0, 0, 0, 2, 0});
        ASSERT_EQ(pattern->GetLineList().size(), 4u);
        ASSERT_TRUE(LineAt(*pattern, 2)->IsCurve());
        std::vector<std::unique_ptr<ThickParametricLine>> lines;
        for (Line* line : pattern->GetLineList()) {
            lines.push_back(std::make_unique<ThickParametricLine>());
            lines.back()->Create(pattern.get(), line, line, 0.0f, 1.0f, true);
            lines.back()->SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
            pattern->GetOuterSeamAllowanceList().push_back(lines.back().get());
        }
        for (auto& line : lines)
            line->SetOuterSeamAllowanceCornerType(TS_OSA_CORNER_NONE - 3, 3);

        OuterSeamAllowanceOutline outline;
        outline.Build(*pattern, kAllowanceWidth);
        // The outline as drawn, taken apart from the builder.
        std::vector<Side> drawn;
        for (Line* line : pattern->GetLineList()) {
            Side side;
            if (line->IsCurve()) {
                for (const Point* p : line->GetDrawCurvePoints())
                    side.outline.push_back(p->GetPosition());
            } else {
                side.outline = {line->GetStartPt()->GetPosition(), line->GetEndPt()->GetPosition()};
            }
            drawn.push_back(side);
        }
        ASSERT_GT(drawn[2].outline.size(), 8u);
        const std::string label = top > 100 ? "bulging top" : "hollow top";
        ExpectAllAllowancePointsAtWidth(outline, drawn, label);
        // The curve's strip has a point for every stretch of the curve.
        EXPECT_GE(outline.GetPolyline(2, false).size(), drawn[2].outline.size() - 1) << label;
        for (auto& line : lines) {
            EXPECT_EQ(line->GetRealStartOuterSeamAllowanceType(), TS_OSA_CORNER_NONE) << label;
            EXPECT_EQ(line->GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_NONE) << label;
        }
    }
}

TEST(OuterSeamAllowanceOutline, CornerKindsJoinTheTwoStripsByTheirRule)
{
    // A bottom line along +x and a line leaving its end at 60 degrees, both carrying the
    // allowance; the outline is closed by two lines without one. Offsets: the bottom strip
    // on y = -10, the slanted one through B0 along the line's direction.
    const vec2 corner(100, 0);
    const vec2 direction(0.5f, kAllowanceRoot3 / 2);
    const vec2 normal(kAllowanceRoot3 / 2, -0.5f); // outward of the slanted line
    const vec2 b0 = corner + normal * kAllowanceWidth;
    const vec2 b1 = vec2(150, 50 * kAllowanceRoot3) + normal * kAllowanceWidth;
    const vec2 cross = {100 + 10 / kAllowanceRoot3, -10};        // where both strips meet
    const vec2 onFirstTangent = {100 + 20 / kAllowanceRoot3, 0}; // bottom line run on, on the strip
    const vec2 onSecondTangent = {100 - 10 / kAllowanceRoot3,
                                  -10}; // slanted line run back, on y = -10
    const vec2 secondStep = onSecondTangent + normal * kAllowanceWidth;
    struct Case {
        TS_OuterSeamAllowanceType kind;
        std::vector<vec2> firstEnd;    // the last points of the bottom strip
        std::vector<vec2> secondStart; // the first points of the slanted strip
    };
    const Case cases[] = {
        {TS_OSA_CORNER_CROSS, {{0, -10}, cross}, {cross, b1}},
        {TS_OSA_CORNER_SQUARE_STEP_FIRST,
         {{0, -10}, {onFirstTangent.x, -10}, onFirstTangent},
         {onFirstTangent, b1}},
        {TS_OSA_CORNER_SQUARE_STEP_SECOND,
         {{0, -10}, onSecondTangent},
         {onSecondTangent, secondStep, b1}},
        {TS_OSA_CORNER_STRAIGHT_FIRST,
         {{0, -10}, {100, -10}, onFirstTangent},
         {onFirstTangent, b1}},
        {TS_OSA_CORNER_STRAIGHT_SECOND, {{0, -10}, onSecondTangent}, {onSecondTangent, b0, b1}},
        {TS_OSA_CORNER_NONE, {{0, -10}, {100, -10}}, {b0, b1}},
    };
    // The same outline mirrored runs clockwise: the same rules, mirrored.
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            const auto place = [mirrored](const vec2& p) { return AllowanceMirrored(p, mirrored); };
            std::vector<Side> sides =
                AllowancePolygon({place({0, 0}), place(corner), place({150, 50 * kAllowanceRoot3}),
                                  place({0, 50 * kAllowanceRoot3})});
            sides[2].width = sides[3].width = 0.0f;
            sides[0].startKind = TS_OSA_END_AT_OFFSET;
            sides[1].endKind = TS_OSA_END_AT_OFFSET;
            sides[0].endKind = sides[1].startKind = c.kind;
            OuterSeamAllowanceOutline outline;
            outline.Build(sides, true);
            const std::string label =
                "kind " + std::to_string(int(c.kind)) + (mirrored ? " mirrored" : "");
            EXPECT_EQ(outline.IsCounterClockwise(), !mirrored) << label;
            EXPECT_EQ(outline.GetEndKind(0), c.kind) << label;
            EXPECT_EQ(outline.GetStartKind(1), c.kind) << label;
            const std::vector<vec2> first = outline.GetPolyline(0, false);
            const std::vector<vec2> second = outline.GetPolyline(1, false);
            ASSERT_EQ(first.size(), c.firstEnd.size()) << label;
            ASSERT_EQ(second.size(), c.secondStart.size()) << label;
            for (std::size_t i = 0; i < first.size(); ++i)
                ExpectAllowancePointNear(first[i], place(c.firstEnd[i]),
                                         label + " first " + std::to_string(i));
            for (std::size_t i = 0; i < second.size(); ++i)
                ExpectAllowancePointNear(second[i], place(c.secondStart[i]),
                                         label + " second " + std::to_string(i));
            // Joined corners continue into the neighbour; kind 8 returns to the corner.
            const bool joined = c.kind != TS_OSA_CORNER_NONE;
            EXPECT_EQ(outline.GetPolyline(0, true).back() == place(corner), !joined) << label;
            EXPECT_EQ(outline.GetPolyline(1, true).front() == place(corner), !joined) << label;
        }
    }
}

TEST(OuterSeamAllowanceOutline, RightAngledKindsAtAnInwardCornerAreCutWhereTheStripsCross)
{
    // An L shape: the corner at (100, 50) turns inwards, where the strips overlap.
    for (auto kind :
         {TS_OSA_CORNER_CROSS, TS_OSA_CORNER_SQUARE_STEP_FIRST, TS_OSA_CORNER_STRAIGHT_SECOND}) {
        std::vector<Side> sides =
            AllowancePolygon({{0, 0}, {200, 0}, {200, 50}, {100, 50}, {100, 150}, {0, 150}});
        SetAllAllowanceKinds(sides, TS_OSA_CORNER_NONE);
        sides[2].endKind = sides[3].startKind = kind;
        OuterSeamAllowanceOutline outline;
        outline.Build(sides, true);
        const std::string label = "kind " + std::to_string(int(kind));
        ASSERT_FALSE(outline.GetPolyline(2, false).empty()) << label;
        ExpectAllowancePointNear(outline.GetPolyline(2, false).back(), {110, 60}, label);
        ExpectAllowancePointNear(outline.GetPolyline(3, false).front(), {110, 60}, label);
        EXPECT_FALSE(
            AllowancePolylinesCross(outline.GetPolyline(2, false), outline.GetPolyline(3, false)))
            << label;
    }
}

TEST(OuterSeamAllowanceOutline, UnlinkedEndsAreCutByTheirEndKind)
{
    // The bottom line alone carries the allowance. Its start meets the left line at about
    // 71 degrees, coming from (30, 86.6); its end meets the right line at 90 degrees.
    const vec2 topLeft(30, 50 * kAllowanceRoot3);
    const float alongLeft =
        10 * 30 / (50 * kAllowanceRoot3); // x offset of the left line at y = -10
    struct Case {
        const char* name;
        vec2 topLeft;
        TS_OuterSeamAllowanceType startKind;
        vec2 expectedStart;
    };
    const Case cases[] = {
        {"along the neighbour", topLeft, TS_OSA_END_ALONG_NEIGHBOUR, {-alongLeft, -10}},
        {"at the offset", topLeft, TS_OSA_END_AT_OFFSET, {0, -10}},
        {"along the mirrored neighbour",
         topLeft,
         TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR,
         {alongLeft, -10}},
        // A neighbour nearly straight on (about 177 degrees) is not followed.
        {"nearly straight corner", {-100, 5}, TS_OSA_END_ALONG_NEIGHBOUR, {0, -10}},
        // A corner kind at an unlinked end reads as end kind 0.
        {"corner kind unlinked", topLeft, TS_OSA_CORNER_SQUARE_STEP_SECOND, {-alongLeft, -10}},
    };
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            const auto place = [mirrored](const vec2& p) { return AllowanceMirrored(p, mirrored); };
            std::vector<Side> sides = AllowancePolygon(
                {place({0, 0}), place({100, 0}), place({100, 100}), place(c.topLeft)});
            for (std::size_t i = 1; i < sides.size(); ++i)
                sides[i].width = 0.0f;
            sides[0].startKind = c.startKind;
            OuterSeamAllowanceOutline outline;
            outline.Build(sides, true);
            const std::string label = std::string(c.name) + (mirrored ? " mirrored" : "");
            const std::vector<vec2> strip = outline.GetPolyline(0, false);
            ASSERT_EQ(strip.size(), 2u) << label;
            ExpectAllowancePointNear(strip.front(), place(c.expectedStart), label);
            // Right angle at the end: the plain offset end.
            ExpectAllowancePointNear(strip.back(), place({100, -10}), label);
            EXPECT_FALSE(IsOuterSeamAllowanceCornerKind(outline.GetStartKind(0))) << label;
            // Unlinked ends return to the outline when the ends are added.
            EXPECT_EQ(outline.GetPolyline(0, true).front(), vec2(0, 0)) << label;
        }
    }
}

TEST(OuterSeamAllowanceOutline, LinkedEndKindsBecomeCrossCorners)
{
    std::vector<Side> sides = AllowancePolygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    SetAllAllowanceKinds(sides, TS_OSA_END_ALONG_NEIGHBOUR); // what a new allowance line holds
    sides[1].startKind = TS_OSA_CORNER_STRAIGHT_FIRST;       // disagrees with sides[0].endKind
    OuterSeamAllowanceOutline outline;
    outline.Build(sides, true);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(outline.GetStartKind(i), TS_OSA_CORNER_CROSS) << i;
        EXPECT_EQ(outline.GetEndKind(i), TS_OSA_CORNER_CROSS) << i;
    }
    // Cross corners of a rectangle meet at the corner of the two offset lines.
    ExpectAllowancePointNear(outline.GetPolyline(0, true).front(), {-10, -10}, "first corner");
    ExpectAllowancePointNear(outline.GetPolyline(0, true).back(), {210, -10}, "second corner");
    ExpectAllowancePointNear(outline.GetPolyline(1, true).front(), {210, -10}, "shared corner");
}

TEST(OuterSeamAllowanceOutline, DegenerateLinesAreRecognised)
{
    const float nan = std::nanf("");
    const struct {
        const char* name;
        std::vector<vec2> points;
        bool degenerate;
    } cases[] = {
        {"no points", {}, true},
        {"one point", {{1, 1}}, true},
        {"zero length", {{5, 5}, {5, 5}}, true},
        {"below the merge distance", {{5, 5}, {5, 5.00001f}}, true},
        {"straight", {{0, 0}, {10, 0}}, false},
        {"spike", {{0, 0}, {10, 0}, {0, 0}}, true},
        {"spike out of a run", {{0, 0}, {10, 0}, {20, 0}, {15, 0}}, true},
        {"sharp but not back", {{0, 0}, {10, 0}, {0, 1}}, false},
        {"not a number", {{0, 0}, {nan, 0}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OuterSeamAllowanceOutline::IsDegenerate(c.points), c.degenerate) << c.name;
}

TEST(OuterSeamAllowanceOutline, ADegenerateLineGetsNoAllowanceAndBreaksNothing)
{
    struct Case {
        const char* name;
        std::vector<vec2> degenerate; // the line between the bottom and the right line
    };
    const Case cases[] = {
        {"zero length", {{200, 0}, {200, 0}}},
        {"spike", {{200, 0}, {260, 0}, {200, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Side> sides = AllowanceSides({{{0, 0}, {200, 0}},
                                                  c.degenerate,
                                                  {{200, 0}, {200, 100}},
                                                  {{200, 100}, {0, 100}},
                                                  {{0, 100}, {0, 0}}});
        OuterSeamAllowanceOutline outline;
        outline.Build(sides, true);
        EXPECT_FALSE(outline.HasAllowance(1)) << c.name;
        EXPECT_TRUE(outline.GetPolyline(1, true).empty()) << c.name;
        // Its neighbours are unlinked there and keep plain, finite strips.
        EXPECT_EQ(outline.GetEndKind(0), TS_OSA_END_ALONG_NEIGHBOUR) << c.name;
        EXPECT_EQ(outline.GetStartKind(2), TS_OSA_END_ALONG_NEIGHBOUR) << c.name;
        for (std::size_t i : {0u, 2u, 3u, 4u}) {
            for (const vec2& p : outline.GetPolyline(i, true)) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name << " " << i;
            }
        }
        ExpectAllowancePointNear(outline.GetPolyline(0, false).back(), {200, -10}, c.name);
        ExpectAllowancePointNear(outline.GetPolyline(2, false).front(), {210, 0}, c.name);
        EXPECT_FALSE(
            AllowancePolylinesCross(outline.GetPolyline(0, true), outline.GetPolyline(2, true)))
            << c.name;
        // The rest of the outline is still joined as usual.
        ExpectAllowancePointNear(outline.GetPolyline(2, true).back(), {210, 110}, c.name);
    }
}

TEST(OuterSeamAllowanceOutline, ALineWhoseStripWouldCrossItselfGetsNone)
{
    // The bottom line has a notch 10 mm wide and 80 deep: a 10 mm strip on both of its
    // flanks cannot fit and would cross the rest of the strip.
    std::vector<Side> sides = AllowanceSides({{{0, 0}, {100, 0}, {105, 80}, {110, 0}, {200, 0}},
                                              {{200, 0}, {200, 100}},
                                              {{200, 100}, {0, 100}},
                                              {{0, 100}, {0, 0}}});
    OuterSeamAllowanceOutline outline;
    outline.Build(sides, true);
    EXPECT_FALSE(outline.HasAllowance(0));
    EXPECT_TRUE(outline.GetPolyline(0, true).empty());
    EXPECT_EQ(outline.GetStartKind(1), TS_OSA_END_ALONG_NEIGHBOUR);
    EXPECT_EQ(outline.GetEndKind(3), TS_OSA_END_ALONG_NEIGHBOUR);
    ExpectAllowancePointNear(outline.GetPolyline(1, false).front(), {210, 0}, "right strip");
    ExpectAllowancePointNear(outline.GetPolyline(3, false).back(), {-10, 0}, "left strip");

    // A notch wide enough for the strip keeps its allowance, every point at the width.
    sides[0].outline = {{0, 0}, {100, 0}, {150, 40}, {200, 0}};
    outline.Build(sides, true);
    EXPECT_TRUE(outline.HasAllowance(0));
    SetAllAllowanceKinds(sides, TS_OSA_CORNER_NONE);
    outline.Build(sides, true);
    ExpectAllAllowancePointsAtWidth(outline, sides, "wide notch");
}

TEST(OuterSeamAllowanceOutline, LinesWithoutWidthOrOutOfRangeAnswerNothing)
{
    std::vector<Side> sides = AllowancePolygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    sides[1].width = 0.0f;
    sides[2].width = -5.0f;
    OuterSeamAllowanceOutline outline;
    outline.Build(sides, true);
    EXPECT_TRUE(outline.HasAllowance(0));
    EXPECT_FALSE(outline.HasAllowance(1));
    EXPECT_FALSE(outline.HasAllowance(2));
    EXPECT_TRUE(outline.GetPolyline(2, true).empty());
    EXPECT_FALSE(outline.HasAllowance(7));
    EXPECT_TRUE(outline.GetPolyline(7, true).empty());
    EXPECT_EQ(outline.GetStartKind(7), TS_OSA_NOT_APPLICABLE);
}

} // namespace
