#pragma once
// The undo record of graphics (prints and buttonholes) added to patterns: the element tree
// before and after, and per pattern its graphics list of the state that is not current.
// Undo and Redo put back their side's tree and exchange the lists with the patterns'. The
// added graphics belong to the patterns while the record stands done, to the record while
// it stands undone.
//
// Level: 4.

#include "material/PrintTextureList.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class HierarchyDeposit;
class Pattern;

class UnReAddPrintTextureList : public UnReFunctionCloth {
  public:
    // Takes the deposits. One list before and one list of added graphics per pattern.
    UnReAddPrintTextureList(Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
                            const std::vector<Pattern*>& patterns,
                            const std::vector<PrintTextureList>& listsBefore,
                            const std::vector<PrintTextureList>& addedLists,
                            const std::vector<SelectedElement>& selectionBefore,
                            const std::vector<SelectedElement>& selectionAfter);
    // Deletes the deposits; while undone also the added graphics.
    ~UnReAddPrintTextureList() override;

    // Neither swaps the pivot.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Level 4 on every added graphic.
    ModificationMode UpdateModifMode() override;

    bool IsDone() const { return m_bDone; }

  private:
    void Execute(Editor2D* editor, bool undo) override;

    HierarchyDeposit* m_pBefore;
    HierarchyDeposit* m_pAfter;
    std::vector<Pattern*> m_Patterns;
    std::vector<PrintTextureList> m_Lists;
    std::vector<PrintTextureList> m_AddedLists;
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
    bool m_bDone = true;
};

} // namespace Tessaline
