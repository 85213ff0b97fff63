#include "mathsim/solver/BlockCholesky.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>

namespace {

// r -= a b^T for row-major 3x3 blocks.
void SubtractProductTransposed(double* r, const double* a, const double* b)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[3 * i + j] -=
                a[3 * i] * b[3 * j] + a[3 * i + 1] * b[3 * j + 1] + a[3 * i + 2] * b[3 * j + 2];
}

// A pivot of the factor: a pivot within tiny of zero (either side) belongs to a direction
// the matrix does not hold (rounding leaves it slightly off zero) and is replaced by a
// stiffness far above any other, so the solution keeps out of that direction; a clearly
// negative or non-finite pivot means the matrix is not positive definite.
bool Pivot(double value, double tiny, double stiff, double& root)
{
    if (!std::isfinite(value) || value < -tiny)
        return false;
    root = std::sqrt(value > tiny ? value : stiff);
    return true;
}

// Inverse of the lower Cholesky factor of the symmetric block d (its lower half is read),
// into d; false when d is not positive definite.
bool InvertCholeskyFactor(double* d, double tiny, double stiff)
{
    const double d00 = d[0], d10 = d[3], d11 = d[4], d20 = d[6], d21 = d[7], d22 = d[8];
    double l00 = 0.0, l11 = 0.0, l22 = 0.0;
    if (!Pivot(d00, tiny, stiff, l00))
        return false;
    const double l10 = d10 / l00, l20 = d20 / l00;
    if (!Pivot(d11 - l10 * l10, tiny, stiff, l11))
        return false;
    const double l21 = (d21 - l20 * l10) / l11;
    if (!Pivot(d22 - l20 * l20 - l21 * l21, tiny, stiff, l22))
        return false;
    const double m00 = 1.0 / l00, m11 = 1.0 / l11, m22 = 1.0 / l22;
    const double m10 = -l10 * m00 * m11;
    const double m21 = -l21 * m11 * m22;
    const double m20 = -(l20 * m00 + l21 * m10) * m22;
    const double inverse[9] = {m00, 0.0, 0.0, m10, m11, 0.0, m20, m21, m22};
    std::copy(inverse, inverse + 9, d);
    return true;
}

} // namespace

