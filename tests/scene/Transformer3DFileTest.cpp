#include "scene/Transformer3D.h"

#include "avatar/Joint.h"
#include "avatar/SkinController.h"
#include "mathsim/MathExpect.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Controller.h"
#include "scene/Scene3DTestSupport.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

using MathExpect::ExpectMatrixNear;
using Scene3DTest::Rotation;
using Scene3DTest::Translation;
using Tessaline::ElementType;
using Tessaline::Joint;
using Tessaline::Library;
using Tessaline::MatShape;
using Tessaline::PatternList;
using Tessaline::Shape;
using Tessaline::SkinController;
using Tessaline::Transformer;
using Tessaline::Transformer3D;

namespace {

// Whether two records hold the same values, keys listed in ignored left aside at every
// level.
bool SameRecord(const TSVariantMap& a, const TSVariantMap& b, const std::set<std::string>& ignored);

bool SameValue(const TSVariant& a, const TSVariant& b, const std::set<std::string>& ignored)
{
    TSVariantMap mapA;
    TSVariantMap mapB;
    if (a.toMap(mapA) && b.toMap(mapB))
        return SameRecord(mapA, mapB, ignored);
    TSVariantList listA;
    TSVariantList listB;
    if (a.toList(listA) && b.toList(listB)) {
        if (listA.size() != listB.size())
            return false;
        for (std::size_t i = 0; i < listA.size(); ++i) {
            if (!SameValue(listA[i], listB[i], ignored))
                return false;
        }
        return true;
    }
    return a == b;
}

bool SameRecord(const TSVariantMap& a, const TSVariantMap& b, const std::set<std::string>& ignored)
{
    std::size_t compared = 0;
    for (const TSVariantMap::Entry& entry : a) {
        if (ignored.count(entry.key))
            continue;
        ++compared;
        if (!SameValue(entry.value, b[entry.key], ignored)) {
            ADD_FAILURE() << "key " << entry.key;
            return false;
        }
    }
    std::size_t others = 0;
    for (const TSVariantMap::Entry& entry : b)
        others += ignored.count(entry.key) ? 0 : 1;
    return compared == others;
}

TSVariantMap ElementRecord(const QString& name)
{
    Tessaline::Element element;
    element.SetName(name);
    TSVariantMap map;
    element.Save(map);
    return map;
}

TSVariantMap NodeRecord(ElementType type, uint32_t savedID, const QString& name)
{
    TSVariantMap map;
    map.addKeyVal("enElementType", Tessaline::ToInt(type));
    map.addKeyVal("uiID", savedID);
    map.addKeyVal("mapElement", ElementRecord(name));
    return map;
}

Transformer3D* Child3D(Transformer3D& node, unsigned int position)
{
    return dynamic_cast<Transformer3D*>(node.GetChild(position));
}

} // namespace

// Trees made here are deleted before the registry, which owns the loaded material shapes
// and controllers.
class Transformer3DFileTest : public ::testing::Test {
  protected:
    void SetUp() override { QorTestSupport::ResetReportState(); }

    void TearDown() override
    {
        for (Transformer3D* tree : m_Trees)
            Scene3DTest::DeleteSubtree(tree);
        Library::DestroyInstance();
        QorTestSupport::ResetReportState();
    }

    Transformer3D* NewTree()
    {
        m_Trees.push_back(new Transformer3D);
        return m_Trees.back();
    }

    std::vector<Transformer3D*> m_Trees;
    PatternList m_NoPatterns{false};
};

