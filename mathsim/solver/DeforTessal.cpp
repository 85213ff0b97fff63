#include "mathsim/solver/DeforTessal.h"

#include "mathsim/Mesh.h"
#include "mathsim/SkinMesh.h"
#include "mathsim/solver/PhysicalProperty.h"
#include "mathsim/solver/PiecewiseFunction.h"
#include "mathsim/solver/SolidTackSpring.h"
#include "mathsim/solver/TackSpring.h"

#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <cstdlib>

namespace {

constexpr const char* kStateMarker = "DeforTessalState";

// Runs the solver on the caller's thread count, but on no more threads than the mesh keeps
// busy (kClothVerticesPerThread vertices each: below that, waking and joining the threads
// costs more than their share of the work) and than the processors other work leaves free,
// and restores the previous count. Free processors: the processor count less the load
// average of the last minute, less the threads this solver ran itself. Threads beyond them
// only wait: every join of a parallel loop waits for the last thread to get a processor
// again.
class ThreadScope {
  public:
    ThreadScope(unsigned threads, std::size_t vertices, unsigned& used)
        : m_previous(omp_get_max_threads())
    {
        std::size_t count = std::min<std::size_t>(
            std::max(threads, 1u), std::max<std::size_t>(vertices / kClothVerticesPerThread, 1));
        double load[1] = {0.0};
        if (count > 1 && getloadavg(load, 1) == 1) {
            const double others = std::max(load[0] - double(used), 0.0);
            const double free = double(omp_get_num_procs()) - others;
            count =
                std::min<std::size_t>(count, std::size_t(std::max(std::floor(free + 0.5), 1.0)));
        }
        used = unsigned(count);
        omp_set_num_threads(int(count));
    }
    ~ThreadScope() { omp_set_num_threads(m_previous); }

  private:
    int m_previous;
};

} // namespace

DeforTessal::DeforTessal() = default;

DeforTessal::~DeforTessal() = default;

void DeforTessal::Clear()
{
    m_Physics = ClothPhysics();
    Mesh::Clear();
    InteractiveMesh::Initialize();
    m_uiVertexCount = m_uiTotalVertexCount = 0;
    m_uiTriangleCount = m_uiTotalTriangleCount = 0;
    m_TapePointLists.clear();
    m_vSolidTackSource.clear();
    m_vEdgeWeight.clear();
    m_AddedMassMap.clear();
    m_bPositionsChanged = false;
    m_bCollisionInitialized = false;
    m_fMaxVelocity = 0.0f;
}

void DeforTessal::SimulationInitialize(unsigned threads)
{
    Clear();
    m_uiThreads = std::max(threads, 1u);
}

void DeforTessal::SetDeforTessalProperty(const DeforTessalProperty& properties)
{
    DeforTessalProperty::Set(properties);
}