void BlockCholesky::Analyse(const std::vector<uint32_t>& start, const std::vector<uint32_t>& row)
{
    const uint32_t n = start.empty() ? 0 : uint32_t(start.size() - 1);
    m_uiCount = n;
    m_bFactored = false;
    // Approximate minimum degree over the block pattern.
    m_vNewIndex.assign(n, 0);
    {
        std::vector<Eigen::Triplet<double>> entries;
        for (uint32_t c = 0; c < n; ++c)
            for (uint32_t k = start[c]; k < start[c + 1]; ++k)
                entries.emplace_back(int(row[k]), int(c), 1.0);
        Eigen::SparseMatrix<double> pattern(static_cast<int>(n), static_cast<int>(n));
        pattern.setFromTriplets(entries.begin(), entries.end());
        Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order;
        Eigen::AMDOrdering<int>()(pattern, order);
        // order maps positions in the elimination order to block columns.
        for (uint32_t p = 0; p < n; ++p)
            m_vNewIndex[uint32_t(order.indices()[int(p)])] = p;
    }
    // Lower pattern of the reordered matrix, then L's column patterns along the elimination
    // tree: a column holds its own rows and those of its children below it.
    std::vector<std::vector<uint32_t>> lower(n);
    for (uint32_t c = 0; c < n; ++c)
        for (uint32_t k = start[c]; k < start[c + 1]; ++k) {
            const uint32_t i = m_vNewIndex[row[k]], j = m_vNewIndex[c];
            if (i >= j)
                lower[j].push_back(i);
        }
    std::vector<std::vector<uint32_t>> pattern(n), children(n);
    m_vColumnStart.assign(n + 1, 0);
    m_vRow.clear();
    for (uint32_t j = 0; j < n; ++j) {
        std::vector<uint32_t>& rows = pattern[j];
        rows = lower[j];
        rows.push_back(j);
        for (uint32_t c : children[j])
            for (uint32_t i : pattern[c])
                if (i > j)
                    rows.push_back(i);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        if (rows.size() > 1)
            children[rows[1]].push_back(j);
        m_vRow.insert(m_vRow.end(), rows.begin(), rows.end());
        m_vColumnStart[j + 1] = uint32_t(m_vRow.size());
    }
    m_vValue.assign(9 * m_vRow.size(), 0.0);
    // Input entries on or below the diagonal, and their places in L.
    m_vScatterSource.clear();
    m_vScatterTarget.clear();
    for (uint32_t c = 0; c < n; ++c)
        for (uint32_t k = start[c]; k < start[c + 1]; ++k) {
            const uint32_t i = m_vNewIndex[row[k]], j = m_vNewIndex[c];
            if (i < j)
                continue;
            const auto begin = m_vRow.begin() + m_vColumnStart[j];
            const auto end = m_vRow.begin() + m_vColumnStart[j + 1];
            m_vScatterSource.push_back(k);
            m_vScatterTarget.push_back(uint32_t(std::lower_bound(begin, end, i) - m_vRow.begin()));
        }
    // Row lists of L's entries left of the diagonal, in column order.
    m_vRowEntryStart.assign(n + 1, 0);
    for (uint32_t j = 0; j < n; ++j)
        for (uint32_t q = m_vColumnStart[j] + 1; q < m_vColumnStart[j + 1]; ++q)
            ++m_vRowEntryStart[m_vRow[q] + 1];
    for (uint32_t i = 0; i < n; ++i)
        m_vRowEntryStart[i + 1] += m_vRowEntryStart[i];
    m_vRowEntry.assign(m_vRowEntryStart.back(), 0);
    m_vRowEntryColumn.assign(m_vRowEntryStart.back(), 0);
    std::vector<uint32_t> fill(m_vRowEntryStart.begin(), m_vRowEntryStart.end() - 1);
    for (uint32_t j = 0; j < n; ++j)
        for (uint32_t q = m_vColumnStart[j] + 1; q < m_vColumnStart[j + 1]; ++q) {
            const uint32_t slot = fill[m_vRow[q]]++;
            m_vRowEntry[slot] = q;
            m_vRowEntryColumn[slot] = j;
        }
}

bool BlockCholesky::Factorize(const double* values, double tinyPivot)
{
    const uint32_t n = m_uiCount;
    m_bFactored = false;
    std::fill(m_vValue.begin(), m_vValue.end(), 0.0);
    for (std::size_t e = 0; e < m_vScatterSource.size(); ++e)
        std::copy(values + 9 * std::size_t(m_vScatterSource[e]),
                  values + 9 * std::size_t(m_vScatterSource[e]) + 9,
                  &m_vValue[9 * std::size_t(m_vScatterTarget[e])]);
    // Pivots are judged against the largest diagonal entry.
    double scale = 0.0;
    for (std::size_t e = 0; e < m_vScatterSource.size(); ++e)
        if (m_vScatterTarget[e] == m_vColumnStart[m_vRow[m_vScatterTarget[e]]])
            for (int a = 0; a < 3; ++a)
                scale = std::max(scale,
                                 std::fabs(m_vValue[9 * std::size_t(m_vScatterTarget[e]) + 4 * a]));
    if (!(scale > 0.0) || !std::isfinite(scale))
        return false;
    const double tiny = tinyPivot * scale, stiff = scale / tinyPivot;
    // Left-looking: column j takes the updates of every earlier column k with L(j, k) != 0;
    // the rows of column k from j on are a subset of column j's rows.
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t first = m_vColumnStart[j], last = m_vColumnStart[j + 1];
        for (uint32_t e = m_vRowEntryStart[j]; e < m_vRowEntryStart[j + 1]; ++e) {
            const uint32_t q = m_vRowEntry[e], k = m_vRowEntryColumn[e];
            const double* ljk = &m_vValue[9 * std::size_t(q)];
            uint32_t target = first;
            for (uint32_t p = q; p < m_vColumnStart[k + 1]; ++p) {
                const uint32_t i = m_vRow[p];
                while (target < last && m_vRow[target] < i)
                    ++target;
                if (target == last)
                    break;
                SubtractProductTransposed(&m_vValue[9 * std::size_t(target)],
                                          &m_vValue[9 * std::size_t(p)], ljk);
            }
        }
        double* diagonal = &m_vValue[9 * std::size_t(first)];
        if (!InvertCholeskyFactor(diagonal, tiny, stiff))
            return false;
        // L(i, j) = A'(i, j) L(j, j)^-T.
        for (uint32_t p = first + 1; p < last; ++p) {
            double* b = &m_vValue[9 * std::size_t(p)];
            double r[9] = {};
            for (int a = 0; a < 3; ++a)
                for (int c = 0; c < 3; ++c)
                    r[3 * a + c] = b[3 * a] * diagonal[3 * c] + b[3 * a + 1] * diagonal[3 * c + 1] +
                                   b[3 * a + 2] * diagonal[3 * c + 2];
            std::copy(r, r + 9, b);
        }
    }
    m_bFactored = true;
    return true;
}