TEST_F(Transformer3DFileTest, SmallHierarchyRoundTrip)
{
    // Root - joint "Hip" - plain "Knee"; root - accessory "Hat" - "Brim"; two shapes on the
    // root, one of them without geometry. The tree goes before the shapes it holds.
    Shape geometry;
    MatShape withGeometry;
    withGeometry.CreateShape(&geometry, false);
    MatShape withoutGeometry;
    Scene3DTest::OwnedTree root(new Transformer3D);
    root->SetName(QStringLiteral("Root"));
    root->SetMatrix(Translation(1, 2, 3));
    root->SetSelfID(77);
    root->SetTransformerShapeVisible(true);
    auto* hip = new Joint;
    hip->SetName(QStringLiteral("Hip"));
    hip->SetMatrix(Rotation(0.5f, vec3(1, 0, 0)) * Translation(0, 10, 0));
    auto* knee = new Transformer3D(QStringLiteral("Knee"));
    knee->SetMatrix(Translation(0, -40, 0));
    auto* hat = new Transformer3D(QStringLiteral("Hat"));
    auto* brim = new Transformer3D(QStringLiteral("Brim"));
    root->AddChild(hip);
    hip->AddChild(knee);
    root->AddChild(hat);
    hat->AddChild(brim);
    hat->SetAccessoryFlag(true);
    hat->SetAccessoryPart(static_cast<Tessaline::AccessoryPart>(5));
    brim->SetEnableExportOBJ(false);
    root->ComputeLtoW();
    root->AddSceneObject(&withGeometry);
    root->AddSceneObject(&withoutGeometry);

    TSVariantMap saved;
    root->Save(saved);
    TSVariantList savedShapes;
    ASSERT_TRUE(saved.toList("listMatShape", savedShapes));
    EXPECT_EQ(savedShapes.size(), 1u);

    Transformer3D* loaded = NewTree();
    std::map<unsigned int, SkinController*> skinControllers;
    std::map<unsigned int, Transformer3D*> nodes;
    std::map<unsigned int, Shape*> shapes;
    loaded->Load(saved, 3, skinControllers, nodes, shapes, m_NoPatterns, 0, QString());

    ASSERT_EQ(loaded->GetChildCount(), 2u);
    Transformer3D* loadedHip = Child3D(*loaded, 0);
    Transformer3D* loadedHat = Child3D(*loaded, 1);
    ASSERT_NE(loadedHip, nullptr);
    ASSERT_NE(loadedHat, nullptr);
    EXPECT_NE(dynamic_cast<Joint*>(loadedHip), nullptr);
    EXPECT_EQ(dynamic_cast<Joint*>(loadedHat), nullptr);
    ASSERT_EQ(loadedHip->GetChildCount(), 1u);
    Transformer3D* loadedKnee = Child3D(*loadedHip, 0);
    ASSERT_NE(loadedKnee, nullptr);
    EXPECT_EQ(loadedKnee->GetName(), QStringLiteral("Knee"));
    EXPECT_EQ(loaded->GetName(), QStringLiteral("Root"));
    EXPECT_EQ(loaded->GetSelfID(), 77u);
    ExpectMatrixNear(loadedHip->GetMatrix(), hip->GetMatrix());
    ExpectMatrixNear(loadedKnee->GetLocalToWorldMatrix(), knee->GetLocalToWorldMatrix());
    EXPECT_TRUE(loadedHat->IsAccessory());
    EXPECT_EQ(loadedHat->GetAccessoryPart(), 5);
    EXPECT_FALSE(Child3D(*loadedHat, 0)->IsEnableExportOBJ());
    EXPECT_TRUE(loadedKnee->IsEnableExportOBJ());

    // Saved identities lead to the new nodes.
    EXPECT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[root->m_ID], loaded);
    EXPECT_EQ(nodes[knee->m_ID], loadedKnee);

    // The shape with geometry came back, attached and listed by the registry.
    ASSERT_EQ(loaded->GetSceneObjectCount(), 1u);
    auto* loadedShape = dynamic_cast<MatShape*>(loaded->GetSceneObject(0));
    ASSERT_NE(loadedShape, nullptr);
    EXPECT_EQ(loadedShape->GetName(), withGeometry.GetName());
    EXPECT_EQ(loadedShape->GetParent(), loaded);
    ASSERT_EQ(Library::GetInstance()->GetMatShapeList().size(), 1u);
    EXPECT_EQ(Library::GetInstance()->GetMatShapeList()[0], loadedShape);

    // Saved again, the record is the same apart from the identities (and the shapes,
    // whose geometry records are not read back yet).
    TSVariantMap again;
    loaded->Save(again);
    EXPECT_TRUE(SameRecord(saved, again, {"uiID", "listMatShape"}));
}

