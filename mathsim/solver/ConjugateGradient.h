#pragma once

#include <vector>

// A sparse symmetric linear system A x = rhs with one variable per row, filled by the
// caller and solved in place by Jacobi-preconditioned conjugate gradient.
//
// Row r holds the diagonal diag[r] and off-diagonal entries as the parallel lists
// col[r] / val[r]; entries of a row with the same column are summed. The caller keeps the
// matrix symmetric by storing (r, c) in row r and (c, r) in row c. A fixed variable keeps
// its value x[r]: its row is not solved and its value moves to the right-hand side of
// the others.
class ConjugateGradient {
  public:
    ConjugateGradient() = default;
    explicit ConjugateGradient(unsigned n) { Create(n); }

    // n variables, all zero, free, with an empty matrix.
    void Create(unsigned n);
    void Clear() { Create(0); }
    unsigned GetVariableCount() const { return unsigned(diag.size()); }

    // Solves from the current x. iterations 0 means "until the tolerance is met" (at most
    // 10 n + 100 iterations); otherwise at most that many. Stops when the residual norm
    // drops below tolerance times the norm of the right-hand side (with fixed values moved
    // over). precondition selects the Jacobi preconditioner; without it plain CG runs.
    // Returns the number of iterations done.
    unsigned Solve(unsigned iterations, float tolerance, bool precondition);

    std::vector<float> diag;
    std::vector<std::vector<unsigned>> col;
    std::vector<std::vector<float>> val;
    std::vector<float> rhs;
    std::vector<float> x;
    std::vector<bool> fixed;
};
