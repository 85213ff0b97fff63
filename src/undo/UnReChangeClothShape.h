#pragma once
// The undo record of the garment's simulated shape: the mesh-data record of its patterns
// and the draped flag of each of its sewings. The garment records it when a simulation
// starts and before it deforms, glues, pins or superimposes patterns; Undo and Redo are
// the same exchange.

#include "cloth/MeshSaveFlagForUndo.h"
#include "sewing/SeamLinePairGroupList.h"
#include "undo/UnReChangeMeshData.h"

#include <vector>

namespace Tessaline {

class UnReChangeClothShape : public UnReChangeMeshData {
  public:
    // Named "Simulation".
    UnReChangeClothShape(Editor2D* editor, const PatternList& patterns,
                         const SeamLinePairGroupList& sewings, const MeshSaveFlagForUndo& flags);
    UnReChangeClothShape(Editor2D* editor, const QString& name, const PatternList& patterns,
                         const SeamLinePairGroupList& sewings, const MeshSaveFlagForUndo& flags);
    ~UnReChangeClothShape() override;

    // Without a garment controller nothing; else the sewings' draped flags are exchanged
    // with the recorded ones, then the meshes (Swap), then the host renews its scene graph.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

  private:
    void Create(const SeamLinePairGroupList& sewings, const MeshSaveFlagForUndo& flags);
    void Exchange(Editor2D* editor);

    SeamLinePairGroupList m_Sewings{false};
    std::vector<bool> m_DrapedList;
};

} // namespace Tessaline
