// The common add path of the pattern editor: a bundle of a sleeve, its sewing to the tee's
// front and its fabrics enters the garment as one undo step; undo gives back the garment's
// record as it was saved and the registry's fabrics, redo repeats the addition.
#include "GarmentRecord.h"
#include "TeeGarment.h"

#include "fabric/Coordination.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "mathsim/TSVariantMap.h"
#include "scene/Instance.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "scene/UnReMultipleOperations.h"
#include "trim/ButtonHole.h"
#include "trim/ButtonSewingArea.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"
#include "undo/UnReChangeSymmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// The saved patterns and sewings of the garment, without what the records leave out.
TSVariantMap SavedPatternsAndSewings(PatternEditor& editor)
{
    TSVariantMap patterns;
    editor.patternList.SavePac(patterns, false);
    TSVariantMap sewings;
    editor.seamLinePairGroupList.SavePac(sewings);
    TSVariantMap record;
    record.addKeyVal("patterns", TSVariant(patterns));
    record.addKeyVal("sewings", TSVariant(sewings));
    return EditorTestFixtures::WithoutDerivedEntries(record);
}

std::vector<std::shared_ptr<Fabric>> RegistryRegistryCurrentFabrics(Library& library)
{
    FabricLibrary fabrics(false);
    library.GetCurrentFabricList(fabrics);
    return {fabrics.begin(), fabrics.end()};
}

bool IsChildNode(Transformer& parent, Transformer* child)
{
    for (unsigned i = 0; i < parent.GetChildCount(); ++i)
        if (parent.GetChild(i) == child)
            return true;
    return false;
}

class PatternEditorAddTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // A sleeve piece right of the back, not yet in the garment.
    static Pattern* NewSleeve(float x)
    {
        auto* piece = new Pattern();
        piece->Shape2D::Create({{x, 0}, {x + 300, 0}, {x + 300, 200}, {x, 200}}, {0, 0, 0, 0},
                               nullptr, true, false, false);
        piece->UpdateLengthParam(true);
        return piece;
    }

    // A new sewing of the piece's first line to the front's hem.
    SeamLinePairGroup* NewSewingToFrontHem(Pattern* piece)
    {
        auto* group = new SeamLinePairGroup();
        auto* pieceSide = new ThickParametricLine();
        Line* top = piece->GetLineList()[0];
        pieceSide->Create(piece, top, top, 0.0f, 1.0f, true);
        auto* frontSide = new ThickParametricLine();
        Line* hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
        frontSide->Create(&tee->front, hem, hem, 1.0f, 0.0f, false);
        group->AddThickParamLine(pieceSide, 0, false);
        group->AddThickParamLine(frontSide, 1, false);
        return group;
    }

    // The sleeve with its sewing to the front's hem.
    void MakeSleeveBundle()
    {
        sleeve = NewSleeve(2000);
        sewing = NewSewingToFrontHem(sleeve);
        bundle.patternList.push_back(sleeve);
        bundle.seamLinePairGroupList.push_back(sewing);
    }

    void TearDown() override
    {
        // Gives the added items back to the registry, which frees them.
        for (Pattern* piece : bundle.patternList)
            if (IsChildNode(*editor, piece))
                editor->DetachChild(piece);
        for (int i = editor->GetUnReStackPosition(); i >= 0; --i)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        TeeEditorFixture::TearDown();
    }

    void AddBundle(UnReMultipleOperations* group, const QString& name)
    {
        editor->AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
            bundle, FabricLibrary(false), TopStitchStylePropertyLibrary(false),
            PuckeringPropertyLibrary(false), SymmetryPairVector(), true, group, name);
    }

    ClothItems bundle;
    Pattern* sleeve = nullptr;
    SeamLinePairGroup* sewing = nullptr;
};

