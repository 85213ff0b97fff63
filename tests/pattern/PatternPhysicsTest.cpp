#include "registry/FabricDocumentFixture.h"

#include "cloth/ClothController.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "mathsim/PLIndex.h"
#include "mathsim/solver/DeforTessal.h"
#include "mathsim/solver/DeforTessalTriangle.h"
#include "meshing/Mesh2D.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "render/MatShape.h"
#include "shape/Shape2D.h"
#include "trim/BindingPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::BindingPattern;
using Tessaline::Fabric;
using Tessaline::Pattern;
using Tessaline::PatternList;
using Tessaline::PatternPhysicalProperty;
using Tessaline::Shape2D;

// A garment controller that records the calls of its garment-side hooks.
struct PhysicsRecordingCloth : Tessaline::ClothController {
    void ResetBuKRatio() override { ++bukRatioResets; }
    void ReflectVisualThicknessChange(const std::vector<Pattern*>& patterns) override
    {
        thicknessChanges.push_back(patterns);
    }
    int bukRatioResets = 0;
    std::vector<std::vector<Pattern*>> thicknessChanges;
};

// An editor that records the angles its grain-line gizmo is asked to follow.
struct PhysicsGizmoEditor : Tessaline::PatternEditor {
    void UpdateGrainLineEditGizmo(float angle) override { gizmoAngles.push_back(angle); }
    std::vector<float> gizmoAngles;
};

namespace {

// The flat mesh of every test pattern: two 100 mm squares side by side, split into four
// triangles, and a fifth sliver (1, 6, 4) whose vertex 6 is merged into vertex 1 on the
// patterns that collapse it.
const std::vector<vec2> kMeshPositions = {{0, 0},     {100, 0},   {200, 0},    {0, 100},
                                          {100, 100}, {200, 100}, {100.01f, 0}};
const std::vector<unsigned> kMeshTriangles = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4, 1, 6, 4};
constexpr unsigned kMeshTriangleCount = 5;

void GiveFlatMesh(Pattern& pattern, const std::vector<vec2>& positions,
                  const std::vector<unsigned>& triangles)
{
    auto* p = new vec2[positions.size()];
    std::copy(positions.begin(), positions.end(), p);
    auto* t = new unsigned[triangles.size()];
    std::copy(triangles.begin(), triangles.end(), t);
    const Tessaline::Mesh2D mesh(unsigned(positions.size()), p, unsigned(triangles.size() / 3), t);
    pattern.Mesh2D::CopyMeshData(&mesh);
}

// The weft direction of a solver triangle's rest terms, taken back to the pattern plane
// through the triangle's flat corners: (cos, sin) of the grain angle.
vec2 WeftDirection(const DeforTessalTriangle& triangle, const vec2& p0, const vec2& p1,
                   const vec2& p2)
{
    return p0 * triangle.m_fA[0] + p1 * triangle.m_fA[1] + p2 * triangle.m_fA[2];
}

// The fabric values that reach each solver triangle, and where they land.
struct FabricField {
    const char* name;
    float DeforTessalTriangle::*solverField;
    float (Fabric::*fabricValue)() const;
};

const FabricField kFabricFields[] = {
    {"density", &DeforTessalTriangle::m_fDensity, &Fabric::GetDensity},
    {"SuK", &DeforTessalTriangle::m_fSuK, &Fabric::GetSuK},
    {"SvK", &DeforTessalTriangle::m_fSvK, &Fabric::GetSvK},
    {"HK", &DeforTessalTriangle::m_fHK, &Fabric::GetHK},
    {"BuK", &DeforTessalTriangle::m_fBuK, &Fabric::GetBuK},
    {"BvK", &DeforTessalTriangle::m_fBvK, &Fabric::GetBvK},
    {"BuLR", &DeforTessalTriangle::m_fBuLR, &Fabric::GetBuLR},
    {"BvLR", &DeforTessalTriangle::m_fBvLR, &Fabric::GetBvLR},
    {"IDS", &DeforTessalTriangle::m_fIDS, &Fabric::GetIDS},
    {"friction", &DeforTessalTriangle::m_fFriction, &Fabric::GetFriction},
    {"buckling stiffness u", &DeforTessalTriangle::m_fBuStiffness, &Fabric::GetBucklingStiffnessU},
    {"buckling stiffness v", &DeforTessalTriangle::m_fBvStiffness, &Fabric::GetBucklingStiffnessV},
};

