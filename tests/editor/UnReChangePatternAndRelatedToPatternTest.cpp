// The garment snapshot command on the tee: undo and redo exchange the registry's lists of
// the other state (with or without an editor), the items a change added are freed only
// when the command goes while undone, and the level is 6 on what the change touched.
#include "TeeGarment.h"

#include "fabric/Basting.h"
#include "fabric/Fabric.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/SelectedElement.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// A basting that counts its destruction.
class CountedBasting : public Basting {
  public:
    explicit CountedBasting(int& destroyed) : m_Destroyed(destroyed) {}
    ~CountedBasting() override { ++m_Destroyed; }

  private:
    int& m_Destroyed;
};

class UnReChangePatternAndRelatedToPatternTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // The command of a change from garmentBefore, treeBefore (the editor's tree when
    // none is given) and fabricsBefore to the current state, with the items the change
    // added and removed.
    std::unique_ptr<UnReChangePatternAndRelatedToPattern>
    MakeCommand(Editor2D* target, const ClothItems& garmentBefore, const ClothItems& added,
                ClothItems& removed, const FabricLibrary& fabricsBefore,
                HierarchyDeposit* treeBefore = nullptr)
    {
        if (!treeBefore)
            treeBefore = new HierarchyDeposit(editor.get());
        return std::make_unique<UnReChangePatternAndRelatedToPattern>(
            target, QStringLiteral("Change"), std::vector<UndoPatternAndShape*>(),
            std::vector<UndoShapePointLine*>(), treeBefore, new HierarchyDeposit(editor.get()),
            std::vector<SelectedElement>(), std::vector<SelectedElement>(), garmentBefore, added,
            removed, fabricsBefore, FabricLibrary(false), TopStitchStylePropertyLibrary(false),
            TopStitchStylePropertyLibrary(false), PuckeringPropertyLibrary(false),
            PuckeringPropertyLibrary(false), ButtonHeadStyleLibrary(false),
            ButtonHeadStyleLibrary(false), ButtonHoleStyleLibrary(false),
            ButtonHoleStyleLibrary(false), std::vector<ParametricLineForUndo>(), Shape2DList(false),
            PrintTextureList(false), SymmetryPairVector(), SymmetryPairVector());
    }

    FabricLibrary CurrentFabrics()
    {
        FabricLibrary fabrics(false);
        library->GetCurrentFabricList(fabrics);
        return fabrics;
    }
};

TEST_F(UnReChangePatternAndRelatedToPatternTest, UndoAndRedoExchangeTheRegistryListsOfTheOtherState)
{
    const FabricLibrary kept = CurrentFabrics();
    auto lining = std::make_shared<Fabric>();
    for (bool withEditor : {true, false}) {
        SCOPED_TRACE(withEditor ? "with the editor" : "without an editor");
        const FabricLibrary before = CurrentFabrics();
        ClothItems garmentBefore(*editor);
        auto* treeBefore = new HierarchyDeposit(editor.get());
        // The change: a fabric more, and the back leaves the garment.
        FabricLibrary after = before;
        after.push_back(lining);
        library->SetCurrentFabricList(after);
        ClothItems removed;
        removed.patternList.push_back(&tee->back);
        editor->patternList.EraseChild(&tee->back);
        auto command = MakeCommand(withEditor ? editor.get() : nullptr, garmentBefore, ClothItems(),
                                   removed, before, treeBefore);

        command->Undo(withEditor ? editor.get() : nullptr);
        EXPECT_EQ(CurrentFabrics(), before);
        EXPECT_FALSE(command->IsDone());
        // The tree comes back in both cases; the garment lists only through an editor.
        EXPECT_EQ(tee->back.GetParent(), editor.get());
        EXPECT_EQ(editor->DoesExist(&tee->back), withEditor);
        command->Redo(withEditor ? editor.get() : nullptr);
        EXPECT_EQ(CurrentFabrics(), after);
        EXPECT_FALSE(editor->DoesExist(&tee->back));
        EXPECT_EQ(tee->back.GetParent(), nullptr);
        command->Undo(withEditor ? editor.get() : nullptr);
        EXPECT_EQ(CurrentFabrics(), before);

        command.reset();
        editor->patternList.EraseChild(&tee->back);
        editor->AddChild(&tee->back);
        editor->patternList.push_back(&tee->back);
        library->SetCurrentFabricList(kept);
    }
}

TEST_F(UnReChangePatternAndRelatedToPatternTest, AddedItemsAreFreedOnlyWhenTheCommandGoesUndone)
{
    for (bool undone : {true, false}) {
        SCOPED_TRACE(undone ? "undone" : "done");
        int destroyed = 0;
        ClothItems garmentBefore(*editor);
        // The change adds a tack, which the garment holds from then on.
        auto* tack = new CountedBasting(destroyed);
        editor->bastingList.push_back(tack);
        ClothItems added;
        added.bastingList.push_back(tack);
        ClothItems removed;
        auto command = MakeCommand(editor.get(), garmentBefore, added, removed, CurrentFabrics());
        if (undone) {
            command->Undo(editor.get());
            EXPECT_TRUE(editor->bastingList.empty());
        }
        command.reset();
        EXPECT_EQ(destroyed, undone ? 1 : 0);
        if (!undone) {
            ASSERT_EQ(editor->bastingList.size(), 1u);
            editor->bastingList.clear();
            delete tack;
        }
    }
}

TEST_F(UnReChangePatternAndRelatedToPatternTest, TheLevelIsSixOnThePatternsTheChangeTook)
{
    ClothItems garmentBefore(*editor);
    ClothItems removed;
    removed.patternList.push_back(&tee->back);
    const ModificationMode frontBefore = tee->front.GetModifMode();
    ASSERT_LT(frontBefore, 6);
    auto command =
        MakeCommand(editor.get(), garmentBefore, ClothItems(), removed, CurrentFabrics());
    EXPECT_EQ(command->GetModifMode(), 6);
    EXPECT_EQ(command->UpdateModifMode(), 6);
    EXPECT_EQ(tee->back.GetModifMode(), 6);
    EXPECT_EQ(tee->front.GetModifMode(), frontBefore);
}

} // namespace