TEST_F(PatternEditorAddTest, AddingABundleIsOneStepThatUndoRestoresAndRedoRepeats)
{
    MakeSleeveBundle();
    // Two fabrics of one name: both are added, the second ends current.
    auto first = std::make_shared<Fabric>(QStringLiteral("Jersey"), false);
    auto second = std::make_shared<Fabric>(QStringLiteral("Jersey"), false);
    FabricLibrary fabrics(false);
    fabrics.push_back(first);
    fabrics.push_back(second);

    const TSVariantMap recordBefore = SavedPatternsAndSewings(*editor);
    const auto fabricsBefore = RegistryRegistryCurrentFabrics(*library);
    const int stepsBefore = editor->GetUnReCount();

    editor->AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
        bundle, fabrics, TopStitchStylePropertyLibrary(false), PuckeringPropertyLibrary(false),
        SymmetryPairVector(), true, nullptr, QStringLiteral("Add Sleeve"));

    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetStackTopIndex())->m_Name,
              QStringLiteral("Add Sleeve"));
    ASSERT_EQ(editor->patternList.size(), 3u);
    EXPECT_EQ(editor->patternList.back(), sleeve);
    EXPECT_TRUE(IsChildNode(*editor, sleeve));
    EXPECT_TRUE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_TRUE(bundle.seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_TRUE(sleeve->IsSelected());
    EXPECT_TRUE(sewing->IsSelected());
    EXPECT_FALSE(tee->front.IsSelected());
    auto fabricsAfter = RegistryRegistryCurrentFabrics(*library);
    ASSERT_EQ(fabricsAfter.size(), fabricsBefore.size() + 2);
    EXPECT_EQ(fabricsAfter[fabricsAfter.size() - 2], first);
    EXPECT_EQ(fabricsAfter.back(), second);
    EXPECT_EQ(library->GetCurrentFabric(), second);
    const TSVariantMap recordAfter = SavedPatternsAndSewings(*editor);
    EXPECT_FALSE(recordAfter == recordBefore);

    editor->Undo();
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordBefore);
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_FALSE(IsChildNode(*editor, sleeve));
    EXPECT_FALSE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_EQ(RegistryRegistryCurrentFabrics(*library), fabricsBefore);

    editor->Redo();
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordAfter);
    EXPECT_TRUE(IsChildNode(*editor, sleeve));
    EXPECT_EQ(RegistryRegistryCurrentFabrics(*library), fabricsAfter);
}

} // namespace

namespace {

// The command group inside the top step of the stack.
UnReMultipleOperations* TopCommandGroup(PatternEditor& editor)
{
    auto* const wrapper =
        dynamic_cast<UnReMultipleOperations*>(editor.GetUnReFunction(editor.GetStackTopIndex()));
    if (!wrapper || wrapper->Size() != 1)
        return nullptr;
    return dynamic_cast<UnReMultipleOperations*>(wrapper->GetUnReFunction(0));
}

TEST_F(PatternEditorAddTest, ANameWithAnOuterGroupNamesTheOuterGroup)
{
    MakeSleeveBundle();
    auto* const outer = new UnReMultipleOperations(editor.get(), QStringLiteral("Outer"));
    const int stepsBefore = editor->GetUnReCount();
    AddBundle(outer, QStringLiteral("Paste"));
    EXPECT_EQ(editor->GetUnReCount(), stepsBefore);
    EXPECT_EQ(outer->m_Name, QStringLiteral("Paste"));
    ASSERT_EQ(outer->Size(), 1u);
    EXPECT_NE(outer->GetUnReFunction(0)->m_Name, QStringLiteral("Paste"));
    editor->PushBackUnReStack(outer);
    EXPECT_EQ(editor->GetUnReCount(), stepsBefore + 1);
}

TEST_F(PatternEditorAddTest, APatternWithAPartnerAndInstancesLosesItsPartnerFirst)
{
    // The sleeve's partner and its instance come in the same bundle.
    sleeve = NewSleeve(2000);
    Pattern* const partner = NewSleeve(2400);
    Pattern* const instance = NewSleeve(2800);
    sleeve->LinkSymmetry(static_cast<Symmetry*>(partner));
    sleeve->LinkInstance(static_cast<Instance*>(instance));
    for (Pattern* piece : {sleeve, partner, instance})
        bundle.patternList.push_back(piece);

    AddBundle(nullptr, QString());
    UnReMultipleOperations* const group = TopCommandGroup(*editor);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Size(), 2u);
    auto* const unlinked = dynamic_cast<UnReChangeSymmetry*>(group->GetUnReFunction(0));
    ASSERT_NE(unlinked, nullptr);
    EXPECT_NE(dynamic_cast<UnReChangePatternAndRelatedToPattern*>(group->GetUnReFunction(1)),
              nullptr);
    EXPECT_TRUE(unlinked->GetLinkedPairs().empty());
    EXPECT_FALSE(unlinked->GetUnlinkedPairs().empty());
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(sleeve, false), nullptr);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(partner, false), nullptr);
    EXPECT_TRUE(sleeve->IsInstanceExist());

    editor->Undo();
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(sleeve, false), partner);
    editor->Redo();
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(sleeve, false), nullptr);

    instance->UnlinkInstance(true);
}

