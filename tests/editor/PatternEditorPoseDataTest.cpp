// The garment's pose data (the avatar and its joint hierarchies the garment was made on) and
// the copied shapes offered while pasting.
#include "TeeGarment.h"

#include "pattern/Pattern.h"
#include "scene/Transformer3D.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;

namespace {

using PatternEditorPoseDataTest = EditorTestFixtures::TeeEditorFixture;

// A pelvis with two joints under it.
std::unique_ptr<Transformer3D> MakeSkeleton(float lift)
{
    auto root = std::make_unique<Transformer3D>();
    root->SetName(QStringLiteral("Pelvis"));
    for (const char* name : {"Spine", "Hip"}) {
        auto* joint = new Transformer3D();
        joint->SetName(QString::fromLatin1(name));
        mat4 matrix;
        matrix.set_translation(vec3(0, lift, 0));
        joint->SetMatrix(matrix);
        root->AddChild(joint);
    }
    return root;
}

void FreeSkeleton(std::unique_ptr<Transformer3D>& root)
{
    Transformer3D* node = root.release();
    Transformer3D::DeleteTransformer3D(node);
}

TEST_F(PatternEditorPoseDataTest, PoseDataKeepsOwnCopiesOfBothHierarchies)
{
    std::unique_ptr<Transformer3D> rest = MakeSkeleton(0.0f);
    std::unique_ptr<Transformer3D> pose = MakeSkeleton(12.0f);
    editor->CreatePoseData(QStringLiteral("Avatar-7"), 3, rest.get(), pose.get());
    FreeSkeleton(rest);
    FreeSkeleton(pose);

    EXPECT_EQ(editor->GetPoseAvatarId(), QStringLiteral("Avatar-7"));
    EXPECT_EQ(editor->GetPosePelvisId(), 3);
    Transformer3D* copy = editor->GetPoseTransformer3D();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(editor->GetPoseDefaultTransformer3D(), nullptr);
    EXPECT_EQ(copy->GetName(), QStringLiteral("Pelvis"));
    ASSERT_EQ(copy->GetChildCount(), 2u);
    Transformer3D* hip = copy->GetChildrenByTransformer3D(1);
    EXPECT_EQ(hip->GetName(), QStringLiteral("Hip"));
    EXPECT_EQ(hip->GetMatrix()[13], 12.0f);
    EXPECT_EQ(editor->GetPoseDefaultTransformer3D()->GetChildrenByTransformer3D(1)->GetMatrix()[13],
              0.0f);
}

TEST_F(PatternEditorPoseDataTest, NewPoseDataResetsTheOldAndNullRootsLeaveNoCopy)
{
    std::unique_ptr<Transformer3D> pose = MakeSkeleton(5.0f);
    editor->CreatePoseData(QStringLiteral("A"), 1, pose.get(), pose.get());
    editor->CreatePoseData(QStringLiteral("B"), 2, nullptr, pose.get());
    FreeSkeleton(pose);
    EXPECT_EQ(editor->GetPoseAvatarId(), QStringLiteral("B"));
    EXPECT_EQ(editor->GetPoseDefaultTransformer3D(), nullptr);
    EXPECT_NE(editor->GetPoseTransformer3D(), nullptr);

    editor->InitPoseData();
    EXPECT_EQ(editor->GetPoseAvatarId(), QStringLiteral("NULL"));
    EXPECT_EQ(editor->GetPosePelvisId(), -1);
    EXPECT_EQ(editor->GetPoseTransformer3D(), nullptr);
}

TEST_F(PatternEditorPoseDataTest, CopiedShapesArePatternsFirstThenTheOtherShapes)
{
    EXPECT_TRUE(editor->GetCopiedShapes().empty());
    auto* shape = new Shape2D({{0, 0}, {10, 0}, {10, 10}}, nullptr, true, false, false);
    auto* first = new Pattern();
    auto* second = new Pattern();
    editor->GetCopiedShapeList().push_back(shape);
    editor->GetCopiedPatternList().push_back(first);
    editor->GetCopiedPatternList().push_back(second);
    const std::vector<Shape2D*> expected = {first, second, shape};
    EXPECT_EQ(editor->GetCopiedShapes(), expected);
    editor->ClearCopiedData();
}

} // namespace
