#include "cloth/ClothController.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "editor/PatternEditor.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "annotation/SketchEditor.h"
#include "animation/AnimationController.h"
#include "fabric/Coordination.h"
#include "gui/View2DBase.h"
#include "gui/View3DBase.h"
#include "material/Material.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Element.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "sewing/SeamLinePairGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

using Tessaline::Element;
using Tessaline::Library;
using Tessaline::SelectedElement;

namespace {

// A main frame that counts what the registry tells it.
struct CountingMainFrame : Tessaline::MainFrameBase {
    int selectionCleared = 0;
    int modularRenewed = 0;
    int modularRefreshed = 0;
    int configuratorReinitialised = 0;
    void OnSelectionCleared() override { ++selectionCleared; }
    void RenewModularGLWidget() override { ++modularRenewed; }
    void RefreshModularGLWidget(bool) override { ++modularRefreshed; }
    void ReinitConfigurator() override { ++configuratorReinitialised; }
};

bool IsLive(unsigned int id)
{
    return Tessaline::UIDElement::GetInstance()->GetElement(id) != nullptr;
}

std::vector<Element*> ElementsOf(const std::vector<SelectedElement>& records)
{
    std::vector<Element*> elements;
    for (const SelectedElement& record : records)
        elements.push_back(record.GetElement());
    return elements;
}

// A main frame that lists the new-file steps it is asked for.
struct NewFileMainFrame : Tessaline::MainFrameBase {
    QStringList steps;
    void ResetPanelsForNewFile() override { steps << QStringLiteral("panels"); }
    void ResetViewsForNewFile() override { steps << QStringLiteral("views"); }
    void SetGarmentLoadedState(bool loaded) override
    {
        steps << QStringLiteral("loaded %1").arg(loaded);
    }
    void RenewFabricListWidget(bool flag) override
    {
        steps << QStringLiteral("fabrics %1").arg(flag);
    }
    void RenewTopStitchStyleListWidget() override { steps << QStringLiteral("topstitches"); }
    void RefreshObjectBrowser(Tessaline::Element* element) override
    {
        steps << (element ? QStringLiteral("browser element") : QStringLiteral("browser"));
    }
    void RefreshNewFileState(bool flag) override { steps << QStringLiteral("state %1").arg(flag); }
    void RefreshWidgets(bool flag) override { steps << QStringLiteral("widgets %1").arg(flag); }
    void FinishNewFile() override { steps << QStringLiteral("finish"); }
};

// Views that count their repaints and tool renewals.
struct CountingView2D : Tessaline::View2DBase {
    int refreshes = 0;
    void RefreshView() override { ++refreshes; }
};
struct CountingView3D : Tessaline::View3DBase {
    int refreshes = 0;
    int toolRenewals = 0;
    void RefreshView(bool) override { ++refreshes; }
    void RefreshCurrentAction() override { ++toolRenewals; }
};
struct ViewsMainFrame : NewFileMainFrame {
    CountingView2D view2D;
    CountingView3D view3D;
    Tessaline::View2DBase* GetView2DBase() override { return &view2D; }
    Tessaline::View3DBase* GetView3DBase() override { return &view3D; }
};

} // namespace

struct LibrarySelectionTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
};

TEST_F(LibrarySelectionTest, SelectionIsCollectedFromEveryLiveElementAndClearedThere)
{
    Element a, b, c;
    EXPECT_FALSE(library->IsSelectedElement());
    a.Select();
    c.Select();
    Element other;
    std::vector<SelectedElement> selected;
    selected.emplace_back(&other);
    library->GetSelectedElementList(selected);
    ASSERT_EQ(selected.size(), 3u) << "appended behind what the caller had";
    std::vector<Element*> elements = ElementsOf(selected);
    EXPECT_EQ(elements[0], &other);
    EXPECT_EQ(std::count(elements.begin(), elements.end(), &a), 1);
    EXPECT_EQ(std::count(elements.begin(), elements.end(), &c), 1);
    EXPECT_TRUE(library->IsSelectedElement());

    library->ClearSelection();
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(c.IsSelected());
    EXPECT_FALSE(library->IsSelectedElement());
}

TEST_F(LibrarySelectionTest, UnselectableElementsAreNotCollected)
{
    Element a;
    a.Select();
    a.SetSelectable(false);
    std::vector<SelectedElement> selected;
    library->GetSelectedElementList(selected);
    library->GetSelectedElementListIncludingSymmetry(selected);
    EXPECT_TRUE(selected.empty());
}

