// The sewing synchronisation of the segment sets, the outside segments of seam lines, the
// reversing of sewings and the picking of a sewing on the picked shape.

#include "editor/TeeGarment.h"

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairList.h"
#include "undo/UnReReverseSeamLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Tessaline;
using EditorTestFixtures::TeeEditorFixture;

// Segments of one line each, every segment in a set of its own in the editor's list: what
// the first synchronisation starts from. The pattern is meshed at 1 mm, so the first pass
// counts boundary points spaced just under 1 mm apart.
void PrepareForFirstPass(PatternEditor& editor, Pattern& pattern)
{
    pattern.SetParticleDistance(1.0f);
    pattern.UpdateLengthParam(true);
    pattern.InsertPointToSegmentList();
    pattern.MakeSegmentList(&editor.GetSegmentSetList());
    pattern.ConnectSegmentAndLine(false);
}

// Every segment of the pattern names a set of the editor's list that holds it.
bool SegmentsAgreeWithSets(PatternEditor& editor, const Pattern& pattern)
{
    const SegmentSetList& sets = editor.GetSegmentSetList();
    for (Segment* segment : pattern.GetSegmentList()) {
        SegmentSet* set = segment->GetSegmentSet();
        if (!set || !set->HasSegment(segment) ||
            std::find(sets.begin(), sets.end(), set) == sets.end())
            return false;
    }
    return true;
}

// The outline pieces of a sewn stretch: its first and last line and which way it runs.
struct Stretch {
    unsigned firstLine;
    unsigned lastLine;
    bool forward;
};

// Two square panels of 100 mm in the editor. Panel a's right edge runs up from (100, 0) and
// panel b's bottom edge from (0, 0); each edge is cut into lines at the given distances.
// Sewings join the edges; the panels are prepared for the first synchronisation.
class SewnSquares {
  public:
    SewnSquares(PatternEditor& editor, const std::vector<float>& rightCuts,
                const std::vector<float>& bottomCuts)
        : editor(editor)
    {
        std::vector<vec2> aOutline = {{0, 0}, {100, 0}};
        for (float y : rightCuts)
            aOutline.push_back({100, y});
        aOutline.insert(aOutline.end(), {{100, 100}, {0, 100}});
        std::vector<vec2> bOutline = {{0, 0}};
        for (float x : bottomCuts)
            bOutline.push_back({x, 0});
        bOutline.insert(bOutline.end(), {{100, 0}, {100, 100}, {0, 100}});
        a.Shape2D::Create(aOutline, std::vector<int>(aOutline.size(), 0), nullptr, true, false,
                          false);
        b.Shape2D::Create(bOutline, std::vector<int>(bOutline.size(), 0), nullptr, true, false,
                          false);
        b.SetTranslation(vec2(300, 0));
        for (Pattern* panel : {&a, &b}) {
            editor.AddChild(panel);
            editor.patternList.push_back(panel);
            PrepareForFirstPass(editor, *panel);
        }
        aRightEdge = {1, unsigned(rightCuts.size()) + 1, true};
        bBottomEdge = {0, unsigned(bottomCuts.size()), true};
    }
    ~SewnSquares()
    {
        editor.seamLinePairGroupList.clear();
        editor.patternList.clear();
        editor.GetSegmentSetList().DeleteAll(true);
        editor.DetachChild(&a);
        editor.DetachChild(&b);
    }
    SewnSquares(const SewnSquares&) = delete;
    SewnSquares& operator=(const SewnSquares&) = delete;

    // A sewing of a's stretch to b's stretch, added to the garment.
    SeamLinePairGroup& Sew(const Stretch& onA, const Stretch& onB)
    {
        sewings.push_back(std::make_unique<SeamLinePairGroup>());
        SeamLinePairGroup& sewing = *sewings.back();
        sewing.AddThickParamLine(MakeSide(a, onA), 0, false);
        sewing.AddThickParamLine(MakeSide(b, onB), 1, false);
        editor.seamLinePairGroupList.push_back(&sewing);
        return sewing;
    }
    SeamLinePairGroup& SewEdges(bool bForward)
    {
        Stretch onB = bBottomEdge;
        onB.forward = bForward;
        return Sew(aRightEdge, onB);
    }

