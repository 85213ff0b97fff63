#include "undo/UnReDeleteButtonStyleList.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"
#include "undo/ButtonStyleCommandSteps.h"

namespace Tessaline {

UnReDeleteButtonStyleList::UnReDeleteButtonStyleList(Editor2D* editor, const QString& name,
                                                     const std::vector<ButtonHeadStyle*>& heads,
                                                     const std::vector<ButtonHoleStyle*>& holes,
                                                     const std::vector<SelectedElement>& before,
                                                     const std::vector<SelectedElement>& after)
    : UnReFunctionCloth(editor, name), m_Heads(heads), m_Holes(holes), m_Before(before),
      m_After(after)
{
    MainFrameBase* const mainFrame = editor ? editor->GetMainFrame() : nullptr;
    if (!mainFrame)
        return;
    ButtonStyleCommandSteps::RenewListWidgets(editor, !m_Heads.empty(), !m_Holes.empty());
    if (!m_Heads.empty() || !m_Holes.empty())
        mainFrame->RenewDialogColorwayList(true);
    mainFrame->UpdateProperty(nullptr);
}

UnReDeleteButtonStyleList::~UnReDeleteButtonStyleList() = default;

void UnReDeleteButtonStyleList::Apply(Editor2D* editor, bool show,
                                      const std::vector<SelectedElement>& selection)
{
    for (ButtonHeadStyle* style : m_Heads)
        show ? style->Show() : style->Hide();
    for (ButtonHoleStyle* style : m_Holes)
        show ? style->Show() : style->Hide();
    Library* const library = Library::GetInstance();
    if (!m_Heads.empty())
        library->UpdateColorWayRelatedButtonHeadStyle();
    if (!m_Holes.empty())
        library->UpdateColorWayRelatedButtonHoleStyle();
    ButtonStyleCommandSteps::RedrawView3D(editor);
    ButtonStyleCommandSteps::RestoreSelection(selection);
    ButtonStyleCommandSteps::RefreshProperty(editor, selection);
    ButtonStyleCommandSteps::RenewListWidgets(editor, !m_Heads.empty(), !m_Holes.empty());
}

void UnReDeleteButtonStyleList::Undo(Editor2D* editor)
{
    Apply(editor, true, m_Before);
}

void UnReDeleteButtonStyleList::Redo(Editor2D* editor)
{
    Apply(editor, false, m_After);
}

void UnReDeleteButtonStyleList::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
