// Pattern: physics and dynamics handed to the solver, merged vertices, collapsed triangles
// and the kind queries.
#include "pattern/Pattern.h"

#include "cloth/ClothController.h"
#include "core/geometry/SliderUtility.h"
#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "material/MaterialFaceType.h"
#include "mathsim/PLIndex.h"
#include "mathsim/solver/DeforTessal.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "render/MatShape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Tessaline {

namespace {

const char* const kPatternAssertFile = "Pattern";

// A reinforced pattern bends like this whatever its fabric holds.
constexpr float kReinforcedBendingStiffness = 70000.0f;
// Below this 2D area (mm^2) a triangle counts as collapsed.
constexpr float kSmallCollapsedArea = 0.01f;
// A side or height below this (mm) makes a triangle longish.
constexpr float kLongishCollapsedLength = 0.05f;
// The slider ends that bound a regional increment.
constexpr int kSliderLow = 0;
constexpr int kSliderHigh = 100;

// Display modes of the material meshes.
constexpr int kMatMeshActive = 0;
constexpr int kMatMeshDeactivated = 1;
constexpr int kMatMeshFrozen = 3;
constexpr int kMatMeshForced = 4;

using SolverIncrement = void (DeforTessal::*)(unsigned, const unsigned*, float, float, float);

// One regional increment of a triangle-list pair: the solver call, the pair's value and
// the slider kind whose range bounds the result, in the order they are sent.
struct RegionalIncrement {
    SolverIncrement increment;
    float PhysicalProperty::*value;
    PropertyName sliderKind;
};

constexpr RegionalIncrement kRegionalIncrements[] = {
    {&DeforTessal::IncrementSuK, &PhysicalProperty::m_fSuK, PROPERTY_STRETCH_WARP},
    {&DeforTessal::IncrementSvK, &PhysicalProperty::m_fSvK, PROPERTY_STRETCH_WEFT},
    {&DeforTessal::IncrementBuK, &PhysicalProperty::m_fBuK, PROPERTY_BENDING_WARP},
    {&DeforTessal::IncrementBvK, &PhysicalProperty::m_fBvK, PROPERTY_BENDING_WEFT},
    {&DeforTessal::IncrementHK, &PhysicalProperty::m_fHK, PROPERTY_SHEAR},
    {&DeforTessal::IncrementDensity, &PhysicalProperty::m_fDensity, PROPERTY_DENSITY},
};

// A solver call over (count, triangles) with the given trailing arguments.
template <typename... Params, typename... Values>
auto SolverCall(void (DeforTessal::*operation)(unsigned, const unsigned*, Params...),
                const Values&... values)
{
    return [operation, &values...](DeforTessal& solver, unsigned count, const unsigned* triangles) {
        (solver.*operation)(count, triangles, values...);
    };
}

float TwiceArea(const vec2& p0, const vec2& p1, const vec2& p2)
{
    return std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x));
}

float Length(const vec2& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

// ---- the solver and the triangle addressing ----

DeforTessal* Pattern::GetSolver() const
{
    if (!m_pClothController || !m_pClothController->IsDeforTessalCreated())
        return nullptr;
    return m_pClothController->GetDeforTessal();
}

DeforTessal* Pattern::GetActiveSolver() const
{
    return IsDeactivated() ? nullptr : GetSolver();
}

std::vector<unsigned int> Pattern::SimTriangleIndices(const std::vector<unsigned int>& local) const
{
    std::vector<unsigned int> indices;
    if (!m_pClothController)
        return indices;
    indices.reserve(local.size());
    const int patternIndex = m_pClothController->GetPatternIndex(this);
    for (unsigned int triangle : local) {
        const int simTriangle = m_pClothController->GetSimTriangleIndexFromPLIndex(
            PLIndex(patternIndex, std::int32_t(triangle)));
        if (simTriangle >= 0)
            indices.push_back(unsigned(simTriangle));
    }
    return indices;
}

std::vector<unsigned int> Pattern::SimTriangleIndices() const
{
    std::vector<unsigned int> local(GetTriangleCount2D());
    std::iota(local.begin(), local.end(), 0u);
    return SimTriangleIndices(local);
}

template <typename Send> void Pattern::SendToSolver(Send&& send) const
{
    DeforTessal* solver = GetActiveSolver();
    if (!solver)
        return;
    const std::vector<unsigned int> indices = SimTriangleIndices();
    send(*solver, unsigned(indices.size()), indices.data());
}

float Pattern::FabricValue(float (Fabric::*getter)() const) const
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    return fabric ? (fabric.get()->*getter)() : 0.0f;
}

