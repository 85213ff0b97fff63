#pragma once
// The skinning weights of one mesh vertex: the joints that move it and how much each one
// does (parallel lists). Skinning reads the first influence-count entries of both lists;
// weights are kept as given, neither normalised nor sorted.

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
    // One influence per joint index, with the weight of the same position (0 where the
    // weight list is shorter); the influence count becomes the number of joints.
    void SetInfluences(const std::vector<unsigned int>& joints, const std::vector<float>& weights);

  private:
    unsigned int m_InfluenceCount = 0;
    std::vector<unsigned int> m_JointIndexList;
    std::vector<float> m_WeightList;
};

} // namespace Tessaline
