#pragma once
// Existing fabrics put on fabric-bearing shapes ("Assign Fabric"). The record keeps each
// changed shape's fabric index of before and after; Undo and Redo are the same exchange,
// which gives the shapes the other side's fabrics. Lists, the current fabric and the
// selection are left alone.

#include "scene/UnReFunctionCloth.h"
#include "undo/FabricReassignment.h"

#include <vector>

namespace Tessaline {

class FabricShape2D;

class UnReChangeFabric : public UnReFunctionCloth {
  public:
    // Built after the change: shows the new fabrics and tells the host.
    UnReChangeFabric(Editor2D* editor, std::vector<unsigned int> oldFabricIndices,
                     std::vector<unsigned int> newFabricIndices,
                     const std::vector<FabricShape2D*>& shapes);
    ~UnReChangeFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return 0; }
    ModificationMode UpdateModifMode() override { return 0; }
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    const std::vector<FabricShape2D*>& GetShapes() const { return m_Fabrics.GetShapes(); }

  private:
    void Exchange(Editor2D* editor);
    void Notify(Editor2D* editor);

    FabricReassignment m_Fabrics;
};

} // namespace Tessaline
