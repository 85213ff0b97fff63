// Proximity and crossing points of meshing preparation: a point lying within half a
// millimetre of another edge of its pattern is merged with a point on that edge, crossing
// edges share one point at the crossing, and outline or hole edges that lie on each other or
// cross stop the preparation with a message naming the pattern.
#include "editor/PatternEditor.h"
#include "geometry2d/Segment.h"
#include "meshing/SegmentEdge.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/CurvedPattern.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "shape/Shape2D.h"
#include "support/EditorTestFrame.h"
#include "support/PatternMeshingPreparation.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

constexpr float kSpacing = 50.0f;

// The 100 mm square outline; its sides get a boundary point every 50 mm.
void MakeSquareOutline(Pattern& pattern, const QString& name)
{
    pattern.Shape2D::Create(std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr,
                            true, false, false);
    pattern.SetName(name);
    pattern.UpdateLengthParam(false);
    pattern.UpdateIndex();
}

Shape2D* AddInner(Pattern& pattern, const std::vector<vec2>& points, bool closed, bool hole)
{
    auto* inner = new Shape2D(points, nullptr, closed, hole, false);
    pattern.AddInnerShape(inner);
    inner->SetParentPattern(&pattern);
    return inner;
}

void Prepare(Pattern& pattern)
{
    QorTestSupport::PatternMeshingPreparation preparation(pattern);
    preparation.Prepare(kSpacing);
}

// The real point of the entry of shape's segments at position (within 1e-4), or null.
UBP* RealPointAt(Shape2D& shape, const vec2& position)
{
    for (Segment* segment : shape.GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if ((entry->GetRealUBP()->GetPosition() - position).norm() < 1e-4f)
                return entry->GetRealUBP();
    return nullptr;
}

// The entry of shape's segments whose own point lies at position, or null.
UBPOnSegment* OwnEntryAt(Shape2D& shape, const vec2& position)
{
    for (Segment* segment : shape.GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if ((entry->GetUBP()->GetPosition() - position).norm() < 1e-4f)
                return entry;
    return nullptr;
}

size_t EntryCount(Shape2D& shape)
{
    size_t count = 0;
    for (Segment* segment : shape.GetSegmentList())
        count += segment->GetUBPOnSegmentList().size();
    return count;
}

class PatternEditorProximityTest : public QorTestSupport::PatternEditorFixture {
  protected:
    // The square with an open inner line from (30, y) to end.
    Shape2D* SquareWithInnerLine(const vec2& end, float y = 30.0f)
    {
        MakeSquareOutline(square, "Front");
        Shape2D* inner = AddInner(square, {{30, y}, end}, false, false);
        Prepare(square);
        return inner;
    }
    bool Run(std::initializer_list<Pattern*> list)
    {
        PatternList patterns(false);
        for (Pattern* p : list)
            patterns.push_back(p);
        return editor->ComputeProximityPointAndIntersectPoint(patterns, message);
    }

    Pattern square;
    QString message;
};

TEST_F(PatternEditorProximityTest, AnInnerLineEndingNearTheOutlineSharesANewOutlinePoint)
{
    Shape2D* inner = SquareWithInnerLine({99.7f, 30});
    const size_t outlineEntries = EntryCount(square);
    ASSERT_EQ(RealPointAt(square, {100, 30}), nullptr);

    ASSERT_TRUE(Run({&square}));
    EXPECT_TRUE(message.isEmpty());
    // The outline got a point beside the line's end, and the end was merged into it.
    EXPECT_EQ(EntryCount(square), outlineEntries + 1);
    UBP* onOutline = RealPointAt(square, {100, 30});
    ASSERT_NE(onOutline, nullptr);
    UBPOnSegment* end = OwnEntryAt(*inner, {99.7f, 30});
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetRealUBP(), onOutline);
    EXPECT_TRUE(onOutline->IsBoundary());
    // Both points of the connection are flagged as added by proximity.
    EXPECT_TRUE(end->GetUBP()->IsSplited());
    EXPECT_TRUE(onOutline->IsSplited());
    // The line's far end stays where it was, alone.
    UBPOnSegment* start = OwnEntryAt(*inner, {30, 30});
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetRealUBP(), start->GetUBP());
}

