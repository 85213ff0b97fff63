#include "core/files/TemporaryFolder.h"

#include "TemporaryRootFixture.h"
#include "core/files/FileEntry.h"
#include "registry/TSFileInfo.h"
#include "support/DialogDriver.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

using Tessaline::ClearCopyTmp;
using Tessaline::CreateCopyTmp;
using Tessaline::CreateUniqueTemporaryFolder;
using Tessaline::GetCopyTmpPath;
using Tessaline::GetDefaultTempFolderPath;
using Tessaline::GetFilePathForMakeContentToFile;
using Tessaline::GetTmpDirPath;
using Tessaline::GetTmpFilePath;
using Tessaline::GetTmpPath;
using Tessaline::GetUniqueTemporaryFolder;
using Tessaline::IsSavedFile;
using Tessaline::Library;
using Tessaline::TSFileInfo;

// Permission bits of the owner, the group and others (QFileDevice's), and the owner's alone.
constexpr int kOwnerAndOthers = 0x7077;
constexpr int kOwnerOnly = 0x7000;

struct TemporaryFolderTest : TemporaryRootTest {
    QString Root() const { return Library::GetInstance()->GetTemporaryFolderPath(); }
    QString ProcessFolder() const { return Root() + QString::number(kFakePID) + "/"; }
};

TEST_F(TemporaryFolderTest, ProcessFolderIsTheRootAndTheProductProcessID)
{
    const QString root = Root();
    EXPECT_EQ(root, GetDefaultTempFolderPath());
    EXPECT_TRUE(root.startsWith(WorldPath("data") + "/")) << root.toStdString();
    EXPECT_TRUE(root.endsWith("/"));

    const QString folder = GetTmpDirPath(false);
    EXPECT_EQ(folder, root + "4242/");
    EXPECT_FALSE(Exists(folder)) << "without the flag nothing is made";

    EXPECT_EQ(GetTmpDirPath(true), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    SetProductPID(77);
    EXPECT_EQ(GetTmpDirPath(false), Library::GetInstance()->GetTemporaryFolderPath() + "77/");
}

TEST_F(TemporaryFolderTest, UnpackingFoldersCountFrom1000AndSkipTakenNames)
{
    // Names already taken by a folder, a file and a link to a folder elsewhere.
    ASSERT_TRUE(MakeFolder(ProcessFolder() + "1001"));
    ASSERT_TRUE(MakeFile(ProcessFolder() + "1002"));
    ASSERT_TRUE(MakeFolder(WorldPath("elsewhere")));
    ASSERT_TRUE(QFile::link(WorldPath("elsewhere"), ProcessFolder() + "1003"));

    QString first, second;
    ASSERT_TRUE(CreateUniqueTemporaryFolder(first));
    ASSERT_TRUE(CreateUniqueTemporaryFolder(second));
    EXPECT_EQ(first, ProcessFolder() + "1000/");
    EXPECT_EQ(second, ProcessFolder() + "1004/");
    EXPECT_TRUE(QFileInfo(first).isDir());
    EXPECT_TRUE(QDir(second).isEmpty());
    EXPECT_EQ(GetUniqueTemporaryFolder(), ProcessFolder() + "1005/");

    // The counter only grows while the registry lives.
    EXPECT_EQ(Library::GetInstance()->IncreaseCurrentFolderNumber(), 1006u);
}

TEST_F(TemporaryFolderTest, TemporaryFilePathsLieInNewUnpackingFolders)
{
    QString file, path;
    GetTmpFilePath("/x/y/a.zpac", file);
    GetTmpPath("/x/y/a.zpac", path);
    EXPECT_EQ(file, ProcessFolder() + "1000/a.zpac.tmp");
    EXPECT_EQ(path, ProcessFolder() + "1001/a.zpac");
    EXPECT_EQ(GetFilePathForMakeContentToFile("/x/y/b.ZPrj"),
              ProcessFolder() + "1002/contents.ZPrj");
    EXPECT_FALSE(Exists(file)) << "only the folder is made";
    EXPECT_TRUE(QFileInfo(ProcessFolder() + "1000").isDir());
}

TEST_F(TemporaryFolderTest, SavedGarmentFilesAreThoseOutsideTheProcessFolder)
{
    const QString processFolder = GetTmpDirPath(true);
    const struct {
        QString path;
        bool saved;
    } cases[] = {
        {"/work/coat.PAC", true},
        {"/work/coat.zpac", true},
        {"/work/coat.zprj", false},
        {"/work/coat", false},
        {processFolder + "coat.zpac", false},
        {processFolder.toUpper() + "COAT.ZPAC", false},
        {processFolder + "1000/coat.zpac", true},
        {"coat.zpac", false},
    };
    for (const auto& c : cases) {
        TSFileInfo info;
        info.setFile(c.path);
        EXPECT_EQ(IsSavedFile(info), c.saved) << c.path.toStdString();
    }
}

TEST_F(TemporaryFolderTest, UnusableProcessFolderAsksTheUserEveryTime)
{
    // A file where the process folder should be: it can be neither made nor written.
    ASSERT_TRUE(MakeFile(GetTmpDirPath(false).chopped(1)));
    const QString chosen = WorldPath("chosen");
    ASSERT_TRUE(MakeFolder(chosen));
    Library::GetInstance()->SetShowMessageBox(true);
    QorTestSupport::DialogDriver warnings(QStringLiteral("OK"));

    int dialogs = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++dialogs;
        EXPECT_EQ(dialog->windowTitle(), QString("Temp Folder"));
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    answer.start(5);

    EXPECT_EQ(GetTmpDirPath(true), chosen + "/.temp/");
    EXPECT_TRUE(QFileInfo(chosen + "/.temp").isDir());
    EXPECT_EQ(GetTmpDirPath(false), Root() + "4242/") << "the choice is not remembered";
    QString folder;
    ASSERT_TRUE(CreateUniqueTemporaryFolder(folder));
    EXPECT_EQ(folder, chosen + "/.temp/1000/");
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(warnings.SeenDialogs().size(), 2u);
    Library::GetInstance()->SetShowMessageBox(false);
}

TEST_F(TemporaryFolderTest, WithoutMessageBoxesAnUnusableFolderFailsWithoutAsking)
{
    ASSERT_TRUE(MakeFile(GetTmpDirPath(false).chopped(1)));
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ++dialogs;
            dialog->close();
        }
    });
    watch.start(5);
    EXPECT_TRUE(GetTmpDirPath(true).isEmpty());
    QString folder;
    EXPECT_FALSE(CreateUniqueTemporaryFolder(folder));
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(dialogs, 0);
}

