#include "core/files/AssetsFolder.h"
#include "core/files/BugReportFile.h"
#include "core/ProcessTestSupport.h"
#include "core/system/ProductInfo.h"
#include "gui/MainFrameBase.h"
#include "gui/TSProgressBar.h"
#include "online/FileUpload.h"
#include "registry/Library.h"
#include "support/PreferencesSandbox.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtWidgets/QWidget>

#include <unistd.h>

using Tessaline::Library;

namespace {

// A main frame that records the saves autosave asks of it.
struct SavingMainFrame : Tessaline::MainFrameBase {
    QStringList garments;
    QStringList thumbnails;
    QStringList projects;
    QStringList projectFolders;
    bool SaveZPac(const QString& path, const QString& thumbnail, bool) override
    {
        garments << path;
        thumbnails << thumbnail;
        return true;
    }
    bool SaveProject(const QString& path, const QString& folder, bool, bool, bool, int) override
    {
        projects << path;
        projectFolders << folder;
        return true;
    }
};

struct LibraryAutoSaveTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(chosen.isValid());
        QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("Path"));
        settings.setValue(QStringLiteral("autosaveFilePath"), chosen.path());
        settings.sync();
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->SetShowMessageBox(false);
        library->SetMainFrameBase(&mainFrame);
        library->SetAutoSaveTimeInterVal(3.0);
    }
    void TearDown() override { Library::DestroyInstance(); }

    // Pretends that the last autosave ran the given number of seconds ago.
    void LastAutoSaveSecondsAgo(double seconds)
    {
        library->SetLastAutoSaveTime(Library::GetCurrentTime() - seconds * 1000.0);
    }

    PreferencesSandbox sandbox;
    QTemporaryDir chosen;
    SavingMainFrame mainFrame;
    Library* library = nullptr;
};

TEST_F(LibraryAutoSaveTest, IntervalIsKeptBetweenHalfAMinuteAndAnHour)
{
    const std::pair<double, double> cases[] = {{0.1, 0.5}, {90.0, 60.0}, {2.5, 2.5}, {0.5, 0.5}};
    for (const auto& c : cases) {
        library->SetAutoSaveTimeInterVal(c.first);
        EXPECT_DOUBLE_EQ(library->GetAutoSaveTimeInterval(), c.second) << c.first;
    }
}

TEST_F(LibraryAutoSaveTest, ProjectIsSavedOnlyOnceTheIntervalHasPassed)
{
    LastAutoSaveSecondsAgo(170.0);
    library->AutoSave();
    EXPECT_TRUE(mainFrame.projects.isEmpty()) << "170 s of a 3-minute interval";

    LastAutoSaveSecondsAgo(190.0);
    library->AutoSave();
    ASSERT_EQ(mainFrame.projects.size(), 1);
    EXPECT_TRUE(mainFrame.projects[0].endsWith(QStringLiteral("/autosave.ZPrj")));
    EXPECT_TRUE(mainFrame.projects[0].startsWith(mainFrame.projectFolders[0]));
    EXPECT_TRUE(QFileInfo(mainFrame.projectFolders[0]).isDir());
    EXPECT_TRUE(mainFrame.projectFolders[0].startsWith(chosen.path()));
    EXPECT_TRUE(mainFrame.garments.isEmpty());

    // The clock moved on: the next large edit right after does not save again.
    library->AutoSave();
    EXPECT_EQ(mainFrame.projects.size(), 1);
}

TEST_F(LibraryAutoSaveTest, GarmentKindWritesTheGarmentWithItsThumbnail)
{
    library->SetCurrentAutosaveFileType(Tessaline::TS_AUTOSAVE_GARMENT);
    LastAutoSaveSecondsAgo(200.0);
    library->AutoSave();
    ASSERT_EQ(mainFrame.garments.size(), 1);
    EXPECT_TRUE(mainFrame.garments[0].endsWith(QStringLiteral("/autosave.zpac")));
    EXPECT_TRUE(mainFrame.thumbnails[0].endsWith(QStringLiteral("/autosave.png")));
    EXPECT_TRUE(mainFrame.projects.isEmpty());
}

TEST_F(LibraryAutoSaveTest, NothingIsSavedWhileSwitchedOffInPlayModeFiveOrWithoutHost)
{
    LastAutoSaveSecondsAgo(3600.0);
    library->SetPlayMode(5);
    library->AutoSave();
    library->SetPlayMode(1);
    library->SetAutoSaveFlag(false);
    library->AutoSave();
    library->SetAutoSaveFlag(true);
    library->SetMainFrameBase(nullptr);
    library->AutoSave();
    EXPECT_TRUE(mainFrame.projects.isEmpty());
    library->SetMainFrameBase(&mainFrame);
    library->AutoSave();
    EXPECT_EQ(mainFrame.projects.size(), 1);
}

TEST_F(LibraryAutoSaveTest, ClockStartsWhenTheRegistryIsMade)
{
    const double before = Library::GetCurrentTime();
    Library::DestroyInstance();
    const double made = Library::GetInstance()->GetLastAutoSaveTime();
    EXPECT_GE(made, before);
    EXPECT_LE(made, Library::GetCurrentTime());
}

