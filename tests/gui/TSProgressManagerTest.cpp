#include "gui/MainFrameBase.h"
#include "gui/TSProgressBar.h"
#include "gui/TSProgressManager.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <memory>

using Tessaline::Library;
using Tessaline::TSProgressManager;

namespace {

// A host whose simulation timer a test can watch.
struct TimerMainFrame : Tessaline::MainFrameBase {
    bool timerActive = true;
    bool IsSimulationTimerActive() override { return timerActive; }
    void SetSimulationTimerActive(bool active) override { timerActive = active; }
};

struct TSProgressManagerTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->SetMainFrameBase(&mainFrame);
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
    TimerMainFrame mainFrame;
    QWidget window;
    TSProgressManager manager{&window};
};

TEST_F(TSProgressManagerTest, ValuesAreMappedIntoTheSubRange)
{
    manager.SetMinimumProgress(60);
    manager.SetMaximumProgress(90);
    const std::pair<int, int> cases[] = {{-5, 60}, {0, 60}, {50, 75}, {100, 90}, {120, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(manager.InterpolateProgress(c.first), c.second) << c.first;
    manager.ClearMinMaxProgress();
    EXPECT_EQ(manager.InterpolateProgress(37), 37);
}

TEST_F(TSProgressManagerTest, ModalBarPausesTheHostAndRestoresIt)
{
    manager.CreateProgressBar(true);
    ASSERT_NE(manager.GetProgressBar(), nullptr);
    EXPECT_TRUE(manager.IsShow());
    EXPECT_FALSE(mainFrame.timerActive);
    EXPECT_FALSE(library->IsCallPaintEvent());
    manager.SetProgress(QStringLiteral("Saving"), 40);
    EXPECT_EQ(manager.GetProgressBar()->GetLabelText(), QStringLiteral("Saving... 40%"));
    EXPECT_EQ(manager.GetCurrentProgress(), 40);
    // The same value again changes nothing, not even the text.
    manager.SetProgress(QStringLiteral("Other"), 40);
    EXPECT_EQ(manager.GetProgressBar()->GetLabelText(), QStringLiteral("Saving... 40%"));

    manager.DeleteProgressBar(false);
    EXPECT_TRUE(mainFrame.timerActive);
    EXPECT_TRUE(library->IsCallPaintEvent());
    EXPECT_FALSE(manager.IsShow());
    EXPECT_NE(manager.GetProgressBar(), nullptr) << "kept for the next bar";
}

TEST_F(TSProgressManagerTest, NestedLevelsCloseInOrderOrAllAtOnce)
{
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all at once" : "one by one");
        manager.CreateProgressBar(true);
        manager.CreateProgressBar(true);
        if (!all) {
            manager.DeleteProgressBar(false);
            EXPECT_FALSE(mainFrame.timerActive);
            EXPECT_TRUE(manager.IsShow());
        }
        manager.DeleteProgressBar(all);
        EXPECT_TRUE(mainFrame.timerActive);
        EXPECT_TRUE(library->IsCallPaintEvent());
        EXPECT_FALSE(manager.IsShow());
    }
}

TEST_F(TSProgressManagerTest, ReusedBarKeepsItsCancelButton)
{
    manager.CreateProgressBar(true, true);
    manager.CreateProgressBar(true, false);
    EXPECT_TRUE(manager.GetProgressBar()->IsCancelAvailable());
    manager.DeleteProgressBar(true);
}

TEST_F(TSProgressManagerTest, PlayModeFiveShowsNothingAndLeavesTheTimer)
{
    library->SetPlayMode(5);
    manager.CreateProgressBar(true);
    EXPECT_EQ(manager.GetProgressBar(), nullptr);
    EXPECT_TRUE(mainFrame.timerActive);
    EXPECT_TRUE(library->IsCallPaintEvent());
    EXPECT_FALSE(manager.CheckProgressBarManager());
}

TEST_F(TSProgressManagerTest, WithoutHostNoBarIsMadeButValuesAreKept)
{
    library->SetMainFrameBase(nullptr);
    manager.CreateProgressBar(true);
    EXPECT_EQ(manager.GetProgressBar(), nullptr);
    EXPECT_TRUE(manager.CheckProgressBarManager()) << "a level without a bar";
    manager.SetProgress(25);
    EXPECT_EQ(manager.GetCurrentProgress(), 25);
    manager.DeleteProgressBar(false);
    EXPECT_FALSE(manager.CheckProgressBarManager());
}

TEST(TSProgressBarTest, FilledPartFollowsTheValue)
{
    TSProgressBar bar(nullptr);
    bar.SetProgress(QStringLiteral("Loading"), 14);
    EXPECT_EQ(bar.GetBarWidth(), -2) << "ends before the bar starts: nothing drawn";
    bar.SetProgress(100);
    EXPECT_EQ(bar.GetBarWidth(), 288);
    EXPECT_EQ(bar.GetEndPosition(), 338);
    EXPECT_EQ(bar.GetLabelText(), QStringLiteral("... 100%"));
}

TEST_F(TSProgressManagerTest, BarWithoutWidgetGoesWithItsManager)
{
    QPointer<TSProgressBar> bar;
    {
        TSProgressManager withoutWidget(nullptr);
        withoutWidget.CreateProgressBar(false);
        bar = withoutWidget.GetProgressBar();
        ASSERT_FALSE(bar.isNull());
        withoutWidget.DeleteProgressBar(false);
    }
    EXPECT_TRUE(bar.isNull());

    // A bar deleted with its widget is not reached again.
    auto widget = std::make_unique<QWidget>();
    TSProgressManager owned(widget.get());
    owned.CreateProgressBar(false);
    ASSERT_NE(owned.GetProgressBar(), nullptr);
    widget.reset();
    EXPECT_EQ(owned.GetProgressBar(), nullptr);
    EXPECT_FALSE(owned.IsShow());
}

} // namespace

