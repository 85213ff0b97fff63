#include "editor/PatternEditor.h"

#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "undo/UnReDeleteSeamLinePairGroup.h"

#include <vector>

namespace Tessaline {

void PatternEditor::DeleteSelectedSeamLinePairGroup(UnReMultipleOperations* operations,
                                                    bool withLinked)
{
    if (!seamLinePairGroupList.IsSelected())
        return;
    Library* const library = Library::GetInstance();
    std::vector<SelectedElement> selectionBefore;
    library->GetSelectedElementList(selectionBefore);
    SeamLinePairGroupList listBefore(false);
    listBefore.assign(seamLinePairGroupList.begin(), seamLinePairGroupList.end());

    if (withLinked)
        seamLinePairGroupList.EraseAllSelectedIncludingSymmetricSelected();
    else
        seamLinePairGroupList.EraseAllSelected();
    library->ClearSelection();
    ClearPickedSLPGroup();

    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    auto* const record =
        new UnReDeleteSeamLinePairGroup(this, listBefore, selectionBefore, selectionAfter);
    if (operations)
        operations->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

void PatternEditor::CancelOneStepSewing(PATTERN_EDIT_MODE mode)
{
    SeamLinePairGroup* const sewing = GetGhostSeamLine();
    if (!sewing)
        return;
    unsigned side = GetCurrentGhostSeamLineIndex() == 0 ? 0u : 1u;
    if (side == 1 && sewing->GetParamLineSize(1) == 0)
        side = 0;
    // The group owns its lines: the one taken back is deleted here.
    delete (*sewing)[side].PopLastParamLine();
    (*sewing)[side].UpdateLengthParam();
    if (mode == FREE_SEWING || mode == ONE_TO_N_FREE_SEWING) {
        DeleteLastGhostPositions();
        DeleteLastGhostTypes();
    }
    if (sewing->GetParamLineSize(side) == 0) {
        if (side == 1)
            SetCurrentGhostSeamLineIndex(0);
        else
            StartOverOperation();
    }
    RefreshRenderer();
}

} // namespace Tessaline
