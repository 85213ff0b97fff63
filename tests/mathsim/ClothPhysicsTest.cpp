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
    vec3 p[4] = {vec3(0.3f, 1.0f, 0.2f), vec3(0.6f, -1.0f, 0.5f), vec3(0, 0, 0),
                 vec3(1.0f, 0.1f, 0.0f)};
    vec3 g[4];
    const float angle = ClothPhysics::DihedralAngle(p, g);
    EXPECT_GT(std::fabs(angle), 0.1f);
    const float kEps = 1e-3f;
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 3; ++k) {
            vec3 q[4] = {p[0], p[1], p[2], p[3]}, unused[4];
            q[v][k] += kEps;
            const float plus = ClothPhysics::DihedralAngle(q, unused);
            q[v][k] -= 2 * kEps;
            const float minus = ClothPhysics::DihedralAngle(q, unused);
            EXPECT_NEAR(g[v][k], (plus - minus) / (2 * kEps), 2e-3f)
                << "vertex " << v << " axis " << k;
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

namespace {

// A 40 x 100 mm strip hanging from its top row with a load on its bottom row (load per
// bottom vertex, g); returns the elongation of its centre line.
float HangingStripElongation(const PhysicalProperty& fabric, float grainAngle, float load = 2.0f)
{
    ClothPhysics cloth;
    const TriangleMesh strip = Grid(4, 10, 10.0f, vec3(0, 1000, 0), vec3(1, 0, 0), vec3(0, -1, 0));
    MakeCloth(cloth, strip, fabric, grainAngle);
    for (uint32_t i = 0; i <= 4; ++i) {
        cloth.m_vConstraint[i] = ClothPhysics::kCodeFixed;
        cloth.m_vAddedMass[50 + i] = load; // 10 g on the bottom row by default
    }
    cloth.ComputeMass();
    DeforTessalProperty property = NoGround();
    property.m_bSelfCollision = false;
    for (int step = 0; step < 120; ++step)
        cloth.Step(kStep, property, 2);
    return (cloth.m_vPosition[2].y - cloth.m_vPosition[52].y) - 100.0f;
}

} // namespace

TEST(ClothPhysicsTest, StifferFabricStretchesLessAndWarpDiffersFromWeft)
{
    PhysicalProperty soft;
    soft.m_fSuK = 20000.0f;
    soft.m_fSvK = 80000.0f;
    PhysicalProperty stiff = soft;
    stiff.m_fSuK *= 4.0f;
    stiff.m_fSvK *= 4.0f;
    // Grain 0: the weft runs across the strip, the warp along it (the load direction).
    const float warpLoaded = HangingStripElongation(soft, 0.0f);
    const float weftLoaded = HangingStripElongation(soft, 90.0f);
    const float stiffWarp = HangingStripElongation(stiff, 0.0f);
    EXPECT_GT(warpLoaded, 0.1f);
    // The load of 10 g pulls with 98066.5 g mm/s^2 on 40 mm of width: strain F / (40 k) over
    // 100 mm gives 3.1 mm for the warp; the weft, four times softer, four times that.
    EXPECT_NEAR(warpLoaded, 100.0f * 98066.5f / 40.0f / 80000.0f, 0.15f);
    EXPECT_NEAR(weftLoaded / warpLoaded, 4.0f, 0.8f);
    EXPECT_NEAR(warpLoaded / stiffWarp, 4.0f, 0.8f);
}

TEST(ClothPhysicsTest, StretchBeyondTheFabricsLimitIsTakenBackWithinTheStep)
{
    // The strip's own 0.6 g hang from its top with 147 g/s^2 (mN/m) over its 40 mm of
    // width: a warp of 100 g/s^2 would stretch by more than 100 % at the top; the limit of
    // so limp a fabric is 10 %. The sweeps of one step take back most of the excess (along
    // a strip of ten rows Gauss-Seidel leaves some for the next steps), so the strip ends
    // within twice its limit instead of more than doubling its length.
    PhysicalProperty limp;
    limp.m_fSvK = 100.0f;
    const float elongation = HangingStripElongation(limp, 0.0f, 0.0f);
    EXPECT_GT(elongation, 3.0f);
    EXPECT_LT(elongation, 2.0f * 100.0f * ClothPhysics::kStrainLimit);
    // Stiff fabric is limited closer to its rest length, but never below what it carries.
    EXPECT_NEAR(ClothPhysics::StrainLimit(2000.0f), ClothPhysics::kStrainLimit, 1e-6f);
    EXPECT_NEAR(ClothPhysics::StrainLimit(1e8f), ClothPhysics::kStrainLimitLowest, 1e-6f);
    EXPECT_LT(ClothPhysics::StrainLimit(PhysicalProperty().m_fSuK), 0.02f);
}

TEST(ClothPhysicsTest, StrainIsMeasuredAlongWeftWarpAndBiasAndAsShearAngle)
{
    // A flat sheet (weft along x, warp along z) mapped affinely: every triangle has the
    // same strain, so the largest and the 99th percentile agree.
    const float t = std::tan(10.0f * 3.14159265f / 180.0f);
    struct Case {
        const char* name;
        float xx, xz, zz; // x' = xx x + xz z, z' = zz z
        float weft, warp, bias, shear;
    };
    const Case cases[] = {
        {"at rest", 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"stretched", 1.02f, 0.0f, 1.01f, 0.02f, 0.01f, std::sqrt((1.0404f + 1.0201f) / 2) - 1, 0},
        {"sheared by 10 degrees", 1.0f, t, 1.0f, 0.0f,
         1.0f / std::cos(10.0f * 3.14159265f / 180.0f) - 1,
         std::sqrt(((1 + t) * (1 + t) + 1) / 2) - 1, 10.0f},
    };
    for (const Case& c : cases) {
        ClothPhysics cloth;
        const TriangleMesh sheet = Grid(10, 10, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
        MakeCloth(cloth, sheet, PhysicalProperty());
        for (vec3& p : cloth.m_vPosition)
            p = vec3(c.xx * p.x + c.xz * p.z, p.y, c.zz * p.z);
        const ClothPhysics::StrainSummary s = cloth.SummarizeStrain();
        const float expected[ClothPhysics::kMeasureCount] = {c.weft, c.warp, c.bias, c.shear};
        for (int m = 0; m < ClothPhysics::kMeasureCount; ++m) {
            const float tolerance = m == ClothPhysics::kShearAngle ? 0.01f : 1e-4f;
            EXPECT_NEAR(s.maximum[m], expected[m], tolerance) << c.name << " measure " << m;
            EXPECT_NEAR(s.percentile99[m], expected[m], tolerance) << c.name << " measure " << m;
        }
    }
    // One corner pulled out: its two triangles set the largest stretch, the 99th
    // percentile (the third largest of 200) stays at rest.
    ClothPhysics cloth;
    const TriangleMesh sheet = Grid(10, 10, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    MakeCloth(cloth, sheet, PhysicalProperty());
    cloth.m_vPosition[0].x -= 1.0f;
    const ClothPhysics::StrainSummary s = cloth.SummarizeStrain();
    EXPECT_NEAR(s.maximum[ClothPhysics::kWeftStretch], 0.1f, 1e-4f);
    EXPECT_NEAR(s.percentile99[ClothPhysics::kWeftStretch], 0.0f, 1e-5f);
}

TEST(ClothPhysicsTest, FabricWithoutCurvesIsLinear)
{
    // Default cotton: warp 300000 g/s^2. 10 g over the strip's 40 mm of width pull with
    // 2452 g/s^2, a stretch of 0.82 % (within the 1 % strain limit); 50 g pull five times as
    // hard, 4.1 %: no stiffening is added beyond the limit, whose sweeps only trim a
    // steady load's stretch a little.
    const PhysicalProperty cotton;
    const float linear = 100.0f * 98066.5f / 40.0f / cotton.m_fSvK;
    EXPECT_NEAR(HangingStripElongation(cotton, 0.0f), linear, 0.1f);
    const float heavy = HangingStripElongation(cotton, 0.0f, 10.0f);
    EXPECT_GT(heavy, 0.85f * 5.0f * linear);
    EXPECT_LT(heavy, 1.05f * 5.0f * linear);
}

namespace {

struct DropResult {
    unsigned penetrations = 0;
    float lowest = 0.0f;  // lowest cloth y
    float centreY = 0.0f; // y of the sheet's centre vertex
    double energy = 0.0;
};

// A 16 x 16 sheet of 15 mm cells dropped from height onto a body.
DropResult Drop(const TriangleMesh& body, float height, int steps)
{
    ClothPhysics cloth;
    const TriangleMesh sheet =
        Grid(16, 16, 15.0f, vec3(-120, height, -120), vec3(1, 0, 0), vec3(0, 0, 1));
    MakeCloth(cloth, sheet, PhysicalProperty());
    cloth.m_vCollider.push_back(Collider(body, 3.0f, 0.5f));
    DeforTessalProperty property = NoGround();
    for (int step = 0; step < steps; ++step)
        cloth.Step(kStep, property, 2);
    DropResult r;
    r.penetrations = cloth.CountPenetrations(0.05f);
    r.lowest = 1e9f;
    for (const vec3& p : cloth.m_vPosition)
        r.lowest = std::min(r.lowest, p.y);
    r.centreY = cloth.m_vPosition[8 * 17 + 8].y;
    r.energy = KineticEnergy(cloth);
    return r;
}

} // namespace

TEST(ClothPhysicsTest, SheetDroppedOnSphereRestsOnItWithNoVertexInside)
{
    const TriangleMesh sphere = Sphere(vec3(0, 0, 0), 80.0f, 24, 16);
    const DropResult r = Drop(sphere, 100.0f, 60);
    EXPECT_EQ(r.penetrations, 0u);
    // The centre rests on top: sphere radius (less the facets) plus skin and half thickness.
    EXPECT_GT(r.centreY, 78.0f);
    EXPECT_LT(r.centreY, 86.0f);
    // Draped down the sides, below the top.
    EXPECT_LT(r.lowest, 40.0f);
}

TEST(ClothPhysicsTest, SheetDroppedOnBoxRestsOnItWithNoVertexInside)
{
    const TriangleMesh box = Box(vec3(-50, -100, -50), vec3(50, 0, 50), 4);
    const DropResult r = Drop(box, 30.0f, 60);
    EXPECT_EQ(r.penetrations, 0u);
    EXPECT_GT(r.centreY, 2.5f);
    EXPECT_LT(r.centreY, 7.0f);
    EXPECT_LT(r.lowest, -20.0f);
}

namespace {

// A sheet lying on a plane tilted by 20 degrees about z; returns how far its centre moved
// in the given number of steps.
float SlideOnSlope(float friction, int steps)
{
    const float angle = 20.0f * 3.14159265f / 180.0f;
    const vec3 down(std::cos(angle), -std::sin(angle), 0.0f); // along the slope
    const vec3 across(0, 0, 1);
    TriangleMesh plane =
        Grid(2, 2, 300.0f, vec3(0, 0, 0) - down * 300.0f - across * 300.0f, down, across);
    // Grid winding gives normals along down x across; the slope's upper side is the other.
    for (std::size_t t = 0; t < plane.triangles.size(); t += 3)
        std::swap(plane.triangles[t + 1], plane.triangles[t + 2]);
    const vec3 normal = cross(across, down);
    ClothPhysics cloth;
    PhysicalProperty fabric;
    fabric.m_fFriction = friction;
    const vec3 origin = vec3(0, 0, 0) - down * 50.0f - across * 50.0f + normal * 3.2f;
    const TriangleMesh sheet = Grid(10, 10, 10.0f, origin, down, across);
    MakeCloth(cloth, sheet, fabric);
    cloth.m_vCollider.push_back(Collider(plane, 3.0f, friction));
    DeforTessalProperty property = NoGround();
    const vec3 before = cloth.m_vPosition[60];
    for (int step = 0; step < steps; ++step)
        cloth.Step(kStep, property, 2);
    EXPECT_EQ(cloth.CountPenetrations(0.05f), 0u);
    return (cloth.m_vPosition[60] - before).norm();
}

} // namespace

TEST(ClothPhysicsTest, FrictionHoldsASheetOnASlopeThatItSlidesDownWithoutFriction)
{
    // tan 20 degrees = 0.36: a coefficient of 0.8 holds the sheet for a second; without
    // friction it slides g sin 20 t^2 / 2, about 190 mm in a third of a second.
    EXPECT_LT(SlideOnSlope(0.8f, 30), 1.0f);
    EXPECT_GT(SlideOnSlope(0.0f, 10), 150.0f);
}

TEST(ClothPhysicsTest, KeptBoundaryStaysWhileTheStretchedInsideContracts)
{
    // A flat 8 x 8 sheet stretched by a tenth beyond its rest shape, its centre pulled aside,
    // contracts in 2D deformation; with the boundary kept, the outline's vertices stay exactly
    // where they were while the centre moves back.
    const TriangleMesh rest = Grid(8, 8, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "boundary kept" : "boundary free");
        ClothPhysics cloth;
        MakeCloth(cloth, rest, PhysicalProperty());
        for (vec3& p : cloth.m_vPosition)
            p = (p - vec3(40, 0, 40)) * 1.1f + vec3(40, 0, 40);
        cloth.m_vPosition[4 * 9 + 4] += vec3(3, 0, 3); // the centre pulled aside
        const std::vector<vec3> start = cloth.m_vPosition;
        DeforTessalProperty property;
        property.SetFor2DDeformationSimulation(keep, false);
        for (int step = 0; step < 10; ++step)
            cloth.Step(kStep, property, 0);
        unsigned boundary = 0;
        float boundaryMove = 0.0f, insideMove = 0.0f;
        for (uint32_t i = 0; i < cloth.GetVertexCount(); ++i) {
            const float move = (cloth.m_vPosition[i] - start[i]).norm();
            if (cloth.IsOnBoundary(i)) {
                ++boundary;
                boundaryMove = std::max(boundaryMove, move);
            } else {
                insideMove = std::max(insideMove, move);
            }
        }
        EXPECT_EQ(boundary, 4u * 8u); // the outline of a 9 x 9 grid of vertices
        if (keep) {
            EXPECT_EQ(boundaryMove, 0.0f);
            EXPECT_GT(insideMove, 1.0f);
        } else {
            EXPECT_GT(boundaryMove, 1.0f);
        }
    }
}

TEST(ClothPhysicsTest, PressurePushesTheSheetAlongItsNormalWithPressureTimesArea)
{
    // Grid triangles turn counter-clockwise around -y. With no gravity, a pressure p on a
    // fabric of density rho accelerates the sheet by a = p / rho along the normal: 0.15 Pa on
    // 0.00015 g/mm^2 is 1000 mm/s^2. Ten backward Euler steps of h move it a h^2 (1 + ... +
    // 10) = 61.1 mm, a little less with the air's drag.
    const TriangleMesh sheet = Grid(8, 8, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    const struct {
        float pressure;
        float lowest, highest; // mean travel along y after 10 steps
    } cases[] = {{0.15f, -61.2f, -58.0f}, {-0.15f, 58.0f, 61.2f}, {0.0f, -1e-3f, 1e-3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        ClothPhysics cloth;
        const PhysicalProperty fabric;
        ASSERT_FLOAT_EQ(fabric.m_fDensity, 0.00015f);
        MakeCloth(cloth, sheet, fabric);
        for (DeforTessalTriangle& d : cloth.m_vTriangleData)
            d.m_fPressure = c.pressure;
        DeforTessalProperty property = NoGround();
        property.m_v3Gravity = vec3();
        for (int step = 0; step < 10; ++step)
            cloth.Step(kStep, property, 2);
        double travel = 0.0;
        for (uint32_t i = 0; i < cloth.GetVertexCount(); ++i)
            travel += cloth.m_vPosition[i].y - sheet.positions[i].y;
        travel /= cloth.GetVertexCount();
        EXPECT_GT(travel, c.lowest);
        EXPECT_LT(travel, c.highest);
    }
}

TEST(ClothPhysicsTest, SelfCollisionPushesTheHigherLayerAndLeavesTheLowerInPlace)
{
    // A small sheet lies 0.1 mm over a larger one, closer than their thicknesses allow.
    // Same layer: both give way. Upper sheet on a higher layer: it takes the whole push and
    // the lower sheet stays. Upper sheet on a lower layer: the sheet under it takes the push.
    TriangleMesh both = Grid(6, 6, 10.0f, vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1));
    const uint32_t lowerVertices = uint32_t(both.positions.size());
    const uint32_t lowerTriangles = uint32_t(both.triangles.size() / 3);
    const TriangleMesh upper = Grid(4, 4, 10.0f, vec3(13, 0.1f, 11), vec3(1, 0, 0), vec3(0, 0, 1));
    both.positions.insert(both.positions.end(), upper.positions.begin(), upper.positions.end());
    for (uint32_t v : upper.triangles)
        both.triangles.push_back(v + lowerVertices);
    const struct {
        const char* name;
        uint32_t lowerLayer, upperLayer;
        bool lowerMoves, upperMoves;
    } cases[] = {{"same layer", 1, 1, true, true},
                 {"upper sheet higher", 1, 2, false, true},
                 {"upper sheet lower", 2, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClothPhysics cloth;
        MakeCloth(cloth, both, PhysicalProperty());
        for (uint32_t t = 0; t < cloth.GetTriangleCount(); ++t)
            cloth.m_vTriangleData[t].m_uiLayer = t < lowerTriangles ? c.lowerLayer : c.upperLayer;
        DeforTessalProperty property = NoGround();
        property.m_v3Gravity = vec3();
        property.m_bSelfCollision = true;
        cloth.Step(kStep, property, 2);
        float lowerMove = 0.0f, upperMove = 0.0f;
        for (uint32_t i = 0; i < cloth.GetVertexCount(); ++i) {
            const float move = std::fabs(cloth.m_vPosition[i].y - both.positions[i].y);
            float& largest = i < lowerVertices ? lowerMove : upperMove;
            largest = std::max(largest, move);
        }
        EXPECT_EQ(lowerMove > 0.01f, c.lowerMoves) << lowerMove;
        EXPECT_EQ(upperMove > 0.01f, c.upperMoves) << upperMove;
        if (!c.lowerMoves || !c.upperMoves) {
            EXPECT_LT(std::min(lowerMove, upperMove), 1e-6f);
        }
        // The sheets end apart by (nearly) their thicknesses together.
        const float need = cloth.HalfThickness(0) + cloth.HalfThickness(lowerVertices);
        const float gap = cloth.m_vPosition[lowerVertices + 12].y - cloth.m_vPosition[3 * 7 + 3].y;
        EXPECT_GT(gap, 0.8f * need);
    }
}
