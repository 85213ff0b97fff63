#include "mathsim/solver/BlockSparseMatrix.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A cloth-like system on a side x side grid of vertices: a mass on each diagonal block and
// a stiff spring block k u u^T (random direction and stiffness) between grid neighbours,
// diagonals included.
struct SpringGridSystem {
    BlockSparseMatrix matrix;
    std::vector<std::vector<uint32_t>> adjacency;
    int side = 0;
};

SpringGridSystem MakeSpringGrid(int side, unsigned seed)
{
    SpringGridSystem g;
    g.side = side;
    const int n = side * side;
    g.adjacency.assign(std::size_t(n), {});
    std::vector<std::pair<uint32_t, uint32_t>> springs;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const uint32_t a = uint32_t(j * side + i);
            const int neighbours[3][2] = {{1, 0}, {0, 1}, {1, 1}};
            for (const auto& d : neighbours)
                if (i + d[0] < side && j + d[1] < side) {
                    const uint32_t b = uint32_t((j + d[1]) * side + i + d[0]);
                    springs.emplace_back(a, b);
                    g.adjacency[a].push_back(b);
                    g.adjacency[b].push_back(a);
                }
        }
    g.matrix.Build(g.adjacency);
    g.matrix.SetZero();
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f), stiffness(100.0f, 10000.0f);
    for (int i = 0; i < n; ++i)
        g.matrix[std::size_t(g.matrix.GetDiagonalSlot(uint32_t(i)))] += Block3::Identity(1.0f);
    for (const auto& s : springs) {
        vec3 u(uniform(random), uniform(random), uniform(random));
        u.normalize();
        const Block3 k = Block3::Outer(u, u, stiffness(random));
        Block3 negative = k;
        negative *= -1.0f;
        g.matrix[std::size_t(g.matrix.GetDiagonalSlot(s.first))] += k;
        g.matrix[std::size_t(g.matrix.GetDiagonalSlot(s.second))] += k;
        g.matrix[std::size_t(g.matrix.FindSlot(s.first, s.second))] += negative;
        g.matrix[std::size_t(g.matrix.FindSlot(s.second, s.first))] += negative;
    }
    return g;
}

// Square patches of 4 x 4 vertices.
void SetSquarePatches(SpringGridSystem& g)
{
    const int patches = (g.side + 3) / 4;
    std::vector<uint32_t> aggregate(std::size_t(g.side) * g.side);
    for (int j = 0; j < g.side; ++j)
        for (int i = 0; i < g.side; ++i)
            aggregate[std::size_t(j * g.side + i)] = uint32_t((j / 4) * patches + i / 4);
    g.matrix.SetAggregates(aggregate, uint32_t(patches * patches));
}

// Filters: vertex 0 held (moved by z), every seventh vertex on a contact plane of normal
// (0, 1, 0) with a prescribed normal change, the rest free.
void MakeHeldAndContactFilters(int n, std::vector<Block3>& filter, std::vector<vec3>& z)
{
    filter.assign(std::size_t(n), Block3::Identity());
    z.assign(std::size_t(n), vec3());
    filter[0] = Block3();
    z[0] = vec3(1.0f, -2.0f, 0.5f);
    for (int i = 7; i < n; i += 7) {
        filter[std::size_t(i)] = Block3::Identity();
        filter[std::size_t(i)] += Block3::Outer(vec3(0, 1, 0), vec3(0, 1, 0), -1.0f);
        z[std::size_t(i)] = vec3(0.0f, 0.3f, 0.0f);
    }
}

std::vector<vec3> RandomBlockVector(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-100.0f, 100.0f);
    std::vector<vec3> v(static_cast<std::size_t>(n));
    for (vec3& x : v)
        x = vec3(uniform(random), uniform(random), uniform(random));
    return v;
}

