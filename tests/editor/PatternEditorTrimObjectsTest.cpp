// Trim objects of the garment in the pattern editor: selecting all, ungluing, hiding and
// showing, each as an undo step that puts back exactly what it changed, and nothing on the
// stack when nothing changes.
#include "TeeGarment.h"

#include "material/MaterialFaceType.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Transformer3D.h"
#include "scene/UnReMultipleOperations.h"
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
        // The model's meshes use the registry, so it lives between the registry's set-up and
        // tear-down.
        model = std::make_unique<TrimModel>();
        for (int i = 0; i < 3; ++i) {
            trims.push_back(std::make_unique<TrimObject>(&model->meshObject));
            editor->trimObjectList.push_back(trims.back().get());
        }
    }
    void TearDown() override
    {
        // The records and the garment's list hold the trims, which live here.
        while (editor->GetUnReStackPosition() >= 0)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        editor->trimObjectList.clear();
        trims.clear();
        model.reset();
        TeeEditorFixture::TearDown();
    }
    TrimObject& Trim(int i) { return *trims[static_cast<std::size_t>(i)]; }
    std::vector<bool> Visibility()
    {
        std::vector<bool> out;
        for (TrimObject* trim : editor->trimObjectList)
            out.push_back(trim->IsVisible());
        return out;
    }

    std::unique_ptr<TrimModel> model;
    std::vector<std::unique_ptr<TrimObject>> trims;
};

TEST_F(PatternEditorTrimObjectsTest, ATrimIsACopyOfTheModelUnderItsOwnNode)
{
    TrimObject& trim = Trim(0);
    ASSERT_NE(trim.GetMatShape(), nullptr);
    EXPECT_NE(trim.GetMatShape(), &model->meshObject);
    ASSERT_NE(trim.GetTransformer3D(), nullptr);
    EXPECT_NE(trim.GetTransformer3D(), &model->node);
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

TEST_F(PatternEditorTrimObjectsTest, DeletingTakesTheTrimsOutOfTheListAsOneStep)
{
    const std::vector<TrimObject*> all = editor->trimObjectList;
    Trim(1).Select();
    tee->front.Select();

    // The Delete key takes the selected trim and leaves the selected pattern.
    editor->Delete();
    ASSERT_EQ(editor->GetUnReCount(), 1);
    EXPECT_EQ(editor->GetUnReFunction(0)->m_Name, QStringLiteral("Delete Trim"));
    EXPECT_EQ(editor->trimObjectList, (std::vector<TrimObject*>{&Trim(0), &Trim(2)}));
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_FALSE(Trim(1).IsSelectedForDelete());
    EXPECT_FALSE(tee->front.IsSelected());

    editor->Undo();
    EXPECT_EQ(editor->trimObjectList, all);
    EXPECT_TRUE(Trim(1).IsSelectedForDelete());
    editor->Redo();
    EXPECT_EQ(editor->trimObjectList, (std::vector<TrimObject*>{&Trim(0), &Trim(2)}));

    editor->DeleteAllTrimObjects();
    ASSERT_EQ(editor->GetUnReCount(), 2);
    EXPECT_TRUE(editor->trimObjectList.empty());
    editor->Undo();
    EXPECT_EQ(editor->trimObjectList, (std::vector<TrimObject*>{&Trim(0), &Trim(2)}));
}

TEST_F(PatternEditorTrimObjectsTest, EveryOccurrenceLeavesAndAbsentTrimsStillMakeAStep)
{
    TrimObject stranger(&model->meshObject);
    struct Case {
        const char* name;
        std::vector<TrimObject*> list;
        std::vector<TrimObject*> given;
        std::vector<TrimObject*> remaining;
    };
    const Case cases[] = {
        {"listed twice", {&Trim(0), &Trim(1), &Trim(0)}, {&Trim(0)}, {&Trim(1)}},
        {"given twice", {&Trim(0), &Trim(1)}, {&Trim(1), &Trim(1)}, {&Trim(0)}},
        {"not in the list", {&Trim(0), &Trim(1)}, {&stranger}, {&Trim(0), &Trim(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->trimObjectList = c.list;
        const int count = editor->GetUnReCount();
        editor->DeleteTrimObject(c.given, nullptr);
        EXPECT_EQ(editor->trimObjectList, c.remaining);
        EXPECT_EQ(editor->GetUnReCount(), count + 1);
        editor->Undo();
        EXPECT_EQ(editor->trimObjectList, c.list);
        editor->ClearUnReStackAboveStackPointer();
    }

    // The single form records into the caller's group and pushes nothing.
    editor->trimObjectList = {&Trim(2)};
    UnReMultipleOperations group(editor.get(), QStringLiteral("Outer"));
    editor->DeleteTrimObject(&Trim(2), &group);
    EXPECT_EQ(group.Size(), 1u);
    EXPECT_TRUE(editor->trimObjectList.empty());
    EXPECT_EQ(editor->GetUnReStackPosition(), -1);
    group.Undo(editor.get());
    EXPECT_EQ(editor->trimObjectList, std::vector<TrimObject*>{&Trim(2)});
}

TEST_F(PatternEditorTrimObjectsTest, NothingToDeleteRecordsNothing)
{
    editor->DeleteSelectedTrimObject();
    EXPECT_EQ(editor->GetUnReCount(), 0);
    EXPECT_EQ(editor->trimObjectList.size(), 3u);
    editor->trimObjectList.clear();
    editor->DeleteAllTrimObjects();
    editor->DeleteTrimObject(std::vector<TrimObject*>{}, nullptr);
    EXPECT_EQ(editor->GetUnReCount(), 0);
}