void BlockCholesky::Solve(double* x) const
{
    std::vector<double> scratch;
    Solve(x, scratch);
}

void BlockCholesky::Solve(double* x, std::vector<double>& y) const
{
    const uint32_t n = m_uiCount;
    if (!m_bFactored)
        return;
    y.resize(3 * std::size_t(n));
    for (uint32_t c = 0; c < n; ++c)
        for (int a = 0; a < 3; ++a)
            y[3 * std::size_t(m_vNewIndex[c]) + a] = x[3 * std::size_t(c) + a];
    // L z = y, by columns.
    for (uint32_t j = 0; j < n; ++j) {
        const double* m = &m_vValue[9 * std::size_t(m_vColumnStart[j])];
        double* yj = &y[3 * std::size_t(j)];
        const double z0 = m[0] * yj[0];
        const double z1 = m[3] * yj[0] + m[4] * yj[1];
        const double z2 = m[6] * yj[0] + m[7] * yj[1] + m[8] * yj[2];
        yj[0] = z0;
        yj[1] = z1;
        yj[2] = z2;
        for (uint32_t p = m_vColumnStart[j] + 1; p < m_vColumnStart[j + 1]; ++p) {
            const double* l = &m_vValue[9 * std::size_t(p)];
            double* yi = &y[3 * std::size_t(m_vRow[p])];
            for (int a = 0; a < 3; ++a)
                yi[a] -= l[3 * a] * z0 + l[3 * a + 1] * z1 + l[3 * a + 2] * z2;
        }
    }
    // L^T x = z, by columns from the last.
    for (uint32_t j = n; j-- > 0;) {
        double* yj = &y[3 * std::size_t(j)];
        double t0 = yj[0], t1 = yj[1], t2 = yj[2];
        for (uint32_t p = m_vColumnStart[j] + 1; p < m_vColumnStart[j + 1]; ++p) {
            const double* l = &m_vValue[9 * std::size_t(p)];
            const double* yi = &y[3 * std::size_t(m_vRow[p])];
            t0 -= l[0] * yi[0] + l[3] * yi[1] + l[6] * yi[2];
            t1 -= l[1] * yi[0] + l[4] * yi[1] + l[7] * yi[2];
            t2 -= l[2] * yi[0] + l[5] * yi[1] + l[8] * yi[2];
        }
        const double* m = &m_vValue[9 * std::size_t(m_vColumnStart[j])];
        yj[0] = m[0] * t0 + m[3] * t1 + m[6] * t2;
        yj[1] = m[4] * t1 + m[7] * t2;
        yj[2] = m[8] * t2;
    }
    for (uint32_t c = 0; c < n; ++c)
        for (int a = 0; a < 3; ++a)
            x[3 * std::size_t(c) + a] = y[3 * std::size_t(m_vNewIndex[c]) + a];
}
