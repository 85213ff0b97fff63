#include "mathsim/solver/ConjugateGradient.h"

#include <Eigen/Sparse>

#include <cmath>

void ConjugateGradient::Create(unsigned n)
{
    diag.assign(n, 0.0f);
    col.assign(n, {});
    val.assign(n, {});
    rhs.assign(n, 0.0f);
    x.assign(n, 0.0f);
    fixed.assign(n, false);
}

unsigned ConjugateGradient::Solve(unsigned iterations, float tolerance, bool precondition)
{
    const int n = int(diag.size());
    if (n == 0)
        return 0;
    // Double precision inside: the systems of the parametrisations are badly conditioned.
    using Vector = Eigen::VectorXd;
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(std::size_t(n) * 4);
    for (int r = 0; r < n; ++r) {
        entries.emplace_back(r, r, diag[r]);
        const std::size_t count = std::min(col[r].size(), val[r].size());
        for (std::size_t k = 0; k < count; ++k)
            if (col[r][k] < unsigned(n))
                entries.emplace_back(r, int(col[r][k]), val[r][k]);
    }
    Eigen::SparseMatrix<double, Eigen::RowMajor> a(n, n);
    a.setFromTriplets(entries.begin(), entries.end()); // sums duplicates

    Vector free(n), value(n), b(n);
    for (int r = 0; r < n; ++r) {
        free[r] = fixed[r] ? 0.0 : 1.0;
        value[r] = x[r];
        b[r] = rhs[r];
    }
    Vector inverseDiagonal = Vector::Ones(n);
    if (precondition)
        for (int r = 0; r < n; ++r)
            if (std::fabs(a.coeff(r, r)) > 1e-30)
                inverseDiagonal[r] = 1.0 / a.coeff(r, r);

    // Fixed variables never change: their residual entries are filtered out.
    Vector residual = (b - a * value).cwiseProduct(free);
    const double bNorm =
        (b - a * value.cwiseProduct(Vector::Ones(n) - free)).cwiseProduct(free).norm();
    const double target = double(tolerance) * (bNorm > 0.0 ? bNorm : 1.0);
    const unsigned limit = iterations > 0 ? iterations : unsigned(10 * n + 100);

    Vector z = inverseDiagonal.cwiseProduct(residual);
    Vector direction = z;
    double rz = residual.dot(z);
    unsigned done = 0;
    while (done < limit && residual.norm() > target) {
        const Vector q = (a * direction).cwiseProduct(free);
        const double curvature = direction.dot(q);
        if (!(std::fabs(curvature) > 0.0))
            break;
        const double step = rz / curvature;
        value += step * direction;
        residual -= step * q;
        z = inverseDiagonal.cwiseProduct(residual);
        const double rzNext = residual.dot(z);
        direction = z + (rzNext / rz) * direction;
        rz = rzNext;
        ++done;
    }
    for (int r = 0; r < n; ++r)
        if (!fixed[r])
            x[r] = float(value[r]);
    return done;
}