bool DeforTessal::Create(
    unsigned simVertexCount, unsigned totalVertexCount, const vec3* positions,
    unsigned restPositionCount, const vec3* restPositions, unsigned simTriangleCount,
    unsigned totalTriangleCount, const unsigned* triangles, const unsigned* restTriangles,
    const float* grainAngles, unsigned wingCount, const BendingWing* wings,
    unsigned normalPairCount, const unsigned* normalPairIndices, const float* normalPairFloats,
    unsigned offsetPairCount, const unsigned* offsetPairIndices, const float* offsetPairFloats,
    const unsigned* layerPerTriangle, unsigned tackCount, const TackSpring* tacks,
    unsigned solidTackCount, const SolidTackSpring* solidTacks,
    const std::vector<Mesh*>& collisionMeshes,
    const std::vector<std::vector<SolidPointOnTriangle>>& tapePointLists,
    const std::vector<LinePinPair>& linePins, const std::map<int, float>& addedMassMap,
    const DeforTessalProperty& properties, unsigned threads)
{
    Clear();
    m_uiThreads = std::max(threads, 1u);
    DeforTessalProperty::Set(properties);
    m_ColMeshList = collisionMeshes;
    if (!positions || !triangles || simVertexCount > totalVertexCount ||
        simTriangleCount > totalTriangleCount || totalVertexCount == 0)
        return false;
    for (std::size_t k = 0; k < 3 * std::size_t(totalTriangleCount); ++k)
        if (triangles[k] >= totalVertexCount)
            return false;
    if (!InteractiveMesh::Create(totalVertexCount, positions, totalTriangleCount, triangles,
                                 m_uiThreads)) {
        Clear();
        return false;
    }
    m_uiVertexCount = simVertexCount;
    m_uiTotalVertexCount = totalVertexCount;
    m_uiTriangleCount = simTriangleCount;
    m_uiTotalTriangleCount = totalTriangleCount;

    // Only the simulated triangles carry forces; vertices past the simulated count are held.
    m_Physics.Initialize(totalVertexCount, positions, simTriangleCount, triangles);
    for (unsigned v = simVertexCount; v < totalVertexCount; ++v)
        m_Physics.m_vConstraint[v] = kConstraintHold;
    const bool haveRest = restPositionCount > 0 && restPositions && restTriangles;
    SetRestShape(haveRest ? restPositionCount : 0, haveRest ? restPositions : nullptr,
                 restTriangles ? restTriangles : triangles, grainAngles, false);
    if (layerPerTriangle)
        for (unsigned t = 0; t < simTriangleCount; ++t)
            m_Physics.m_vTriangleData[t].m_uiLayer = layerPerTriangle[t];

    for (unsigned w = 0; wings && w < wingCount; ++w) {
        const BendingWing& wing = wings[w];
        bool valid =
            wing.m_uiTriangle[0] < simTriangleCount && wing.m_uiTriangle[1] < simTriangleCount;
        for (uint32_t v : wing.m_uiVertex)
            valid = valid && v < totalVertexCount;
        // A wing the solver cannot use keeps its index with no stiffness.
        BendingWing kept = wing;
        if (!valid) {
            kept.m_fFactor = 0.0f;
            kept.m_uiTriangle[0] = kept.m_uiTriangle[1] = 0;
            for (uint32_t& v : kept.m_uiVertex)
                v = 0;
        }
        m_Physics.m_vWing.push_back(kept);
    }
    BuildSprings(normalPairCount, normalPairIndices, normalPairFloats, offsetPairCount,
                 offsetPairIndices, offsetPairFloats);
    m_TapePointLists = tapePointLists;
    SetTacks(tackCount, tacks, solidTackCount, solidTacks);
    UpdateColliders();
    // Line pins hold their vertex on the nearest point of the tape.
    for (const LinePinPair& pin : linePins) {
        if (pin.m_uiVertex >= simVertexCount || pin.m_iTapeIndex < 0 ||
            std::size_t(pin.m_iTapeIndex) >= m_TapePointLists.size())
            continue;
        const vec3 p = m_Physics.m_vPosition[pin.m_uiVertex];
        float best = 3.4e38f;
        const SolidPointOnTriangle* nearest = nullptr;
        for (const SolidPointOnTriangle& point : m_TapePointLists[std::size_t(pin.m_iTapeIndex)]) {
            vec3 q;
            if (point.IsOnTape() || !SolidPointPosition(point, q))
                continue;
            const float d = (q - p).sq_norm();
            if (d < best) {
                best = d;
                nearest = &point;
            }
        }
        if (nearest)
            AttachVertexToSkin(nearest->GetMeshIndex(), pin.m_uiVertex, nearest->GetTriIndex(),
                               nearest->GetABC());
    }
    m_AddedMassMap = addedMassMap;
    ComputeMass();
    m_Physics.BuildStructure();
    return true;
}

bool DeforTessal::CreateSimple(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                               const unsigned* triangles, const std::vector<Mesh*>& collisionMeshes,
                               unsigned threads)
{
    const std::vector<float> angles(vertexCount, 0.0f);
    const std::vector<unsigned> layers(triangleCount, 1u);
    return Create(vertexCount, vertexCount, positions, 0, nullptr, triangleCount, triangleCount,
                  triangles, triangles, angles.data(), 0, nullptr, 0, nullptr, nullptr, 0, nullptr,
                  nullptr, layers.data(), 0, nullptr, 0, nullptr, collisionMeshes, {}, {}, {},
                  DeforTessalProperty(), threads);
}

