#pragma once
// The undo record "Edit Binding" of binding items added to and removed from bindings. Per
// edited binding it keeps two item lists: the first holds the items now in the binding that
// a run takes out, the second those out of it that a run puts back; after each run the two
// are exchanged, so the second list always holds the items out of their binding, and the
// destructor frees exactly those. It also keeps the element tree, the sewing and pattern
// lists and the selection of both sides and the snapshots of the patterns touched.

#include "pattern/PatternList.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class Binding;
class BindingItem;
class HierarchyDeposit;
class UndoPatternAndShape;

class UnReChangeBinding : public UnReFunctionCloth {
  public:
    // The deposits and the pattern snapshots are taken over. added and removed hold one
    // list per binding, or are empty.
    UnReChangeBinding(Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
                      const std::vector<Binding*>& bindings,
                      const std::vector<std::vector<BindingItem*>>& added,
                      const std::vector<std::vector<BindingItem*>>& removed,
                      const std::vector<UndoPatternAndShape*>& snapshots,
                      const SeamLinePairGroupList& sewingsBefore, const PatternList& patternsBefore,
                      const std::vector<SelectedElement>& selectionBefore,
                      const std::vector<SelectedElement>& selectionAfter);
    ~UnReChangeBinding() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks each edited binding at 6.
    ModificationMode UpdateModifMode() override;
    void SaveLogFile(FILE* file) override;

  private:
    void Execute(Editor2D* editor, HierarchyDeposit* deposit,
                 std::vector<SelectedElement>& selection);

    HierarchyDeposit* m_pBefore = nullptr;
    HierarchyDeposit* m_pAfter = nullptr;
    std::vector<Binding*> m_Bindings;
    std::vector<std::vector<BindingItem*>> m_InItems;
    std::vector<std::vector<BindingItem*>> m_OutItems;
    std::vector<UndoPatternAndShape*> m_Snapshots;
    SeamLinePairGroupList m_Sewings{false};
    PatternList m_Patterns{false};
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
};

} // namespace Tessaline
