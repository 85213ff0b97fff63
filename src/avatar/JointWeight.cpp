#include "avatar/JointWeight.h"

namespace Tessaline {

JointWeight::JointWeight() = default;

JointWeight::~JointWeight() = default;

void JointWeight::Copy(JointWeight& source)
{
    m_InfluenceCount = source.m_InfluenceCount;
    m_JointIndexList = source.m_JointIndexList;
    m_WeightList = source.m_WeightList;
}

} // namespace Tessaline
