// Putting fabrics on the tee: from the fabric list, dropped on the pattern window, and loaded
// from fabric files. Each command is one undo step whose undo gives back the garment's
// record (its fabric list and its patterns) and whose redo repeats it; a file loaded twice
// makes one fabric.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "material/MaterialFaceType.h"
#include "material/PrintTexture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "render/MatMesh.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"
#include "support/DialogDriver.h"
#include "undo/UnReChangeFabric.h"
#include "undo/UnReLoadFabric.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// What a garment file holds of the fabrics: the fabric list as the writer saves it, then
// the patterns, which name their fabrics by position in that list.
TSVariantMap FabricRecord(Library& library, PatternEditor& editor)
{
    TSVariantList fabrics;
    library.SaveFabricList(fabrics);
    TSVariantMap patterns = EditorTestFixtures::GarmentRecord(editor);
    TSVariantMap record;
    record.addKeyVal("fabrics", TSVariant(std::move(fabrics)));
    record.addKeyVal("patterns", TSVariant(std::move(patterns)));
    return record;
}

class PatternEditorFabricsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The panels wear the document's default fabric, as pieces of a garment do.
        if (!library->GetCurrentFabric())
            library->CreateDefaultFabric();
        ASSERT_NE(library->GetCurrentFabric(), nullptr);
        tee->front.SetFabric(library->GetCurrentFabric());
        tee->back.SetFabric(library->GetCurrentFabric());
        silk = std::make_shared<Fabric>(QString(), false, false, false, false);
        silk->SetName("Silk");
        library->AddFabric(silk, false, false);
    }

    std::vector<FabricShape2D*> Panels() { return {&tee->front, &tee->back}; }
    std::vector<std::shared_ptr<Fabric>> Worn()
    {
        return {tee->front.GetFabric(), tee->back.GetFabric()};
    }
    FabricLibrary CurrentList() const
    {
        FabricLibrary list;
        library->GetCurrentFabricList(list);
        return list;
    }
    UnReFunction* Top() const { return editor->GetUnReFunction(editor->GetUnReStackPosition()); }
    // The record of the step on top (the undo stack wraps each pushed record in a group).
    template <typename Record> Record* TopRecord() const
    {
        auto* group = dynamic_cast<UnReMultipleOperations*>(Top());
        return group && group->Size() == 1 ? dynamic_cast<Record*>(group->GetUnReFunction(0))
                                           : nullptr;
    }

    // A fabric file that no fabric of the document equals (its width is its own).
    QString WriteFabricFile(const QString& name, float width)
    {
        auto fabric = std::make_shared<Fabric>(QString(), false, false, false, false);
        fabric->SetName(name);
        fabric->SetWidth(width, false);
        const QString path = folder.filePath(name + ".zfab");
        EXPECT_TRUE(fabric->SaveFile(path));
        return path;
    }

    // Undo gives back the record before, redo the record after, twice over.
    void ExpectUndoRedoExact(const TSVariantMap& before,
                             const std::vector<std::shared_ptr<Fabric>>& wornBefore)
    {
        const TSVariantMap after = FabricRecord(*library, *editor);
        const std::vector<std::shared_ptr<Fabric>> wornAfter = Worn();
        const FabricLibrary listAfter = CurrentList();
        for (int round = 0; round < 2; ++round) {
            editor->Undo();
            EXPECT_EQ(FabricRecord(*library, *editor), before);
            EXPECT_EQ(Worn(), wornBefore);
            editor->Redo();
            EXPECT_EQ(FabricRecord(*library, *editor), after);
            EXPECT_EQ(Worn(), wornAfter);
            EXPECT_EQ(CurrentList(), listAfter);
        }
    }

    QTemporaryDir folder;
    std::shared_ptr<Fabric> silk;
};

TEST_F(PatternEditorFabricsTest, AssigningIsOneStepThatUndoesAndRedoesExactly)
{
    const TSVariantMap before = FabricRecord(*library, *editor);
    const std::vector<std::shared_ptr<Fabric>> wornBefore = Worn();
    ASSERT_NE(wornBefore[0], silk);
    const int position = editor->GetUnReStackPosition();

    editor->ChangeFabric(Panels(), silk);

    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(Top()->m_Name, QString("Assign Fabric"));
    EXPECT_EQ(Worn(), (std::vector<std::shared_ptr<Fabric>>{silk, silk}));
    EXPECT_NE(FabricRecord(*library, *editor), before);
    ExpectUndoRedoExact(before, wornBefore);
}

