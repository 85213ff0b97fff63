#include "avatar/JointWeightSmoothing.h"

#include "avatar/JointWeight.h"
#include "core/system/Assertion.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kSmoothingSourceFile = "../../Source/Ingredient/Transformer3D";
constexpr int kTwoParentsLine = 1307;

// The weight of every joint among the influences that skinning reads; a joint listed twice
// counts with both weights.
std::map<unsigned int, float> InfluencesOf(const JointWeight& weight)
{
    const std::vector<unsigned int>& joints = weight.GetJointIndexList();
    const std::vector<float>& values = weight.GetWeightList();
    const std::size_t count =
        std::min<std::size_t>({weight.GetInfluenceCount(), joints.size(), values.size()});
    std::map<unsigned int, float> influences;
    for (std::size_t k = 0; k < count; ++k)
        influences[joints[k]] += values[k];
    return influences;
}

// Half of each parent's weight, joint by joint, in ascending joint order.
void SetMidpointWeight(JointWeight& out, const JointWeight& a, const JointWeight& b)
{
    std::map<unsigned int, float> blended;
    for (const auto& influence : InfluencesOf(a))
        blended[influence.first] += influence.second * 0.5f;
    for (const auto& influence : InfluencesOf(b))
        blended[influence.first] += influence.second * 0.5f;
    std::vector<unsigned int> joints;
    std::vector<float> values;
    for (const auto& influence : blended) {
        joints.push_back(influence.first);
        values.push_back(influence.second);
    }
    out.SetInfluences(joints, values);
}

bool IsVertexOf(int vertex, unsigned int vertexCount)
{
    return vertex >= 0 && static_cast<unsigned int>(vertex) < vertexCount;
}

} // namespace

JointWeight* CreateSmoothedJointWeight(JointWeight* weights, unsigned int originalCount,
                                       unsigned int vertexCount, unsigned int jointCount,
                                       const std::map<int, std::vector<int>>& parents)
{
    // Held until the end, so that a failed check does not leak the new array.
    std::unique_ptr<JointWeight[]> smoothed(new JointWeight[vertexCount]);
    const unsigned int kept = weights ? std::min(originalCount, vertexCount) : 0;
    for (unsigned int i = 0; i < kept; ++i)
        smoothed[i].Copy(weights[i]);
    if (jointCount < 2) {
        if (kept > 0) {
            for (unsigned int i = kept; i < vertexCount; ++i)
                smoothed[i].Copy(smoothed[0]);
        }
        return smoothed.release();
    }
    for (const auto& entry : parents) {
        const std::vector<int>& pair = entry.second;
        tsAssert(pair.size() == 2, kSmoothingSourceFile, kTwoParentsLine);
        if (pair.size() != 2)
            continue;
        const int v = entry.first;
        // Only added vertices are weighted anew; the original ones keep their weights.
        if (v < static_cast<int64_t>(kept) || !IsVertexOf(v, vertexCount) ||
            !IsVertexOf(pair[0], vertexCount) || !IsVertexOf(pair[1], vertexCount))
            continue;
        // Copies: v may be one of its own parents in a damaged map.
        const JointWeight a = smoothed[pair[0]];
        const JointWeight b = smoothed[pair[1]];
        SetMidpointWeight(smoothed[v], a, b);
    }
    return smoothed.release();
}

} // namespace Tessaline