void DeforTessal::SetRestShape(unsigned count, const vec3* restPositions,
                               const unsigned* restTriangles, const float* angles,
                               bool directionsOnly)
{
    const unsigned triangleCount = m_Physics.GetTriangleCount();
    for (unsigned t = 0; t < triangleCount; ++t) {
        DeforTessalTriangle& d = m_Physics.m_vTriangleData[t];
        DeforTessalTriangle shape = d;
        const unsigned* corner = restTriangles + 3 * std::size_t(t);
        bool done = false;
        if (restPositions) {
            if (corner[0] < count && corner[1] < count && corner[2] < count) {
                const float angle = angles ? angles[corner[0]] : 0.0f;
                const vec3& a = restPositions[corner[0]];
                const vec3& b = restPositions[corner[1]];
                const vec3& c = restPositions[corner[2]];
                done = shape.ComputeABCD(vec2(a.x, a.y), vec2(b.x, b.y), vec2(c.x, c.y), angle);
            }
        } else {
            const vec3* p = m_Physics.m_vPosition.data();
            const unsigned n = m_Physics.GetVertexCount();
            if (corner[0] < n && corner[1] < n && corner[2] < n)
                done = shape.ComputeABCD(p[corner[0]], p[corner[1]], p[corner[2]],
                                         angles ? angles[corner[0]] : 0.0f);
        }
        if (!done)
            continue; // a degenerate rest triangle keeps its former terms (none: no forces)
        if (directionsOnly) {
            for (int k = 0; k < 3; ++k)
                d.m_v2EdgeDirection[k] = shape.m_v2EdgeDirection[k];
        } else {
            d = shape;
        }
    }
}

void DeforTessal::BuildSprings(unsigned normalPairCount, const unsigned* normalPairIndices,
                               const float* normalPairFloats, unsigned offsetPairCount,
                               const unsigned* offsetPairIndices, const float* offsetPairFloats)
{
    std::vector<DeforTessalSpring>& springs = m_Physics.m_vSpring;
    springs.clear();
    const unsigned n = m_Physics.GetVertexCount();
    // Edge springs over the simulated triangles' edges, in edge order.
    for (const MeshEdge& edge : GetEdges()) {
        bool simulated = false;
        for (unsigned t : GetEdgeToTriangle()[std::size_t(&edge - GetEdges().data())])
            simulated = simulated || t < m_uiTriangleCount;
        if (!simulated)
            continue;
        DeforTessalSpring s;
        s.m_uiKind = DeforTessalSpring::EDGE;
        s.m_uiVertex[0] = edge.vertex[0];
        s.m_uiVertex[1] = edge.vertex[1];
        s.m_fRestLength =
            (m_Physics.m_vPosition[edge.vertex[0]] - m_Physics.m_vPosition[edge.vertex[1]]).norm();
        s.m_fLength = s.m_fRestLength;
        springs.push_back(s);
    }
    std::vector<float> thickness(n, 0.0f), share(n, 0.0f);
    for (unsigned t = 0; t < m_Physics.GetTriangleCount(); ++t)
        for (int k = 0; k < 3; ++k) {
            thickness[m_Physics.m_vTriangle[3 * t + k]] +=
                m_Physics.m_vTriangleData[t].m_fThickness;
            share[m_Physics.m_vTriangle[3 * t + k]] += 1.0f;
        }
    auto add = [&](uint32_t kind, unsigned count, const unsigned* pairs, const float* values) {
        for (unsigned k = 0; pairs && k < count; ++k) {
            DeforTessalSpring s;
            s.m_uiKind = kind;
            // Pairs naming vertices that do not exist become springs of a vertex with itself.
            const unsigned a = pairs[2 * k] < n ? pairs[2 * k] : 0;
            const unsigned b = pairs[2 * k + 1] < n ? pairs[2 * k + 1] : a;
            s.m_uiVertex[0] = a;
            s.m_uiVertex[1] = b;
            s.m_fSeamValue = values ? values[k] : 0.0f;
            if (kind == DeforTessalSpring::OFFSET_SEAM) {
                const float ta = share[a] > 0.0f ? thickness[a] / share[a] : 0.0f;
                const float tb = share[b] > 0.0f ? thickness[b] / share[b] : 0.0f;
                s.m_fRestLength = 0.5f * (ta + tb);
            }
            s.m_fLength = (m_Physics.m_vPosition[a] - m_Physics.m_vPosition[b]).norm();
            springs.push_back(s);
        }
    };
    add(DeforTessalSpring::SEAM, normalPairCount, normalPairIndices, normalPairFloats);
    add(DeforTessalSpring::OFFSET_SEAM, offsetPairCount, offsetPairIndices, offsetPairFloats);
}