TEST_F(PatternEditorProximityTest, AnOutlinePointWithinHalfAMillimetreIsReused)
{
    // The outline already has a point at (100, 50), 0.3 mm from the line's end.
    Shape2D* inner = SquareWithInnerLine({99.7f, 50}, 50.0f);
    UBP* existing = RealPointAt(square, {100, 50});
    ASSERT_NE(existing, nullptr);
    const size_t outlineEntries = EntryCount(square);

    ASSERT_TRUE(Run({&square}));
    EXPECT_EQ(EntryCount(square), outlineEntries);
    UBPOnSegment* end = OwnEntryAt(*inner, {99.7f, 50});
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetRealUBP(), existing);
    EXPECT_TRUE(existing->IsSplited());
}

TEST_F(PatternEditorProximityTest, HalfAMillimetreIsTheLargestGapThatIsClosed)
{
    struct Case {
        float endX;
        bool merged;
    };
    constexpr Case kCases[] = {{99.5f, true}, {99.49f, false}, {99.9f, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.endX);
        Pattern pattern;
        MakeSquareOutline(pattern, "Gap");
        Shape2D* inner = AddInner(pattern, {{30, 30}, {c.endX, 30}}, false, false);
        Prepare(pattern);
        PatternList patterns(false);
        patterns.push_back(&pattern);
        ASSERT_TRUE(editor->ComputeProximityPointAndIntersectPoint(patterns, message));
        UBPOnSegment* end = OwnEntryAt(*inner, {c.endX, 30});
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->GetRealUBP() != end->GetUBP(), c.merged);
        EXPECT_EQ(RealPointAt(pattern, {100, 30}) != nullptr, c.merged);
    }
}

TEST_F(PatternEditorProximityTest, CrossingInnerLinesShareOnePointThatIsNotOnTheOutline)
{
    MakeSquareOutline(square, "Front");
    Shape2D* across = AddInner(square, {{20, 50}, {80, 50}}, false, false);
    Shape2D* down = AddInner(square, {{50, 20}, {50, 80}}, false, false);
    Prepare(square);
    const size_t acrossEntries = EntryCount(*across);

    ASSERT_TRUE(Run({&square}));
    EXPECT_EQ(EntryCount(*across), acrossEntries + 1);
    UBP* a = RealPointAt(*across, {50, 50});
    UBP* b = RealPointAt(*down, {50, 50});
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a, b);
    EXPECT_FALSE(a->IsOnLine());
    // The ends of both lines stay alone.
    for (const vec2& end : {vec2(20, 50), vec2(80, 50), vec2(50, 20), vec2(50, 80)}) {
        UBPOnSegment* entry = OwnEntryAt(end.y == 50 ? *across : *down, end);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetRealUBP(), entry->GetUBP());
    }
}

TEST_F(PatternEditorProximityTest, AnInnerLineCrossingTheOutlineGetsAPointOnLine)
{
    MakeSquareOutline(square, "Front");
    // The line's one inner point lies at (90, 40), 10 mm inside; it crosses at (100, 40).
    Shape2D* inner = AddInner(square, {{50, 40}, {130, 40}}, false, false);
    Prepare(square);
    ASSERT_NE(RealPointAt(*inner, {90, 40}), nullptr);
    const size_t outlineEntries = EntryCount(square);

    ASSERT_TRUE(Run({&square}));
    EXPECT_EQ(EntryCount(square), outlineEntries + 1);
    UBP* onOutline = RealPointAt(square, {100, 40});
    ASSERT_NE(onOutline, nullptr);
    EXPECT_EQ(RealPointAt(*inner, {100, 40}), onOutline);
    EXPECT_TRUE(onOutline->IsOnLine());
    // The inner line's own entry at the crossing is on line too.
    bool innerEntryOnLine = false;
    for (Segment* segment : inner->GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if (entry->GetRealUBP() == onOutline && entry->GetUBP() != onOutline)
                innerEntryOnLine = entry->GetUBP()->IsOnLine();
    EXPECT_TRUE(innerEntryOnLine);
}

TEST_F(PatternEditorProximityTest, BoundaryEdgesOnEachOtherOrCrossingAreRefused)
{
    struct Case {
        std::vector<vec2> firstHole;
        std::vector<vec2> secondHole;
        const char* reason;
        const char* separator;
    };
    const Case cases[] = {
        // The second hole's left corners lie 4e-6 mm from the first hole's right side.
        {{{10, 20}, {20, 20}, {20, 40}, {10, 40}},
         {{20.000004f, 25}, {30, 25}, {30, 35}, {20.000004f, 35}},
         "Pattern segments are too close. Please move them further apart from each other.",
         ""},
        // A hole across the right side of the outline.
        {{{90, 40}, {110, 40}, {110, 60}, {90, 60}},
         {},
         "Pattern outlines are intersecting. Please decrease the Particle Distance of the "
         "Pattern.",
         " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A first pattern that is fine keeps its new points when the second is refused.
        Pattern good;
        MakeSquareOutline(good, "Good");
        Shape2D* line = AddInner(good, {{30, 30}, {99.7f, 30}}, false, false);
        Prepare(good);
        Pattern bad;
        MakeSquareOutline(bad, "Back Panel");
        AddInner(bad, c.firstHole, true, true);
        if (!c.secondHole.empty())
            AddInner(bad, c.secondHole, true, true);
        Prepare(bad);

        message.clear();
        PatternList patterns(false);
        patterns.push_back(&good);
        patterns.push_back(&bad);
        EXPECT_FALSE(editor->ComputeProximityPointAndIntersectPoint(patterns, message));
        EXPECT_EQ(message, QString(c.reason) + c.separator + "Pattern Name: Back Panel");
        UBPOnSegment* end = OwnEntryAt(*line, {99.7f, 30});
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->GetRealUBP(), RealPointAt(good, {100, 30}));
    }
}

TEST_F(PatternEditorProximityTest, ACurvedPatternIsLeftAlone)
{
    CurvedPattern curved(std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                         std::vector<int>(4, 0));
    curved.UpdateLengthParam(false);
    curved.UpdateIndex();
    // A curved pattern places its inner shapes 50 mm up and right: the line ends 0.3 mm from
    // the right side, as in a plain pattern where the two would be merged.
    Shape2D* inner = AddInner(curved, {{-20, -20}, {49.7f, -20}}, false, false);
    Prepare(curved);
    ASSERT_NE(OwnEntryAt(*inner, {99.7f, 30}), nullptr);
    const size_t entries = EntryCount(curved);
    ASSERT_GT(entries, 0u);

    PatternList patterns(false);
    patterns.push_back(&curved);
    ASSERT_TRUE(editor->ComputeProximityPointAndIntersectPoint(patterns, message));
    EXPECT_EQ(EntryCount(curved), entries);
    UBPOnSegment* end = OwnEntryAt(*inner, {99.7f, 30});
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetRealUBP(), end->GetUBP());
    EXPECT_FALSE(end->GetUBP()->IsConnected());
}