PatternPhysicalProperty Property(float scale)
{
    PatternPhysicalProperty p;
    p.m_fDensity = 0.0002f * scale;
    p.m_fThickness = 0.4f * scale;
    p.m_fSuK = 40000.0f * scale;
    p.m_fSvK = 30000.0f * scale;
    p.m_fHK = 20000.0f * scale;
    p.m_fBuK = 900.0f * scale;
    p.m_fBvK = 800.0f * scale;
    p.m_fBuLR = 0.1f * scale;
    p.m_fBvLR = 0.2f * scale;
    p.m_fIDS = 1.5f * scale;
    p.m_fFriction = 0.3f * scale;
    p.m_fBucklingStiffnessU = 50.0f * scale;
    p.m_fBucklingStiffnessV = 60.0f * scale;
    p.m_listNonlinearSuK = {{1.0f, 1.0f}, {1.1f, 2.0f * scale}};
    return p;
}

} // namespace

// Two patterns of two fabrics in one simulated garment: pattern 0 collapses its sliver
// (merged vertex), pattern 1 keeps it. The solver is our own cloth solver over the welded
// mesh, built in the welding order the garment uses.
class PatternPhysicsFixture : public FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        editor->Detach();
        editor = std::make_unique<PhysicsGizmoEditor>();
        library->GetRoot().AddChild(editor.get());
        denim = NewFabric("Denim");
        denim->SetPatternPhysicalProperty(Property(1.0f));
        silk = NewFabric("Silk");
        silk->SetPatternPhysicalProperty(Property(2.0f));
        first = MakePattern(denim);
        first->GetMergedVertexSets().resize(kMeshPositions.size());
        first->MergeVertex(6, 1);
        second = MakePattern(silk);
        cloth = new PhysicsRecordingCloth;
        library->AddController(cloth);
        cloth->GetPatternList() = {first.get(), second.get()};
        Weld();
        first->ConnectToCloth(cloth);
        second->ConnectToCloth(cloth);
    }

    void TearDown() override
    {
        cloth->GetPatternList().clear();
        for (Pattern* pattern : {first.get(), second.get()})
            pattern->DetachAllChildren();
        inner.clear();
        first.reset();
        second.reset();
        FabricDocumentFixture::TearDown();
    }

    std::unique_ptr<Pattern> MakePattern(const std::shared_ptr<Fabric>& fabric)
    {
        auto pattern = std::make_unique<Pattern>();
        pattern->Shape2D::Create({{0, 0}, {200, 0}, {200, 100}, {0, 100}}, nullptr, true, false,
                                 false);
        pattern->SetFabric(fabric);
        GiveFlatMesh(*pattern, kMeshPositions, kMeshTriangles);
        return pattern;
    }

    // The pattern triangles are mapped in order, the collapsed one refused; the solver
    // gets one triangle per mapped entry, over the vertices of both patterns.
    void Weld()
    {
        PatternList patterns(false);
        patterns.push_back(first.get());
        patterns.push_back(second.get());
        patterns.CreateToSimTriangleIndex();
        std::vector<vec3> positions;
        std::vector<unsigned> triangles;
        for (unsigned p = 0; p < 2; ++p) {
            const unsigned base = unsigned(positions.size());
            for (const vec2& position : kMeshPositions)
                positions.emplace_back(position.x + 300.0f * p, position.y, 0.0f);
            for (unsigned t = 0; t < kMeshTriangleCount; ++t) {
                const int next = int(triangles.size() / 3);
                if (!patterns.AddPLIndexSimTriangleIndexMap(PLIndex(int(p), int(t)), next))
                    continue;
                for (unsigned k = 0; k < 3; ++k)
                    triangles.push_back(base + kMeshTriangles[3 * t + k]);
            }
        }
        auto solver = std::make_unique<DeforTessal>();
        ASSERT_TRUE(solver->CreateSimple(unsigned(positions.size()), positions.data(),
                                         unsigned(triangles.size() / 3), triangles.data(), {}, 1));
        cloth->SetDeforTessal(std::move(solver));
    }

    DeforTessal& Solver() { return *cloth->GetDeforTessal(); }
    // The solver triangle of a pattern triangle; -1 when the solver holds none.
    int Sim(const Pattern* pattern, unsigned triangle)
    {
        return cloth->GetSimTriangleIndexFromPLIndex(
            PLIndex(cloth->GetPatternIndex(pattern), int(triangle)));
    }
    DeforTessalTriangle& Triangle(const Pattern* pattern, unsigned triangle)
    {
        return Solver().GetTriangleArray()[Sim(pattern, triangle)];
    }
    // The triangles of the pattern that the solver holds.
    std::vector<unsigned> Held(const Pattern* pattern)
    {
        std::vector<unsigned> held;
        for (unsigned t = 0; t < kMeshTriangleCount; ++t)
            if (Sim(pattern, t) >= 0)
                held.push_back(t);
        return held;
    }

    std::shared_ptr<Fabric> denim;
    std::shared_ptr<Fabric> silk;
    std::unique_ptr<Pattern> first;
    std::unique_ptr<Pattern> second;
    std::vector<std::unique_ptr<Shape2D>> inner;
    PhysicsRecordingCloth* cloth = nullptr;
};

