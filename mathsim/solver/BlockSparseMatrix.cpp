#include "mathsim/solver/BlockSparseMatrix.h"

#include "mathsim/solver/BlockCholesky.h"

#include <omp.h>

#include <algorithm>
#include <memory>
#include <cmath>

Block3 Block3::Inverse() const
{
    const float* a = m;
    const float c00 = a[4] * a[8] - a[5] * a[7];
    const float c01 = a[5] * a[6] - a[3] * a[8];
    const float c02 = a[3] * a[7] - a[4] * a[6];
    const float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    const float trace = a[0] + a[4] + a[8];
    if (!(std::fabs(det) > 1e-30f) || !std::isfinite(det))
        return Identity(trace > 0.0f ? 3.0f / trace : 1.0f);
    Block3 r;
    const float inv = 1.0f / det;
    r.m[0] = c00 * inv;
    r.m[1] = (a[2] * a[7] - a[1] * a[8]) * inv;
    r.m[2] = (a[1] * a[5] - a[2] * a[4]) * inv;
    r.m[3] = c01 * inv;
    r.m[4] = (a[0] * a[8] - a[2] * a[6]) * inv;
    r.m[5] = (a[2] * a[3] - a[0] * a[5]) * inv;
    r.m[6] = c02 * inv;
    r.m[7] = (a[1] * a[6] - a[0] * a[7]) * inv;
    r.m[8] = (a[0] * a[4] - a[1] * a[3]) * inv;
    return r;
}

void BlockSparseMatrix::Build(const std::vector<std::vector<uint32_t>>& adjacency)
{
    const std::size_t n = adjacency.size();
    m_vRowStart.assign(n + 1, 0);
    m_vColumn.clear();
    m_vDiagonal.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<uint32_t> row = adjacency[i];
        row.push_back(uint32_t(i));
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        for (uint32_t c : row) {
            if (c == i)
                m_vDiagonal[i] = int64_t(m_vColumn.size());
            m_vColumn.push_back(c);
        }
        m_vRowStart[i + 1] = uint32_t(m_vColumn.size());
    }
    m_vBlock.assign(m_vColumn.size(), Block3());
    m_vAggregate.clear();
    m_uiAggregateCount = 0;
    m_Coarse.space.reset();
}

int64_t BlockSparseMatrix::FindSlot(uint32_t row, uint32_t column) const
{
    if (row + 1 >= m_vRowStart.size())
        return -1;
    const auto begin = m_vColumn.begin() + m_vRowStart[row];
    const auto end = m_vColumn.begin() + m_vRowStart[row + 1];
    const auto it = std::lower_bound(begin, end, column);
    return it != end && *it == column ? int64_t(it - m_vColumn.begin()) : -1;
}

void BlockSparseMatrix::SetZero()
{
    std::fill(m_vBlock.begin(), m_vBlock.end(), Block3());
}

void BlockSparseMatrix::Multiply(const std::vector<vec3>& x, std::vector<vec3>& y) const
{
    const int n = int(GetRowCount());
    y.resize(static_cast<std::size_t>(n));
#pragma omp parallel for schedule(static) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        vec3 sum;
        for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k)
            sum += m_vBlock[k] * x[m_vColumn[k]];
        y[i] = sum;
    }
}

// The coarse matrix R S A S R^T over the aggregates' translations, with a fixed pattern
// (every block of each coupled aggregate pair, zero or not) so that the ordering and the
// symbolic factorisation are computed once per structure and only the values change.
struct BlockSparseMatrix::CoarseSpace {
    std::vector<double> value; // per coarse block (in blockColumn order): 3x3, row-major
    BlockCholesky factor;
    std::vector<uint32_t>
        blockStart; // per aggregate: first entry of its list of coupled aggregates
    std::vector<uint32_t> blockColumn; // coupled aggregates, sorted
    std::vector<uint32_t> fineBlock;   // per fine block slot: its coarse block
    std::vector<uint32_t> diagonalBlock;
    std::vector<uint32_t> memberStart; // per aggregate: first entry of its vertices, in index order
    std::vector<uint32_t> member;
    bool valid = false;

    // Index in value of entry (a, b) of coarse block k.
    static std::size_t Entry(uint32_t k, int a, int b)
    {
        return 9 * std::size_t(k) + 3 * std::size_t(a) + std::size_t(b);
    }
};

