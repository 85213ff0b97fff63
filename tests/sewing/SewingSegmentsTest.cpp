// What meshing asks of sewn segments: the boundary point count a set of sewn segments agrees
// on (pipings following the ordinary members), the member a seam line runs over, the breaks a
// seam line adds to its outline, and the sewings made from virtual seam points.
#include "SewingGroupFixtures.h"

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;
using namespace SewingGroupFixtures;

namespace {

// A segment of length mm on a pattern with a 100 mm outline.
std::unique_ptr<Segment> SegmentOf(Pattern& pattern, float length, unsigned count)
{
    auto segment = std::make_unique<Segment>(0.0f, length / 100.0f, LineAt(pattern, 0), true,
                                             &pattern, &pattern);
    segment->SetBoundaryPointCount(count);
    return segment;
}

} // namespace

TEST(SewingSegmentsTest, SewnSegmentsAgreeOnOneBoundaryPointCount)
{
    struct Member {
        float length;
        unsigned count;
        bool piping;
    };
    struct Case {
        const char* name;
        std::vector<Member> members;
        unsigned agreed;
    };
    const Case cases[] = {
        // 10 / (20 + 1) is closer than 0.8: the shortest takes 10 / 0.8 points.
        {"ten and forty", {{10, 5, false}, {40, 20, false}}, 12},
        {"thirty and thirty-one", {{30, 10, false}, {31, 12, false}}, 12},
        {"pipings alone decide together", {{30, 7, true}, {40, 9, true}}, 9},
        {"a piping follows the ordinary member", {{30, 7, false}, {40, 30, true}}, 7},
        {"too short for one point", {{0.5f, 1, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Pattern>> patterns;
        std::vector<std::unique_ptr<Segment>> segments;
        SegmentSet set;
        for (const Member& m : c.members) {
            patterns.push_back(PatternWithLines({100}));
            patterns.back()->SetPipingPattern(m.piping);
            segments.push_back(SegmentOf(*patterns.back(), m.length, m.count));
            set.insert(segments.back().get());
        }
        set.ComputeBoundaryPointCount();
        for (const auto& segment : segments)
            EXPECT_EQ(segment->GetBoundaryPointCount(), c.agreed);
    }
}

TEST(SewingSegmentsTest, TheMemberUnderASeamLine)
{
    auto pattern = PatternWithLines({100, 100});
    auto other = PatternWithLines({100}, 500.0f);
    SeamLine seam;
    seam.Create(pattern.get(), vec3(), LineAt(*pattern, 0), LineAt(*pattern, 1), 0.5f, 0.5f, true);
    Segment before(0.0f, 0.2f, LineAt(*pattern, 0), true, pattern.get(), pattern.get());
    Segment under(0.3f, 0.6f, LineAt(*pattern, 1), false, pattern.get(), pattern.get());
    Segment elsewhere(0.3f, 0.6f, LineAt(*other, 0), true, other.get(), other.get());
    SegmentSet set;
    for (Segment* s : {&before, &under, &elsewhere})
        set.insert(s);
    EXPECT_EQ(set.GetSegment(&seam, false), &under);
    EXPECT_FALSE(set.GetOrder(&seam, false));

    // The seam line's ends become segment breaks of its outline.
    pattern->InsertSeamPointToSegmentList(&seam);
    const std::set<float>& breaks = pattern->GetSegmentBreakParams();
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_NEAR(*breaks.begin(), 0.25f, 1e-5f);
    EXPECT_NEAR(*breaks.rbegin(), 0.75f, 1e-5f);
}

TEST(SewingSegmentsTest, CommonSetsThroughSeamLines)
{
    SegmentSet shared, own, foreign;
    SegmentSetList mine, theirs, none;
    for (SegmentSetList* list : {&mine, &theirs, &none})
        list->SetOwnsElements(false);
    mine.push_back(&own);
    mine.push_back(&shared);
    theirs.push_back(&shared);
    none.push_back(&foreign);
    std::vector<SeamLine*> noLines;
    EXPECT_FALSE(mine.HasCommonSegmentSet(theirs, noLines, false));
    SeamLine seam;
    seam.Initialize();
    std::vector<SeamLine*> lines{&seam};
    EXPECT_TRUE(mine.HasCommonSegmentSet(theirs, lines, false));
    EXPECT_FALSE(mine.HasCommonSegmentSet(none, lines, false));
}

// Three pairs along the same two lines, evenly spaced with matching spans, give two sewings
// (first to second, second to third), and all three pairs end up used.
TEST(SewingSegmentsTest, VirtualSeamPointsBecomeSewings)
{
    auto front = PatternWithLines({100});
    auto back = PatternWithLines({100});
    Line* own = LineAt(*front, 0);
    Line* partner = LineAt(*back, 0);
    std::vector<VirtualSeamPointPair> pairs;
    for (float alpha : {0.8f, 0.2f, 0.5f})
        pairs.emplace_back(VirtualSeamPoint(front.get(), own, alpha),
                           VirtualSeamPoint(back.get(), partner, alpha));
    // One pair is listed the other way round.
    pairs[2].Swap();
    for (VirtualSeamPointPair& pair : pairs)
        own->GetVirtualSeamPointPairList().push_back(&pair);
    auto elsewhere = PatternWithLines({100}, 300.0f);
    VirtualSeamPointPair lone(VirtualSeamPoint(front.get(), own, 0.9f),
                              VirtualSeamPoint(elsewhere.get(), LineAt(*elsewhere, 0), 0.9f));
    own->GetVirtualSeamPointPairList().push_back(&lone);

    SeamLinePairGroupList groups(true);
    own->MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(groups);
    ASSERT_EQ(groups.size(), 2u);
    const float expected[2][2] = {{0.2f, 0.5f}, {0.5f, 0.8f}};
    for (size_t i = 0; i < 2; ++i) {
        SeamLinePairGroup& group = *groups[i];
        EXPECT_TRUE(group.IsOneToOne());
        EXPECT_FALSE(group.IsEditable()); // made by the program
        EXPECT_NEAR(group[0][0]->GetStartRatio(), expected[i][0], 1e-6f);
        EXPECT_NEAR(group[0][0]->GetEndRatio(), expected[i][1], 1e-6f);
        EXPECT_EQ(group[1][0]->GetShape2D(), back.get());
        EXPECT_EQ(group.GetSeamLinePairList().size(), 1u);
    }
    for (const VirtualSeamPointPair& pair : pairs) {
        EXPECT_TRUE(pair.IsUsed());
        EXPECT_EQ(pair.GetFirst().GetLine(), own);
    }
    EXPECT_FALSE(lone.IsUsed());
    own->GetVirtualSeamPointPairList().clear();
}
