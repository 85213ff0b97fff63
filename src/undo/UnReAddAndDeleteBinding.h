#pragma once
// The undo record of bindings added to or removed from the garment. It keeps the element
// tree, the binding, sewing and pattern lists and the selection of both sides, and the
// snapshots of the patterns the bindings ran on; Undo and Redo exchange the garment's lists
// with the stored ones (the stored lists are those before the edit, so each exchange turns
// the garment to the other side). An added binding belongs to the record while it stands
// undone and is freed with it in that state; removed bindings are never freed here.

#include "pattern/PatternList.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class Binding;
class HierarchyDeposit;
class UndoPatternAndShape;

class UnReAddAndDeleteBinding : public UnReFunctionCloth {
  public:
    // The deposits and the pattern snapshots are taken over.
    UnReAddAndDeleteBinding(Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
                            const std::vector<Binding*>& bindingsBefore,
                            const std::vector<Binding*>& added,
                            const std::vector<Binding*>& removed,
                            const std::vector<UndoPatternAndShape*>& snapshots,
                            const SeamLinePairGroupList& sewingsBefore,
                            const PatternList& patternsBefore,
                            const std::vector<SelectedElement>& selectionBefore,
                            const std::vector<SelectedElement>& selectionAfter);
    ~UnReAddAndDeleteBinding() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks, at 6, the added and removed bindings that are in the editor's list now.
    ModificationMode UpdateModifMode() override;
    void SaveLogFile(FILE* file) override;

  private:
    void Exchange(Editor2D* editor, HierarchyDeposit* deposit);

    HierarchyDeposit* m_pBefore = nullptr;
    HierarchyDeposit* m_pAfter = nullptr;
    std::vector<Binding*> m_Bindings;
    std::vector<Binding*> m_Added;
    std::vector<Binding*> m_Removed;
    std::vector<UndoPatternAndShape*> m_Snapshots;
    SeamLinePairGroupList m_Sewings{false};
    PatternList m_Patterns{false};
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
    bool m_bDone = true;
};

} // namespace Tessaline
