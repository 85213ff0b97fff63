#include "pattern/Pattern.h"

#include "avatar/Arrangement.h"
#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "registry/Library.h"

#include "mathsim/MatrixFunctions.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Patterns never mesh finer than this (mm).
constexpr float kMinimumParticleDistance = 0.8f;
// The particle distance of a piece made while no registry exists (mm).
constexpr float kFallbackParticleDistance = 20.0f;

// The running number of the render object names of all pieces made so far.
unsigned int g_PatternRenderObjectCounter = 0;

// Building a piece must not bring a registry into being.
float RegistryDefaultParticleDistance()
{
    return Library::HasInstance() ? Library::GetInstance()->GetDefaultParticleDistance()
                                  : kFallbackParticleDistance;
}

// Deletes every shape of an owning list, each once, after taking it out of the piece's
// children; the list is emptied.
template <typename List> void DeleteOwnedShapes(List& list)
{
    if (list.OwnsElements())
        for (Shape2D* shape : list)
            if (shape)
                shape->Detach();
    if (list.OwnsElements())
        list.DeleteAll(true);
    else
        list.clear();
}

} // namespace

Pattern::Pattern() : m_pArrangement(std::make_unique<Arrangement>())
{
    Initialize(false);
}

Pattern::~Pattern()
{
    DeleteVirtualSeamPointPairList();
    DeleteOwnedShapes(m_InnerShapeOwnerList);
    m_InnerShapeList.clear();
    m_pPinOwnerList.reset();
    m_pPinList.reset();
    m_SeamedAdjacentNeighborSets.clear();
    m_SuperimposeAdjacentNeighborSets.clear();
    m_MergedVertexSets.clear();
    m_UserPinchedVertexFlags.reset();
    m_FreezeConstraintVertexFlags.reset();
    m_PinnedVertexFlags.reset();
    m_TriangleLayerCounts.reset();
    m_pUBPList.reset();
    DeleteOwnedShapes(m_MemoOwnerList);
    m_MemoList.clear();
    for (PatternPhysicalProperty* property : m_LoadedPhysicalProperties)
        delete property;
    m_LoadedPhysicalProperties.clear();
    DeleteTriangleListPairs();
}

void Pattern::Initialize(bool keepIdentity)
{
    Shape2D::Initialize(keepIdentity, ElementType::Pattern);
    PatternDynamicsProperties::Initialize();
    m_fAdditionalRenderingThickness = 0.0f;
    SetParticleDistance(RegistryDefaultParticleDistance());
    m_bDraped = false;
    m_LegacySimulationVertexIndex.reset();
    m_pClothController = nullptr;
    SetFirstMeshing(true);
    m_OffsetMatrix = mat4();
    m_PickedTriangleIndex = -1;
    m_pUBPList = std::make_unique<UBPList>();
    m_SeamedAdjacentNeighborSets.assign(GetVertexCount3D(), {});
    m_VertexTriangleLists.clear();
    m_bHalfThickness = false;
    m_UserPinchedVertexFlags.reset();
    m_FreezeConstraintVertexFlags.reset();
    m_PinnedVertexFlags.reset();
    m_PickedVertexIndexSet.clear();
    m_bReinforced = false;
    m_bOnSpecificPoint = false;
    m_SpecificPointIndex = -1;
    m_TriangleLayerCounts.reset();
    m_CategoryForDXF.clear();
    m_QuantityForDXF = 1;
    m_pPinOwnerList = std::make_unique<PinList>(true);
    m_pPinList = std::make_unique<PinList>(false);
    SetRenderObjectName(
        QStringLiteral("Pattern%1").arg(g_PatternRenderObjectCounter++).toUtf8().constData());
    SetVisible(true);
    m_bSymmetricSewing = false;
    m_bSuperimposed = false;
    ClearMeshTopologyInfo();
    m_CutMergeImmigrants.clear();
    m_bVisible3D = true;
    m_DefaultGradingSize = 0;
    m_GradeRuleName.clear();
    m_ArrangementGhostPositions.reset();
    m_bRegularMesh = false;
    m_bQuadMesh = IsQuadMesh();
    m_bMeshingFailed = false;
    m_bLinkmarkPattern = false;
}

void Pattern::SelectInRecursion()
{
    ForceSelect();
}

void Pattern::AddInnerShape(Shape2D* shape)
{
    if (!shape)
        return;
    AddChild(shape);
    shape->SetParentPattern(this);
    m_InnerShapeList.push_back(shape);
    if (m_InnerShapeOwnerList.GetIndex(shape) == 0xFFFFFFFFu)
        m_InnerShapeOwnerList.push_back(shape);
    m_InnerShapeOwnerList.SetOwnsElements(true);
}

void Pattern::AddMemo(Annotation2D* memo)
{
    if (!memo)
        return;
    AddChild(memo);
    m_MemoList.push_back(memo);
    if (m_MemoOwnerList.GetIndex(memo) == 0xFFFFFFFFu)
        m_MemoOwnerList.push_back(memo);
    m_MemoOwnerList.SetOwnsElements(true);
}

void Pattern::AddPin(Pin* pin)
{
    if (!pin)
        return;
    m_pPinList->push_back(pin);
    if (m_pPinOwnerList->GetIndex(pin) == 0xFFFFFFFFu)
        m_pPinOwnerList->push_back(pin);
}