namespace {

TEST(TSProgressBarScalingTest, SizesFollowTheScaleRatio)
{
    Library::DestroyInstance();
    Library* library = Library::GetInstance();
    library->SetResizingUIEnableFromRegistry(true);
    library->SetScreenRatioFromRegistry(2.0f);
    {
        TSProgressBar bar(nullptr);
        EXPECT_EQ(bar.GetBarPosition(), 2 * 44 + 12);
        EXPECT_EQ(bar.size(), QSize(776, 220)) << "the scaled backdrop";
        bar.SetProgress(QStringLiteral("Saving"), 100);
        EXPECT_EQ(bar.GetEndPosition(), 676);
        EXPECT_EQ(bar.GetBarWidth(), 576);
        // The label's sheet is recorded at ratio 1 and set again scaled.
        const QLabel* label = nullptr;
        for (const QLabel* child : bar.findChildren<QLabel*>()) {
            if (child->text() == QStringLiteral("Saving... 100%"))
                label = child;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #ffffff; font-size: 22px;"));
        EXPECT_EQ(bar.GetCancelButton()->iconSize(), QSize(50, 50));
    }
    Library::DestroyInstance();
}

TEST(TSProgressBarScalingTest, CancelButtonEmitsCanceledOnlyWhenAvailable)
{
    TSProgressBar bar(nullptr);
    int canceled = 0;
    QObject::connect(&bar, &TSProgressBar::canceled, [&] { ++canceled; });
    bar.SetCancelAvailable(true);
    EXPECT_TRUE(bar.IsCancelAvailable());
    bar.GetCancelButton()->click();
    EXPECT_EQ(canceled, 1);
    bar.SetCancelAvailable(false);
    EXPECT_FALSE(bar.IsCancelAvailable());
    bar.GetCancelButton()->click();
    EXPECT_EQ(canceled, 1);
}

} // namespace