// ---- setters that store and send ----

void Pattern::SetLu(float lu)
{
    PatternDynamicsProperties::SetLu(lu);
    SendToSolver(SolverCall(&DeforTessal::SetLu, lu));
}

void Pattern::SetLv(float lv)
{
    PatternDynamicsProperties::SetLv(lv);
    SendToSolver(SolverCall(&DeforTessal::SetLv, lv));
}

void Pattern::SetLayer(int layer)
{
    PatternDynamicsProperties::SetLayer(layer);
    const unsigned solverLayer = unsigned(layer);
    SendToSolver([solverLayer](DeforTessal& solver, unsigned count, const unsigned* triangles) {
        solver.SetLayer(count, triangles, solverLayer);
    });
}

void Pattern::SetPressure(float pressure)
{
    PatternDynamicsProperties::SetPressure(pressure);
    SendToSolver(SolverCall(&DeforTessal::SetPressure, pressure));
}

void Pattern::SetAdditionalCollisionThickness(float thickness)
{
    m_AdditionalCollisionThickness = thickness;
    const float collision = GetCollisionThickness();
    SendToSolver([collision](DeforTessal& solver, unsigned count, const unsigned* triangles) {
        solver.SetCollisionThickness(count, triangles, collision);
    });
}

// ---- setters that only send ----

void Pattern::SetDensity(float density)
{
    SendToSolver(SolverCall(&DeforTessal::SetDensity, density));
}

void Pattern::SetSuK(float value, const std::vector<NonlinearStiffness>& curve)
{
    SendToSolver(SolverCall(&DeforTessal::SetSuK, value, curve));
}

void Pattern::SetSvK(float value, const std::vector<NonlinearStiffness>& curve)
{
    SendToSolver(SolverCall(&DeforTessal::SetSvK, value, curve));
}

void Pattern::SetHK(float value, const std::vector<NonlinearStiffness>& curve)
{
    SendToSolver(SolverCall(&DeforTessal::SetHK, value, curve));
}

void Pattern::SetBuK(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBuK, value));
}

void Pattern::SetBvK(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBvK, value));
}

void Pattern::SetBuLR(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBuLR, value));
}

void Pattern::SetBvLR(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBvLR, value));
}

void Pattern::SetIDS(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetIDS, value));
}

void Pattern::SetFriction(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetFriction, value));
}

void Pattern::SetBuStiffness(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBuStiffness, value));
}

void Pattern::SetBvStiffness(float value)
{
    SendToSolver(SolverCall(&DeforTessal::SetBvStiffness, value));
}

// ---- getters of the fabric's values ----

float Pattern::GetDensity() const
{
    return FabricValue(&Fabric::GetDensity);
}

float Pattern::GetSuK() const
{
    return FabricValue(&Fabric::GetSuK);
}

float Pattern::GetSvK() const
{
    return FabricValue(&Fabric::GetSvK);
}

float Pattern::GetHK() const
{
    return FabricValue(&Fabric::GetHK);
}

float Pattern::GetBuK() const
{
    return FabricValue(&Fabric::GetBuK);
}

float Pattern::GetBvK() const
{
    return FabricValue(&Fabric::GetBvK);
}

float Pattern::GetBuLR() const
{
    return FabricValue(&Fabric::GetBuLR);
}

float Pattern::GetBvLR() const
{
    return FabricValue(&Fabric::GetBvLR);
}

float Pattern::GetIDS() const
{
    return FabricValue(&Fabric::GetIDS);
}

float Pattern::GetFriction() const
{
    return FabricValue(&Fabric::GetFriction);
}

float Pattern::GetBuStiffness() const
{
    return FabricValue(&Fabric::GetBucklingStiffnessU);
}

float Pattern::GetBvStiffness() const
{
    return FabricValue(&Fabric::GetBucklingStiffnessV);
}

float Pattern::GetRenderingThickness() const
{
    return FabricValue(&Fabric::GetThickness) + m_fAdditionalRenderingThickness;
}

float Pattern::GetCollisionThickness() const
{
    return FabricValue(&Fabric::GetThickness) + m_AdditionalCollisionThickness;
}

// ---- other dynamics values ----