    // The first synchronisation over the whole garment, every sewing an input sewing.
    bool SyncFirstPass(bool checkOverlap)
    {
        SeamLinePairGroupList all(false);
        for (SeamLinePairGroup* sewing : editor.seamLinePairGroupList)
            all.push_back(sewing);
        SeamLinePairGroupList none(false);
        return editor.SyncSeamLinePairGroup(editor.patternList, all, all, none, checkOverlap, false,
                                            false);
    }

    PatternEditor& editor;
    Pattern a;
    Pattern b;
    Stretch aRightEdge{};
    Stretch bBottomEdge{};
    std::vector<std::unique_ptr<SeamLinePairGroup>> sewings;

  private:
    static ThickParametricLine* MakeSide(Pattern& panel, const Stretch& stretch)
    {
        auto* side = new ThickParametricLine();
        LineList& lines = panel.GetLineList();
        if (stretch.forward)
            side->Create(&panel, lines[stretch.firstLine], lines[stretch.lastLine], 0.0f, 1.0f,
                         true);
        else
            side->Create(&panel, lines[stretch.lastLine], lines[stretch.firstLine], 1.0f, 0.0f,
                         false);
        return side;
    }
};

// The segments under both sides of the sewing's first pair, in sewing order.
struct SidePieces {
    std::vector<Segment*> first;
    std::vector<Segment*> second;
};
SidePieces PiecesOf(SeamLinePairGroup& sewing)
{
    SeamLinePair* pair = sewing.GetSeamLinePairList()[0];
    SidePieces pieces;
    for (unsigned side = 0; side < 2; ++side) {
        SeamLine& line = pair->GetSeamLine(side);
        line.MakeSegmentList(false);
        (side == 0 ? pieces.first : pieces.second) = line.GetSegmentList();
    }
    return pieces;
}

// The squares alone in an editor, and the tee in an editor.
using PatternEditorSewingSyncTest = QorTestSupport::PatternEditorFixture;
using PatternEditorSewingSyncTeeTest = TeeEditorFixture;

TEST_F(PatternEditorSewingSyncTeeTest, SideSeamsOfTheTeeMergeWithoutSplitting)
{
    for (Pattern* panel : {&tee->front, &tee->back})
        PrepareForFirstPass(*editor, *panel);
    const size_t frontSegments = tee->front.GetSegmentList().size();
    const size_t backSegments = tee->back.GetSegmentList().size();
    const size_t setsBefore = editor->GetSegmentSetList().size();

    SeamLinePairGroupList all(false);
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
        all.push_back(sewing);
    SeamLinePairGroupList none(false);
    ASSERT_TRUE(
        editor->SyncSeamLinePairGroup(editor->patternList, all, all, none, false, false, false));
    // The sets take their counts before they merge; the meshing recounts them after the pass.
    editor->ComputeBoundaryPointCount(editor->patternList);

    // One set less per seam, no segment made.
    EXPECT_EQ(editor->GetSegmentSetList().size(), setsBefore - 2);
    EXPECT_EQ(tee->front.GetSegmentList().size(), frontSegments);
    EXPECT_EQ(tee->back.GetSegmentList().size(), backSegments);
    for (const auto& sewing : tee->sewings) {
        const SidePieces pieces = PiecesOf(*sewing);
        ASSERT_EQ(pieces.first.size(), 1u);
        ASSERT_EQ(pieces.second.size(), 1u);
        Segment* front = pieces.first[0];
        Segment* back = pieces.second[0];
        EXPECT_EQ(front->GetSegmentSet(), back->GetSegmentSet());
        EXPECT_EQ(front->GetBoundaryPointCount(), back->GetBoundaryPointCount());
        // The back runs against its outline: its orientation in the set is the other one.
        EXPECT_NE(front->GetDirection(), back->GetDirection());
    }
    EXPECT_TRUE(SegmentsAgreeWithSets(*editor, tee->front));
    EXPECT_TRUE(SegmentsAgreeWithSets(*editor, tee->back));
    for (const auto& sewing : tee->sewings)
        EXPECT_FALSE(sewing->GetSeamLinePairList()[0]->IsInvalid());
    editor->GetSegmentSetList().DeleteAll(true);
}

