#pragma once

#include <cstdint>
#include <vector>

// Sparse Cholesky factor L L^T of a symmetric positive definite matrix of 3x3 blocks (in
// double precision) with a fixed block pattern. Analyse orders the block columns by
// approximate minimum degree and computes the pattern of L once; each Factorize fills it
// from new values and each Solve runs the two triangular solves over whole blocks, which
// is several times faster than a scalar factor of the same matrix.
class BlockCholesky {
  public:
    // The pattern, per block column c: its block rows row[start[c]] .. row[start[c + 1] - 1],
    // symmetric, the diagonal included.
    void Analyse(const std::vector<uint32_t>& start, const std::vector<uint32_t>& row);
    uint32_t GetBlockCount() const { return m_uiCount; }
    // Number of blocks of L (diagonal included).
    std::size_t GetFactorBlockCount() const { return m_vRow.size(); }

    // Pivots within kTinyPivot of the largest diagonal entry of zero are taken as directions
    // the matrix does not hold (a semidefinite matrix from rounded single-precision sums):
    // the solution keeps out of them.
    static constexpr double kTinyPivot = 1e-6;

    // values: one row-major 3x3 block per pattern entry, in the order given to Analyse.
    // Returns false when the matrix is not positive semidefinite within that tolerance;
    // Solve must not be used then.
    // tinyPivot replaces kTinyPivot, for matrices whose weakest directions are real (a
    // matrix of mass plus stiffness, assembled in double precision).
    bool Factorize(const double* values, double tinyPivot = kTinyPivot);
    // Solves A x = b in place; x holds 3 values per block column.
    void Solve(double* x) const;
    // The same with the caller's working storage (resized as needed), for repeated solves.
    void Solve(double* x, std::vector<double>& scratch) const;

  private:
    uint32_t m_uiCount = 0;
    std::vector<uint32_t> m_vNewIndex; // position of each block column in the elimination order
    // L by columns in elimination order: the diagonal entry first, then the rows below it in
    // increasing order; blocks row-major. The diagonal holds the inverse of L's diagonal
    // block (lower triangular).
    std::vector<uint32_t> m_vColumnStart, m_vRow;
    std::vector<double> m_vValue;
    // Where each lower entry (rows at or after the column in elimination order) of the
    // input goes in L, and which input entry it is.
    std::vector<uint32_t> m_vScatterSource, m_vScatterTarget;
    // Per row of L: the entries left of the diagonal (their positions in m_vRow), by column.
    std::vector<uint32_t> m_vRowEntryStart, m_vRowEntry, m_vRowEntryColumn;
    bool m_bFactored = false;
};
