// The weights of a smoothed avatar skin: original vertices keep theirs, added vertices
// take the halves of the two vertices of their edge.
#include "avatar/JointWeightSmoothing.h"

#include "avatar/JointWeight.h"
#include "core/system/CommonUtility.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using Tessaline::CreateSmoothedJointWeight;
using Tessaline::JointWeight;

namespace {

using Influences = std::map<unsigned int, float>;
using Parents = std::map<int, std::vector<int>>;

JointWeight Weight(const Influences& influences)
{
    std::vector<unsigned int> joints;
    std::vector<float> weights;
    for (const auto& influence : influences) {
        joints.push_back(influence.first);
        weights.push_back(influence.second);
    }
    JointWeight weight;
    weight.SetInfluences(joints, weights);
    return weight;
}

void ExpectWeight(const JointWeight& actual, const Influences& expected)
{
    ASSERT_EQ(actual.GetInfluenceCount(), expected.size());
    ASSERT_EQ(actual.GetJointIndexList().size(), expected.size());
    unsigned int k = 0;
    for (const auto& influence : expected) {
        EXPECT_EQ(actual.GetJointIndexList()[k], influence.first) << "influence " << k;
        EXPECT_FLOAT_EQ(actual.GetWeightList()[k], influence.second) << "influence " << k;
        ++k;
    }
}

// The weights of a triangle whose corners carry the given influences.
std::unique_ptr<JointWeight[]> Corners(const std::vector<Influences>& corners)
{
    std::unique_ptr<JointWeight[]> weights(new JointWeight[corners.size()]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        JointWeight weight = Weight(corners[i]);
        weights[i].Copy(weight);
    }
    return weights;
}

TEST(JointWeightSmoothing, AnAddedVertexTakesHalfOfEachParent)
{
    const auto corners = Corners({{{3, 1.0f}}, {{3, 0.5f}, {7, 0.5f}}});
    std::unique_ptr<JointWeight[]> smoothed(
        CreateSmoothedJointWeight(corners.get(), 2, 3, 8, Parents{{2, {0, 1}}}));
    ExpectWeight(smoothed[0], {{3, 1.0f}});
    ExpectWeight(smoothed[1], {{3, 0.5f}, {7, 0.5f}});
    ExpectWeight(smoothed[2], {{3, 0.75f}, {7, 0.25f}});
}

// A triangle 0, 1, 2 smoothed twice: level 1 adds 3 on edge (0, 1), 4 on (1, 2) and 5 on
// (2, 0); level 2 adds 6 on the new edge (3, 4). Weights by hand, joints in ascending
// order; every vertex's weights still sum to 1.
TEST(JointWeightSmoothing, TwoLevelsWeighFromTheVerticesOfTheLevelBefore)
{
    const auto corners = Corners({{{2, 1.0f}}, {{0, 0.5f}, {2, 0.5f}}, {{5, 0.25f}, {0, 0.75f}}});
    const Parents parents{{3, {0, 1}}, {4, {1, 2}}, {5, {2, 0}}, {6, {3, 4}}};
    std::unique_ptr<JointWeight[]> smoothed(
        CreateSmoothedJointWeight(corners.get(), 3, 7, 6, parents));
    ExpectWeight(smoothed[3], {{0, 0.25f}, {2, 0.75f}});
    ExpectWeight(smoothed[4], {{0, 0.625f}, {2, 0.25f}, {5, 0.125f}});
    ExpectWeight(smoothed[5], {{0, 0.375f}, {2, 0.5f}, {5, 0.125f}});
    ExpectWeight(smoothed[6], {{0, 0.4375f}, {2, 0.5f}, {5, 0.0625f}});
    for (int v = 0; v < 7; ++v) {
        float sum = 0.0f;
        for (float w : smoothed[v].GetWeightList())
            sum += w;
        EXPECT_FLOAT_EQ(sum, 1.0f) << "vertex " << v;
    }
}

// Weights are taken as they are: parents whose weights do not sum to 1 give an added
// vertex whose weights do not either.
TEST(JointWeightSmoothing, WeightsAreNotRenormalised)
{
    const auto corners = Corners({{{1, 0.4f}}, {{1, 0.2f}, {4, 0.2f}}});
    std::unique_ptr<JointWeight[]> smoothed(
        CreateSmoothedJointWeight(corners.get(), 2, 3, 5, Parents{{2, {0, 1}}}));
    ExpectWeight(smoothed[2], {{1, 0.3f}, {4, 0.1f}});
}

TEST(JointWeightSmoothing, ASkinOfOneJointGivesEveryAddedVertexTheFirstWeight)
{
    const auto corners = Corners({{{0, 1.0f}}, {{0, 0.5f}}});
    std::unique_ptr<JointWeight[]> smoothed(
        CreateSmoothedJointWeight(corners.get(), 2, 5, 1, Parents{{2, {0, 1}}}));
    ExpectWeight(smoothed[1], {{0, 0.5f}});
    for (int v = 2; v < 5; ++v)
        ExpectWeight(smoothed[v], {{0, 1.0f}});
}

// A damaged map never reads or writes outside the mesh and never overwrites an original
// vertex; an added vertex without an entry has no influence.
TEST(JointWeightSmoothing, EntriesOutsideTheMeshAreSkipped)
{
    const auto corners = Corners({{{0, 1.0f}}, {{1, 1.0f}}});
    const Parents parents{{-1, {0, 1}}, {1, {0, 0}}, {2, {0, 9}}, {3, {-2, 1}}, {9, {0, 1}}};
    std::unique_ptr<JointWeight[]> smoothed(
        CreateSmoothedJointWeight(corners.get(), 2, 5, 2, parents));
    ExpectWeight(smoothed[1], {{1, 1.0f}});
    for (int v = 2; v < 5; ++v)
        EXPECT_EQ(smoothed[v].GetInfluenceCount(), 0u) << "vertex " << v;

    // No original weights at all: every vertex is empty.
    std::unique_ptr<JointWeight[]> none(
        CreateSmoothedJointWeight(nullptr, 2, 3, 1, Parents{{2, {0, 1}}}));
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(none[v].GetInfluenceCount(), 0u);
}

TEST(JointWeightSmoothing, AnEntryWithoutTwoParentsFailsTheCheck)
{
    QorTestSupport::ResetReportState();
    const auto corners = Corners({{{0, 1.0f}}, {{1, 1.0f}}});
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_ANY_THROW(CreateSmoothedJointWeight(corners.get(), 2, 3, 2, Parents{{2, {0}}}));
    EXPECT_ANY_THROW(CreateSmoothedJointWeight(corners.get(), 2, 3, 2, Parents{{2, {0, 1, 1}}}));
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    QorTestSupport::ResetReportState();
}

} // namespace
