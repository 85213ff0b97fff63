#pragma once
// Selected shapes given a new fabric of their own. Undo gives each shape its fabric of
// before and takes the new fabric out of the library; Redo adds it again and dresses the
// shapes with it. The selection follows.

#include "fabric/FabricLibrary.h"
#include "scene/UnReSelection.h"

namespace Tessaline {

class FabricShape2D;

class UnReAssignToNewFabric : public UnReSelection {
  public:
    UnReAssignToNewFabric(Editor2D* editor, const FabricLibrary& currentListBefore,
                          const std::shared_ptr<Fabric>& newFabric,
                          const std::shared_ptr<Fabric>& currentBefore,
                          const std::vector<std::shared_ptr<Fabric>>& fabricsBefore,
                          const std::vector<FabricShape2D*>& shapes,
                          const std::vector<SelectedElement>& before,
                          const std::vector<SelectedElement>& after);
    ~UnReAssignToNewFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    FabricLibrary m_CurrentListBefore;
    std::shared_ptr<Fabric> m_pNewFabric;
    std::shared_ptr<Fabric> m_pCurrentBefore;
    std::vector<std::shared_ptr<Fabric>> m_FabricsBefore;
    std::vector<FabricShape2D*> m_Shapes;
};

} // namespace Tessaline
