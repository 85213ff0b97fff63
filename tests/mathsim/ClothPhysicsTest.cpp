#include "ClothScenes.h"

#include "mathsim/solver/ConjugateGradient.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>

using namespace clothscene;

namespace {

const float kStep = 1.0f / 30.0f;

DeforTessalProperty NoGround()
{
    DeforTessalProperty p;
    p.m_bGroundCollision = false;
    return p;
}

} // namespace

TEST(ConjugateGradientTest, SolvesWithSummedEntriesAndKeepsFixedValues)
{
    // [ 4 -1  0 ] x = [ 2 ]     the -1 at (0, 1) is stored as two halves.
    // [-1  4 -1 ]     [ 4 ]
    // [ 0 -1  4 ]     [10 ]
    ConjugateGradient cg(3);
    cg.diag = {4, 4, 4};
    cg.col = {{1, 1}, {0, 2}, {1}};
    cg.val = {{-0.5f, -0.5f}, {-1, -1}, {-1}};
    cg.rhs = {2, 4, 10};
    EXPECT_GT(cg.Solve(0, 1e-6f, true), 0u);
    // Exact solution: x = (1, 2, 3).
    EXPECT_NEAR(cg.x[0], 1.0f, 1e-4f);
    EXPECT_NEAR(cg.x[1], 2.0f, 1e-4f);
    EXPECT_NEAR(cg.x[2], 3.0f, 1e-4f);

    // With x2 fixed at 5, rows 0 and 1 give 4 x0 - x1 = 2, -x0 + 4 x1 = 9.
    cg.x = {0, 0, 5};
    cg.fixed = {false, false, true};
    cg.Solve(0, 1e-6f, false);
    EXPECT_EQ(cg.x[2], 5.0f);
    EXPECT_NEAR(cg.x[0], 17.0f / 15.0f, 1e-4f);
    EXPECT_NEAR(cg.x[1], 38.0f / 15.0f, 1e-4f);
    // A bounded solve stops after its iterations.
    cg.x = {0, 0, 5};
    EXPECT_EQ(cg.Solve(1, 1e-9f, true), 1u);
}

TEST(ClothPhysicsTest, DihedralGradientMatchesFiniteDifferences)
{
    vec3 p[4] = {vec3(0.3f, 1.0f, 0.2f), vec3(0.6f, -1.0f, 0.5f), vec3(0, 0, 0), vec3(1.0f, 0.1f, 0.0f)};
    vec3 g[4];
    const float angle = ClothPhysics::DihedralAngle(p, g);
    EXPECT_GT(std::fabs(angle), 0.1f);
    const float eps = 1e-3f;
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) {
            vec3 q[4] = {p[0], p[1], p[2], p[3]}, unused[4];
            q[v][k] += eps;
            const float plus = ClothPhysics::DihedralAngle(q, unused);
            q[v][k] -= 2 * eps;
            const float minus = ClothPhysics::DihedralAngle(q, unused);
            EXPECT_NEAR(g[v][k], (plus - minus) / (2 * eps), 2e-3f) << "vertex " << v << " axis " << k;
        }
    // A flat wing has angle 0.
    vec3 flat[4] = {vec3(0.5f, 1, 0), vec3(0.5f, -1, 0), vec3(0, 0, 0), vec3(1, 0, 0)};
    EXPECT_NEAR(ClothPhysics::DihedralAngle(flat, g), 0.0f, 1e-6f);
}

TEST(ClothPhysicsTest, PinnedSquareSagsAndComesToRestWithPinsExact)
{
    ClothPhysics cloth;
    const TriangleMesh sheet = Grid(10, 10, 10.0f, vec3(0, 500, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    MakeCloth(cloth, sheet, PhysicalProperty());
    const uint32_t corners[4] = {0, 10, 110, 120};
    for (uint32_t c : corners)
        cloth.m_vConstraint[c] = ClothPhysics::kCodeFixed;
    const DeforTessalProperty property = NoGround();
    double energyEarly = 0.0;
    for (int step = 0; step < 150; ++step) {
        cloth.Step(kStep, property, 2);
        if (step == 10)
            energyEarly = KineticEnergy(cloth);
    }
    const vec3 centreBefore = cloth.m_vPosition[60];
    const ClothPhysics::StepResult last = cloth.Step(kStep, property, 2);
    for (uint32_t c : corners)
        EXPECT_EQ(cloth.m_vPosition[c], sheet.positions[c]);
    const float sag = 500.0f - cloth.m_vPosition[60].y;
    EXPECT_GT(sag, 5.0f);
    EXPECT_LT(sag, 60.0f);
    EXPECT_GT(energyEarly, 0.0);
    // At rest: a kinetic energy far below that of the fall, no drift of the centre.
    EXPECT_LT(KineticEnergy(cloth), energyEarly * 1e-3);
    EXPECT_LT((cloth.m_vPosition[60] - centreBefore).norm(), 0.05f);
    EXPECT_LT(last.maxVelocity, 2.0f);
    // The sheet hangs symmetric about its centre lines.
    EXPECT_NEAR(cloth.m_vPosition[5].y, cloth.m_vPosition[115].y, 0.05f);
    EXPECT_NEAR(cloth.m_vPosition[55].y, cloth.m_vPosition[65].y, 0.05f);
}