void Pattern::ResetOwnerLists()
{
    m_InnerShapeOwnerList = m_InnerShapeList;
    m_InnerShapeOwnerList.SetOwnsElements(true);
    *m_pPinOwnerList = *m_pPinList;
    m_pPinOwnerList->SetOwnsElements(true);
    m_MemoOwnerList = m_MemoList;
    m_MemoOwnerList.SetOwnsElements(true);
}

void Pattern::InitializeMeshingData()
{
    Shape2D::InitializeMeshingData();
    for (Shape2D* shape : m_InnerShapeList)
        if (shape)
            shape->InitializeMeshingData();
}

void Pattern::ClearMeshTopologyInfo()
{
    m_MeshTopologyTable.Clear();
    for (auto& lists : m_MeshTopologyLists)
        lists.clear();
    m_MeshTopologyCount = 0;
    m_TriangleVoxel.Clear();
}

void Pattern::SetParticleDistance(float distance)
{
    // A NaN compares false and would slip past std::max: it becomes the minimum too.
    m_ParticleDistance = distance >= kMinimumParticleDistance ? distance : kMinimumParticleDistance;
}

void Pattern::SetRegularMesh(bool on)
{
    m_bRegularMesh = on;
    if (on) {
        m_bQuadMesh = IsQuadMesh();
        if (!m_bQuadMesh)
            SetQuadMode(true);
    } else if (!m_bQuadMesh) {
        SetQuadMode(false);
    }
}

void Pattern::SetAdjacentTriangleInfo()
{
    CreateEdgeHashTableAndEdgeToTriangleInfo(m_AdjacentTriangleTable, m_AdjacentTriangleLists,
                                             false);
    const unsigned int vertices = GetVertexCount3D();
    const unsigned int triangles = GetTriangleCount3D();
    const unsigned int* corners = GetTriangleToVertexIndex3D();
    // The lists keep their storage from the previous mesh; each is sized once.
    m_VertexTriangleLists.resize(vertices);
    for (std::vector<unsigned int>& list : m_VertexTriangleLists)
        list.clear();
    if (!corners)
        return;
    std::vector<unsigned int> uses(vertices, 0u);
    for (size_t i = 0; i < 3 * size_t(triangles); ++i)
        if (corners[i] < vertices)
            ++uses[corners[i]];
    for (unsigned int v = 0; v < vertices; ++v)
        m_VertexTriangleLists[v].reserve(uses[v]);
    for (unsigned int t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k)
            if (corners[3 * t + k] < vertices)
                m_VertexTriangleLists[corners[3 * t + k]].push_back(t);
}

void Pattern::SetDynamicsProperties(const PatternDynamicsProperties& properties)
{
    PatternDynamicsProperties::operator=(properties);
    SetAdditionalCollisionThickness(properties.GetAdditionalCollisionThicknessValue());
    SetPressure(properties.GetPressure());
}

bool Pattern::AreMeshTriangles(const std::vector<unsigned int>& triangles) const
{
    const unsigned int count = GetTriangleCount2D();
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](unsigned int t) { return t < count; });
}

void Pattern::AddTriangleListPair(const TriangleListPair& pair)
{
    const unsigned int* corners2D = GetTriangleToVertexIndex2D();
    const unsigned int* corners3D = GetTriangleToVertexIndex3D();
    const unsigned int count2D = GetTriangleCount2D();
    const unsigned int count3D = GetTriangleCount3D();
    std::vector<unsigned int> vertices2D;
    std::vector<unsigned int> vertices3D;
    for (unsigned int t : pair.second) {
        if (corners2D && t < count2D)
            vertices2D.insert(vertices2D.end(), corners2D + 3 * t, corners2D + 3 * t + 3);
        if (corners3D && t < count3D)
            vertices3D.insert(vertices3D.end(), corners3D + 3 * t, corners3D + 3 * t + 3);
    }
    m_TriangleListPairs.push_back(pair);
    m_TriangleListPairVertexLists.push_back(std::move(vertices2D));
    m_TriangleListPairTriangleLists.push_back(std::move(vertices3D));
    CreateTriangleListPairBuffers(m_TriangleListPairs.size() - 1);
}

void Pattern::DeleteTriangleListPairs()
{
    m_TriangleListPairs.clear();
    tsAssert(m_TriangleListPairVertexLists.size() == m_TriangleListPairTriangleLists.size(),
             "Pattern", __LINE__);
    m_TriangleListPairVertexLists.clear();
    m_TriangleListPairTriangleLists.clear();
    DeleteTriangleListPairBuffers();
}

void Pattern::RenewSteamColorBuffer()
{
    m_SteamColorBuffer.assign(GetVertexCount2D(), vec4(0.0f, 0.0f, 0.0f, 0.0f));
}

void Pattern::TogglePickedVertexIndex(uint32_t vertex)
{
    if (!m_PickedVertexIndexSet.erase(vertex))
        m_PickedVertexIndexSet.insert(vertex);
}

mat4 Pattern::GetTriangleWtoL(unsigned int triangle, const vec3& abc) const
{
    if (!IsValidTriangle3D(triangle))
        return mat4();
    const unsigned int* corners = GetTriangleToVertexIndex3D() + 3 * triangle;
    const vec3* positions = GetPosition3DArray();
    return GetTriangleWorldtoLocal(positions[corners[0]], positions[corners[1]],
                                   positions[corners[2]], abc);
}

} // namespace Tessaline
