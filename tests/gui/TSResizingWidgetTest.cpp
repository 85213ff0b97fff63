#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetInterface.h"
#include "gui/TSResizingWidgetLogic.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using Tessaline::Library;

namespace {

// A scalable window as the library's dialogs are: a widget carrying the mix-in.
struct ScalableWindow : QWidget, TSResizingWidgetInterface {
    ScalableWindow() : TSResizingWidgetInterface(this) {}
    void UpdateAllIconImage() override { ++iconUpdates; }
    int iconUpdates = 0;
};

struct TSResizingWidgetTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }
    // Scaling on with a fixed ratio (automatic screen resolution off).
    void EnableScaling(float ratio)
    {
        library->SetResizingUIEnableFromRegistry(true);
        library->SetScreenRatioFromRegistry(ratio);
    }
    Library* library = nullptr;
};

TEST_F(TSResizingWidgetTest, RegistryStartsWithScalingOff)
{
    EXPECT_FALSE(library->GetResizingUIEnableFromRegistry());
    EXPECT_FALSE(library->GetAutoScreenResolutionEnableFromRegistry());
    EXPECT_EQ(library->GetScreenRatioFromRegistry(), 1.0f);
}

TEST_F(TSResizingWidgetTest, WithoutScalingAtConstructionValuesPassUnchanged)
{
    ScalableWindow window;
    EnableScaling(2.0f);
    EXPECT_EQ(window.GetTSResizingWidget(), nullptr);
    EXPECT_EQ(window.GetScreenRatio(), 1.0f);
    EXPECT_EQ(window.GetValueMulRatio(100), 100);
    EXPECT_EQ(window.GetSizeMulRatio(QSize(3, 4)), QSize(3, 4));
    EXPECT_EQ(window.UpdateFileIndexByRatio(), 3);
    QLabel label(&window);
    window.SetMinimumWidth(&label, 100, true);
    EXPECT_EQ(label.minimumWidth(), 100);
    window.SetStyleSheet(&label, QStringLiteral("QLabel {font-size: 11px;}"));
    window.UpdateStyleSheet();
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel {font-size: 11px;}"));
    // Keyed sheets are kept by the mix-in itself and set again by key.
    window.SetStyleSheet(&label, 4, QStringLiteral("QLabel {color: red;}"), false);
    window.UpdateStyleSheet(4);
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel {color: red;}"));
    window.SetMinimumWidthOnlyUse4K(&label, 300);
    EXPECT_EQ(label.minimumWidth(), 100);
}