void Pattern::SetAdditionalRenderingThickness(float thickness)
{
    m_fAdditionalRenderingThickness = thickness;
    if (!m_pClothController)
        return;
    tsAssert(Library::HasInstance() && Library::GetInstance()->GetPatternEditor() != nullptr,
             kPatternAssertFile, __LINE__);
    PatternList single(false);
    single.push_back(this);
    m_pClothController->ReflectVisualThicknessChange(single);
}

void Pattern::SetLuPercentage(float percent)
{
    SetLu(float(double(percent) * 0.01));
}

void Pattern::SetLvPercentage(float percent)
{
    SetLv(float(double(percent) * 0.01));
}

void Pattern::SetSolidifiedByUI(bool solidified)
{
    PatternDynamicsProperties::SetSolidified(solidified);
    if (m_pClothController)
        m_pClothController->ClearDeforTessal();
}

void Pattern::SetSolidifyIntensityByUI(float intensity)
{
    PatternDynamicsProperties::SetSolidifyIntensity(intensity);
    if (m_pClothController)
        m_pClothController->ClearDeforTessal();
}

PatternPhysicalProperty Pattern::GetPhysicalProperty() const
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    return fabric ? fabric->GetPatternPhysicalProperty() : PatternPhysicalProperty();
}

void Pattern::SetPhysicalProperty(const PatternPhysicalProperty& property)
{
    if (const std::shared_ptr<Fabric> fabric = GetFabric())
        fabric->SetPatternPhysicalProperty(property);
}

// ---- the whole state ----

void Pattern::UpdatePhysicalProperty()
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    if (!fabric)
        return;
    SetDensity(fabric->GetDensity());
    SetAdditionalCollisionThickness(GetAdditionalCollisionThickness());
    SetAdditionalRenderingThickness(m_fAdditionalRenderingThickness);
    SetSuK(fabric->GetSuK(), fabric->m_listNonlinearSuK);
    SetSvK(fabric->GetSvK(), fabric->m_listNonlinearSvK);
    SetHK(fabric->GetHK(), fabric->m_listNonlinearHK);
    SetBuK(m_bReinforced ? kReinforcedBendingStiffness : fabric->GetBuK());
    SetBvK(m_bReinforced ? kReinforcedBendingStiffness : fabric->GetBvK());
    SetBuLR(fabric->GetBuLR());
    SetBvLR(fabric->GetBvLR());
    SetIDS(fabric->GetIDS());
    SetFriction(fabric->GetFriction());
    SetBuStiffness(fabric->GetBucklingStiffnessU());
    SetBvStiffness(fabric->GetBucklingStiffnessV());
    SetPartialPhysicalProperty();
}

void Pattern::ApplyDynamicsProperties()
{
    UpdatePhysicalProperty();
    SetLu(GetLu());
    SetLv(GetLv());
    SetLayer(GetLayer());
    SetActive(IsActivated(), false);
    SetFreeze(IsFreezed(), true);
    SetPressure(GetPressure());
    SetSolidified();
}

void Pattern::SetPartialPhysicalProperty()
{
    DeforTessal* solver = GetActiveSolver();
    if (!solver)
        return;
    const bool hasFabric = GetFabric() != nullptr;
    tsAssert(hasFabric, kPatternAssertFile, __LINE__);
    if (!hasFabric)
        return;
    for (Shape2D* inner : GetInnerShapeList()) {
        if (!inner || inner->GetUseSameFabricAsPattern() || !inner->IsPartialFabricAvailable() ||
            inner->GetShapeFabricTriangleList().empty())
            continue;
        const std::shared_ptr<Fabric> own = inner->GetShapeFabric();
        if (!own)
            continue;
        const std::vector<unsigned int> indices =
            SimTriangleIndices(inner->GetShapeFabricTriangleList());
        solver->ReplacePhysicalProperties(unsigned(indices.size()), indices.data(),
                                          own->GetPatternPhysicalProperty().GetPhysicalProperty());
    }
    for (const TriangleListPair& pair : m_TriangleListPairs) {
        if (!pair.first)
            continue;
        std::vector<unsigned int> indices = SimTriangleIndices(pair.second);
        indices.erase(
            std::remove_if(indices.begin(), indices.end(),
                           [solver](unsigned s) { return s >= solver->m_uiTriangleCount; }),
            indices.end());
        for (const RegionalIncrement& step : kRegionalIncrements)
            (solver->*step.increment)(unsigned(indices.size()), indices.data(),
                                      pair.first->*step.value,
                                      GetRealValueOnNonlinearSlider(kSliderLow, step.sliderKind),
                                      GetRealValueOnNonlinearSlider(kSliderHigh, step.sliderKind));
    }
}

