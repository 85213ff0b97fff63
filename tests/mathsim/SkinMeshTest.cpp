#include "mathsim/BoundingTriangle.h"
#include "mathsim/SkinMesh.h"

#include "MathExpect.h"
#include "MeshFixtures.h"

#include <gtest/gtest.h>

TEST(SkinMesh, MovementIsTheStepSincePreStatus)
{
    const MeshFixtures::TriangleList list = MeshFixtures::Grid(1, 1);
    SkinMesh mesh;
    ASSERT_TRUE(mesh.Create(list.VertexCount(), list.vertices.data(), list.TriangleCount(),
                            list.indices.data(), 1));
    mesh.Initialize();
    mesh.CreateAdditional();
    EXPECT_FLOAT_EQ(mesh.GetStaticFrictionCoefficient(), 0.8f);
    EXPECT_FLOAT_EQ(mesh.GetKineticFrictionCoefficient(), 0.05f);
    mesh.SetSkinOffset(3.0f);
    mesh.SetOwnerValue(1, 42);
    SkinMesh copy = mesh;
    EXPECT_EQ(copy.GetOwnerValue(1), 42u);
    EXPECT_EQ(copy.GetOwnerValue(0), 0u);
    EXPECT_FLOAT_EQ(mesh.GetSkinOffset(), 3.0f);

    mesh.SavePreStatus();
    mesh.GetPositions()[2] += vec3(0, 0, 0.5f);
    mesh.UpdateMovement(0.0333f);
    MathExpect::ExpectNear(mesh.GetMovement(2), vec3(0, 0, 0.5f));
    MathExpect::ExpectNear(mesh.GetVelocities()[2], vec3(0, 0, 0.5f / 0.0333f), 1e-3f);
    MathExpect::ExpectNear(mesh.GetMovement(0), vec3());
    MathExpect::ExpectNear(mesh.GetMovement(99), vec3());
    // A reset starts from rest; a sub-step of 0 gives no movement rather than a division.
    mesh.UpdateMovement(true, 0.0333f);
    MathExpect::ExpectNear(mesh.GetMovement(2), vec3());
    mesh.GetPositions()[2] += vec3(1, 0, 0);
    mesh.UpdateMovement(0.0f);
    MathExpect::ExpectNear(mesh.GetVelocities()[2], vec3());
}

TEST(BoundingTriangle, GroundPlaneHeightAndPicking)
{
    BoundingTriangle ground(vec3(0, 0, 0), vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.GetHeight(), 0.0f);
    ASSERT_EQ(ground.GetTriangleCount(), 1u);
    MathExpect::ExpectNear(ground.GetFaceNormals()[0], vec3(0, 1, 0));
    ground.SetCollidable(false);
    ground.SetHeight(-12.5f);
    EXPECT_FLOAT_EQ(ground.GetHeight(), -12.5f);
    EXPECT_FALSE(ground.IsCollidable()) << "moving keeps the flag";
    EXPECT_FLOAT_EQ(ground.GetSignedDistance(vec3(300, 0, -200)), 12.5f);
    vec3 hit;
    for (const vec3& origin : {vec3(0, 100, 0), vec3(9000, 100, -9000), vec3(-9000, 5, 9000)}) {
        ASSERT_GE(ground.GetClosestCollidingTriangle(origin, vec3(0, -1, 0), hit), 0) << origin.x;
        EXPECT_NEAR(hit.z, origin.y + 12.5f, 1e-2f);
    }
    // A tilted plane keeps its point and unit normal.
    BoundingTriangle tilted(vec3(0, 5, 0), vec3(0, 2, 2));
    const float h = std::sqrt(0.5f);
    MathExpect::ExpectNear(tilted.GetNormal(), vec3(0, h, h));
    EXPECT_NEAR(tilted.GetHeight(), 5 * h, 1e-5f);
    MathExpect::ExpectNear(tilted.GetFaceNormals()[0], vec3(0, h, h));
}