TEST_F(PatternEditorAddTest, ASewingComesWithItsSymmetricPartner)
{
    sleeve = NewSleeve(2000);
    Pattern* const partner = NewSleeve(2400);
    sewing = NewSewingToFrontHem(sleeve);
    SeamLinePairGroup* const twin = NewSewingToFrontHem(partner);
    sewing->LinkSymmetry(static_cast<Symmetry*>(twin));
    for (Pattern* piece : {sleeve, partner})
        bundle.patternList.push_back(piece);
    bundle.seamLinePairGroupList.push_back(sewing);

    AddBundle(nullptr, QString());
    EXPECT_TRUE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(twin));
    ASSERT_EQ(bundle.seamLinePairGroupList.size(), 2u);
    EXPECT_EQ(bundle.seamLinePairGroupList[0], sewing);
    EXPECT_EQ(bundle.seamLinePairGroupList[1], twin);
    EXPECT_TRUE(sewing->IsSelected());

    editor->Undo();
    EXPECT_FALSE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(twin));
    EXPECT_FALSE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
}

} // namespace

namespace {

TEST_F(PatternEditorAddTest, TheSelectionAndItsPartnersMoveToTheEndOfTheDrawingOrder)
{
    sleeve = NewSleeve(2000);
    bundle.patternList.push_back(sleeve);
    editor->AddPattern(bundle.patternList, true, nullptr);
    const std::vector<Pattern*> before = {&tee->front, &tee->back, sleeve};
    ASSERT_EQ(std::vector<Pattern*>(editor->patternList.begin(), editor->patternList.end()),
              before);
    tee->front.LinkSymmetry(static_cast<Symmetry*>(&tee->back));
    library->ClearSelection();
    tee->front.ForceSelect();
    const int stepsBefore = editor->GetUnReCount();

    editor->ChangedOrderForSelectedElement(Transformer::ORDER_TO_END, 0, nullptr);
    const auto order = [this] {
        return std::vector<Pattern*>(editor->patternList.begin(), editor->patternList.end());
    };
    const std::vector<Pattern*> after = {sleeve, &tee->front, &tee->back};
    EXPECT_EQ(order(), after);
    EXPECT_LT(sleeve->GetChildrenIndex(), tee->front.GetChildrenIndex());
    EXPECT_LT(tee->front.GetChildrenIndex(), tee->back.GetChildrenIndex());
    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);

    editor->Undo();
    EXPECT_EQ(order(), before);
    EXPECT_LT(tee->back.GetChildrenIndex(), sleeve->GetChildrenIndex());
    editor->Redo();
    EXPECT_EQ(order(), after);

    SymmetryPairVector removed;
    tee->front.UnlinkSymmetry(removed);
}

} // namespace