struct LibraryAssetFolderTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(home.isValid());
        Library::DestroyInstance();
        ASSERT_TRUE(QDir().mkpath(Tessaline::GetAssetsFolderPath()));
        ASSERT_TRUE(Tessaline::GetAssetsFolderPath().startsWith(home.path()));
    }
    void TearDown() override { Library::DestroyInstance(); }

    // A working folder with one marker of the process and product.
    static QString MakeMarkedFolder(const char* name, std::uint32_t processID,
                                    std::uint32_t product)
    {
        const QString folder = Tessaline::GetAssetsFolderPath() + QString::fromLatin1(name);
        QDir().mkpath(folder);
        QFile marker(folder + QStringLiteral("/owner.CER"));
        if (marker.open(QIODevice::WriteOnly)) {
            unsigned char bytes[8];
            qToLittleEndian(processID, bytes);
            qToLittleEndian(product, bytes + 4);
            marker.write(reinterpret_cast<const char*>(bytes), 8);
        }
        return folder;
    }

    PreferencesSandbox sandbox;
    QTemporaryDir home;
    ScopedEnvironmentVariable homeVariable{"HOME", QFile::encodeName(home.path())};
};

TEST_F(LibraryAssetFolderTest, OnlyFoldersOfThisProductLeftByEndedProcessesGo)
{
    const std::uint32_t product = ProductInfo::GetInstance()->getID();
    constexpr std::uint32_t kEndedProcess = 999999999u; // above any process id limit
    QorTestSupport::ChildProcess sibling;
    const QString ended = MakeMarkedFolder("ended", kEndedProcess, product);
    const QString running = MakeMarkedFolder("running", std::uint32_t(sibling.GetID()), product);
    const QString own = MakeMarkedFolder("own", std::uint32_t(::getpid()), product);
    const QString otherProduct = MakeMarkedFolder("other", kEndedProcess, product + 1);
    const QString unmarked = Tessaline::GetAssetsFolderPath() + QStringLiteral("Fabric");
    QDir().mkpath(unmarked);
    // A link to a marked folder elsewhere is never followed.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    QFile::copy(ended + QStringLiteral("/owner.CER"), target + QStringLiteral("/owner.cer"));
    const QString link = Tessaline::GetAssetsFolderPath() + QStringLiteral("link");
    ASSERT_TRUE(QFile::link(target, link));

    Library::GetInstance()->RemoveAssetTemporaryFolder();
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(otherProduct));
    EXPECT_TRUE(QFileInfo::exists(unmarked));
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/owner.cer")));
}

TEST_F(LibraryAutoSaveTest, ReportUploaderIsMadeOnceAndKept)
{
    FileUpload* uploader = library->GetSendDataToServer();
    ASSERT_NE(uploader, nullptr);
    EXPECT_EQ(library->GetSendDataToServer(), uploader);
    EXPECT_FALSE(library->IsContextCurrented());
}

TEST(LibraryProgressTest, ProgressGoesToTheManagerOnceThereIsOne)
{
    Library::DestroyInstance();
    Library* library = Library::GetInstance();
    EXPECT_EQ(library->GetCurrentProgress(), -1);
    EXPECT_EQ(library->CreateProgressBar(true), nullptr);
    library->SetProgress(QStringLiteral("Loading"), 30);
    EXPECT_FALSE(library->IsProgressBarShown());

    QWidget window;
    SavingMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    library->CreateProgressManager(&window);
    library->SetMinMaxProgress(60, 90);
    TSProgressBar* bar = library->CreateProgressBar(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(library->IsProgressBarShown());
    library->SetProgress(QStringLiteral("Loading"), 50);
    EXPECT_EQ(library->GetCurrentProgress(), 75);
    library->AddProgress(QStringLiteral("Still loading"), 10);
    EXPECT_EQ(library->GetCurrentProgress(), 75) << "the number is not used";
    EXPECT_EQ(bar->GetLabelText(), QStringLiteral("Still loading... 75%"));
    library->DeleteProgressBar(true);
    EXPECT_FALSE(library->IsProgressBarShown());
    // A plain bar starts with the whole range again.
    library->CreateProgressBar();
    library->SetProgress(50);
    EXPECT_EQ(library->GetCurrentProgress(), 50);
    library->DeleteProgressBar(true);
    Library::DestroyInstance();
}

TEST_F(LibraryAutoSaveTest, NothingIsWrittenWhenTheAutosaveFolderCannotBeMade)
{
    // The chosen folder is a file: no autosave folder can be made inside it.
    const QString blocked = chosen.filePath(QStringLiteral("blocked"));
    QFile(blocked).open(QIODevice::WriteOnly);
    QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("Path"));
    settings.setValue(QStringLiteral("autosaveFilePath"), blocked);
    settings.sync();

    LastAutoSaveSecondsAgo(200.0);
    library->AutoSave();
    EXPECT_TRUE(mainFrame.projects.isEmpty()) << "no save into the working folder";
    EXPECT_GT(library->GetLastAutoSaveTime(), Library::GetCurrentTime() - 1000.0)
        << "the clock moves on all the same";
    QDir(Tessaline::GetBugReportFolderPath()).removeRecursively();
}

} // namespace