void DeforTessal::SetTacks(unsigned count, const TackSpring* tacks, unsigned solidCount,
                           const SolidTackSpring* solidTacks)
{
    const unsigned triangleCount = m_Physics.GetTriangleCount();
    m_Physics.m_vTack.clear();
    for (unsigned k = 0; tacks && k < count; ++k) {
        const TackSpring& tack = tacks[k];
        if (tack.m_PointA.GetTriIndex() >= triangleCount ||
            tack.m_PointB.GetTriIndex() >= triangleCount)
            continue;
        ClothTackElement e;
        const PointOnTriangle* points[2] = {&tack.m_PointA, &tack.m_PointB};
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < 3; ++c) {
                e.vertex[3 * side + c] = m_Physics.m_vTriangle[3 * points[side]->GetTriIndex() + c];
                e.weight[3 * side + c] = points[side]->GetABC()[c];
            }
        e.length = std::max(tack.m_fLength, 0.0f);
        m_Physics.m_vTack.push_back(e);
    }
    m_vSolidTackSource.clear();
    m_Physics.m_vSolidTack.clear();
    for (unsigned k = 0; solidTacks && k < solidCount; ++k) {
        const SolidTackSpring& tack = solidTacks[k];
        if (tack.m_ClothPoint.GetTriIndex() >= triangleCount)
            continue;
        ClothSolidTackElement e;
        for (int c = 0; c < 3; ++c) {
            e.vertex[c] = m_Physics.m_vTriangle[3 * tack.m_ClothPoint.GetTriIndex() + c];
            e.weight[c] = tack.m_ClothPoint.GetABC()[c];
        }
        e.length = std::max(tack.m_fValue, 0.0f);
        m_vSolidTackSource.push_back(tack);
        m_Physics.m_vSolidTack.push_back(e);
    }
}

void DeforTessal::UpdateTack(unsigned count, const TackSpring* tacks, unsigned solidCount,
                             const SolidTackSpring* solidTacks)
{
    SetTacks(count, tacks, solidCount, solidTacks);
    m_Physics.BuildStructure();
}

bool DeforTessal::SolidPointPosition(const SolidPointOnTriangle& point, vec3& position) const
{
    if (point.IsOnTape()) {
        if (point.GetTapeIndex() >= m_TapePointLists.size())
            return false;
        const std::vector<SolidPointOnTriangle>& tape = m_TapePointLists[point.GetTapeIndex()];
        const std::size_t i = point.GetPointIndex();
        vec3 a, b;
        if (i >= tape.size() || tape[i].IsOnTape() || !SolidPointPosition(tape[i], a))
            return false;
        if (i + 1 >= tape.size() || tape[i + 1].IsOnTape() || !SolidPointPosition(tape[i + 1], b))
            b = a;
        position = vec3::interpolate(a, b, point.GetRatio());
        return true;
    }
    if (point.GetMeshIndex() >= m_ColMeshList.size() || !m_ColMeshList[point.GetMeshIndex()])
        return false;
    const Mesh* mesh = m_ColMeshList[point.GetMeshIndex()];
    if (point.GetTriIndex() >= mesh->GetTriangleCount())
        return false;
    position = point.GetPosition(mesh->GetPositions(), mesh->GetIndices());
    return true;
}

void DeforTessal::UpdateColliders()
{
    std::vector<ClothCollider>& colliders = m_Physics.m_vCollider;
    colliders.assign(m_ColMeshList.size(), ClothCollider());
    for (std::size_t c = 0; c < m_ColMeshList.size(); ++c) {
        const Mesh* mesh = m_ColMeshList[c];
        if (!mesh)
            continue;
        ClothCollider& body = colliders[c];
        body.positions = mesh->GetPositions();
        body.triangles = mesh->GetIndices();
        body.vertexCount = mesh->GetVertexCount();
        body.triangleCount = mesh->GetTriangleCount();
        body.collide = mesh->IsCollidable();
        body.friction = SkinMesh::kDefaultStaticFriction;
        if (const SkinMesh* skin = dynamic_cast<const SkinMesh*>(mesh)) {
            body.skinOffset = skin->GetSkinOffset();
            body.friction = skin->GetStaticFrictionCoefficient();
            if (skin->GetPrePositions().size() == mesh->GetVertexCount())
                body.previousPositions = skin->GetPrePositions().data();
        }
    }
    for (std::size_t k = 0; k < m_Physics.m_vSolidTack.size(); ++k)
        m_Physics.m_vSolidTack[k].valid = SolidPointPosition(m_vSolidTackSource[k].m_SolidPoint,
                                                             m_Physics.m_vSolidTack[k].target);
    // Attachments to meshes that went away are dropped.
    for (ClothAttachment& a : m_Physics.m_vAttachment)
        if (a.collider >= 0 &&
            (std::size_t(a.collider) >= colliders.size() || !colliders[a.collider].positions ||
             a.triangle >= colliders[a.collider].triangleCount))
            a.collider = -1;
}