// Solves the dense system m x = v (row-major, size x size) by Gaussian elimination with
// partial pivoting.
std::vector<double> GaussianSolve(std::vector<double> m, std::vector<double> v, int size)
{
    for (int c = 0; c < size; ++c) {
        int pivot = c;
        for (int r = c + 1; r < size; ++r)
            if (std::fabs(m[std::size_t(r) * size + c]) >
                std::fabs(m[std::size_t(pivot) * size + c]))
                pivot = r;
        for (int k = 0; k < size; ++k)
            std::swap(m[std::size_t(c) * size + k], m[std::size_t(pivot) * size + k]);
        std::swap(v[std::size_t(c)], v[std::size_t(pivot)]);
        for (int r = c + 1; r < size; ++r) {
            const double f = m[std::size_t(r) * size + c] / m[std::size_t(c) * size + c];
            for (int k = c; k < size; ++k)
                m[std::size_t(r) * size + k] -= f * m[std::size_t(c) * size + k];
            v[std::size_t(r)] -= f * v[std::size_t(c)];
        }
    }
    for (int r = size - 1; r >= 0; --r) {
        for (int k = r + 1; k < size; ++k)
            v[std::size_t(r)] -= m[std::size_t(r) * size + k] * v[std::size_t(k)];
        v[std::size_t(r)] /= m[std::size_t(r) * size + r];
    }
    return v;
}

// The filtered system solved densely: dv = z + S y with (S A S + I - S) y = S (b - A z).
std::vector<vec3> FilteredDenseSolve(const BlockSparseMatrix& a, const std::vector<Block3>& filter,
                                     const std::vector<vec3>& z, const std::vector<vec3>& b)
{
    const int n = int(a.GetRowCount()), size = 3 * n;
    auto entry = [&](int i, int j, int r, int c) {
        const int64_t slot = a.FindSlot(uint32_t(i), uint32_t(j));
        return slot >= 0 ? double(a[std::size_t(slot)].m[3 * r + c]) : 0.0;
    };
    auto s = [&](int i, int r, int c) { return double(filter[std::size_t(i)].m[3 * r + c]); };
    std::vector<double> m(std::size_t(size) * size, 0.0), v(std::size_t(size), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (a.FindSlot(uint32_t(i), uint32_t(j)) < 0)
                continue;
            // (S_i A_ij S_j)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    double sum = 0.0;
                    for (int p = 0; p < 3; ++p)
                        for (int q = 0; q < 3; ++q)
                            sum += s(i, r, p) * entry(i, j, p, q) * s(j, q, c);
                    m[std::size_t(3 * i + r) * size + 3 * j + c] += sum;
                }
            // S_i (b_i - A_ij z_j)
            for (int r = 0; r < 3; ++r)
                for (int p = 0; p < 3; ++p)
                    for (int q = 0; q < 3; ++q)
                        v[std::size_t(3 * i + r)] -=
                            s(i, r, p) * entry(i, j, p, q) * z[std::size_t(j)][q];
        }
    for (int i = 0; i < n; ++i)
        for (int r = 0; r < 3; ++r) {
            for (int p = 0; p < 3; ++p)
                v[std::size_t(3 * i + r)] += s(i, r, p) * b[std::size_t(i)][p];
            for (int c = 0; c < 3; ++c)
                m[std::size_t(3 * i + r) * size + 3 * i + c] += (r == c ? 1.0 : 0.0) - s(i, r, c);
        }
    const std::vector<double> y = GaussianSolve(m, v, size);
    std::vector<vec3> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        vec3 sy;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                sy[r] += float(s(i, r, c) * y[std::size_t(3 * i + c)]);
        out[std::size_t(i)] = z[std::size_t(i)] + sy;
    }
    return out;
}

float LargestBlockDifference(const std::vector<vec3>& a, const std::vector<vec3>& b)
{
    float largest = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, (a[i] - b[i]).norm());
    return largest;
}

} // namespace

TEST(BlockSparseMatrixTest, StructureIsSortedSymmetricAndMultipliesAsDense)
{
    SpringGridSystem g = MakeSpringGrid(5, 1);
    const BlockSparseMatrix& a = g.matrix;
    EXPECT_EQ(a.GetRowCount(), 25u);
    // Vertex 6 (interior) is coupled with its 8 neighbours and itself.
    EXPECT_EQ(a.FindSlot(6, 6), a.GetDiagonalSlot(6));
    EXPECT_GE(a.FindSlot(6, 0), 0);
    EXPECT_GE(a.FindSlot(6, 12), 0);
    EXPECT_EQ(a.FindSlot(6, 3), -1);
    EXPECT_EQ(a.FindSlot(25, 0), -1);
    const std::vector<vec3> x = RandomBlockVector(25, 2);
    std::vector<vec3> y;
    a.Multiply(x, y);
    for (uint32_t i = 0; i < 25; ++i) {
        vec3 sum;
        for (uint32_t j = 0; j < 25; ++j) {
            const int64_t slot = a.FindSlot(i, j);
            if (slot >= 0)
                sum += a[std::size_t(slot)] * x[j];
        }
        EXPECT_LT((y[i] - sum).norm(), 1e-3f * std::max(sum.norm(), 1.0f));
    }
}