// Each entry of the child list and of the material shape list is the element's type
// followed by what the element itself saves.
TEST_F(Transformer3DFileTest, ListEntriesLeadWithTheElementType)
{
    Shape geometry;
    MatShape withGeometry;
    withGeometry.CreateShape(&geometry, false);
    Scene3DTest::OwnedTree root(new Transformer3D);
    auto* hip = new Joint;
    hip->SetName(QStringLiteral("Hip"));
    root->AddChild(hip);
    root->AddChild(new Transformer3D(QStringLiteral("Hat")));
    root->AddSceneObject(&withGeometry);

    TSVariantMap saved;
    root->Save(saved);

    const auto typedEntry = [](Tessaline::Element& element) {
        TSVariantMap entry;
        entry.addKeyVal("enElementType", Tessaline::ToInt(element.GetElementType()));
        element.Save(entry);
        return entry;
    };
    TSVariantList children;
    ASSERT_TRUE(saved.toList("listChildrenTransformer3D", children));
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(children[0] == TSVariant(typedEntry(*hip)));
    EXPECT_TRUE(children[1] == TSVariant(typedEntry(*root->GetChild(1))));
    TSVariantMap hat;
    ASSERT_TRUE(children[1].toMap(hat));
    EXPECT_EQ(hat.begin()->key, "enElementType");
    EXPECT_TRUE(hat.begin()->value == TSVariant(Tessaline::ToInt(ElementType::Transformer)));

    TSVariantList shapes;
    ASSERT_TRUE(saved.toList("listMatShape", shapes));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_TRUE(shapes[0] == TSVariant(typedEntry(withGeometry)));
}

TEST_F(Transformer3DFileTest, ChildKindsEntriesAndAnimationMatrices)
{
    TSVariantMap map;
    TSVariantList children;
    children.appendVal(NodeRecord(ElementType::Joint, 1, QStringLiteral("joint")));
    children.appendVal(NodeRecord(ElementType::Camera, 2, QStringLiteral("camera")));
    children.appendVal(TSVariant(int32_t(3))); // not a record: skipped
    map.addKeyVal("listChildrenTransformer3D", children);
    TSVariantList shapes;
    TSVariantMap shape = NodeRecord(ElementType::MatShape, 9, QStringLiteral("cloth"));
    shapes.appendVal(shape);
    shapes.appendVal(NodeRecord(ElementType::Shape, 10, QStringLiteral("a render shape")));
    shapes.appendVal(TSVariant(true));
    map.addKeyVal("listMatShape", shapes);
    TSVariantList animation;
    const mat4 first = Translation(1, 0, 0);
    const mat4 second = Rotation(0.2f, vec3(0, 1, 0));
    for (const mat4& m : {first, second}) {
        TSVariantMap entry;
        entry.addKeyVal("m4AnimationMatrix", m);
        animation.appendVal(entry);
    }
    animation.appendVal(TSVariantMap()); // without its matrix: the identity
    map.addKeyVal("listAnimationMatrix", animation);

    Transformer3D* loaded = NewTree();
    loaded->Load(map, m_NoPatterns, 0, QString());
    ASSERT_EQ(loaded->GetChildCount(), 2u);
    EXPECT_NE(dynamic_cast<Joint*>(loaded->GetChild(0)), nullptr);
    EXPECT_EQ(dynamic_cast<Joint*>(loaded->GetChild(1)), nullptr);
    EXPECT_EQ(loaded->GetChild(1)->GetName(), QStringLiteral("camera"));
    ASSERT_EQ(loaded->GetSceneObjectCount(), 1u);
    EXPECT_EQ(loaded->GetSceneObject(0)->GetName(), QStringLiteral("cloth"));
    ASSERT_EQ(loaded->GetAnimationMatrixList().size(), 3u);
    ExpectMatrixNear(loaded->GetAnimationMatrixList()[0], first);
    ExpectMatrixNear(loaded->GetAnimationMatrixList()[1], second);
    ExpectMatrixNear(loaded->GetAnimationMatrixList()[2], mat4());

    // A record without the list leaves the matrices empty.
    Transformer3D* bare = NewTree();
    bare->Load(NodeRecord(ElementType::Transformer, 5, QStringLiteral("bare")), m_NoPatterns, 0,
               QString());
    EXPECT_TRUE(bare->GetAnimationMatrixList().empty());
    EXPECT_EQ(bare->GetChildCount(), 0u);
    EXPECT_EQ(bare->GetName(), QStringLiteral("bare"));
}

