#include "registry/Library.h"

#include "core/files/BugReportFile.h"
#include "core/system/ProductInfo.h"
#include "registry/ErrorReportHook.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <sys/stat.h>

using Tessaline::Library;

struct LibraryTest : ::testing::Test {
    void SetUp() override { QorTestSupport::ResetReportState(); }
    void TearDown() override { QorTestSupport::ResetReportState(); }

    static mode_t PermissionsOf(const QString& path)
    {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return 0;
        return info.st_mode & 07777;
    }
};

struct NoOpReportHook : Tessaline::ErrorReportHook {
    void NotifyFatalError(bool) override {}
    void FinishBeforeFatalError() override {}
    QString GetReportAttachmentPath() override { return QString(); }
};

TEST_F(LibraryTest, SingletonStartsWithItsInitialValuesAndIsRebuiltAfterDestruction)
{
    Library* library = Library::GetInstance();
    EXPECT_EQ(Library::GetInstance(), library);
    EXPECT_TRUE(library->IsShowMessageBox());
    EXPECT_TRUE(library->IsCallPaintEvent());
    EXPECT_EQ(library->GetErrorReportHook(), nullptr);
    EXPECT_EQ(library->GetMainFrameBase(), nullptr);
    EXPECT_EQ(library->GetPatternEditor(), nullptr);
    EXPECT_EQ(library->GetMainMode3D(), Tessaline::MOVE_OBJECT);
    EXPECT_TRUE(library->IsAutoSaveAvailable());
    EXPECT_EQ(library->IncreaseCurrentFolderNumber(), 1000u);

    NoOpReportHook hook;
    library->SetShowMessageBox(false);
    library->SetPaintEventFlag(false);
    library->SetAutoSaveFlag(false);
    library->SetErrorReportHook(&hook);
    library->SetMainMode3D(Tessaline::PRESS);
    Library::DestroyInstance();

    Library* fresh = Library::GetInstance();
    EXPECT_TRUE(fresh->IsShowMessageBox());
    EXPECT_TRUE(fresh->IsCallPaintEvent());
    EXPECT_EQ(fresh->GetErrorReportHook(), nullptr);
    EXPECT_EQ(fresh->GetMainMode3D(), Tessaline::MOVE_OBJECT);
    EXPECT_TRUE(fresh->IsAutoSaveAvailable());
    EXPECT_EQ(fresh->IncreaseCurrentFolderNumber(), 1000u);
}

TEST_F(LibraryTest, DestroyAllInstancesAlsoDestroysTheProductInfo)
{
    Library::GetInstance()->SetShowMessageBox(false);
    ProductInfo::GetInstance()->setInfo(1, 2, 3, 4, 5, "Going", 6);
    Library::DestroyAllInstances();
    EXPECT_TRUE(ProductInfo::GetInstance()->getName().isEmpty());
    EXPECT_TRUE(Library::GetInstance()->IsShowMessageBox());
}

TEST_F(LibraryTest, CurrentModeNamesBothWindows)
{
    Library* library = Library::GetInstance();
    EXPECT_EQ(library->GetCurrentMode(), QString("2D Mode : \n 3D Mode : MOVE_OBJECT"));
    library->SetMainMode3D(Tessaline::EDIT_CLOTH_3D);
    EXPECT_EQ(library->GetCurrentMode(), QString("2D Mode : \n 3D Mode : EDIT_CLOTH_3D"));
}

TEST_F(LibraryTest, ReportGoesIntoAPrivateFolderUnderAFreshName)
{
    const QString path = Library::GetInstance()->SaveUnReStackLogFile(false, "src/a.cpp", 12);
    const QString folder = Tessaline::GetBugReportFolderPath();
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_STATE_HOME") + "/"));
    EXPECT_TRUE(QRegularExpression("^BugReport_\\d{4}(_\\d\\d){5}(_\\d+)?\\.txt$")
                    .match(QFileInfo(path).fileName())
                    .hasMatch())
        << path.toStdString();
    EXPECT_EQ(PermissionsOf(folder), mode_t(0700));
    EXPECT_EQ(PermissionsOf(path), mode_t(0600));
    EXPECT_EQ(QorTestSupport::ReadFile(path),
              QByteArray("tsAssert filePath = src/a.cpp, line = 12\n"
                         "2D Mode : \n 3D Mode : MOVE_OBJECT\n"));
}

TEST_F(LibraryTest, ReportsNeverShareOrOverwriteAFile)
{
    // Files already holding the names of this second and the next two.
    const QString folder = Tessaline::GetBugReportFolderPath();
    Library::GetInstance()->SaveUnReStackLogFile(false, "src/first.cpp", 1);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList decoys;
    for (int second = 0; second < 3; ++second) {
        const QString name =
            "BugReport_" + now.addSecs(second).toString("yyyy_MM_dd_hh_mm_ss") + ".txt";
        QFile decoy(folder + "/" + name);
        if (!decoy.exists() && decoy.open(QIODevice::WriteOnly)) {
            decoy.write("decoy");
            decoys << decoy.fileName();
        }
    }

    const QString second = Library::GetInstance()->SaveUnReStackLogFile(false, "src/b.cpp", 2);
    const QString third = Library::GetInstance()->SaveUnReStackLogFile(false, "src/c.cpp", 3);
    EXPECT_NE(second, third);
    EXPECT_FALSE(decoys.contains(second));
    EXPECT_FALSE(decoys.contains(third));
    for (const QString& decoy : decoys)
        EXPECT_EQ(QorTestSupport::ReadFile(decoy), QByteArray("decoy"));
    EXPECT_TRUE(QorTestSupport::ReadFile(third).startsWith("tsAssert filePath = src/c.cpp"));
}

TEST_F(LibraryTest, KeptReportCollectsEveryLaterReport)
{
    Library* library = Library::GetInstance();
    const QString kept = library->SaveUnReStackLogFile(true, "src/host.cpp", 1);
    EXPECT_EQ(library->SaveUnReStackLogFile(false, "src/a.cpp", 10), kept);
    EXPECT_EQ(library->SaveUnReStackLogFile(false, "src/b.cpp", 20), kept);
    // Starting a report writes no place line; each later report adds its place and modes.
    EXPECT_EQ(QorTestSupport::ReadFile(kept),
              QByteArray("tsAssert filePath = src/a.cpp, line = 10\n"
                         "2D Mode : \n 3D Mode : MOVE_OBJECT\n"
                         "tsAssert filePath = src/b.cpp, line = 20\n"
                         "2D Mode : \n 3D Mode : MOVE_OBJECT\n"));
    EXPECT_EQ(QorTestSupport::BugReportFiles(), QStringList{kept});
}

TEST_F(LibraryTest, KeptReportIsNotFollowedThroughASymbolicLink)
{
    Library* library = Library::GetInstance();
    const QString kept = library->SaveUnReStackLogFile(true, "src/host.cpp", 1);
    const QString target = QFileInfo(kept).absolutePath() + "/target.txt";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    ASSERT_TRUE(QFile::remove(kept));
    ASSERT_TRUE(QFile::link(target, kept));
    library->SaveUnReStackLogFile(false, "src/a.cpp", 10);
    EXPECT_EQ(QorTestSupport::ReadFile(target), QByteArray("precious"));
}

TEST_F(LibraryTest, ExistingReportFolderIsMadePrivate)
{
    const QString folder = Tessaline::GetBugReportFolderPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = Library::GetInstance()->SaveUnReStackLogFile(false, "src/a.cpp", 1);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(PermissionsOf(folder), mode_t(0700));
}
