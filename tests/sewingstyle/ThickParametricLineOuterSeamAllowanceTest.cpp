// Outer seam allowance lines of an outline: their neighbours along the outline, the end
// and corner kinds that both sides of a corner share, and the outline lines they cover.
#include "ParametricLineTestSupport.h"

#include "sewingstyle/ThickParametricLine.h"

#include <QtGui/QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A square whose outline lines carry allowance lines where asked (null elsewhere).
class AllowanceSquare {
  public:
    explicit AllowanceSquare(std::vector<bool> carries, bool closed = true)
        : pattern(MakePattern(SquareCorners(), closed))
    {
        const unsigned count = unsigned(pattern->GetLineList().size());
        allowance.resize(count);
        for (unsigned i = 0; i < count && i < carries.size(); ++i) {
            if (carries[i])
                allowance[i] = Add(i, i);
        }
    }

    // An allowance-kind thick line from outline line `from` to `to`, listed on the shape.
    ThickParametricLine* Add(unsigned from, unsigned to, bool forward = true)
    {
        owned.push_back(std::make_unique<ThickParametricLine>());
        ThickParametricLine* line = owned.back().get();
        line->Create(pattern.get(), LineAt(*pattern, from), LineAt(*pattern, to),
                     forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f, forward);
        line->SetThickLineType(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
        line->SetRealOuterSeamAllowanceType();
        pattern->GetOuterSeamAllowanceList().push_back(line);
        return line;
    }

    ThickParametricLine* operator[](unsigned i) const { return allowance[i]; }

    std::unique_ptr<Pattern> pattern;
    std::vector<ThickParametricLine*> allowance;

  private:
    std::vector<std::unique_ptr<ThickParametricLine>> owned;
};

TEST(OuterSeamAllowanceLine, NewLinesStartNotApplicableAndTheToolSetsEndKindZero)
{
    ThickParametricLine line;
    EXPECT_EQ(line.GetRealStartOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
    EXPECT_EQ(line.GetRealEndOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
    line.SetExtendStart(true);
    line.SetExtendEnd(true);
    line.SetRightAngled(true);
    line.SetRealOuterSeamAllowanceType();
    EXPECT_FALSE(line.GetExtendStart());
    EXPECT_FALSE(line.GetExtendEnd());
    EXPECT_FALSE(line.GetRightAngled());
    EXPECT_EQ(line.GetRealStartOuterSeamAllowanceType(), TS_OSA_END_ALONG_NEIGHBOUR);
    EXPECT_EQ(line.GetRealEndOuterSeamAllowanceType(), TS_OSA_END_ALONG_NEIGHBOUR);

    ThickParametricLine copy;
    line.SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_NONE);
    copy.CopyRealOuterSeamAllowanceType(&line);
    EXPECT_EQ(copy.GetRealStartOuterSeamAllowanceType(), TS_OSA_END_ALONG_NEIGHBOUR);
    EXPECT_EQ(copy.GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_NONE);
    copy.CopyRealOuterSeamAllowanceType(nullptr);
    EXPECT_EQ(copy.GetRealStartOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
    EXPECT_EQ(copy.GetRealEndOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
}

TEST(OuterSeamAllowanceLine, ValidOnlyOnOneOutlineLineOfItsShape)
{
    AllowanceSquare square({true, false, false, false});
    EXPECT_TRUE(square[0]->IsValidOuterSeamAllowance());
    EXPECT_FALSE(square.Add(1, 2)->IsValidOuterSeamAllowance()); // two lines

    ThickParametricLine unplaced;
    EXPECT_FALSE(unplaced.IsValidOuterSeamAllowance());
    EXPECT_EQ(unplaced.GetPrevOuterSeamAllowanceLine(), nullptr);
    EXPECT_EQ(unplaced.GetNextOuterSeamAllowanceLine(), nullptr);

    // A line of another shape is not in this shape's outline.
    auto other = MakePattern(SquareCorners(), true);
    ThickParametricLine foreign;
    foreign.Create(square.pattern.get(), LineAt(*other, 0), LineAt(*other, 0), 0, 1, true);
    EXPECT_FALSE(foreign.IsValidOuterSeamAllowance());
}

TEST(OuterSeamAllowanceLine, NeighboursAreTheAllowancesOfTheAdjacentOutlineLines)
{
    struct Case {
        const char* name;
        std::vector<bool> carries;
        bool closed;
        unsigned line;
        int prev; // index of the expected neighbour line, -1 for none
        int next;
    };
    const Case cases[] = {
        {"middle of three", {true, true, true, false}, true, 1, 0, 2},
        {"wraps round a closed outline", {true, false, false, true}, true, 0, 3, -1},
        {"last wraps to first", {true, false, false, true}, true, 3, -1, 0},
        {"all four", {true, true, true, true}, true, 0, 3, 1},
        {"alone", {false, true, false, false}, true, 1, -1, -1},
        {"open outline does not wrap", {true, true, true}, false, 0, -1, 1},
        {"open outline end", {true, true, true}, false, 2, 1, -1},
    };
    for (const Case& c : cases) {
        AllowanceSquare square(c.carries, c.closed);
        ThickParametricLine* line = square[c.line];
        ASSERT_NE(line, nullptr) << c.name;
        EXPECT_EQ(line->GetPrevOuterSeamAllowanceLine(), c.prev < 0 ? nullptr : square[c.prev])
            << c.name;
        EXPECT_EQ(line->GetNextOuterSeamAllowanceLine(), c.next < 0 ? nullptr : square[c.next])
            << c.name;
        EXPECT_EQ(line->HasPrevOuterSeamAllowanceLine(), c.prev >= 0) << c.name;
        EXPECT_EQ(line->HasNextOuterSeamAllowanceLine(), c.next >= 0) << c.name;
    }
}

TEST(OuterSeamAllowanceLine, AnInvalidLineIsNeverANeighbour)
{
    AllowanceSquare square({true, false, false, false});
    // Covers lines 1 and 2, so it starts on line 1 but is not a valid allowance.
    ThickParametricLine* wide = square.Add(1, 2);
    EXPECT_EQ(square[0]->GetNextOuterSeamAllowanceLine(), nullptr);
    EXPECT_EQ(square.pattern->GetOuterSeamAllowance(LineAt(*square.pattern, 1)), nullptr);
    // Nor does it find neighbours itself: its own line carries no valid allowance.
    ThickParametricLine* onTwo = square.Add(2, 2);
    EXPECT_EQ(wide->GetNextOuterSeamAllowanceLine(), nullptr);
    EXPECT_EQ(onTwo->GetPrevOuterSeamAllowanceLine(), nullptr);
    EXPECT_EQ(square.pattern->GetLinkOuterSeamAllowance(nullptr, true), nullptr);
}

TEST(OuterSeamAllowanceLine, CornerIndexIsWrittenOnBothSidesOfTheSelectedCorners)
{
    struct Case {
        int corner;
        int selection;
        // expected: prev end, this start, this end, next start
        int prevEnd, start, end, nextStart;
    };
    const int na = TS_OSA_END_ALONG_NEIGHBOUR; // what SetRealOuterSeamAllowanceType left
    const Case cases[] = {
        {2, 3, 5, 5, 5, 5},     // whole line: both corners
        {0, 1, 3, 3, na, na},   // start only
        {5, 2, na, na, 8, 8},   // end only
        {4, 0, na, na, na, na}, // nothing selected
        {6, 3, na, na, na, na}, // index out of range
        {-1, 3, na, na, na, na},
    };
    for (const Case& c : cases) {
        AllowanceSquare square({true, true, true, false});
        square[1]->SetOuterSeamAllowanceCornerType(c.corner, c.selection);
        const auto label = ::testing::Message() << "corner " << c.corner << " sel " << c.selection;
        EXPECT_EQ(square[0]->GetRealEndOuterSeamAllowanceType(), c.prevEnd) << label;
        EXPECT_EQ(square[1]->GetRealStartOuterSeamAllowanceType(), c.start) << label;
        EXPECT_EQ(square[1]->GetRealEndOuterSeamAllowanceType(), c.end) << label;
        EXPECT_EQ(square[2]->GetRealStartOuterSeamAllowanceType(), c.nextStart) << label;
    }

    // Without a neighbour there is no corner to write.
    AllowanceSquare alone({false, true, false, false});
    alone[1]->SetOuterSeamAllowanceCornerType(1, 3);
    EXPECT_EQ(alone[1]->GetRealStartOuterSeamAllowanceType(), na);
    EXPECT_EQ(alone[1]->GetRealEndOuterSeamAllowanceType(), na);
}

TEST(OuterSeamAllowanceLine, CornerIndexReadFollowsTheLinesSelection)
{
    AllowanceSquare square({true, true, true, false});
    square[1]->SetOuterSeamAllowanceCornerType(1, 1); // start corner: kind 4
    square[1]->SetOuterSeamAllowanceCornerType(3, 2); // end corner: kind 6
    const struct {
        int selection;
        int corner;
    } cases[] = {{1, 1}, {3, 1}, {2, 3}, {0, 9}};
    for (const auto& c : cases) {
        square[1]->SetSelectionState(c.selection);
        EXPECT_EQ(square[1]->GetOuterSeamAllowanceCornerType(), c.corner) << c.selection;
    }
    // An unlinked line has no corner; its end kinds do not count as one.
    AllowanceSquare alone({false, true, false, false});
    alone[1]->SetSelectionState(3);
    EXPECT_EQ(alone[1]->GetOuterSeamAllowanceCornerType(), 9);
    EXPECT_TRUE(alone[1]->GetCornerThumbnail().isNull());
}

TEST(OuterSeamAllowanceLine, EndKindsApplyOnlyToUnlinkedEnds)
{
    AllowanceSquare square({true, true, false, false});
    ThickParametricLine* linkedAtStart = square[1];
    linkedAtStart->SetStartOuterSeamAllowanceType(1);
    EXPECT_EQ(linkedAtStart->GetRealStartOuterSeamAllowanceType(), TS_OSA_END_ALONG_NEIGHBOUR);
    EXPECT_EQ(linkedAtStart->GetStartOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
    EXPECT_TRUE(linkedAtStart->GetThumbnailStart().isNull());

    // Its end is unlinked: end kinds 0 to 2 are taken, anything else is not.
    const struct {
        int kind;
        int stored;
    } cases[] = {{2, 2}, {1, 1}, {3, 1}, {9, 1}, {-1, 1}, {0, 0}};
    for (const auto& c : cases) {
        linkedAtStart->SetEndOuterSeamAllowanceType(c.kind);
        EXPECT_EQ(linkedAtStart->GetRealEndOuterSeamAllowanceType(), c.stored) << c.kind;
        EXPECT_EQ(linkedAtStart->GetEndOuterSeamAllowanceType(), c.stored) << c.kind;
    }
}

TEST(OuterSeamAllowanceLine, LinkedSettersStoreOnlyKindsThatFitTheEnd)
{
    struct Case {
        bool withPrev;
        int kind;
        int start;   // this line's real start type afterwards
        int prevEnd; // the previous line's real end type afterwards (-1: no previous)
    };
    const Case cases[] = {
        {false, 2, 2, -1}, {false, 8, 9, -1}, {false, 3, 9, -1}, {true, 2, 9, 9},
        {true, 8, 8, 8},   {true, 3, 3, 3},   {true, 9, 9, 9},   {true, 12, 9, 9},
    };
    for (const Case& c : cases) {
        AllowanceSquare square({c.withPrev, true, false, false});
        ThickParametricLine* returned =
            square[1]->SetStartOuterSeamAllowanceTypeToLinked(TS_OuterSeamAllowanceType(c.kind));
        const auto label = ::testing::Message() << "prev " << c.withPrev << " kind " << c.kind;
        EXPECT_EQ(returned, c.withPrev ? square[0] : nullptr) << label;
        EXPECT_EQ(square[1]->GetRealStartOuterSeamAllowanceType(), c.start) << label;
        if (c.withPrev) {
            EXPECT_EQ(square[0]->GetRealEndOuterSeamAllowanceType(), c.prevEnd) << label;
        }
    }

    // The end side mirrors it with the next line.
    AllowanceSquare square({false, true, true, false});
    EXPECT_EQ(square[1]->SetEndOuterSeamAllowanceTypeeToLinked(TS_OSA_CORNER_STRAIGHT_FIRST),
              square[2]);
    EXPECT_EQ(square[1]->GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_STRAIGHT_FIRST);
    EXPECT_EQ(square[2]->GetRealStartOuterSeamAllowanceType(), TS_OSA_CORNER_STRAIGHT_FIRST);
    EXPECT_EQ(square[1]->SetEndOuterSeamAllowanceTypeeToLinked(TS_OSA_END_AT_OFFSET), square[2]);
    EXPECT_EQ(square[2]->GetRealStartOuterSeamAllowanceType(), TS_OSA_NOT_APPLICABLE);
}

TEST(OuterSeamAllowanceLine, JoinedNeighbourOnlyForCornerKindsThreeToSeven)
{
    AllowanceSquare square({true, true, false, false});
    for (int kind = 0; kind <= 9; ++kind) {
        square[1]->SetRealStartOuterSeamAllowanceType(TS_OuterSeamAllowanceType(kind));
        const bool joined = kind >= 3 && kind <= 7;
        EXPECT_EQ(square[1]->GetLinkPrevOuterSeamAllowanceLine(), joined ? square[0] : nullptr)
            << kind;
    }
    square[0]->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_NONE);
    EXPECT_EQ(square[0]->GetLinkNextOuterSeamAllowanceLine(), nullptr);
    square[0]->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_CROSS);
    EXPECT_EQ(square[0]->GetLinkNextOuterSeamAllowanceLine(), square[1]);
}

TEST(OuterSeamAllowanceLine, AgreementPassResetsDisagreeingCornersAndUnlinkedCorners)
{
    AllowanceSquare square({true, true, false, false});
    square[1]->SetRealStartOuterSeamAllowanceType(TS_OSA_CORNER_SQUARE_STEP_FIRST);
    square[0]->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_STRAIGHT_FIRST);
    square[0]->SetRealStartOuterSeamAllowanceType(TS_OSA_CORNER_SQUARE_STEP_SECOND);  // unlinked
    square[1]->SetRealEndOuterSeamAllowanceType(TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR); // kept
    square.pattern->UpdateOuterSeamAllowanceType();
    EXPECT_EQ(square[0]->GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_CROSS);
    EXPECT_EQ(square[1]->GetRealStartOuterSeamAllowanceType(), TS_OSA_CORNER_CROSS);
    EXPECT_EQ(square[0]->GetRealStartOuterSeamAllowanceType(), TS_OSA_END_ALONG_NEIGHBOUR);
    EXPECT_EQ(square[1]->GetRealEndOuterSeamAllowanceType(), TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR);

    // Agreeing corners stay as they are.
    square[1]->SetOuterSeamAllowanceCornerType(4, 1);
    square.pattern->UpdateOuterSeamAllowanceType();
    EXPECT_EQ(square[0]->GetRealEndOuterSeamAllowanceType(), TS_OSA_CORNER_STRAIGHT_SECOND);
    EXPECT_EQ(square[1]->GetRealStartOuterSeamAllowanceType(), TS_OSA_CORNER_STRAIGHT_SECOND);
}

TEST(OuterSeamAllowanceLine, CoveredOutlineLinesWalkInTheLinesDirection)
{
    struct Case {
        const char* name;
        unsigned from, to;
        bool forward;
        std::vector<unsigned> lines;
    };
    const Case cases[] = {
        {"one line", 2, 2, true, {2}},
        {"forward across the seam", 3, 1, true, {3, 0, 1}},
        {"backward", 1, 3, false, {1, 0, 3}},
    };
    for (const Case& c : cases) {
        AllowanceSquare square({false, false, false, false});
        ThickParametricLine* line = square.Add(c.from, c.to, c.forward);
        std::vector<Line*> covered;
        line->GetCoveredOutlineLines(covered);
        std::vector<Line*> expected;
        for (unsigned i : c.lines)
            expected.push_back(LineAt(*square.pattern, i));
        EXPECT_EQ(covered, expected) << c.name;
    }

    // A loop covers the whole outline; a line off the shape covers nothing.
    AllowanceSquare square({false, false, false, false});
    ThickParametricLine loop;
    loop.Create(square.pattern.get(), LineAt(*square.pattern, 1), LineAt(*square.pattern, 1), 0.5f,
                0.5f, false);
    ASSERT_TRUE(loop.IsLoop(false));
    std::vector<Line*> covered;
    loop.GetCoveredOutlineLines(covered);
    std::vector<Line*> all;
    for (unsigned i : {3u, 2u, 1u, 0u})
        all.push_back(LineAt(*square.pattern, i));
    EXPECT_EQ(covered, all);

    auto other = MakePattern(SquareCorners(), true);
    ThickParametricLine foreign;
    foreign.Create(square.pattern.get(), LineAt(*other, 0), LineAt(*other, 0), 0, 1, true);
    covered.clear();
    foreign.GetCoveredOutlineLines(covered);
    EXPECT_TRUE(covered.empty());
}

} // namespace
