#include "avatar/SkinController.h"

#include "avatar/JointWeight.h"
#include "core/containers/SafeDelete.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"

#include <cstdint>

namespace Tessaline {

namespace {

constexpr const char* kElement = "mapElement";
constexpr const char* kID = "uiID";

} // namespace

SkinController::SkinController()
{
    Initialize();
}

SkinController::~SkinController()
{
    Clear();
}

void SkinController::Initialize()
{
    SetElementType(ElementType::SkinController);
    m_bCreated = false;
    m_pShape = nullptr;
    m_bJointsNamedByName = true;
    m_bShapeChanged = true;
    m_JointCount = 0;
    m_RootJointList.clear();
    m_JointTable.clear();
    m_ItoL.clear();
    m_pJointWeight = nullptr;
}

void SkinController::Clear()
{
    m_JointTable.clear();
    m_ItoL.clear();
    SafeDeleteArray(m_pJointWeight);
    m_JointCount = 0;
}

void SkinController::Copy(SkinController* source, Transformer*)
{
    if (!source || source == this)
        return;
    SetParent(source->GetParent());
    m_bJointsNamedByName = source->m_bJointsNamedByName;
    m_JointCount = source->m_JointCount;
    m_ItoL = source->m_ItoL;
    m_RootJointList = source->m_RootJointList;
    m_JointTable = source->m_JointTable;
    for (int i = 0; i < 2; ++i)
        SetOwnerValue(i, source->GetOwnerValue(i));
}

bool SkinController::AttachShape(Shape* shape)
{
    m_pShape = shape;
    if (!shape)
        return false;
    unsigned int vertexCount = 0;
    unsigned int triangleCount = 0;
    vec3* positions = nullptr;
    unsigned int* indices = nullptr;
    if (!shape->MakeSkinControllerShape(this, vertexCount, positions, triangleCount, indices, true))
        return false;
    m_bCreated = true;
    SkinMesh::Create(vertexCount, positions, triangleCount, indices,
                     Library::GetInstance()->GetSimulationProperties().GetThreadCount());
    m_bShapeChanged = true;
    SafeDeleteArray(positions);
    SafeDeleteArray(indices);
    return true;
}

bool SkinController::IsDeformed()
{
    if (m_bShapeChanged)
        return true;
    for (Transformer3D* root : m_RootJointList) {
        if (root && root->IsMatrixModifiedDescendant())
            return true;
    }
    return false;
}

bool SkinController::Run(float, void*)
{
    return false;
}

void SkinController::UpdateDeformedAtCurrentFrame()
{
    if (IsDeformed())
        SetDeformedAtCurrentFrame(true);
}

void SkinController::ResetShapeChanged()
{
    m_bShapeChanged = false;
}

void SkinController::ResetMatrixModification()
{
    for (Transformer3D* root : m_RootJointList) {
        if (root)
            root->ResetMatrixModificationDescendant();
    }
}

void SkinController::LoadSkinControllerBetween2_5_61and2_5_67(
    const TSVariantMap& map, unsigned int version,
    std::map<unsigned int, SkinController*>& controllers, std::map<unsigned int, Transformer3D*>&,
    std::map<unsigned int, Shape*>&)
{
    TSVariantMap element;
    if (map.toMap(kElement, element))
        Element::Load(element, version);
    uint32_t savedID = 0;
    if (map.toUInt(kID, savedID))
        controllers.emplace(savedID, this);
}

void SkinController::SetJointTable(const std::vector<Transformer3D*>& joints,
                                   const std::vector<mat4>& itol)
{
    m_JointCount = static_cast<unsigned int>(joints.size());
    m_JointTable = joints;
    // The table keeps one ItoL per joint: a short list is completed with identities.
    m_ItoL = itol;
    m_ItoL.resize(joints.size(), mat4());
}

Transformer3D* SkinController::GetJoint(unsigned int index) const
{
    return index < m_JointTable.size() ? m_JointTable[index] : nullptr;
}

const mat4* SkinController::GetItoL(unsigned int index) const
{
    return index < m_ItoL.size() ? &m_ItoL[index] : nullptr;
}

void SkinController::SetSkinOffset(float offset)
{
    SkinMesh::SetSkinOffset(offset);
    m_bShapeChanged = true;
}

void SkinController::SetJointWeight(JointWeight* weights)
{
    if (weights == m_pJointWeight)
        return;
    SafeDeleteArray(m_pJointWeight);
    m_pJointWeight = weights;
}

} // namespace Tessaline
