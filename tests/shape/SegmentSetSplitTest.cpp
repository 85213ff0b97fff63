// Splitting a segment set where the sewings of its sides break at different places.
#include "ShapeTestSupport.h"

#include "geometry2d/SegmentSet.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

// A member from 0.2 to 0.6 of a 40 mm outline, one boundary point per millimetre.
Segment* AddPlainMember(Shape2D& shape, bool direction)
{
    auto* s = new Segment(0.2f, 0.6f, direction, nullptr, &shape, nullptr, false, false, 1.0f);
    shape.GetSegmentList().push_back(s);
    return s;
}

} // namespace

TEST(SegmentSetSplitTest, PlainSplitCutsEachMemberOnItsSideOfTheBreak)
{
    struct Case {
        bool direction;
        float memberStart, memberEnd, newStart, newEnd;
        bool newAfter;
    };
    const Case cases[] = {{true, 0.2f, 0.3f, 0.3f, 0.6f, true},
                          {false, 0.5f, 0.6f, 0.2f, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Shape2D shape(Square(10), nullptr, true, false, false);
        Segment* member = AddPlainMember(shape, c.direction);
        ASSERT_EQ(member->GetBoundaryPointCount(), 16u);
        SegmentSet set(member);
        std::unique_ptr<SegmentSet> split(
            set.SplitSetWithSegment(0.25f, 0.0f, true, false, false, true, {}, nullptr));
        ASSERT_NE(split, nullptr);
        ASSERT_EQ(split->size(), 1u);
        Segment* added = *split->begin();
        EXPECT_NEAR(member->GetStartLengthParam(false), c.memberStart, 1e-5f);
        EXPECT_NEAR(member->GetEndLengthParam(false), c.memberEnd, 1e-5f);
        EXPECT_NEAR(added->GetStartLengthParam(false), c.newStart, 1e-5f);
        EXPECT_NEAR(added->GetEndLengthParam(false), c.newEnd, 1e-5f);
        EXPECT_EQ(added->GetDirection(), c.direction);
        EXPECT_EQ(added->GetSegmentSet(), nullptr);
        // The counts are shared in proportion to the lengths (each truncated).
        EXPECT_NEAR(float(member->GetBoundaryPointCount()), 4.0f, 1.0f);
        EXPECT_NEAR(float(added->GetBoundaryPointCount()), 12.0f, 1.0f);
        const SegmentList& outline = shape.GetSegmentList();
        ASSERT_EQ(outline.size(), 2u);
        EXPECT_EQ(outline[c.newAfter ? 1 : 0], added);
    }
}

TEST(SegmentSetSplitTest, MeshSplitByIntervalSharesANewBoundaryPoint)
{
    Pattern pattern;
    Shape2D shape(Square(10), nullptr, true, false, false);
    auto* member = new Segment(0.2f, 0.6f, true, &pattern, &shape, nullptr, true, false, 1.0f);
    shape.GetSegmentList().push_back(member);
    const float params[3] = {0.2f, 0.4f, 0.6f};
    for (float param : params) {
        UBP* point = pattern.GetUBPList().Add(vec2(param * 40, 0), &shape, member);
        member->GetUBPOnSegmentList().Add(point, false)->SetLengthParamForMesh(param);
    }
    SegmentSet set(member);
    const size_t pointsBefore = pattern.GetUBPList().size();
    std::unique_ptr<SegmentSet> split(
        set.SplitSetWithSegment(0.25f, 0.25f, true, true, true, true, {0.0f, 0.5f, 1.0f}, nullptr));
    ASSERT_NE(split, nullptr);
    Segment* added = *split->begin();
    EXPECT_EQ(pattern.GetUBPList().size(), pointsBefore + 1);
    UBPOnSegmentList& kept = member->GetUBPOnSegmentList();
    UBPOnSegmentList& moved = added->GetUBPOnSegmentList();
    ASSERT_EQ(kept.size(), 2u);
    ASSERT_EQ(moved.size(), 3u);
    // Both parts hold the new point at the cut, with its place and alpha.
    EXPECT_EQ(kept.back()->GetUBP(), moved.front()->GetUBP());
    EXPECT_EQ(kept.back()->GetUBP(), pattern.GetUBPList().back());
    EXPECT_TRUE(pattern.GetUBPList().back()->IsSplited());
    EXPECT_FLOAT_EQ(moved.front()->GetAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(member->GetEndLengthParam(true), 0.3f);
    EXPECT_FLOAT_EQ(added->GetStartLengthParam(true), 0.3f);
    EXPECT_FLOAT_EQ(added->GetEndLengthParam(true), 0.6f);
    EXPECT_EQ(added->GetLine(), member->GetLine());
}

TEST(SegmentSetSplitTest, IntervalSplitOnTheGivenPointsOwnBoundaryIsRefused)
{
    Pattern pattern;
    Shape2D hole(Square(10), nullptr, true, true, false);
    hole.SetParentPattern(&pattern);
    auto* member = new Segment(0.2f, 0.6f, true, &pattern, &hole, nullptr, true, false, 1.0f);
    hole.GetSegmentList().push_back(member);
    UBP* own = pattern.GetUBPList().Add(vec2(0, 0), &hole, member);
    for (float param : {0.2f, 0.6f})
        member->GetUBPOnSegmentList().Add(own, false)->SetLengthParamForMesh(param);
    SegmentSet set(member);
    EXPECT_EQ(set.SplitSetWithSegment(0.5f, 0.5f, true, true, true, true, {0.0f, 1.0f}, own),
              nullptr);
    EXPECT_EQ(hole.GetSegmentList().size(), 1u);
    EXPECT_EQ(member->GetUBPOnSegmentList().size(), 2u);
}