void DeforTessal::Simulation(int mode)
{
    float velocity = 0.0f, strain = 0.0f;
    Simulation(mode, false, velocity, strain);
}

void DeforTessal::Simulation(int mode, bool measure, float& maxVelocity, float& maxStrain)
{
    if (m_Physics.GetVertexCount() == 0 || m_uiTotalVertexCount == 0)
        return;
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    ThreadScope threads(m_uiThreads, m_Physics.GetVertexCount(), m_uiThreadsUsed);
    UpdateColliders();
    m_Physics.m_bFlatteningPlane = m_bFlatteningPlane;
    m_Physics.m_v3FlatteningPoint = m_v3FlatteningPoint;
    m_Physics.m_v3FlatteningNormal = m_v3FlatteningNormal;
    if (m_bPositionsChanged)
        m_bPositionsChanged = false;
    const auto prepared = Clock::now();
    const ClothPhysics::StepResult result = m_Physics.Step(m_fTimeStep, *this, mode);
    const auto stepped = Clock::now();
    m_fMaxVelocity = result.maxVelocity;
    m_uiLastCGIterations = result.cgIterations;
    if (measure) {
        maxVelocity = result.maxVelocity;
        maxStrain = result.maxStrain;
    }
    // The mesh base shows the new positions.
    std::copy(m_Physics.m_vPosition.begin(), m_Physics.m_vPosition.end(), m_Positions.begin());
    DoAfterPositionUpdate(m_fTimeStep, m_uiUpdateRank, m_fUpdateDistance);
    const auto end = Clock::now();
    auto ms = [](Clock::duration d) {
        return float(std::chrono::duration<double, std::milli>(d).count());
    };
    m_fStepTiming[0] = ms(prepared - begin);
    m_fStepTiming[1] = 0.0f;
    m_fStepTiming[2] = ms(stepped - prepared);
    m_fStepTiming[3] = 0.0f;
    m_fStepTiming[4] = ms(end - stepped);
    m_fStepTiming[5] = ms(end - begin);
}

void DeforTessal::InitializeCollisionAndProximityDetection(bool force)
{
    for (Mesh* mesh : m_ColMeshList)
        if (mesh)
            mesh->InitializeCollisionAndProximityDetection(force);
    UpdateColliders();
    m_bCollisionInitialized = true;
}

void DeforTessal::DetectProximityWithSolid()
{
    UpdateColliders();
}

void DeforTessal::RemoveAllPins()
{
    for (unsigned v = 0; v < m_Physics.GetVertexCount(); ++v)
        m_Physics.m_vConstraint[v] = v < m_uiVertexCount ? kConstraintFree : kConstraintHold;
}

void DeforTessal::FixConstraint(unsigned vertex, int code)
{
    if (vertex >= m_Physics.GetVertexCount())
        return;
    m_Physics.m_vConstraint[vertex] = code == kConstraintHold ? kConstraintHold : kConstraintFree;
    if (code == kConstraintHold)
        m_Physics.m_vVelocity[vertex] = vec3();
}

void DeforTessal::AttachVertexToSkin(unsigned mesh, unsigned vertex, unsigned triangle,
                                     const vec3& barycentric)
{
    if (vertex >= m_Physics.GetVertexCount() || mesh >= m_ColMeshList.size() ||
        !m_ColMeshList[mesh] || triangle >= m_ColMeshList[mesh]->GetTriangleCount())
        return;
    ClothAttachment& a = m_Physics.m_vAttachment[vertex];
    a.collider = int32_t(mesh);
    a.triangle = triangle;
    a.weights = barycentric;
    a.weights.MakeValidInsideBarycentricCoord();
}

void DeforTessal::DetachVertexFromSkin(unsigned vertex)
{
    if (vertex < m_Physics.GetVertexCount())
        m_Physics.m_vAttachment[vertex].collider = -1;
}

