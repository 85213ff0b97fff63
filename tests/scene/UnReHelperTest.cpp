#include "UndoTestSupport.h"

#include "scene/ElementPointerLibrary.h"
#include "scene/UnReHelper.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::ElementType;

// Also records the list-widget and colourway-dialog calls of the helpers.
struct UnReHelperMainFrame : UndoTest::RecordingMainFrame {
    void RenewTopStitchStyleListWidgetThumbnail() override { calls << "TopStitchThumbnails"; }
    void RenewDialogColorwayList(bool flag) override
    {
        calls << QStringLiteral("ColorwayList(%1)").arg(flag);
    }
    void RenewColorwayViewer() override { calls << "ColorwayViewer"; }
};

// A topstitch style that counts its thumbnail updates.
struct CountingTopStitchStyle : Tessaline::TopStitchStyleProperty {
    int thumbnailUpdates = 0;
    void UpdateThumbnailImage() override { ++thumbnailUpdates; }
};

// A puckering style that counts its thumbnail updates.
struct CountingPuckeringStyle : Tessaline::PuckeringProperty {
    int thumbnailUpdates = 0;
    void UpdateThumbnailImage() override { ++thumbnailUpdates; }
};

struct UnReHelperTest : ::testing::Test {
    void SetUp() override
    {
        Tessaline::Library::DestroyInstance();
        library = Tessaline::Library::GetInstance();
        library->SetShowMessageBox(false);
        library->Create();
        editor.SetMainFrame(&mainFrame);
    }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }

    // Adds a style to the kind's full library (through the current list) and fixes it.
    template <typename Style, typename List> Style* AddFixedStyle(List& current)
    {
        auto* const style = new Style;
        current.InsertElement(style);
        style->MinusRefer();
        style->fix();
        return style;
    }

    Tessaline::Library* library = nullptr;
    UnReHelperMainFrame mainFrame;
    UndoTest::PatternEditorStandIn editor;
};

TEST_F(UnReHelperTest, PanelAndSelectionReachTheEditorsMainFrameOnly)
{
    Tessaline::Element element;
    element.SetName("Front");

    Tessaline::UpdateProperty(&editor, &element);
    Tessaline::UpdateProperty(&editor, nullptr);
    Tessaline::UpdateProperty(nullptr, &element);
    Tessaline::UpdateSelection(&editor, &element);
    Tessaline::UpdateSelection(&editor, nullptr);
    Tessaline::UpdateSelection(nullptr, &element);
    Tessaline::RenewListWidget(&editor, ElementType::PuckeringProperty);
    Tessaline::RenewListWidget(nullptr, ElementType::TopStitchStyleProperty);

    EXPECT_EQ(mainFrame.calls, (QStringList{"UpdateProperty(Front)", "UpdateSelection(Front)",
                                            "UpdateSelection(null)", "RenewPuckeringStyles"}));

    // An editor without a main frame is skipped as well.
    UndoTest::PatternEditorStandIn unbound;
    Tessaline::UpdateProperty(&unbound, &element);
    Tessaline::UpdateSelection(&unbound, &element);
    EXPECT_EQ(mainFrame.calls.size(), 4);
}

TEST_F(UnReHelperTest, CurrentStyleListRefreshActsOnlyForItsKind)
{
    auto& puckering = library->GetCurrentPuckeringStyleList();
    auto& topstitch = library->GetCurrentTopStitchStyleList();
    AddFixedStyle<Tessaline::PuckeringProperty>(puckering);
    AddFixedStyle<Tessaline::TopStitchStyleProperty>(topstitch);
    puckering.clear();
    topstitch.clear();

    Tessaline::RefreshCurrentStyleList(ElementType::Shape2D);
    EXPECT_TRUE(puckering.empty());
    EXPECT_TRUE(topstitch.empty());

    Tessaline::RefreshCurrentStyleList(ElementType::PuckeringProperty);
    EXPECT_EQ(puckering.size(), 1u);
    EXPECT_TRUE(topstitch.empty());

    Tessaline::RefreshCurrentStyleList(ElementType::TopStitchStyleProperty);
    EXPECT_EQ(topstitch.size(), 1u);
}