TEST_F(PatternPhysicsFixture, TheWeldingMapsEveryTriangleButTheCollapsedOne)
{
    EXPECT_EQ(Held(first.get()), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(Held(second.get()), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Sim(second.get(), 0), 4);
    EXPECT_EQ(Solver().m_uiTriangleCount, 9u);
    // Beyond the map, and a pattern place outside the garment.
    EXPECT_EQ(Sim(first.get(), kMeshTriangleCount), -1);
    EXPECT_EQ(cloth->GetSimTriangleIndexFromPLIndex(PLIndex(2, 0)), -1);
    PatternList empty(false);
    EXPECT_EQ(empty.GetSimTriangleIndexFromPLIndex(PLIndex(0, 0)), -1);
    EXPECT_TRUE(empty.IsToSimTriangleIndexEmpty());
}

TEST_F(PatternPhysicsFixture, DynamicsReachEachTriangleFromItsOwnPatternAndFabric)
{
    first->SetLu(0.9f);
    first->SetLayer(2);
    first->SetAdditionalCollisionThickness(1.5f);
    second->SetLv(1.2f);
    second->SetPressure(7.0f);
    for (Pattern* pattern : {first.get(), second.get()})
        pattern->ApplyDynamicsProperties();

    ASSERT_NE(denim->GetSuK(), silk->GetSuK());
    for (const Pattern* pattern : {first.get(), second.get()}) {
        const std::shared_ptr<Fabric> fabric = pattern->GetFabric();
        for (unsigned t : Held(pattern)) {
            const DeforTessalTriangle& triangle = Triangle(pattern, t);
            for (const FabricField& field : kFabricFields)
                EXPECT_FLOAT_EQ(triangle.*field.solverField, (fabric.get()->*field.fabricValue)())
                    << field.name << " of " << fabric->GetName().toStdString() << " triangle " << t;
            EXPECT_EQ(triangle.m_listNonlinearSuK, fabric->m_listNonlinearSuK);
            EXPECT_FLOAT_EQ(triangle.m_fThickness, pattern->GetCollisionThickness());
            EXPECT_FLOAT_EQ(triangle.m_fR0, pattern->GetLu());
            EXPECT_FLOAT_EQ(triangle.m_fR1, pattern->GetLv());
            EXPECT_EQ(triangle.m_uiLayer, unsigned(pattern->GetLayer()));
            EXPECT_FLOAT_EQ(triangle.m_fPressure, pattern->GetPressure());
        }
    }
    EXPECT_FLOAT_EQ(Triangle(first.get(), 0).m_fThickness, denim->GetThickness() + 1.5f);
    EXPECT_FLOAT_EQ(Triangle(second.get(), 4).m_fPressure, 7.0f);
    EXPECT_EQ(Triangle(first.get(), 3).m_uiLayer, 2u);
}

TEST_F(PatternPhysicsFixture, TheGrainAngleTurnsTheRestTermsOfItsPatternOnly)
{
    for (Pattern* pattern : {first.get(), second.get()})
        pattern->ApplyDynamicsProperties();
    first->SetGrainDirection(-330.0f);
    EXPECT_FLOAT_EQ(first->GetGrainDirection(), 30.0f);
    EXPECT_EQ(cloth->bukRatioResets, 1);
    EXPECT_EQ(static_cast<PhysicsGizmoEditor*>(editor.get())->gizmoAngles,
              std::vector<float>{-330.0f});

    const float angle = 30.0f * 3.14159265f / 180.0f;
    for (const Pattern* pattern : {first.get(), second.get()}) {
        const vec2 expected =
            pattern == first.get() ? vec2(std::cos(angle), std::sin(angle)) : vec2(1, 0);
        for (unsigned t : Held(pattern)) {
            const unsigned* c = &kMeshTriangles[3 * t];
            const vec2 weft = WeftDirection(Triangle(pattern, t), kMeshPositions[c[0]],
                                            kMeshPositions[c[1]], kMeshPositions[c[2]]);
            EXPECT_NEAR(weft.x, expected.x, 1e-4f) << "triangle " << t;
            EXPECT_NEAR(weft.y, expected.y, 1e-4f) << "triangle " << t;
        }
    }

    // A turned pattern adds its world angle to the texture angle.
    second->Tessaline::Transformer2D::Rotate(90.0f);
    ASSERT_NEAR(second->GetAngleAtWorld(), 90.0f, 1e-3f);
    second->SetGrainDirection(10.0f);
    const float turned = 100.0f * 3.14159265f / 180.0f;
    const vec2* flat = second->GetPosition2DArray();
    for (unsigned t : Held(second.get())) {
        const unsigned* c = &kMeshTriangles[3 * t];
        const vec2 weft =
            WeftDirection(Triangle(second.get(), t), flat[c[0]], flat[c[1]], flat[c[2]]);
        EXPECT_NEAR(weft.x, std::cos(turned), 1e-4f) << "triangle " << t;
        EXPECT_NEAR(weft.y, std::sin(turned), 1e-4f) << "triangle " << t;
    }

    // A frozen pattern keeps its rest terms.
    second->SetFreeze(true, false);
    second->SetGrainDirection(70.0f);
    const unsigned* c = &kMeshTriangles[0];
    const vec2 weft = WeftDirection(Triangle(second.get(), 0), flat[c[0]], flat[c[1]], flat[c[2]]);
    EXPECT_NEAR(weft.x, std::cos(turned), 1e-4f);
    EXPECT_NEAR(weft.y, std::sin(turned), 1e-4f);
}

TEST_F(PatternPhysicsFixture, ADeactivatedPatternStoresButSendsNothingWhileAFrozenOneSends)
{
    Tessaline::MatShape shape;
    second->SetMatShape(&shape);
    second->SetActive(false);
    EXPECT_TRUE(second->IsDeactivated());
    EXPECT_EQ(shape.GetMatMeshMode(), 1);
    second->SetPressure(3.0f);
    EXPECT_FLOAT_EQ(second->GetPressure(), 3.0f);
    EXPECT_FLOAT_EQ(Triangle(second.get(), 0).m_fPressure, 0.0f);

    second->SetFreeze(true, false);
    EXPECT_FALSE(second->IsActivated());
    EXPECT_TRUE(second->IsFreezed());
    EXPECT_EQ(shape.GetMatMeshMode(), 3);
    second->SetPressure(4.0f);
    for (unsigned t : Held(second.get()))
        EXPECT_FLOAT_EQ(Triangle(second.get(), t).m_fPressure, 4.0f);
    // The other pattern's triangles stay as they were.
    EXPECT_FLOAT_EQ(Triangle(first.get(), 0).m_fPressure, 0.0f);

    second->SetFreeze(false, false);
    EXPECT_FALSE(second->IsActivated());
    second->SetActive(true);
    EXPECT_EQ(shape.GetMatMeshMode(), 0);
    second->UpdateMatMeshMode(true);
    EXPECT_EQ(shape.GetMatMeshMode(), 4);
    second->SetMatShape(nullptr);
}

TEST_F(PatternPhysicsFixture, AReinforcedPatternSendsStiffBendingButReadsItsFabric)
{
    first->SetReinforced(true);
    first->UpdatePhysicalProperty();
    for (unsigned t : Held(first.get())) {
        EXPECT_FLOAT_EQ(Triangle(first.get(), t).m_fBuK, 70000.0f);
        EXPECT_FLOAT_EQ(Triangle(first.get(), t).m_fBvK, 70000.0f);
    }
    EXPECT_FLOAT_EQ(first->GetBuK(), denim->GetBuK());
    EXPECT_FLOAT_EQ(first->GetBvK(), denim->GetBvK());
    EXPECT_NE(first->GetBuK(), 70000.0f);
}

TEST_F(PatternPhysicsFixture, InnerFabricsReplaceAndTriangleListPairsAddOnTop)
{
    const float neighbourSuK = Triangle(second.get(), 1).m_fSuK;
    auto lining = NewFabric("Lining");
    lining->SetPatternPhysicalProperty(Property(3.0f));
    struct InnerCase {
        bool sameFabric;
        bool hole;
        std::vector<unsigned> triangles;
    };
    // Only the first has a fabric of its own; the others change nothing.
    const InnerCase cases[] = {{false, false, {0, 1}}, {true, false, {2}}, {false, true, {3}}};
    for (const InnerCase& c : cases) {
        inner.push_back(
            std::make_unique<Shape2D>(std::vector<vec2>{{10, 10}, {50, 10}, {50, 50}, {10, 50}},
                                      nullptr, true, c.hole, false));
        Shape2D& shape = *inner.back();
        first->AddChild(&shape);
        shape.SetParentPattern(first.get());
        shape.SetUseSameFabricAsPattern(c.sameFabric);
        if (!c.sameFabric)
            shape.SetShapeFabric(lining);
        shape.SetShapeFabricTriangleList(c.triangles);
    }
    PatternPhysicalProperty raise;
    raise.m_fSuK = 1000000.0f;
    raise.m_fSvK = 0.0f;
    raise.m_fHK = 0.0f;
    raise.m_fBuK = 5000000.0f;
    raise.m_fBvK = 0.0f;
    raise.m_fDensity = 0.0001f;
    // Triangle 4 is collapsed and 99 beyond the mesh: both are dropped.
    first->AddTriangleListPair({&raise, {1, 2, 4, 99}});
    first->UpdatePhysicalProperty();

    EXPECT_FLOAT_EQ(Triangle(first.get(), 0).m_fSuK, lining->GetSuK());
    EXPECT_FLOAT_EQ(Triangle(first.get(), 0).m_fDensity, lining->GetDensity());
    EXPECT_FLOAT_EQ(Triangle(first.get(), 1).m_fSuK, lining->GetSuK() + 1000000.0f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 2).m_fSuK, denim->GetSuK() + 1000000.0f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 2).m_fDensity, denim->GetDensity() + 0.0001f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 3).m_fSuK, denim->GetSuK());
    EXPECT_FLOAT_EQ(Triangle(first.get(), 3).m_fDensity, denim->GetDensity());
    // Bending is kept within the slider's range (0 to 2,000,000).
    EXPECT_FLOAT_EQ(Triangle(first.get(), 1).m_fBuK, 2000000.0f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 3).m_fBuK, denim->GetBuK());
    // The neighbouring pattern is untouched.
    EXPECT_FLOAT_EQ(Triangle(second.get(), 1).m_fSuK, neighbourSuK);

    // A pair wholly outside the solver changes nothing.
    first->AddTriangleListPair({&raise, {4, 99}});
    first->UpdatePhysicalProperty();
    EXPECT_FLOAT_EQ(Triangle(first.get(), 3).m_fSuK, denim->GetSuK());
    EXPECT_FLOAT_EQ(Triangle(first.get(), 1).m_fSuK, lining->GetSuK() + 1000000.0f);
}

