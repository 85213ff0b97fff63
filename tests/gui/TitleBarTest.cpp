#include "gui/TSResizingWidgetInterface.h"
#include "gui/TitleBar.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using Tessaline::Library;
using Tessaline::TitleBar;

namespace {

// A frameless window with its title bar above a content frame, as the library's dialogs.
struct TitleBarTest : ::testing::Test {
    void SetUp() override { Library::DestroyInstance(); }
    void TearDown() override { Library::DestroyInstance(); }

    void Build(int closeKind, bool resizable, bool foldable)
    {
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new TitleBar(window.get(), QStringLiteral("Title"), closeKind, resizable, foldable,
                           false);
        content = new QFrame(window.get());
        content->setMinimumSize(10, 10);
        layout->addWidget(bar);
        layout->addWidget(content);
        window->setGeometry(100, 100, 300, 200);
        window->show();
        QCoreApplication::processEvents();
    }

    void Send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, bar->mapFromGlobal(global), global, button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &event);
    }
    void Press(QPoint global)
    {
        Send(QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    }
    void Drag(QPoint global) { Send(QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint global)
    {
        Send(QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<QWidget> window;
    TitleBar* bar = nullptr;
    QFrame* content = nullptr;
};

TEST_F(TitleBarTest, TopLeftCornerResizesAndKeepsTheBottomRight)
{
    Build(0, true, false);
    const QRect before = window->geometry();
    const QPoint corner = before.topLeft() + QPoint(3, 3);
    Press(corner);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_TRUE(bar->IsResizing());
    Drag(corner - QPoint(10, 10));
    EXPECT_EQ(window->width(), before.width() + 10);
    EXPECT_EQ(window->height(), before.height() + 10);
    EXPECT_EQ(window->geometry().bottomRight(), before.bottomRight());
    Release(corner - QPoint(10, 10));
}

TEST_F(TitleBarTest, TopRightCornerResizesAndKeepsTheLeftEdge)
{
    Build(0, true, false);
    const QRect before = window->geometry();
    const QPoint corner(before.right() - 2, before.top() + 2);
    Press(corner);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeBDiagCursor);
    Drag(corner + QPoint(20, 0));
    EXPECT_EQ(window->width(), before.width() + 20);
    EXPECT_EQ(window->x(), before.x());
}

TEST_F(TitleBarTest, OutsideTheCornerZoneTheWindowIsDragged)
{
    Build(0, true, false);
    const QRect before = window->geometry();
    // Exactly 6 pixels from the left edge is outside the zone.
    const QPoint press = before.topLeft() + QPoint(6, 3);
    Press(press);
    EXPECT_FALSE(bar->IsResizing());
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
    Drag(press + QPoint(40, 25));
    EXPECT_EQ(window->geometry(), before.translated(40, 25));
}

TEST_F(TitleBarTest, HoverWithoutAButtonLeavesTheCursor)
{
    Build(0, true, false);
    bar->setCursor(Qt::IBeamCursor);
    Send(QEvent::MouseMove, window->geometry().topLeft() + QPoint(2, 2), Qt::NoButton,
         Qt::NoButton);
    EXPECT_EQ(bar->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(TitleBarTest, FoldingCollapsesTheContentAndUnfoldingRestoresIt)
{
    Build(0, true, true);
    EXPECT_FALSE(bar->GetFoldButton()->isHidden());
    EXPECT_TRUE(bar->GetUnfoldButton()->isHidden());
    EXPECT_EQ(bar->GetFoldSize(), QSize(1, -1));
    const QSize contentSize = content->size();
    bool unfolded = false;
    QObject::connect(bar, &TitleBar::UnfoldButtonClicked, [&] { unfolded = true; });

    bar->GetFoldButton()->click();
    EXPECT_TRUE(bar->GetFoldState());
    EXPECT_EQ(content->minimumSize(), QSize(1, 0));
    EXPECT_EQ(content->maximumSize(), QSize(1, 0));
    EXPECT_EQ(bar->GetTitleFrame()->maximumWidth(), 1);
    EXPECT_TRUE(bar->GetFoldButton()->isHidden());
    EXPECT_FALSE(bar->GetUnfoldButton()->isHidden());

    bar->GetUnfoldButton()->click();
    EXPECT_FALSE(bar->GetFoldState());
    EXPECT_TRUE(unfolded);
    EXPECT_EQ(bar->GetUnFoldSize(), contentSize);
    EXPECT_EQ(content->maximumSize(), contentSize);
    EXPECT_EQ(bar->GetTitleFrame()->maximumWidth(), 16777215);
    EXPECT_EQ(bar->GetTitleFrame()->minimumWidth(), 0);
}

TEST_F(TitleBarTest, CloseButtonKinds)
{
    Build(1, false, false);
    EXPECT_TRUE(bar->GetCloseButton()->isHidden());
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("border-bottom: 0px transparent")));
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("background: #1E1E20")));
    EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("font-size: 11px; color: #DFDFE5")));

    Build(2, false, false);
    EXPECT_FALSE(bar->styleSheet().contains(QStringLiteral("border-bottom")));
    bool clicked = false;
    QObject::connect(bar, &TitleBar::XButtonClicked, [&] { clicked = true; });
    bar->GetCloseButton()->click();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(window->isVisible());

    Build(0, false, false);
    bar->GetCloseButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(),
              QStringLiteral("Title"));
}

