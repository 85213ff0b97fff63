#include "ClothScenes.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/Mesh.h"
#include "mathsim/solver/DeforTessal.h"
#include "mathsim/solver/PiecewiseFunction.h"
#include "mathsim/solver/TackSpring.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace clothscene;

namespace {

DeforTessalProperty Settings()
{
    DeforTessalProperty p;
    p.m_bGroundCollision = false;
    return p;
}

// The plain build of a grid, with the given settings.
void BuildSimple(DeforTessal& solver, const TriangleMesh& mesh,
                 const std::vector<Mesh*>& bodies = {})
{
    ASSERT_TRUE(solver.CreateSimple(unsigned(mesh.positions.size()), mesh.positions.data(),
                                    unsigned(mesh.triangles.size() / 3), mesh.triangles.data(),
                                    bodies, 1));
    solver.SetDeforTessalProperty(Settings());
}

std::unique_ptr<Mesh> MakeMesh(const TriangleMesh& m)
{
    auto mesh = std::make_unique<Mesh>();
    EXPECT_TRUE(
        mesh->Create(m.positions, std::vector<unsigned>(m.triangles.begin(), m.triangles.end())));
    return mesh;
}

} // namespace

TEST(DeforTessalTest, SimpleBuildHasEdgeSpringsAndPinsHoldExactly)
{
    DeforTessal solver;
    const TriangleMesh sheet = Grid(4, 4, 10.0f, vec3(0, 300, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    BuildSimple(solver, sheet);
    EXPECT_EQ(solver.GetTotalVertexCount(), 25u);
    EXPECT_EQ(solver.GetSpringCount(), solver.GetEdges().size());
    EXPECT_EQ(solver.GetBendingWingCount(), 0u);
    solver.FixConstraint(0, DeforTessal::kConstraintHold);
    solver.FixConstraint(4, DeforTessal::kConstraintHold);
    for (int step = 0; step < 20; ++step)
        solver.Simulation(DeforTessal::kModeDraping);
    EXPECT_EQ(solver.GetPositionArray()[0], sheet.positions[0]);
    EXPECT_EQ(solver.GetPositionArray()[4], sheet.positions[4]);
    EXPECT_LT(solver.GetPositionArray()[24].y, 290.0f);
    // The mesh base shows the solver's positions.
    EXPECT_EQ(solver.GetPositions()[24], solver.GetPositionArray()[24]);
    EXPECT_EQ(solver.GetConstraintArray()[0], DeforTessal::kConstraintHold);
    // Code 0 frees the vertex: it falls.
    solver.ReleaseConstraint(0);
    solver.FixConstraint(4, 0);
    for (int step = 0; step < 5; ++step)
        solver.Simulation(DeforTessal::kModeDraping);
    EXPECT_LT(solver.GetPositionArray()[0].y, 299.0f);
    // Folding mode has no gravity: a sheet at rest stays.
    DeforTessal folding;
    BuildSimple(folding, sheet);
    folding.Simulation(DeforTessal::kModeFolding);
    EXPECT_NEAR(folding.GetPositionArray()[12].y, 300.0f, 1e-3f);
}

TEST(DeforTessalTest, CreateRefusesInconsistentInput)
{
    DeforTessal solver;
    const TriangleMesh sheet = Grid(1, 1, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    std::vector<uint32_t> bad = sheet.triangles;
    bad[2] = 99;
    EXPECT_FALSE(solver.CreateSimple(4, sheet.positions.data(), 2, bad.data(), {}, 1));
    EXPECT_EQ(solver.GetTotalVertexCount(), 0u);
    solver.Simulation(DeforTessal::kModeDraping); // an empty solver does nothing
    EXPECT_FALSE(solver.CreateSimple(4, nullptr, 2, sheet.triangles.data(), {}, 1));
}

TEST(DeforTessalTest, SeamSpringsFollowAllOthersNormalFirst)
{
    DeforTessal solver;
    const TriangleMesh sheet = Grid(2, 2, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    const std::vector<float> angles(9, 0.0f);
    const std::vector<unsigned> layers(8, 1u);
    const unsigned normal[4] = {0, 2, 3, 5};
    const float normalFloats[2] = {0.0f, 0.0f};
    const unsigned offset[2] = {6, 8};
    const float offsetFloats[1] = {1.0f};
    ASSERT_TRUE(solver.Create(
        9, 9, sheet.positions.data(), 0, nullptr, 8, 8, sheet.triangles.data(),
        sheet.triangles.data(), angles.data(), 0, nullptr, 2, normal, normalFloats, 1, offset,
        offsetFloats, layers.data(), 0, nullptr, 0, nullptr, {}, {}, {}, {}, Settings(), 1));
    const unsigned count = solver.GetSpringCount();
    ASSERT_EQ(count, solver.GetEdges().size() + 3);
    const DeforTessalSpring* s = solver.GetSpringArray();
    // Normal pair k is spring k + count - (n + m); offset pair k is spring k + count - m.
    EXPECT_EQ(s[0 + count - 3].m_uiVertex[0], 0u);
    EXPECT_EQ(s[1 + count - 3].m_uiVertex[1], 5u);
    EXPECT_EQ(s[1 + count - 3].m_uiKind, uint32_t(DeforTessalSpring::SEAM));
    EXPECT_EQ(s[0 + count - 1].m_uiKind, uint32_t(DeforTessalSpring::OFFSET_SEAM));
    EXPECT_EQ(s[0 + count - 1].m_fSeamValue, 1.0f);
    // Offset seams rest at the mean cloth thickness.
    EXPECT_NEAR(s[count - 1].m_fRestLength, PhysicalProperty().m_fThickness, 1e-6f);
    EXPECT_EQ(s[count - 3].m_fRestLength, 0.0f);
}

TEST(DeforTessalTest, PanelsSewnAroundACylinderCloseTheirSeam)
{
    // Two panels, 24 x 60 mm, in front of and behind a cylinder of radius 10, sewn along
    // both side edges; no gravity. Each panel spans half the circumference at the skin.
    const float radius = 10.0f;
    const TriangleMesh body = Cylinder(radius, -40.0f, 40.0f, 24, 4);
    std::unique_ptr<Mesh> cylinder = MakeMesh(body);
    const int nx = 8, ny = 6;
    const float width = 3.14159265f * (radius + 1.0f);
    const float spacing = width / nx;
    TriangleMesh both = Grid(nx, ny, spacing, vec3(-width / 2, -ny * spacing / 2, 20.0f),
                             vec3(1, 0, 0), vec3(0, 1, 0));
    const TriangleMesh back = Grid(nx, ny, spacing, vec3(width / 2, -ny * spacing / 2, -20.0f),
                                   vec3(-1, 0, 0), vec3(0, 1, 0));
    const unsigned base = unsigned(both.positions.size());
    both.positions.insert(both.positions.end(), back.positions.begin(), back.positions.end());
    for (uint32_t i : back.triangles)
        both.triangles.push_back(i + base);
    std::vector<unsigned> pairs;
    for (int j = 0; j <= ny; ++j) {
        const unsigned row = unsigned(j * (nx + 1));
        pairs.insert(pairs.end(), {row, base + row + unsigned(nx)}); // front left to back's far end
        pairs.insert(pairs.end(), {row + unsigned(nx), base + row});
    }
    const unsigned n = unsigned(both.positions.size()), t = unsigned(both.triangles.size() / 3);
    const std::vector<float> angles(n, 0.0f), floats(pairs.size() / 2, 0.0f);
    const std::vector<unsigned> layers(t, 1u);
    const std::vector<BendingWing> wings = Wings(both.triangles);
    DeforTessalProperty settings = Settings();
    settings.m_v3Gravity = vec3();
    settings.m_fDrapingSeamScale = 10.0f;
    DeforTessal solver;
    ASSERT_TRUE(solver.Create(n, n, both.positions.data(), 0, nullptr, t, t, both.triangles.data(),
                              both.triangles.data(), angles.data(), unsigned(wings.size()),
                              wings.data(), unsigned(pairs.size() / 2), pairs.data(), floats.data(),
                              0, nullptr, nullptr, layers.data(), 0, nullptr, 0, nullptr,
                              {cylinder.get()}, {}, {}, {}, settings, 1));
    for (int step = 0; step < 60; ++step)
        solver.Simulation(DeforTessal::kModeDraping);
    float gap = 0.0f;
    for (std::size_t k = 0; k < pairs.size(); k += 2)
        gap = std::max(
            gap,
            (solver.GetPositionArray()[pairs[k]] - solver.GetPositionArray()[pairs[k + 1]]).norm());
    EXPECT_LT(gap, 1.0f);
    EXPECT_EQ(solver.CountPenetrations(0.05f), 0u);
}

TEST(DeforTessalTest, SkinAttachedVertexFollowsAMovingMesh)
{
    TriangleMesh plate = Grid(1, 1, 100.0f, vec3(-50, 0, -50), vec3(1, 0, 0), vec3(0, 0, 1));
    std::unique_ptr<Mesh> body = MakeMesh(plate);
    body->SetCollidable(false);
    DeforTessal solver;
    const TriangleMesh sheet = Grid(4, 4, 10.0f, vec3(-20, 0, -20), vec3(1, 0, 0), vec3(0, 0, 1));
    BuildSimple(solver, sheet, {body.get()});
    const vec3 weights(0.2f, 0.3f, 0.5f);
    solver.AttachVertexToSkin(0, 12, 1, weights);
    for (int step = 1; step <= 10; ++step) {
        // The plate moves up and sideways; the vertex must be on its point after each step.
        vec3* p = body->GetPositions();
        for (unsigned i = 0; i < body->GetVertexCount(); ++i)
            p[i] += vec3(3.0f, 5.0f, 0.0f);
        solver.Simulation(DeforTessal::kModeDraping);
        const vec3 target = body->GetPosition(1, weights);
        EXPECT_NEAR((solver.GetPositionArray()[12] - target).norm(), 0.0f, 1e-4f)
            << "step " << step;
    }
    // Detached, it is free again; a removed mesh ends the attachment too.
    solver.DetachVertexFromSkin(12);
    const vec3 before = solver.GetPositionArray()[12];
    solver.Simulation(DeforTessal::kModeDraping);
    EXPECT_NE(solver.GetPositionArray()[12], before);
    solver.AttachVertexToSkin(0, 12, 1, weights);
    solver.DeleteColMesh(body.get());
    EXPECT_TRUE(solver.m_ColMeshList.empty());
    solver.Simulation(DeforTessal::kModeDraping);
}

namespace {

std::vector<vec3> RunSphereDrape()
{
    const TriangleMesh sphere = Sphere(vec3(0, 0, 0), 40.0f, 16, 10);
    std::unique_ptr<Mesh> body = MakeMesh(sphere);
    const TriangleMesh sheet =
        Grid(10, 10, 10.0f, vec3(-50, 45, -50), vec3(1, 0, 0), vec3(0, 0, 1));
    DeforTessal solver;
    BuildSimple(solver, sheet, {body.get()});
    for (int step = 0; step < 15; ++step)
        solver.Simulation(DeforTessal::kModeDraping);
    return std::vector<vec3>(solver.GetPositionArray(),
                             solver.GetPositionArray() + solver.GetTotalVertexCount());
}

} // namespace

TEST(DeforTessalTest, SameInputTwiceGivesTheSameResultWithOneThread)
{
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    const std::vector<vec3> first = RunSphereDrape();
    const std::vector<vec3> second = RunSphereDrape();
    omp_set_num_threads(threads);
    ASSERT_EQ(first.size(), second.size());
    bool moved = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "vertex " << i;
        moved = moved || first[i].y < 40.0f;
    }
    EXPECT_TRUE(moved);
}

TEST(DeforTessalTest, TriangleSettersChangeExactlyTheListedTriangles)
{
    DeforTessal solver;
    const TriangleMesh sheet = Grid(2, 1, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    BuildSimple(solver, sheet);
    const unsigned listed[2] = {1, 99};
    const float before = solver.GetTriangleArray()[0].m_fBuK;
    solver.SetBuK(2, listed, 1234.0f);
    EXPECT_EQ(solver.GetTriangleArray()[1].m_fBuK, 1234.0f);
    EXPECT_EQ(solver.GetTriangleArray()[0].m_fBuK, before);
    solver.SetBuK(0, nullptr, 1.0f); // an empty list is allowed
    solver.IncrementSuK(1, listed, 1e9f, 1000.0f, 10000000.0f);
    EXPECT_EQ(solver.GetTriangleArray()[1].m_fSuK, 10000000.0f);
    solver.IncrementDensity(1, listed, -1.0f, 0.00003f, 0.0021f);
    EXPECT_EQ(solver.GetTriangleArray()[1].m_fDensity, 0.00003f);
    PhysicalProperty denim;
    denim.m_fFriction = 0.9f;
    denim.m_fBvK = 77.0f;
    solver.ReplacePhysicalProperties(1, listed, denim);
    EXPECT_EQ(solver.GetTriangleArray()[1].m_fBvK, 77.0f);
    EXPECT_NE(solver.GetTriangleArray()[2].m_fBvK, 77.0f);
    solver.SetSuK(1, listed, 5000.0f, {{1.0f, 1.0f}, {1.1f, 2.0f}});
    EXPECT_EQ(solver.GetTriangleArray()[1].m_listNonlinearSuK.size(), 2u);
    EXPECT_TRUE(solver.m_bNeedToUpdatePhysicalPropertyGPU);
}

TEST(DeforTessalTest, InternalForcesFollowTheGivenCurves)
{
    // A strip stretched by 10 % along x with its grain along x: the weft curve sets the force.
    DeforTessal solver;
    TriangleMesh strip = Grid(4, 1, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    BuildSimple(solver, strip);
    for (unsigned i = 0; i < solver.GetTotalVertexCount(); ++i)
        solver.GetPositionArray()[i].x *= 1.1f;
    PiecewiseFunction weft, warp, shear;
    for (PiecewiseFunction* f : {&weft, &warp, &shear})
        f->InitializePWFunction(3);
    auto pull = [&]() {
        solver.ComputeInternalForceBasedOnTriangle_CSR(weft, warp, shear, true);
        // Force on the right edge (vertices 4 and 9), pulling back towards -x.
        return -(solver.GetForceArray()[4].x + solver.GetForceArray()[9].x);
    };
    const float base = pull();
    EXPECT_GT(base, 0.0f);
    for (float& v : weft.m_vValue)
        v *= 2.0f;
    EXPECT_NEAR(pull() / base, 2.0f, 1e-3f);
    // Expected: stiffness 20000 at strain 0.1 over the 10 mm width: 20000 g/s^2.
    EXPECT_NEAR(pull(), 2.0f * PiecewiseFunction::kInitialValue * 0.1f * 10.0f, 0.05f * 20000.0f);
    // Positions are not moved by the evaluation.
    EXPECT_NEAR(solver.GetPositionArray()[4].x, 44.0f, 1e-4f);
}

TEST(DeforTessalTest, WingAngleStateRoundTripAndStopState)
{
    DeforTessal solver;
    const TriangleMesh sheet = Grid(1, 1, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    const std::vector<BendingWing> wings = Wings(sheet.triangles);
    const std::vector<float> angles(4, 0.0f);
    const std::vector<unsigned> layers(2, 1u);
    ASSERT_TRUE(solver.Create(4, 4, sheet.positions.data(), 0, nullptr, 2, 2,
                              sheet.triangles.data(), sheet.triangles.data(), angles.data(),
                              unsigned(wings.size()), wings.data(), 0, nullptr, nullptr, 0, nullptr,
                              nullptr, layers.data(), 0, nullptr, 0, nullptr, {}, {}, {}, {},
                              Settings(), 1));
    ASSERT_EQ(solver.GetBendingWingCount(), 1u);
    EXPECT_NEAR(solver.ComputeBendingWingAngle(0), 0.0f, 1e-6f);
    // Lift one tip by its distance from the hinge: a 45 degree fold.
    const BendingWing& wing = solver.GetBendingWingArray()[0];
    vec3& tip = solver.GetPositionArray()[wing.m_uiVertex[1]];
    const vec3 a = solver.GetPositionArray()[wing.m_uiVertex[2]],
               b = solver.GetPositionArray()[wing.m_uiVertex[3]];
    float t = 0.0f;
    const vec3 foot = GetClosestPointOnLine(a, b, tip, t);
    tip.y += (tip - foot).norm();
    EXPECT_NEAR(std::fabs(solver.ComputeBendingWingAngle(0)), std::sin(3.14159265f / 4.0f), 1e-4f);
    EXPECT_EQ(solver.ComputeBendingWingAngle(5), 0.0f);

    solver.GetVelocityArray()[2] = vec3(0, 100, 0);
    solver.SetStopState();
    solver.FixConstraint(0, DeforTessal::kConstraintHold);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(solver.SaveState(f));
    std::rewind(f);
    DeforTessal loaded;
    ASSERT_TRUE(loaded.Load(f, 100, {}, Settings(), 1));
    std::fclose(f);
    EXPECT_EQ(loaded.GetTotalVertexCount(), 4u);
    EXPECT_EQ(loaded.GetPositionArray()[wing.m_uiVertex[1]], tip);
    EXPECT_EQ(loaded.GetConstraintArray()[0], DeforTessal::kConstraintHold);
    FILE* empty = std::tmpfile();
    std::fputs("nothing here", empty);
    std::rewind(empty);
    EXPECT_FALSE(loaded.Load(empty, 100, {}, Settings(), 1));
    std::fclose(empty);
    EXPECT_EQ(loaded.GetTotalVertexCount(), 0u);
}