TEST_F(PatternEditorProximityTest, EveryVertexIsHandledOnceAndCarriesTheConnectedFlag)
{
    SquareWithInnerLine({60, 30});
    ASSERT_TRUE(Run({&square}));
    for (Shape2D* shape : std::vector<Shape2D*>{&square, square.GetInnerShapeList()[0]})
        for (Segment* segment : shape->GetSegmentList())
            for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
                EXPECT_TRUE(entry->GetRealUBP()->IsConnected());
    // Nothing lies near anything: no point was merged or flagged.
    for (Segment* segment : square.GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            EXPECT_FALSE(entry->GetRealUBP()->IsSplited());
}

TEST_F(PatternEditorProximityTest, IsClosestOneComparesWithTheFarPointsOfTheNeighbourEdges)
{
    std::vector<SegmentEdge> none;
    EXPECT_TRUE(editor->IsClosestOne(none, 0, true, {5, 5}));

    // One segment through (0, 0), (10, 0), (20, 0): edges 0 and 1 share (10, 0).
    std::deque<UBP> points;
    for (float x : {0.0f, 10.0f, 20.0f})
        points.emplace_back(vec2(x, 0), nullptr, nullptr);
    Segment segment;
    for (UBP& p : points)
        segment.GetUBPOnSegmentList().Add(&p, false);
    UBPOnSegmentList& entries = segment.GetUBPOnSegmentList();
    std::vector<SegmentEdge> edges;
    edges.emplace_back(entries[0], entries[1], &segment, 0u, -1, 1, false);
    edges.emplace_back(entries[1], entries[2], &segment, 1u, 0, -1, false);

    struct Case {
        unsigned edge;
        bool atStart;
        vec2 position;
        bool closest;
    };
    constexpr Case kCases[] = {
        {1, true, {9, 0}, true},   // nearer than both far points
        {1, true, {2, 0}, false},  // the previous edge's start is nearer
        {1, true, {18, 0}, false}, // the edge's own end is nearer
        {0, true, {-1, 0}, true},  // the first edge has no previous one
        {0, false, {12, 0}, true}, // end vertex: far points (0, 0) and (20, 0)
        {0, false, {19, 0}, false}, {1, false, {25, 0}, true}, // the last edge has no next one
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.edge << c.atStart << c.position.x);
        EXPECT_EQ(editor->IsClosestOne(edges, c.edge, c.atStart, c.position), c.closest);
    }
}

} // namespace