TEST_F(TSResizingWidgetTest, ScreenRatioBands)
{
    const struct {
        int w, h;
        float ratio;
    } cases[] = {{2560, 1600, 1.0f}, {2561, 1601, 1.3f}, {2880, 1800, 1.3f}, {3839, 2159, 1.3f},
                 {3840, 2160, 2.0f}, {3840, 2000, 1.0f}, {5120, 2880, 2.0f}, {1920, 1080, 1.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(TSResizingWidgetLogic::GetScreenRatioFromScreenResolution(QRect(0, 0, c.w, c.h)),
                  c.ratio)
            << c.w << " x " << c.h;
    // A screen number that does not exist stands for the primary screen.
    EXPECT_EQ(TSResizingWidgetLogic::GetResolutionFromScreen(99),
              TSResizingWidgetLogic::GetResolutionFromScreen(-1));
    EXPECT_FALSE(TSResizingWidgetLogic::IsAvailableScreenNumber(-1));
    EXPECT_TRUE(TSResizingWidgetLogic::IsAvailableScreenNumber(0));
}

TEST_F(TSResizingWidgetTest, RatioArithmeticTruncatesValuesAndRoundsSizes)
{
    EnableScaling(1.3f);
    ScalableWindow window;
    ASSERT_NE(window.GetTSResizingWidget(), nullptr);
    EXPECT_EQ(window.GetValueMulRatio(350), 454);
    EXPECT_EQ(window.GetSizeMulRatio(QSize(350, 75)), QSize(455, 97));
    EXPECT_EQ(window.GetValueDivRatio(13), 10);
    EXPECT_EQ(window.UpdateFileIndexByRatio(), 4);
    QFont font;
    font.setPixelSize(11);
    EXPECT_EQ(window.GetFont(font).pixelSize(), 14);
    // With automatic resolution the stored screen ratio counts instead of the fixed one.
    library->SetAutoScreenResolutionEnableFromRegistry(true);
    window.GetTSResizingWidget()->SetScreenRatio(2.0f);
    EXPECT_EQ(window.GetScreenRatio(), 2.0f);
    EXPECT_EQ(window.UpdateFileIndexByRatio(), 5);
}

TEST_F(TSResizingWidgetTest, SizeLimitsScaleNowOrWhenReapplied)
{
    EnableScaling(2.0f);
    ScalableWindow window;
    TSResizingWidget* object = window.GetTSResizingWidget();
    QLabel now(&window);
    QLabel later(&window);
    window.SetMinimumWidth(&now, 100, true);
    EXPECT_EQ(now.minimumWidth(), 200);
    EXPECT_EQ(object->GetRecordedSize(&now, TS_MINIMUM_WIDTH), -1);
    window.SetMinimumWidth(&later, 100, false);
    EXPECT_EQ(later.minimumWidth(), 100);
    EXPECT_EQ(object->GetRecordedSize(&later, TS_MINIMUM_WIDTH), 100);
    window.UpdateStyleSheet();
    EXPECT_EQ(later.minimumWidth(), 200);
    // Putting the base values back undoes it; the record stays.
    object->InitializeQWidget();
    EXPECT_EQ(later.minimumWidth(), 100);
    window.RemoveSizeData(&later, TS_MINIMUM_WIDTH);
    EXPECT_EQ(object->GetRecordedSize(&later, TS_MINIMUM_WIDTH), -1);
}

TEST_F(TSResizingWidgetTest, RecordedValuesAreReappliedAtTheRatio)
{
    EnableScaling(2.0f);
    ScalableWindow window;
    QLabel label(&window);
    QFrame frame(&window);
    frame.setContentsMargins(1, 2, 3, 4);
    window.SetGeometry(&label, QRect(1, 2, 30, 40));
    window.SetStyleSheet(&label, QStringLiteral("QLabel {font-size: 11px;}"));
    window.SetHtml(&label, TS_LABEL, QStringLiteral("<p style=\"font-size:10px\">a</p>"));
    window.GetTSResizingWidget()->SetContentsMargins(&frame);
    window.UpdateStyleSheet();
    EXPECT_EQ(label.geometry(), QRect(2, 4, 60, 80));
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel {font-size: 22px;}"));
    EXPECT_EQ(label.text(), QStringLiteral("<p style=\"font-size:20px\">a</p>"));
    EXPECT_EQ(frame.contentsMargins(), QMargins(2, 4, 6, 8));
    // Sheets can be skipped; a widget deleted since its record is skipped too.
    auto* gone = new QLabel(&window);
    window.SetGeometry(gone, QRect(0, 0, 5, 5));
    delete gone;
    window.SetStyleSheet(&label, QStringLiteral("QLabel {width: 5px;}"));
    window.UpdateStyleSheet(2.0f, true);
    EXPECT_EQ(label.styleSheet(), QStringLiteral("QLabel {width: 5px;}"));
}

TEST_F(TSResizingWidgetTest, RemovingColumnWidthsForgetsOnlyTheCountedColumns)
{
    EnableScaling(1.0f);
    ScalableWindow window;
    QTreeWidget tree(&window);
    tree.setColumnCount(5);
    for (int column = 0; column < 4; ++column)
        window.SetColumnWidth(&tree, TS_TREE_WIDGET_COLUMN, column, 40 + column);
    window.SetStyleSheet(&tree, QStringLiteral("QTreeView {}"));
    EXPECT_EQ(tree.columnWidth(2), 42);
    TSResizingWidget* object = window.GetTSResizingWidget();
    window.RemoveStyleSheet(&tree, 3, TS_REMOVE_COLUMN_WIDTH);
    EXPECT_EQ(object->GetColumnWidthCount(), 1);
    EXPECT_EQ(object->GetStyleSheetCount(), 1);
    window.RemoveAllStyleSheet();
    EXPECT_EQ(object->GetColumnWidthCount(), 0);
    EXPECT_EQ(object->GetStyleSheetCount(), 0);
}

TEST_F(TSResizingWidgetTest, WindowIsRescaledOnceForAFixedRatio)
{
    EnableScaling(2.0f);
    ScalableWindow window;
    window.setStyleSheet(QStringLiteral("QWidget {min-height: 10px;}"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(3, 3, 3, 3);
    QLabel label(&window);
    window.SetMinimumWidth(&label, 50);
    layout->addWidget(&label);
    window.resize(120, 80);

    ASSERT_TRUE(TSResizingWidgetLogic::StartReSizingWidget(&window, nullptr));
    TSResizingWidget* object = window.GetTSResizingWidget();
    EXPECT_TRUE(object->IsFinishFirstResize());
    EXPECT_TRUE(object->IsCompletedResizing());
    EXPECT_EQ(window.styleSheet(), QStringLiteral("QWidget {min-height: 20px;}"));
    EXPECT_EQ(object->GetParentStyleSheet(), QStringLiteral("QWidget {min-height: 10px;}"));
    EXPECT_EQ(label.minimumWidth(), 100);
    EXPECT_EQ(window.iconUpdates, 1);
    EXPECT_TRUE(TSResizingWidgetLogic::IsBaseSize(&window));
    // The fixed ratio does not depend on the screen: a second show rescales nothing.
    EXPECT_FALSE(TSResizingWidgetLogic::StartReSizingWidget(&window, nullptr));
    EXPECT_EQ(window.iconUpdates, 1);
}

TEST_F(TSResizingWidgetTest, FirstRescaleAtRatioOneOnlyRecordsBaseValues)
{
    EnableScaling(1.0f);
    ScalableWindow window;
    window.setStyleSheet(QStringLiteral("QWidget {min-height: 10px;}"));
    QLabel label(&window);
    window.resize(120, 80);
    ASSERT_TRUE(TSResizingWidgetLogic::StartReSizingWidget(&window, nullptr));
    EXPECT_EQ(window.styleSheet(), QStringLiteral("QWidget {min-height: 10px;}"));
    EXPECT_EQ(window.baseSize(), QSize(120, 80));
    EXPECT_TRUE(TSResizingWidgetLogic::IsBaseSize(&label));
    EXPECT_EQ(window.iconUpdates, 0);
    // Automatic resolution off, fixed ratio 1, first resize done: no rescale on a move.
    EXPECT_FALSE(window.GetTSResizingWidget()->IsChangedScreen(1));
    EXPECT_FALSE(TSResizingWidgetLogic::StartReSizingWidget(&window, nullptr));
}

TEST_F(TSResizingWidgetTest, MenuHeightCountsSeparatorsAndItems)
{
    EnableScaling(2.0f);
    ScalableWindow window;
    QMenu menu;
    menu.addAction(QStringLiteral("a"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("b"));
    QList<QAction*> actions = menu.actions();
    EXPECT_EQ(TSResizingWidgetLogic::GetMenuMaximumHeight(actions), 6 + 2 * (25 + 4));
    window.SetStylesheetForMenu(&menu);
    EXPECT_EQ(menu.maximumHeight(), 2 * 64);
}

} // namespace

namespace {

TEST_F(TSResizingWidgetTest, AddedWidgetsAreRescaledForTheOwnersRatio)
{
    EnableScaling(2.0f);
    ScalableWindow window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new QComboBox;
    combo->resize(80, 20);
    window.AddWidget(combo, layout);
    EXPECT_EQ(layout->indexOf(combo), 0);
    EXPECT_EQ(combo->styleSheet(),
              QStringLiteral("QComboBox::down-arrow{width:30px; height:40px;}"));
    EXPECT_EQ(combo->baseSize(), QSize(80, 20)) << "the base size is recorded first";
    // With a scaling object a null widget is neither rescaled nor added.
    window.AddWidget(nullptr, layout);
    EXPECT_EQ(layout->count(), 1);

    // A scalable widget gets its own object's ratio and a full rescale when inserted.
    ScalableWindow child;
    child.setStyleSheet(QStringLiteral("QWidget {min-width: 10px;}"));
    window.InsertWidget(&child, layout, 0);
    EXPECT_EQ(layout->indexOf(&child), 0);
    EXPECT_EQ(child.styleSheet(), QStringLiteral("QWidget {min-width: 20px;}"));
}

TEST_F(TSResizingWidgetTest, WithoutScalingLayoutOperationsOnlyAdd)
{
    ScalableWindow window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new QComboBox;
    window.AddWidget(combo, layout);
    EXPECT_EQ(layout->indexOf(combo), 0);
    EXPECT_TRUE(combo->styleSheet().isEmpty());
    EXPECT_EQ(combo->baseSize(), QSize(0, 0));
}

} // namespace
