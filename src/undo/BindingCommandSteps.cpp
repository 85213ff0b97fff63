#include "undo/BindingCommandSteps.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"

namespace Tessaline::BindingCommandSteps {

void ExchangeSewingsAndPatterns(Editor2D* editor, SeamLinePairGroupList& sewings,
                                PatternList& patterns)
{
    if (!editor)
        return;
    editor->seamLinePairGroupList.swap(sewings);
    editor->patternList.swap(patterns);
}

void SwapPatternSnapshots(const std::vector<UndoPatternAndShape*>& snapshots)
{
    for (UndoPatternAndShape* snapshot : snapshots) {
        if (snapshot)
            snapshot->Swap();
    }
}

void RestoreSelection(Editor2D* editor, std::vector<SelectedElement>& selection)
{
    if (!Library::HasInstance())
        return;
    Library::GetInstance()->ClearSelection();
    for (SelectedElement& entry : selection)
        entry.Select();
    if (!editor)
        return;
    editor->UpdateSelectionChangedElementListOn3D();
    RenewScenegraph(editor, selection);
}

void RenewScenegraph(Editor2D* editor, std::vector<SelectedElement>& selection)
{
    if (MainFrameBase* host = editor ? editor->GetMainFrame() : nullptr)
        host->RenewScenegraph(selection.empty() ? nullptr : selection.front().GetElement());
}

} // namespace Tessaline::BindingCommandSteps