void Pattern::SetSolidified()
{
    if (!IsSolidified())
        return;
    DeforTessal* solver = GetSolver();
    if (!solver)
        return;
    const std::vector<unsigned int> indices = SimTriangleIndices();
    solver->Solidify(unsigned(indices.size()), indices.data(), GetSolidifyIntensity());
}

// ---- active, freeze and the material mesh mode ----

void Pattern::SetActive(bool active, bool)
{
    SetActivateFlag(active);
    const MaterialFaceType front = MATERIAL_FACE_FRONT;
    tsAssert(GetMaterial(front) != nullptr, kPatternAssertFile, __LINE__);
    UpdateMatMeshMode(false);
}

void Pattern::SetFreeze(bool freeze, bool)
{
    SetFreezeFlag(freeze);
    UpdateMatMeshMode(false);
    if (m_pClothController && freeze)
        SetActive(false, false);
}

void Pattern::UpdateMatMeshMode(bool forced)
{
    MatShape* shape = GetMatShape();
    if (!shape)
        return;
    int mode = kMatMeshDeactivated;
    if (forced)
        mode = kMatMeshForced;
    else if (IsActivated())
        mode = kMatMeshActive;
    else if (IsFreezed())
        mode = kMatMeshFrozen;
    shape->SetMatMeshMode(mode, false);
}

// ---- grain direction ----

void Pattern::SetGrainDirection(float angle)
{
    SetSignedTexAngle(angle);
    UpdateABCD();
    if (GetSolver())
        m_pClothController->ResetBuKRatio();
    if (PatternEditor* editor =
            Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr)
        editor->UpdateGrainLineEditGizmo(angle);
}

void Pattern::UpdateABCD()
{
    DeforTessal* solver = GetActiveSolver();
    if (!solver || IsFreezed())
        return;
    const vec2* positions = GetPosition2DArray();
    const unsigned int* corners = GetTriangleToVertexIndex2D();
    const unsigned int vertexCount = GetVertexCount2D();
    if (!positions || !corners)
        return;
    const float angle = GetAngleAtWorld() + GetTextureAngle();
    const int patternIndex = m_pClothController->GetPatternIndex(this);
    DeforTessalTriangle* triangles = solver->GetTriangleArray();
    for (unsigned int j = 0; j < GetTriangleCount2D(); ++j) {
        const int s = m_pClothController->GetSimTriangleIndexFromPLIndex(
            PLIndex(patternIndex, std::int32_t(j)));
        const unsigned int* c = corners + 3 * std::size_t(j);
        if (s < 0 || unsigned(s) >= solver->m_uiTriangleCount || c[0] >= vertexCount ||
            c[1] >= vertexCount || c[2] >= vertexCount)
            continue;
        triangles[s].ComputeABCD(positions[c[0]], positions[c[1]], positions[c[2]], angle);
    }
}

// ---- merged vertices and collapsed triangles ----

unsigned int Pattern::GetSmallestMergedVertexIndex(unsigned int vertex) const
{
    if (vertex >= m_MergedVertexSets.size() || m_MergedVertexSets[vertex].size() != 1)
        return vertex;
    return std::min(vertex, *m_MergedVertexSets[vertex].begin());
}

unsigned int Pattern::MergeVertex(unsigned int a, unsigned int b)
{
    const unsigned int ra = GetSmallestMergedVertexIndex(a);
    const unsigned int rb = GetSmallestMergedVertexIndex(b);
    if (ra == rb)
        return ra;
    const unsigned int lo = std::min(ra, rb);
    const unsigned int hi = std::max(ra, rb);
    if (hi >= m_MergedVertexSets.size())
        m_MergedVertexSets.resize(hi + 1);
    std::set<unsigned int>& members = m_MergedVertexSets[lo];
    members.insert(m_MergedVertexSets[hi].begin(), m_MergedVertexSets[hi].end());
    members.insert(hi);
    members.insert(lo);
    for (unsigned int member : members)
        if (member != lo)
            m_MergedVertexSets[member] = {lo};
    return lo;
}

