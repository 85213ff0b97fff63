// The common add path of the pattern editor: a bundle of a sleeve, its sewing to the tee's
// front and its fabrics enters the garment as one undo step; undo gives back the garment's
// record as it was saved and the registry's fabrics, redo repeats the addition.
#include "TeeGarment.h"

#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "mathsim/TSVariantMap.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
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
    // A sleeve piece beside the back, not yet in the garment, with a sewing of its top
    // line to the front's hem.
    void MakeSleeveBundle()
    {
        sleeve = new Pattern();
        sleeve->Shape2D::Create({{2000, 0}, {2300, 0}, {2300, 200}, {2000, 200}}, {0, 0, 0, 0},
                                nullptr, true, false, false);
        sleeve->UpdateLengthParam(true);
        sewing = new SeamLinePairGroup();
        auto* sleeveSide = new ThickParametricLine();
        Line* sleeveTop = sleeve->GetLineList()[0];
        sleeveSide->Create(sleeve, sleeveTop, sleeveTop, 0.0f, 1.0f, true);
        auto* frontSide = new ThickParametricLine();
        Line* hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
        frontSide->Create(&tee->front, hem, hem, 1.0f, 0.0f, false);
        sewing->AddThickParamLine(sleeveSide, 0, false);
        sewing->AddThickParamLine(frontSide, 1, false);
        bundle.patternList.push_back(sleeve);
        bundle.seamLinePairGroupList.push_back(sewing);
    }

    void TearDown() override
    {
        // Gives the sleeve and its sewing back to the registry, which frees them.
        if (sleeve && IsChildNode(*editor, sleeve))
            editor->DetachChild(sleeve);
        for (int i = editor->GetUnReStackPosition(); i >= 0; --i)
            editor->Undo();
        editor->ClearUnReStackAboveStackPointer();
        TeeEditorFixture::TearDown();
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

    const TSVariantMap recordBefore = EditorTestFixtures::SavedPatternsAndSewings(*editor);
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
    const TSVariantMap recordAfter = EditorTestFixtures::SavedPatternsAndSewings(*editor);
    EXPECT_FALSE(recordAfter == recordBefore);

    editor->Undo();
    EXPECT_TRUE(EditorTestFixtures::SavedPatternsAndSewings(*editor) == recordBefore);
    EXPECT_EQ(editor->patternList.size(), 2u);
    EXPECT_FALSE(IsChildNode(*editor, sleeve));
    EXPECT_FALSE(editor->seamLinePairGroupList.IsSeamLinePairGroupExist(sewing));
    EXPECT_EQ(RegistryRegistryCurrentFabrics(*library), fabricsBefore);

    editor->Redo();
    EXPECT_TRUE(EditorTestFixtures::SavedPatternsAndSewings(*editor) == recordAfter);
    EXPECT_TRUE(IsChildNode(*editor, sleeve));
    EXPECT_EQ(RegistryRegistryCurrentFabrics(*library), fabricsAfter);
}

} // namespace
