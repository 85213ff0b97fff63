#include "scene/Transformer3D.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "avatar/Joint.h"
#include "core/system/CommonUtility.h"
#include "humanik/TSHumanIK.h"
#include "mathsim/MathExpect.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "scene/Controller.h"
#include "support/ReportTestSupport.h"
#include "scene/Scene3DTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using MathExpect::ExpectMatrixNear;
using MathExpect::ExpectNear;
using Scene3DTest::Rotation;
using Scene3DTest::Translation;
using Tessaline::Transformer;
using Tessaline::Transformer3D;

namespace {

constexpr float kHalfPi = 1.57079632679f;

// The composition order once: the parent turns by 90 degrees about z and then moves to
// (10, 0, 0); the child sits 1 along the parent's x axis. Parent * child puts the child at
// (10, 1, 0); the other order would give (11, 0, 0).
TEST(Transformer3DMatrices, WorldMatrixIsParentTimesLocal)
{
    Transformer3D parent;
    parent.SetMatrix(Translation(10, 0, 0) * Rotation(kHalfPi, vec3(0, 0, 1)));
    parent.ComputeLtoW();
    Transformer3D child;
    child.SetMatrix(Translation(1, 0, 0));
    parent.AddChild(&child);

    ExpectNear(child.GetTranslationInWorld(), vec3(10, 1, 0));
    ExpectMatrixNear(child.GetLocalToWorldMatrix(), parent.GetMatrix() * child.GetMatrix());
    // The child's own x axis follows the parent's turn.
    ExpectNear(child.GetAxisInWorld(0), vec3(0, 1, 0));
    ExpectMatrixNear(child.GetParentLtoW(), parent.GetLocalToWorldMatrix());
    parent.DetachAllChildren();
}

TEST(Transformer3DMatrices, CachedWorldMatrixIsStaleUntilRecomputed)
{
    Transformer3D parent;
    Transformer3D child;
    Transformer3D grandchild;
    child.SetMatrix(Translation(0, 2, 0));
    grandchild.SetMatrix(Translation(0, 0, 3));
    parent.AddChild(&child);
    child.AddChild(&grandchild);
    ExpectNear(grandchild.GetTranslationInWorld(), vec3(0, 2, 3));

    // SetMatrix alone leaves every cached matrix below as it was.
    parent.SetMatrix(Translation(5, 0, 0));
    ExpectNear(parent.GetTranslationInWorld(), vec3(0, 0, 0));
    ExpectNear(grandchild.GetTranslationInWorld(), vec3(0, 2, 3));

    // Recomputing from the parent refreshes the whole subtree.
    parent.ComputeLtoW();
    ExpectNear(grandchild.GetTranslationInWorld(), vec3(5, 2, 3));

    // A world-space move refreshes at once.
    parent.TranslateInWorld(vec3(0, 0, 1), false);
    ExpectNear(grandchild.GetTranslationInWorld(), vec3(5, 2, 4));

    // Refreshing only the chain down to the child leaves the grandchild behind.
    parent.SetMatrix(Translation(7, 0, 0));
    child.ComputeLtoWAscentOrder();
    ExpectNear(child.GetTranslationInWorld(), vec3(7, 2, 0));
    ExpectNear(grandchild.GetTranslationInWorld(), vec3(5, 2, 4));

    child.DetachAllChildren();
    parent.DetachAllChildren();
}

TEST(Transformer3DMatrices, ReparentingRecomputesForTheNewParent)
{
    Transformer3D first;
    Transformer3D second;
    first.SetMatrix(Translation(1, 0, 0));
    second.SetMatrix(Rotation(kHalfPi, vec3(0, 0, 1)) * Translation(0, 0, 4));
    first.ComputeLtoW();
    second.ComputeLtoW();
    Transformer3D node;
    node.SetMatrix(Translation(2, 0, 0));

    first.AddChild(&node);
    ExpectNear(node.GetTranslationInWorld(), vec3(3, 0, 0));

    // Taking the node into another parent moves it out of the first one's list.
    second.AddChild(&node);
    EXPECT_EQ(first.GetChildCount(), 0u);
    EXPECT_EQ(node.GetParent(), &second);
    ExpectNear(node.GetTranslationInWorld(), vec3(0, 2, 4));

    // Detached, it keeps its last world matrix until recomputed, then stands on its own.
    second.DetachChild(&node);
    ExpectNear(node.GetTranslationInWorld(), vec3(0, 2, 4));
    node.ComputeLtoW();
    ExpectNear(node.GetTranslationInWorld(), vec3(2, 0, 0));
}

TEST(Transformer3DMatrices, ParentOfAnotherKindAndRootOverride)
{
    Transformer plain;
    Transformer3D node;
    node.SetMatrix(Translation(1, 2, 3));
    plain.AddChild(&node);
    ExpectMatrixNear(node.GetLocalToWorldMatrix(), node.GetMatrix());
    ExpectMatrixNear(node.GetParentLtoW(), mat4());
    plain.DetachAllChildren();

    Transformer3D root;
    Transformer3D child;
    root.SetMatrix(Translation(9, 9, 9));
    child.SetMatrix(Translation(0, 1, 0));
    root.AddChild(&child);
    root.ComputeLtoWAsRoot();
    ExpectMatrixNear(root.GetLocalToWorldMatrix(), mat4());
    ExpectNear(child.GetTranslationInWorld(), vec3(0, 1, 0));
    root.DetachAllChildren();
}

TEST(Transformer3DMatrices, SetMatrixFlagsOnlyRealChanges)
{
    Transformer3D node;
    EXPECT_TRUE(node.IsMatrixModified());

    struct Step {
        mat4 matrix;
        bool modified;
    };
    mat4 withNaN = Translation(1, 0, 0);
    withNaN[5] = std::numeric_limits<float>::quiet_NaN();
    const Step steps[] = {
        {mat4(), false},               // the same matrix clears the flag set at construction
        {Translation(1, 0, 0), true},  // a change
        {Translation(1, 0, 0), false}, // the same again
        {withNaN, true},               // NaN never compares equal...
        {withNaN, true},               // ...so storing it always counts as a change
    };
    for (const Step& step : steps) {
        node.SetMatrix(step.matrix);
        EXPECT_EQ(node.IsMatrixModified(), step.modified);
    }
}

TEST(Transformer3DMatrices, ModificationFlagsUpAndDownTheTree)
{
    Transformer3D root;
    Transformer3D middle;
    Transformer3D leaf;
    root.AddChild(&middle);
    middle.AddChild(&leaf);
    root.ResetMatrixModificationTree();
    middle.ResetMatrixModificationTree();
    EXPECT_FALSE(leaf.IsMatrixModifiedTree());

    middle.SetMatrix(Translation(1, 0, 0));
    EXPECT_TRUE(leaf.IsMatrixModifiedAscent());
    EXPECT_FALSE(leaf.IsMatrixModifiedDescendant());
    EXPECT_TRUE(root.IsMatrixModifiedDescendant());
    EXPECT_FALSE(root.IsMatrixModifiedAscent());

    // Resetting from the leaf upwards clears the middle node's flag.
    leaf.ResetMatrixModificationAscent();
    EXPECT_FALSE(root.IsMatrixModifiedDescendant());

    leaf.SetMatrix(Translation(0, 1, 0));
    root.ResetMatrixModificationDescendant();
    EXPECT_FALSE(leaf.IsMatrixModified());
    middle.DetachAllChildren();
    root.DetachAllChildren();
}

TEST(Transformer3DMoves, WorldSpaceMovesUnderATurnedParent)
{
    // The parent is turned by 90 degrees about z and moved, so world and local axes differ.
    const mat4 parentMatrix = Translation(5, 0, 0) * Rotation(kHalfPi, vec3(0, 0, 1));
    struct Case {
        const char* name;
        void (*move)(Transformer3D&);
        mat4 expectedWorld; // from a node at world (5, 1, 0) with the parent's turn
    };
    const mat4 start = parentMatrix * Translation(1, 0, 0);
    const Case cases[] = {
        {"translate", [](Transformer3D& n) { n.TranslateInWorld(vec3(0, 0, 2), false); },
         Translation(0, 0, 2) * start},
        {"rotate about a world pivot",
         [](Transformer3D& n) { n.Rotate(vec3(0, 0, 1), kHalfPi, vec3(5, 0, 0), false); },
         Translation(5, 0, 0) * Rotation(kHalfPi, vec3(0, 0, 1)) * Translation(-5, 0, 0) * start},
        {"transform", [](Transformer3D& n) { n.TransformInWorld(Translation(1, 1, 1)); },
         Translation(1, 1, 1) * start},
        {"scale along world x", [](Transformer3D& n) { n.ScaleInWorld(2.0f, 0); },
         Scene3DTest::Scaling(2, 1, 1) * start},
        {"scale uniformly", [](Transformer3D& n) { n.ScaleInWorld(2.0f, 3); },
         Scene3DTest::Scaling(2, 2, 2) * start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transformer3D parent;
        parent.SetMatrix(parentMatrix);
        parent.ComputeLtoW();
        Transformer3D node;
        node.SetMatrix(Translation(1, 0, 0));
        parent.AddChild(&node);
        c.move(node);
        ExpectMatrixNear(node.GetLocalToWorldMatrix(), c.expectedWorld, 1e-4f);
        // The local matrix stays in the parent's frame.
        ExpectMatrixNear(parentMatrix * node.GetMatrix(), c.expectedWorld, 1e-4f);
        parent.DetachAllChildren();
    }
}

TEST(Transformer3DMoves, ScaleAlongGivenAxes)
{
    Transformer3D node;
    node.SetMatrix(Rotation(kHalfPi, vec3(0, 0, 1)));
    node.ComputeLtoW();
    mat3 axes; // the world axes
    node.ScaleInWorld(2.0f, axes, 3);
    // Kind 3 scales along the first two axes only.
    ExpectNear(MathExpect::Column(node.GetLocalToWorldMatrix(), 0), vec3(0, 2, 0), 1e-5f);
    ExpectNear(MathExpect::Column(node.GetLocalToWorldMatrix(), 1), vec3(-2, 0, 0), 1e-5f);
    ExpectNear(MathExpect::Column(node.GetLocalToWorldMatrix(), 2), vec3(0, 0, 1), 1e-5f);
}

TEST(Transformer3DMoves, FrameRelativeMovesLeaveTheWorldMatrixToTheCaller)
{
    Transformer3D parent;
    parent.SetMatrix(Rotation(kHalfPi, vec3(0, 0, 1)));
    parent.ComputeLtoW();
    Transformer3D node;
    parent.AddChild(&node);

    // 1 along the x axis of a frame turned like the parent: world (0, 1, 0), local (1, 0, 0).
    node.Translate(vec3(1, 0, 0), Rotation(kHalfPi, vec3(0, 0, 1)));
    ExpectNear(node.GetTranslationInLocal(), vec3(1, 0, 0));
    ExpectNear(node.GetTranslationInWorld(), vec3(0, 0, 0));

    // A turn about the world z axis (given in world axes) is a turn about local z as well.
    node.Rotate(vec3(0, 0, 1), kHalfPi, mat4());
    ExpectNear(MathExpect::Column(node.GetMatrix(), 0), vec3(0, 1, 0));
    ExpectNear(node.GetTranslationInLocal(), vec3(1, 0, 0));
    ExpectMatrixNear(node.GetLocalToWorldMatrix(), parent.GetLocalToWorldMatrix());

    node.ComputeLtoW();
    ExpectNear(node.GetTranslationInWorld(), vec3(0, 1, 0));
    parent.DetachAllChildren();
}

TEST(Transformer3DAttachments, SceneObjectsAndControllersAreCountedHolders)
{
    Transformer3D node;
    Tessaline::MatShape shape;
    Tessaline::MatShape other;
    Tessaline::Controller controller;
    node.AddSceneObject(&shape);
    node.AddSceneObject(&other);
    node.AddController(&controller);
    node.AddSceneObject(nullptr);
    EXPECT_EQ(node.GetSceneObjectCount(), 2u);
    EXPECT_EQ(shape.GetParent(), &node);
    EXPECT_EQ(shape.GetReferCount(), 1u);
    EXPECT_EQ(node.GetSceneObject(2), nullptr);
    EXPECT_EQ(node.GetController(1), nullptr);

    // Look-up reaches the attached objects and controllers.
    EXPECT_EQ(node.GetElement(static_cast<int>(other.m_ID)), &other);
    EXPECT_EQ(node.GetElement(static_cast<int>(controller.m_ID)), &controller);

    // Detaching what is not attached changes nothing.
    Tessaline::MatShape stranger;
    EXPECT_FALSE(node.DetachSceneObject(&stranger));
    EXPECT_EQ(stranger.GetReferCount(), 0u);

    EXPECT_TRUE(node.DetachSceneObject(&shape));
    EXPECT_EQ(shape.GetParent(), nullptr);
    EXPECT_EQ(shape.GetReferCount(), 0u);
    EXPECT_EQ(node.DetachSceneObject(other.GetElementType()), 1u);
    EXPECT_EQ(node.GetSceneObjectCount(), 0u);

    // The controller's own Detach goes through the node.
    controller.Detach();
    EXPECT_EQ(node.GetControllerCount(), 0u);
    EXPECT_EQ(controller.GetReferCount(), 0u);
}

TEST(Transformer3DAttachments, ACopyHoldsItsOwnReferences)
{
    Tessaline::MatShape shape;
    auto* original = new Transformer3D;
    original->AddSceneObject(&shape);
    auto* copy = new Transformer3D(*original);
    EXPECT_NE(copy->m_ID, original->m_ID);
    EXPECT_EQ(copy->GetSceneObject(0), &shape);
    EXPECT_EQ(shape.GetReferCount(), 2u);

    // Destroying the copy leaves the object attached to the original.
    delete copy;
    EXPECT_EQ(shape.GetReferCount(), 1u);
    EXPECT_EQ(shape.GetParent(), original);
    delete original;
    EXPECT_EQ(shape.GetReferCount(), 0u);
    EXPECT_EQ(shape.GetParent(), nullptr);
}

TEST(Transformer3DNodes, AccessoryFlagAndZipperRoots)
{
    Transformer3D root;
    Transformer3D child;
    root.AddChild(&child);
    root.SetAccessoryFlag(true);
    EXPECT_TRUE(child.IsAccessory());
    root.DetachAllChildren();

    EXPECT_EQ(root.GetRootTransformer3D(), &root);
    Transformer3D sliderRoot;
    sliderRoot.SetElementType(Tessaline::ElementType::ZipperSliderRoot);
    Transformer3D slider;
    slider.SetElementType(Tessaline::ElementType::ZipperSlider);
    Transformer3D puller;
    puller.SetElementType(Tessaline::ElementType::ZipperPuller);
    sliderRoot.AddChild(&slider);
    slider.AddChild(&puller);
    EXPECT_EQ(puller.GetRootTransformer3D(), &sliderRoot);
    EXPECT_EQ(slider.GetRootTransformer3D(), &sliderRoot);
    EXPECT_TRUE(sliderRoot.IsZipperSliderOrPuller());
    slider.DetachAllChildren();
    EXPECT_EQ(puller.GetRootTransformer3D(), nullptr);
    sliderRoot.DetachAllChildren();
}

TEST(Transformer3DNodes, ZipperNodesMoveOnlyThroughTheirZipper)
{
    QorTestSupport::ResetReportState();
    Transformer3D slider;
    slider.SetElementType(Tessaline::ElementType::ZipperSlider);
    slider.SetMatrix(Translation(1, 2, 3));
    slider.ComputeLtoW();
    slider.TranslateInWorld(vec3(5, 0, 0), false);
    ExpectNear(slider.GetTranslationInWorld(), vec3(1, 2, 3));

    // Turning a slider that has no zipper is a program error.
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_ANY_THROW(slider.Rotate(vec3(0, 0, 1), 1.0f, vec3(0, 0, 0), false));
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    ExpectNear(slider.GetTranslationInWorld(), vec3(1, 2, 3));
    QorTestSupport::ResetReportState();
}

// Joints under the avatar's inverse-kinematics solver: the character-IK kit is not on this
// platform, so no avatar keeps an IK bridge and joints are moved directly.
TEST(Transformer3DNodes, JointsMoveDirectlyWithoutAnIKControl)
{
    Tessaline::Library::DestroyInstance();
    Tessaline::TSHumanIK bridge(nullptr);
    EXPECT_FALSE(bridge.IsValid());
    Tessaline::Joint joint;
    EXPECT_FALSE(bridge.IsIKControl(&joint));

    Transformer3D holder;
    Tessaline::AvatarRoot avatarRoot;
    avatarRoot.SetupHumanIK();
    EXPECT_EQ(avatarRoot.GetHumanIK(), nullptr);
    holder.AddChild(&avatarRoot);
    avatarRoot.AddChild(&joint);
    Tessaline::Avatar* avatar = Tessaline::Library::GetInstance()->GetAvatar();
    avatar->SetRoot(&holder);
    avatar->SetSolver(Tessaline::JOINT_TRANSFORM_SOLVER_IK);
    EXPECT_EQ(avatar->GetAvatarRoot(&joint), &avatarRoot);
    EXPECT_FALSE(avatarRoot.IsIKControl(&joint));

    joint.TranslateInWorld(vec3(0, 3, 0), false);
    ExpectNear(joint.GetTranslationInWorld(), vec3(0, 3, 0));
    joint.Rotate(vec3(0, 0, 1), kHalfPi, vec3(0, 0, 0), false);
    ExpectNear(joint.GetTranslationInWorld(), vec3(-3, 0, 0));

    // Accessory nodes do not belong to an avatar.
    joint.SetAccessoryFlag(true);
    EXPECT_EQ(avatar->GetAvatarRoot(&joint), nullptr);

    avatar->SetRoot(nullptr);
    avatarRoot.DetachAllChildren();
    holder.DetachAllChildren();
    Tessaline::Library::DestroyInstance();
}

} // namespace
