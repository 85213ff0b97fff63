#include "core/containers/ZipDestinationFolder.h"

#include "core/ZipTestArchive.h"
#include "support/FileFixtures.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>

#include <unistd.h>

using Outcome = Tessaline::ZipDestinationFolder::Outcome;
using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

// Links planted in the folder (as a racing process could) are never written through.
TEST(ZipDestinationFolderTest, LinksInsideTheFolderAreNeverWrittenThrough)
{
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const QString outside = sandbox.filePath("outside") + "/";
    const QString dest = sandbox.filePath("dest") + "/";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(dest));
    ASSERT_TRUE(WriteFileBytes(outside + "target.txt", "original"));
    const struct {
        const char* link;
        QString target;
    } links[] = {
        {"sub", outside}, {"file.txt", outside + "target.txt"}, {"dangling", outside + "new.txt"}};
    for (const auto& link : links)
        ASSERT_EQ(::symlink(QFile::encodeName(link.target).constData(),
                            QFile::encodeName(dest + link.link).constData()),
                  0);

    Tessaline::ZipDestinationFolder folder(dest);
    ASSERT_TRUE(folder.IsOpen());
    const struct {
        const char* name;
        Outcome outcome;
    } cases[] = {{"sub/x.txt", Outcome::Link},
                 {"file.txt", Outcome::Link},
                 {"dangling", Outcome::Link},
                 {"fine.txt", Outcome::Done}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* stream = nullptr;
        EXPECT_EQ(folder.CreateFile(c.name, stream), c.outcome);
        EXPECT_EQ(stream != nullptr, c.outcome == Outcome::Done);
        if (stream)
            std::fclose(stream);
    }
    EXPECT_EQ(folder.MakeFolder("sub/deeper"), Outcome::Link);
    EXPECT_EQ(ZipTest::TreeEntries(outside), QStringList({"target.txt"}));
    EXPECT_EQ(ReadFileBytes(outside + "target.txt"), QByteArray("original"));
    EXPECT_TRUE(QFile::exists(dest + "fine.txt"));
}
