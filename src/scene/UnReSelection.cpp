#include "scene/UnReSelection.h"

#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/SelectionDisplay.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

QString DefaultName()
{
    return QCoreApplication::translate("UnReSelection", "Select");
}

constexpr int kPlayModeAnimation = 0;

} // namespace

UnReSelection::UnReSelection(Editor2D* editor, const QString& name,
                             const std::vector<SelectedElement>& before,
                             const std::vector<SelectedElement>& after)
    : UnReFunctionCloth(editor, name), m_Before(before), m_After(after)
{
    ShowNewSelection(editor);
}

UnReSelection::UnReSelection(Editor2D* editor, const std::vector<SelectedElement>& before,
                             const std::vector<SelectedElement>& after)
    : UnReSelection(editor, DefaultName(), before, after)
{
}

UnReSelection::~UnReSelection() = default;

void UnReSelection::ShowNewSelection(Editor2D* editor)
{
    ShowSelection(editor, m_After);
    // The pattern editor also fits its bounding rectangle to the patterns, shapes and
    // prints that entered or left the selection; that waits for the pattern editor.
    if (MainFrameBase* const mainFrame = Library::GetInstance()->GetMainFrameBase()) {
        RefreshSelectionPanels(*mainFrame);
        RefreshPanelsOfNewSelection(*mainFrame);
    }
    m_bColorwayListItemIcon = false;
}

void UnReSelection::Undo(Editor2D* editor)
{
    Restore(editor, m_Before);
}

void UnReSelection::Redo(Editor2D* editor)
{
    Restore(editor, m_After);
}

void UnReSelection::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReSelection::Restore(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    Library* const library = Library::GetInstance();
    library->ClearSelection();
    SelectRecords(selection);
    ShowSelection(editor, selection);
    MainFrameBase* const mainFrame = library->GetMainFrameBase();
    if (!mainFrame)
        return;
    RefreshSelectionPanels(*mainFrame);
    if (library->GetPlayMode() == kPlayModeAnimation)
        mainFrame->RefreshAnimationEditor();
    if (m_bColorwayListItemIcon)
        mainFrame->UpdateDialogColorwayListItemIcon();
}

} // namespace Tessaline
