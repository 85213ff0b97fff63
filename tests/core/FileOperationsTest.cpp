#include "core/files/FileOperations.h"

#include "support/FileSizeLimit.h"
#include "support/FileFixtures.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

class FileOperationsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
    }

    QTemporaryDir temporary;
    QString root;
};

TEST_F(FileOperationsTest, DeleteFileRemovesTheEntryWithoutTouchingPermissions)
{
    const QString file = root + "/read-only.txt";
    ASSERT_TRUE(WriteFileBytes(file, "data"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    EXPECT_TRUE(Tessaline::DeleteFile(file));
    EXPECT_FALSE(QFileInfo::exists(file));

    EXPECT_FALSE(Tessaline::DeleteFile(file)) << "already gone";
    EXPECT_FALSE(Tessaline::DeleteFile(QString()));
    EXPECT_FALSE(Tessaline::DeleteFile(root)) << "a folder is not a file";
    EXPECT_TRUE(QFileInfo(root).isDir());
}

TEST_F(FileOperationsTest, DeleteFileOfALinkLeavesTheTarget)
{
    const QString target = root + "/target.txt";
    const QString link = root + "/link.txt";
    ASSERT_TRUE(WriteFileBytes(target, "target"));
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0400), 0);
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_TRUE(Tessaline::DeleteFile(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(target), QByteArray("target"));
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0400u) << "the target was not made writable";

    ASSERT_TRUE(QFile::link(root + "/nowhere", link));
    EXPECT_TRUE(Tessaline::DeleteFile(link)) << "a dangling link is an entry too";
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST_F(FileOperationsTest, RenameRequiresAnExistingSource)
{
    ASSERT_TRUE(WriteFileBytes(root + "/a.txt", "a"));
    EXPECT_FALSE(Tessaline::RenameFile(root + "/missing.txt", root + "/b.txt"));
    EXPECT_TRUE(Tessaline::RenameFile(root + "/a.txt", root + "/b.txt"));
    EXPECT_EQ(ReadFileBytes(root + "/b.txt"), QByteArray("a"));

    ASSERT_TRUE(QDir().mkpath(root + "/folder"));
    EXPECT_FALSE(Tessaline::RenameFolder(root + "/b.txt", root + "/c")) << "not a folder";
    EXPECT_FALSE(Tessaline::RenameFolder(root + "/missing", root + "/c"));
    EXPECT_TRUE(Tessaline::RenameFolder(root + "/folder", root + "/renamed"));
    EXPECT_TRUE(QFileInfo(root + "/renamed").isDir());
}

TEST_F(FileOperationsTest, FileOpenAndUnLinkUseThePath)
{
    EXPECT_EQ(Tessaline::FileOpen(nullptr, "r"), nullptr);
    EXPECT_EQ(Tessaline::UnLink(nullptr), -1);

    const QString path = root + "/stream.txt";
    FILE* stream = Tessaline::FileOpen(&path, "w");
    ASSERT_NE(stream, nullptr);
    std::fputs("abc", stream);
    std::fclose(stream);
    EXPECT_EQ(ReadFileBytes(path), QByteArray("abc"));

    const QString missing = root + "/missing/stream.txt";
    EXPECT_EQ(Tessaline::FileOpen(&missing, "r"), nullptr);
    EXPECT_EQ(Tessaline::UnLink(&path), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_NE(Tessaline::UnLink(&path), 0);
}

TEST_F(FileOperationsTest, BufferSavesMakeFoldersAndReplaceWhatIsThere)
{
    QByteArray bytes("bytes\0with zero", 15);
    std::string text = "text";
    const QString bytesPath = root + "/new/folders/bytes.bin";
    const QString textPath = root + "/text.txt";

    EXPECT_TRUE(Tessaline::FileSaveViaQByteArray(bytesPath, &bytes));
    EXPECT_EQ(ReadFileBytes(bytesPath), bytes);
    ASSERT_TRUE(WriteFileBytes(textPath, "a longer old content"));
    EXPECT_TRUE(Tessaline::FileSaveViaString(textPath, &text));
    EXPECT_EQ(ReadFileBytes(textPath), QByteArray("text"));
    QByteArray empty;
    EXPECT_TRUE(Tessaline::FileSaveViaQByteArray(bytesPath, &empty));
    EXPECT_EQ(QFileInfo(bytesPath).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(root + "/new/folders/checkpermissions.txt"));
}

TEST_F(FileOperationsTest, BufferSavesRefuseBadArguments)
{
    QByteArray bytes("x");
    std::string text = "x";
    EXPECT_FALSE(Tessaline::FileSaveViaQByteArray(root + "/a.bin", nullptr));
    EXPECT_FALSE(Tessaline::FileSaveViaString(root + "/a.txt", nullptr));
    EXPECT_FALSE(Tessaline::FileSaveViaQByteArray(QString(), &bytes));
    EXPECT_FALSE(Tessaline::FileSaveViaString(QString(), &text));
    EXPECT_FALSE(Tessaline::FileSaveViaString("bare-name.txt", &text)) << "no folder part";
    EXPECT_FALSE(QFileInfo::exists("bare-name.txt"));
    EXPECT_FALSE(Tessaline::FileSaveViaString(root, &text)) << "a folder is in the way";
    EXPECT_TRUE(QFileInfo(root).isDir());
}

TEST_F(FileOperationsTest, BufferSaveRefusesALinkInsteadOfWritingThroughIt)
{
    const QString target = root + "/target.txt";
    const QString link = root + "/saved.txt";
    ASSERT_TRUE(WriteFileBytes(target, "target"));
    ASSERT_TRUE(QFile::link(target, link));
    std::string text = "saved";
    EXPECT_FALSE(Tessaline::FileSaveViaString(link, &text));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(target), QByteArray("target"));

    const QString dangling = root + "/dangling.txt";
    ASSERT_TRUE(QFile::link(root + "/created-through-link.txt", dangling));
    EXPECT_FALSE(Tessaline::FileSaveViaString(dangling, &text));
    EXPECT_FALSE(QFileInfo::exists(root + "/created-through-link.txt"));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

TEST_F(FileOperationsTest, BufferSavesReportAFailedWrite)
{
    // A file-size limit makes the kernel refuse the bytes that the stream flushes when it
    // is closed; the save must not report that as success.
    FileSizeLimit limit(100);
    QByteArray bytes(1000, 'x');
    std::string text(1000, 'y');
    const bool bytesSaved = Tessaline::FileSaveViaQByteArray(root + "/big.bin", &bytes);
    const bool textSaved = Tessaline::FileSaveViaString(root + "/big.txt", &text);
    QByteArray small("small");
    const bool smallSaved = Tessaline::FileSaveViaQByteArray(root + "/small.bin", &small);
    EXPECT_FALSE(bytesSaved);
    EXPECT_FALSE(textSaved);
    EXPECT_TRUE(smallSaved) << "a write within the limit still succeeds";
}
