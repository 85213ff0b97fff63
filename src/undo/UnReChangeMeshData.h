#pragma once
// The undo record of the simulated state of a list of patterns: the 3D position of every
// vertex, the draped flag, the offset matrix and the arrangement of each pattern and,
// unless only positions are kept, its 2D mesh. It is made before the change, writes that
// state to its temporary file at once, and every Undo and Redo exchanges the file's
// state with the document's (Swap), so the file always holds what the next step restores.
//
// The level is read from the file each time: 6 when the exchange would bring back a mesh
// of another vertex count (the garment must be rebuilt), else 0.

#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "pattern/PatternList.h"
#include "scene/UnReFunctionFromFile.h"

#include <memory>
#include <vector>

namespace Tessaline {

class Arrangement;
class Mesh2D;

class UnReChangeMeshData : public UnReFunctionFromFile {
  public:
    UnReChangeMeshData(Editor2D* editor, const QString& name, const PatternList& patterns,
                       const bool& positionsOnly);
    ~UnReChangeMeshData() override;

    // Both exchange the stored state with the document's.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // The level, with every pattern marked by it.
    ModificationMode UpdateModifMode() override;

    // Writes the patterns' current state to the file, replacing it; false when it could not
    // be written.
    bool SetPositionToFile();
    // Reads the file into one entry per stored pattern: the 2D meshes (null entries when
    // only positions are kept), the 3D vertex counts and positions, the draped flags, the
    // offset matrices and the arrangements. False, with the lists empty, when the file
    // cannot be read or a record is incomplete.
    bool GetPositionFromFile(std::vector<std::unique_ptr<Mesh2D>>& meshes,
                             std::vector<unsigned>& counts,
                             std::vector<std::vector<vec3>>& positions, std::vector<bool>& draped,
                             std::vector<mat4>& offsetMatrices,
                             std::vector<Arrangement>& arrangements) const;
    bool GetPositionFromFile(std::vector<std::unique_ptr<Mesh2D>>& meshes,
                             std::vector<unsigned>& counts,
                             std::vector<std::vector<vec3>>& positions) const;
    // The stored vertex counts, in order; empty when the file cannot be read.
    void GetVertexCount3DList(std::vector<unsigned>& counts) const;
    // Whether an exchange with these stored counts may run, and whether it keeps every
    // pattern's vertex count.
    void UpdateSwapAndMeshTopologyPreserved(const std::vector<unsigned>& counts, bool& swap,
                                            bool& topologyPreserved) const;
    // The exchange; nothing without a garment controller. Whether it exchanged.
    bool Swap(Editor2D* editor);

    const PatternList& GetPatternList() const { return m_PatternList; }
    bool IsPositionsOnly() const { return m_bPositionsOnly; }

  private:
    ModificationMode ComputeModifMode() const;

    PatternList m_PatternList{false};
    bool m_bPositionsOnly = true;
};

} // namespace Tessaline
