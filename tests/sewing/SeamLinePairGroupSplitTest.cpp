// The split rule of a sewing group: the two sides are cut into pieces of matching relative
// length, and piece i of one side is paired with piece i of the other.
#include "SewingGroupFixtures.h"

#include "support/DebugMessageCapture.h"

#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"
#include "pattern/PatternList.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>

using namespace Tessaline;
using namespace SewingGroupFixtures;

// One split: the outlines, the sides and the expected pieces.
struct SewingSplitCase {
    const char* name;
    // Outline line lengths of the two patterns.
    std::vector<float> outline0, outline1;
    // Makes the sides on the two patterns.
    std::function<void(SeamLinePairGroup&, Pattern&, Pattern&)> sides;
    // Expected piece lengths of side 0 and side 1; empty means no pairs.
    std::vector<float> pieces0, pieces1;
    // Expected direction of every second seam line.
    bool secondForward = true;
};

void PrintTo(const SewingSplitCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

constexpr float kMm = 1e-2f;

std::vector<float> PieceLengths(SeamLinePairList& pairs, int side)
{
    std::vector<float> out;
    for (SeamLinePair* pair : pairs)
        out.push_back(pair->GetSeamLine(side).GetLength(false));
    return out;
}

} // namespace

class SeamLinePairGroupSplitTest : public ::testing::TestWithParam<SewingSplitCase> {};

TEST_P(SeamLinePairGroupSplitTest, PiecesFollowTheRatiosOfBothSides)
{
    const SewingSplitCase& c = GetParam();
    auto first = PatternWithLines(c.outline0);
    auto second = PatternWithLines(c.outline1, 500.0f);
    SeamLinePairGroup group;
    c.sides(group, *first, *second);
    SeamLinePairList& pairs = group.GetSeamLinePairList();
    const std::vector<float> got0 = PieceLengths(pairs, 0);
    const std::vector<float> got1 = PieceLengths(pairs, 1);
    ASSERT_EQ(got0.size(), c.pieces0.size());
    ASSERT_EQ(got1.size(), c.pieces1.size());
    for (size_t i = 0; i < got0.size(); ++i) {
        EXPECT_NEAR(got0[i], c.pieces0[i], kMm) << "side 0 piece " << i;
        EXPECT_NEAR(got1[i], c.pieces1[i], kMm) << "side 1 piece " << i;
    }
    if (pairs.empty())
        return;
    // The pieces cover each whole side, and each piece holds the same share of its side.
    const float side0 = group.GetLengthOfParamLine(0, false, false);
    const float side1 = group.GetLengthOfParamLine(1, false, false);
    EXPECT_NEAR(std::accumulate(got0.begin(), got0.end(), 0.0f), side0, kMm);
    EXPECT_NEAR(std::accumulate(got1.begin(), got1.end(), 0.0f), side1, kMm);
    for (size_t i = 0; i < got0.size(); ++i)
        EXPECT_NEAR(got0[i] / side0, got1[i] / side1, 1e-4f) << "piece " << i;
    std::vector<float> ratios;
    group.ComputeRatioWithSeamLinePair(ratios);
    ASSERT_EQ(ratios.size(), got0.size() + 1);
    EXPECT_EQ(ratios.front(), 0.0f);
    EXPECT_EQ(ratios.back(), 1.0f);
    for (SeamLinePair* pair : pairs) {
        EXPECT_EQ(pair->GetGroup(), &group);
        EXPECT_EQ(pair->GetSeamLine(1).GetDirection(), c.secondForward);
        EXPECT_EQ(pair->GetSeamLine(0).GetColor(), group.GetColor());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeamLinePairGroupSplitTest,
    ::testing::Values(
        SewingSplitCase{"OneToOneEqual",
                        {100},
                        {100},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {100},
                        {100}},
        SewingSplitCase{"OneToOneUnequal",
                        {100},
                        {250},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {100},
                        {250}},
        SewingSplitCase{"OneToOneNearlyEqual",
                        {100},
                        {100.3f},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {100},
                        {100.3f}},
        // Three lines on one side: the single line is cut in their proportions.
        SewingSplitCase{"OneToThree",
                        {300},
                        {100, 50, 50},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0), Stretch(b, 1), Stretch(b, 2)});
                        },
                        {150, 75, 75},
                        {100, 50, 50}},
        SewingSplitCase{"TwoToOne",
                        {100, 300},
                        {200},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0), Stretch(a, 1)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {100, 300},
                        {50, 150}},
        // Both sides' boundaries cut both sides: {0.25, 0.5, 1}.
        SewingSplitCase{"TwoToTwo",
                        {100, 300},
                        {200, 200},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0), Stretch(a, 1)});
                            AddSide(g, 1, {Stretch(b, 0), Stretch(b, 1)});
                        },
                        {100, 100, 200},
                        {100, 100, 200}},
        SewingSplitCase{"ReversedSecondSide",
                        {120},
                        {120},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0, 1.0f, 0.0f)});
                        },
                        {120},
                        {120},
                        false},
        // One stretch runs over the joint of two outline lines.
        SewingSplitCase{"AcrossALineEnd",
                        {100, 100},
                        {100},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Across(a, 0, 0.5f, 1, 0.5f)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {100},
                        {100}},
        // The boundary at 0.998 merges away; side 1's only piece would span two lines.
        SewingSplitCase{"MergedBoundarySpansTwoLines",
                        {100},
                        {99.8f, 0.2f},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0)});
                            AddSide(g, 1, {Stretch(b, 0), Stretch(b, 1)});
                        },
                        {},
                        {}},
        SewingSplitCase{"ShortFirstLineMergesAway",
                        {0.4f, 199.6f},
                        {200},
                        [](SeamLinePairGroup& g, Pattern& a, Pattern& b) {
                            AddSide(g, 0, {Stretch(a, 0), Stretch(a, 1)});
                            AddSide(g, 1, {Stretch(b, 0)});
                        },
                        {},
                        {}},
        SewingSplitCase{
            "EmptySide",
            {100},
            {100},
            [](SeamLinePairGroup& g, Pattern& a, Pattern&) { AddSide(g, 0, {Stretch(a, 0)}); },
            {},
            {}}),
    [](const ::testing::TestParamInfo<SewingSplitCase>& info) {
        return std::string(info.param.name);
    });

