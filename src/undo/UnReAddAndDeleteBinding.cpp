#include "undo/UnReAddAndDeleteBinding.h"

#include "editor/PatternEditor.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "trim/Binding.h"
#include "undo/BindingCommandSteps.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessaline {

UnReAddAndDeleteBinding::UnReAddAndDeleteBinding(
    Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
    const std::vector<Binding*>& bindingsBefore, const std::vector<Binding*>& added,
    const std::vector<Binding*>& removed, const std::vector<UndoPatternAndShape*>& snapshots,
    const SeamLinePairGroupList& sewingsBefore, const PatternList& patternsBefore,
    const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor), m_pBefore(before), m_pAfter(after), m_Bindings(bindingsBefore),
      m_Added(added), m_Removed(removed), m_Snapshots(snapshots),
      m_SelectionBefore(selectionBefore), m_SelectionAfter(selectionAfter)
{
    m_Sewings.assign(sewingsBefore.begin(), sewingsBefore.end());
    m_Patterns.assign(patternsBefore.begin(), patternsBefore.end());
    BindingCommandSteps::RenewScenegraph(editor, m_SelectionAfter);
}

UnReAddAndDeleteBinding::~UnReAddAndDeleteBinding()
{
    if (!m_bDone) {
        for (Binding* binding : m_Added)
            delete binding;
    }
    for (UndoPatternAndShape* snapshot : m_Snapshots)
        delete snapshot;
    delete m_pBefore;
    delete m_pAfter;
}

void UnReAddAndDeleteBinding::Exchange(Editor2D* editor, HierarchyDeposit* deposit)
{
    if (deposit)
        deposit->Restore();
    if (editor) {
        editor->bindingList.swap(m_Bindings);
        BindingCommandSteps::ExchangeSewingsAndPatterns(editor, m_Sewings, m_Patterns);
    }
    BindingCommandSteps::SwapPatternSnapshots(m_Snapshots);
}

void UnReAddAndDeleteBinding::Undo(Editor2D* editor)
{
    Exchange(editor, m_pBefore);
    BindingCommandSteps::RestoreSelection(editor, m_SelectionBefore);
    m_bDone = false;
}

void UnReAddAndDeleteBinding::Redo(Editor2D* editor)
{
    Exchange(editor, m_pAfter);
    BindingCommandSteps::RestoreSelection(editor, m_SelectionAfter);
    m_bDone = true;
}

ModificationMode UnReAddAndDeleteBinding::GetModifMode()
{
    return BindingCommandSteps::kBindingModificationMode;
}

ModificationMode UnReAddAndDeleteBinding::UpdateModifMode()
{
    if (Library::HasInstance()) {
        if (Editor2D* editor = Library::GetInstance()->GetPatternEditor()) {
            for (Binding* binding : editor->bindingList) {
                const auto recorded = [binding](const std::vector<Binding*>& list) {
                    return std::find(list.begin(), list.end(), binding) != list.end();
                };
                if (binding && (recorded(m_Added) || recorded(m_Removed)))
                    binding->SetSafeModifMode(BindingCommandSteps::kBindingModificationMode);
            }
        }
    }
    return GetModifMode();
}

void UnReAddAndDeleteBinding::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