TEST_F(PatternEditorSewingSyncTest, OneSegmentIsSplitWhereTheOtherSideHasThree)
{
    // Side 2 begins its pieces at 0, 0.3 and 0.7, running either way along its outline.
    for (const bool bForward : {true, false}) {
        SCOPED_TRACE(bForward ? "forward" : "backward");
        SewnSquares squares(*editor, {}, {30, 70});
        SeamLinePairGroup& sewing = squares.SewEdges(bForward);
        const size_t setsBefore = editor->GetSegmentSetList().size();
        ASSERT_TRUE(squares.SyncFirstPass(false));

        const SidePieces pieces = PiecesOf(sewing);
        ASSERT_EQ(pieces.first.size(), 3u);
        ASSERT_EQ(pieces.second.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pieces.first[k]->GetSegmentSet(), pieces.second[k]->GetSegmentSet());
            EXPECT_EQ(pieces.first[k]->GetSegmentSet()->size(), 2u);
            EXPECT_NEAR(pieces.first[k]->GetLength(false), pieces.second[k]->GetLength(false),
                        1e-2f);
        }
        // The middle piece is the long one, seen from either end.
        EXPECT_NEAR(pieces.first[1]->GetLength(false), 40.0f, 1e-2f);
        EXPECT_NEAR(pieces.first[0]->GetLength(false), 30.0f, 1e-2f);
        // Two pieces were cut off side 1 and joined side 2's sets; only the last merge
        // takes a set out of the list.
        EXPECT_EQ(squares.a.GetSegmentList().size(), 6u);
        EXPECT_EQ(editor->GetSegmentSetList().size(), setsBefore - 1);
        EXPECT_TRUE(SegmentsAgreeWithSets(*editor, squares.a));
        EXPECT_TRUE(SegmentsAgreeWithSets(*editor, squares.b));
        EXPECT_TRUE(squares.a.IsOrderedSegmentList());
    }
}