TEST(SeamLinePairGroupTest, UseRatioGivesTheSinglePairItsRatiosAndReverseMirrorsThem)
{
    auto first = PatternWithLines({100});
    auto second = PatternWithLines({100}, 500.0f);
    SeamLinePairGroup group;
    AddSide(group, 0, {Stretch(*first, 0)});
    AddSide(group, 1, {Stretch(*second, 0)});
    group.SetUseRatio(true);
    group.SetStartEndRatio({0.2f, 0.8f}, {0.0f, 1.0f});
    group.ComputeSeamLinePair();
    ASSERT_EQ(group.GetSeamLinePairList().size(), 1u);
    SeamLine& line = group.GetSeamLinePairList()[0]->GetSeamLine(0);
    EXPECT_FLOAT_EQ(line.GetStartRatio(), 0.2f);
    EXPECT_FLOAT_EQ(line.GetEndRatio(), 0.8f);
    group.Reverse(false, 0);
    EXPECT_FLOAT_EQ(group.GetStartEndRatio(0).first, 0.8f);
    EXPECT_FLOAT_EQ(group.GetStartEndRatio(0).second, 0.2f);
    EXPECT_FLOAT_EQ(group.GetStartEndRatio(1).first, 0.0f);
    EXPECT_FALSE(group[0][0]->GetDirection());
}

TEST(SeamLinePairGroupTest, KindsOfSewingByLineCounts)
{
    auto pattern = PatternWithLines({100, 100, 100});
    SeamLinePairGroup oneToOne, oneToTwo;
    AddSide(oneToOne, 0, {Stretch(*pattern, 0)});
    AddSide(oneToOne, 1, {Stretch(*pattern, 1)});
    AddSide(oneToTwo, 0, {Stretch(*pattern, 0)});
    AddSide(oneToTwo, 1, {Stretch(*pattern, 1), Stretch(*pattern, 2)});
    EXPECT_TRUE(oneToOne.IsOneToOne());
    EXPECT_FALSE(oneToOne.IsMtoN());
    EXPECT_FALSE(oneToTwo.IsOneToOne());
    EXPECT_TRUE(oneToTwo.IsMtoN());
    // Lines added to a sewing know it, wear its colour and are not picked on their own.
    EXPECT_EQ(oneToTwo[1][1]->GetParentSLPGroup(), &oneToTwo);
    EXPECT_EQ(oneToTwo[1][1]->GetColor(), oneToTwo.GetColor());
    EXPECT_FALSE(oneToTwo[1][1]->IsSelectable());
    EXPECT_EQ(oneToTwo.GetParamLineSize(1), 2u);
    EXPECT_EQ(&oneToTwo[7], &oneToTwo[0]);
}

