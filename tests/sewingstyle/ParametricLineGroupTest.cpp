// Paths of parametric lines: their length fractions, splitting, loops, comparisons and the
// pruning of short pairs.
#include "ParametricLineTestSupport.h"

#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

ThickParametricLine* NewLine(Pattern& pattern, unsigned startLine, float startRatio,
                             unsigned endLine, float endRatio, bool forward = true)
{
    auto* line = new ThickParametricLine();
    line->Create(&pattern, LineAt(pattern, startLine), LineAt(pattern, endLine), startRatio,
                 endRatio, forward);
    return line;
}

// The pieces' (start, end) length parameters, for comparing splits.
std::vector<std::pair<float, float>> PieceParams(const ParametricLineGroup& group)
{
    std::vector<std::pair<float, float>> out;
    for (unsigned i = 0; i < group.Size(); ++i)
        out.emplace_back(group.GetConstParamLine(i)->GetLengthParamStart(false),
                         group.GetConstParamLine(i)->GetLengthParamEnd(false));
    return out;
}

} // namespace

TEST(ParametricLineGroupTest, FractionsFollowTheRestLengths)
{
    ParametricLineGroup empty;
    EXPECT_EQ(empty.GetLengthParamList(), std::vector<float>{1.0f});

    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup group;
    group.AddThickParamLine(NewLine(*pattern, 0, 0.1f, 0, 0.4f)); // 30 mm
    group.AddThickParamLine(NewLine(*pattern, 1, 0.2f, 1, 0.3f)); // 10 mm
    const std::vector<float>& fractions = group.GetLengthParamList();
    ASSERT_EQ(fractions.size(), 3u);
    EXPECT_FLOAT_EQ(fractions[0], 0.0f);
    EXPECT_FLOAT_EQ(fractions[1], 0.75f);
    EXPECT_EQ(fractions[2], 1.0f);
    EXPECT_NEAR(group.GetLength(false), 40.0f, 1e-3f);
    EXPECT_EQ(group.GetParamLineIndexFromLengthParam(0.75f), 0u);
    EXPECT_EQ(group.GetParamLineIndexFromLengthParam(0.76f), 1u);
    EXPECT_EQ(group.GetParamLineIndexFromLengthParam(2.0f), 0u);
    // Added lines become seam-line thick lines.
    EXPECT_EQ(group[0]->GetThickLineType(), ThickParametricLine::THICK_LINE_SEAM_LINE);
    EXPECT_EQ(group[0]->GetName(), QStringLiteral("Seam Allowance") + group[0]->GetID());
    EXPECT_EQ(group.GetConstShape2D(), pattern.get());

    ThickParametricLine* second = group[1];
    group.DeleteThickParamLine(second);
    delete second;
    EXPECT_EQ(group.Size(), 1u);
    EXPECT_EQ(group.GetLengthParamList().size(), 2u);
}

TEST(ParametricLineGroupTest, NearCutsMergeIntoTheLaterOne)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup group;
    group.AddThickParamLine(NewLine(*pattern, 1, 0.0f, 1, 1.0f)); // 100 mm, lp 0.25 .. 0.5
    ParametricLineGroup pieces;
    ASSERT_TRUE(group.SplitPLGroupWithGivenRatio({0.3f, 0.302f}, pieces));
    const auto params = PieceParams(pieces);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_NEAR(params[0].first, 0.25f, 1e-5f);
    EXPECT_NEAR(params[0].second, 0.25f + 0.302f * 0.25f, 1e-5f);
    EXPECT_NEAR(params[1].first, 0.25f + 0.302f * 0.25f, 1e-5f);
    EXPECT_NEAR(params[1].second, 0.5f, 1e-5f);
    EXPECT_NEAR(pieces.GetLengthParamList()[1], 0.302f, 1e-4f);
}

TEST(ParametricLineGroupTest, CutsOnLineBoundariesGiveOnePiecePerLine)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup group;
    group.AddThickParamLine(NewLine(*pattern, 0, 0.5f, 0, 1.0f)); // 50 mm
    group.AddThickParamLine(NewLine(*pattern, 1, 0.0f, 1, 0.5f)); // 50 mm
    ParametricLineGroup pieces;
    ASSERT_TRUE(group.SplitPLGroupWithGivenRatio({0.5f}, pieces));
    ASSERT_EQ(pieces.Size(), 2u);
    EXPECT_NEAR(pieces.GetConstParamLine(0)->GetLength(false), 50.0f, 1e-3f);
    EXPECT_NEAR(pieces.GetConstParamLine(1)->GetLength(false), 50.0f, 1e-3f);
    EXPECT_EQ(pieces.GetConstParamLine(1)->GetConstStartLine(), LineAt(*pattern, 1));

    // Cuts inside the lines make more pieces, one line each.
    ParametricLineGroup finer;
    ASSERT_TRUE(group.SplitPLGroupWithGivenRatio({0.25f, 0.8f}, finer));
    ASSERT_EQ(finer.Size(), 4u);
    const float lengths[] = {25.0f, 25.0f, 30.0f, 20.0f};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_NEAR(finer.GetConstParamLine(i)->GetLength(false), lengths[i], 1e-3f) << i;

    ParametricLineGroup none;
    ParametricLineGroup nothing;
    EXPECT_FALSE(none.SplitPLGroupWithGivenRatio({0.5f}, nothing));
}

