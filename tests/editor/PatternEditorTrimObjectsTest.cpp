// Trim objects of the garment in the pattern editor: selecting all, ungluing, hiding and
// showing, each as an undo step that puts back exactly what it changed, and nothing on the
// stack when nothing changes.
#include "TeeGarment.h"

#include "material/MaterialFaceType.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"
#include "trim/TrimObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

class PatternEditorTrimObjectsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // A one-triangle model with a trim mesh under a 3D node, as a button head's mesh object
    // hangs; trims are made from it.
    struct TrimModel {
        TrimModel()
        {
            std::vector<vec3> positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
            std::vector<vec2> uvs = {{0, 0}, {1, 0}, {0, 1}};
            std::vector<unsigned int> triangle = {0, 1, 2};
            shape.Create(3, positions.data(), nullptr, uvs.data(), {3u}, {triangle.data()});
            meshObject.CreateShape(&shape, false);
            meshObject.CreateMatMesh({-1}, {}, MATMESH_TRIM, nullptr);
            node.AddSceneObject(&meshObject);
        }
        ~TrimModel() { node.DetachAllSceneObjects(); }

        Shape shape;
        MatShape meshObject;
        Transformer3D node;
    };

    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            editor->trimObjectList.push_back(new TrimObject(&model.meshObject));
    }
    void TearDown() override
    {
        for (TrimObject* trim : editor->trimObjectList)
            delete trim;
        editor->trimObjectList.clear();
        TeeEditorFixture::TearDown();
    }
    TrimObject& Trim(int i) { return *editor->trimObjectList[static_cast<std::size_t>(i)]; }
    std::vector<bool> Visibility()
    {
        std::vector<bool> out;
        for (TrimObject* trim : editor->trimObjectList)
            out.push_back(trim->IsVisible());
        return out;
    }

    TrimModel model;
};

TEST_F(PatternEditorTrimObjectsTest, ATrimIsACopyOfTheModelUnderItsOwnNode)
{
    TrimObject& trim = Trim(0);
    ASSERT_NE(trim.GetMatShape(), nullptr);
    EXPECT_NE(trim.GetMatShape(), &model.meshObject);
    ASSERT_NE(trim.GetTransformer3D(), nullptr);
    EXPECT_NE(trim.GetTransformer3D(), &model.node);
    EXPECT_NE(trim.GetTransformer3D(), Trim(1).GetTransformer3D());
    EXPECT_EQ(trim.GetMatShape()->GetMatMeshList().size(), 1u);

    // Selecting a trim selects its meshes, and the delete query follows them.
    EXPECT_FALSE(trim.IsSelectedForDelete());
    EXPECT_FALSE(editor->IsTrimObjectSelected());
    trim.Select();
    EXPECT_TRUE(trim.GetMatShape()->GetMatMeshList()[0]->IsSelected());
    EXPECT_TRUE(trim.IsSelectedForDelete());
    EXPECT_FALSE(Trim(1).IsSelectedForDelete());
    EXPECT_TRUE(editor->IsTrimObjectSelected());
    trim.Unselect();
    EXPECT_FALSE(editor->IsTrimObjectSelected());
}

TEST_F(PatternEditorTrimObjectsTest, SelectAllIsOneSelectionStepEvenWithoutTrims)
{
    editor->SelectAllTrimObjects();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Trim(i).IsSelectedForDelete()) << i;
    editor->Undo();
    EXPECT_FALSE(editor->IsTrimObjectSelected());
    editor->Redo();
    EXPECT_TRUE(Trim(2).IsSelectedForDelete());

    for (TrimObject* trim : editor->trimObjectList)
        delete trim;
    editor->trimObjectList.clear();
    editor->SelectAllTrimObjects();
    EXPECT_EQ(editor->GetUnReCount(), 2);
}

TEST_F(PatternEditorTrimObjectsTest, UngluingRecordsEachTrimsGlueForUndo)
{
    const unsigned int patternIds[] = {tee->front.m_ID, tee->back.m_ID};
    const vec3 places[] = {{0.5f, 0.25f, 0.25f}, {0.2f, 0.3f, 0.5f}};
    for (int i = 0; i < 2; ++i) {
        Transformer3D* node = Trim(i).GetTransformer3D();
        node->SetGluedPatternID(patternIds[i]);
        node->SetGluedPatternTriangleIndex(4 + i);
        node->SetGluedPatternTriangleABC(places[i]);
    }
    Trim(1).Select();
    Trim(2).Select();

    editor->UnglueSelectedTrimObject();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(Trim(0).GetGlueData().GetGluedPatternID(), tee->front.m_ID);
    EXPECT_EQ(Trim(1).GetGlueData().GetGluedPatternID(), 0u);
    EXPECT_EQ(Trim(2).GetGlueData().GetGluedPatternID(), 0u);

    editor->Undo();
    const GlueData back = Trim(1).GetGlueData();
    EXPECT_EQ(back.GetGluedPatternID(), tee->back.m_ID);
    EXPECT_EQ(back.GetGluedPatternTriangleIndex(), 5);
    EXPECT_EQ(back.GetGluedPatternTriangleABC(), places[1]);
    EXPECT_EQ(Trim(2).GetGlueData().GetGluedPatternID(), 0u);
    editor->Redo();
    EXPECT_EQ(Trim(1).GetGlueData().GetGluedPatternID(), 0u);
    EXPECT_EQ(Trim(0).GetGlueData().GetGluedPatternID(), tee->front.m_ID);

    // Nothing selected: nothing to record.
    library->ClearSelection();
    editor->UnglueSelectedTrimObject();
    EXPECT_EQ(editor->GetUnReCount(), 1);
}

TEST_F(PatternEditorTrimObjectsTest, HideAndShowRecordOnlyTheTrimsThatChange)
{
    for (TrimObject* trim : editor->trimObjectList)
        trim->SetVisible(true);
    Trim(0).Select();
    Trim(1).Select();
    Trim(1).SetVisible(false);

    // Only the selected trim that was visible is hidden.
    editor->HideSelectedTrimObject();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Trim(0).GetMatShape()->IsVisible());
    // Hiding again changes nothing and records nothing.
    editor->HideSelectedTrimObject();
    EXPECT_EQ(editor->GetUnReCount(), 1);

    editor->ShowAllTrimObjects();
    ASSERT_EQ(editor->GetUnReCount(), 2);
    EXPECT_EQ(Visibility(), (std::vector<bool>{true, true, true}));
    editor->ShowAllTrimObjects();
    EXPECT_EQ(editor->GetUnReCount(), 2);

    editor->Undo();
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));
    editor->Undo();
    EXPECT_EQ(Visibility(), (std::vector<bool>{true, false, true}));
    editor->Redo();
    EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));
}