void DeforTessal::UpdateRestPosition(unsigned count, const vec3* positions,
                                     const unsigned* triangles, const float* angles, bool,
                                     bool updateMass)
{
    if (!triangles)
        return;
    SetRestShape(positions ? count : 0, positions, triangles, angles, false);
    if (updateMass)
        ComputeMass();
    m_Physics.BuildStructure();
}

void DeforTessal::UpdateBuKRatio(unsigned count, const vec3* positions, const unsigned* triangles,
                                 const float* angles)
{
    if (triangles)
        SetRestShape(positions ? count : 0, positions, triangles, angles, true);
}

void DeforTessal::UpdateSubLayerInfo(
    const std::map<std::pair<int, int>, int>& patternRelations,
    const std::vector<unsigned>& triangleCounts,
    const std::map<std::pair<unsigned, unsigned>, int>& seamRelations,
    const std::vector<std::vector<unsigned>>& triangleMaps)
{
    m_SubLayerPatternRelations = patternRelations;
    m_SubLayerTriangleCounts = triangleCounts;
    m_SubLayerSeamRelations = seamRelations;
    m_SubLayerTriangleMaps = triangleMaps;
}

void DeforTessal::ApplyAddedMasses()
{
    m_Physics.m_vAddedMass.assign(m_Physics.GetVertexCount(), 0.0f);
    for (const auto& entry : m_AddedMassMap)
        if (entry.first >= 0 && unsigned(entry.first) < m_Physics.GetVertexCount() &&
            std::isfinite(entry.second))
            m_Physics.m_vAddedMass[unsigned(entry.first)] += std::max(entry.second, 0.0f);
}

void DeforTessal::ComputeMass()
{
    ApplyAddedMasses();
    m_Physics.ComputeMass();
}

float DeforTessal::ComputeBendingWingAngle(unsigned wing) const
{
    if (wing >= m_Physics.m_vWing.size())
        return 0.0f;
    const BendingWing& w = m_Physics.m_vWing[wing];
    vec3 p[4], g[4];
    for (int k = 0; k < 4; ++k) {
        if (w.m_uiVertex[k] >= m_Physics.GetVertexCount())
            return 0.0f;
        p[k] = m_Physics.m_vPosition[w.m_uiVertex[k]];
    }
    return std::sin(ClothPhysics::DihedralAngle(p, g));
}

void DeforTessal::AddColMesh(Mesh* mesh)
{
    if (mesh && std::find(m_ColMeshList.begin(), m_ColMeshList.end(), mesh) == m_ColMeshList.end())
        m_ColMeshList.push_back(mesh);
    UpdateColliders();
}

void DeforTessal::DeleteColMesh(Mesh* mesh)
{
    const auto it = std::find(m_ColMeshList.begin(), m_ColMeshList.end(), mesh);
    if (it == m_ColMeshList.end())
        return;
    const int index = int(it - m_ColMeshList.begin());
    m_ColMeshList.erase(it);
    // Attachments to the removed mesh end; those to later meshes follow their new index.
    for (ClothAttachment& a : m_Physics.m_vAttachment) {
        if (a.collider == index)
            a.collider = -1;
        else if (a.collider > index)
            --a.collider;
    }
    UpdateColliders();
}

void DeforTessal::SetStopState()
{
    std::fill(m_Physics.m_vStopped.begin(), m_Physics.m_vStopped.end(), uint8_t(1));
}

void DeforTessal::SetStopState(unsigned vertex, bool stop)
{
    if (vertex < m_Physics.m_vStopped.size())
        m_Physics.m_vStopped[vertex] = stop ? 1 : 0;
}

void DeforTessal::ComputeInternalForceBasedOnTriangle_CSR(const PiecewiseFunction& weft,
                                                          const PiecewiseFunction& warp,
                                                          const PiecewiseFunction& shear,
                                                          bool absolute)
{
    if (m_Physics.GetVertexCount() == 0)
        return;
    ThreadScope threads(m_uiThreads, m_Physics.GetVertexCount(), m_uiThreadsUsed);
    if (absolute) {
        m_Physics.ComputeInternalForces(&weft, &warp, &shear);
        return;
    }
    // Relative: the curves scale each triangle's own linear stiffness.
    std::vector<DeforTessalTriangle> saved = m_Physics.m_vTriangleData;
    for (DeforTessalTriangle& d : m_Physics.m_vTriangleData) {
        d.m_listNonlinearSuK.clear();
        d.m_listNonlinearSvK.clear();
        d.m_listNonlinearHK.clear();
        for (std::size_t i = 0; i < weft.m_vKnot.size() && i < weft.m_vValue.size(); ++i)
            d.m_listNonlinearSuK.emplace_back(weft.m_vKnot[i], weft.m_vValue[i]);
        for (std::size_t i = 0; i < warp.m_vKnot.size() && i < warp.m_vValue.size(); ++i)
            d.m_listNonlinearSvK.emplace_back(warp.m_vKnot[i], warp.m_vValue[i]);
        for (std::size_t i = 0; i < shear.m_vKnot.size() && i < shear.m_vValue.size(); ++i)
            d.m_listNonlinearHK.emplace_back(shear.m_vKnot[i], shear.m_vValue[i]);
    }
    m_Physics.ComputeInternalForces(nullptr, nullptr, nullptr);
    m_Physics.m_vTriangleData.swap(saved);
}

