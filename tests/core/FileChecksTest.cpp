#include "core/files/FileChecks.h"

#include "registry/Library.h"
#include "registry/TSFileInfo.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

class FileChecksTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
        folder = root + "/";
        ASSERT_TRUE(WriteFileBytes(root + "/full.txt", "content"));
        ASSERT_TRUE(WriteFileBytes(root + "/empty.txt", QByteArray()));
    }

    QTemporaryDir temporary;
    QString root;
    QString folder;
};

TEST_F(FileChecksTest, ExistenceTests)
{
    struct Case {
        QString path;
        bool file;
        bool valid;
        bool folder;
    };
    const Case cases[] = {
        {root + "/full.txt", true, true, false},
        {root + "/empty.txt", true, false, false},
        {root + "/missing.txt", false, false, false},
        {root, false, false, true},
        {QString(), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::DoesFileExist(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(Tessaline::IsValidFile(c.path), c.valid) << c.path.toStdString();
        EXPECT_EQ(Tessaline::IsValidFolderPath(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(Tessaline::ExistFolder(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(FileChecksTest, IsInvalidFileWithMessageBoxesOff)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(false);
    EXPECT_FALSE(Tessaline::IsInvalidFile(root + "/full.txt"));
    EXPECT_TRUE(Tessaline::IsInvalidFile(root + "/empty.txt"));
    EXPECT_TRUE(Tessaline::IsInvalidFile(root + "/missing.txt"));
    EXPECT_TRUE(Tessaline::IsInvalidFile(root));
    library->SetShowMessageBox(shown);
}

TEST_F(FileChecksTest, IsInvalidFileTellsWhyInAnInformationBox)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    EXPECT_TRUE(Tessaline::IsInvalidFile(root + "/empty.txt"));
    EXPECT_TRUE(Tessaline::IsInvalidFile(root + "/missing.txt"));
    EXPECT_FALSE(Tessaline::IsInvalidFile(root + "/full.txt"));
    library->SetShowMessageBox(shown);
    const auto& seen = driver.SeenDialogs();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, TS_MESSAGE_INFORMATION);
    EXPECT_EQ(seen[0].message, QStringLiteral("Failed to load. Corrupted File."));
    EXPECT_EQ(seen[1].message, QStringLiteral("Failed to load. Invalid file path."));
}

TEST_F(FileChecksTest, PermissionText)
{
    struct Case {
        QFile::Permissions permissions;
        const char* text;
    };
    // The "user" triple is what the running user may do: for the owner of the file (the
    // test) the owner's triple, but anything for root, so it is checked only below.
    const Case cases[] = {
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, "rw-rw-r-----"},
        {QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther, "r-xr-x---r-x"},
        {QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther, "-w--w--w--w-"},
        {QFile::Permissions(), "------------"},
    };
    const QString path = root + "/full.txt";
    const bool runAsRoot = geteuid() == 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        const QString text = Tessaline::GetPermissions(path);
        const QString expected = QString::fromLatin1(c.text);
        ASSERT_EQ(text.size(), 12);
        EXPECT_EQ(text.left(3), expected.left(3)) << c.text;
        EXPECT_EQ(text.mid(6), expected.mid(6)) << c.text;
        if (!runAsRoot) {
            EXPECT_EQ(text.mid(3, 3), expected.mid(3, 3)) << c.text;
        }
    }
    EXPECT_EQ(Tessaline::GetPermissions(root + "/missing.txt"), QStringLiteral("------------"));
}

TEST_F(FileChecksTest, ReadWritePermissionProbe)
{
    QString log = "earlier,";
    EXPECT_TRUE(Tessaline::CheckReadWritePermissions(folder, &log));
    EXPECT_EQ(log, QStringLiteral("earlier,"));
    EXPECT_FALSE(QFileInfo::exists(folder + "checkpermissions.txt"));

    QString missing = root + "/missing/";
    EXPECT_FALSE(Tessaline::CheckReadWritePermissions(missing, &log));
    EXPECT_EQ(log, QStringLiteral("earlier,write file open fail,"));
    EXPECT_FALSE(Tessaline::CheckReadWritePermissions(missing, nullptr));
}

TEST_F(FileChecksTest, ReadWritePermissionProbeNeverFollowsALink)
{
    const QString victim = root + "/victim.txt";
    ASSERT_TRUE(WriteFileBytes(victim, "precious"));
    ASSERT_TRUE(QFile::link(victim, folder + "checkpermissions.txt"));
    QString log;
    EXPECT_FALSE(Tessaline::CheckReadWritePermissions(folder, &log));
    EXPECT_EQ(log, QStringLiteral("write file open fail,"));
    EXPECT_EQ(ReadFileBytes(victim), QByteArray("precious"));
}

TEST_F(FileChecksTest, WritableFilePaths)
{
    EXPECT_FALSE(Tessaline::IsWritableFilePath(QString()));
    EXPECT_FALSE(Tessaline::IsWritableFilePath("bare-name.txt"));
    EXPECT_TRUE(Tessaline::IsWritableFilePath(root + "/full.txt"));
    EXPECT_TRUE(Tessaline::IsWritableFilePath(root + "/new.txt"));
    EXPECT_FALSE(QFileInfo::exists(root + "/new.txt"));
    EXPECT_FALSE(Tessaline::IsWritableFilePath(root + "/missing/new.txt"));

    EXPECT_FALSE(Tessaline::IsWritableFilePath2(QString()));
    EXPECT_TRUE(Tessaline::IsWritableFilePath2(root + "/full.txt"));
    EXPECT_FALSE(Tessaline::IsWritableFilePath2(root + "/missing/new.txt"));
}

TEST_F(FileChecksTest, ReadableFilePathNotesItsSteps)
{
    struct Case {
        QString path;
        bool readable;
        QString note;
    };
    const Case cases[] = {
        {root + "/full.txt", true, QString()},
        {QString(), false, "path is empty,"},
        {root + "/missing.txt", false, "file_info.exists() && file_info.isFile() is false,"},
        {root, false, "file_info.exists() && file_info.isFile() is false,"},
    };
    for (const Case& c : cases) {
        QString log = "earlier,";
        EXPECT_EQ(Tessaline::IsReadableFilePath(c.path, log), c.readable);
        EXPECT_EQ(log, "earlier,[IsReadableFilePath=" + c.path + "]," + c.note);
    }
}

TEST_F(FileChecksTest, RememberedFileComparisons)
{
    Tessaline::TSFileInfo info;
    info.setFile(root + "/full.txt");
    EXPECT_TRUE(Tessaline::IsSameFile(info, QFileInfo(root + "/full.txt")));

    ASSERT_TRUE(WriteFileBytes(root + "/other/full.txt", "content"));
    QFile other(root + "/other/full.txt");
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        other.setFileTime(info.lastModified().addSecs(-60), QFileDevice::FileModificationTime));
    other.close();
    EXPECT_FALSE(Tessaline::IsSameFile(info, QFileInfo(root + "/other/full.txt"))) << "other time";
    EXPECT_FALSE(Tessaline::IsSameFile(info, QFileInfo(root + "/empty.txt")));
    ASSERT_TRUE(WriteFileBytes(root + "/full.txt", "changed size"));
    EXPECT_FALSE(Tessaline::IsSameFile(info, QFileInfo(root + "/full.txt")));
    EXPECT_FALSE(Tessaline::IsSameFile(info, QFileInfo(root + "/missing.txt")));

    const QStringList paths{"/a/empty.txt", "/b/full.txt", "/c/full.txt"};
    EXPECT_EQ(Tessaline::GetFileIndex(info, paths), 1);
    EXPECT_EQ(Tessaline::GetFileIndex(info, QStringList{"/a/x.txt"}), 1);
    EXPECT_EQ(Tessaline::GetFileIndex(info, QStringList()), 0);
}
