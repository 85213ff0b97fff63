#include "registry/TSFileInfo.h"

#include "support/FileFixtures.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(TSFileInfoTest, FreshRecordDescribesNoFile)
{
    const Tessaline::TSFileInfo info;
    EXPECT_EQ(info.size(), -1);
    EXPECT_FALSE(info.exists());
    EXPECT_TRUE(info.filePath().isEmpty());
    EXPECT_TRUE(info.fileName().isEmpty());
    EXPECT_TRUE(info.lastModified().isNull());
}

TEST(TSFileInfoTest, SetFileOfTheNullNameFindsNoFile)
{
    Tessaline::TSFileInfo info;
    info.setFile("NULL");
    EXPECT_FALSE(info.exists());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(info.filePath(), QStringLiteral("NULL"));
    EXPECT_EQ(info.fileName(), QStringLiteral("NULL"));
    EXPECT_FALSE(info.lastModified().isValid());
}

TEST(TSFileInfoTest, SetFileRecordsTheFileAndCopiesKeepIt)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString path = temporary.path() + "/garment.v2.zpac";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, "12345"));

    Tessaline::TSFileInfo info;
    info.setFile(path);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.filePath(), path);
    EXPECT_EQ(info.fileName(), QStringLiteral("garment.v2.zpac"));
    EXPECT_EQ(info.suffix(), QStringLiteral("zpac"));
    EXPECT_EQ(info.path(), temporary.path());
    EXPECT_EQ(info.size(), 5);
    EXPECT_EQ(info.lastModified(), QFileInfo(path).lastModified());
    EXPECT_TRUE(info.bundleName().isEmpty());

    Tessaline::TSFileInfo copy;
    copy = info;
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, "longer content"));
    EXPECT_EQ(copy.size(), 5) << "a record keeps what it read";
    EXPECT_EQ(copy.fileName(), info.fileName());
    EXPECT_EQ(copy.lastModified(), info.lastModified());
}