BlockSparseMatrix::CoarseHolder::CoarseHolder() = default;
BlockSparseMatrix::CoarseHolder::~CoarseHolder() = default;
BlockSparseMatrix::CoarseHolder::CoarseHolder(const CoarseHolder&) {}
BlockSparseMatrix::CoarseHolder::CoarseHolder(CoarseHolder&&) noexcept = default;
BlockSparseMatrix::CoarseHolder&
BlockSparseMatrix::CoarseHolder::operator=(CoarseHolder&&) noexcept = default;
BlockSparseMatrix::CoarseHolder& BlockSparseMatrix::CoarseHolder::operator=(const CoarseHolder&)
{
    space.reset();
    return *this;
}

void BlockSparseMatrix::SetAggregates(const std::vector<uint32_t>& aggregate, uint32_t count)
{
    m_vAggregate = aggregate;
    m_uiAggregateCount = aggregate.size() == GetRowCount() ? count : 0;
    m_Coarse.space.reset();
    BuildCoarse();
}

void BlockSparseMatrix::BuildCoarse() const
{
    const uint32_t count = m_uiAggregateCount;
    if (count == 0)
        return;
    auto coarse = std::make_unique<CoarseSpace>();
    const uint32_t n = GetRowCount();
    std::vector<std::vector<uint32_t>> coupled(count);
    for (uint32_t i = 0; i < n; ++i) {
        coupled[m_vAggregate[i]].push_back(m_vAggregate[i]);
        for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k)
            coupled[m_vAggregate[i]].push_back(m_vAggregate[m_vColumn[k]]);
    }
    coarse->memberStart.assign(count + 1, 0);
    for (uint32_t i = 0; i < n; ++i)
        ++coarse->memberStart[m_vAggregate[i] + 1];
    for (uint32_t c = 0; c < count; ++c)
        coarse->memberStart[c + 1] += coarse->memberStart[c];
    coarse->member.assign(n, 0);
    {
        std::vector<uint32_t> fill(coarse->memberStart.begin(), coarse->memberStart.end() - 1);
        for (uint32_t i = 0; i < n; ++i)
            coarse->member[fill[m_vAggregate[i]]++] = i;
    }
    coarse->blockStart.assign(count + 1, 0);
    coarse->diagonalBlock.assign(count, 0);
    for (uint32_t c = 0; c < count; ++c) {
        std::vector<uint32_t>& list = coupled[c];
        list.push_back(c);
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        for (uint32_t d : list) {
            if (d == c)
                coarse->diagonalBlock[c] = uint32_t(coarse->blockColumn.size());
            coarse->blockColumn.push_back(d);
        }
        coarse->blockStart[c + 1] = uint32_t(coarse->blockColumn.size());
    }
    // Fine block (i, j) adds to coarse block (aggregate i, aggregate j), kept in the list of
    // block column aggregate j.
    coarse->fineBlock.assign(m_vColumn.size(), 0);
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k) {
            const uint32_t ci = m_vAggregate[i], cj = m_vAggregate[m_vColumn[k]];
            const auto begin = coarse->blockColumn.begin() + coarse->blockStart[cj];
            const auto end = coarse->blockColumn.begin() + coarse->blockStart[cj + 1];
            coarse->fineBlock[k] =
                uint32_t(std::lower_bound(begin, end, ci) - coarse->blockColumn.begin());
        }
    coarse->value.assign(9 * coarse->blockColumn.size(), 0.0);
    coarse->factor.Analyse(coarse->blockStart, coarse->blockColumn);
    m_Coarse.space = std::move(coarse);
}

namespace {

bool IsIdentity(const Block3& b)
{
    return b.m[0] == 1.0f && b.m[4] == 1.0f && b.m[8] == 1.0f && b.m[1] == 0.0f && b.m[2] == 0.0f &&
           b.m[3] == 0.0f && b.m[5] == 0.0f && b.m[6] == 0.0f && b.m[7] == 0.0f;
}

Block3 MultiplyBlocks(const Block3& a, const Block3& b)
{
    Block3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] =
                a.m[3 * i] * b.m[j] + a.m[3 * i + 1] * b.m[3 + j] + a.m[3 * i + 2] * b.m[6 + j];
    return r;
}

} // namespace