namespace {

using PatternEditorAddShapeTest = EditorTestFixtures::TeeEditorFixture;

TEST_F(PatternEditorAddShapeTest, AddingInnerShapesIsOneStepThatUndoRestoresAndRedoRepeats)
{
    const TSVariantMap recordBefore = SavedPatternsAndSewings(*editor);
    const std::size_t innerBefore = tee->front.GetInnerShapes().size();
    Shape2DList shapes(false);
    shapes.push_back(EditorTestFixtures::MakeTeeRectangle(100, 100, 200, 150));
    Shape2D* const patch = shapes.back();
    const int stepsBefore = editor->GetUnReCount();

    editor->AddShape(&tee->front, shapes, true, nullptr);
    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);
    ASSERT_EQ(tee->front.GetInnerShapes().size(), innerBefore + 1);
    EXPECT_EQ(tee->front.GetInnerShapes().back(), patch);
    EXPECT_EQ(patch->GetParentPattern(), &tee->front);
    EXPECT_TRUE(patch->IsSelected());
    EXPECT_FALSE(tee->pocket->IsSelected());
    const TSVariantMap recordAfter = SavedPatternsAndSewings(*editor);
    EXPECT_FALSE(recordAfter == recordBefore);

    editor->Undo();
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordBefore);
    EXPECT_EQ(tee->front.GetInnerShapes().size(), innerBefore);
    editor->Redo();
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordAfter);

    // The undone step frees the patch when the stack lets it go.
    editor->Undo();
    editor->ClearUnReStackAboveStackPointer();
}

TEST_F(PatternEditorAddShapeTest, OnlyTheLastPatternsShapesStaySelectedWithoutSelect)
{
    PatternList patterns(false);
    patterns.push_back(&tee->front);
    patterns.push_back(&tee->back);
    std::vector<Shape2DList> lists(2, Shape2DList(false));
    lists[0].push_back(EditorTestFixtures::MakeTeeRectangle(100, 100, 200, 150));
    lists[1].push_back(EditorTestFixtures::MakeTeeRectangle(100, 100, 200, 150));
    const int stepsBefore = editor->GetUnReCount();

    editor->AddShape(patterns, lists, false, nullptr);
    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetStackTopIndex())->m_Name,
              QStringLiteral("Add Shapes"));
    EXPECT_FALSE(lists[0].front()->IsSelected());
    EXPECT_TRUE(lists[1].front()->IsSelected());
    EXPECT_EQ(tee->back.GetInnerShapes().back(), lists[1].front());

    editor->Undo();
    EXPECT_NE(tee->front.GetInnerShapes().back(), lists[0].front());
    EXPECT_NE(tee->back.GetInnerShapes().back(), lists[1].front());
    editor->ClearUnReStackAboveStackPointer();
}

} // namespace

