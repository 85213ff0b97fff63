// The drawn-outline triangulator input of shapes and the pattern's check that its outline
// and holes do not cross.
#include "ShapeTestSupport.h"

#include "pattern/Pattern.h"
#include "shape/CheckOutShapeInfo.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Offset;
using ShapeTestSupport::Square;

namespace {

// A pattern with holes attached as its children; the children are let go before the
// shapes are destroyed.
struct PatternWithHoles {
    explicit PatternWithHoles(const std::vector<vec2>& outline)
    {
        pattern.Shape2D::Create(outline, nullptr, true, false, false);
    }
    ~PatternWithHoles() { pattern.DetachAllChildren(); }
    void AddHole(const std::vector<vec2>& outline)
    {
        holes.push_back(std::make_unique<Shape2D>(outline, nullptr, true, true, false));
        pattern.AddChild(holes.back().get());
    }
    Pattern pattern;
    std::vector<std::unique_ptr<Shape2D>> holes;
};

} // namespace

TEST(PatternOutlineCheckTest, OutlinePointsAndSegmentsFollowTheDrawnLines)
{
    Shape2D shape({{0, 0}, {10, 0}, {10, 10}, {5, 14}, {0, 10}}, {0, 0, 0, 1, 0}, nullptr, true,
                  false, false);
    unsigned points = 0;
    unsigned segments = 0;
    shape.GetBPCount(points, segments, false);
    const unsigned drawn = unsigned(shape.GetLineList()[2]->GetDrawCurvePoints().size());
    ASSERT_GT(drawn, 2u);
    EXPECT_EQ(points, 3 + drawn - 1);
    EXPECT_EQ(segments, points);

    std::vector<double> xy(2 * points);
    std::vector<int> ends(2 * segments);
    std::vector<CheckOutShapeInfo> infos;
    unsigned nextPoint = 0;
    unsigned nextSegment = 0;
    int shapeNumber = 4;
    shape.FillPointAndSegmentFromBP(nextPoint, nextSegment, xy.data(), ends.data(), infos,
                                    shapeNumber, false);
    EXPECT_EQ(nextPoint, points);
    EXPECT_EQ(nextSegment, segments);
    EXPECT_EQ(shapeNumber, 5);
    // The closing segment returns to the first point.
    EXPECT_EQ(ends.back(), 0);
    EXPECT_EQ(infos.back().pointIndex, 0);
    EXPECT_EQ(infos[2].curvePointIndex, 0);
    EXPECT_FALSE(infos[2].isStraight);
    EXPECT_DOUBLE_EQ(xy[2], 10.0);

    Shape2D open({{0, 0}, {10, 0}, {10, 10}}, nullptr, false, false, false);
    points = segments = 0;
    open.GetBPCount(points, segments, false);
    EXPECT_EQ(points, 3u);
    EXPECT_EQ(segments, 2u);
}

TEST(PatternOutlineCheckTest, PositionInsideAHoleLiesWithinItsOutline)
{
    Shape2D hole(Offset(Square(10), vec2(40, 40)), nullptr, true, true, false);
    const vec2 inside = hole.GetHolePositionFromPointList();
    EXPECT_GT(inside.x, 40.0f);
    EXPECT_LT(inside.x, 50.0f);
    EXPECT_GT(inside.y, 40.0f);
    EXPECT_LT(inside.y, 50.0f);
}

TEST(PatternOutlineCheckTest, CrossingOutlinesAndHolesAreRefused)
{
    struct Case {
        const char* name;
        std::vector<vec2> outline;
        std::vector<std::vector<vec2>> holes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"plain square", Square(100), {}, true},
        {"hole inside", Square(100), {Offset(Square(10), vec2(40, 40))}, true},
        {"two holes apart",
         Square(100),
         {Offset(Square(10), vec2(10, 10)), Offset(Square(10), vec2(60, 60))},
         true},
        {"self-crossing outline", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, {}, false},
        {"hole across the outline", Square(100), {Offset(Square(20), vec2(90, 40))}, false},
        {"crossing holes",
         Square(100),
         {Offset(Square(20), vec2(30, 30)), Offset(Square(20), vec2(40, 40))},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternWithHoles piece(c.outline);
        for (const auto& hole : c.holes)
            piece.AddHole(hole);
        EXPECT_EQ(piece.pattern.IsValidToBP(false), c.valid);
    }
}
