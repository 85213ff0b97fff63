#include "Scene3DTestSupport.h"

#include "avatar/Joint.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <vector>

using Scene3DTest::OwnedTree;
using Scene3DTest::Rotation;
using Scene3DTest::Translation;
using Tessaline::Joint;
using Tessaline::Transformer3D;

// root (plain) -> pelvis (joint) -> { spine (joint) -> hand (joint), accessory (plain) }
struct Transformer3DHierarchyTree {
    Transformer3DHierarchyTree()
    {
        root->SetName("root");
        pelvis->SetName("pelvis");
        spine->SetName("spine");
        hand->SetName("hand");
        accessory->SetName("hat");
        pelvis->SetMatrix(Translation(0, 100, 0));
        spine->SetMatrix(Rotation(0.5f, vec3(0, 0, 1)) * Translation(0, 20, 0));
        hand->SetMatrix(Translation(5, 0, 0));
        root->AddChild(pelvis);
        pelvis->AddChild(spine);
        spine->AddChild(hand);
        pelvis->AddChild(accessory);
        accessory->SetAccessoryFlag(true);
    }
    Transformer3D* root = new Transformer3D();
    Transformer3D* pelvis = new Joint();
    Transformer3D* spine = new Joint();
    Transformer3D* hand = new Joint();
    Transformer3D* accessory = new Transformer3D();
    OwnedTree owner{root};
};

static void HierarchyExpectMatrixNear(const mat4& a, const mat4& b)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], 1e-4f) << "element " << i;
}

TEST(Transformer3DHierarchy, CopyKeepsStructureAndMatricesWithFreshIdentities)
{
    Transformer3DHierarchyTree tree;
    Transformer3D* copy = nullptr;
    tree.root->CopyHierarchyOfTransformer3D(copy);
    ASSERT_NE(copy, nullptr);
    OwnedTree copyOwner(copy);

    std::vector<Transformer3D*> sources;
    std::vector<Transformer3D*> copies;
    tree.root->GetTransformerListExceptAccessory(sources);
    copy->GetTransformerList(copies);
    ASSERT_EQ(copies.size(), 4u); // the accessory is not copied
    ASSERT_EQ(sources.size(), copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->GetName(), sources[i]->GetName());
        EXPECT_EQ(copies[i]->GetElementType(), sources[i]->GetElementType());
        EXPECT_EQ(copies[i]->GetSelfID(), sources[i]->m_ID);
        EXPECT_NE(copies[i]->m_ID, sources[i]->m_ID);
        HierarchyExpectMatrixNear(copies[i]->GetMatrix(), sources[i]->GetMatrix());
        EXPECT_FALSE(copies[i]->IsAccessory());
    }
    EXPECT_NE(dynamic_cast<Joint*>(copies[1]), nullptr);
    EXPECT_NE(dynamic_cast<Joint*>(copies[3]), nullptr);
    // Copies below the root are attached, so their world matrices follow the chain.
    HierarchyExpectMatrixNear(copies[3]->GetLocalToWorldMatrix(),
                              tree.hand->GetLocalToWorldMatrix());

    bool same = true;
    tree.root->CompareHierarchy(copy, same);
    EXPECT_TRUE(same);
}

TEST(Transformer3DHierarchy, CopyOfDetachedNodeComputesItsWorldMatrix)
{
    Transformer3D source;
    source.SetMatrix(Translation(1, 2, 3));
    Transformer3D copy;
    copy.Copy(&source);
    EXPECT_EQ(copy.GetParent(), nullptr);
    HierarchyExpectMatrixNear(copy.GetLocalToWorldMatrix(), Translation(1, 2, 3));
    copy.Copy(nullptr); // nothing happens
    EXPECT_EQ(copy.GetSelfID(), source.m_ID);
}

TEST(Transformer3DHierarchy, CompareFindsAnExtraChild)
{
    // The node compared from counts only its non-accessory children: a source with
    // accessories matches its accessory-free copy.
    Transformer3DHierarchyTree tree;
    Transformer3D* copy = nullptr;
    tree.root->CopyHierarchyOfTransformer3D(copy);
    OwnedTree copyOwner(copy);
    bool same = true;
    tree.root->CompareHierarchy(copy, same);
    ASSERT_TRUE(same);

    std::vector<Transformer3D*> copies;
    copy->GetTransformerList(copies);
    copies.back()->AddChild(new Joint());
    tree.root->CompareHierarchy(copy, same);
    EXPECT_FALSE(same);
    // Once false it stays false.
    copy->CompareHierarchy(copy, same);
    EXPECT_FALSE(same);
}