TEST_F(PatternEditorFabricsTest, AssigningTheWornFabricStillPushesAnEmptyStep)
{
    editor->ChangeFabric(Panels(), silk);
    const int position = editor->GetUnReStackPosition();

    editor->ChangeFabric(Panels(), silk);

    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    auto* record = TopRecord<UnReChangeFabric>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->GetShapes().empty());
    editor->Undo();
    EXPECT_EQ(Worn(), (std::vector<std::shared_ptr<Fabric>>{silk, silk}));
}

TEST_F(PatternEditorFabricsTest, DroppingPicksTheTargetAndItsSelectedBrothers)
{
    struct DropCase {
        const char* name;
        bool frontSelected;
        bool backSelected;
        vec2 drop;
        bool frontChanges;
        bool backChanges;
        bool frontSelectedAfter;
        bool backSelectedAfter;
    };
    const DropCase cases[] = {
        {"onto an unselected pattern beside a selected one",
         false,
         true,
         {100, 200},
         true,
         false,
         true,
         false},
        {"onto one of two selected patterns", true, true, {100, 200}, true, true, true, true},
        {"onto a pocket inside the front", false, false, {335, 400}, true, false, true, false},
        {"onto the back's outline", false, false, {1000 + 500, 200}, false, true, false, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Fabric> plain = tee->front.GetFabric();
        tee->back.SetFabric(plain);
        library->ClearSelection();
        if (c.frontSelected)
            tee->front.Select();
        if (c.backSelected)
            tee->back.Select();
        const TSVariantMap before = FabricRecord(*library, *editor);

        editor->ChangeFabric(silk, c.drop);

        EXPECT_EQ(tee->front.GetFabric() == silk, c.frontChanges);
        EXPECT_EQ(tee->back.GetFabric() == silk, c.backChanges);
        EXPECT_EQ(tee->front.IsSelected(), c.frontSelectedAfter);
        EXPECT_EQ(tee->back.IsSelected(), c.backSelectedAfter);
        EXPECT_EQ(Top()->m_Name, QString("Assign Fabric"));
        editor->Undo();
        EXPECT_EQ(FabricRecord(*library, *editor), before);
    }
}

TEST_F(PatternEditorFabricsTest, DroppingOnNothingAsksForAPatternAndRecordsNothing)
{
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    const int position = editor->GetUnReStackPosition();
    const std::vector<std::shared_ptr<Fabric>> wornBefore = Worn();
    const QString path = WriteFabricFile("Wool", 1300.0f);
    const std::size_t fabricsBefore = library->GetFabricListSize();

    editor->ChangeFabric(silk, vec2(3000, 3000));
    editor->LoadFabric(path, vec2(3000, 3000));

    EXPECT_EQ(editor->GetUnReStackPosition(), position);
    EXPECT_EQ(Worn(), wornBefore);
    EXPECT_EQ(library->GetFabricListSize(), fabricsBefore);
    ASSERT_EQ(driver.SeenDialogs().size(), 2u);
    for (const QorTestSupport::DialogDriver::Seen& seen : driver.SeenDialogs())
        EXPECT_TRUE(seen.message.contains("Please apply to a Pattern."))
            << seen.message.toStdString();
}

TEST_F(PatternEditorFabricsTest, DroppingOnAGraphicChangesAndRecordsNothing)
{
    auto* graphic = new PrintTexture();
    graphic->Shape2D::Create({{50, 100}, {250, 100}, {250, 200}, {50, 200}}, {0, 0, 0, 0}, nullptr,
                             true, false, false);
    tee->front.AddPrintTexture(graphic);
    const std::shared_ptr<Fabric> graphicFabric = graphic->GetFabric();
    const std::vector<std::shared_ptr<Fabric>> wornBefore = Worn();
    const QString path = WriteFabricFile("Felt", 1200.0f);
    const unsigned int fabricsBefore = library->GetFabricListSize();
    const int position = editor->GetUnReStackPosition();
    library->ClearSelection();

    editor->ChangeFabric(silk, vec2(150, 150));
    editor->LoadFabric(path, vec2(150, 150));

    EXPECT_EQ(editor->GetUnReStackPosition(), position);
    EXPECT_EQ(graphic->GetFabric(), graphicFabric);
    EXPECT_EQ(Worn(), wornBefore);
    EXPECT_EQ(library->GetFabricListSize(), fabricsBefore);
    EXPECT_TRUE(graphic->IsSelected()); // the pick still selects the graphic
}

TEST_F(PatternEditorFabricsTest, LoadingAFileTwiceMakesOneFabricAndEachLoadUndoesExactly)
{
    const QString path = WriteFabricFile("Denim", 1524.0f);
    const TSVariantMap before = FabricRecord(*library, *editor);
    const std::vector<std::shared_ptr<Fabric>> wornBefore = Worn();
    const unsigned int fabricsBefore = library->GetFabricListSize();
    const FabricLibrary listBefore = CurrentList();
    tee->front.SelectOnly();
    std::vector<SelectedElement> selection;
    library->GetSelectedElementList(selection);

    editor->LoadFabric(path, {&tee->front}, selection);

    ASSERT_EQ(library->GetFabricListSize(), fabricsBefore + 1);
    const std::shared_ptr<Fabric> denim = library->GetFabric(int(fabricsBefore));
    EXPECT_EQ(tee->front.GetFabric(), denim);
    EXPECT_EQ(CurrentList().size(), listBefore.size() + 1);
    auto* first = TopRecord<UnReLoadFabric>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Name, QString("Load Fabric"));
    ASSERT_EQ(first->GetAddedFabrics().size(), 1u);
    EXPECT_EQ(first->GetAddedFabrics()[0], denim);
    const TSVariantMap afterFirst = FabricRecord(*library, *editor);

    // The second load finds the first one's fabric: it only dresses the back.
    editor->LoadFabric(path, Panels(), selection);

    EXPECT_EQ(library->GetFabricListSize(), fabricsBefore + 1);
    EXPECT_EQ(Worn(), (std::vector<std::shared_ptr<Fabric>>{denim, denim}));
    auto* second = TopRecord<UnReLoadFabric>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetAddedFabrics().empty());
    EXPECT_EQ(second->GetShapes(), std::vector<FabricShape2D*>{&tee->back});

    ExpectUndoRedoExact(afterFirst, {denim, wornBefore[1]});
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(FabricRecord(*library, *editor), before);
    EXPECT_EQ(Worn(), wornBefore);
    EXPECT_EQ(CurrentList(), listBefore);
}