TEST_F(PatternPhysicsFixture, ShrinkagePercentagesAndThicknesses)
{
    first->SetLuPercentage(80.0f);
    EXPECT_FLOAT_EQ(first->GetLu(), 0.8f);
    EXPECT_FLOAT_EQ(first->GetLuPercentage(), 80.0f);
    first->SetLvPercentage(105.0f);
    EXPECT_FLOAT_EQ(first->GetLvPercentage(), 105.0f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 2).m_fR0, 0.8f);
    EXPECT_FLOAT_EQ(Triangle(first.get(), 2).m_fR1, 1.05f);

    first->SetAdditionalRenderingThickness(0.7f);
    EXPECT_FLOAT_EQ(first->GetRenderingThickness(), denim->GetThickness() + 0.7f);
    ASSERT_EQ(cloth->thicknessChanges.size(), 1u);
    EXPECT_EQ(cloth->thicknessChanges[0], std::vector<Pattern*>{first.get()});
    // The stored collision thickness starts at its default and the solver gets the sum.
    EXPECT_FLOAT_EQ(second->GetAdditionalCollisionThickness(), 2.5f);
    second->SetAdditionalCollisionThickness(second->GetAdditionalCollisionThickness());
    EXPECT_FLOAT_EQ(Triangle(second.get(), 0).m_fThickness, silk->GetThickness() + 2.5f);
}

