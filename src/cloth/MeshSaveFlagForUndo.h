#pragma once
// How the garment records its meshes for undo: whether the record is a checkpoint of the
// 3D synchronisation (the start of a simulation), and whether it keeps only the 3D
// positions and the placement, leaving the 2D meshes out.

namespace Tessaline {

struct MeshSaveFlagForUndo {
    // Not a checkpoint; positions only.
    MeshSaveFlagForUndo() = default;
    explicit MeshSaveFlagForUndo(const bool& checkpoint) : m_bCheckpoint(checkpoint) {}

    void Set(const bool& checkpoint, const bool& positionsOnly)
    {
        m_bCheckpoint = checkpoint;
        m_bPositionsOnly = positionsOnly;
    }

    bool m_bCheckpoint = false;
    bool m_bPositionsOnly = true;
};

} // namespace Tessaline
