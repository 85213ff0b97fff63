// Proximity virtual sewings: a stretch of an inner line lying on the outline between two
// shared boundary points is sewn to the outline there, only along a straight outline and
// only from segments without points between their ends; the direction of the outline's
// stretch follows the length that matches.
#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "shape/Shape2D.h"
#include "support/EditorTestFrame.h"
#include "support/PatternMeshingPreparation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

constexpr float kProximitySewingSpacing = 50.0f;

// The real point at position among the entries of shape's segments, or null.
UBP* SharedRealPointAt(Shape2D& shape, const vec2& position)
{
    for (Segment* segment : shape.GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if ((entry->GetRealUBP()->GetPosition() - position).norm() < 1e-3f)
                return entry->GetRealUBP();
    return nullptr;
}

const std::vector<vec2> kSewingSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<vec2> kSewingSquareWithCorners = {{0, 0},   {10, 0},    {90, 0},
                                                    {100, 0}, {100, 100}, {0, 100}};

} // namespace

class PatternEditorProximityVirtualSewingsTest : public QorTestSupport::PatternEditorFixture {
  protected:
    void TearDown() override
    {
        Reset();
        QorTestSupport::PatternEditorFixture::TearDown();
    }

    // The outline (counter-clockwise) and one open inner line, with boundary points every
    // 50 mm, merged where they lie within half a millimetre of each other and, with split,
    // the segments cut at the merged points, as the meshing preparation leaves them.
    void Prepare(const std::vector<vec2>& outline, const std::vector<vec2>& line, bool split)
    {
        Reset();
        owned = std::make_unique<Pattern>();
        Pattern& pattern = *owned;
        pattern.Shape2D::Create(outline, nullptr, true, false, false);
        pattern.UpdateLengthParam(false);
        pattern.UpdateIndex();
        inner = new Shape2D(line, nullptr, false, false, false);
        pattern.AddInnerShape(inner);
        inner->SetParentPattern(&pattern);
        QorTestSupport::PatternMeshingPreparation preparation(pattern);
        preparation.Prepare(kProximitySewingSpacing);
        PatternList patterns(false);
        patterns.push_back(&pattern);
        QString message;
        ASSERT_TRUE(editor->ComputeProximityPointAndIntersectPoint(patterns, message))
            << message.toStdString();
        if (split)
            pattern.SplitSegmentByNewAddedUBPOnSegment(false);
        pattern.UpdateLengthForMesh();
        pattern.UpdateLengthParamForMesh();
    }

    // The sewings go first: their seam lines point at the pattern's shapes.
    void Reset()
    {
        sewings.DeleteAll(false);
        if (owned)
            owned->DeleteSegmentList();
        owned.reset();
        inner = nullptr;
    }

    // The groups the inner line's own segments start.
    void MakeFromInnerLine()
    {
        Pattern& pattern = *owned;
        std::map<UBP*, std::vector<UBPOnSegment*>> ubpMap;
        std::map<UBPOnSegment*, Segment*> entryMap;
        pattern.ConstructUBPMap(ubpMap, entryMap);
        inner->ConstructUBPMap(ubpMap, entryMap);
        inner->MakeProximityVirtualSeamLinePairGroupList(ubpMap, entryMap, sewings);
    }

    std::unique_ptr<Pattern> owned;
    Shape2D* inner = nullptr; // freed by the pattern
    SeamLinePairGroupList sewings{true};
};

