#include "editor/PatternEditor.h"

#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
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

} // namespace Tessaline
