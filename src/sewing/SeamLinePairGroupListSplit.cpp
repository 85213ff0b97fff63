// Splitting the selected M:N sewings into 1:1 sewings, recorded as one snapshot of the
// garment: the M:N sewings leave the list, their pieces enter it.

#include "sewing/SeamLinePairGroupList.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "editor/PatternEditor.h"
#include "fabric/FabricLibrary.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "shape/Shape2DList.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"
#include "editor/SnapshotLibraries.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>

#include <algorithm>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kSplitSelectedFile = "sewing/SeamLinePairGroupListSplit.cpp";

// Takes the sewing out of the list (without releasing or deleting it); nothing when it is
// not there.
void TakeOutOfList(SeamLinePairGroupList& list, SeamLinePairGroup* sewing)
{
    auto found = std::find(list.begin(), list.end(), sewing);
    if (found != list.end())
        list.erase(found);
}

} // namespace

bool SeamLinePairGroupList::SplitSelected(UnReMultipleOperations* outer, bool showMessage)
{
    Library* const library = Library::GetInstance();
    PatternEditor* const editor = library->GetPatternEditor();
    tsAssert(editor != nullptr, kSplitSelectedFile, __LINE__);
    if (!editor)
        return false;

    // The M:N sewings to split, each with its twin; the other selected sewings are
    // unselected.
    std::vector<SeamLinePairGroup*> splitting;
    std::set<SeamLinePairGroup*> handled;
    for (SeamLinePairGroup* sewing : *this) {
        if (!sewing || !sewing->IsSelected())
            continue;
        if (!sewing->IsMtoN()) {
            sewing->Unselect();
            continue;
        }
        if (handled.count(sewing))
            continue;
        handled.insert(sewing);
        if (SeamLinePairGroup* twin = sewing->GetSymmetricGroup())
            handled.insert(twin);
        splitting.push_back(sewing);
    }
    if (splitting.empty())
        return true;

    std::vector<SelectedElement> selectionBefore;
    library->GetSelectedElementList(selectionBefore);
    const ClothItems garmentBefore(*editor);
    auto* const hierarchyBefore = new HierarchyDeposit(editor);
    const SnapshotLibraries stylesBefore;

    ClothItems removed;
    SeamLinePairGroupList pieces(false);
    for (SeamLinePairGroup* sewing : splitting) {
        SeamLinePairGroup* const twin = sewing->GetSymmetricGroup();
        sewing->SplitTo1to1Sewing(pieces, true);
        // The pieces took the pairs; the split sewings keep pairs of their own for undo.
        sewing->ComputeSeamLinePair();
        sewing->Unselect();
        TakeOutOfList(*this, sewing);
        removed.seamLinePairGroupList.push_back(sewing);
        if (twin && twin != sewing) {
            twin->ComputeSeamLinePair();
            twin->Unselect();
            TakeOutOfList(*this, twin);
            removed.seamLinePairGroupList.push_back(twin);
        }
    }

    // Each piece enters with its twin, which the split linked to it.
    bool allAdded = true;
    SeamLinePairGroupList added(false);
    for (SeamLinePairGroup* piece : pieces)
        if (!IsSeamLinePairGroupExist(piece) && !AddSeamLineGroup(piece, added, true))
            allAdded = false;
    ClothItems addedItems;
    addedItems.seamLinePairGroupList = added;

    auto* const hierarchyAfter = new HierarchyDeposit(editor);
    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    auto* const group = new UnReMultipleOperations(
        editor, QCoreApplication::translate("Tessaline", "Unlink M:N Sewing"));
    group->PushUndoFunction(new UnReChangePatternAndRelatedToPattern(
        editor, QString(), {}, {}, hierarchyBefore, hierarchyAfter, selectionBefore, selectionAfter,
        garmentBefore, addedItems, removed, stylesBefore.fabrics, FabricLibrary(false),
        stylesBefore.topStitchStyles, TopStitchStylePropertyLibrary(false),
        stylesBefore.puckeringStyles, PuckeringPropertyLibrary(false),
        stylesBefore.buttonHeadStyles, ButtonHeadStyleLibrary(false), stylesBefore.buttonHoleStyles,
        ButtonHoleStyleLibrary(false), {}, Shape2DList(false), PrintTextureList(false),
        SymmetryPairVector(), SymmetryPairVector()));

    if (!allAdded) {
        if (showMessage)
            ShowMessageBox(
                QCoreApplication::translate(
                    "Tessaline", "An error occurred while attempting to unlink M:N Sewing."),
                QSize(-1, -1));
        editor->RollBackAndDeleteUndoFunction(group);
        return false;
    }
    if (outer)
        outer->PushUndoFunction(group);
    else
        editor->PushBackUnReStack(group);
    return true;
}

} // namespace Tessaline