TEST_F(TitleBarTest, ReleaseRescalesUnlessTheResizeFeatureIsOff)
{
    Library::GetInstance()->SetBeforeMinimumWindowScreenNumber(1);
    Build(0, true, false);
    bar->SetUseResizeFeature(false);
    Release(window->geometry().center());
    EXPECT_EQ(Library::GetInstance()->GetBeforeMinimumWindowScreenNumber(), 1)
        << "nothing at all happens";
    bar->SetUseResizeFeature(true);
    Release(window->geometry().center());
    EXPECT_EQ(Library::GetInstance()->GetBeforeMinimumWindowScreenNumber(), -1);
}

TEST(TSParentTitleBarTest, SetQSizeChangesOnlyTheWidth)
{
    QSize size(5, 7);
    TSParentTitleBar::SetQSize(size, 3.9f, 100.0f);
    EXPECT_EQ(size, QSize(3, 7));
}

} // namespace

namespace {

TEST_F(TitleBarTest, FoldedSizesFollowTheScaleRatio)
{
    Library::GetInstance()->SetResizingUIEnableFromRegistry(true);
    Library::GetInstance()->SetScreenRatioFromRegistry(2.0f);
    Build(0, true, true);
    bar->SetFoldSize(120, 10, false);
    bar->GetFoldButton()->click();
    EXPECT_EQ(content->maximumSize(), QSize(240, 20));
    EXPECT_EQ(bar->GetTitleFrame()->maximumWidth(), 240);
}

} // namespace

namespace {

struct FramelessScalableWindow : QWidget, TSResizingWidgetInterface {
    FramelessScalableWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint), TSResizingWidgetInterface(this)
    {
    }
};

TEST(TitleBarShowTest, ShowingAWindowRescalesItOnceForTheRatio)
{
    Library::DestroyInstance();
    Library::GetInstance()->SetResizingUIEnableFromRegistry(true);
    Library::GetInstance()->SetScreenRatioFromRegistry(2.0f);
    {
        FramelessScalableWindow window;
        window.setStyleSheet(QStringLiteral("QLabel {font-size: 11px;}"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new TitleBar(&window, QStringLiteral("Title"), 0, true, false, false));
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.styleSheet(), QStringLiteral("QLabel {font-size: 22px;}"));
        window.hide();
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.styleSheet(), QStringLiteral("QLabel {font-size: 22px;}"))
            << "not rescaled twice";
    }
    Library::DestroyInstance();
}

} // namespace