TEST(BlockSparseMatrixTest, FilteredSolveMatchesTheDenseSolutionWithAndWithoutAggregates)
{
    // Without aggregates (block Jacobi) the preconditioned residual understates the error
    // of so stiff a system, so that solve runs to its iteration count and ends at the
    // float precision of its recurrences (b is up to 173 long, dv up to about 100).
    struct Case {
        bool patches;
        float tolerance, dvError, residualError;
    };
    for (const Case& c : {Case{false, 0.0f, 0.1f, 2.0f}, Case{true, 1e-6f, 1e-3f, 0.05f}}) {
        SpringGridSystem g = MakeSpringGrid(12, 3);
        if (c.patches)
            SetSquarePatches(g);
        const int n = 144;
        std::vector<Block3> filter;
        std::vector<vec3> z;
        MakeHeldAndContactFilters(n, filter, z);
        const std::vector<vec3> b = RandomBlockVector(n, 4);
        std::vector<vec3> dv, residual;
        const unsigned iterations =
            g.matrix.SolveFiltered(b, filter, z, 0, 3000, c.tolerance, dv, residual);
        if (c.tolerance > 0.0f) {
            EXPECT_LT(iterations, 3000u);
        }
        const std::vector<vec3> expected = FilteredDenseSolve(g.matrix, filter, z, b);
        EXPECT_LT(LargestBlockDifference(dv, expected), c.dvError)
            << "patches " << c.patches << " iterations " << iterations;
        // Held and contact components are the prescribed ones; the residual (the constraint
        // impulses) lies outside each vertex's filter.
        EXPECT_EQ(dv[0], z[0]);
        EXPECT_NEAR(dv[7].y, z[7].y, 1e-6f);
        for (int i = 1; i < n; ++i)
            EXPECT_LT((filter[std::size_t(i)] * residual[std::size_t(i)]).norm(), c.residualError)
                << "vertex " << i << " patches " << c.patches;
    }
}

TEST(BlockSparseMatrixTest, TwoLevelPreconditionerConvergesFasterThanBlockJacobi)
{
    SpringGridSystem plain = MakeSpringGrid(16, 5), two = MakeSpringGrid(16, 5);
    SetSquarePatches(two);
    std::vector<Block3> filter;
    std::vector<vec3> z;
    MakeHeldAndContactFilters(256, filter, z);
    const std::vector<vec3> b = RandomBlockVector(256, 6);
    std::vector<vec3> dv, residual;
    const unsigned jacobi = plain.matrix.SolveFiltered(b, filter, z, 0, 5000, 1e-4f, dv, residual);
    const unsigned twoLevel = two.matrix.SolveFiltered(b, filter, z, 0, 5000, 1e-4f, dv, residual);
    EXPECT_LT(2 * twoLevel, jacobi);
}

TEST(BlockSparseMatrixTest, ThreadsGiveTheSameSolutionAsOne)
{
    // 48 x 48 = 2304 rows: enough for the parallel path.
    SpringGridSystem g = MakeSpringGrid(48, 7);
    SetSquarePatches(g);
    const int n = 48 * 48;
    std::vector<Block3> filter;
    std::vector<vec3> z;
    MakeHeldAndContactFilters(n, filter, z);
    const std::vector<vec3> b = RandomBlockVector(n, 8);
    const int threads = omp_get_max_threads();
    std::vector<vec3> one, many, residual;
    omp_set_num_threads(1);
    g.matrix.SolveFiltered(b, filter, z, 0, 3000, 1e-5f, one, residual);
    omp_set_num_threads(4);
    g.matrix.SolveFiltered(b, filter, z, 0, 3000, 1e-5f, many, residual);
    omp_set_num_threads(threads);
    EXPECT_LT(LargestBlockDifference(one, many), 1e-3f);
}
