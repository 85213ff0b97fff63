#pragma once
// The undo record of inner shapes added to patterns together with new sewings. It keeps
// the element tree before and after, one record of each changed pattern's child lists,
// the sewing list of the state that is not current and the selections; Undo and Redo
// exchange the lists with the live ones. The added shapes and sewings belong to the
// document while the record stands done, to the record while it stands undone.
//
// Level: 6.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "sewing/SeamLinePairGroupList.h"
#include "shape/Shape2DList.h"

#include <vector>

namespace Tessaline {

class HierarchyDeposit;
class UndoPatternAndShape;

class UnReAddInnerShapeAndSeamLinePairGroupList : public UnReFunctionCloth {
  public:
    // Takes the deposits and the pattern records; one list of added shapes per record.
    // otherSewings is the editor's sewing list before the change.
    UnReAddInnerShapeAndSeamLinePairGroupList(Editor2D* editor, HierarchyDeposit* before,
                                              HierarchyDeposit* after,
                                              const std::vector<Shape2DList>& addedShapes,
                                              const std::vector<UndoPatternAndShape*>& records,
                                              const SeamLinePairGroupList& otherSewings,
                                              const SeamLinePairGroupList& addedSewings,
                                              const std::vector<SelectedElement>& selectionBefore,
                                              const std::vector<SelectedElement>& selectionAfter);
    // Deletes the records and deposits; while undone also the added shapes, and gives the
    // added sewings back to the registry.
    ~UnReAddInnerShapeAndSeamLinePairGroupList() override;

    // Neither swaps the pivot.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Level 6 on every added shape and on the shapes the added sewings run on.
    ModificationMode UpdateModifMode() override;

    bool IsDone() const { return m_bDone; }

  private:
    void Execute(Editor2D* editor, bool undo) override;

    HierarchyDeposit* m_pBefore;
    HierarchyDeposit* m_pAfter;
    std::vector<Shape2DList> m_AddedShapes;
    std::vector<UndoPatternAndShape*> m_Records;
    SeamLinePairGroupList m_OtherSewings{false};
    SeamLinePairGroupList m_AddedSewings{false};
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
    bool m_bDone = true;
};

} // namespace Tessaline
