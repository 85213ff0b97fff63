#include "core/containers/ContainerUnpacking.h"

#include "core/ZipTestArchive.h"
#include "fileformat/TSFile.h"
#include "registry/Library.h"
#include "support/MessageSandboxTest.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <memory>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

struct ContainerUnpackingTest : QorTestSupport::MessageSandboxTest {

    // A container file: signature, version 5, a header whose region fields place the
    // content (at contentOffset, or right after the header when 0), then the content.
    static QByteArray Container(const QByteArray& signature, const QByteArray& content,
                                quint32 claimedSize = 0)
    {
        const quint32 kHeaderSize = 40;
        const quint32 offset = 24 + kHeaderSize;
        QByteArray bytes = signature;
        const auto appendU32 = [&bytes](quint32 value) {
            char little[4];
            qToLittleEndian(value, little);
            bytes.append(little, 4);
        };
        appendU32(5);
        appendU32(kHeaderSize);
        appendU32(0); // no thumbnail
        appendU32(0);
        appendU32(offset);
        appendU32(claimedSize ? claimedSize : quint32(content.size()));
        bytes.append(QByteArray(int(offset) - bytes.size(), '\0'));
        return bytes + content;
    }

    QString contentPath;
    bool done = false;
    QString log;
};

TEST_F(ContainerUnpackingTest, TheContentOfAContainerIsWrittenToANewFile)
{
    struct Case {
        const char* what;
        QByteArray signature;
        unsigned int kind;
    };
    const Case cases[] = {
        {"garment", " ZPAC       QOR ", 0},
        {"avatar", " AVT        QOR ", 2},
        // A short signature ends at its zero byte: what follows is never compared.
        {"block library", QByteArray("\x20ZBLC\t\t QOR \0XYZ", 16), 26},
        {"rest file", QByteArray("\x20ZREST\t\t QOR \0 S", 16), 31},
    };
    const QByteArray content = ZipTest::IncompressibleBytes(70000, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(Path("doc.zpac"), Container(c.signature, content)));
        Tessaline::TSFile container(Path("doc.zpac"), Tessaline::TSFILE_USING_QFILE, 0, "r");
        EXPECT_TRUE(container.HasHeader());
        EXPECT_EQ(container.GetType(), c.kind);

        log.clear();
        ASSERT_TRUE(Tessaline::GetContentsFilePath(Path("doc.zpac"), 0, 5, QString(), contentPath,
                                                   done, log));
        EXPECT_TRUE(done);
        // The readability check notes its own step.
        EXPECT_EQ(log, "[IsReadableFilePath=" + Path("doc.zpac") + "],");
        EXPECT_EQ(QFileInfo(contentPath).fileName(), QString("contents.zpac"));
        EXPECT_NE(QFileInfo(contentPath).absolutePath(), sandbox.path());
        EXPECT_EQ(ReadFileBytes(contentPath), content);
    }
}

TEST_F(ContainerUnpackingTest, AFileOfAnOldReleaseIsCopiedWhole)
{
    // One byte off the signature of kind 31, which is compared over all 16 bytes.
    const QByteArray old = Container(QByteArray("\x20ZREST\t\t QOR \0 T", 16), "payload");
    ASSERT_TRUE(WriteFileBytes(Path("old.zfab"), old));
    EXPECT_FALSE(Tessaline::TSFile(Path("old.zfab"), 0, 9, "r").HasHeader());
    ASSERT_TRUE(
        Tessaline::GetContentsFilePath(Path("old.zfab"), 9, 5, QString(), contentPath, done, log));
    EXPECT_TRUE(done);
    EXPECT_EQ(log, "[IsReadableFilePath=" + Path("old.zfab") + "],[old version file],");
    EXPECT_EQ(QFileInfo(contentPath).fileName(), QString("contents.zfab"));
    EXPECT_EQ(ReadFileBytes(contentPath), old);
}

TEST_F(ContainerUnpackingTest, MissingFilesAndContentCutShortFail)
{
    EXPECT_FALSE(Tessaline::GetContentsFilePath(Path("missing.zpac"), 0, 5, QString(), contentPath,
                                                done, log));
    EXPECT_FALSE(done);
    EXPECT_EQ(contentPath, Path("missing.zpac"));
    EXPECT_EQ(log, "[Not exist=" + Path("missing.zpac") + "],");

    ASSERT_TRUE(WriteFileBytes(Path("cut.zpac"), Container(" ZPAC       QOR ", "short", 5000)));
    log.clear();
    EXPECT_FALSE(
        Tessaline::GetContentsFilePath(Path("cut.zpac"), 0, 5, QString(), contentPath, done, log));
    EXPECT_FALSE(done);
    EXPECT_EQ(log, "[IsReadableFilePath=" + Path("cut.zpac") +
                       "],[GetFileContent fail=" + contentPath + "],");
    EXPECT_FALSE(QFileInfo::exists(contentPath));
}

TEST_F(ContainerUnpackingTest, GerberPackagesAreZipFilesHoldingATmpFile)
{
    const auto makeZip = [this](const QString& name, const QByteArray& entry) {
        ZipTest::ArchiveBuilder builder(Path(name));
        EXPECT_TRUE(builder.Add(entry, "data"));
    };
    makeZip("pattern.ZIP", "a.TMP");
    makeZip("plain.zip", "a.dxf");
    makeZip("pattern.rar", "a.tmp");
    EXPECT_TRUE(Tessaline::IsGerberZipFile(Path("pattern.ZIP")));
    EXPECT_FALSE(Tessaline::IsGerberZipFile(Path("plain.zip")));
    EXPECT_FALSE(Tessaline::IsGerberZipFile(Path("pattern.rar")));
    // Extraction goes to temporary folders, never beside the packages.
    EXPECT_EQ(ZipTest::TreeEntries(sandbox.path()),
              QStringList({"pattern.ZIP", "pattern.rar", "plain.zip"}));
    EXPECT_TRUE(driver->SeenDialogs().empty());

    ASSERT_TRUE(WriteFileBytes(Path("broken.zip"), "not a zip"));
    EXPECT_FALSE(Tessaline::IsGerberZipFile(Path("broken.zip")));
    ASSERT_EQ(driver->SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver->SeenDialogs()[0].message.startsWith(
        "Failed to read the Gerber zip file. Unzip error - , log=[uf==0],, free disk space="));
}
