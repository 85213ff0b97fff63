// Segment edges: positions and boxes that follow merged points, the entry searches of one
// edge, and the walkers over a ring of edges (flanking points of a vertex, touching edges).
#include "geometry2d/Segment.h"
#include "meshing/SegmentEdge.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace Tessaline;

namespace {

// Free-standing points and segments; each ring is the chain of edges between consecutive
// entries of one segment, closed or open.
struct Rings {
    UBP* Point(const vec2& position)
    {
        points.emplace_back(position, nullptr, nullptr);
        return &points.back();
    }
    Segment* SegmentThrough(const std::vector<UBP*>& through)
    {
        segments.emplace_back();
        for (UBP* p : through)
            segments.back().GetUBPOnSegmentList().Add(p, false);
        return &segments.back();
    }
    // Appends one edge per pair of consecutive entries of segment, linked as a ring when
    // closed, else with -1 at both ends.
    void AddRing(Segment* segment, bool closed, bool boundary = true)
    {
        UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
        const int first = int(edges.size());
        const int last = first + int(entries.size()) - 2;
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            const int k = int(edges.size());
            edges.emplace_back(entries[i], entries[i + 1], segment, unsigned(k),
                               k == first ? (closed ? last : -1) : k - 1,
                               k == last ? (closed ? first : -1) : k + 1, boundary);
        }
    }
    std::deque<UBP> points;
    std::deque<Segment> segments;
    std::vector<SegmentEdge> edges;
};

} // namespace

TEST(SegmentEdgeTest, PositionsAndBoxFollowTheRealPointsWhileTheOwnPointsStay)
{
    Rings r;
    UBP* a = r.Point({1, 1});
    UBP* b = r.Point({1, 5});
    UBP* target = r.Point({3, 9});
    r.AddRing(r.SegmentThrough({a, b}), false, true);
    SegmentEdge& e = r.edges[0];
    EXPECT_TRUE(e.IsBoundary());
    EXPECT_EQ(e.GetIndex(), 0u);
    EXPECT_EQ(e.GetMark(), -1);

    e.UpdateCornerXY(0.0f);
    EXPECT_FLOAT_EQ(e.GetCornerMin().x, 1.0f - 0.00001f);
    EXPECT_FLOAT_EQ(e.GetCornerMin().y, 1.0f - 0.00001f);
    EXPECT_FLOAT_EQ(e.GetCornerMax().x, 1.0f + 0.00001f);
    EXPECT_FLOAT_EQ(e.GetCornerMax().y, 5.0f + 0.00001f);

    b->SetImmediateUBP(target);
    EXPECT_EQ(e.GetEndUBP(), b);
    EXPECT_EQ(e.GetEndRealUBP(), target);
    EXPECT_EQ(e.GetEndPosition().y, 9.0f);
    EXPECT_EQ(e.GetStartPosition().x, 1.0f);
    e.UpdateCornerXY(1.0f);
    EXPECT_FLOAT_EQ(e.GetCornerMax().x, 3.0f + 1.00001f);
    EXPECT_FLOAT_EQ(e.GetCornerMax().y, 9.0f + 1.00001f);
}

TEST(SegmentEdgeTest, ComputeEdgeBoundingAveragesTheWidenedBoxes)
{
    Rings r;
    // Boxes of 2 + 0 and 4 + 2 with no margin: a mean of 4 (plus the fixed widening).
    r.AddRing(r.SegmentThrough({r.Point({0, 0}), r.Point({2, 0})}), false);
    r.AddRing(r.SegmentThrough({r.Point({0, 0}), r.Point({4, 2})}), false);
    float cell = 0.0f;
    ComputeEdgeBounding(r.edges, cell, 0.0f);
    EXPECT_NEAR(cell, 4.0f + 4 * 0.00001f, 1e-5f);
    EXPECT_FLOAT_EQ(r.edges[1].GetCornerMax().y, 2.0f + 0.00001f);
}

