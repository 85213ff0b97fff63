#include "core/files/AutoSaveFiles.h"

#include "ProcessTestSupport.h"
#include "TemporaryRootFixture.h"
#include "support/DialogDriver.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

using QorTestSupport::ChildProcess;
using QorTestSupport::FindEndedProcessID;
using Tessaline::GetAutoSaveDirPath;
using Tessaline::GetAutoSaveFileList;
using Tessaline::GetAutoSaveRootPath;

struct AutoSaveFilesTest : TemporaryRootTest {
    void SetUp() override
    {
        TemporaryRootTest::SetUp();
        ChooseAutosaveFolder(WorldPath("chosen"));
    }
    void TearDown() override
    {
        QSettings(ProductInfo::GetInstance()->getName(), "Path").clear();
        TemporaryRootTest::TearDown();
    }

    static void ChooseAutosaveFolder(const QString& folder)
    {
        QSettings settings(ProductInfo::GetInstance()->getName(), "Path");
        settings.setValue("autosaveFilePath", folder);
        settings.sync();
    }

    // Writes an autosave file into the folder of the process and dates it.
    static QString MakeAutosave(const QString& id, const char* name, qint64 modified)
    {
        const QString path = GetAutoSaveRootPath() + id + "/" + name;
        MakeFile(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(QDateTime::fromMSecsSinceEpoch(modified),
                              QFileDevice::FileModificationTime))
            return QString();
        return path;
    }

    static constexpr qint64 kDay = 24 * 3600 * 1000;
    const qint64 m_Now = QDateTime::currentMSecsSinceEpoch();
};

TEST_F(AutoSaveFilesTest, AutosaveRootIsTheProgramsOwnFolderInTheChosenOne)
{
    const QString chosen = WorldPath("chosen");
    EXPECT_EQ(GetAutoSaveRootPath(), chosen + "/QorSceneAutosave/");
    const QString folder = GetAutoSaveDirPath();
    EXPECT_EQ(folder, chosen + "/QorSceneAutosave/4242/");
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Clearing the autosaves leaves the user's own files in the chosen folder alone.
    ASSERT_TRUE(MakeFile(chosen + "/letter.txt"));
    ASSERT_TRUE(MakeFile(chosen + "/1234/drawing.zpac"));
    ASSERT_FALSE(MakeAutosave("4242", "autosave.zpac", m_Now).isEmpty());
    Tessaline::DeleteAutosaveFiles();
    EXPECT_FALSE(Exists(chosen + "/QorSceneAutosave"));
    EXPECT_TRUE(Exists(chosen + "/letter.txt"));
    EXPECT_TRUE(Exists(chosen + "/1234/drawing.zpac"));
}

TEST_F(AutoSaveFilesTest, AutosaveFolderThatCannotBeMadeIsReported)
{
    // A file where this process's autosave folder should be.
    const QString folder = GetAutoSaveRootPath() + "4242";
    ASSERT_TRUE(MakeFile(folder));
    Tessaline::Library::GetInstance()->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");

    EXPECT_TRUE(GetAutoSaveDirPath().isNull());
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_EQ(driver.SeenDialogs()[0].type, int(TS_MESSAGE_ERROR_REPORT));
    EXPECT_TRUE(driver.SeenDialogs()[0].message.startsWith(
        "There is no read/write permission in - " + folder + "/, log=[CreateFolder fail],"))
        << driver.SeenDialogs()[0].message.toStdString();
}

TEST_F(AutoSaveFilesTest, RecoveryOffersWhatEndedProcessesLeftOldestFirst)
{
    const ChildProcess copy;
    const QString both = FindEndedProcessID();
    const QString garment = FindEndedProcessID(1);
    const QString project = FindEndedProcessID(2);
    const QString empty = FindEndedProcessID(3);
    ASSERT_FALSE(empty.isEmpty());

    const QString bothProject = MakeAutosave(both, "autosave.ZPrj", m_Now - 2 * kDay);
    MakeAutosave(both, "autosave.zpac", m_Now - 5 * kDay);
    const QString garmentFile = MakeAutosave(garment, "autosave.zpac", m_Now - 3 * kDay);
    const QString projectFile = MakeAutosave(project, "autosave.ZPrj", m_Now - 1 * kDay);
    ASSERT_TRUE(MakeFolder(GetAutoSaveRootPath() + empty));
    const QString ownFile = MakeAutosave("4242", "autosave.zpac", m_Now - 4 * kDay);
    const QString copyFile = MakeAutosave(copy.GetIDText(), "autosave.ZPrj", m_Now - 4 * kDay);
    const QString otherFile = MakeAutosave("notes", "autosave.ZPrj", m_Now - 4 * kDay);
    const QString earlier = MakeAutosave("elsewhere", "autosave.zpac", m_Now - 9 * kDay);
    ASSERT_FALSE(earlier.isEmpty());

    QStringList files = {earlier};
    ASSERT_TRUE(GetAutoSaveFileList(files));
    EXPECT_EQ(files, QStringList({earlier, garmentFile, bothProject, projectFile}));

    EXPECT_FALSE(Exists(GetAutoSaveRootPath() + empty)) << "nothing to recover";
    EXPECT_FALSE(Exists(ownFile)) << "left by an earlier process with our id";
    EXPECT_TRUE(Exists(copyFile)) << "a running copy's autosave is neither offered nor removed";
    EXPECT_TRUE(Exists(otherFile));
}

TEST_F(AutoSaveFilesTest, NothingToRecoverGivesFalse)
{
    ASSERT_FALSE(MakeAutosave("4242", "autosave.zpac", m_Now).isEmpty());
    QStringList files;
    EXPECT_FALSE(GetAutoSaveFileList(files));
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(AutoSaveFilesTest, FilesOfTheSameTimeAreAllKeptInTheirOrder)
{
    const QString a = MakeAutosave("a", "autosave.zpac", m_Now - kDay);
    const QString b = MakeAutosave("b", "autosave.zpac", m_Now - kDay);
    const QString c = MakeAutosave("c", "autosave.zpac", m_Now - 2 * kDay);
    QStringList files = {b, a, c};
    Tessaline::SortByLastModifiedDate(files);
    EXPECT_EQ(files, QStringList({c, b, a}));
}

TEST_F(AutoSaveFilesTest, UnreadableProcessTableRemovesNoAutosave)
{
    const QString ended = FindEndedProcessID();
    const QString file = MakeAutosave(ended, "autosave.zpac", m_Now);
    const QString own = MakeAutosave("4242", "autosave.zpac", m_Now);
    Tessaline::SetProcessTableRootPath(WorldPath("missing-proc"));

    QStringList files;
    EXPECT_FALSE(GetAutoSaveFileList(files));
    EXPECT_TRUE(files.isEmpty());
    EXPECT_TRUE(Exists(file));
    EXPECT_TRUE(Exists(own));
}