TEST(ParametricLineGroupTest, LoopsCloseOnTheSameCorner)
{
    auto pattern = MakePattern(SquareCorners(), true);
    struct Case {
        const char* what;
        unsigned firstStartLine;
        float firstStartRatio;
        unsigned lastEndLine;
        float lastEndRatio;
        bool loop;
    };
    const Case cases[] = {
        {"starts at 0 of line 2, ends at 1 of line 1", 2, 0.0f, 1, 1.0f, true},
        {"starts and ends inside line 2", 2, 0.3f, 2, 0.3f, true},
        {"ends short of the start", 2, 0.3f, 2, 0.2f, false},
        {"ends on another corner", 2, 0.0f, 0, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParametricLineGroup group;
        // A path round the outline in two lines; the set ratios bypass the canonical form.
        ThickParametricLine* first = NewLine(*pattern, c.firstStartLine, 0.5f, 0, 0.5f);
        first->SetStartLine(LineAt(*pattern, c.firstStartLine));
        first->SetStartRatio(c.firstStartRatio);
        ThickParametricLine* last = NewLine(*pattern, 0, 0.5f, c.lastEndLine, 0.5f);
        last->SetEndLine(LineAt(*pattern, c.lastEndLine));
        last->SetEndRatio(c.lastEndRatio);
        group.AddThickParamLine(first);
        group.AddThickParamLine(last);
        EXPECT_EQ(group.IsLoop(), c.loop);
    }
    ParametricLineGroup empty;
    EXPECT_FALSE(empty.IsLoop());
}

TEST(ParametricLineGroupTest, SameSegmentsMatchStraightOrCrossed)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup a, b, c;
    a.AddThickParamLine(NewLine(*pattern, 0, 0.2f, 0, 0.8f));
    b.AddThickParamLine(NewLine(*pattern, 0, 0.8f, 0, 0.2f, false));
    c.AddThickParamLine(NewLine(*pattern, 0, 0.2f, 0, 0.7f));
    EXPECT_TRUE(a.IsSameSingleSegment(b));
    EXPECT_TRUE(a.IsSameParametricLineGroup(b));
    EXPECT_FALSE(a.IsSameSingleSegment(c));
    b.AddThickParamLine(NewLine(*pattern, 1, 0.2f, 1, 0.8f));
    EXPECT_FALSE(a.IsSameSingleSegment(b));
    EXPECT_FALSE(a.IsSameParametricLineGroup(b));
}

TEST(ParametricLineGroupTest, ShortPairsGoFromBothSides)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup a, b;
    a.AddThickParamLine(NewLine(*pattern, 0, 0.1f, 0, 0.4f));   // 30 mm
    a.AddThickParamLine(NewLine(*pattern, 1, 0.1f, 1, 0.103f)); // 0.3 mm
    a.AddThickParamLine(NewLine(*pattern, 2, 0.1f, 2, 0.5f));   // 40 mm
    b.AddThickParamLine(NewLine(*pattern, 0, 0.1f, 0, 0.2f));   // 10 mm
    b.AddThickParamLine(NewLine(*pattern, 3, 0.1f, 3, 0.9f));   // 80 mm partner
    b.AddThickParamLine(NewLine(*pattern, 2, 0.5f, 2, 0.502f)); // 0.2 mm
    ParametricLineGroup::EraseShortParamLineOnBothList(a, b, 0.5f);
    ASSERT_EQ(a.Size(), 1u);
    ASSERT_EQ(b.Size(), 1u);
    EXPECT_NEAR(a.GetConstParamLine(0)->GetLength(false), 30.0f, 1e-3f);
    EXPECT_NEAR(b.GetConstParamLine(0)->GetLength(false), 10.0f, 1e-3f);
}

TEST(ParametricLineGroupTest, HasLineAndReverse)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ParametricLineGroup group;
    group.AddThickParamLine(NewLine(*pattern, 0, 0.5f, 2, 0.5f));
    group.AddThickParamLine(NewLine(*pattern, 3, 0.2f, 3, 0.6f));
    EXPECT_TRUE(group.HasLine(LineAt(*pattern, 1)));
    EXPECT_TRUE(group.HasLine(LineAt(*pattern, 3)));
    Line stranger;
    EXPECT_FALSE(group.HasLine(&stranger));

    ThickParametricLine* first = group[0];
    group.Reverse();
    EXPECT_EQ(group[1], first);
    EXPECT_FALSE(first->GetDirection());
    EXPECT_EQ(first->GetStartLine(), LineAt(*pattern, 2));
    // The owner recomputes the fractions.
    EXPECT_NEAR(group.GetLengthParamList()[1], 200.0f / 240.0f, 1e-5f);
    group.UpdateLengthParam();
    EXPECT_NEAR(group.GetLengthParamList()[1], 40.0f / 240.0f, 1e-5f);

    ThickParametricLine* popped = group.PopLastParamLine();
    EXPECT_EQ(popped, first);
    delete popped;
    EXPECT_EQ(group.Size(), 1u);
}
