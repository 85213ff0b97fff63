#include "humanik/TSHumanIK.h"

namespace Tessaline {

TSHumanIK::TSHumanIK(Transformer3D* root) : m_pRoot(root) {}

TSHumanIK::~TSHumanIK() = default;

bool TSHumanIK::IsValid() const
{
    return false;
}

bool TSHumanIK::IsIKControl(Transformer3D*) const
{
    return false;
}

void TSHumanIK::Compute(Transformer3D*, const vec3&, const mat4&, HIK_EDIT_TYPE) {}

} // namespace Tessaline