TEST(Transformer3DHierarchy, PoseTransferMovesMatchingJoints)
{
    Transformer3DHierarchyTree source;
    Transformer3DHierarchyTree target;
    const mat4 bent = Rotation(1.0f, vec3(1, 0, 0)) * Translation(0, 30, 0);
    source.spine->SetMatrix(bent);
    source.hand->SetMatrix(Rotation(0.25f, vec3(0, 1, 0)) * Translation(9, 0, 0));
    target.hand->SetMatrix(Translation(7, 0, 0));

    target.root->CopyMatrixFrom(source.root);
    HierarchyExpectMatrixNear(target.spine->GetMatrix(), bent);

    Transformer3DHierarchyTree rotOnly;
    rotOnly.hand->SetMatrix(Translation(7, 0, 0));
    rotOnly.hand->ResetMatrixModificationDescendant();
    rotOnly.root->CopyOnlyRotMatrixFrom(source.root);
    mat4 expected = Rotation(0.25f, vec3(0, 1, 0));
    expected.set_translation(vec3(7, 0, 0));
    HierarchyExpectMatrixNear(rotOnly.hand->GetMatrix(), expected);
    EXPECT_FALSE(rotOnly.hand->IsMatrixModified());
}

TEST(Transformer3DHierarchy, ComputeTransformMatrixTakesRotationOfBAndTranslationOfD)
{
    Transformer3DHierarchyTree a, b, c, d;
    b.spine->SetMatrix(Rotation(0.7f, vec3(0, 0, 1)));
    d.spine->SetMatrix(Translation(3, 4, 5));
    // A shorter b ends the walk instead of being read past its end.
    b.spine->DetachChild(b.hand);
    OwnedTree handOwner(b.hand);
    c.hand->SetMatrix(Translation(-1, 0, 0));
    c.root->ComputeTransformMatrix(a.root, b.root, c.root, d.root, 0);
    mat4 expected = Rotation(0.7f, vec3(0, 0, 1));
    expected.set_translation(vec3(3, 4, 5));
    HierarchyExpectMatrixNear(c.spine->GetMatrix(), expected);
    HierarchyExpectMatrixNear(c.hand->GetMatrix(), Translation(-1, 0, 0));
}

TEST(Transformer3DHierarchy, ListingsAndRotationOnlyMarks)
{
    Transformer3DHierarchyTree tree;
    Transformer3D* innerAccessory = new Transformer3D();
    tree.accessory->AddChild(innerAccessory);
    innerAccessory->SetAccessoryFlag(true);

    std::vector<Transformer3D*> roots;
    tree.root->GetAccessoryRootTFList(roots);
    EXPECT_EQ(roots, std::vector<Transformer3D*>{tree.accessory});

    std::vector<Transformer3D*> joints;
    tree.root->GetJointTFList(joints);
    EXPECT_EQ(joints, (std::vector<Transformer3D*>{tree.pelvis, tree.spine, tree.hand}));

    std::vector<bool> flags;
    tree.root->GetRotationOnlyList(flags, tree.spine->m_ID, false, true);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, false, true}));

    EXPECT_EQ(tree.root->GetChildrenByTransformer3D(5), nullptr);
    EXPECT_EQ(tree.root->GetChildrenByTransformer3D(-1), nullptr);
}

TEST(Transformer3DHierarchy, DeleteDescendantSparesNodesOwnedElsewhere)
{
    Transformer3D* root = new Transformer3D();
    Transformer3D* slider = new Transformer3D();
    Transformer3D* light = new Transformer3D();
    Transformer3D* plain = new Transformer3D();
    slider->SetElementType(Tessaline::ElementType::ZipperSliderRoot);
    light->SetElementType(Tessaline::ElementType::VRayLightRect);
    root->AddChild(slider);
    root->AddChild(plain);
    plain->AddChild(light);
    OwnedTree sliderOwner(slider);
    OwnedTree lightOwner(light);

    Transformer3D::DeleteTransformer3D(root);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(slider->GetParent(), nullptr);
    EXPECT_EQ(light->GetParent(), nullptr);
}
