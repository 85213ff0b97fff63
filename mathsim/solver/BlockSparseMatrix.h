#pragma once

#include "mathsim/solver/Block3.h"

#include <cstdint>
#include <memory>
#include <vector>

// Symmetric sparse matrix of 3x3 blocks, one block row per cloth vertex, with a fixed
// structure (CSR of block columns, sorted, diagonal included) built once per mesh; only
// the block values change from step to step.
class BlockSparseMatrix {
  public:
    // adjacency[i] lists the vertices coupled with i (any order, duplicates allowed).
    void Build(const std::vector<std::vector<uint32_t>>& adjacency);
    unsigned GetRowCount() const
    {
        return unsigned(m_vRowStart.empty() ? 0 : m_vRowStart.size() - 1);
    }
    std::size_t GetBlockCount() const { return m_vColumn.size(); }
    // Slot of block (row, column); -1 when the structure has no such block.
    int64_t FindSlot(uint32_t row, uint32_t column) const;
    int64_t GetDiagonalSlot(uint32_t row) const { return m_vDiagonal[row]; }

    void SetZero();
    Block3& operator[](std::size_t slot) { return m_vBlock[slot]; }
    const Block3& operator[](std::size_t slot) const { return m_vBlock[slot]; }

    // Groups of vertices (aggregate index per row, count) whose translations form the
    // coarse level of the solve's preconditioner; no aggregates, no coarse level.
    void SetAggregates(const std::vector<uint32_t>& aggregate, uint32_t count);

    // y = A x.
    void Multiply(const std::vector<vec3>& x, std::vector<vec3>& y) const;

    // Solves A dv = b for dv under per-vertex constraints, by conjugate gradient with a
    // two-level additive preconditioner: an exact (sparse Cholesky) solve of each aggregate's
    // own block of the matrix, plus an exact solve over the aggregates' translations; and
    // with constraint filtering: each vertex's dv is free in the subspace of its filter S
    // (I free, I - n n^T for a contact normal n, 0 held) and prescribed by z outside it. dv
    // starts at z. Stops after maxIterations or, once minIterations are done, when no
    // vertex's preconditioned residual P^-1 r (its estimated velocity error) exceeds
    // tolerance. Without aggregates the local solve is block Jacobi and there is no coarse
    // level. The threads meet three times per iteration (one combined reduction, and twice
    // in the preconditioner, whose coarse solve runs beside the local solves).
    // Returns the iterations done; residual receives A dv - b (the constraint impulses).
    unsigned SolveFiltered(const std::vector<vec3>& b, const std::vector<Block3>& filter,
                           const std::vector<vec3>& z, unsigned minIterations,
                           unsigned maxIterations, float tolerance, std::vector<vec3>& dv,
                           std::vector<vec3>& residual) const;

  private:
    struct CoarseSpace;
    // Owns the coarse level's structure and factor; a copy of the matrix starts without
    // them and builds its own on its first solve.
    struct CoarseHolder {
        CoarseHolder();
        ~CoarseHolder();
        CoarseHolder(const CoarseHolder&);
        CoarseHolder& operator=(const CoarseHolder&);
        CoarseHolder(CoarseHolder&&) noexcept;
        CoarseHolder& operator=(CoarseHolder&&) noexcept;
        std::unique_ptr<CoarseSpace> space;
    };
    void BuildCoarse() const;
    void BuildLocal(CoarseSpace& coarse) const;
    void FactorCoarse(const std::vector<Block3>& filter, CoarseSpace& coarse) const;

    std::vector<uint32_t> m_vAggregate;
    uint32_t m_uiAggregateCount = 0;
    std::vector<uint32_t> m_vRowStart;
    std::vector<uint32_t> m_vColumn;
    std::vector<int64_t> m_vDiagonal;
    std::vector<Block3> m_vBlock;
    mutable CoarseHolder m_Coarse;
};