TEST_F(PatternEditorProximityVirtualSewingsTest, AnInnerLineOnTheOutlineIsSewnToIt)
{
    Prepare(kSewingSquare, {{10, 0}, {40, 0}}, true);
    Pattern& pattern = *owned;
    UBP* start = SharedRealPointAt(pattern, {10, 0});
    UBP* end = SharedRealPointAt(pattern, {40, 0});
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    ASSERT_EQ(SharedRealPointAt(*inner, {10, 0}), start);

    MakeFromInnerLine();
    ASSERT_EQ(sewings.size(), 1u);
    SeamLinePairList& pairs = sewings[0]->GetSeamLinePairList();
    ASSERT_EQ(pairs.size(), 1u);
    SeamLine& onLine = pairs[0]->GetSeamLine(0);
    SeamLine& onOutline = pairs[0]->GetSeamLine(1);
    EXPECT_EQ(onLine.GetShape2D(), inner);
    EXPECT_EQ(onOutline.GetShape2D(), &pattern);
    EXPECT_TRUE(onLine.GetProximityVirtualSeamLine());
    EXPECT_TRUE(onOutline.GetProximityVirtualSeamLine());
    // The outline runs counter-clockwise, along the line: forward is the shorter way.
    EXPECT_TRUE(onOutline.GetDirection());
    // The outline's stretch covers exactly the boundary points between the two ends.
    onOutline.MakeSegmentList(true);
    std::vector<UBP*> covered;
    for (Segment* segment : onOutline.GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if (covered.empty() || covered.back() != entry->GetRealUBP())
                covered.push_back(entry->GetRealUBP());
    EXPECT_EQ(covered, (std::vector<UBP*>{start, end}));

    // The editor does the same over the whole pattern, the outline's stretch sewn back to
    // the line as well.
    sewings.DeleteAll(false);
    PatternList patterns(false);
    patterns.push_back(&pattern);
    editor->MakeProximityVirtualSeamLinePairGroupList(patterns, sewings);
    EXPECT_GE(sewings.size(), 1u);
    bool lineToOutline = false;
    for (SeamLinePairGroup* group : sewings)
        for (SeamLinePair* pair : group->GetSeamLinePairList())
            lineToOutline = lineToOutline || (pair->GetSeamLine(0).GetShape2D() == inner &&
                                              pair->GetSeamLine(1).GetShape2D() == &pattern);
    EXPECT_TRUE(lineToOutline);
}

TEST_F(PatternEditorProximityVirtualSewingsTest, OnlyStraightStretchesOfTwoPointSegmentsAreSewn)
{
    struct Case {
        const char* what;
        std::vector<vec2> outline;
        std::vector<vec2> line;
        bool split;
        size_t groups;
    };
    const Case cases[] = {
        {"straight outline", kSewingSquare, {{10, 0}, {40, 0}}, true, 1},
        // The outline dips 1 mm below the chord between the shared ends.
        {"outline bending away",
         {{0, 0}, {10, 0}, {25, -1}, {40, 0}, {100, 0}, {100, 100}, {0, 100}},
         {{10, 0}, {40, 0}},
         true,
         0},
        // The line and the outline's side between the same two corners, 80 mm at 50 mm
        // spacing: both have a point in the middle, which they share. Unsplit, the line's
        // one segment has three entries and starts nothing; split, each half is sewn.
        {"segment with a middle point", kSewingSquareWithCorners, {{10, 0}, {90, 0}}, false, 0},
        {"the same segment split", kSewingSquareWithCorners, {{10, 0}, {90, 0}}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.outline, c.line, c.split);
        MakeFromInnerLine();
        EXPECT_EQ(sewings.size(), c.groups);
    }
}

TEST_F(PatternEditorProximityVirtualSewingsTest, DirectionFollowsTheMatchingLength)
{
    Prepare(kSewingSquare, {{10, 50}, {90, 50}}, true);
    Pattern& pattern = *owned;
    struct Case {
        const char* what;
        Shape2D* other;
        float from;
        float to;
        bool forward;
    };
    // A quarter of the square against stretches of the square and of the open line.
    const Case cases[] = {
        {"closed, forward a quarter", &pattern, 0.5f, 0.75f, true},
        {"closed, backward a quarter", &pattern, 0.75f, 0.5f, false},
        {"open, only forward exists", inner, 0.2f, 0.8f, true},
        {"open, only backward exists", inner, 0.8f, 0.2f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDirection(&pattern, 0.0f, 0.25f, c.other, c.from, c.to), c.forward) << c.what;
}