TEST_F(PatternEditorFabricsTest, LoadingComparesByContentAndAssigningByIdentity)
{
    const QString path = WriteFabricFile("Linen", 1400.0f);
    tee->front.SelectOnly();
    editor->LoadFabricWithSelectedBrother(&tee->front, path);
    const std::shared_ptr<Fabric> linen = tee->front.GetFabric();
    ASSERT_EQ(linen->GetFilePath(), path);
    // An equal copy that is not listed: the load skips the shape wearing it.
    auto copy = std::make_shared<Fabric>(QString(), false, false, false, false);
    ASSERT_TRUE(copy->LoadFile(path, false, false, false));
    ASSERT_TRUE(*copy == *linen);
    tee->back.SetFabric(copy);

    editor->LoadFabric(path, {&tee->back}, {});
    EXPECT_EQ(tee->back.GetFabric(), copy);
    auto* record = TopRecord<UnReLoadFabric>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->GetShapes().empty());

    editor->ChangeFabric({&tee->back}, linen);
    EXPECT_EQ(tee->back.GetFabric(), linen);
}

TEST_F(PatternEditorFabricsTest, AFileThatDoesNotLoadChangesAndRecordsNothing)
{
    const QString path = folder.filePath("Broken.zfab");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a fabric file");
    }
    const TSVariantMap before = FabricRecord(*library, *editor);
    const int position = editor->GetUnReStackPosition();
    const unsigned int fabricsBefore = library->GetFabricListSize();
    QorTestSupport::DialogDriver driver("OK");

    for (const QString& file : {path, folder.filePath("Missing.zfab")}) {
        const std::size_t reported = driver.SeenDialogs().size();
        editor->LoadFabric(file, Panels(), {});
        // The loader tells the user; the editor adds nothing of its own.
        EXPECT_EQ(driver.SeenDialogs().size(), reported + 1);
        EXPECT_EQ(editor->GetUnReStackPosition(), position);
        EXPECT_EQ(library->GetFabricListSize(), fabricsBefore);
        EXPECT_EQ(FabricRecord(*library, *editor), before);
    }
}

