// Rebuilding the skin controllers of a skeleton when its avatar mesh is subdivided.
#include "scene/Transformer3D.h"

#include "avatar/JointWeight.h"
#include "avatar/SkinController.h"
#include "registry/Library.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using Tessaline::JointWeight;
using Tessaline::MatShape;
using Tessaline::Shape;
using Tessaline::SkinController;
using Tessaline::Transformer3D;

namespace {

// A unit square of two triangles in the z = 0 plane.
const std::vector<vec3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<unsigned int> kSquareTriangles = {0, 1, 2, 0, 2, 3};

// Joint -> weight of one vertex's influences.
std::map<unsigned int, float> InfluencesOf(const JointWeight& weight)
{
    std::map<unsigned int, float> influences;
    for (unsigned int k = 0; k < weight.GetInfluenceCount(); ++k)
        influences[weight.GetJointIndexList()[k]] += weight.GetWeightList()[k];
    return influences;
}

// A skeleton root with one joint; the joint drives the square skin with eight joints,
// vertex weights {3: 1}, {3: .5, 7: .5}, {7: 1}, {3: .25, 7: .75} and a skin offset of 2.5.
// The joint also holds a skin controller without a shape, which smoothing passes over.
struct SmoothedSkeleton : ::testing::Test {
    void SetUp() override
    {
        Tessaline::Library::DestroyInstance();
        shape.SetPositionAsDeepCopy(static_cast<unsigned int>(kSquare.size()), kSquare.data());
        std::vector<unsigned int> triangles = kSquareTriangles;
        shape.AddIndexedMesh(new Tessaline::IndexedMesh(&shape, Tessaline::MESH_TRIANGLE,
                                                        static_cast<unsigned int>(triangles.size()),
                                                        triangles.data(), false));
        matShape.CreateShape(&shape, false);
        skin.SetJointTable(std::vector<Transformer3D*>(8, nullptr), {});
        ASSERT_TRUE(skin.AttachShape(&shape));
        auto* weights = new JointWeight[4];
        weights[0].SetInfluences({3}, {1.0f});
        weights[1].SetInfluences({3, 7}, {0.5f, 0.5f});
        weights[2].SetInfluences({7}, {1.0f});
        weights[3].SetInfluences({3, 7}, {0.25f, 0.75f});
        skin.SetJointWeight(weights);
        skin.SetSkinOffset(2.5f);
        joint.AddController(&skin);
        joint.AddController(&withoutShape);
        root.AddChild(&joint);
    }
    void TearDown() override
    {
        // The registry owns the new controllers and deletes them with itself.
        joint.DetachAllControllers();
        root.DetachAllChildren();
        Tessaline::Library::DestroyInstance();
    }