template <typename Apply>
void DeforTessal::ForTriangles(unsigned count, const unsigned* triangles, Apply&& apply)
{
    for (unsigned k = 0; triangles && k < count; ++k)
        if (triangles[k] < m_Physics.GetTriangleCount())
            apply(m_Physics.m_vTriangleData[triangles[k]]);
    m_bNeedToUpdatePhysicalPropertyGPU = true;
}

#define QOR_TRIANGLE_SETTER(Name, field)                                                           \
    void DeforTessal::Name(unsigned count, const unsigned* triangles, float value)                 \
    {                                                                                              \
        ForTriangles(count, triangles, [value](DeforTessalTriangle& d) { d.field = value; });      \
    }
QOR_TRIANGLE_SETTER(SetLu, m_fR0)
QOR_TRIANGLE_SETTER(SetLv, m_fR1)
QOR_TRIANGLE_SETTER(SetPressure, m_fPressure)
QOR_TRIANGLE_SETTER(SetBuK, m_fBuK)
QOR_TRIANGLE_SETTER(SetBvK, m_fBvK)
QOR_TRIANGLE_SETTER(SetBuLR, m_fBuLR)
QOR_TRIANGLE_SETTER(SetBvLR, m_fBvLR)
QOR_TRIANGLE_SETTER(SetIDS, m_fIDS)
QOR_TRIANGLE_SETTER(SetBuStiffness, m_fBuStiffness)
QOR_TRIANGLE_SETTER(SetBvStiffness, m_fBvStiffness)
QOR_TRIANGLE_SETTER(SetSolidifyIntensity, m_fSolidify)
#undef QOR_TRIANGLE_SETTER

void DeforTessal::SetDensity(unsigned count, const unsigned* triangles, float value)
{
    ForTriangles(count, triangles, [value](DeforTessalTriangle& d) { d.m_fDensity = value; });
    ComputeMass();
}

void DeforTessal::SetFriction(unsigned count, const unsigned* triangles, float value)
{
    ForTriangles(count, triangles, [value](DeforTessalTriangle& d) { d.m_fFriction = value; });
    m_Physics.ComputeMass();
}

void DeforTessal::SetLayer(unsigned count, const unsigned* triangles, unsigned layer)
{
    ForTriangles(count, triangles, [layer](DeforTessalTriangle& d) { d.m_uiLayer = layer; });
}

void DeforTessal::SetCollisionThickness(unsigned count, const unsigned* triangles, float thickness)
{
    ForTriangles(count, triangles,
                 [thickness](DeforTessalTriangle& d) { d.m_fThickness = thickness; });
    m_Physics.ComputeMass();
}

void DeforTessal::SetSuK(unsigned count, const unsigned* triangles, float value,
                         const std::vector<NonlinearStiffness>& curve)
{
    ForTriangles(count, triangles, [&](DeforTessalTriangle& d) {
        d.m_fSuK = value;
        d.m_listNonlinearSuK = curve;
    });
}

void DeforTessal::SetSvK(unsigned count, const unsigned* triangles, float value,
                         const std::vector<NonlinearStiffness>& curve)
{
    ForTriangles(count, triangles, [&](DeforTessalTriangle& d) {
        d.m_fSvK = value;
        d.m_listNonlinearSvK = curve;
    });
}

void DeforTessal::SetHK(unsigned count, const unsigned* triangles, float value,
                        const std::vector<NonlinearStiffness>& curve)
{
    ForTriangles(count, triangles, [&](DeforTessalTriangle& d) {
        d.m_fHK = value;
        d.m_listNonlinearHK = curve;
    });
}

