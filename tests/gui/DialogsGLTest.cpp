// The progress window and the message box on a real display (run under Xvfb). Set
// QOR_PICTURE_DIR to keep the pictures the tests take of them.
#include "core/system/MessageBox.h"
#include "gui/DialogMessageBox.h"
#include "gui/MainFrameBase.h"
#include "gui/TSProgressBar.h"
#include "gui/TSProgressManager.h"
#include "gui/TitleBar.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using Tessaline::Library;
using Tessaline::TSProgressManager;

namespace {

struct TimerMainFrame : Tessaline::MainFrameBase {
    bool timerActive = true;
    bool IsSimulationTimerActive() override { return timerActive; }
    void SetSimulationTimerActive(bool active) override { timerActive = active; }
};

// The picture of a widget, kept under QOR_PICTURE_DIR when that is set.
QImage Picture(QWidget& widget, const QString& name)
{
    const QImage image = widget.grab().toImage();
    const QString folder = qEnvironmentVariable("QOR_PICTURE_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

struct DialogsGLTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        library = Library::GetInstance();
        library->SetMainFrameBase(&mainFrame);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
    Library* library = nullptr;
    TimerMainFrame mainFrame;
};

TEST_F(DialogsGLTest, ProgressBarOpensUpdatesAndClosesOverItsWindow)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();
    QTest::qWait(50);
    library->CreateProgressManager(&window);
    TSProgressManager* manager = library->GetProgressManager();
    ASSERT_NE(manager, nullptr);

    library->CreateProgressBar();
    TSProgressBar* bar = manager->GetProgressBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(mainFrame.timerActive);
    EXPECT_EQ(bar->size(), QSize(388, 110)) << "the backdrop's size";

    library->SetProgress(QStringLiteral("Saving"), 14);
    EXPECT_EQ(bar->GetLabelText(), QStringLiteral("Saving... 14%"));
    const QImage empty = Picture(*bar, QStringLiteral("progress_14"));
    library->SetProgress(QStringLiteral("Saving"), 70);
    const QImage filled = Picture(*bar, QStringLiteral("progress_70"));
    // Inside the bar's band: only the track at 14 %, the fill at 70 %.
    const QPoint inBand(150, 57);
    EXPECT_EQ(QColor(empty.pixel(inBand)), QColor("#18181A"));
    EXPECT_EQ(QColor(filled.pixel(inBand)), QColor("#5FBDEB"));
    // Beyond the fill's end the track shows again.
    EXPECT_EQ(QColor(filled.pixel(300, 57)), QColor("#18181A"));

    library->DeleteProgressBar(false);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(mainFrame.timerActive);
    // The window manager hands the focus back in its own time on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([edit] { return QApplication::focusWidget() == edit; }, 2000))
        << "the focus goes back";
}

TEST_F(DialogsGLTest, ProgressBarIsDrawnAtTheScaleRatio)
{
    library->SetResizingUIEnableFromRegistry(true);
    library->SetScreenRatioFromRegistry(2.0f);
    QWidget window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    library->CreateProgressManager(&window);
    library->CreateProgressBar();
    TSProgressBar* bar = library->GetProgressManager()->GetProgressBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    EXPECT_EQ(bar->size(), QSize(776, 220));
    library->SetProgress(QStringLiteral("Saving"), 70);
    const QImage picture = Picture(*bar, QStringLiteral("progress_70_ratio2"));
    // The band lies at twice the height; the fill ends at 70 x 6.76 pixels.
    EXPECT_EQ(QColor(picture.pixel(300, 114)), QColor("#5FBDEB"));
    EXPECT_EQ(QColor(picture.pixel(600, 114)), QColor("#18181A"));
    library->DeleteProgressBar(false);
}

TEST_F(DialogsGLTest, MessageBoxesAnswerHeadless)
{
    library->SetShowMessageBox(false);
    QorTestSupport::DialogDriver driver(QStringLiteral("No"));
    EXPECT_EQ(Tessaline::ShowMessageBox(QStringLiteral("Save?"), TS_MESSAGE_QUESTION_YES_NO,
                                        QSize(-1, -1)),
              0);
    EXPECT_TRUE(driver.SeenDialogs().empty()) << "no dialog is shown";

    library->SetShowMessageBox(true);
    EXPECT_EQ(Tessaline::ShowMessageBox(QStringLiteral("Save?"), TS_MESSAGE_QUESTION_YES_NO,
                                        QSize(-1, -1)),
              1);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].message, QStringLiteral("Save?"));
}

TEST_F(DialogsGLTest, TestModeDialogAcceptsItself)
{
    DialogMessageBox::setFileOpenTestMode(true);
    DialogMessageBox dialog(QStringLiteral("Overwrite?"),
                            TS_MESSAGE_SAVE_OVERWRITE_SAVE_AS_NO_CANCEL, nullptr, QString(),
                            QSize(-1, -1));
    QTimer::singleShot(15000, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetAnswer(), 0);
}

TEST_F(DialogsGLTest, TitleBarCloseKeepsTheInitialAnswer)
{
    const std::pair<int, int> cases[] = {{0, 0}, {3, 1}, {4, 2}, {32, 1}};
    for (const auto& c : cases) {
        DialogMessageBox dialog(QStringLiteral("message"), TS_MessageType(c.first), nullptr,
                                QString(), QSize(-1, -1));
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.GetTitleBar()->GetCloseButton()->click();
        EXPECT_FALSE(dialog.isVisible()) << c.first;
        EXPECT_EQ(dialog.GetAnswer(), c.second) << c.first;
    }
}

TEST_F(DialogsGLTest, ErrorReportFormShowsItsAttachment)
{
    DialogMessageBox dialog(
        QStringLiteral("The garment could not be saved."), TS_MESSAGE_FATAL_ERROR_REPORT, nullptr,
        QString(), QStringLiteral("E11000"), QStringLiteral("/tmp/report.txt"), QSize(-1, -1));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto* attachment = dialog.findChild<QLabel*>(QStringLiteral("AttachmentLabel"));
    ASSERT_NE(attachment, nullptr);
    EXPECT_TRUE(attachment->isVisible());
    EXPECT_EQ(attachment->text(), QStringLiteral("Sent with the report: report.txt"));
    const QImage picture = Picture(dialog, QStringLiteral("message_box_error_report"));
    EXPECT_FALSE(picture.isNull());
    // The title bar's dark frame across the top.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 3)), QColor("#1E1E20"));

    // No report address is set: the upload fails, the dialog comes back and closes.
    QorTestSupport::FindDialogButton(dialog, QStringLiteral("Report and Quit"))->click();
    EXPECT_FALSE(dialog.IsReportSent());
    EXPECT_EQ(dialog.windowOpacity(), 1.0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogsGLTest, QuestionDialogPicture)
{
    DialogMessageBox dialog(QStringLiteral("The file already exists. Overwrite it?"),
                            TS_MESSAGE_SAVE_OVERWRITE_SAVE_AS_NO_CANCEL, nullptr, QString(),
                            QSize(-1, -1));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QAbstractButton* button :
         dialog.findChild<QDialogButtonBox*>(QStringLiteral("ButtonBox"))->buttons()) {
        EXPECT_FALSE(button->icon().isNull()) << qPrintable(button->text());
        EXPECT_EQ(button->iconSize(), QSize(20, 20));
    }
    EXPECT_FALSE(Picture(dialog, QStringLiteral("message_box_overwrite")).isNull());
    dialog.reject();
}

} // namespace
