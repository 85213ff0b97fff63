#include "core/files/FolderOperations.h"

#include "support/FileFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

// A temporary folder with a tree and, beside it, an outside folder that a link inside
// the tree points to:
//   tree/top.txt, tree/sub/inner.txt, tree/.hidden, tree/out -> outside
//   outside/keep.txt
class FolderOperationsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
        tree = root + "/tree";
        outside = root + "/outside";
        ASSERT_TRUE(WriteFileBytes(tree + "/top.txt", "top"));
        ASSERT_TRUE(WriteFileBytes(tree + "/sub/inner.txt", "inner"));
        ASSERT_TRUE(WriteFileBytes(tree + "/.hidden", "hidden"));
        ASSERT_TRUE(WriteFileBytes(outside + "/keep.txt", "keep"));
        ASSERT_TRUE(QFile::link(outside, tree + "/out"));
    }

    void ExpectOutsideUntouched() const
    {
        EXPECT_TRUE(QFileInfo(outside).isDir());
        EXPECT_EQ(ReadFileBytes(outside + "/keep.txt"), QByteArray("keep"));
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"keep.txt"});
    }

    QTemporaryDir temporary;
    QString root;
    QString tree;
    QString outside;
};

TEST_F(FolderOperationsTest, CreateFolderMakesAllMissingLevels)
{
    const QString deep = root + "/a/b/c/d";
    QString walk = deep;
    QStringList missing;
    Tessaline::CheckNotExistParentFolder(walk, missing);
    EXPECT_EQ(missing, (QStringList{deep, root + "/a/b/c", root + "/a/b", root + "/a"}));

    EXPECT_TRUE(Tessaline::CreateFolder(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(Tessaline::CreateFolder(deep)) << "an existing folder";

    missing.clear();
    Tessaline::CheckNotExistParentFolder(walk, missing);
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(Tessaline::CreateFolder(QString()));
    EXPECT_FALSE(Tessaline::CreateFolder(tree + "/top.txt/below")) << "a file in the way";
}

TEST_F(FolderOperationsTest, MakeDirLeavesAnEmptyFolder)
{
    EXPECT_TRUE(Tessaline::MakeDir(tree));
    EXPECT_TRUE(QFileInfo(tree).isDir());
    EXPECT_TRUE(
        QDir(tree).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    ExpectOutsideUntouched();

    EXPECT_FALSE(Tessaline::MakeDir(root + "/missing/parent"));
}

TEST_F(FolderOperationsTest, MakeDirReplacesALinkToAFolderWithoutEmptyingTheTarget)
{
    const QString link = root + "/linked";
    ASSERT_TRUE(QFile::link(outside, link));
    EXPECT_TRUE(Tessaline::MakeDir(link + "/"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isDir());
    ExpectOutsideUntouched();
}

TEST_F(FolderOperationsTest, RecursiveMakeDirMakesParentsAndKeepsExistingContent)
{
    EXPECT_TRUE(Tessaline::RecursiveMakeDir(root + "/m/n/o"));
    EXPECT_TRUE(QFileInfo(root + "/m/n/o").isDir());
    EXPECT_TRUE(Tessaline::RecursiveMakeDir(tree));
    EXPECT_TRUE(QFile::exists(tree + "/top.txt")) << "an existing folder is left alone";
    EXPECT_TRUE(Tessaline::RecursiveMakeDir(QString()));
    EXPECT_TRUE(Tessaline::RecursiveMakeDir("relative"));
    EXPECT_FALSE(QFileInfo::exists("relative"));
}

TEST_F(FolderOperationsTest, RecursiveRemoveDirRefusesWhatIsNotAFolder)
{
    EXPECT_FALSE(Tessaline::RecursiveRemoveDir(tree + "/top.txt"));
    EXPECT_TRUE(QFile::exists(tree + "/top.txt"));
    EXPECT_FALSE(Tessaline::RecursiveRemoveDir(root + "/missing"));
    EXPECT_FALSE(Tessaline::RecursiveRemoveDir(QString()));
}

TEST_F(FolderOperationsTest, RecursiveRemoveDirRemovesLinksNotTheirTargets)
{
    ASSERT_TRUE(QFile::link(root + "/nowhere", tree + "/sub/dangling"));
    ASSERT_TRUE(QFile::link(tree, tree + "/sub/loop")) << "a link back up the tree";
    EXPECT_TRUE(Tessaline::RecursiveRemoveDir(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    ExpectOutsideUntouched();
}

TEST_F(FolderOperationsTest, RecursiveRemoveDirOnALinkRemovesOnlyTheLink)
{
    const QString link = tree + "/out";
    EXPECT_TRUE(Tessaline::RecursiveRemoveDir(link + "/"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFile::exists(tree + "/top.txt"));
    ExpectOutsideUntouched();
}

TEST_F(FolderOperationsTest, CopyRecursivelyCopiesLinksToFoldersAsLinks)
{
    const QString copy = root + "/copy";
    EXPECT_TRUE(Tessaline::CopyRecursively(tree, copy));
    EXPECT_EQ(ReadFileBytes(copy + "/top.txt"), QByteArray("top"));
    EXPECT_EQ(ReadFileBytes(copy + "/sub/inner.txt"), QByteArray("inner"));
    EXPECT_EQ(ReadFileBytes(copy + "/.hidden"), QByteArray("hidden"));
    EXPECT_TRUE(QFileInfo(copy + "/out").isSymLink());
    EXPECT_EQ(QFileInfo(copy + "/out").symLinkTarget(), QFileInfo(tree + "/out").symLinkTarget());
    ExpectOutsideUntouched();

    EXPECT_TRUE(Tessaline::RecursiveRemoveDir(copy));
    ExpectOutsideUntouched();
}

TEST_F(FolderOperationsTest, CopyRecursivelyStopsWhereItMust)
{
    EXPECT_FALSE(Tessaline::CopyRecursively(tree, "/"));
    ASSERT_TRUE(WriteFileBytes(root + "/exists.txt", "old"));
    EXPECT_FALSE(Tessaline::CopyRecursively(tree + "/top.txt", root + "/exists.txt"));
    EXPECT_EQ(ReadFileBytes(root + "/exists.txt"), QByteArray("old"));
    EXPECT_TRUE(Tessaline::CopyRecursively(tree + "/top.txt", root + "/single.txt"));
    EXPECT_EQ(ReadFileBytes(root + "/single.txt"), QByteArray("top"));
    EXPECT_FALSE(Tessaline::CopyRecursively(root + "/missing", root + "/nothing"));
}

TEST_F(FolderOperationsTest, CopyDirRecursiveHonoursTheReplaceSwitch)
{
    const QString target = root + "/target";
    ASSERT_TRUE(WriteFileBytes(target + "/top.txt", "old top"));
    ASSERT_TRUE(WriteFileBytes(target + "/sub/inner.txt", "old inner"));

    EXPECT_TRUE(Tessaline::copy_dir_recursive(tree, target, false));
    EXPECT_EQ(ReadFileBytes(target + "/top.txt"), QByteArray("old top"));
    EXPECT_EQ(ReadFileBytes(target + "/sub/inner.txt"), QByteArray("old inner"));
    EXPECT_FALSE(QFileInfo::exists(target + "/.hidden")) << "hidden files are not copied";
    EXPECT_TRUE(QFileInfo(target + "/out").isSymLink());

    EXPECT_TRUE(Tessaline::copy_dir_recursive(tree, target, true));
    EXPECT_EQ(ReadFileBytes(target + "/top.txt"), QByteArray("top"));
    EXPECT_EQ(ReadFileBytes(target + "/sub/inner.txt"), QByteArray("inner"));
    EXPECT_TRUE(QFileInfo(target + "/out").isSymLink());
    ExpectOutsideUntouched();

    EXPECT_FALSE(Tessaline::copy_dir_recursive(tree, root + "/absent", true));
}

TEST_F(FolderOperationsTest, CopyDirRecursiveReplacesALinkInTheTargetRatherThanWritingThroughIt)
{
    const QString target = root + "/target";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", target + "/top.txt"));
    EXPECT_TRUE(Tessaline::copy_dir_recursive(tree, target, true));
    EXPECT_FALSE(QFileInfo(target + "/top.txt").isSymLink());
    EXPECT_EQ(ReadFileBytes(target + "/top.txt"), QByteArray("top"));
    ExpectOutsideUntouched();
}

TEST_F(FolderOperationsTest, RecursiveListingPlacesFoldersByFlags)
{
    // Names sort ignoring case: ".hidden", "out", "sub", "top.txt"; "B" between them.
    ASSERT_TRUE(WriteFileBytes(tree + "/B/x.txt", "x"));
    const QString t = QDir(tree).absolutePath();
    struct Case {
        Tessaline::GetFileListFlags flags;
        QStringList expected;
    };
    const Case cases[] = {
        {Tessaline::FolderAfterContents,
         {"earlier", t + "/.hidden", t + "/B/x.txt", t + "/B", t + "/out", t + "/sub/inner.txt",
          t + "/sub", t + "/top.txt"}},
        {Tessaline::FolderBeforeContents,
         {"earlier", t + "/.hidden", t + "/B", t + "/B/x.txt", t + "/out", t + "/sub",
          t + "/sub/inner.txt", t + "/top.txt"}},
        {static_cast<Tessaline::GetFileListFlags>(1),
         {"earlier", t + "/.hidden", t + "/out", t + "/top.txt"}},
    };
    for (const Case& c : cases) {
        QStringList list{"earlier"};
        EXPECT_TRUE(Tessaline::GetRecursiveFileList(tree, list, c.flags));
        EXPECT_EQ(list, c.expected) << "flags " << c.flags;
    }
}

TEST_F(FolderOperationsTest, PlainListsKeepFilesMatchingTheFilters)
{
    ASSERT_TRUE(QDir().mkpath(tree + "/folder.txt"));
    ASSERT_TRUE(WriteFileBytes(tree + "/a.png", "png"));
    const QString t = QDir(tree).absolutePath();
    EXPECT_EQ(Tessaline::GetFileList(tree, {"*.txt"}), QStringList{t + "/top.txt"});
    EXPECT_EQ(Tessaline::GetFileListWithExtension(tree, {"*.txt", "*.png"}),
              (QStringList{t + "/a.png", t + "/top.txt"}));
    EXPECT_TRUE(Tessaline::GetFileList(root + "/missing", {"*"}).isEmpty());
}
