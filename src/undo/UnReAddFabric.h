#pragma once
// Fabrics added to the registry's fabric library. Undo puts back the current list and the
// current fabric of before and takes the added fabrics out of the library; Redo appends
// them again, the last one current. The selection follows (UnReSelection).

#include "fabric/FabricLibrary.h"
#include "scene/UnReSelection.h"

namespace Tessaline {

class UnReAddFabric : public UnReSelection {
  public:
    UnReAddFabric(Editor2D* editor, const QString& name, const FabricLibrary& currentListBefore,
                  const FabricLibrary& added, const std::shared_ptr<Fabric>& currentBefore,
                  const std::vector<SelectedElement>& before,
                  const std::vector<SelectedElement>& after);
    ~UnReAddFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    FabricLibrary m_CurrentListBefore;
    FabricLibrary m_Added;
    std::shared_ptr<Fabric> m_pCurrentBefore;
};

} // namespace Tessaline