TEST(SeamLinePairGroupTest, LengthRatioLimitIsThirty)
{
    struct Case {
        float a, b;
        bool valid;
    };
    for (const Case& c : {Case{10, 300, true}, Case{10, 301, false}, Case{300, 10, true}}) {
        auto first = PatternWithLines({c.a});
        auto second = PatternWithLines({c.b}, 500.0f);
        SeamLinePairGroup group;
        AddSide(group, 0, {Stretch(*first, 0)});
        AddSide(group, 1, {Stretch(*second, 0)});
        EXPECT_EQ(group.IsValidLengthRatio(true), c.valid) << c.a << " : " << c.b;
        EXPECT_TRUE(group.IsValidLengthRatio(false));
    }
}

// A sewing whose side has no length, or whose line lost its pattern, never reaches the
// division of the split rule and is refused by the list with a warning.
TEST(SeamLinePairGroupTest, UnsplittableSewingIsRefusedWithAMessage)
{
    auto pattern = PatternWithLines({100});
    auto flat = MakePattern({{0, 0}, {0, 0}}, false);
    struct Case {
        const char* name;
        std::function<void(SeamLinePairGroup&)> sides;
    };
    const Case cases[] = {
        {"no length",
         [&](SeamLinePairGroup& g) {
             AddSide(g, 0, {Stretch(*pattern, 0)});
             AddSide(g, 1, {Stretch(*flat, 0)});
         }},
        {"pattern gone",
         [&](SeamLinePairGroup& g) {
             AddSide(g, 0, {Stretch(*pattern, 0)});
             ThickParametricLine* orphan = Stretch(*pattern, 0, 0.0f, 0.5f);
             orphan->SetShape2D(nullptr);
             AddSide(g, 1, {orphan});
         }},
    };
    for (const Case& c : cases) {
        auto* group = new SeamLinePairGroup();
        c.sides(*group);
        EXPECT_FALSE(group->GetSplitRefusal().isEmpty()) << c.name;
        EXPECT_TRUE(group->GetSeamLinePairList().empty()) << c.name;
        SeamLinePairGroupList list(false), added(false);
        DebugMessageCapture messages;
        EXPECT_FALSE(list.AddSeamLineGroup(group, added, false)) << c.name;
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(added.empty());
        ASSERT_EQ(messages.messages().size(), 1) << c.name;
        EXPECT_TRUE(messages.messages()[0].contains(QStringLiteral("was not added"))) << c.name;
    }
}

// Copying patterns copies their sewings onto the copies, or nothing when a line's pattern
// is not among the copied ones.
TEST(SeamLinePairGroupTest, CopiedPatternsTakeTheirSewingAlong)
{
    auto first = PatternWithLines({100, 300});
    auto second = PatternWithLines({200}, 500.0f);
    auto firstCopy = PatternWithLines({100, 300}, 1000.0f);
    auto secondCopy = PatternWithLines({200}, 1500.0f);
    PatternList from(false), to(false), onlyOne(false);
    from.push_back(first.get());
    from.push_back(second.get());
    to.push_back(firstCopy.get());
    to.push_back(secondCopy.get());
    onlyOne.push_back(firstCopy.get());
    SeamLinePairGroup source;
    AddSide(source, 0, {Stretch(*first, 0), Stretch(*first, 1, 0.0f, 0.5f)});
    AddSide(source, 1, {Stretch(*second, 0, 1.0f, 0.0f)});

    SeamLinePairGroup copy(from, &source, to, false);
    EXPECT_EQ(copy.GetCopySource(), &source);
    EXPECT_EQ(copy.GetColor(), source.GetColor());
    ASSERT_EQ(copy.GetParamLineSize(0), 2u);
    ASSERT_EQ(copy.GetParamLineSize(1), 1u);
    EXPECT_EQ(copy[0][1]->GetShape2D(), firstCopy.get());
    EXPECT_EQ(copy[1][0]->GetShape2D(), secondCopy.get());
    EXPECT_FALSE(copy[1][0]->GetDirection());
    EXPECT_NEAR(copy.GetLengthOfParamLine(0, false, false), 250.0f, 0.01f);
    EXPECT_EQ(copy.GetSeamLinePairList().size(), source.GetSeamLinePairList().size());

    SeamLinePairGroup failed(from, &source, onlyOne, false);
    EXPECT_EQ(failed.GetParamLineSize(0), 0u);
    EXPECT_EQ(failed.GetParamLineSize(1), 0u);
    from.clear();
    to.clear();
    onlyOne.clear();
}
