// Deleting the selection's patterns and what hangs on them, recorded as one garment
// snapshot command: the deleted pattern, its sewings and its sub-layer relations leave
// the garment's lists for the removed-items bundle, undo gives back the garment exactly
// and redo takes it out again.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/SelectedElement.h"
#include "sewingstyle/ParametricLine.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace Tessaline;

namespace {

// What the deletion changes of the garment: the pattern record, the sewings and the
// sub-layer relations, and the editor's tree of patterns.
struct GarmentState {
    TSVariantMap patterns;
    std::vector<SeamLinePairGroup*> sewings;
    std::vector<SubLayer> subLayers;
    std::vector<Transformer*> children;

    bool operator==(const GarmentState& other) const
    {
        return patterns == other.patterns && sewings == other.sewings &&
               subLayers == other.subLayers && children == other.children;
    }
};

GarmentState StateOf(PatternEditor& editor)
{
    GarmentState state;
    state.patterns = EditorTestFixtures::GarmentRecord(editor);
    state.sewings.assign(editor.seamLinePairGroupList.begin(), editor.seamLinePairGroupList.end());
    state.subLayers = editor.subLayerList;
    state.children.assign(editor.GetChildren().begin(), editor.GetChildren().end());
    return state;
}

unsigned IdOf(const Element& element)
{
    return static_cast<unsigned>(element.GetID().toInt());
}

class PatternEditorDeleteChildrenTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // Deletes the selection the way a delete command does: the snapshot before, the
    // removal, the snapshot after, one record on the undo stack. The bundle is kept for
    // the checks.
    void DeleteSelectionAsOneStep()
    {
        std::vector<SelectedElement> selectionBefore;
        library->GetSelectedElementList(selectionBefore);
        ClothItems garmentBefore(*editor);
        auto* hierarchyBefore = new HierarchyDeposit(editor.get());
        FabricLibrary fabrics(false);
        library->GetCurrentFabricList(fabrics);
        TopStitchStylePropertyLibrary topStitches(false);
        topStitches = library->GetCurrentTopStitchStyleList();
        library->SetOffsetTopStitchStylePropertyIndex(0);
        PuckeringPropertyLibrary puckerings(false);
        puckerings = library->GetCurrentPuckeringStyleList();
        library->SetOffsetPuckeringPropertyIndex(0);
        ButtonHeadStyleLibrary heads(false);
        library->GetCurrentButtonHeadStyleList(heads);
        ButtonHoleStyleLibrary holes(false);
        library->GetCurrentButtonHoleStyleList(holes);

        std::vector<UndoPatternAndShape*> patternEntries;
        std::vector<UndoShapePointLine*> pointLineEntries;
        std::map<Pattern*, Pattern*> symmetryMap;
        removed = ClothItems();
        editor->DeleteSelectedObject(patternEntries, pointLineEntries, removed, symmetryMap);
        library->ClearSelection();

        std::vector<SelectedElement> selectionAfter;
        library->GetSelectedElementList(selectionAfter);
        auto* hierarchyAfter = new HierarchyDeposit(editor.get());
        editor->PushBackUnReStack(new UnReChangePatternAndRelatedToPattern(
            editor.get(), QStringLiteral("Delete"), patternEntries, pointLineEntries,
            hierarchyBefore, hierarchyAfter, selectionBefore, selectionAfter, garmentBefore,
            ClothItems(), removed, fabrics, FabricLibrary(false), topStitches,
            TopStitchStylePropertyLibrary(false), puckerings, PuckeringPropertyLibrary(false),
            heads, ButtonHeadStyleLibrary(false), holes, ButtonHoleStyleLibrary(false), {},
            Shape2DList(false), PrintTextureList(false), SymmetryPairVector(),
            SymmetryPairVector()));
    }

    void TearDown() override
    {
        // The tee's panels live in the fixture: the stack must not outlive them.
        editor->ClearUnReStackAboveStackPointer();
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        editor->subLayerList.clear();
        TeeEditorFixture::TearDown();
    }

    ClothItems removed;
};

TEST_F(PatternEditorDeleteChildrenTest,
       DeletingAPatternTakesItsSewingsAndRelationsAndUndoGivesThemBack)
{
    // A relation of the two panels goes with the front; one of the back with itself stays.
    editor->subLayerList.emplace_back(IdOf(tee->front), IdOf(tee->back), true);
    editor->subLayerList.emplace_back(IdOf(tee->back), IdOf(tee->back), false);
    ASSERT_EQ(editor->subLayerList[0].GetMainPattern(), &tee->front);
    const GarmentState before = StateOf(*editor);
    const int stackBefore = editor->GetUnReStackPosition();

    library->ClearSelection();
    tee->front.Select();
    DeleteSelectionAsOneStep();

    ASSERT_EQ(editor->GetUnReStackPosition(), stackBefore + 1);
    EXPECT_FALSE(editor->DoesExist(&tee->front));
    EXPECT_TRUE(editor->DoesExist(&tee->back));
    EXPECT_EQ(tee->front.GetParent(), nullptr);
    ASSERT_EQ(removed.patternList.size(), 1u);
    EXPECT_EQ(removed.patternList[0], &tee->front);
    // Both side seams ran on the front.
    EXPECT_TRUE(editor->seamLinePairGroupList.empty());
    EXPECT_EQ(removed.seamLinePairGroupList.size(), 2u);
    ASSERT_EQ(editor->subLayerList.size(), 1u);
    EXPECT_EQ(editor->subLayerList[0].GetMainPattern(), &tee->back);
    ASSERT_EQ(removed.subLayerList.size(), 1u);
    EXPECT_EQ(removed.subLayerList[0].GetMainPattern(), &tee->front);
    const GarmentState deleted = StateOf(*editor);
    EXPECT_FALSE(deleted == before);

    editor->Undo();
    EXPECT_TRUE(StateOf(*editor) == before);
    EXPECT_EQ(tee->front.GetParent(), editor.get());
    editor->Redo();
    EXPECT_TRUE(StateOf(*editor) == deleted);
    editor->Undo();
    EXPECT_TRUE(StateOf(*editor) == before);
}

