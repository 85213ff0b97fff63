#include "mathsim/solver/BlockSparseMatrix.h"

#include "mathsim/solver/BlockCholesky.h"
#include "mathsim/solver/ThreadBarrier.h"

#include <omp.h>

#include <algorithm>
#include <memory>
#include <cmath>

namespace {
// Pivot threshold of the aggregates' local factors: their weakest directions (mass only,
// some seven orders below the stiffest) are real and must be solved, not dropped.
constexpr double kLocalTinyPivot = 1e-13;
} // namespace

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
    // The exact solve of each aggregate's own block of the matrix (its vertices coupled
    // with each other only): per pattern entry of an aggregate, the fine slot it reads.
    struct Local {
        BlockCholesky factor;
        std::vector<uint32_t> slot;
        std::vector<uint32_t> column; // local block column of each pattern entry
        std::vector<uint32_t> row;    // local block row of each pattern entry
        std::vector<double> value;
        bool valid = false;
    };
    std::vector<Local> local;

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
    BuildLocal(*coarse);
    m_Coarse.space = std::move(coarse);
}

void BlockSparseMatrix::BuildLocal(CoarseSpace& coarse) const
{
    const uint32_t count = m_uiAggregateCount;
    std::vector<uint32_t> localIndex(GetRowCount(), 0);
    for (uint32_t g = 0; g < count; ++g)
        for (uint32_t m = coarse.memberStart[g]; m < coarse.memberStart[g + 1]; ++m)
            localIndex[coarse.member[m]] = m - coarse.memberStart[g];
    coarse.local.assign(count, CoarseSpace::Local());
    for (uint32_t g = 0; g < count; ++g) {
        CoarseSpace::Local& local = coarse.local[g];
        std::vector<uint32_t> start(1, 0);
        for (uint32_t m = coarse.memberStart[g]; m < coarse.memberStart[g + 1]; ++m) {
            const uint32_t i = coarse.member[m];
            for (uint32_t k = m_vRowStart[i]; k < m_vRowStart[i + 1]; ++k) {
                const uint32_t j = m_vColumn[k];
                if (m_vAggregate[j] != g)
                    continue;
                local.slot.push_back(uint32_t(FindSlot(j, i)));
                local.row.push_back(localIndex[j]);
                local.column.push_back(localIndex[i]);
            }
            start.push_back(uint32_t(local.row.size()));
        }
        local.value.assign(9 * local.row.size(), 0.0);
        local.factor.Analyse(start, local.row);
    }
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
#pragma omp parallel for schedule(dynamic, 4) if (parallel)
    for (int g = 0; g < int(count); ++g) {
        CoarseSpace::Local& local = coarse.local[g];
        const uint32_t* member = &coarse.member[coarse.memberStart[g]];
        for (std::size_t e = 0; e < local.slot.size(); ++e) {
            const uint32_t i = member[local.column[e]], j = member[local.row[e]];
            Block3 block = m_vBlock[local.slot[e]];
            if (!free[j])
                block = MultiplyBlocks(filter[j], block);
            if (!free[i])
                block = MultiplyBlocks(block, filter[i]);
            double* target = &local.value[9 * e];
            for (int q = 0; q < 9; ++q)
                target[q] = double(block.m[q]);
            if (i == j && !free[i]) {
                // Directions the filter takes out keep a stiffness of the block's size, so
                // the local matrix stays definite; the filtered residual has no part there.
                const double scale =
                    std::max(double(m_vBlock[local.slot[e]].m[0] + m_vBlock[local.slot[e]].m[4] +
                                    m_vBlock[local.slot[e]].m[8]) /
                                 3.0,
                             1e-30);
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b)
                        target[3 * a + b] +=
                            scale * ((a == b ? 1.0 : 0.0) - double(filter[i].m[3 * a + b]));
            }
        }
        local.valid = local.factor.Factorize(local.value.data(), kLocalTinyPivot);
    }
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

// A vertex's 3 values in double precision: the solve's vectors are kept in double so that
// their recurrences (the residual, and the product of the direction) stay true to the
// matrix over many iterations of a stiff system.
struct Double3 {
    double v[3] = {0.0, 0.0, 0.0};
    Double3() = default;
    explicit Double3(const vec3& f) : v{f.x, f.y, f.z} {}
    Double3 operator+(const Double3& o) const
    {
        Double3 r;
        for (int k = 0; k < 3; ++k)
            r.v[k] = v[k] + o.v[k];
        return r;
    }
    Double3 operator-(const Double3& o) const
    {
        Double3 r;
        for (int k = 0; k < 3; ++k)
            r.v[k] = v[k] - o.v[k];
        return r;
    }
    Double3 operator*(double s) const
    {
        Double3 r;
        for (int k = 0; k < 3; ++k)
            r.v[k] = v[k] * s;
        return r;
    }
    double Dot(const Double3& o) const { return v[0] * o.v[0] + v[1] * o.v[1] + v[2] * o.v[2]; }
    vec3 ToFloat() const { return vec3(float(v[0]), float(v[1]), float(v[2])); }
};

