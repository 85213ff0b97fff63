#include "macos/MacFileSystem.h"

#include "support/DebugMessageCapture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

struct MacFileSystemTest : ::testing::Test {
    QTemporaryDir temporary;

    QString PathOf(const QString& name) const { return temporary.path() + '/' + name; }

    void WriteFile(const QString& name, int size) const
    {
        QDir().mkpath(QFileInfo(PathOf(name)).absolutePath());
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(size, 'x')), size);
    }

    static QByteArray Native(const QString& path) { return QFile::encodeName(path); }
};

TEST_F(MacFileSystemTest, AccessChecksOnReadableWritableFile)
{
    WriteFile("file.txt", 3);
    const QByteArray path = Native(PathOf("file.txt"));
    EXPECT_TRUE(IsReadablePathOnMac(path.constData()));
    EXPECT_TRUE(IsWritablePathOnMac(path.constData()));
    EXPECT_TRUE(IsReadableWritablePathOnMac(path.constData()));
}

TEST_F(MacFileSystemTest, AccessChecksRefuseWhatCannotBeAccessed)
{
    // Root passes every permission check: test with a missing path instead of mode 000.
    QByteArray path = Native(PathOf("missing.txt"));
    if (::geteuid() != 0) {
        WriteFile("locked.txt", 3);
        path = Native(PathOf("locked.txt"));
        ASSERT_EQ(::chmod(path.constData(), 0), 0);
    }
    EXPECT_FALSE(IsReadablePathOnMac(path.constData()));
    EXPECT_FALSE(IsWritablePathOnMac(path.constData()));
    EXPECT_FALSE(IsReadableWritablePathOnMac(path.constData()));
    EXPECT_FALSE(IsReadablePathOnMac(nullptr));
}

TEST_F(MacFileSystemTest, ReadOnlyFileIsNotReadableWritable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    WriteFile("readonly.txt", 3);
    const QByteArray path = Native(PathOf("readonly.txt"));
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    EXPECT_TRUE(IsReadablePathOnMac(path.constData()));
    EXPECT_FALSE(IsReadableWritablePathOnMac(path.constData()));
}

TEST_F(MacFileSystemTest, FileSizeFollowsLinksAndIsZeroForMissingFile)
{
    WriteFile("data.bin", 1234);
    ASSERT_TRUE(QFile::link(PathOf("data.bin"), PathOf("link.bin")));
    EXPECT_EQ(getFileSize(Native(PathOf("data.bin")).constData()), 1234u);
    EXPECT_EQ(getFileSize(Native(PathOf("link.bin")).constData()), 1234u);

    DebugMessageCapture capture;
    EXPECT_EQ(getFileSize(Native(PathOf("missing.bin")).constData()), 0u);
    EXPECT_TRUE(capture.messages().contains("File not exist"));
    EXPECT_EQ(getFileSize(nullptr), 0u);
}

TEST_F(MacFileSystemTest, FolderSizeCountsFilesBelowAndNoLinkTargets)
{
    WriteFile("tree/a.bin", 100);
    WriteFile("tree/.hidden", 20);
    WriteFile("tree/sub/deeper/b.bin", 3);
    WriteFile("outside/big.bin", 50000);
    WriteFile("outside/folder/c.bin", 7000);
    ASSERT_TRUE(QFile::link(PathOf("outside/big.bin"), PathOf("tree/big-link")));
    ASSERT_TRUE(QFile::link(PathOf("outside/folder"), PathOf("tree/sub/folder-link")));
    ASSERT_TRUE(QFile::link(PathOf("tree"), PathOf("tree/sub/loop")));

    EXPECT_EQ(getFolderSizeIncludingSubFolder(Native(PathOf("tree")).constData()), 123);
    EXPECT_EQ(getFolderSizeIncludingSubFolder(Native(PathOf("tree/")).constData()), 123);
}

TEST_F(MacFileSystemTest, FolderSizeOfMissingOrEmptyFolderIsZero)
{
    QDir().mkpath(PathOf("empty"));
    EXPECT_EQ(getFolderSizeIncludingSubFolder(Native(PathOf("empty")).constData()), 0);
    EXPECT_EQ(getFolderSizeIncludingSubFolder(Native(PathOf("missing")).constData()), 0);
    EXPECT_EQ(getFolderSizeIncludingSubFolder(""), 0);
    EXPECT_EQ(getFolderSizeIncludingSubFolder(nullptr), 0);
}

TEST_F(MacFileSystemTest, StorageFreeSpaceMatchesTheRootVolume)
{
    struct statvfs before, after;
    ASSERT_EQ(::statvfs("/", &before), 0);
    const qint64 reported = getStorageFreeSpace();
    ASSERT_EQ(::statvfs("/", &after), 0);
    const qint64 first = qint64(before.f_bavail) * qint64(before.f_frsize);
    const qint64 second = qint64(after.f_bavail) * qint64(after.f_frsize);
    EXPECT_GE(reported, std::min(first, second));
    EXPECT_LE(reported, std::max(first, second));
}
