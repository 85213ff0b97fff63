#include "mathsim/solver/BlockCholesky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A symmetric block pattern: a grid of side x side block columns, each coupled with its
// eight neighbours, and the matrix's row-major blocks; dense form alongside.
struct BlockSystem {
    std::vector<uint32_t> start, row;
    std::vector<double> values;
    std::vector<double> dense; // row-major, 3n x 3n
    int size = 0;
    double& At(int r, int c) { return dense[std::size_t(r) * size + c]; }
    // |A x - b| / |b|
    double RelativeResidual(const std::vector<double>& x, const std::vector<double>& b)
    {
        double error = 0.0, norm = 0.0;
        for (int r = 0; r < size; ++r) {
            double sum = -b[r];
            for (int c = 0; c < size; ++c)
                sum += At(r, c) * x[c];
            error += sum * sum;
            norm += b[r] * b[r];
        }
        return std::sqrt(error / norm);
    }
};

BlockSystem GridSystem(int side, double diagonalShift, unsigned seed)
{
    const int n = side * side;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    BlockSystem s;
    s.size = 3 * n;
    s.dense.assign(std::size_t(s.size) * s.size, 0.0);
    // Random symmetric couplings, then a diagonal large enough (or not) for definiteness.
    for (int c = 0; c < n; ++c)
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const double v = uniform(random);
                s.At(3 * c + a, 3 * c + b) = v;
                s.At(3 * c + b, 3 * c + a) = v;
            }
    for (int c = 0; c < n; ++c)
        for (int r = c + 1; r < n; ++r) {
            const int dx = std::abs(r % side - c % side), dy = std::abs(r / side - c / side);
            if (dx > 1 || dy > 1)
                continue;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const double v = uniform(random);
                    s.At(3 * r + a, 3 * c + b) = v;
                    s.At(3 * c + b, 3 * r + a) = v;
                }
        }
    for (int i = 0; i < 3 * n; ++i)
        s.At(i, i) = diagonalShift;
    s.start.push_back(0);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int dx = std::abs(r % side - c % side), dy = std::abs(r / side - c / side);
            if (dx > 1 || dy > 1)
                continue;
            s.row.push_back(uint32_t(r));
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    s.values.push_back(s.At(3 * r + a, 3 * c + b));
        }
        s.start.push_back(uint32_t(s.row.size()));
    }
    return s;
}

} // namespace

TEST(BlockCholeskyTest, SolvesLikeADenseFactorAndAgainAfterNewValues)
{
    BlockSystem s = GridSystem(9, 30.0, 7);
    BlockCholesky factor;
    factor.Analyse(s.start, s.row);
    ASSERT_EQ(factor.GetBlockCount(), 81u);
    // Fill-in: more blocks than the lower half of the pattern, fewer than a dense factor.
    EXPECT_GT(factor.GetFactorBlockCount(), (s.row.size() + 81) / 2);
    EXPECT_LT(factor.GetFactorBlockCount(), 81u * 82u / 2);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(factor.Factorize(s.values.data()));
        std::vector<double> b(3 * 81);
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = std::sin(0.37 * double(i)) + 0.5;
        std::vector<double> x = b;
        factor.Solve(x.data());
        EXPECT_LT(s.RelativeResidual(x, b), 1e-12) << "round " << round;
        // New values on the same pattern: a stiffer diagonal.
        for (uint32_t c = 0; c < 81; ++c)
            for (uint32_t k = s.start[c]; k < s.start[c + 1]; ++k)
                if (s.row[k] == c)
                    for (int a = 0; a < 3; ++a)
                        s.values[9 * k + 4 * a] += 5.0;
        for (int i = 0; i < s.size; ++i)
            s.At(i, i) += 5.0;
    }
}

TEST(BlockCholeskyTest, RefusesAMatrixThatIsNotPositiveDefinite)
{
    // Two coupled blocks whose coupling outweighs the diagonal: (1, -1, 0, ...) gives a
    // negative energy.
    BlockSystem s;
    s.start = {0, 2, 4};
    s.row = {0, 1, 0, 1};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1},
                 coupling[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    for (const double* block : {identity, coupling, coupling, identity})
        s.values.insert(s.values.end(), block, block + 9);
    BlockCholesky factor;
    factor.Analyse(s.start, s.row);
    EXPECT_FALSE(factor.Factorize(s.values.data()));
}

TEST(BlockCholeskyTest, KeepsTheSolutionOutOfADirectionTheMatrixDoesNotHold)
{
    // Two coupled blocks that hold nothing along z but a rounding error: the solve
    // answers in x and y and leaves z alone.
    BlockSystem s;
    s.start = {0, 2, 4};
    s.row = {0, 1, 0, 1};
    const double diagonal[9] = {4, 0, 0, 0, 4, 0, 0, 0, 1e-12};
    const double coupling[9] = {-1, 0, 0, 0, -1, 0, 0, 0, -1e-12};
    for (const double* block : {diagonal, coupling, coupling, diagonal})
        s.values.insert(s.values.end(), block, block + 9);
    BlockCholesky factor;
    factor.Analyse(s.start, s.row);
    ASSERT_TRUE(factor.Factorize(s.values.data()));
    double x[6] = {3, 6, 1, 3, 6, 1};
    factor.Solve(x);
    // 4 x0 - x1 = 3 and -x0 + 4 x1 = 3 give 1 for both; likewise 2 for y.
    for (int b = 0; b < 2; ++b) {
        EXPECT_NEAR(x[3 * b], 1.0, 1e-12);
        EXPECT_NEAR(x[3 * b + 1], 2.0, 1e-12);
        EXPECT_NEAR(x[3 * b + 2], 0.0, 1e-6);
    }
}

TEST(BlockCholeskyTest, ASmallerPivotThresholdSolvesAWeakButRealDirection)
{
    // Two uncoupled blocks, stiff in x and y, holding 1e-9 along z: below the default
    // threshold z is taken as not held; with a threshold below it, z is solved.
    BlockSystem s;
    s.start = {0, 1, 2};
    s.row = {0, 1};
    const double diagonal[9] = {4, 0, 0, 0, 4, 0, 0, 0, 1e-9};
    for (int k = 0; k < 2; ++k)
        s.values.insert(s.values.end(), diagonal, diagonal + 9);
    struct Case {
        double tinyPivot, z;
    };
    for (const Case& c : {Case{BlockCholesky::kTinyPivot, 0.0}, Case{1e-13, 1e9}}) {
        BlockCholesky factor;
        factor.Analyse(s.start, s.row);
        ASSERT_TRUE(factor.Factorize(s.values.data(), c.tinyPivot));
        double x[6] = {4, 8, 1, 4, 8, 1};
        factor.Solve(x);
        for (int b = 0; b < 2; ++b) {
            EXPECT_NEAR(x[3 * b], 1.0, 1e-9);
            EXPECT_NEAR(x[3 * b + 1], 2.0, 1e-9);
            EXPECT_NEAR(x[3 * b + 2], c.z, 1e-3 * std::max(c.z, 1.0)) << "pivot " << c.tinyPivot;
        }
    }
}