TEST_F(PatternPhysicsFixture, SolidifyingSendsTheIntensityAndTheUISettingsDropTheSolver)
{
    first->SetSolidified();
    EXPECT_FLOAT_EQ(Triangle(first.get(), 0).m_fSolidify, 0.0f);
    first->PatternDynamicsProperties::SetSolidified(true);
    first->SetActive(false);
    // The deactivated state does not stop it.
    first->SetSolidified();
    for (unsigned t : Held(first.get()))
        EXPECT_FLOAT_EQ(Triangle(first.get(), t).m_fSolidify, 170000.0f);
    EXPECT_FLOAT_EQ(Triangle(second.get(), 0).m_fSolidify, 0.0f);

    second->SetSolidifyIntensityByUI(90000.0f);
    EXPECT_FLOAT_EQ(second->GetSolidifyIntensity(), 90000.0f);
    EXPECT_EQ(cloth->GetDeforTessal(), nullptr);
    EXPECT_FALSE(cloth->IsDeforTessalCreated());
    // Without a solver the setters store only.
    second->SetSolidifiedByUI(true);
    EXPECT_TRUE(second->GetSolidified());
    second->SetPressure(2.0f);
    EXPECT_FLOAT_EQ(second->GetPressure(), 2.0f);
}

TEST_F(PatternPhysicsFixture, ThePhysicalPropertyIsTheFabrics)
{
    PatternPhysicalProperty changed = first->GetPhysicalProperty();
    EXPECT_FLOAT_EQ(changed.m_fSuK, denim->GetSuK());
    changed.m_fSuK = 55000.0f;
    first->SetPhysicalProperty(changed);
    EXPECT_FLOAT_EQ(denim->GetSuK(), 55000.0f);
    EXPECT_FLOAT_EQ(first->GetSuK(), 55000.0f);
}