TEST(SegmentEdgeTest, FlankingPointsOfEveryVertexOfClosedAndOpenRings)
{
    Rings r;
    // Closed ring 0..2 over a, b, c, a; open ring 3..5 over d, e, f, g.
    UBP* a = r.Point({0, 0});
    UBP* b = r.Point({10, 0});
    UBP* c = r.Point({10, 10});
    UBP* d = r.Point({20, 0});
    UBP* e = r.Point({30, 0});
    UBP* f = r.Point({30, 10});
    UBP* g = r.Point({20, 10});
    r.AddRing(r.SegmentThrough({a, b, c, a}), true);
    r.AddRing(r.SegmentThrough({d, e, f, g}), false);

    struct Case {
        unsigned edge;
        bool atStart;
        UBP* before;
        UBP* after;
    };
    const Case cases[] = {
        // First edge of the closed ring: its start is preceded by the start of the last edge.
        {0, true, c, b},
        {0, false, a, c},
        {1, true, a, c},
        // Last edge of the closed ring: its end is followed by the end of the first edge.
        {2, false, c, b},
        {2, true, b, a},
        // Open ring: nothing before its first vertex, nothing after its last.
        {3, true, nullptr, e},
        {3, false, d, f},
        {4, true, d, f},
        {5, false, f, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << k.edge << (k.atStart ? " start" : " end"));
        EXPECT_EQ(GetPrevRealUBP(r.edges, k.edge, k.atStart), k.before);
        EXPECT_EQ(GetNextRealUBP(r.edges, k.edge, k.atStart), k.after);
        EXPECT_EQ(GetPrevUBP(r.edges, k.edge, k.atStart), k.before);
        EXPECT_EQ(GetNextUBP(r.edges, k.edge, k.atStart), k.after);
    }
}

TEST(SegmentEdgeTest, OwnAndRealWalkersPartAtMergedPoints)
{
    Rings r;
    UBP* a = r.Point({0, 0});
    UBP* b = r.Point({10, 0});
    UBP* c = r.Point({20, 0});
    UBP* target = r.Point({10, 1});
    r.AddRing(r.SegmentThrough({a, b, c}), false);
    a->SetImmediateUBP(target);
    c->SetImmediateUBP(target);
    EXPECT_EQ(GetPrevUBP(r.edges, 1, true), a);
    EXPECT_EQ(GetPrevRealUBP(r.edges, 1, true), target);
    EXPECT_EQ(GetNextUBP(r.edges, 0, false), c);
    EXPECT_EQ(GetNextRealUBP(r.edges, 0, false), target);
    EXPECT_EQ(GetPrevRealUBP(r.edges, 0, true), nullptr);
}

TEST(SegmentEdgeTest, EdgeTouchingAVertexNeighbour)
{
    Rings r;
    // Open ring 0..3 over a, b, c, d, e; edge 4 of another segment from x to y.
    UBP* a = r.Point({0, 0});
    UBP* b = r.Point({10, 0});
    UBP* c = r.Point({20, 0});
    UBP* d = r.Point({30, 0});
    UBP* e = r.Point({40, 0});
    UBP* x = r.Point({20, 5});
    UBP* y = r.Point({20, 1});
    r.AddRing(r.SegmentThrough({a, b, c, d, e}), false);
    r.AddRing(r.SegmentThrough({x, y}), false, false);

    struct Case {
        const char* name;
        unsigned a, b;
        bool bAtStart;
        bool connected;
    };
    const Case cases[] = {
        // Vertex (0, end) is b, flanked by a and c.
        {"a's start is the point after the vertex", 2, 0, false, true},
        {"a's end is the point before the vertex", 0, 1, false, true},
        {"a's start is the point after the vertex (b, d)", 3, 1, false, true},
        {"far apart", 3, 0, false, false},
        {"the missing point before the first vertex matches nothing", 3, 0, true, false},
        {"another shape not yet merged", 4, 0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(IsConnected(r.edges, k.a, k.b, k.bAtStart), k.connected);
    }

    // Touching the vertex point itself is not touching a neighbour.
    y->SetImmediateUBP(b);
    EXPECT_FALSE(IsConnected(r.edges, 4, 0, false));
    // Joined only through a merge: own points differ, the real point is shared.
    x->SetImmediateUBP(c);
    EXPECT_NE(r.edges[4].GetStartUBP(), c);
    EXPECT_TRUE(IsConnected(r.edges, 4, 0, false));
    EXPECT_TRUE(IsConnected(r.edges, 4, false, 1, true));
}

TEST(SegmentEdgeTest, VerticesSharingAFlankingPoint)
{
    Rings r;
    // Open ring 0..3 over a, b, c, d, e.
    std::vector<UBP*> p;
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f})
        p.push_back(r.Point({x, 0}));
    r.AddRing(r.SegmentThrough(p), false);

    struct Case {
        unsigned a;
        bool aAtStart;
        unsigned b;
        bool bAtStart;
        bool connected;
    };
    const Case cases[] = {
        // The end of edge 0 and the start of edge 1 are one vertex: the same flanks.
        {0, false, 1, true, true},
        // Flanks a, c against b, d.
        {0, false, 1, false, false},
        // Flanks nothing, b against b, d.
        {0, true, 1, false, true},
        {2, true, 3, false, true},
        // Both ends of the open chain have one missing flank: null never matches null.
        {0, true, 3, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.a << (k.aAtStart ? "s " : "e ") << k.b << (k.bAtStart ? "s" : "e"));
        EXPECT_EQ(IsConnected(r.edges, k.a, k.aAtStart, k.b, k.bAtStart), k.connected);
        EXPECT_EQ(IsConnected(r.edges, k.b, k.bAtStart, k.a, k.aAtStart), k.connected);
    }
}

