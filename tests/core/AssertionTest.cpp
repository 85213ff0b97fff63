#include "core/system/Assertion.h"

#include "core/system/CommonUtility.h"
#include "registry/ErrorReportHook.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/MainLoop.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

#include <cstdlib>
#include <exception>
#include <sys/stat.h>

using QorTestSupport::BugReportFiles;
using QorTestSupport::ReadFile;
using Tessaline::CommonUtility;
using Tessaline::Library;

struct AssertionTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        Library::GetInstance()->SetShowMessageBox(false);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }
};

// Records the calls of the fatal path in order.
struct RecordingReportHook : Tessaline::ErrorReportHook {
    void NotifyFatalError(bool flag) override { calls << QString("notify %1").arg(flag); }
    void FinishBeforeFatalError() override { calls << "finish"; }
    QString GetReportAttachmentPath() override
    {
        calls << "attachment";
        return QString();
    }
    QStringList calls;
};

TEST_F(AssertionTest, HoldingConditionWritesAndShowsNothing)
{
    Library::GetInstance()->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver;
    Tessaline::tsAssert(true, "src/a.cpp", 1);
    Tessaline::tsAssert(true, "src/a.cpp", 2, "extra");
    Tessaline::tsAssertWithoutDialog(true, "src/a.cpp", 3, "extra");
    EXPECT_TRUE(BugReportFiles().isEmpty());
    EXPECT_TRUE(driver.SeenDialogs().empty());
}

TEST_F(AssertionTest, FailedAssertionWritesItsReportThenThrowsUnderTheSwitch)
{
    RecordingReportHook hook;
    Library::GetInstance()->SetErrorReportHook(&hook);
    CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(Tessaline::tsAssert(false, "src/shape/Shape2D.cpp", 42), std::exception);
    EXPECT_THROW(Tessaline::tsAssert(false, "src/b.cpp", 7, "left over: 3"), std::exception);

    const QStringList reports = BugReportFiles();
    ASSERT_EQ(reports.size(), 2);
    QByteArrayList contents;
    for (const QString& report : reports) {
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(report).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, mode_t(0600));
        contents << ReadFile(report);
    }
    const QByteArray plain = "tsAssert filePath = src/shape/Shape2D.cpp, line = 42\n"
                             "2D Mode : \n 3D Mode : MOVE_OBJECT\n";
    const QByteArray withExtra = "tsAssert filePath = src/b.cpp, line = 7\n"
                                 "2D Mode : \n 3D Mode : MOVE_OBJECT\nleft over: 3";
    EXPECT_TRUE(contents.contains(plain));
    EXPECT_TRUE(contents.contains(withExtra));
    // The companion hears of each failure before the throw; the attachment is the
    // dialog's question, not asked here.
    EXPECT_EQ(hook.calls, QStringList({"notify 0", "finish", "notify 0", "finish"}));
}

TEST_F(AssertionTest, FailedAssertionEndsTheProcessWithoutTheSwitch)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Library::GetInstance()->SetShowMessageBox(false);
            Tessaline::tsAssert(false, "src/a.cpp", 1);
            std::exit(0); // reached only if the assertion returned
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(AssertionTest, AssertionWithoutDialogWritesAndReturnsWithoutThrowing)
{
    CommonUtility::EnableThrowWhenAssert(true);
    bool returned = false;
    EXPECT_EQ(QorTestSupport::RunUntilQuit([&returned] {
                  EXPECT_NO_THROW(
                      Tessaline::tsAssertWithoutDialog(false, "src/leak.cpp", 5, "leaked: 2"));
                  returned = true;
              }),
              0);
    EXPECT_TRUE(returned);
    const QStringList reports = BugReportFiles();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(ReadFile(reports[0]), QByteArray("tsAssert filePath = src/leak.cpp, line = 5\n"
                                               "2D Mode : \n 3D Mode : MOVE_OBJECT\nleaked: 2"));
}

TEST_F(AssertionTest, ErrorWithExtraWritesItsOwnReportWithoutTheLoginName)
{
    QString extra = "folder=/tmp/x,";
    Tessaline::tsError("No permission", "E12014", "src/core/Temp.cpp", 88, &extra);
    const QStringList reports = BugReportFiles();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(ReadFile(reports[0]),
              QByteArray("tsError filePath = src/core/Temp.cpp, line = 88\nfolder=/tmp/x,"));
    EXPECT_EQ(extra, QString("folder=/tmp/x,"));
}

TEST_F(AssertionTest, ErrorShowsTheInformationDialogAndGoesOn)
{
    Library::GetInstance()->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("Cancel");
    Tessaline::tsError("Could not read", "E12014", "src/a.cpp", 3);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].type, 9);
    EXPECT_EQ(driver.SeenDialogs()[0].message, QString("Could not read"));
    ASSERT_EQ(BugReportFiles().size(), 1);
    EXPECT_TRUE(
        ReadFile(BugReportFiles()[0]).startsWith("tsAssert filePath = src/a.cpp, line = 3\n"));
}

TEST_F(AssertionTest, FatalDialogNamesTheReport)
{
    Library::GetInstance()->SetShowMessageBox(true);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The dialog is answered by the driver; then the process ends.
    EXPECT_EXIT(
        {
            Library::GetInstance()->SetShowMessageBox(true);
            QorTestSupport::DialogDriver driver("Cancel");
            driver.SetOnDialog([](DialogMessageBox& dialog) {
                const QString text = QorTestSupport::DialogMessageText(dialog);
                const bool named = dialog.GetMessageType() == TS_MESSAGE_FATAL_ERROR_REPORT &&
                                   text.contains("needs to close") &&
                                   QFileInfo::exists(text.section('\n', -1));
                std::_Exit(named ? 3 : 4);
            });
            Tessaline::tsAssert(false, "src/a.cpp", 1);
        },
        ::testing::ExitedWithCode(3), "");
}