// ---- merged vertices and collapsed triangles, on a pattern without a garment ----

namespace {

// One pattern triangle per entry, each over three vertices of its own (3k, 3k + 1, 3k + 2).
std::unique_ptr<Pattern> PatternOfTriangles(const std::vector<std::vector<vec2>>& corners)
{
    auto pattern = std::make_unique<Pattern>();
    std::vector<vec2> positions;
    std::vector<unsigned> triangles;
    for (const std::vector<vec2>& triangle : corners)
        for (const vec2& corner : triangle) {
            triangles.push_back(unsigned(positions.size()));
            positions.push_back(corner);
        }
    GiveFlatMesh(*pattern, positions, triangles);
    return pattern;
}

} // namespace

TEST(PatternMergedVertexTest, MergingKeepsTheSmallestIndexAsRepresentative)
{
    Pattern pattern;
    EXPECT_EQ(pattern.GetSmallestMergedVertexIndex(5), 5u);
    pattern.GetMergedVertexSets().resize(10);
    EXPECT_EQ(pattern.MergeVertex(5, 2), 2u);
    EXPECT_EQ(pattern.MergeVertex(7, 5), 2u);
    for (unsigned v : {2u, 5u, 7u})
        EXPECT_EQ(pattern.GetSmallestMergedVertexIndex(v), 2u) << v;
    EXPECT_EQ(pattern.GetMergedVertexSets()[2], (std::set<unsigned>{2, 5, 7}));
    EXPECT_EQ(pattern.GetMergedVertexSets()[7], (std::set<unsigned>{2}));
    EXPECT_EQ(pattern.MergeVertex(7, 2), 2u);

    // Two classes join under the smaller representative.
    pattern.MergeVertex(8, 3);
    EXPECT_EQ(pattern.MergeVertex(8, 7), 2u);
    EXPECT_EQ(pattern.GetMergedVertexSets()[2], (std::set<unsigned>{2, 3, 5, 7, 8}));
    EXPECT_EQ(pattern.GetMergedVertexSets()[3], (std::set<unsigned>{2}));
    EXPECT_EQ(pattern.GetSmallestMergedVertexIndex(9), 9u);

    // Vertices beyond the sets (a pattern not meshed yet) make room instead of writing past.
    Pattern unmeshed;
    EXPECT_EQ(unmeshed.MergeVertex(4, 1), 1u);
    EXPECT_EQ(unmeshed.GetSmallestMergedVertexIndex(4), 1u);
    EXPECT_EQ(unmeshed.GetMergedVertexSets()[1], (std::set<unsigned>{1, 4}));
}