bool Pattern::IsIndexCollapsedTriangle(unsigned int triangle) const
{
    const unsigned int* corners = GetTriangleToVertexIndex3D();
    if (!corners || triangle >= GetTriangleCount3D())
        return false;
    const unsigned int* c = corners + 3 * std::size_t(triangle);
    const unsigned int r0 = GetSmallestMergedVertexIndex(c[0]);
    const unsigned int r1 = GetSmallestMergedVertexIndex(c[1]);
    const unsigned int r2 = GetSmallestMergedVertexIndex(c[2]);
    return r0 == r1 || r1 == r2 || r0 == r2;
}

bool Pattern::IsSmallCollapsedTriangle(unsigned int triangle) const
{
    if (!IsValidTriangle2D(int(triangle)))
        return false;
    const unsigned int* c = GetTriangleToVertexIndex2D() + 3 * std::size_t(triangle);
    const vec2* p = GetPosition2DArray();
    return TwiceArea(p[c[0]], p[c[1]], p[c[2]]) * 0.5f < kSmallCollapsedArea;
}

bool Pattern::HasSmallCollapsedTriangle() const
{
    for (unsigned int t = 0; t < GetTriangleCount2D(); ++t)
        if (IsSmallCollapsedTriangle(t))
            return true;
    return false;
}

bool Pattern::IsLongishCollapsedTriangle(unsigned int triangle, unsigned int& a,
                                         unsigned int& b) const
{
    const unsigned int* corners3D = GetTriangleToVertexIndex3D();
    if (!IsValidTriangle2D(int(triangle)) || !corners3D || triangle >= GetTriangleCount3D())
        return false;
    const unsigned int* c2 = GetTriangleToVertexIndex2D() + 3 * std::size_t(triangle);
    const vec2* p = GetPosition2DArray();
    const vec2 e0 = p[c2[1]] - p[c2[0]];
    const vec2 e1 = p[c2[2]] - p[c2[1]];
    const vec2 e2 = p[c2[0]] - p[c2[2]];
    const float h = TwiceArea(p[c2[0]], p[c2[1]], p[c2[2]]);
    const float l0 = Length(e0), l1 = Length(e1), l2 = Length(e2);
    const unsigned int* c = corners3D + 3 * std::size_t(triangle);
    // A zero side makes its height test fail (NaN); the side's own test then decides.
    if (l0 < kLongishCollapsedLength || h / l1 < kLongishCollapsedLength) {
        a = c[1];
        b = c[0];
    } else if (l1 < kLongishCollapsedLength || h / l2 < kLongishCollapsedLength) {
        a = c[1];
        b = c[2];
    } else if (l2 < kLongishCollapsedLength || h / l0 < kLongishCollapsedLength) {
        a = c[0];
        b = c[2];
    } else {
        return false;
    }
    return true;
}

bool Pattern::HasLongishCollapsedTriangle() const
{
    unsigned int a = 0, b = 0;
    for (unsigned int t = 0; t < GetTriangleCount2D(); ++t)
        if (IsLongishCollapsedTriangle(t, a, b))
            return true;
    return false;
}

bool Pattern::IsSameOrder(unsigned int triangle, unsigned int a, unsigned int b) const
{
    if (!IsValidTriangle2D(int(triangle)))
        return false;
    const unsigned int* c = GetTriangleToVertexIndex2D() + 3 * std::size_t(triangle);
    for (int k = 0; k < 3; ++k)
        if (c[k] == a && c[(k + 1) % 3] == b)
            return true;
    return false;
}

// ---- the map to the solver's triangles ----

void Pattern::CreateToSimTriangleIndex()
{
    m_ToSimTriangleIndex.resize(GetTriangleCount3D(), -1);
}

int Pattern::GetToSimTriangleIndex(unsigned int triangle) const
{
    return triangle < m_ToSimTriangleIndex.size() ? m_ToSimTriangleIndex[triangle] : -1;
}

bool Pattern::AddToSimTriangleIndex(unsigned int triangle, int simTriangle)
{
    if (triangle >= m_ToSimTriangleIndex.size() || m_ToSimTriangleIndex[triangle] != -1 ||
        IsIndexCollapsedTriangle(triangle))
        return false;
    m_ToSimTriangleIndex[triangle] = simTriangle;
    return true;
}

// ---- kinds ----

bool Pattern::IsRealPattern() const
{
    return !(IsButtonHead() || IsCurvedPattern() || IsTrimPattern() || IsPatternBlockPattern() ||
             IsDummyPattern());
}

} // namespace Tessaline
