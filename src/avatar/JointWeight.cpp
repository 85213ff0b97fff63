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

void JointWeight::SetInfluences(const std::vector<unsigned int>& joints,
                                const std::vector<float>& weights)
{
    m_JointIndexList = joints;
    m_WeightList = weights;
    m_WeightList.resize(joints.size(), 0.0f);
    m_InfluenceCount = static_cast<unsigned int>(joints.size());
}

} // namespace Tessaline