TEST_F(TemporaryFolderTest, CopyFolderIsMadeTestedAndCleared)
{
    // Inside the user's temporary root, never beside it in a folder others share.
    const QString copy = GetCopyTmpPath();
    EXPECT_EQ(copy, Root() + "Tmp_Copy/");

    ASSERT_TRUE(CreateCopyTmp());
    EXPECT_EQ(int(QFileInfo(copy).permissions() & kOwnerAndOthers), kOwnerOnly);
    ASSERT_TRUE(MakeFile(copy + "tmpbt_0.btn"));
    ClearCopyTmp();
    EXPECT_FALSE(Exists(copy));

    // A file in its place: the copy folder cannot be made, and the user is told.
    ASSERT_TRUE(MakeFile(copy.chopped(1)));
    Library::GetInstance()->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    EXPECT_FALSE(CreateCopyTmp());
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].message,
              QString("Failed to copy to the temporary folder. Access denied."));
}

TEST_F(TemporaryFolderTest, CopyFolderIsMadePrivateAgainAndClearedWithoutFollowingLinks)
{
    const QString copy = GetCopyTmpPath();
    const QString outside = WorldPath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(MakeFile(outside + "/keep.png"));

    // A folder left open to everyone is closed again.
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(CreateCopyTmp());
    EXPECT_EQ(int(QFileInfo(copy).permissions() & kOwnerAndOthers), kOwnerOnly);

    // Links inside it are removed as links: what they lead to stays.
    ASSERT_TRUE(QFile::link(outside, copy + "folderLink"));
    ASSERT_TRUE(QFile::link(outside + "/keep.png", copy + "fileLink.png"));
    ClearCopyTmp();
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(Exists(outside + "/keep.png"));

    // A link in the copy folder's place is never used as the copy folder, and clearing
    // removes the link only.
    ASSERT_TRUE(QFile::link(outside, copy.chopped(1)));
    Library::GetInstance()->SetShowMessageBox(true);
    {
        QorTestSupport::DialogDriver driver("OK");
        EXPECT_FALSE(CreateCopyTmp());
        EXPECT_EQ(driver.SeenDialogs().size(), 1u);
    }
    ClearCopyTmp();
    EXPECT_FALSE(QFileInfo(copy.chopped(1)).isSymLink());
    EXPECT_TRUE(Exists(outside + "/keep.png"));
}
