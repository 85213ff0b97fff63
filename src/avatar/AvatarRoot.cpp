#include "avatar/AvatarRoot.h"

namespace Tessaline {

AvatarRoot::AvatarRoot() = default;

AvatarRoot::~AvatarRoot() = default;

void AvatarRoot::SetupHumanIK()
{
    m_pHumanIK = std::make_unique<TSHumanIK>(this);
    if (!m_pHumanIK->IsValid())
        m_pHumanIK.reset();
}

bool AvatarRoot::IsIKControl(Transformer3D* node) const
{
    return m_pHumanIK && m_pHumanIK->IsIKControl(node);
}

void AvatarRoot::ComputeHumanIK(Transformer3D* node, const vec3& offset, const mat4& rotation,
                                HIK_EDIT_TYPE type)
{
    if (m_pHumanIK)
        m_pHumanIK->Compute(node, offset, rotation, type);
}

} // namespace Tessaline
