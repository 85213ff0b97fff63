#include "undo/UnReAddButtonStyle.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "undo/ButtonStyleCommandSteps.h"

namespace Tessaline {

UnReAddButtonStyle::UnReAddButtonStyle(Editor2D* editor, const QString& name,
                                       ButtonHeadStyleLibrary& headListBefore,
                                       ButtonHoleStyleLibrary& holeListBefore,
                                       const std::vector<ButtonHeadStyle*>& addedHeads,
                                       const std::vector<ButtonHoleStyle*>& addedHoles,
                                       ButtonStyleBase* currentBefore,
                                       const std::vector<SelectedElement>& selectionBefore,
                                       const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor, name), m_AddedHeads(addedHeads), m_AddedHoles(addedHoles),
      m_pCurrentStyle(currentBefore), m_Before(selectionBefore), m_After(selectionAfter)
{
    m_HeadList.assign(headListBefore.begin(), headListBefore.end());
    m_HoleList.assign(holeListBefore.begin(), holeListBefore.end());
    for (ButtonHeadStyle* style : m_AddedHeads)
        style->PlusRefer();
    for (ButtonHoleStyle* style : m_AddedHoles)
        style->PlusRefer();
    if (!editor || !editor->GetMainFrame())
        return;
    ButtonStyleCommandSteps::RefreshProperty(editor, m_After);
    ButtonStyleCommandSteps::RenewListWidgets(editor, !m_AddedHeads.empty(), !m_AddedHoles.empty());
    if (!m_AddedHeads.empty() || !m_AddedHoles.empty())
        editor->GetMainFrame()->RenewDialogColorwayList(true);
}

UnReAddButtonStyle::~UnReAddButtonStyle()
{
    for (ButtonHeadStyle* style : m_AddedHeads)
        style->MinusRefer();
    for (ButtonHoleStyle* style : m_AddedHoles)
        style->MinusRefer();
}

void UnReAddButtonStyle::Exchange()
{
    Library* const library = Library::GetInstance();
    if (!m_AddedHeads.empty()) {
        ButtonHeadStyleLibrary stored(false);
        stored.assign(m_HeadList.begin(), m_HeadList.end());
        library->GetCurrentButtonHeadStyleList(m_HeadList);
        library->SetCurrentButtonHeadStyleList(stored);
        library->UpdateColorWayRelatedButtonHeadStyle();
        ButtonStyleBase* const current = library->GetCurrentButtonHeadStyle();
        tsAssert(!m_pCurrentStyle || m_pCurrentStyle->IsHeadStyle(), __FILE__, __LINE__);
        library->SetCurrentButtonHeadStyle(static_cast<ButtonHeadStyle*>(m_pCurrentStyle), false);
        m_pCurrentStyle = current;
    }
    if (!m_AddedHoles.empty()) {
        ButtonHoleStyleLibrary stored(false);
        stored.assign(m_HoleList.begin(), m_HoleList.end());
        library->GetCurrentButtonHoleStyleList(m_HoleList);
        library->SetCurrentButtonHoleStyleList(stored);
        library->UpdateColorWayRelatedButtonHoleStyle();
        ButtonStyleBase* const current = library->GetCurrentButtonHoleStyle();
        tsAssert(!m_pCurrentStyle || !m_pCurrentStyle->IsHeadStyle(), __FILE__, __LINE__);
        library->SetCurrentButtonHoleStyle(static_cast<ButtonHoleStyle*>(m_pCurrentStyle), false);
        m_pCurrentStyle = current;
    }
}

void UnReAddButtonStyle::Finish(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    ButtonStyleCommandSteps::RedrawView3D(editor);
    ButtonStyleCommandSteps::RestoreSelection(selection);
    ButtonStyleCommandSteps::RefreshProperty(editor, selection);
    ButtonStyleCommandSteps::RenewListWidgets(editor, !m_AddedHeads.empty(), !m_AddedHoles.empty());
}

void UnReAddButtonStyle::Undo(Editor2D* editor)
{
    Exchange();
    Finish(editor, m_Before);
}

void UnReAddButtonStyle::Redo(Editor2D* editor)
{
    Exchange();
    Finish(editor, m_After);
}

void UnReAddButtonStyle::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
