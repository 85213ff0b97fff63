// The joint table of a skin controller and the copy that smoothing makes of it.
#include "avatar/SkinController.h"

#include "avatar/JointWeight.h"
#include "mathsim/MathExpect.h"
#include "scene/Scene3DTestSupport.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

using MathExpect::ExpectMatrixNear;
using Scene3DTest::Translation;
using Tessaline::JointWeight;
using Tessaline::SkinController;
using Tessaline::Transformer3D;

namespace {

TEST(SkinControllerJoints, AFreshControllerHasNoJointsAndNoWeights)
{
    SkinController skin;
    EXPECT_EQ(skin.GetElementType(), Tessaline::ElementType::SkinController);
    EXPECT_EQ(skin.GetJointCount(), 0u);
    EXPECT_EQ(skin.GetJoint(0), nullptr);
    EXPECT_EQ(skin.GetItoL(0), nullptr);
    EXPECT_EQ(skin.GetJointWeight(), nullptr);
    EXPECT_TRUE(skin.IsJointsNamedByName());
}

// One ItoL per joint: a short list is completed with identities, entries past the table
// are null.
TEST(SkinControllerJoints, TheJointTableHoldsOneInverseBindMatrixPerJoint)
{
    Transformer3D hip;
    Transformer3D knee;
    SkinController skin;
    skin.SetJointTable({&hip, nullptr, &knee}, {Translation(0, -900, 0)});
    ASSERT_EQ(skin.GetJointCount(), 3u);
    EXPECT_EQ(skin.GetJoint(0), &hip);
    EXPECT_EQ(skin.GetJoint(1), nullptr);
    EXPECT_EQ(skin.GetJoint(2), &knee);
    EXPECT_EQ(skin.GetJoint(3), nullptr);
    ExpectMatrixNear(*skin.GetItoL(0), Translation(0, -900, 0));
    ExpectMatrixNear(*skin.GetItoL(2), mat4());
    EXPECT_EQ(skin.GetItoL(3), nullptr);

    skin.Clear();
    EXPECT_EQ(skin.GetJointCount(), 0u);
    EXPECT_EQ(skin.GetJoint(0), nullptr);
}

// The copy takes the joints, their matrices, the root joints, the naming flag and the
// parent link, in arrays of its own; weights stay with the source.
TEST(SkinControllerJoints, ACopyTakesTheJointsButNotTheWeights)
{
    Transformer3D hip;
    Transformer3D knee;
    Transformer3D other;
    SkinController source;
    SkinController copy;
    {
        Transformer3D node;
        node.AddController(&source);
        source.SetJointTable({&hip, &knee}, {Translation(1, 0, 0), Translation(2, 0, 0)});
        source.SetRootJointList({&hip});
        source.SetJointsNamedByName(false);
        source.SetJointWeight(new JointWeight[4]);
        source.SetOwnerValue(0, 11);
        source.SetOwnerValue(1, 12);
        source.SetSkinOffset(3.0f);

        copy.Copy(&source, nullptr);
        EXPECT_EQ(copy.GetParent(), &node);
        EXPECT_EQ(node.GetControllerCount(), 1u);
        // The node does not list the copy: detaching it leaves the node's list alone.
        copy.Detach();
        EXPECT_EQ(node.GetControllerCount(), 1u);
        copy.SetParent(nullptr);
    }
    ASSERT_EQ(copy.GetJointCount(), 2u);
    EXPECT_EQ(copy.GetJoint(0), &hip);
    EXPECT_EQ(copy.GetJoint(1), &knee);
    ExpectMatrixNear(*copy.GetItoL(1), Translation(2, 0, 0));
    EXPECT_EQ(copy.GetRootJointList(), std::vector<Transformer3D*>{&hip});
    EXPECT_FALSE(copy.IsJointsNamedByName());
    EXPECT_EQ(copy.GetJointWeight(), nullptr);
    EXPECT_EQ(copy.GetOwnerValue(0), 11u);
    EXPECT_EQ(copy.GetOwnerValue(1), 12u);
    // The skin itself is not copied; the caller gives the copy its offset.
    EXPECT_FLOAT_EQ(copy.GetSkinOffset(), 0.0f);

    // The source's table can change without touching the copy's.
    source.SetJointTable({&other}, {});
    EXPECT_EQ(copy.GetJoint(0), &hip);
    EXPECT_NE(copy.GetItoL(0), source.GetItoL(0));

    copy.Copy(nullptr, nullptr);
    EXPECT_EQ(copy.GetJointCount(), 2u);
}

// A new offset makes the skin count as changed until the step clears the mark.
TEST(SkinControllerJoints, ANewSkinOffsetMarksTheShapeChanged)
{
    SkinController skin;
    EXPECT_TRUE(skin.IsShapeChanged());
    skin.ResetShapeChanged();
    EXPECT_FALSE(skin.IsShapeChanged());
    skin.SetSkinOffset(7.0f);
    EXPECT_FLOAT_EQ(skin.GetSkinOffset(), 7.0f);
    EXPECT_TRUE(skin.IsShapeChanged());
    // Through the skin mesh's own interface too.
    skin.ResetShapeChanged();
    static_cast<SkinMesh&>(skin).SetSkinOffset(2.0f);
    EXPECT_TRUE(skin.IsShapeChanged());
}

} // namespace
