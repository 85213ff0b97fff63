#pragma once
// The undo record of sewings taken out of the garment's sewing list: the list before and
// after the deletion, with the selections before and after. Undo gives the editor its list
// before and the selection before; Redo the list and the selection after. The sewings are
// only taken out of the list, never destroyed, so their reference counts do not change.

#include "scene/UnReFunctionCloth.h"
#include "scene/UnReSelection.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class SelectedElement;

class UnReDeleteSeamLinePairGroup : public UnReFunctionCloth {
  public:
    // The list after is read from the editor now.
    UnReDeleteSeamLinePairGroup(Editor2D* editor, const SeamLinePairGroupList& listBefore,
                                const std::vector<SelectedElement>& selectionBefore,
                                const std::vector<SelectedElement>& selectionAfter);
    ~UnReDeleteSeamLinePairGroup() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The garment's seams change: the whole garment is rebuilt.
    ModificationMode GetModifMode() override { return kModifMode; }
    ModificationMode UpdateModifMode() override { return kModifMode; }

  private:
    static constexpr ModificationMode kModifMode = 6;

    static void SetList(Editor2D* editor, const SeamLinePairGroupList& list);

    SeamLinePairGroupList m_Before{false};
    SeamLinePairGroupList m_After{false};
    UnReSelection m_Selection;
};

} // namespace Tessaline
