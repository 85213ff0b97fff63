// The geometric questions asked of outlines: orientation, inside and on the boundary,
// crossing, containment, closeness and overlap of outlines, corner angles, and the
// simplified copy of a straight-line outline.
#include "ShapeTestSupport.h"

#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using namespace Tessaline;
using ShapeTestSupport::Offset;
using ShapeTestSupport::Square;

namespace {

std::vector<vec2> Reversed(std::vector<vec2> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

mat3 MirrorInX()
{
    mat3 m;
    m[0] = -1.0f;
    return m;
}

// Message boxes on, each one answered and recorded.
struct ShownMessages {
    ShownMessages() : shown(Library::GetInstance()->IsShowMessageBox())
    {
        Library::GetInstance()->SetShowMessageBox(true);
    }
    ~ShownMessages() { Library::GetInstance()->SetShowMessageBox(shown); }
    bool shown;
    QorTestSupport::DialogDriver driver{"OK"};
};

} // namespace

TEST(Shape2DGeometricTestsTest, OrientationInWorldAndLocalCoordinates)
{
    struct Case {
        const char* name;
        std::vector<vec2> outline;
        bool mirrored;
        bool world;
        bool local;
    };
    const Case cases[] = {
        {"counter-clockwise", Square(10), false, true, true},
        {"clockwise", Reversed(Square(10)), false, false, false},
        {"counter-clockwise mirrored", Square(10), true, false, true},
        {"clockwise mirrored", Reversed(Square(10)), true, true, false},
        {"concave counter-clockwise",
         {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}},
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(c.outline, nullptr, true, false, false);
        if (c.mirrored)
            shape.SetMatrix(MirrorInX());
        EXPECT_EQ(shape.IsCounterClockwiseShape(), c.world);
        EXPECT_EQ(shape.IsCounterClockwiseLocalShape(), c.local);
    }
    Shape2D open(Square(10), nullptr, false, false, false);
    EXPECT_FALSE(open.IsCounterClockwiseLocalShape());
}

TEST(Shape2DGeometricTestsTest, FlatOutlineShowsTheInvalidShapeMessage)
{
    ShownMessages messages;
    Shape2D flat({{0, 0}, {5, 0}, {10, 0}}, nullptr, true, false, false);
    vec2 three[3];
    EXPECT_FALSE(flat.GetThreeNonColinearConsecutivePoints(three));
    EXPECT_FALSE(flat.IsCounterClockwiseShape());
    ASSERT_EQ(messages.driver.SeenDialogs().size(), 2u);
    EXPECT_TRUE(messages.driver.SeenDialogs()[0].message.contains(
        QStringLiteral("extremely flat pattern or inner shape")));
}

TEST(Shape2DGeometricTestsTest, ThreePointSearchMergesPositionsCloserThanATenth)
{
    // (10, 0.05) lies 0.05 from (10, 0): without the merge the first window would be
    // (0, 0), (10, 0), (10, 0.05), just as right-angled.
    Shape2D shape({{0, 0}, {10, 0}, {10, 0.05f}, {10, 10}, {0, 10}}, nullptr, true, false, false);
    vec2 three[3];
    ASSERT_TRUE(shape.GetThreeNonColinearConsecutivePoints(three));
    EXPECT_EQ(three[0], vec2(0, 0));
    EXPECT_EQ(three[1], vec2(10, 0));
    EXPECT_EQ(three[2], vec2(10, 10));
}

TEST(Shape2DGeometricTestsTest, InsideOnBoundaryAndOutsidePositions)
{
    Shape2D square(Square(10), nullptr, true, false, false);
    struct Case {
        vec2 position;
        bool inside, onBoundary, outside;
    };
    const Case cases[] = {
        {{5, 5}, true, false, false},        {{10, 5}, false, true, false},
        {{10.0005f, 5}, false, true, false}, {{10.002f, 5}, false, false, true},
        {{20, 5}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        EXPECT_EQ(square.IsInside(c.position), c.inside);
        EXPECT_EQ(square.IsOnBoundary(c.position), c.onBoundary);
        EXPECT_EQ(square.IsOutside(c.position), c.outside);
    }
    // Polylines in world coordinates: one with a position 0.05 from the left side touches
    // the shape although all its positions and midpoints lie outside.
    std::vector<vec2> grazing = {{-0.05f, 5}, {-5, 5}};
    std::vector<vec2> away = {{-1, 5}, {-5, 5}};
    std::vector<vec2> through = {{-5, 5}, {15, 5}};
    std::vector<vec2> none;
    EXPECT_TRUE(square.IsInside(grazing));
    EXPECT_FALSE(square.IsInside(away));
    EXPECT_TRUE(square.IsInside(through));
    EXPECT_FALSE(square.IsInside(none));
}

TEST(Shape2DGeometricTestsTest, CrossingContainmentClosenessAndOverlapOfTwoOutlines)
{
    Shape2D square(Square(10), nullptr, true, false, false);
    struct Case {
        const char* name;
        std::vector<vec2> other;
        bool crossed, outside, tooClose, sharedPoint, lyingOn;
    };
    const Case cases[] = {
        {"overlapping square", Offset(Square(10), {5, 5}), true, false, false, false, false},
        {"far square", Offset(Square(10), {20, 0}), false, true, false, false, false},
        {"square inside", Offset(Square(2), {2, 2}), false, false, false, false, false},
        {"square 0.05 away", Offset(Square(10), {10.05f, 0}), false, true, true, false, false},
        {"neighbour sharing a side", Offset(Square(10), {10, 0}), true, false, true, true, false},
        {"its own lower half", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true, false, true, true, false},
        {"its own outline", Square(10), true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D other(c.other, nullptr, true, false, false);
        EXPECT_EQ(square.IsCrossed(&other), c.crossed);
        EXPECT_EQ(square.IsOutside(&other), c.outside);
        EXPECT_EQ(square.IsTooClose(&other), c.tooClose);
        EXPECT_EQ(square.IsOverlapBoundaryPoint(&other), c.sharedPoint);
        EXPECT_EQ(square.IsOverlapBoundaryShape(&other, 0.001f), c.lyingOn);
    }
    // An outline moved away by its matrix no longer crosses.
    Shape2D moved(Offset(Square(10), {5, 5}), nullptr, true, false, false);
    mat3 far;
    far.setTranslation(vec3(100, 0, 0));
    EXPECT_FALSE(square.IsCrossed(&moved, far));
    EXPECT_TRUE(square.IsOutside(&moved, far));
}

TEST(Shape2DGeometricTestsTest, SelfClosenessIgnoresNeighbours)
{
    Shape2D square(Square(10), nullptr, true, false, false);
    EXPECT_FALSE(square.IsSelfTooClose());
    // A U whose arms run 0.05 apart: lines 1 and 3 are not neighbours.
    Shape2D narrow({{0, 0}, {10, 0}, {10, 10}, {9.95f, 10}, {9.95f, 1}, {0, 1}}, nullptr, true,
                   false, false);
    EXPECT_TRUE(narrow.IsSelfTooClose());
    EXPECT_TRUE(square.IsAdjacentLines(square.GetLineList()[3], square.GetLineList()[0]));
    EXPECT_FALSE(square.IsAdjacentLines(square.GetLineList()[0], square.GetLineList()[2]));
}

TEST(Shape2DGeometricTestsTest, LinesFoldingBackOrLyingOnEachOther)
{
    // A straight line followed by one going straight back.
    Shape2D back({{0, 0}, {10, 0}, {5, 0}}, nullptr, false, false, false);
    EXPECT_TRUE(back.IsOverlapConnectedLines());
    Shape2D square(Square(10), nullptr, true, false, false);
    EXPECT_FALSE(square.IsOverlapConnectedLines());
    EXPECT_FALSE(square.HasOverlapLine());
    Shape2D doubled({{0, 0}, {10, 0}, {10, 10}, {10, 0}, {0, 0}}, nullptr, false, false, false);
    EXPECT_TRUE(doubled.HasOverlapLine());

    Shape2D traced({{0, 0}, {10, 0}}, nullptr, false, false, false);
    EXPECT_TRUE(square.HasOverlapLine(&traced));
    EXPECT_TRUE(square.HasOverlapLineForTrace(&traced));
    Shape2D apart({{2, 5}, {8, 5}}, nullptr, false, false, false);
    EXPECT_FALSE(square.HasOverlapLine(&apart));
    EXPECT_FALSE(square.HasOverlapLineForTrace(&apart));
}

TEST(Shape2DGeometricTestsTest, CornerAnglesAndNormals)
{
    // The outline turns by 20 degrees at this point.
    const vec2 gentle(20.0f + 10.0f * std::cos(0.349066f), 10.0f * std::sin(0.349066f));
    Shape2D square(Square(10), nullptr, true, false, false);
    for (int i = 0; i < 4; ++i) {
        float angle = 0.0f;
        ASSERT_TRUE(square.GetAngleOnStraightPoint(i, angle));
        EXPECT_NEAR(angle, 90.0f, 1e-3f) << i;
        EXPECT_TRUE(square.IsCornerPointOnMatching(square.GetPointList()[i]));
        EXPECT_FALSE(square.IsAcuteAngleOnCornerPoint(square.GetPointList()[i]));
    }
    float angle = 0.0f;
    EXPECT_FALSE(square.GetAngleOnStraightPoint(4, angle));

    Shape2D bend({{0, 0}, {20, 0}, gentle, {20, 20}, {0, 20}}, nullptr, true, false, false);
    EXPECT_FALSE(bend.IsCornerPointOnMatching(bend.GetPointList()[1]));
    ASSERT_TRUE(bend.GetAngleOnStraightPoint(1, angle));
    EXPECT_NEAR(angle, 160.0f, 1e-2f);

    Shape2D triangle({{0, 0}, {10, 0}, {0, 3}}, nullptr, true, false, false);
    EXPECT_TRUE(triangle.IsAcuteAngleOnCornerPoint(triangle.GetPointList()[1]));
    EXPECT_FALSE(triangle.IsAcuteAngleOnCornerPoint(triangle.GetPointList()[0]));
    // The same triangle run clockwise has the same corners.
    Shape2D clockwise({{0, 3}, {10, 0}, {0, 0}}, nullptr, true, false, false);
    EXPECT_TRUE(clockwise.IsAcuteAngleOnCornerPoint(clockwise.GetPointList()[1]));
    EXPECT_FALSE(clockwise.IsAcuteAngleOnCornerPoint(clockwise.GetPointList()[2]));

    // Inward normals of the lower side, from either orientation.
    vec2 normal;
    ASSERT_TRUE(square.GetWorldNormalOnAdjacentLine(square.GetPointList()[0], normal, true));
    EXPECT_NEAR(normal.x, 0.0f, 1e-6f);
    EXPECT_NEAR(normal.y, 1.0f, 1e-6f);
    Shape2D reversed(Reversed(Square(10)), nullptr, true, false, false);
    ASSERT_TRUE(reversed.GetWorldNormalOnAdjacentLine(reversed.GetPointList()[3], normal, false));
    EXPECT_NEAR(normal.y, 1.0f, 1e-6f);
}

TEST(Shape2DGeometricTestsTest, SimplificationKeepsTheCorners)
{
    // The two points on the lower side turn by less than 5 degrees; the rest are corners.
    Shape2D shape({{0, 0}, {10, 0}, {20, 0.2f}, {30, 0}, {30, 10}, {0, 10}}, nullptr, true, false,
                  false);
    std::unique_ptr<Shape2D> simple(shape.GetNewShape2DBySimplifyingOuterPoints());
    ASSERT_TRUE(simple);
    const PointList& points = simple->GetPointList();
    ASSERT_EQ(points.size(), 4u);
    const vec2 corners[] = {{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(points[i]->GetPosition(), corners[i]) << i;
    const Line* lower = simple->GetLineList()[0];
    EXPECT_EQ(lower->GetLineType(), LINE_TYPE_SPLINE);
    ASSERT_EQ(lower->GetControlPointList().size(), 2u);
    EXPECT_EQ(lower->GetControlPointList()[0]->GetPosition(), vec2(10, 0));
    for (size_t i = 1; i < simple->GetLineList().size(); ++i)
        EXPECT_EQ(simple->GetLineList()[i]->GetLineType(), LINE_TYPE_STRAIGHT) << i;
    EXPECT_TRUE(simple->GetLineList().IsClosed());

    // Points closer than 0.55 to the last kept corner are thinned out.
    Shape2D crowded({{0, 0}, {10, 0}, {10.2f, 0.3f}, {10.1f, 10}, {0, 10}}, nullptr, true, false,
                    false);
    std::unique_ptr<Shape2D> thinned(crowded.GetNewShape2DBySimplifyingOuterPoints());
    ASSERT_TRUE(thinned);
    EXPECT_EQ(thinned->GetPointList().size(), 4u);
}

TEST(Shape2DGeometricTestsTest, CrossingParametersOverlapUnderACorrectionAndAxisNormals)
{
    Shape2D square(Square(10), nullptr, true, false, false);
    // A vertical line through x = 5 crosses the lower and the upper side.
    Shape2D cut({{5, -5}, {5, 15}}, nullptr, false, false, false);
    std::set<float> params;
    square.ComputeIntersectingLengthParamList(&cut, params);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_NEAR(*params.begin(), 0.125f, 1e-4f);
    EXPECT_NEAR(*params.rbegin(), 0.625f, 1e-4f);
    EXPECT_TRUE(square.IsIntersecting(&cut));
    Shape2D away({{50, -5}, {50, 15}}, nullptr, false, false, false);
    EXPECT_FALSE(square.IsIntersecting(&away));

    // A small square placed inside by the correction, and one left outside.
    Shape2D small(Offset(Square(2), {100, 100}), nullptr, true, false, false);
    mat3 inside;
    inside.setTranslation(vec3(-96, -96, 0));
    mat3 none;
    EXPECT_TRUE(square.HasValidOverlap(&small, inside, true));
    EXPECT_TRUE(square.HasValidOverlap(&small, inside, false));
    EXPECT_FALSE(square.HasValidOverlap(&small, none, true));
    EXPECT_FALSE(square.HasValidOverlap(&small, none, false));

    // Axis normals: an inner shape always takes the + direction; a pattern points inside.
    Pattern pattern;
    pattern.Shape2D::Create(Square(10), nullptr, true, false, false);
    Shape2D inner(Offset(Square(2), {4, 4}), nullptr, true, false, false);
    inner.SetParentPattern(&pattern);
    vec2 normal;
    ASSERT_TRUE(inner.GetWorldNormalOnPosition(vec2(4, 4), normal, true));
    EXPECT_EQ(normal, vec2(0, 1));
    ASSERT_TRUE(inner.GetWorldNormalOnPosition(vec2(6, 4), normal, false));
    EXPECT_EQ(normal, vec2(1, 0));
    ASSERT_TRUE(pattern.GetWorldNormalOnPosition(vec2(5, 10), normal, true));
    EXPECT_EQ(normal, vec2(0, -1));
    ASSERT_TRUE(pattern.GetWorldNormalOnPosition(vec2(0, 5), normal, false));
    EXPECT_EQ(normal, vec2(1, 0));
    Shape2D orphan(Square(2), nullptr, true, false, false);
    EXPECT_FALSE(orphan.GetWorldNormalOnPosition(vec2(0, 0), normal, true));
}