TEST_F(Transformer3DFileTest, RepeatedSavedIdentityKeepsTheFirstNode)
{
    TSVariantMap map;
    TSVariantList children;
    children.appendVal(NodeRecord(ElementType::Transformer, 42, QStringLiteral("first")));
    children.appendVal(NodeRecord(ElementType::Transformer, 42, QStringLiteral("second")));
    map.addKeyVal("listChildrenTransformer3D", children);
    map.addKeyVal("uiID", uint32_t(42));

    Transformer3D* loaded = NewTree();
    std::map<unsigned int, SkinController*> skinControllers;
    std::map<unsigned int, Transformer3D*> nodes;
    std::map<unsigned int, Shape*> shapes;
    loaded->Load(map, 0, skinControllers, nodes, shapes, m_NoPatterns, 0, QString());
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[42], loaded->GetChild(0));
    EXPECT_EQ(nodes[42]->GetName(), QStringLiteral("first"));
}

TEST_F(Transformer3DFileTest, PoseKeepsTheNonAccessoryStructure)
{
    Transformer3D* root = NewTree();
    root->SetName(QStringLiteral("Root"));
    auto* spine = new Joint;
    spine->SetName(QStringLiteral("Spine"));
    spine->SetMatrix(Translation(0, 5, 0));
    auto* neck = new Transformer3D(QStringLiteral("Neck"));
    neck->SetMatrix(Rotation(0.1f, vec3(0, 0, 1)));
    auto* glasses = new Transformer3D(QStringLiteral("Glasses"));
    glasses->SetAccessoryFlag(true);
    glasses->AddChild(new Transformer3D(QStringLiteral("Lens")));
    root->AddChild(spine);
    spine->AddChild(neck);
    root->AddChild(glasses);

    TSVariantMap pose;
    root->SavePose(pose);
    Transformer3D* loaded = NewTree();
    loaded->LoadPose(pose);

    EXPECT_EQ(loaded->GetSelfID(), root->m_ID);
    EXPECT_NE(loaded->m_ID, root->m_ID);
    ASSERT_EQ(loaded->GetChildCount(), 1u);
    Transformer3D* loadedSpine = Child3D(*loaded, 0);
    ASSERT_NE(loadedSpine, nullptr);
    // Pose nodes are plain 3D nodes, whatever they were saved from.
    EXPECT_EQ(dynamic_cast<Joint*>(loadedSpine), nullptr);
    EXPECT_EQ(loadedSpine->GetName(), QStringLiteral("Spine"));
    EXPECT_EQ(loadedSpine->GetSelfID(), spine->m_ID);
    ExpectMatrixNear(loadedSpine->GetMatrix(), spine->GetMatrix());
    ASSERT_EQ(loadedSpine->GetChildCount(), 1u);
    EXPECT_EQ(Child3D(*loadedSpine, 0)->GetSelfID(), neck->m_ID);
    ExpectMatrixNear(Child3D(*loadedSpine, 0)->GetMatrix(), neck->GetMatrix());
}