TEST(PatternCollapsedTriangleTest, SmallAreaIsBelowAHundredthOfASquareMillimetre)
{
    const auto pattern = PatternOfTriangles(
        {{{0, 0}, {1, 0}, {0, 0.018f}}, {{0, 0}, {1, 0}, {0, 0.022f}}, {{0, 0}, {10, 0}, {0, 10}}});
    EXPECT_TRUE(pattern->IsSmallCollapsedTriangle(0));
    EXPECT_FALSE(pattern->IsSmallCollapsedTriangle(1));
    EXPECT_FALSE(pattern->IsSmallCollapsedTriangle(2));
    EXPECT_FALSE(pattern->IsSmallCollapsedTriangle(3));
    EXPECT_TRUE(pattern->HasSmallCollapsedTriangle());
    EXPECT_FALSE(PatternOfTriangles({{{0, 0}, {10, 0}, {0, 10}}})->HasSmallCollapsedTriangle());
}

TEST(PatternCollapsedTriangleTest, LongishTrianglesNameTheTwoVerticesToMerge)
{
    struct LongishCase {
        const char* what;
        std::vector<vec2> corners;
        bool longish;
        unsigned a, b; // offsets into the triangle's corners
    };
    const LongishCase cases[] = {
        {"short first side", {{0, 0}, {0.01f, 0}, {0, 10}}, true, 1, 0},
        {"short second side", {{0, 0}, {10, 0}, {10, 0.01f}}, true, 1, 2},
        {"low over the second side", {{0, 0}, {10, 0}, {5, 0.001f}}, true, 1, 0},
        {"short third side", {{0, 0}, {10, 10}, {0.01f, 0.0f}}, true, 1, 0},
        {"fat", {{0, 0}, {10, 0}, {0, 10}}, false, 99, 99},
    };
    std::vector<std::vector<vec2>> corners;
    for (const LongishCase& c : cases)
        corners.push_back(c.corners);
    const auto pattern = PatternOfTriangles(corners);
    for (unsigned t = 0; t < std::size(cases); ++t) {
        unsigned a = 99 + 3 * t, b = 99 + 3 * t;
        EXPECT_EQ(pattern->IsLongishCollapsedTriangle(t, a, b), cases[t].longish) << cases[t].what;
        EXPECT_EQ(a, 3 * t + cases[t].a) << cases[t].what;
        EXPECT_EQ(b, 3 * t + cases[t].b) << cases[t].what;
    }
    EXPECT_TRUE(pattern->HasLongishCollapsedTriangle());
    EXPECT_FALSE(PatternOfTriangles({{{0, 0}, {10, 0}, {0, 10}}})->HasLongishCollapsedTriangle());
}