TEST_F(LibrarySelectionTest, SymmetricTwinOfASelectedElementIsCollectedWithIt)
{
    Tessaline::SeamLinePairGroup left, right, alone;
    left.LinkSymmetry(&right);
    left.Select();
    std::vector<SelectedElement> selected;
    library->GetSelectedElementListIncludingSymmetry(selected);
    std::vector<Element*> elements = ElementsOf(selected);
    EXPECT_EQ(elements.size(), 2u);
    EXPECT_EQ(std::count(elements.begin(), elements.end(), &left), 1);
    EXPECT_EQ(std::count(elements.begin(), elements.end(), &right), 1);
    Tessaline::SymmetryPairVector removed;
    left.UnlinkSymmetry(removed);
}

TEST_F(LibrarySelectionTest, HostHearsOfAClearedSelectionOnlyInTheAnimationMode)
{
    CountingMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    library->ClearSelection();
    EXPECT_EQ(mainFrame.selectionCleared, 0) << "play mode 1";
    library->SetPlayMode(0);
    library->ClearSelection();
    EXPECT_EQ(mainFrame.selectionCleared, 1);
}

TEST_F(LibrarySelectionTest, UnlinkDeletesAPatternWhenItsLastOwnerLetsGo)
{
    auto* shared = new Tessaline::Pattern;
    auto* single = new Tessaline::Pattern;
    const unsigned int sharedID = shared->m_ID, singleID = single->m_ID;
    shared->PlusRefer();
    shared->PlusRefer();
    single->PlusRefer();
    library->AddPattern(shared);
    library->AddPattern(single);
    library->AddPattern(nullptr);
    EXPECT_EQ(library->GetRegisteredPatternList().size(), 2u);

    library->UnlinkPattern(shared);
    EXPECT_TRUE(IsLive(sharedID));
    EXPECT_TRUE(IsLive(singleID));
    library->UnlinkPattern(single);
    EXPECT_FALSE(IsLive(singleID));
    ASSERT_EQ(library->GetRegisteredPatternList().size(), 1u);
    EXPECT_EQ(library->GetRegisteredPatternList()[0], shared);
    library->UnlinkPattern(shared);
    EXPECT_FALSE(IsLive(sharedID));
    EXPECT_TRUE(library->GetRegisteredPatternList().empty());
}

TEST_F(LibrarySelectionTest, ClearDanglingKeepsEveryReferencedItem)
{
    auto* pattern = new Tessaline::Pattern;
    auto* sewing = new Tessaline::SeamLinePairGroup;
    auto* unused = new Tessaline::SeamLinePairGroup;
    const unsigned int unusedID = unused->m_ID;
    pattern->PlusRefer();
    sewing->PlusRefer();
    library->AddPattern(pattern);
    library->AddSeamLinePairGroup(sewing);
    library->AddSeamLinePairGroup(unused);

    library->ClearDangling();
    EXPECT_EQ(library->GetRegisteredPatternList().size(), 1u);
    ASSERT_EQ(library->GetRegisteredSeamLinePairGroupList().size(), 1u);
    EXPECT_EQ(library->GetRegisteredSeamLinePairGroupList()[0], sewing);
    EXPECT_FALSE(IsLive(unusedID));

    library->UnlinkSeamLinePairGroup(sewing);
    EXPECT_TRUE(library->GetRegisteredSeamLinePairGroupList().empty());
    pattern->MinusRefer(); // the registry deletes it with its list
}

TEST_F(LibrarySelectionTest, PatternListGivesEachGarmentPatternOnceByAddress)
{
    Tessaline::Pattern first, second;
    // Made first: an editor starts a new file, which ends the registry's garment.
    Tessaline::PatternEditor editor;
    auto* garment = new Tessaline::ClothController;
    garment->GetPatternList() = {&second, &first, &second, nullptr};
    library->AddController(garment);
    std::vector<Tessaline::Pattern*> patterns;
    library->GetPatternList(patterns);
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_LT(patterns[0], patterns[1]);
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), &first), 1);

    // A pattern held by both the pattern editor and the garment is listed once.
    Tessaline::Pattern third;
    editor.patternList.push_back(&first);
    editor.patternList.push_back(&third);
    library->GetRoot().AddChild(&editor);
    patterns.clear();
    library->GetPatternList(patterns);
    EXPECT_EQ(patterns.size(), 3u);
    EXPECT_TRUE(std::is_sorted(patterns.begin(), patterns.end()));
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), &first), 1);
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), &third), 1);
    editor.Detach();
    editor.patternList.clear();
    garment->GetPatternList().clear();
}

