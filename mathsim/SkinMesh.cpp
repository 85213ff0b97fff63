#include "mathsim/SkinMesh.h"

SkinMesh::SkinMesh() = default;

SkinMesh::~SkinMesh() = default;

void SkinMesh::Initialize()
{
    m_SkinOffset = 0.0f;
    m_StaticFriction = kDefaultStaticFriction;
    m_KineticFriction = kDefaultKineticFriction;
    m_NeedToUpdateVoxelGPU = false;
    m_SubStep = 0.0f;
    m_PrePositions.clear();
    m_Velocities.clear();
}

void SkinMesh::CreateAdditional()
{
    m_PrePositions = m_Positions;
    m_Velocities.assign(m_Positions.size(), vec3());
    m_SubStep = 0.0f;
}

void SkinMesh::SavePreStatus()
{
    m_PrePositions = m_Positions;
}

void SkinMesh::UpdateMovement(float subStep)
{
    m_Velocities.assign(m_Positions.size(), vec3());
    m_SubStep = subStep > 0.0f ? subStep : 0.0f;
    if (m_PrePositions.size() != m_Positions.size() || m_SubStep == 0.0f)
        return;
    for (std::size_t i = 0; i < m_Positions.size(); ++i)
        m_Velocities[i] = (m_Positions[i] - m_PrePositions[i]) / m_SubStep;
}

void SkinMesh::UpdateMovement(bool reset, float subStep)
{
    if (reset)
        m_PrePositions = m_Positions;
    UpdateMovement(subStep);
}

vec3 SkinMesh::GetMovement(unsigned vertex) const
{
    if (vertex >= m_Velocities.size())
        return vec3();
    return m_Velocities[vertex] * m_SubStep;
}