// The layout of versions 2.5.61 to 2.5.67 kept the skin controllers under the node records.
TEST_F(Transformer3DFileTest, OlderLayoutSkinControllersUnderTheirNodes)
{
    const auto controllerRecord = [](ElementType type, uint32_t savedID, const QString& name) {
        return NodeRecord(type, savedID, name);
    };
    TSVariantMap root = NodeRecord(ElementType::Transformer, 10, QStringLiteral("root"));
    TSVariantList rootControllers;
    rootControllers.appendVal(
        controllerRecord(ElementType::SkinController, 500, QStringLiteral("Body skin")));
    rootControllers.appendVal(
        controllerRecord(ElementType::ClothController, 501, QStringLiteral("not a skin")));
    root.addKeyVal("listController", rootControllers);

    TSVariantMap joint = NodeRecord(ElementType::Joint, 11, QStringLiteral("joint"));
    TSVariantList jointControllers;
    jointControllers.appendVal(
        controllerRecord(ElementType::SkinController, 502, QStringLiteral("Hair skin")));
    joint.addKeyVal("listController", jointControllers);
    TSVariantList children;
    children.appendVal(joint);
    children.appendVal(NodeRecord(ElementType::Transformer, 12, QStringLiteral("plain")));
    root.addKeyVal("listChildrenTransformer3D", children);

    Transformer3D* loaded = NewTree();
    std::map<unsigned int, SkinController*> skinControllers;
    std::map<unsigned int, Transformer3D*> nodes;
    std::map<unsigned int, Shape*> shapes;
    loaded->Load(root, 0, skinControllers, nodes, shapes, m_NoPatterns, 0, QString());
    // The current reader leaves the older controllers alone.
    EXPECT_EQ(loaded->GetControllerCount(), 0u);

    // A child record whose identity no loaded node carries is not followed.
    TSVariantMap stray = NodeRecord(ElementType::Transformer, 99, QStringLiteral("stray"));
    stray.addKeyVal("listController", jointControllers);
    TSVariantList withStray = children;
    withStray.appendVal(stray);
    root.addKeyVal("listChildrenTransformer3D", withStray);

    loaded->LoadSkinControllerBetween2_5_61and2_5_67(root, 0, skinControllers, nodes, shapes);
    ASSERT_EQ(loaded->GetControllerCount(), 1u);
    EXPECT_EQ(loaded->GetController(0)->GetName(), QStringLiteral("Body skin"));
    EXPECT_NE(dynamic_cast<SkinController*>(loaded->GetController(0)), nullptr);
    Transformer3D* loadedJoint = Child3D(*loaded, 0);
    ASSERT_EQ(loadedJoint->GetControllerCount(), 1u);
    EXPECT_EQ(loadedJoint->GetController(0)->GetName(), QStringLiteral("Hair skin"));
    EXPECT_EQ(loadedJoint->GetController(0)->GetParent(), loadedJoint);
    EXPECT_EQ(Child3D(*loaded, 1)->GetControllerCount(), 0u);
    EXPECT_EQ(skinControllers.size(), 2u);
    EXPECT_EQ(skinControllers[502], loadedJoint->GetController(0));
    EXPECT_EQ(Library::GetInstance()->GetControllerList().size(), 2u);
}

TEST_F(Transformer3DFileTest, GlueRecordOfAHierarchyFindsItsPattern)
{
    Tessaline::Pattern skirt;
    Scene3DTest::MakeSquareMesh(skirt, vec2(0, 0), mat4());
    Scene3DTest::MakeGarment({&skirt});
    skirt.SetIndex(0);
    Transformer3D* root = NewTree();
    auto* button = new Transformer3D(QStringLiteral("Button"));
    root->AddChild(button);
    Tessaline::GlueData previous;
    button->SetGlued(&skirt, 1, vec3(0.2f, 0.3f, 0.5f), previous);
    ASSERT_TRUE(button->IsGlued());
    TSVariantMap saved;
    root->Save(saved);

    PatternList patterns(false);
    patterns.push_back(nullptr);
    patterns.push_back(&skirt);
    Transformer3D* loaded = NewTree();
    loaded->Load(saved, patterns, 1, QString());
    Transformer3D* loadedButton = Child3D(*loaded, 0);
    ASSERT_NE(loadedButton, nullptr);
    EXPECT_TRUE(loadedButton->IsGlued());
    EXPECT_EQ(loadedButton->GetGluedPattern(), &skirt);
    EXPECT_EQ(loadedButton->GetGluedPatternTriangleIndex(), 1);

    // The same record read with the garment's patterns further down the list: the index
    // now points past its end and is refused.
    Transformer3D* shifted = NewTree();
    shifted->Load(saved, patterns, 2, QString());
    EXPECT_FALSE(Child3D(*shifted, 0)->IsGlued());
    EXPECT_EQ(Child3D(*shifted, 0)->GetGluedPatternID(), 0u);
}