TEST(SegmentEdgeTest, EntrySearchesCoverTheEdgeSpanAndInsertOnlyNewPoints)
{
    Rings r;
    UBP* a = r.Point({0, 0});
    UBP* b = r.Point({10, 0});
    UBP* c = r.Point({20, 0});
    UBP* d = r.Point({30, 0});
    Segment* s = r.SegmentThrough({a, b, c, d});
    r.AddRing(s, false);
    SegmentEdge& middle = r.edges[1];

    EXPECT_TRUE(middle.Include(b));
    EXPECT_TRUE(middle.Include(c));
    EXPECT_FALSE(middle.Include(a));
    // The nearest point may lie outside the edge's own span; beyond the tolerance none.
    EXPECT_EQ(middle.GetClosest({1, 0.5f}, 2.0f), a);
    EXPECT_EQ(middle.GetClosest({14, 0}, 4.0f), b);
    EXPECT_EQ(middle.GetClosest({15, 3}, 1.0f), nullptr);

    // A point merged into a covered one is already there.
    UBP* twin = r.Point({20, 0.0005f});
    twin->SetImmediateUBP(c);
    EXPECT_TRUE(middle.Include(twin));
    middle.InsertUBPOnSegment(twin);
    EXPECT_EQ(s->GetUBPOnSegmentList().size(), 4u);

    UBP* fresh = r.Point({15, 0});
    middle.InsertUBPOnSegment(fresh);
    const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2]->GetUBP(), fresh);
    EXPECT_TRUE(entries[2]->IsNewAdded());
    // The edge now covers the new entry too, and its ends stay where they were.
    EXPECT_TRUE(middle.Include(fresh));
    EXPECT_EQ(middle.GetStartUBP(), b);
    EXPECT_EQ(middle.GetEndUBP(), c);
    EXPECT_FALSE(r.edges[0].Include(fresh));
}

TEST(SegmentEdgeTest, EdgesSharingARealPointAndTheirCommonPosition)
{
    Rings r;
    UBP* a = r.Point({0, 0});
    UBP* b = r.Point({10, 0});
    UBP* c = r.Point({20, 0});
    UBP* x = r.Point({10, 10});
    UBP* y = r.Point({10, 0.0005f});
    r.AddRing(r.SegmentThrough({a, b, c}), false);
    r.AddRing(r.SegmentThrough({x, y}), false);

    EXPECT_TRUE(r.edges[0].IsConnected(r.edges[1]));
    EXPECT_FALSE(r.edges[0].IsConnected(r.edges[2]));
    // The common position of edges 0 and 1 is b: edge 0's end, edge 1's start.
    EXPECT_EQ(r.edges[0].GetCommonPosition(r.edges[1]).x, 10.0f);
    EXPECT_EQ(r.edges[1].GetCommonPosition(r.edges[0]).x, 10.0f);

    y->SetImmediateUBP(b);
    EXPECT_TRUE(r.edges[2].IsConnected(r.edges[0]));
    EXPECT_TRUE(r.edges[1].IsConnected(r.edges[2]));
    // Own points are compared: y is not b, so the end's real position is answered.
    EXPECT_EQ(r.edges[2].GetCommonPosition(r.edges[0]).y, 0.0f);
    EXPECT_EQ(r.edges[2].GetCommonPosition(r.edges[0]).x, 10.0f);
}
