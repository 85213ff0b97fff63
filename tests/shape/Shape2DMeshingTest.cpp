// Preparing outlines for meshing: segments at line ends and seam breaks, segment sets
// agreeing on one boundary point count, unified boundary points shared between outlines,
// splits at UBPs added later and the outline measured along its boundary polyline.
#include "ShapeTestSupport.h"

#include "geometry2d/SegmentSet.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

namespace {

// Breaks, segments (each in a set of its own) and their lines, as the editor's driver makes
// them.
void CutIntoSegments(Shape2D& shape, SegmentSetList& sets)
{
    shape.UpdateLengthParam(true);
    shape.InsertPointToSegmentList();
    shape.MakeSegmentList(&sets);
    shape.ConnectSegmentAndLine(false);
}

std::vector<float> Ranges(const Shape2D& shape)
{
    std::vector<float> out;
    for (const Segment* s : shape.GetSegmentList()) {
        out.push_back(s->GetStartLengthParam(false));
        out.push_back(s->GetEndLengthParam(false));
    }
    return out;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

} // namespace

TEST(Shape2DMeshingTest, SegmentsBreakAtLineEndsAndSeamBreaks)
{
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    // A sewing ends halfway along the second line.
    pattern.GetLineList()[1]->GetSewingEndAlphaList().push_back(0.5f);
    SegmentSetList sets;
    CutIntoSegments(pattern, sets);

    ExpectNear(Ranges(pattern), {0, 0.25f, 0.25f, 0.375f, 0.375f, 0.5f, 0.5f, 0.75f, 0.75f, 1});
    EXPECT_TRUE(pattern.IsOrderedSegmentList());
    const SegmentList& segments = pattern.GetSegmentList();
    EXPECT_EQ(segments[1]->GetLine(), pattern.GetLineList()[1]);
    EXPECT_EQ(segments[2]->GetLine(), pattern.GetLineList()[1]);
    EXPECT_EQ(segments[3]->GetLine(), pattern.GetLineList()[2]);
    EXPECT_EQ(segments[0]->GetPattern(), &pattern);
    ASSERT_EQ(sets.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(segments[i]->GetSegmentSet(), sets[i]);
    EXPECT_NEAR(segments[1]->GetLength(false), 50.0f, 1e-3f);

    pattern.UpdateLineToSegment();
    EXPECT_EQ(pattern.GetLineList()[1]->GetSegmentList().size(), 2u);
    pattern.ClearDataForLineMeshing();
    EXPECT_TRUE(pattern.GetLineList()[1]->GetSewingEndAlphaList().empty());
}

TEST(Shape2DMeshingTest, SewnSegmentSetsAgreeOnOneBoundaryPointCount)
{
    Pattern front;
    Pattern back;
    front.Shape2D::Create(Square(100), nullptr, true, false, false);
    back.Shape2D::Create(Square(2), nullptr, true, false, false);
    SegmentSetList sets;
    CutIntoSegments(front, sets);
    CutIntoSegments(back, sets);
    Segment* const a = front.GetSegmentList()[0];
    Segment* const b = front.GetSegmentList()[2];
    Segment* const c = back.GetSegmentList()[1];
    a->SetBoundaryPointCount(3);
    b->SetBoundaryPointCount(5);

    // a and b are sewn in opposite directions.
    sets.UnionSegmentSet(a->GetSegmentSet(), b->GetSegmentSet(), false);
    SegmentSet* const joined = a->GetSegmentSet();
    EXPECT_EQ(b->GetSegmentSet(), joined);
    EXPECT_FALSE(b->GetDirection());
    joined->ComputeBoundaryPointCount();
    EXPECT_EQ(a->GetBoundaryPointCount(), 5u);
    EXPECT_EQ(b->GetBoundaryPointCount(), 5u);

    // A 2 mm side sewn to them cannot take 5 points 0.8 mm apart: all get 2 / 0.8 = 2.
    sets.UnionSegmentSet(joined, c->GetSegmentSet(), true);
    joined->ComputeBoundaryPointCount();
    for (Segment* s : {a, b, c})
        EXPECT_EQ(s->GetBoundaryPointCount(), 2u);
    EXPECT_EQ(sets.FindSegmentSet(c), joined);
    EXPECT_TRUE(joined->HasSegmentWithShape(&back));
    EXPECT_TRUE(joined->IsBoundary(&back));
}

TEST(Shape2DMeshingTest, BoundaryPointsOfClosedAndOpenOutlines)
{
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        Shape2D shape({{0, 0}, {90, 0}, {90, 60}}, {0, 0, 0}, nullptr, closed, false, false);
        SegmentSetList sets;
        CutIntoSegments(shape, sets);
        SegmentList& segments = shape.GetSegmentList();
        ASSERT_EQ(segments.size(), closed ? 3u : 2u);
        const unsigned counts[] = {2, 0, 1};
        for (size_t i = 0; i < segments.size(); ++i)
            segments[i]->SetBoundaryPointCount(counts[i]);
        UBPList list;
        shape.MakeUBPListAndUBPOnSegmentList(list);
        if (closed) {
            // 1 + 2 + 1 + 0 + 1 + 1 points; the last entry closes on the first point.
            ASSERT_EQ(list.size(), 6u);
            EXPECT_EQ(segments[0]->GetUBPOnSegmentList().size(), 4u);
            EXPECT_EQ(segments[1]->GetUBPOnSegmentList().size(), 2u);
            EXPECT_EQ(segments[2]->GetUBPOnSegmentList().size(), 3u);
            EXPECT_EQ(segments[2]->GetUBPOnSegmentList().back()->GetUBP(), list[0]);
            EXPECT_EQ(list[0]->GetPrevUBP(), list[5]);
            EXPECT_EQ(list[5]->GetNextUBP(), list[0]);
        } else {
            ASSERT_EQ(list.size(), 5u);
            EXPECT_EQ(list[0]->GetPrevUBP(), nullptr);
            EXPECT_EQ(list[4]->GetNextUBP(), nullptr);
            EXPECT_EQ(list[4]->GetPosition(), vec2(90, 60));
        }
        // Boundary points are spread evenly: the two of the first segment at 30 and 60.
        EXPECT_NEAR(list[1]->GetPosition().x, 30.0f, 1e-3f);
        EXPECT_NEAR(list[2]->GetPosition().x, 60.0f, 1e-3f);
        EXPECT_EQ(segments[1]->GetUBPOnSegmentList().front()->GetUBP(),
                  segments[0]->GetUBPOnSegmentList().back()->GetUBP());
        EXPECT_TRUE(shape.IsValidSegmentList());
    }
}

TEST(Shape2DMeshingTest, InnerLineEndingOnTheOutlineSharesItsVertex)
{
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    Shape2D inner({{50, 0}, {50, 50}}, {0, 0}, &pattern, false, false, false);
    SegmentSetList sets;
    CutIntoSegments(pattern, sets);
    CutIntoSegments(inner, sets);
    // One boundary point in the middle of the lower side, at (50, 0).
    pattern.GetSegmentList()[0]->SetBoundaryPointCount(1);

    UBPList list;
    pattern.MakeUBPListAndUBPOnSegmentList(list);
    inner.MakeUBPListAndUBPOnSegmentList(list);
    UBP* const onOutline = pattern.GetSegmentList()[0]->GetUBPOnSegmentList()[1]->GetRealUBP();
    UBP* const innerEnd = inner.GetSegmentList()[0]->GetUBPOnSegmentList().front()->GetRealUBP();
    UBP* const innerFree = inner.GetSegmentList()[0]->GetUBPOnSegmentList().back()->GetRealUBP();
    EXPECT_EQ(innerEnd, onOutline);
    EXPECT_TRUE(onOutline->IsOnLine());
    EXPECT_TRUE(onOutline->IsReal());
    EXPECT_NE(innerFree, onOutline);
    EXPECT_FALSE(innerFree->IsOnLine());
    list.UpdateIndex();
    EXPECT_EQ(inner.GetSegmentList()[0]->GetUBPOnSegmentList().front()->GetUBPIndex(),
              onOutline->GetIndex());
}

TEST(Shape2DMeshingTest, SegmentsSplitAtEntriesMarkedSplitAndDropRepeats)
{
    Shape2D shape({{0, 0}, {100, 0}}, {0, 0}, nullptr, false, false, false);
    shape.UpdateLengthParam(false);
    SegmentList& segments = shape.GetSegmentList();
    UBPList list;
    // One segment 0.2-0.8 with entries E0 ... E4; E2 is marked split; E4 is repeated.
    segments.push_back(new Segment(0.2f, 0.8f, shape.GetLineList()[0], true, nullptr, &shape));
    UBPOnSegmentList& entries = segments[0]->GetUBPOnSegmentList();
    for (int i = 0; i < 5; ++i)
        entries.Add(list.Add(vec2(20.0f + 15.0f * float(i), 0), &shape, segments[0]), false);
    entries.Add(entries.back()->GetUBP(), false);
    entries[2]->SetAddedByProximity(true);

    shape.SplitSegmentByNewAddedUBPOnSegment(false);
    ASSERT_EQ(segments.size(), 2u);
    ExpectNear(Ranges(shape), {0.2f, 0.5f, 0.5f, 0.8f});
    ASSERT_EQ(segments[0]->GetUBPOnSegmentList().size(), 3u);
    ASSERT_EQ(segments[1]->GetUBPOnSegmentList().size(), 3u);
    EXPECT_EQ(segments[0]->GetUBPOnSegmentList()[2]->GetUBP(), list[2]);
    EXPECT_EQ(segments[1]->GetUBPOnSegmentList()[0]->GetUBP(), list[2]);
    EXPECT_EQ(segments[1]->GetUBPOnSegmentList()[2]->GetUBP(), list[4]);
}

TEST(Shape2DMeshingTest, LengthForMeshFollowsTheBoundaryPolyline)
{
    Shape2D shape({{0, 0}, {3, 0}, {3, 4}, {0, 0}}, {0, 0, 0, 0}, nullptr, false, false, false);
    shape.UpdateLengthParam(false);
    SegmentList& segments = shape.GetSegmentList();
    UBPList list;
    const vec2 corners[] = {{0, 0}, {3, 0}, {3, 4}, {6, 8}};
    segments.push_back(new Segment(0.0f, 0.5f, shape.GetLineList()[0], true, nullptr, &shape));
    segments.push_back(new Segment(0.5f, 1.0f, shape.GetLineList()[2], true, nullptr, &shape));
    UBP* points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = list.Add(corners[i], &shape, nullptr);
    segments[0]->GetUBPOnSegmentList().Add(points[0], false);
    segments[0]->GetUBPOnSegmentList().Add(points[1], false);
    segments[0]->GetUBPOnSegmentList().Add(points[2], false);
    segments[1]->GetUBPOnSegmentList().Add(points[2], false);
    segments[1]->GetUBPOnSegmentList().Add(points[3], false);

    shape.UpdateLengthForMesh();
    shape.UpdateLengthParamForMesh();
    EXPECT_FLOAT_EQ(shape.GetLineList().GetLengthForMesh(), 12.0f);
    EXPECT_FLOAT_EQ(segments[0]->GetStartLengthParam(true), 0.0f);
    EXPECT_FLOAT_EQ(segments[0]->GetUBPOnSegmentList()[1]->GetLengthParamForMesh(), 0.25f);
    EXPECT_NEAR(segments[0]->GetEndLengthParam(true), 7.0f / 12.0f, 1e-6f);
    EXPECT_FLOAT_EQ(segments[1]->GetEndLengthParam(true), 1.0f);
    EXPECT_NEAR(shape.GetLineList()[0]->GetEndLengthParamForMesh(), 7.0f / 12.0f, 1e-6f);
    EXPECT_NEAR(shape.GetLineList()[2]->GetStartLengthParamForMesh(), 7.0f / 12.0f, 1e-6f);
    const vec2 mid = segments[1]->GetPositionFromLengthParamForMesh((7.0f / 12.0f + 1.0f) / 2);
    EXPECT_NEAR(mid.x, 4.5f, 1e-4f);
    EXPECT_NEAR(mid.y, 6.0f, 1e-4f);
}

TEST(Shape2DMeshingTest, DegenerateSegmentsAreErasedIntoTheirNeighbour)
{
    Shape2D shape({{0, 0}, {100, 0}}, {0, 0}, nullptr, false, false, false);
    shape.UpdateLengthParam(false);
    SegmentList& segments = shape.GetSegmentList();
    UBPList list;
    const float ranges[][2] = {{0.0f, 0.3f}, {0.3f, 0.6f}, {0.6f, 1.0f}};
    for (const auto& r : ranges)
        segments.push_back(new Segment(r[0], r[1], shape.GetLineList()[0], true, nullptr, &shape));
    UBP* const a = list.Add(vec2(0, 0), &shape, nullptr);
    UBP* const b = list.Add(vec2(30, 0), &shape, nullptr);
    UBP* const c = list.Add(vec2(100, 0), &shape, nullptr);
    segments[0]->GetUBPOnSegmentList().Add(a, false);
    segments[0]->GetUBPOnSegmentList().Add(b, false);
    // The middle segment collapsed onto one point.
    segments[1]->GetUBPOnSegmentList().Add(b, false);
    segments[1]->GetUBPOnSegmentList().Add(list.Add(vec2(30.0005f, 0), &shape, nullptr), false);
    segments[2]->GetUBPOnSegmentList().Add(b, false);
    segments[2]->GetUBPOnSegmentList().Add(c, false);

    shape.DeleteInvalidSegment();
    ExpectNear(Ranges(shape), {0.0f, 0.3f, 0.3f, 1.0f});
    EXPECT_TRUE(shape.IsValidSegmentList());
    segments[1]->GetUBPOnSegmentList().Delete(0ul);
    EXPECT_FALSE(shape.IsValidSegmentList());
}

TEST(Shape2DMeshingTest, VirtualSeamPointJoinsAnInnerLineEndWithTheOutline)
{
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    // The inner line stops 0.5 mm short of the lower side: no merge by distance.
    Shape2D inner({{50, 0.5f}, {50, 50}}, {0, 0}, &pattern, false, false, false);
    Line* const lower = pattern.GetLineList()[0];
    Line* const innerLine = inner.GetLineList()[0];
    VirtualSeamPointPair pair(VirtualSeamPoint(&pattern, lower, 0.5f),
                              VirtualSeamPoint(&inner, innerLine, 0.0f));
    lower->GetSewingEndAlphaList().push_back(0.5f);

    SegmentSetList sets;
    CutIntoSegments(pattern, sets);
    CutIntoSegments(inner, sets);
    UBPList list;
    pattern.MakeUBPListAndUBPOnSegmentList(list);
    inner.MakeUBPListAndUBPOnSegmentList(list);
    pattern.UpdateLineToSegment();
    inner.UpdateLineToSegment();

    UBP* const onOutline = pair.GetFirst().GetUBP();
    ASSERT_NE(onOutline, nullptr);
    EXPECT_EQ(onOutline->GetPosition(), vec2(50, 0));
    EXPECT_NE(pair.GetSecond().GetUBP()->GetRealUBP(), onOutline);
    EXPECT_TRUE(pair.ConnectUBP());
    EXPECT_EQ(pair.GetSecond().GetUBP()->GetRealUBP(), onOutline);
    EXPECT_TRUE(onOutline->IsReal());

    // Two outline points that are no neighbours are never joined.
    VirtualSeamPointPair across(VirtualSeamPoint(&pattern, lower, 0.0f),
                                VirtualSeamPoint(&pattern, pattern.GetLineList()[2], 0.0f));
    EXPECT_FALSE(across.ConnectUBP());
    // Neighbours on one outline count as joined already.
    VirtualSeamPointPair neighbours(VirtualSeamPoint(&pattern, lower, 0.0f),
                                    VirtualSeamPoint(&pattern, lower, 0.5f));
    EXPECT_TRUE(neighbours.ConnectUBP());
}