void BlockSparseMatrix::FactorCoarse(const std::vector<Block3>& filter, CoarseSpace& coarse) const
{
    const uint32_t count = m_uiAggregateCount;
    const uint32_t n = GetRowCount();
    const bool parallel = n > uint32_t(kClothParallelThreshold);
    std::vector<uint8_t> free(n);
    double* value = coarse.value.data();
    std::fill(coarse.value.begin(), coarse.value.end(), 0.0);
    // Galerkin product R S A S R^T: each block lands in the block of its two aggregates.
    // Coarse block (ci, cj) only takes blocks of rows in aggregate ci, so the aggregates
    // are summed in parallel, each over its rows in index order as a serial pass would.
#pragma omp parallel if (parallel)
    {
#pragma omp for schedule(static)
        for (int i = 0; i < int(n); ++i)
            free[i] = IsIdentity(filter[i]) ? 1 : 0;
#pragma omp for schedule(dynamic, 8)
        for (int c = 0; c < int(count); ++c)
            for (uint32_t m = coarse.memberStart[c]; m < coarse.memberStart[c + 1]; ++m) {
                const uint32_t i = coarse.member[m];
                for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k) {
                    const uint32_t j = m_vColumn[k];
                    Block3 block = m_vBlock[k];
                    if (!free[i])
                        block = MultiplyBlocks(filter[i], block);
                    if (!free[j])
                        block = MultiplyBlocks(block, filter[j]);
                    const uint32_t target = coarse.fineBlock[k];
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            value[CoarseSpace::Entry(target, a, b)] += double(block.m[3 * a + b]);
                }
            }
    }
    // Aggregates whose vertices are all held have empty rows: keep the matrix definite.
    double largest = 0.0;
    for (uint32_t c = 0; c < count; ++c)
        for (int a = 0; a < 3; ++a)
            largest = std::max(largest, value[CoarseSpace::Entry(coarse.diagonalBlock[c], a, a)]);
    for (uint32_t c = 0; c < count; ++c)
        for (int a = 0; a < 3; ++a)
            value[CoarseSpace::Entry(coarse.diagonalBlock[c], a, a)] += 1e-9 * largest + 1e-30;
    coarse.valid = coarse.factor.Factorize(value);
}

namespace {

// Per-thread partial results of one reduction, on separate cache lines; every thread sums
// them in thread order, so all threads see the same value and a run with a given thread
// count is deterministic.
class PartialSums {
  public:
    explicit PartialSums(int threads) : m_value(std::size_t(threads) * kStride, 0.0) {}
    void Set(int thread, double value) { m_value[std::size_t(thread) * kStride] = value; }
    double Sum(int threads) const
    {
        double sum = 0.0;
        for (int t = 0; t < threads; ++t)
            sum += m_value[std::size_t(t) * kStride];
        return sum;
    }
    double Max(int threads) const
    {
        double largest = 0.0;
        for (int t = 0; t < threads; ++t)
            largest = std::max(largest, m_value[std::size_t(t) * kStride]);
        return largest;
    }

