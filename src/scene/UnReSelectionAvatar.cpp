#include "scene/UnReSelectionAvatar.h"

#include "registry/Library.h"
#include "scene/SelectionDisplay.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

QString DefaultAvatarSelectionName()
{
    return QCoreApplication::translate("UnReSelectionAvatar", "Select");
}

} // namespace

UnReSelectionAvatar::UnReSelectionAvatar(Editor2D* editor, const QString& name,
                                         const std::vector<SelectedElement>& before,
                                         const std::vector<SelectedElement>& after)
    : UnReFunctionAvatar(editor, name), m_Before(before), m_After(after)
{
    ShowSelection(editor, m_After);
}

UnReSelectionAvatar::UnReSelectionAvatar(Editor2D* editor,
                                         const std::vector<SelectedElement>& before,
                                         const std::vector<SelectedElement>& after)
    : UnReSelectionAvatar(editor, DefaultAvatarSelectionName(), before, after)
{
}

UnReSelectionAvatar::~UnReSelectionAvatar() = default;

void UnReSelectionAvatar::Undo(Editor2D* editor)
{
    Restore(editor, m_Before);
}

void UnReSelectionAvatar::Redo(Editor2D* editor)
{
    Restore(editor, m_After);
}

void UnReSelectionAvatar::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReSelectionAvatar::Restore(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    Library::GetInstance()->ClearSelection();
    SelectRecords(selection);
    ShowSelection(editor, selection);
}

} // namespace Tessaline