    Shape shape;
    MatShape matShape;
    SkinController skin;
    SkinController withoutShape;
    Transformer3D root;
    Transformer3D joint;
    std::vector<SkinController*> created;
};

TEST_F(SmoothedSkeleton, AddedVerticesTakeHalfOfEachParentsWeights)
{
    root.SetAvatarSmooth(1, created);

    // One Loop step adds a vertex on each of the five edges.
    ASSERT_EQ(created.size(), 1u);
    SkinController* const smoothed = created.front();
    EXPECT_NE(smoothed, &skin);
    EXPECT_EQ(shape.GetVertexCount(), 9u);
    EXPECT_EQ(smoothed->GetVertexCount(), 9u);
    EXPECT_EQ(smoothed->GetTriangleCount(), 8u);
    EXPECT_EQ(smoothed->GetShape(), &shape);
    EXPECT_EQ(shape.GetController(), smoothed);
    EXPECT_FLOAT_EQ(smoothed->GetSkinOffset(), 2.5f);
    EXPECT_EQ(smoothed->GetJointCount(), 8u);
    // Attached beside the old controller (which the caller removes) and registered.
    ASSERT_EQ(joint.GetControllerCount(), 3u);
    EXPECT_EQ(joint.GetController(0), &skin);
    EXPECT_EQ(joint.GetController(2), smoothed);
    const auto& registered = Tessaline::Library::GetInstance()->GetControllerList();
    EXPECT_NE(std::find(registered.begin(), registered.end(), smoothed), registered.end());
    EXPECT_EQ(matShape.GetOriginalVertexCount(), 4u);

    const JointWeight* const weights = smoothed->GetJointWeight();
    for (unsigned int v = 0; v < 4; ++v)
        EXPECT_EQ(InfluencesOf(weights[v]), InfluencesOf(skin.GetJointWeight()[v])) << v;
    const std::map<int, std::vector<int>>& parents = matShape.GetVertexWeightMap()[1];
    ASSERT_EQ(parents.size(), 5u);
    bool sawEdge01 = false;
    for (const auto& entry : parents) {
        const int v = entry.first;
        ASSERT_EQ(entry.second.size(), 2u) << v;
        const int a = entry.second[0];
        const int b = entry.second[1];
        ASSERT_LT(a, 4);
        ASSERT_LT(b, 4);
        // Each added vertex lies on the original edge it was made on.
        const vec3 mid = (kSquare[a] + kSquare[b]) * 0.5f;
        EXPECT_NEAR(shape.GetPosition()[v].x, mid.x, 1e-5f) << v;
        EXPECT_NEAR(shape.GetPosition()[v].y, mid.y, 1e-5f) << v;
        // Joint by joint the half sum of the parents: weights summing to 1 stay so.
        std::map<unsigned int, float> expected;
        for (const auto& influence : InfluencesOf(skin.GetJointWeight()[a]))
            expected[influence.first] += influence.second * 0.5f;
        for (const auto& influence : InfluencesOf(skin.GetJointWeight()[b]))
            expected[influence.first] += influence.second * 0.5f;
        const std::map<unsigned int, float> actual = InfluencesOf(weights[v]);
        ASSERT_EQ(actual.size(), expected.size()) << v;
        float sum = 0.0f;
        for (const auto& influence : expected) {
            EXPECT_FLOAT_EQ(actual.at(influence.first), influence.second) << v;
            sum += actual.at(influence.first);
        }
        EXPECT_FLOAT_EQ(sum, 1.0f) << v;
        if ((a == 0 && b == 1) || (a == 1 && b == 0)) {
            sawEdge01 = true;
            EXPECT_EQ(actual, (std::map<unsigned int, float>{{3, 0.75f}, {7, 0.25f}}));
        }
    }
    EXPECT_TRUE(sawEdge01);
}

TEST_F(SmoothedSkeleton, ReturningToLevelZeroRestoresTheOriginalWeights)
{
    root.SetAvatarSmooth(1, created);
    ASSERT_EQ(created.size(), 1u);
    SkinController* const level1 = created.front();
    // The avatar root removes the replaced controllers.
    joint.DetachController(&skin);
    joint.DetachController(&withoutShape);
    ASSERT_EQ(joint.GetController(0), level1);

    root.SetAvatarSmooth(0, created);
    ASSERT_EQ(created.size(), 2u);
    SkinController* const level0 = created.back();
    EXPECT_EQ(shape.GetVertexCount(), 4u);
    EXPECT_EQ(level0->GetVertexCount(), 4u);
    EXPECT_EQ(level0->GetTriangleCount(), 2u);
    for (unsigned int v = 0; v < 4; ++v) {
        EXPECT_EQ(InfluencesOf(level0->GetJointWeight()[v]), InfluencesOf(skin.GetJointWeight()[v]))
            << v;
        EXPECT_EQ(shape.GetPosition()[v].x, kSquare[v].x) << v;
        EXPECT_EQ(shape.GetPosition()[v].y, kSquare[v].y) << v;
    }
}

TEST_F(SmoothedSkeleton, SkinsWithFewerThanTwoJointsGiveEveryAddedVertexTheFirstWeights)
{
    skin.SetJointTable({nullptr}, {});
    auto* weights = new JointWeight[4];
    for (unsigned int v = 0; v < 4; ++v)
        weights[v].SetInfluences({0}, {v == 0 ? 1.0f : 0.5f});
    skin.SetJointWeight(weights);

    root.SetAvatarSmooth(2, created);
    ASSERT_EQ(created.size(), 1u);
    // Two steps: 4 + 5 + 16 vertices.
    ASSERT_EQ(created.front()->GetVertexCount(), 25u);
    for (unsigned int v = 4; v < 25; ++v)
        EXPECT_EQ(InfluencesOf(created.front()->GetJointWeight()[v]),
                  (std::map<unsigned int, float>{{0, 1.0f}}))
            << v;
}

TEST(MatShapeSmooth, NoRenderShapeOrNoMeshIsNotSmoothed)
{
    MatShape empty;
    EXPECT_FALSE(empty.SetAvatarSmooth(1));

    // A render shape without a skin controller has no body to subdivide: the library
    // rejects the empty mesh, and the shape keeps its positions.
    Shape shape;
    shape.SetPositionAsDeepCopy(static_cast<unsigned int>(kSquare.size()), kSquare.data());
    MatShape matShape;
    matShape.CreateShape(&shape, false);
    EXPECT_EQ(shape.GetMatShape(), &matShape);
    EXPECT_FALSE(matShape.SetAvatarSmooth(1));
    EXPECT_EQ(shape.GetVertexCount(), 4u);
    Tessaline::Library::DestroyInstance();
}

} // namespace