  private:
    static constexpr std::size_t kStride = 8;
    std::vector<double> m_value;
};

double Dot(const vec3& a, const vec3& b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

} // namespace

unsigned BlockSparseMatrix::SolveFiltered(const std::vector<vec3>& b,
                                          const std::vector<Block3>& filter,
                                          const std::vector<vec3>& z, unsigned minIterations,
                                          unsigned maxIterations, float tolerance,
                                          std::vector<vec3>& dv, std::vector<vec3>& residual) const
{
    const int n = int(GetRowCount());
    // Two levels: block Jacobi for the stiff local modes, and an exact solve over the
    // translations of vertex aggregates for the smooth modes that Jacobi leaves to hundreds
    // of iterations (light, stiff cloth falls, slides and drapes through those).
    if (!m_Coarse.space)
        BuildCoarse();
    CoarseSpace* space = m_Coarse.space.get();
    if (space)
        FactorCoarse(filter, *space);
    const bool coarseValid = space && space->valid;
    std::vector<Block3> jacobi(static_cast<std::size_t>(n));
    std::vector<uint8_t> identity(static_cast<std::size_t>(n));
    std::vector<vec3> r(static_cast<std::size_t>(n)), c(static_cast<std::size_t>(n)),
        s(static_cast<std::size_t>(n)), q(static_cast<std::size_t>(n));
    dv.resize(static_cast<std::size_t>(n));
    residual.resize(static_cast<std::size_t>(n));
    // Converged when no vertex's preconditioned correction P^-1 r (a velocity) exceeds the
    // tolerance: a norm over all vertices would let a large error at a few vertices (next
    // to a pin or a contact) pass, and float sums of stiff blocks leave a residual floor
    // far above |b| for light cloth, so |r| against |b| would never stop.
    const double target = double(std::max(tolerance, 0.0f));
    const int aggregates = int(m_uiAggregateCount);
    std::vector<double> restricted(3 * std::size_t(aggregates)); // solved in place
    unsigned iteration = 0;
    const bool parallel = n > kClothParallelThreshold;
    const int threads = parallel ? std::max(omp_get_max_threads(), 1) : 1;
    PartialSums curvatureSums(threads), deltaSums(threads), largestSums(threads);

    // The whole solve runs in one parallel region: each thread owns a fixed range of rows
    // and the threads meet three times per iteration (after the product, after the update
    // and after the new direction) instead of once per vector operation.
#pragma omp parallel num_threads(threads) if (parallel)
    {
        const int thread = omp_get_thread_num();
        const int count = omp_get_num_threads();
        const int lo = int(int64_t(n) * thread / count),
                  hi = int(int64_t(n) * (thread + 1) / count);
        // Most vertices are free: their filter is the identity and is skipped.
        auto apply = [&](int i, const vec3& v) { return identity[i] ? v : filter[i] * v; };
        auto product = [&](const std::vector<vec3>& x, int i) {
            vec3 sum;
            for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k)
                sum += m_vBlock[k] * x[m_vColumn[k]];
            return sum;
        };
        // s = P r on this thread's rows, then the coarse correction (a serial solve).
        auto precondition = [&]() {
            for (int i = lo; i < hi; ++i)
                s[i] = jacobi[i] * r[i];
            if (!coarseValid)
                return;
#pragma omp barrier
                // Each aggregate sums its vertices in index order, as a serial pass would.
#pragma omp for schedule(static)
            for (int g = 0; g < aggregates; ++g) {
                double sum[3] = {0.0, 0.0, 0.0};
                for (uint32_t k = space->memberStart[g]; k < space->memberStart[g + 1]; ++k)
                    for (int a = 0; a < 3; ++a)
                        sum[a] += r[space->member[k]][a];
                for (int a = 0; a < 3; ++a)
                    restricted[3 * g + a] = sum[a];
            }
#pragma omp single
            space->factor.Solve(restricted.data());
            for (int i = lo; i < hi; ++i) {
                const uint32_t a = m_vAggregate[i];
                s[i] += apply(i, vec3(float(restricted[3 * a]), float(restricted[3 * a + 1]),
                                      float(restricted[3 * a + 2])));
            }
        };

        for (int i = lo; i < hi; ++i) {
            jacobi[i] = m_vBlock[std::size_t(m_vDiagonal[i])].Inverse();
            identity[i] = IsIdentity(filter[i]) ? 1 : 0;
            dv[i] = z[i];
        }
#pragma omp barrier
        for (int i = lo; i < hi; ++i)
            r[i] = apply(i, b[i] - product(dv, i));
        // r . s and the largest correction |s|^2 over all rows (s is filtered where it counts).
        double delta = 0.0, largest = 0.0;
        auto measure = [&](double& dot, double& top) {
            dot = 0.0;
            top = 0.0;
            for (int i = lo; i < hi; ++i) {
                dot += Dot(r[i], apply(i, s[i]));
                top = std::max(top, double(s[i].sq_norm()));
            }
            deltaSums.Set(thread, dot);
            largestSums.Set(thread, top);
#pragma omp barrier
            dot = deltaSums.Sum(count);
            top = largestSums.Max(count);
        };
        precondition();
        for (int i = lo; i < hi; ++i)
            c[i] = apply(i, s[i]);
        measure(delta, largest);
        unsigned done = 0;
        while (done < maxIterations && delta > 0.0 &&
               (done < minIterations || std::sqrt(largest) > target)) {
            double curvature = 0.0;
            for (int i = lo; i < hi; ++i) {
                q[i] = apply(i, product(c, i));
                curvature += Dot(c[i], q[i]);
            }
            curvatureSums.Set(thread, curvature);
#pragma omp barrier
            curvature = curvatureSums.Sum(count);
            if (!(curvature > 0.0))
                break;
            const float alpha = float(delta / curvature);
            for (int i = lo; i < hi; ++i) {
                dv[i] += c[i] * alpha;
                r[i] -= q[i] * alpha;
            }
            precondition();
            double next = 0.0;
            measure(next, largest);
            const float beta = float(next / delta);
            delta = next;
            for (int i = lo; i < hi; ++i)
                c[i] = apply(i, s[i] + c[i] * beta);
            ++done;
#pragma omp barrier
        }
#pragma omp barrier
        for (int i = lo; i < hi; ++i)
            residual[i] = product(dv, i) - b[i];
        if (thread == 0)
            iteration = done;
    }
    return iteration;
}