TEST(PatternCollapsedTriangleTest, IndexCollapseFollowsTheMergedVerticesAndKeepsItOutOfTheMap)
{
    const auto pattern =
        PatternOfTriangles({{{0, 0}, {10, 0}, {0, 10}}, {{0, 0}, {10, 0}, {0, 10}}});
    pattern->GetMergedVertexSets().resize(6);
    EXPECT_FALSE(pattern->IsIndexCollapsedTriangle(0));
    pattern->MergeVertex(2, 0);
    EXPECT_TRUE(pattern->IsIndexCollapsedTriangle(0));
    EXPECT_FALSE(pattern->IsIndexCollapsedTriangle(1));
    // Merging across triangles does not collapse either.
    pattern->MergeVertex(3, 1);
    EXPECT_FALSE(pattern->IsIndexCollapsedTriangle(1));

    pattern->CreateToSimTriangleIndex();
    EXPECT_EQ(pattern->GetToSimTriangleIndex(0), -1);
    EXPECT_FALSE(pattern->AddToSimTriangleIndex(0, 0));
    EXPECT_EQ(pattern->GetToSimTriangleIndex(0), -1);
    EXPECT_TRUE(pattern->AddToSimTriangleIndex(1, 0));
    EXPECT_FALSE(pattern->AddToSimTriangleIndex(1, 5));
    EXPECT_EQ(pattern->GetToSimTriangleIndex(1), 0);
    EXPECT_FALSE(pattern->AddToSimTriangleIndex(2, 1));
    EXPECT_EQ(pattern->GetToSimTriangleIndex(2), -1);
}

TEST(PatternCollapsedTriangleTest, SameOrderFollowsTheCyclicCornerOrder)
{
    const auto pattern = PatternOfTriangles({{{0, 0}, {10, 0}, {0, 10}}});
    struct OrderCase {
        unsigned a, b;
        bool same;
    };
    const OrderCase cases[] = {{0, 1, true},  {1, 2, true},  {2, 0, true},
                               {1, 0, false}, {0, 2, false}, {5, 6, false}};
    for (const OrderCase& c : cases)
        EXPECT_EQ(pattern->IsSameOrder(0, c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_FALSE(pattern->IsSameOrder(1, 0, 1));
}

// ---- kinds ----

namespace {

struct FakeCurvedPattern : Pattern {
    bool IsCurvedPattern() const override { return true; }
};
struct BlockPattern : Pattern {
    bool IsPatternBlockPattern() const override { return true; }
};
struct DummyPattern : Pattern {
    bool IsDummyPattern() const override { return true; }
};
struct ZipperTeethPattern : Pattern {
    bool IsZipperTeethPattern() const override { return true; }
};

} // namespace

TEST(PatternKindTest, OnlyGarmentPatternsAreRealPatterns)
{
    EXPECT_TRUE(Pattern().IsRealPattern());
    EXPECT_FALSE(FakeCurvedPattern().IsRealPattern());
    EXPECT_FALSE(BlockPattern().IsRealPattern());
    EXPECT_FALSE(DummyPattern().IsRealPattern());
    EXPECT_FALSE(ZipperTeethPattern().IsRealPattern());
    EXPECT_TRUE(ZipperTeethPattern().IsTrimPattern());
    EXPECT_FALSE(BindingPattern().IsRealPattern());
    Pattern piping;
    piping.SetPipingPattern(true);
    EXPECT_TRUE(piping.IsTrimPattern());
    EXPECT_FALSE(piping.IsRealPattern());
}