TEST_F(PatternEditorDeleteChildrenTest, SelectedInnerShapesLeaveTheirPatternForOneStep)
{
    struct Case {
        const char* name;
        bool pocket;
        bool label;
    };
    const Case cases[] = {
        {"the pocket", true, false},
        {"the label", false, true},
        {"both", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GarmentState before = StateOf(*editor);
        const int stackBefore = editor->GetUnReStackPosition();
        library->ClearSelection();
        if (c.pocket)
            tee->pocket->Select();
        if (c.label)
            tee->label->Select();
        DeleteSelectionAsOneStep();

        ASSERT_EQ(editor->GetUnReStackPosition(), stackBefore + 1);
        EXPECT_TRUE(editor->DoesExist(&tee->front));
        EXPECT_TRUE(removed.patternList.empty());
        const Shape2DList& inner = tee->front.GetInnerShapes();
        EXPECT_EQ(std::count(inner.begin(), inner.end(), tee->pocket), c.pocket ? 0 : 1);
        EXPECT_EQ(std::count(inner.begin(), inner.end(), tee->label), c.label ? 0 : 1);
        EXPECT_EQ(tee->pocket->GetParent() == nullptr, c.pocket);
        EXPECT_EQ(tee->label->GetParent() == nullptr, c.label);
        // Nothing else went: the sewings run on the outlines.
        EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
        const GarmentState deleted = StateOf(*editor);
        EXPECT_FALSE(deleted == before);

        editor->Undo();
        EXPECT_TRUE(StateOf(*editor) == before);
        EXPECT_EQ(tee->pocket->GetParent(), &tee->front);
        EXPECT_EQ(tee->label->GetParent(), &tee->front);
        editor->Redo();
        EXPECT_TRUE(StateOf(*editor) == deleted);
        editor->Undo();
        EXPECT_TRUE(StateOf(*editor) == before);
        editor->ClearUnReStackAboveStackPointer();
    }
}

TEST_F(PatternEditorDeleteChildrenTest, NothingSelectedDeletesNothing)
{
    const GarmentState before = StateOf(*editor);
    library->ClearSelection();
    DeleteSelectionAsOneStep();
    EXPECT_TRUE(StateOf(*editor) == before);
    EXPECT_TRUE(removed.patternList.empty());
    EXPECT_TRUE(removed.seamLinePairGroupList.empty());
}

TEST_F(PatternEditorDeleteChildrenTest, AWhollyLockedPatternStaysAndIsNotBundled)
{
    library->ClearSelection();
    tee->front.SetLockStateOfAllLinesAndPoints(true, true);
    tee->front.ForceSelect();
    ASSERT_TRUE(tee->front.IsToBeDeleted());
    const GarmentState before = StateOf(*editor);

    DeleteSelectionAsOneStep();

    EXPECT_TRUE(editor->DoesExist(&tee->front));
    EXPECT_TRUE(removed.patternList.empty());
    EXPECT_TRUE(StateOf(*editor) == before);
}

TEST_F(PatternEditorDeleteChildrenTest, ATrimsOwnSewingLeavesTheGarmentButNotIntoTheBundle)
{
    SeamLinePairGroup* trimSewing = editor->seamLinePairGroupList[0];
    trimSewing->SetEditable(false);
    library->ClearSelection();
    tee->front.Select();
    DeleteSelectionAsOneStep();

    EXPECT_TRUE(editor->seamLinePairGroupList.empty());
    ASSERT_EQ(removed.seamLinePairGroupList.size(), 1u);
    EXPECT_NE(removed.seamLinePairGroupList[0], trimSewing);
}

TEST_F(PatternEditorDeleteChildrenTest, AParametricLineExistsWhileItsShapeAndBothEndLinesDo)
{
    ParametricLine* line = (*editor->seamLinePairGroupList[0])[1][0];
    ASSERT_EQ(line->GetShape2D(), &tee->back);
    EXPECT_TRUE(editor->DoesExist(line));
    EXPECT_FALSE(editor->DoesExist(static_cast<ParametricLine*>(nullptr)));
    EXPECT_FALSE(editor->DoesExist(static_cast<Pattern*>(nullptr)));

    struct Case {
        const char* name;
        // Changes the garment; the returned call puts it back.
        std::function<std::function<void()>()> change;
    };
    LineList& lines = tee->back.GetLineList();
    const Case cases[] = {
        {"shape out of the tree",
         [&] {
             editor->DetachChild(&tee->back);
             return std::function<void()>([&] { editor->AddChild(&tee->back); });
         }},
        {"start line replaced",
         [&] {
             const std::size_t at = lines.GetLineIndex(line->GetStartLine());
             Line* held = lines[at];
             lines[at] = tee->FrontLine(0);
             return std::function<void()>([&lines, at, held] { lines[at] = held; });
         }},
        {"shape without lines",
         [&] {
             const std::vector<Line*> kept(lines.begin(), lines.end());
             lines.clear();
             return std::function<void()>(
                 [&lines, kept] { lines.assign(kept.begin(), kept.end()); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::function<void()> restore = c.change();
        EXPECT_FALSE(editor->DoesExist(line));
        restore();
        EXPECT_TRUE(editor->DoesExist(line));
    }
}

} // namespace