void DeforTessal::ReplacePhysicalProperties(unsigned count, const unsigned* triangles,
                                            const PhysicalProperty& p)
{
    ForTriangles(count, triangles, [&p](DeforTessalTriangle& d) { d.SetPhysicalProperty(p); });
    ComputeMass();
}

namespace {

float Raised(float value, float amount, float low, float high)
{
    return std::min(std::max(value + amount, low), high);
}

} // namespace

#define QOR_TRIANGLE_INCREMENT(Name, field)                                                        \
    void DeforTessal::Name(unsigned count, const unsigned* triangles, float amount, float low,     \
                           float high)                                                             \
    {                                                                                              \
        ForTriangles(count, triangles, [=](DeforTessalTriangle& d) {                               \
            d.field = Raised(d.field, amount, low, high);                                          \
        });                                                                                        \
    }
QOR_TRIANGLE_INCREMENT(IncrementSuK, m_fSuK)
QOR_TRIANGLE_INCREMENT(IncrementSvK, m_fSvK)
QOR_TRIANGLE_INCREMENT(IncrementBuK, m_fBuK)
QOR_TRIANGLE_INCREMENT(IncrementBvK, m_fBvK)
QOR_TRIANGLE_INCREMENT(IncrementHK, m_fHK)
#undef QOR_TRIANGLE_INCREMENT

void DeforTessal::IncrementDensity(unsigned count, const unsigned* triangles, float amount,
                                   float low, float high)
{
    ForTriangles(count, triangles, [=](DeforTessalTriangle& d) {
        d.m_fDensity = Raised(d.m_fDensity, amount, low, high);
    });
    ComputeMass();
}

void DeforTessal::Solidify(unsigned count, const unsigned* triangles, float intensity)
{
    SetSolidifyIntensity(count, triangles, intensity);
}

bool DeforTessal::SaveState(FILE* stream) const
{
    if (!stream)
        return false;
    const unsigned n = m_Physics.GetVertexCount(), t = m_Physics.GetTriangleCount();
    bool ok = std::fprintf(stream, "%s %u %u\n", kStateMarker, n, t) > 0;
    for (unsigned i = 0; ok && i < n; ++i) {
        const vec3& p = m_Physics.m_vPosition[i];
        const vec3& v = m_Physics.m_vVelocity[i];
        ok = std::fprintf(stream, "%.9g %.9g %.9g %.9g %.9g %.9g %d\n", p.x, p.y, p.z, v.x, v.y,
                          v.z, m_Physics.m_vConstraint[i]) > 0;
    }
    for (unsigned k = 0; ok && k < t; ++k)
        ok = std::fprintf(stream, "%u %u %u\n", m_Physics.m_vTriangle[3 * k],
                          m_Physics.m_vTriangle[3 * k + 1], m_Physics.m_vTriangle[3 * k + 2]) > 0;
    return ok;
}

bool DeforTessal::Load(FILE* stream, int, const std::vector<Mesh*>& meshes,
                       const DeforTessalProperty& properties, unsigned threads)
{
    Clear();
    if (!stream)
        return false;
    char marker[32] = {0};
    unsigned n = 0, t = 0;
    if (std::fscanf(stream, " %31s %u %u", marker, &n, &t) != 3 ||
        std::string(marker) != kStateMarker || n == 0 || n > (1u << 26) || t > (1u << 26))
        return false;
    std::vector<vec3> positions(n), velocities(n);
    std::vector<int> constraints(n);
    for (unsigned i = 0; i < n; ++i) {
        vec3& p = positions[i];
        vec3& v = velocities[i];
        if (std::fscanf(stream, " %f %f %f %f %f %f %d", &p.x, &p.y, &p.z, &v.x, &v.y, &v.z,
                        &constraints[i]) != 7)
            return false;
    }
    std::vector<unsigned> triangles(3 * std::size_t(t));
    for (unsigned k = 0; k < 3 * t; ++k)
        if (std::fscanf(stream, " %u", &triangles[k]) != 1)
            return false;
    if (!CreateSimple(n, positions.data(), t, triangles.data(), meshes, threads)) {
        Clear();
        return false;
    }
    DeforTessalProperty::Set(properties);
    for (unsigned i = 0; i < n; ++i) {
        m_Physics.m_vVelocity[i] = velocities[i];
        FixConstraint(i, constraints[i]);
    }
    return true;
}