TEST_F(UnReHelperTest, UnFixClearsOnlyTheLibraryOfItsKind)
{
    auto* const puckering =
        AddFixedStyle<Tessaline::PuckeringProperty>(library->GetCurrentPuckeringStyleList());
    auto* const topstitch =
        AddFixedStyle<Tessaline::TopStitchStyleProperty>(library->GetCurrentTopStitchStyleList());

    Tessaline::UnFixAllElement(ElementType::Shape2D);
    EXPECT_TRUE(puckering->IsFixed());
    EXPECT_TRUE(topstitch->IsFixed());

    Tessaline::UnFixAllElement(ElementType::PuckeringProperty);
    EXPECT_FALSE(puckering->IsFixed());
    EXPECT_TRUE(topstitch->IsFixed());

    Tessaline::UnFixAllElement(ElementType::TopStitchStyleProperty);
    EXPECT_FALSE(topstitch->IsFixed());
}

TEST_F(UnReHelperTest, PuckeringThumbnailsUpdateThenTheListWidgetIsRenewed)
{
    library->SetMainFrameBase(&mainFrame);
    auto& current = library->GetCurrentPuckeringStyleList();
    auto* const first = AddFixedStyle<CountingPuckeringStyle>(current);
    auto* const second = AddFixedStyle<CountingPuckeringStyle>(current);

    Tessaline::UpdatePuckeringStyleThumbnailOnListWidget();

    EXPECT_EQ(first->thumbnailUpdates, 1);
    EXPECT_EQ(second->thumbnailUpdates, 1);
    EXPECT_EQ(mainFrame.calls, QStringList{"RenewPuckeringStyles"});
}

TEST_F(UnReHelperTest, ColourwayDialogRenewsItsViewerOnlyInColourwayMode)
{
    Tessaline::RenewColorWayDialog();
    EXPECT_TRUE(mainFrame.calls.isEmpty());

    library->SetMainFrameBase(&mainFrame);
    library->SetPlayMode(1);
    Tessaline::RenewColorWayDialog();
    EXPECT_EQ(mainFrame.calls, QStringList{"ColorwayList(1)"});

    mainFrame.calls.clear();
    library->SetPlayMode(4);
    Tessaline::RenewColorWayDialog();
    EXPECT_EQ(mainFrame.calls, (QStringList{"ColorwayList(1)", "ColorwayViewer"}));
}

TEST_F(UnReHelperTest, ListWidgetOfEachStyleKindAndNothingForOthers)
{
    for (const ElementType type : {ElementType::Fabric, ElementType::TopStitchStyleProperty,
                                   ElementType::PuckeringProperty, ElementType::Shape2D})
        Tessaline::RenewListWidget(&editor, type);
    EXPECT_EQ(mainFrame.calls,
              (QStringList{"RenewFabrics(1)", "RenewTopStitchStyles", "RenewPuckeringStyles"}));
}

TEST_F(UnReHelperTest, TopStitchThumbnailsUpdateThenTheirWidgetIsRenewed)
{
    library->SetMainFrameBase(&mainFrame);
    auto* const style =
        AddFixedStyle<CountingTopStitchStyle>(library->GetCurrentTopStitchStyleList());

    Tessaline::UpdateTopStitchStyleThumbnailOnListWidget();
    EXPECT_EQ(style->thumbnailUpdates, 1);
    EXPECT_EQ(mainFrame.calls, QStringList{"TopStitchThumbnails"});

    // Other types leave thumbnails and widget alone.
    mainFrame.calls.clear();
    Tessaline::RecalculateAndUpdateThumbnail(&editor, ElementType::PuckeringProperty);
    EXPECT_TRUE(mainFrame.calls.isEmpty());
    Tessaline::RecalculateAndUpdateThumbnail(&editor, ElementType::TopStitchStyleProperty);
    EXPECT_EQ(style->thumbnailUpdates, 1); // not selected in the editor
    EXPECT_EQ(mainFrame.calls, QStringList{"TopStitchThumbnails"});
}