TEST_F(LibrarySelectionTest, VisibleMaterialShapesAreHiddenAndShownAgain)
{
    auto& shapes = library->GetMatShapeList();
    for (int i = 0; i < 3; ++i)
        shapes.push_back(new Tessaline::MatShape);
    shapes[1]->SetVisible(false);
    const std::vector<bool> visible = library->GetBoolListCurrentVisibleMatShape();
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));

    library->SetHideMatShapeCurrentVisible(visible);
    EXPECT_EQ(library->GetBoolListCurrentVisibleMatShape(),
              (std::vector<bool>{false, false, false}));
    library->SetVisibleMatShapeCurrentHide(visible);
    EXPECT_EQ(library->GetBoolListCurrentVisibleMatShape(), visible);

    Tessaline::MatShape* middle = shapes[1];
    library->DeleteMatShape(middle);
    EXPECT_EQ(middle, nullptr);
    EXPECT_EQ(shapes.size(), 2u);

    // A shape the registry does not list stays the caller's.
    Tessaline::MatShape own;
    Tessaline::MatShape* pointer = &own;
    library->DeleteMatShape(pointer);
    EXPECT_EQ(pointer, &own);
    EXPECT_EQ(shapes.size(), 2u);
}

TEST_F(LibrarySelectionTest, DeletingAMaterialShapeSweepsWhatNothingUsesAnyMore)
{
    auto* shape = new Tessaline::MatShape;
    library->GetMatShapeList().push_back(shape);
    auto* renderShape = new Tessaline::Shape;
    auto* material = new Tessaline::Material;
    const unsigned int renderID = renderShape->m_ID, materialID = material->m_ID;
    library->GetShapeList().push_back(renderShape);
    library->GetMaterialList().push_back(material);
    library->DeleteMatShape(shape);
    EXPECT_FALSE(IsLive(renderID));
    EXPECT_FALSE(IsLive(materialID));
}

TEST_F(LibrarySelectionTest, RenderersRepaintBothViewsOnlyWithAMainFrame)
{
    ViewsMainFrame mainFrame;
    library->RefreshRenderers();
    library->SetMainFrameBase(&mainFrame);
    library->RefreshRenderers();
    EXPECT_EQ(mainFrame.view2D.refreshes, 1);
    EXPECT_EQ(mainFrame.view3D.refreshes, 1);
}

TEST_F(LibrarySelectionTest, ModularViewIsForwardedOnlyInTheConfiguratorMode)
{
    CountingMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    library->RenewModularGLWidget();
    library->RefreshModularGLWidget(true);
    library->ReinitConfigurator();
    EXPECT_EQ(mainFrame.modularRenewed + mainFrame.modularRefreshed, 0);
    EXPECT_EQ(mainFrame.configuratorReinitialised, 1);
    library->SetPlayMode(6);
    library->RenewModularGLWidget();
    library->RefreshModularGLWidget(false);
    EXPECT_EQ(mainFrame.modularRenewed, 1);
    EXPECT_EQ(mainFrame.modularRefreshed, 1);
}

TEST_F(LibrarySelectionTest, GarmentControllerMeansClothOrAvatar)
{
    EXPECT_FALSE(library->HasClothOrAvatar());
    library->AddController(new Tessaline::ClothController);
    EXPECT_TRUE(library->HasClothOrAvatar());
}

TEST_F(LibrarySelectionTest, NewGarmentFileClearsAndTellsTheHostInOrder)
{
    NewFileMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    Element selected;
    selected.Select();
    auto* unused = new Tessaline::Pattern;
    const unsigned int unusedID = unused->m_ID;
    library->AddPattern(unused);

    library->NewGarmentFile();
    EXPECT_FALSE(selected.IsSelected());
    EXPECT_FALSE(IsLive(unusedID));
    EXPECT_EQ(mainFrame.steps,
              (QStringList{"panels", "views", "loaded 0", "fabrics 1", "topstitches", "browser",
                           "state 1", "widgets 1", "finish"}));
}

TEST_F(LibrarySelectionTest, NewGarmentFileResetsColourwaysSketchesTimelineAndIdentities)
{
    ViewsMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    library->CreateDefaultCoordination();
    library->GetColorWay().push_back(Tessaline::Coordination(QStringLiteral("Second"), QImage()));
    library->GetColorWay().push_back(Tessaline::Coordination(QStringLiteral("Third"), QImage()));
    library->GetColorWay().UpdateIndex();
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    ASSERT_TRUE(library->SetCurrentCoordination(2, false, false));
    library->AddSketchEditor(new Tessaline::SketchEditor);
    library->GetAnimationController()->SetPlay(true);
    library->SetMaxGID(57);

    library->NewGarmentFile();
    ASSERT_EQ(library->GetColorWayCount(), 1u);
    EXPECT_EQ(library->GetColorWay()[0].GetIndex(), 0u);
    EXPECT_NE(library->GetColorWay()[0].GetName(), QStringLiteral("Third"));
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 0u);
    EXPECT_TRUE(library->GetSketchEditorList().empty());
    EXPECT_FALSE(library->GetAnimationController()->IsPlaying());
    EXPECT_EQ(library->GetMaxGID(), 0u);
    EXPECT_EQ(mainFrame.view3D.toolRenewals, 1);
    editor.Detach();
}
