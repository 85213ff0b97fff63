#pragma once
// A fabric file loaded and put on fabric-bearing shapes ("Load Fabric"). The record keeps
// the registry's list of current fabrics from before the load, the fabrics the load added
// (none when an equal fabric was already listed, else one) and each changed shape's fabric
// index of before and after. Undo and Redo exchange the current list and the shapes'
// fabrics and restore the selection of their side; the added fabrics stay in the fabric
// library, so the stored indices keep naming them.

#include "fabric/FabricLibrary.h"
#include "scene/UnReSelection.h"
#include "undo/FabricReassignment.h"

#include <vector>

namespace Tessaline {

class FabricShape2D;

class UnReLoadFabric : public UnReSelection {
  public:
    UnReLoadFabric(Editor2D* editor, FabricLibrary& fabricsBefore,
                   const FabricLibrary& addedFabrics, std::vector<unsigned int> oldFabricIndices,
                   std::vector<unsigned int> newFabricIndices,
                   const std::vector<FabricShape2D*>& shapes,
                   const std::vector<SelectedElement>& selectionBefore,
                   const std::vector<SelectedElement>& selectionAfter);
    ~UnReLoadFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return 0; }
    ModificationMode UpdateModifMode() override { return 0; }

    const FabricLibrary& GetAddedFabrics() const { return m_AddedFabrics; }
    const std::vector<FabricShape2D*>& GetShapes() const { return m_Fabrics.GetShapes(); }

  private:
    void UndoRedo(Editor2D* editor, bool undo);

    FabricLibrary m_CurrentList;
    FabricLibrary m_AddedFabrics;
    FabricReassignment m_Fabrics;
};

} // namespace Tessaline