namespace {

// A square graphic of the kind at the place, not yet on a pattern.
template <typename Graphic> Graphic* NewSquareGraphic(float x, float y)
{
    auto* graphic = new Graphic();
    graphic->Shape2D::Create({{x, y}, {x + 40, y}, {x + 40, y + 40}, {x, y + 40}}, {0, 0, 0, 0},
                             nullptr, true, false, false);
    return graphic;
}

TEST_F(PatternEditorAddShapeTest, AButtonholeEndsAloneSelectedAndLastInItsPatternsOrder)
{
    const TSVariantMap recordBefore = SavedPatternsAndSewings(*editor);
    ButtonHole* const hole = NewSquareGraphic<ButtonHole>(100, 100);
    hole->SetButtonSewingAreaList({ButtonSewingArea()});
    PrintTexture* const print = NewSquareGraphic<PrintTexture>(200, 100);
    auto printFabric = std::make_shared<Fabric>(QStringLiteral("Print"), false);
    print->SetFabricWithoutUpdate(printFabric);
    if (library->GetColorWayCount() == 0)
        library->CreateDefaultCoordination();
    // Each colourway refers to the graphic's fabric while the graphic is on the garment.
    const auto printReferences = [this] {
        std::vector<std::size_t> counts;
        for (const Coordination& colorway : library->GetColorWay())
            counts.push_back(colorway.m_PrintTextureInfoList.size());
        return counts;
    };
    const std::vector<std::size_t> none(library->GetColorWayCount(), 0);
    const std::vector<std::size_t> one(library->GetColorWayCount(), 1);
    PrintTextureList graphics(false);
    graphics.push_back(hole);
    graphics.push_back(print);
    const int stepsBefore = editor->GetUnReCount();

    editor->AddPrintTexture(&tee->front, graphics, nullptr);
    ASSERT_EQ(editor->GetUnReCount(), stepsBefore + 1);
    const PrintTextureList& added = tee->front.GetPrintTextureList();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(hole->GetParent(), &tee->front);
    EXPECT_TRUE(hole->IsSelected());
    EXPECT_FALSE(print->IsSelected());
    EXPECT_GT(hole->GetChildrenIndex(), print->GetChildrenIndex());
    EXPECT_EQ(printReferences(), one);
    EXPECT_EQ(library->GetColorWay()[0].m_PrintTextureInfoList[0],
              printFabric->GetSharedColorwayInfo(0));
    const TSVariantMap recordAfter = SavedPatternsAndSewings(*editor);

    editor->Undo();
    EXPECT_TRUE(tee->front.GetPrintTextureList().empty());
    EXPECT_EQ(hole->GetParent(), nullptr);
    EXPECT_EQ(printReferences(), none);
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordBefore);
    editor->Redo();
    EXPECT_EQ(tee->front.GetPrintTextureList().size(), 2u);
    EXPECT_GT(hole->GetChildrenIndex(), print->GetChildrenIndex());
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordAfter);

    // The undone step frees the graphics when the stack lets it go.
    editor->Undo();
    editor->ClearUnReStackAboveStackPointer();
}

} // namespace

namespace {

TEST_F(PatternEditorAddShapeTest, AShapeComesWithItsSewingAndUndoTakesBothOut)
{
    const TSVariantMap recordBefore = SavedPatternsAndSewings(*editor);
    const std::size_t sewingsBefore = editor->seamLinePairGroupList.size();
    Shape2DList shapes(false);
    shapes.push_back(EditorTestFixtures::MakeTeeRectangle(100, 100, 200, 150));
    Shape2D* const patch = shapes.back();
    patch->UpdateLengthParam(true);
    auto* const sewing = new SeamLinePairGroup();
    auto* patchSide = new ThickParametricLine();
    patchSide->Create(patch, patch->GetLineList()[0], patch->GetLineList()[0], 0.0f, 1.0f, true);
    auto* hemSide = new ThickParametricLine();
    Line* const hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
    hemSide->Create(&tee->front, hem, hem, 1.0f, 0.0f, false);
    sewing->AddThickParamLine(patchSide, 0, false);
    sewing->AddThickParamLine(hemSide, 1, false);
    SeamLinePairGroupList sewings(false);
    sewings.push_back(sewing);

    editor->AddShapeAndSeamLineGroup(&tee->front, shapes, sewings, true, nullptr);
    EXPECT_EQ(editor->seamLinePairGroupList.size(), sewingsBefore + 1);
    EXPECT_TRUE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_TRUE(patch->IsSelected());
    const TSVariantMap recordAfter = SavedPatternsAndSewings(*editor);

    editor->Undo();
    EXPECT_FALSE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordBefore);
    editor->Redo();
    EXPECT_TRUE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_TRUE(SavedPatternsAndSewings(*editor) == recordAfter);

    // The undone step frees the patch and gives the sewing back to the registry.
    editor->Undo();
    editor->ClearUnReStackAboveStackPointer();
}

} // namespace