Double3 operator*(const Block3& b, const Double3& x)
{
    Double3 r;
    for (int i = 0; i < 3; ++i)
        r.v[i] = double(b.m[3 * i]) * x.v[0] + double(b.m[3 * i + 1]) * x.v[1] +
                 double(b.m[3 * i + 2]) * x.v[2];
    return r;
}

} // namespace

unsigned BlockSparseMatrix::SolveFiltered(const std::vector<vec3>& b,
                                          const std::vector<Block3>& filter,
                                          const std::vector<vec3>& z, unsigned minIterations,
                                          unsigned maxIterations, float tolerance,
                                          std::vector<vec3>& dv, std::vector<vec3>& residual) const
{
    const int n = int(GetRowCount());
    // Two levels, added: an exact solve of each aggregate's own block for the stiff and
    // strongly directional local modes, and an exact solve over the aggregates'
    // translations for the smooth modes (light, stiff cloth falls, slides and drapes
    // through those).
    if (!m_Coarse.space)
        BuildCoarse();
    CoarseSpace* space = m_Coarse.space.get();
    if (space)
        FactorCoarse(filter, *space);
    const bool coarseValid = space && space->valid;
    const int aggregates = space ? int(m_uiAggregateCount) : 0;
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<uint8_t> identity(size);
    std::vector<Double3> r(size), s(size), w(size), c(size), q(size), local(size), x(size);
    dv.resize(size);
    residual.resize(size);
    // Coarse vectors: the restricted residual (kept by its recurrence), the restricted
    // products A s and A c, and the coarse solution.
    const std::size_t coarseSize = 3 * std::size_t(aggregates);
    std::vector<double> restricted(coarseSize), restrictedW(coarseSize), restrictedQ(coarseSize),
        solution(coarseSize);
    // Converged when no vertex's preconditioned correction P^-1 r (a velocity) exceeds the
    // tolerance: a norm over all vertices would let a large error at a few vertices (next
    // to a pin or a contact) pass.
    const double target = double(std::max(tolerance, 0.0f));
    const bool parallel = n > kClothParallelThreshold;
    const int threads = parallel ? std::max(omp_get_max_threads(), 1) : 1;
    PartialSums gammaSums(threads), etaSums(threads), largestSums(threads);
    ThreadBarrier barrier;
    unsigned iteration = 0;

    // One parallel region. Each thread owns whole aggregates and their rows, so it
    // restricts and solves them alone; the threads meet three times per iteration: when
    // the new correction's parts (the local solves and, beside them on the first thread,
    // the coarse solve) are complete, when the correction is, and for the one combined
    // reduction.
#pragma omp parallel num_threads(threads) if (parallel)
    {
        const int thread = omp_get_thread_num();
        const int count = omp_get_num_threads();
        const int groups = space ? aggregates : n;
        const int groupLo = int(int64_t(groups) * thread / count),
                  groupHi = int(int64_t(groups) * (thread + 1) / count);
        const int rowLo = space ? int(space->memberStart[groupLo]) : groupLo;
        const int rowHi = space ? int(space->memberStart[groupHi]) : groupHi;
        auto rowAt = [&](int k) { return space ? int(space->member[k]) : k; };
        auto apply = [&](int i, const Double3& v) { return identity[i] ? v : filter[i] * v; };
        auto correction = [&](int i) {
            if (!coarseValid)
                return local[i];
            Double3 y;
            for (int a = 0; a < 3; ++a)
                y.v[a] = solution[3 * std::size_t(m_vAggregate[i]) + std::size_t(a)];
            return local[i] + apply(i, y);
        };
        std::vector<double> scratch, working;
        auto solveLocal = [&]() {
            if (!space) {
                for (int i = rowLo; i < rowHi; ++i)
                    local[i] = apply(i, m_vBlock[std::size_t(m_vDiagonal[i])].Inverse() * r[i]);
                return;
            }
            for (int g = groupLo; g < groupHi; ++g) {
                const CoarseSpace::Local& part = space->local[g];
                const uint32_t first = space->memberStart[g], last = space->memberStart[g + 1];
                scratch.resize(3 * std::size_t(last - first) + 3);
                for (uint32_t m = first; m < last; ++m)
                    for (int a = 0; a < 3; ++a)
                        scratch[3 * (m - first) + a] = r[space->member[m]].v[a];
                if (part.valid)
                    part.factor.Solve(scratch.data(), working);
                for (uint32_t m = first; m < last; ++m) {
                    const int i = int(space->member[m]);
                    Double3 solved;
                    for (int a = 0; a < 3; ++a)
                        solved.v[a] = scratch[3 * (m - first) + a];
                    local[i] =
                        part.valid
                            ? apply(i, solved)
                            : apply(i, m_vBlock[std::size_t(m_vDiagonal[i])].Inverse() * r[i]);
                }
            }
        };
        auto solveCoarse = [&]() {
            if (thread != 0 || !coarseValid)
                return;
            solution = restricted;
            space->factor.Solve(solution.data());
        };
        // Sums over the own aggregates' rows, in index order within each aggregate.
        auto restrictTo = [&](const std::vector<Double3>& values, std::vector<double>& out) {
            for (int g = groupLo; g < groupHi && space; ++g) {
                double sum[3] = {0.0, 0.0, 0.0};
                for (uint32_t m = space->memberStart[g]; m < space->memberStart[g + 1]; ++m)
                    for (int a = 0; a < 3; ++a)
                        sum[a] += values[space->member[m]].v[a];
                for (int a = 0; a < 3; ++a)
                    out[3 * std::size_t(g) + a] = sum[a];
            }
        };

        for (int k = rowLo; k < rowHi; ++k) {
            const int i = rowAt(k);
            identity[i] = IsIdentity(filter[i]) ? 1 : 0;
            x[i] = Double3(z[i]);
        }
        barrier.Wait(count);
        for (int k = rowLo; k < rowHi; ++k) {
            const int i = rowAt(k);
            Double3 sum;
            for (uint32_t e = m_vRowStart[i]; e < m_vRowStart[i + 1]; ++e)
                sum = sum + m_vBlock[e] * x[m_vColumn[e]];
            r[i] = apply(i, Double3(b[i]) - sum);
        }
        restrictTo(r, restricted);
        barrier.Wait(count);
        solveCoarse();
        solveLocal();
        barrier.Wait(count);

        // Conjugate gradient in the form of Chronopoulos and Gear: with w = A s, the two
        // products r.s and s.w are reduced together and the direction's product A c
        // follows from q = w + beta q, so one reduction per iteration suffices.
        double gammaOld = 1.0, alphaOld = 1.0;
        unsigned done = 0;
        for (;;) {
            double gamma = 0.0, eta = 0.0, largest = 0.0;
            for (int k = rowLo; k < rowHi; ++k) {
                const int i = rowAt(k);
                s[i] = correction(i);
            }
            barrier.Wait(count);
            for (int k = rowLo; k < rowHi; ++k) {
                const int i = rowAt(k);
                const Double3 si = s[i];
                Double3 sum;
                for (uint32_t e = m_vRowStart[i]; e < m_vRowStart[i + 1]; ++e)
                    sum = sum + m_vBlock[e] * s[m_vColumn[e]];
                const Double3 wi = apply(i, sum);
                w[i] = wi;
                gamma += r[i].Dot(si);
                eta += si.Dot(wi);
                largest = std::max(largest, si.Dot(si));
            }
            restrictTo(w, restrictedW);
            gammaSums.Set(thread, gamma);
            etaSums.Set(thread, eta);
            largestSums.Set(thread, largest);
            barrier.Wait(count);
            gamma = gammaSums.Sum(count);
            eta = etaSums.Sum(count);
            largest = largestSums.Max(count);
            if (done >= maxIterations || !(gamma > 0.0) ||
                (done >= minIterations && !(std::sqrt(largest) > target)))
                break;
            const double beta = done == 0 ? 0.0 : gamma / gammaOld;
            const double curvature = eta - beta * gamma / alphaOld;
            if (!(curvature > 0.0))
                break;
            const double alpha = gamma / curvature;
            for (int k = rowLo; k < rowHi; ++k) {
                const int i = rowAt(k);
                c[i] = s[i] + c[i] * beta;
                q[i] = w[i] + q[i] * beta;
                x[i] = x[i] + c[i] * alpha;
                r[i] = r[i] - q[i] * alpha;
            }
            // The restricted residual follows the same recurrence; the first thread keeps
            // it and solves the coarse system while the others solve their aggregates.
            if (thread == 0)
                for (std::size_t e = 0; e < coarseSize; ++e) {
                    restrictedQ[e] = restrictedW[e] + beta * restrictedQ[e];
                    restricted[e] -= alpha * restrictedQ[e];
                }
            solveCoarse();
            solveLocal();
            gammaOld = gamma;
            alphaOld = alpha;
            ++done;
            barrier.Wait(count);
        }
        for (int k = rowLo; k < rowHi; ++k) {
            const int i = rowAt(k);
            Double3 sum;
            for (uint32_t e = m_vRowStart[i]; e < m_vRowStart[i + 1]; ++e)
                sum = sum + m_vBlock[e] * x[m_vColumn[e]];
            residual[i] = (sum - Double3(b[i])).ToFloat();
            dv[i] = x[i].ToFloat();
        }
        if (thread == 0)
            iteration = done;
    }
    return iteration;
}