TEST_F(PatternEditorFabricsTest, TheTextureGizmoFollowsTheFrontTextureInTheTextureModes)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString picturePath = folder.filePath("weave.png");
    ASSERT_TRUE(picture.save(picturePath));
    auto printed = std::make_shared<Fabric>(QString(), false, false, false, false);
    library->AddFabric(printed, false, false);
    FabricLibrary one;
    one.push_back(printed);
    ASSERT_TRUE(library->LoadFabricListTexture(picturePath, one, MATERIAL_FACE_FRONT));
    ASSERT_NE(printed->GetTexture(MATERIAL_FACE_FRONT), nullptr);

    struct GizmoCase {
        PATTERN_EDIT_MODE mode;
        bool followsFabric;
    };
    const GizmoCase cases[] = {
        {EDIT_GRAINLINE, true}, {TRANSFORM_PRINT_TEXTURE, true}, {EDIT_PATTERN, false}};
    for (const GizmoCase& c : cases) {
        SCOPED_TRACE(GetMode2DEnumToString(c.mode).toStdString());
        editor->SetMode(c.mode);
        TextureEdit& gizmo = editor->GetTextureEdit();
        gizmo.SetActivate(false);
        gizmo.SetGizmoColor(false);
        editor->ChangeFabric(Panels(), printed);
        EXPECT_EQ(gizmo.IsActivate(), c.followsFabric);
        EXPECT_EQ(gizmo.IsActiveColor(), c.followsFabric);
        editor->ChangeFabric(Panels(), silk); // no texture: the gizmo goes off
        EXPECT_FALSE(gizmo.IsActivate());
    }
}

TEST_F(PatternEditorFabricsTest, ButtonItemsNeverTakeAFabric)
{
    FabricShape2D head(false, false, true, false);
    const std::shared_ptr<Fabric> headFabric = head.GetFabric();
    const QString path = WriteFabricFile("Cord", 1100.0f);

    editor->ChangeFabric({&head, &tee->front}, silk);
    editor->LoadFabric(path, {&head}, {});

    EXPECT_EQ(head.GetFabric(), headFabric);
    EXPECT_EQ(tee->front.GetFabric(), silk);
}

TEST_F(PatternEditorFabricsTest, FabricUseOfTheGivenShapesAgainstTheGarment)
{
    const std::shared_ptr<Fabric> plain = tee->front.GetFabric();
    ASSERT_EQ(tee->back.GetFabric(), plain);
    struct UseCase {
        const char* name;
        std::shared_ptr<Fabric> fabric;
        std::vector<FabricShape2D*> shapes;
        bool expected;
    };
    const UseCase cases[] = {
        {"both wearers given", plain, {&tee->front, &tee->back}, true},
        {"one wearer left out", plain, {&tee->front}, false},
        {"nobody wears it", silk, {&tee->front, &tee->back}, false},
        {"nobody wears it, no shapes", silk, {}, false},
    };
    for (const UseCase& c : cases)
        EXPECT_EQ(editor->IsUsingFabricAllSelectedPattern(c.fabric, c.shapes), c.expected)
            << c.name;
}

// A pattern whose faces show on meshes of the test's choosing.
class MeshedPattern : public Pattern {
  public:
    bool thick = false;
    MatMesh meshes[3];
    MatMesh* GetMatMesh(const MaterialFaceType& face) override { return &meshes[face]; }
    bool IsThick() const override { return thick; }
};

TEST_F(PatternEditorFabricsTest, APatternIsFoundByTheMeshesOfItsFaces)
{
    MeshedPattern thin;
    MeshedPattern thick;
    thick.thick = true;
    editor->patternList.push_back(&thin);
    editor->patternList.push_back(&thick);
    MatMesh stranger;

    EXPECT_EQ(editor->GetPattern(nullptr), nullptr);
    EXPECT_EQ(editor->GetPattern(&stranger), nullptr);
    EXPECT_EQ(editor->GetPattern(&thin.meshes[MATERIAL_FACE_FRONT]), &thin);
    EXPECT_EQ(editor->GetPattern(&thin.meshes[MATERIAL_FACE_BACK]), nullptr);
    EXPECT_EQ(editor->GetPattern(&thin.meshes[MATERIAL_FACE_SIDE]), nullptr);
    for (MatMesh& mesh : thick.meshes)
        EXPECT_EQ(editor->GetPattern(&mesh), &thick);
    editor->patternList.pop_back();
    editor->patternList.pop_back();
}

} // namespace
