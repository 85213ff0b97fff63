// Segments of an outline and unified boundary points: boundary point placement, erasing,
// adjacency and the merge rules of UBPs.
#include "geometry2d/SegmentList.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

using namespace Tessaline;

namespace {

// A straight open outline 100 mm long.
struct Straight {
    Straight() : shape({{0, 0}, {100, 0}}, {0, 0}, nullptr, false, false, false)
    {
        shape.UpdateLengthParam(false);
    }
    Segment* Make(float start, float end)
    {
        return new Segment(start, end, shape.GetLineList()[0], true, nullptr, &shape);
    }
    Shape2D shape;
};

} // namespace

TEST(SegmentTest, BoundaryPointsAscendWhateverTheRangeOrder)
{
    Straight outline;
    for (const auto& range : {std::pair<float, float>{0.2f, 0.6f}, {0.6f, 0.2f}}) {
        Segment segment;
        segment.SetLine(outline.shape.GetLineList()[0]);
        segment.SetStartLengthParam(range.first, false);
        segment.SetEndLengthParam(range.second, false);
        segment.SetBoundaryPointCount(3);
        EXPECT_NEAR(segment.GetBPAlphaAscentOrder(0), 0.3f, 1e-5f);
        EXPECT_NEAR(segment.GetBPAlphaAscentOrder(2), 0.5f, 1e-5f);
        EXPECT_NEAR(segment.GetBPPositionAscentOrder(1).x, 40.0f, 1e-3f);
    }
    std::unique_ptr<Segment> twelve(outline.Make(0.0f, 0.12f));
    twelve->SetBoundaryPointCount(3);
    EXPECT_NEAR(twelve->GetMinMeshEdgeDistance(false), 3.0f, 1e-4f);
}

TEST(SegmentTest, PlainSegmentCountsBoundaryPointsFromItsDensity)
{
    Straight outline;
    Segment segment(0.0f, 0.5f, true, nullptr, &outline.shape, nullptr, false, false, 0.25f);
    EXPECT_EQ(segment.GetBoundaryPointCount(), 12u);
    EXPECT_EQ(segment.GetLine(), outline.shape.GetLineList()[0]);
    Segment forMesh(0.2f, 0.5f, true, nullptr, &outline.shape, nullptr, true, false, 0.25f);
    EXPECT_FLOAT_EQ(forMesh.GetStartLengthParam(false), 0.0f);
    EXPECT_FLOAT_EQ(forMesh.GetEndLengthParam(false), 1.0f);
    EXPECT_EQ(forMesh.GetBoundaryPointCount(), 0u);
}

TEST(SegmentTest, ErasedSegmentsLeaveTheirSpanToTheNeighbour)
{
    Straight outline;
    SegmentList list;
    list.push_back(outline.Make(0.0f, 0.3f));
    list.push_back(outline.Make(0.3f, 0.6f));
    list.push_back(outline.Make(0.6f, 0.9f));
    list.EraseSegment(list.begin() + 2, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[1]->GetEndLengthParam(false), 1.0f);
    list.push_back(outline.Make(0.9f, 1.0f));
    list.EraseSegment(list.begin() + 1, false);
    EXPECT_FLOAT_EQ(list[1]->GetStartLengthParam(false), 0.3f);

    EXPECT_TRUE(list.IsAdjacent(list[1], list[0]));
    list.push_back(outline.Make(0.95f, 1.0f));
    EXPECT_TRUE(list.IsAdjacent(list[2], list[0]));
    EXPECT_FALSE(SegmentList().IsAdjacent(list[0], list[1]));
    EXPECT_TRUE(list.HasLine(outline.shape.GetLineList()[0]));
}

TEST(SegmentTest, SegmentTouchingAnOutlineCrossesItAtTheSharedPoint)
{
    Straight outline;
    UBPList points;
    UBP* const a = points.Add(vec2(0, 0), &outline.shape, nullptr);
    UBP* const b = points.Add(vec2(50, 0), &outline.shape, nullptr);
    UBP* const c = points.Add(vec2(50, 50), &outline.shape, nullptr);
    SegmentList list;
    list.push_back(outline.Make(0.0f, 0.5f));
    list[0]->GetUBPOnSegmentList().Add(a, false);
    list[0]->GetUBPOnSegmentList().Add(b, false);
    Segment other(0.0f, 1.0f, nullptr, true, nullptr, &outline.shape);
    other.GetUBPOnSegmentList().Add(b, false);
    other.GetUBPOnSegmentList().Add(c, false);
    EXPECT_TRUE(list.IsCrossingAtUBP(&other, b));
    EXPECT_FALSE(list.IsCrossingAtUBP(&other, a));
    EXPECT_FALSE(list.IsCrossingAtUBP(list[0], b));
    EXPECT_FALSE(list[0]->HasSameUBPOnSegmentList(&other));
}

TEST(SegmentTest, UBPsWithinTheToleranceMergeIntoTheOlderPoint)
{
    UBPList list;
    UBP* const first = list.Add(vec2(0, 0), nullptr, nullptr);
    UBP* const close = list.Add(vec2(0.001f, 0), nullptr, nullptr);
    UBP* const apart = list.Add(vec2(0.0011f, 0), nullptr, nullptr);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(close->GetRealUBP(), first);
    EXPECT_FALSE(close->IsReal());
    EXPECT_EQ(close->GetIndex(), first->GetIndex());
    EXPECT_EQ(close->GetRealPosition(), vec2(0, 0));
    EXPECT_TRUE(apart->IsReal());

    // A into B, then B into C: C holds the group and the on-line flag.
    UBP a(vec2(10, 0), nullptr, nullptr);
    UBP b(vec2(20, 0), nullptr, nullptr);
    UBP c(vec2(30, 0), nullptr, nullptr);
    a.SetOnLine(true);
    a.SetImmediateUBP(&b);
    b.SetImmediateUBP(&c);
    EXPECT_EQ(a.GetRealUBP(), &c);
    EXPECT_EQ(c.GetMergedUBPs().size(), 3u);
    EXPECT_TRUE(c.IsOnLine());
    c.SetValid(true);
    b.SetValid(true);
    EXPECT_TRUE(c.IsValid());
    EXPECT_FALSE(b.IsValid());
}

TEST(SegmentTest, ConnectingKeepsTheOutlinePointRealAndRefusesNeighbours)
{
    Pattern pattern;
    Shape2D inner;
    UBP outline1(vec2(0, 0), &pattern, nullptr);
    UBP outline2(vec2(5, 0), &pattern, nullptr);
    UBP innerPoint(vec2(0, 0.5f), &inner, nullptr);
    EXPECT_FALSE(outline1.ConnectUBP(&outline2));
    EXPECT_TRUE(innerPoint.ConnectUBP(&outline1));
    EXPECT_EQ(innerPoint.GetRealUBP(), &outline1);

    UBP p(vec2(0, 0), &inner, nullptr);
    UBP q(vec2(1, 0), &inner, nullptr);
    p.SetNextUBP(&q);
    q.SetPrevUBP(&p);
    EXPECT_TRUE(p.IsAdjacent(&q));
    EXPECT_FALSE(q.ConnectUBP(&p));
    EXPECT_TRUE(p.ConnectUBP(&p));
}
