#include "undo/ButtonStyleCommandSteps.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/SelectionDisplay.h"

namespace Tessaline {

namespace ButtonStyleCommandSteps {

void RedrawView3D(Editor2D* editor)
{
    MainFrameBase* const mainFrame = editor ? editor->GetMainFrame() : nullptr;
    if (View3DBase* const view = mainFrame ? mainFrame->GetView3DBase() : nullptr)
        view->RefreshView(false);
}

void RestoreSelection(const std::vector<SelectedElement>& selection)
{
    Library::GetInstance()->ClearSelection();
    SelectRecords(selection);
}

void RefreshProperty(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    MainFrameBase* const mainFrame = editor ? editor->GetMainFrame() : nullptr;
    if (!mainFrame)
        return;
    mainFrame->UpdateProperty(selection.empty() ? nullptr : selection.front().GetElement());
}

void RenewListWidgets(Editor2D* editor, bool heads, bool holes)
{
    MainFrameBase* const mainFrame = editor ? editor->GetMainFrame() : nullptr;
    if (!mainFrame)
        return;
    if (heads)
        mainFrame->RenewButtonHeadStyleListWidget();
    if (holes)
        mainFrame->RenewButtonHoleStyleListWidget();
}

} // namespace ButtonStyleCommandSteps

} // namespace Tessaline
