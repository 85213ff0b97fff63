#pragma once
// The skinning weights of one mesh vertex: the joints that move it and how much each one
// does (parallel lists).

#include <vector>

namespace Tessaline {

class JointWeight {
  public:
    JointWeight();
    virtual ~JointWeight();

    // Takes the count and both lists of source.
    virtual void Copy(JointWeight& source);

    unsigned int GetInfluenceCount() const { return m_InfluenceCount; }
    const std::vector<unsigned int>& GetJointIndexList() const { return m_JointIndexList; }
    const std::vector<float>& GetWeightList() const { return m_WeightList; }

  private:
    unsigned int m_InfluenceCount = 0;
    std::vector<unsigned int> m_JointIndexList;
    std::vector<float> m_WeightList;
};

} // namespace Tessaline
