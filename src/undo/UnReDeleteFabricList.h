#pragma once
// Fabrics hidden from the fabric list (deleted fabrics stay in the library). Undo gives
// each its list-widget flag of before, Redo hides them again; the selection follows.
// One fabric is the single-entry form (UnReDeleteFabric).

#include "fabric/FabricLibrary.h"
#include "scene/UnReSelection.h"

namespace Tessaline {

class UnReDeleteFabricList : public UnReSelection {
  public:
    UnReDeleteFabricList(Editor2D* editor, const FabricLibrary& fabrics,
                         const std::vector<bool>& shownBefore,
                         const std::vector<SelectedElement>& before,
                         const std::vector<SelectedElement>& after);
    ~UnReDeleteFabricList() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void Apply(bool undo);

    FabricLibrary m_Fabrics;
    std::vector<bool> m_ShownBefore;
};

} // namespace Tessaline