TEST_F(PatternEditorSewingSyncTest, FirstPassJoinsCloseBoundariesButSplitsAtTheStart)
{
    struct Case {
        const char* name;
        std::vector<float> rightCuts;
        std::vector<float> bottomCuts;
        size_t piecesOnSeam;
    };
    const Case cases[] = {
        // 0.05 mm apart with 1 mm mesh edges: one boundary, no sliver.
        {"within tolerance", {50.0f}, {50.05f}, 2},
        // The tolerance is 0.3 of the mesh edge, above its 0.1 mm floor.
        {"within the edge share", {50.0f}, {50.2f}, 2},
        {"equal cuts", {50.0f}, {50.0f}, 2},
        // Farther apart: side 1 is cut where side 2 breaks.
        {"beyond tolerance", {50.0f}, {50.5f}, 3},
        {"far apart", {50.0f}, {53.0f}, 3},
        // A piece beginning at 0 is split however close the other boundary is.
        {"close to the start", {}, {0.05f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SewnSquares squares(*editor, c.rightCuts, c.bottomCuts);
        SeamLinePairGroup& sewing = squares.SewEdges(true);
        ASSERT_TRUE(squares.SyncFirstPass(false));
        const SidePieces pieces = PiecesOf(sewing);
        ASSERT_EQ(pieces.first.size(), c.piecesOnSeam);
        ASSERT_EQ(pieces.second.size(), c.piecesOnSeam);
        for (size_t k = 0; k < c.piecesOnSeam; ++k)
            EXPECT_EQ(pieces.first[k]->GetSegmentSet(), pieces.second[k]->GetSegmentSet()) << k;
        EXPECT_FALSE(sewing.GetSeamLinePairList()[0]->IsInvalid());
    }
}

TEST_F(PatternEditorSewingSyncTest, FirstPassCountsTheBoundaryPointsOfThePatterns)
{
    // Counts left over from elsewhere give way to the patterns' particle distances; the
    // second pass keeps the counts it finds.
    for (const bool forMesh : {false, true}) {
        SCOPED_TRACE(forMesh ? "second pass" : "first pass");
        SewnSquares squares(*editor, {}, {});
        squares.a.SetParticleDistance(10.0f);
        squares.b.SetParticleDistance(5.0f);
        for (Pattern* panel : {&squares.a, &squares.b})
            for (Segment* segment : panel->GetSegmentList())
                segment->SetBoundaryPointCount(3);
        PatternList patterns(false);
        SeamLinePairGroupList none(false);
        ASSERT_TRUE(
            editor->SyncSeamLinePairGroup(patterns, none, none, none, false, false, forMesh));
        EXPECT_EQ(squares.a.GetSegmentList()[2]->GetBoundaryPointCount(), 3u);
        ASSERT_TRUE(editor->SyncSeamLinePairGroup(editor->patternList, none, none, none, false,
                                                  false, forMesh));
        // The 100 mm top edges.
        EXPECT_EQ(squares.a.GetSegmentList()[2]->GetBoundaryPointCount(), forMesh ? 3u : 10u);
        EXPECT_EQ(squares.b.GetSegmentList()[2]->GetBoundaryPointCount(), forMesh ? 3u : 20u);
    }
}

TEST_F(PatternEditorSewingSyncTest, SecondPassKeepsTheMatchedPiecesOfTheFirst)
{
    // After the first pass and the boundary points, the second pass matches the same
    // pieces again without splitting; corresponding pieces carry the same points.
    SewnSquares squares(*editor, {}, {30, 70});
    SeamLinePairGroup& sewing = squares.SewEdges(false);
    ASSERT_TRUE(squares.SyncFirstPass(false));
    // As the meshing does: the merged sets agree on one count before the points are placed.
    editor->ComputeBoundaryPointCount(editor->patternList);
    for (Pattern* panel : {&squares.a, &squares.b}) {
        panel->MakeUBPListAndUBPOnSegmentList();
        panel->UpdateLengthForMesh();
        panel->UpdateLengthParamForMesh();
    }
    SeamLinePair* pair = sewing.GetSeamLinePairList()[0];
    for (unsigned side = 0; side < 2; ++side) {
        pair->GetSeamLine(side).MakeSegmentList(false);
        pair->GetSeamLine(side).UpdateLengthParamForMesh();
    }
    // The second pass starts from one set per segment again.
    SegmentSetList& sets = editor->GetSegmentSetList();
    sets.DeleteAll(true);
    for (Pattern* panel : {&squares.a, &squares.b})
        for (Segment* segment : panel->GetSegmentList())
            sets.push_back(new SegmentSet(segment));
    const size_t segmentsBefore = squares.a.GetSegmentList().size();
    const size_t setsBefore = sets.size();

    SeamLinePairGroupList all(false);
    all.push_back(&sewing);
    SeamLinePairGroupList none(false);
    ASSERT_TRUE(
        editor->SyncSeamLinePairGroup(editor->patternList, all, all, none, false, false, true));
    EXPECT_FALSE(pair->IsInvalid());
    EXPECT_EQ(squares.a.GetSegmentList().size(), segmentsBefore);
    EXPECT_EQ(sets.size(), setsBefore - 3);
    EXPECT_TRUE(SegmentsAgreeWithSets(*editor, squares.a));
    EXPECT_TRUE(SegmentsAgreeWithSets(*editor, squares.b));
    const std::vector<Segment*>& first = pair->GetSeamLine(0).GetSegmentList();
    const std::vector<Segment*>& second = pair->GetSeamLine(1).GetSegmentList();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(first[k]->GetSegmentSet(), second[k]->GetSegmentSet()) << k;
        EXPECT_EQ(first[k]->GetUBPOnSegmentList().size(), second[k]->GetUBPOnSegmentList().size())
            << k;
    }
}

TEST_F(PatternEditorSewingSyncTest, SewingTheSameStretchesTwiceIsAnOverlap)
{
    // Under the overlap check the second sewing is recorded and the answer is false; without
    // it the second pair is left out of meshing and the synchronisation goes on.
    for (const bool checkOverlap : {true, false}) {
        SCOPED_TRACE(checkOverlap ? "check" : "no check");
        SewnSquares squares(*editor, {}, {});
        SeamLinePairGroup& first = squares.SewEdges(true);
        SeamLinePairGroup& second = squares.SewEdges(true);
        editor->SetOverlappedSLPGroupWhenSync(&first);

        EXPECT_EQ(squares.SyncFirstPass(checkOverlap), !checkOverlap);
        EXPECT_EQ(editor->GetOverlappedSLPGroupWhenSync(), checkOverlap ? &second : nullptr);
        EXPECT_FALSE(first.GetSeamLinePairList()[0]->IsInvalid());
        EXPECT_EQ(second.GetSeamLinePairList()[0]->IsInvalid(), !checkOverlap);
        // The first sewing was matched before the overlap was seen.
        const SidePieces pieces = PiecesOf(first);
        EXPECT_EQ(pieces.first[0]->GetSegmentSet(), pieces.second[0]->GetSegmentSet());
    }
    editor->ClearOverlappedSLPGroupWhenSync();
    EXPECT_EQ(editor->GetOverlappedSLPGroupWhenSync(), nullptr);
}

TEST_F(PatternEditorSewingSyncTest, OverlapTestFollowsSeamLinesSewnToTheOtherSide)
{
    SewnSquares squares(*editor, {}, {});
    SeamLinePairGroup& sewing = squares.SewEdges(true);
    ASSERT_TRUE(squares.SyncFirstPass(false));
    SeamLinePair* merged = sewing.GetSeamLinePairList()[0];
    SeamLine* sides[2] = {&merged->GetSeamLine(0), &merged->GetSeamLine(1)};
    SegmentSetList sets0;
    SegmentSetList sets1;
    sides[0]->GetSegmentSetList(&sets0, false);
    sides[1]->GetSegmentSetList(&sets1, false);
    const SegmentSetList* sets[2] = {&sets0, &sets1};
    SeamLinePairList pairs(false);
    pairs.push_back(merged);
    SeamLinePairList none(false);
    // The two sides share their set now.
    EXPECT_TRUE(editor->HasOverlappedSeamLinePair(0, sides, pairs, none, sets, false));

    // a's top edge against b's right edge: disjoint sets.
    SeamLinePairGroup& top = squares.Sew({2, 2, true}, {1, 1, true});
    SeamLinePair* pair = top.GetSeamLinePairList()[0];
    SeamLine* topSides[2] = {&pair->GetSeamLine(0), &pair->GetSeamLine(1)};
    topSides[0]->GetSegmentSetList(&sets0, false);
    topSides[1]->GetSegmentSetList(&sets1, false);
    SeamLinePairList inputs(false);
    inputs.push_back(pair);
    EXPECT_FALSE(editor->HasOverlappedSeamLinePair(0, topSides, inputs, none, sets, false));

    SeamLinePairGroup& link = squares.Sew({2, 2, true}, {1, 1, true});
    SeamLinePair* linking = link.GetSeamLinePairList()[0];
    SeamLinePairList others(false);
    others.push_back(linking);
    // A valid pair over the same two stretches connects each side with the other side's
    // stretch, whose sets the side itself has: overlapped.
    EXPECT_TRUE(editor->HasOverlappedSeamLinePair(0, topSides, inputs, others, sets, false));
    // Connected seam lines are looked for only for input pairs.
    EXPECT_FALSE(editor->HasOverlappedSeamLinePair(1, topSides, inputs, others, sets, false));
    linking->SetInvalid(true);
    EXPECT_FALSE(editor->HasOverlappedSeamLinePair(0, topSides, inputs, others, sets, false));
}

TEST_F(PatternEditorSewingSyncTest, OutsideSegmentsLeaveTheSeamLines)
{
    SewnSquares squares(*editor, {}, {30, 70});
    SeamLinePairGroup& sewing = squares.SewEdges(true);
    ASSERT_TRUE(squares.SyncFirstPass(false));
    SeamLinePair* pair = sewing.GetSeamLinePairList()[0];
    SeamLine& first = pair->GetSeamLine(0);
    SeamLine& second = pair->GetSeamLine(1);
    first.MakeSegmentList(false);
    second.MakeSegmentList(false);
    ASSERT_EQ(first.GetSegmentList().size(), 3u);
    Segment* firstMiddle = first.GetSegmentList()[1];
    Segment* secondLast = second.GetSegmentList()[2];
    Segment* keptFirst = first.GetSegmentList()[0];
    Segment* keptSecond = second.GetSegmentList()[0];

    // Only remeshed patterns lose their outside segments, each side on its own.
    firstMiddle->SetOutSide(true);
    secondLast->SetOutSide(true);
    squares.b.SetModifMode(6);
    squares.a.SetModifMode(5);
    editor->DeleteOutsideSegmentFromSeamLinePairGroup(false, editor->seamLinePairGroupList);
    EXPECT_EQ(first.GetSegmentList().size(), 3u);
    ASSERT_EQ(second.GetSegmentList().size(), 2u);
    EXPECT_EQ(
        std::count(second.GetSegmentList().begin(), second.GetSegmentList().end(), secondLast), 0);

    // For the whole garment both lists lose the index where either side is outside.
    first.MakeSegmentList(false);
    second.MakeSegmentList(false);
    editor->DeleteOutsideSegmentFromSeamLinePairGroup(true, editor->seamLinePairGroupList);
    ASSERT_EQ(first.GetSegmentList().size(), 1u);
    ASSERT_EQ(second.GetSegmentList().size(), 1u);
    EXPECT_EQ(first.GetSegmentList()[0], keptFirst);
    EXPECT_EQ(second.GetSegmentList()[0], keptSecond);
}

TEST_F(PatternEditorSewingSyncTeeTest, ReversingSelectedSewingsIsOneUndoStep)
{
    SeamLinePairGroup& sewing = *tee->sewings[0];
    const int before = editor->GetUnReStackSize();
    editor->ReverseSeamLine();
    EXPECT_EQ(editor->GetUnReStackSize(), before);

    const bool direction = sewing[0][0]->GetDirection();
    sewing.Select();
    editor->ReverseSeamLine();
    sewing.Unselect();
    ASSERT_EQ(editor->GetUnReStackSize(), before + 1);
    EXPECT_NE(sewing[0][0]->GetDirection(), direction);
    EXPECT_EQ(tee->sewings[1]->GetParamLineSize(0), 1u);
    editor->Undo();
    EXPECT_EQ(sewing[0][0]->GetDirection(), direction);
    editor->Redo();
    EXPECT_NE(sewing[0][0]->GetDirection(), direction);
}

TEST_F(PatternEditorSewingSyncTeeTest, ReverseRecordMarksTheSewnShapes)
{
    SeamLinePairGroup& sewing = *tee->sewings[0];
    tee->front.ResetModifMode();
    tee->back.ResetModifMode();
    UnReReverseSeamLine record(editor.get(), {&sewing}, 1);
    EXPECT_EQ(record.GetModifMode(), 6);
    EXPECT_EQ(record.UpdateModifMode(), 6);
    EXPECT_EQ(int(tee->front.GetModifMode()), 6);
    EXPECT_EQ(int(tee->back.GetModifMode()), 6);
    const bool direction = sewing[1][0]->GetDirection();
    record.Undo(editor.get());
    EXPECT_NE(sewing[1][0]->GetDirection(), direction);
    record.Redo(editor.get());
    EXPECT_EQ(sewing[1][0]->GetDirection(), direction);
}

TEST_F(PatternEditorSewingSyncTeeTest, PickingASewingOnThePickedShape)
{
    int pairIndex = 7;
    editor->SetPickedShape(nullptr);
    EXPECT_EQ(editor->GetPickedSeamLinePairGroup(vec2(500, 200), pairIndex), nullptr);
    EXPECT_EQ(pairIndex, 7);

    // The front picked on its right side seam: the first sewing, its only pair.
    Shape2D& front = tee->front;
    ASSERT_TRUE(front.PickLine(vec2(500, 200), 5.0f, true, nullptr));
    editor->SetPickedShape(&front);
    EXPECT_EQ(editor->GetPickedSeamLinePairGroup(vec2(500, 200), pairIndex), tee->sewings[0].get());
    EXPECT_EQ(pairIndex, 0);

    // Picked on the hem, which no sewing covers.
    ASSERT_TRUE(front.PickLine(vec2(250, 0), 5.0f, true, nullptr));
    EXPECT_EQ(editor->GetPickedSeamLinePairGroup(vec2(250, 0), pairIndex), nullptr);
    EXPECT_EQ(pairIndex, -1);
    editor->SetPickedShape(nullptr);
}

} // namespace
