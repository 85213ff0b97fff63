#include "undo/UnReChangeBinding.h"

#include "editor/Editor2D.h"
#include "pattern/UndoPatternAndShape.h"
#include "scene/HierarchyDeposit.h"
#include "sewingstyle/ThickParametricLine.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "undo/BindingCommandSteps.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReChangeBinding::UnReChangeBinding(Editor2D* editor, HierarchyDeposit* before,
                                     HierarchyDeposit* after, const std::vector<Binding*>& bindings,
                                     const std::vector<std::vector<BindingItem*>>& added,
                                     const std::vector<std::vector<BindingItem*>>& removed,
                                     const std::vector<UndoPatternAndShape*>& snapshots,
                                     const SeamLinePairGroupList& sewingsBefore,
                                     const PatternList& patternsBefore,
                                     const std::vector<SelectedElement>& selectionBefore,
                                     const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor, QCoreApplication::translate("UnReChangeBinding", "Edit Binding")),
      m_pBefore(before), m_pAfter(after), m_Bindings(bindings), m_InItems(added),
      m_OutItems(removed), m_Snapshots(snapshots), m_SelectionBefore(selectionBefore),
      m_SelectionAfter(selectionAfter)
{
    m_Sewings.assign(sewingsBefore.begin(), sewingsBefore.end());
    m_Patterns.assign(patternsBefore.begin(), patternsBefore.end());
    BindingCommandSteps::RenewScenegraph(editor, m_SelectionAfter);
}

UnReChangeBinding::~UnReChangeBinding()
{
    for (std::vector<BindingItem*>& items : m_OutItems) {
        for (BindingItem* item : items)
            delete item;
    }
    for (UndoPatternAndShape* snapshot : m_Snapshots)
        delete snapshot;
    delete m_pBefore;
    delete m_pAfter;
}

void UnReChangeBinding::Execute(Editor2D* editor, HierarchyDeposit* deposit,
                                std::vector<SelectedElement>& selection)
{
    if (deposit)
        deposit->Restore();
    BindingCommandSteps::ExchangeSewingsAndPatterns(editor, m_Sewings, m_Patterns);
    BindingCommandSteps::SwapPatternSnapshots(m_Snapshots);
    for (size_t b = 0; b < m_Bindings.size(); ++b) {
        Binding* binding = m_Bindings[b];
        if (!binding)
            continue;
        if (m_InItems.size() == m_Bindings.size()) {
            for (BindingItem* item : m_InItems[b]) {
                ThickParametricLine* line = item->GetMatchIngParametricLine();
                binding->UnLinkBinding(line);
                binding->DeleteThickParamLine(line);
                binding->EraseBindingItem(item);
            }
        }
        if (m_OutItems.size() == m_Bindings.size()) {
            for (BindingItem* item : m_OutItems[b]) {
                ThickParametricLine* line = item->GetMatchIngParametricLine();
                binding->AddThickParamLine(line);
                binding->AttachBindingItem(item);
                binding->LinkBinding(line);
            }
        }
    }
    m_InItems.swap(m_OutItems);
    BindingCommandSteps::RestoreSelection(editor, selection);
}

void UnReChangeBinding::Undo(Editor2D* editor)
{
    Execute(editor, m_pBefore, m_SelectionBefore);
}

void UnReChangeBinding::Redo(Editor2D* editor)
{
    Execute(editor, m_pAfter, m_SelectionAfter);
}

ModificationMode UnReChangeBinding::GetModifMode()
{
    return BindingCommandSteps::kBindingModificationMode;
}

ModificationMode UnReChangeBinding::UpdateModifMode()
{
    for (Binding* binding : m_Bindings) {
        if (binding)
            binding->SetSafeModifMode(BindingCommandSteps::kBindingModificationMode);
    }
    return GetModifMode();
}

void UnReChangeBinding::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
