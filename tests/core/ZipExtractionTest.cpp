#include "core/containers/ZipExtraction.h"

#include "core/containers/ZipLimits.h"
#include "core/ZipTestArchive.h"
#include "core/containers/ZipWriting.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;
using ZipTest::ArchiveBuilder;
using ZipTest::TreeEntries;

// A sandbox with the destination folder "dest" and a folder "outside" beside it that no
// extraction may touch.
struct ZipExtractionTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(QDir(sandbox.path()).mkpath("dest"));
        ASSERT_TRUE(QDir(sandbox.path()).mkpath("outside"));
    }
    QString Dest() const { return sandbox.filePath("dest") + "/"; }
    QString Outside() const { return sandbox.filePath("outside") + "/"; }
    // The entries of dest without the extraction's own folder and its contents.
    QStringList DestEntriesBesideFolder() const
    {
        const QString own = QDir(Dest()).relativeFilePath(folder);
        QStringList entries = TreeEntries(Dest());
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const QString& e) { return e.startsWith(own + "/"); }),
                      entries.end());
        return entries;
    }

    // Extracts dest/<name> into a new folder beside it.
    bool Extract(const QString& name, const Tessaline::ZipReadLimits& limits = {})
    {
        return Tessaline::ExtractFromZipFile(Dest() + name, files, folder, log, false, limits);
    }

    QTemporaryDir sandbox;
    QStringList files;
    QString folder;
    QString log;
};

struct ZipRoundTripTest : ZipExtractionTest, ::testing::WithParamInterface<bool> {};

TEST_P(ZipRoundTripTest, FolderTreeWithBinaryAndLargeEntriesComesBackByteForByte)
{
    const bool withFolderEntry = GetParam();
    const QString source = sandbox.filePath("src/doc");
    QByteArray allBytes;
    for (int i = 0; i < 1024; ++i)
        allBytes.append(char(i & 0xFF));
    const QStringList written = {"garment.pac",         "binary.bin",
                                 "Gr\u00f6\u00dfe.txt", "textures/big.png",
                                 "textures/empty.txt",  "textures/deep/more/leaf.dat"};
    const QList<QByteArray> contents = {"record bytes", allBytes,
                                        "umlaut",       ZipTest::IncompressibleBytes(20 << 20, 7),
                                        QByteArray(),   "leaf"};
    for (int i = 0; i < written.size(); ++i)
        ASSERT_TRUE(WriteFileBytes(source + "/" + written[i], contents[i]));
    ASSERT_TRUE(QDir(source).mkpath("empty folder"));

    const QString archive = Dest() + "doc.zip";
    ASSERT_TRUE(Tessaline::MakeZipFile(archive, source, withFolderEntry));

    // Folder entries end with "/" and carry external attributes 1, files 0.
    const QString top = withFolderEntry ? "doc/" : "";
    QStringList expectedNames = {"empty folder/", "textures/", "textures/deep/",
                                 "textures/deep/more/"};
    for (QString& name : expectedNames)
        name.prepend(top);
    if (withFolderEntry)
        expectedNames << "doc/";
    for (const QString& name : written)
        expectedNames << top + name;
    const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(archive);
    QStringList names = ZipTest::EntryNames(entries);
    names.sort();
    expectedNames.sort();
    EXPECT_EQ(names, expectedNames);
    for (const ZipTest::ReadEntry& entry : entries)
        EXPECT_EQ(entry.externalAttributes, entry.name.endsWith('/') ? 1ul : 0ul)
            << entry.name.constData();

    ASSERT_TRUE(QFile::rename(archive, sandbox.filePath("doc.zip")));
    ASSERT_TRUE(
        Tessaline::ExtractFromZipFile(sandbox.filePath("doc.zip"), files, folder, log, false));
    EXPECT_EQ(log, QString());
    EXPECT_TRUE(folder.startsWith(sandbox.path() + "/unzip-")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith('/'));
    const QString extracted = withFolderEntry ? folder + "doc" : folder;
    for (int i = 0; i < written.size(); ++i) {
        EXPECT_EQ(ReadFileBytes(extracted + "/" + written[i]), contents[i])
            << written[i].toStdString();
        EXPECT_TRUE(files.contains(folder + top + written[i])) << written[i].toStdString();
    }
    EXPECT_EQ(files.size(), written.size());
    EXPECT_TRUE(QFileInfo(extracted + "/empty folder").isDir());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTopFolder, ZipRoundTripTest, ::testing::Bool());

TEST_F(ZipExtractionTest, HostileArchiveWritesNothingOutsideAndNotesEveryRefusal)
{
    const QByteArray absolute = QFile::encodeName(Outside() + "abs.txt");
    {
        ArchiveBuilder builder(Dest() + "hostile.zip");
        ASSERT_TRUE(builder.Add("../x", "escape"));
        ASSERT_TRUE(builder.Add(absolute, "absolute"));
        ASSERT_TRUE(builder.Add("a\\b", "backslash"));
        ASSERT_TRUE(builder.Add("nul@name", "nul"));
        ASSERT_TRUE(
            builder.Add("link", QFile::encodeName(Outside()), ZipTest::kUnixLinkAttributes));
        ASSERT_TRUE(builder.Add("dir/../../y", "climb"));
        ASSERT_TRUE(builder.Add("dot/.", "a folder's name for a file"));
        ASSERT_TRUE(builder.Add("ok/inside.txt", "inside"));
        // Deflate's best ratio on zeros, far above the size from which ratios count.
        ASSERT_TRUE(builder.AddZeros("bomb.bin", Tessaline::kZipRatioCheckMinBytes + (16 << 20)));
        ASSERT_TRUE(builder.Add("after.txt", "after"));
    }
    // The zip API stops a name at its first zero byte; put one in afterwards.
    QByteArray bytes = ReadFileBytes(Dest() + "hostile.zip");
    bytes.replace(QByteArray("nul@name"), QByteArray("nul\0name", 8));
    ASSERT_TRUE(WriteFileBytes(Dest() + "hostile.zip", bytes));

    EXPECT_FALSE(Extract("hostile.zip"));
    EXPECT_EQ(log, "[unsafe entry name=../x],"
                   "[unsafe entry name=" +
                       QFile::decodeName(absolute) +
                       "],"
                       "[unsafe entry name=a\\b],"
                       "[unsafe entry name=nul?name],"
                       "[link entry=link],"
                       "[unsafe entry name=dir/../../y],"
                       "[unsafe entry name=dot/.],"
                       "[compression ratio limit=bomb.bin],");
    EXPECT_EQ(TreeEntries(folder), QStringList({"after.txt", "ok/", "ok/inside.txt"}));
    EXPECT_EQ(files, QStringList({folder + "ok/inside.txt", folder + "after.txt"}));
    EXPECT_EQ(DestEntriesBesideFolder(), QStringList({"hostile.zip"}));
    EXPECT_EQ(TreeEntries(Outside()), QStringList());
    EXPECT_EQ(TreeEntries(sandbox.path()).filter(QRegExp("^[^/]+/?$")),
              QStringList({"dest/", "outside/"}));
}

TEST_F(ZipExtractionTest, FilesAndLinksBesideTheArchiveAreLeftAsTheyAre)
{
    ASSERT_TRUE(WriteFileBytes(Outside() + "target.txt", "original"));
    ASSERT_TRUE(WriteFileBytes(Dest() + "next.txt", "the user's own"));
    ASSERT_EQ(::symlink(QFile::encodeName(Outside()).constData(),
                        QFile::encodeName(Dest() + "sub").constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(Outside() + "target.txt").constData(),
                        QFile::encodeName(Dest() + "file.txt").constData()),
              0);
    {
        ArchiveBuilder builder(Dest() + "self.zip");
        ASSERT_TRUE(builder.Add("self.zip", "not an archive"));
        ASSERT_TRUE(builder.Add("next.txt", "from the archive"));
        ASSERT_TRUE(builder.Add("sub/x.txt", "x"));
        ASSERT_TRUE(builder.Add("file.txt", "file"));
    }
    const QByteArray archive = ReadFileBytes(Dest() + "self.zip");
    EXPECT_TRUE(Extract("self.zip"));
    EXPECT_EQ(log, QString());
    EXPECT_EQ(ReadFileBytes(Dest() + "self.zip"), archive);
    EXPECT_EQ(ReadFileBytes(Dest() + "next.txt"), QByteArray("the user's own"));
    EXPECT_EQ(TreeEntries(Outside()), QStringList({"target.txt"}));
    EXPECT_EQ(ReadFileBytes(Outside() + "target.txt"), QByteArray("original"));
    EXPECT_EQ(TreeEntries(folder),
              QStringList({"file.txt", "next.txt", "self.zip", "sub/", "sub/x.txt"}));
    EXPECT_EQ(ReadFileBytes(folder + "next.txt"), QByteArray("from the archive"));
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(ZipExtractionTest, EveryExtractionGetsANewFolder)
{
    {
        ArchiveBuilder builder(Dest() + "one.zip");
        ASSERT_TRUE(builder.Add("one.txt", "1"));
    }
    ASSERT_TRUE(Extract("one.zip"));
    const QString first = folder;
    ASSERT_TRUE(WriteFileBytes(first + "one.txt", "changed"));
    files.clear();
    ASSERT_TRUE(Extract("one.zip"));
    EXPECT_NE(folder, first);
    EXPECT_EQ(files, QStringList({folder + "one.txt"}));
    EXPECT_EQ(ReadFileBytes(first + "one.txt"), QByteArray("changed"));
}

TEST_F(ZipExtractionTest, CapsStopEntriesBeyondThem)
{
    struct Case {
        const char* what;
        Tessaline::ZipReadLimits limits;
        QStringList extracted;
        QString log;
    };
    Tessaline::ZipReadLimits fewEntries;
    fewEntries.maxEntryCount = 3;
    Tessaline::ZipReadLimits smallTotal;
    smallTotal.maxTotalUncompressedBytes = 1000;
    Tessaline::ZipReadLimits smallRatioFloor;
    smallRatioFloor.ratioCheckMinBytes = 1024;
    const Case cases[] = {
        {"entry count", fewEntries, {}, "[too many entries=4],"},
        // The second entry would pass the total: it and everything after it stay out.
        {"total size", smallTotal, {"a.txt"}, "[total size limit=b.txt],"},
        {"ratio",
         smallRatioFloor,
         {"a.txt", "b.txt", "c.txt"},
         "[compression ratio limit=zeros.bin],"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Dest()).removeRecursively();
        QDir().mkpath(Dest());
        {
            ArchiveBuilder builder(Dest() + "capped.zip");
            ASSERT_TRUE(builder.Add("a.txt", QByteArray(600, 'a')));
            ASSERT_TRUE(builder.Add("b.txt", QByteArray(600, 'b')));
            ASSERT_TRUE(builder.AddZeros("zeros.bin", 1 << 20));
            ASSERT_TRUE(builder.Add("c.txt", "c"));
        }
        files.clear();
        folder.clear();
        log.clear();
        EXPECT_FALSE(Extract("capped.zip", c.limits));
        EXPECT_EQ(log, c.log);
        // The entry count is read before any folder is made.
        EXPECT_EQ(folder.isEmpty() ? QStringList() : TreeEntries(folder), c.extracted);
    }
}

TEST_F(ZipExtractionTest, AHeaderThatUnderstatesTheSizeWritesNoMoreThanItDeclares)
{
    {
        ArchiveBuilder builder(Dest() + "lying.zip");
        ASSERT_TRUE(builder.AddRawStored("lie.bin", QByteArray(5000, 'L'), 10, 0));
    }
    Tessaline::ZipReadLimits limits;
    limits.maxTotalUncompressedBytes = 100;
    EXPECT_FALSE(Extract("lying.zip", limits));
    // The bytes beyond the declared size are never read out; what was read fails the CRC.
    EXPECT_EQ(log, QString("[unzCloseCurrentFile ret=%1],").arg(UNZ_CRCERROR));
    EXPECT_LE(QFileInfo(folder + "lie.bin").size(), 10);
}

TEST_F(ZipExtractionTest, TruncatedOrDamagedArchivesFailCleanly)
{
    {
        ArchiveBuilder builder(Dest() + "whole.zip");
        ASSERT_TRUE(builder.Add("first.txt", "first"));
        ASSERT_TRUE(builder.Add("noise.bin", ZipTest::IncompressibleBytes(100000, 3)));
    }
    const QByteArray whole = ReadFileBytes(Dest() + "whole.zip");
    ASSERT_TRUE(QFile::remove(Dest() + "whole.zip"));
    // A cut archive has lost its directory: nothing is extracted.
    for (const int size : {30, int(whole.size() / 2), int(whole.size() - 10)}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(WriteFileBytes(Dest() + "cut.zip", whole.left(size)));
        EXPECT_FALSE(Extract("cut.zip"));
        EXPECT_TRUE(log.isEmpty() || log == "[uf==0],") << log.toStdString();
        EXPECT_EQ(TreeEntries(Dest()), QStringList({"cut.zip"}));
        log.clear();
    }
    // Damaged data inside an intact directory: the entry before it is extracted, the
    // damaged one fails its read or its check.
    QByteArray damaged = whole;
    const int noise = whole.indexOf("noise.bin") + 9 + 1000;
    for (int i = noise; i < noise + 64; ++i)
        damaged[i] = char(~damaged[i]);
    ASSERT_TRUE(WriteFileBytes(Dest() + "damaged.zip", damaged));
    EXPECT_FALSE(Extract("damaged.zip"));
    EXPECT_TRUE(log.startsWith("[len=") || log.startsWith("[unzCloseCurrentFile ret="))
        << log.toStdString();
    EXPECT_EQ(ReadFileBytes(folder + "first.txt"), QByteArray("first"));
}

TEST_F(ZipExtractionTest, LongEntryNamesAreReadWhole)
{
    const QString deep =
        QString(100, 'a') + "/" + QString(100, 'b') + "/" + QString(96, 'c') + ".txt";
    const QString tooLongPart = QString(300, 'n');
    {
        ArchiveBuilder builder(Dest() + "long.zip");
        ASSERT_TRUE(builder.Add(deep.toLatin1(), "deep"));
        ASSERT_TRUE(builder.Add(tooLongPart.toLatin1(), "no file system takes this name"));
    }
    EXPECT_FALSE(Extract("long.zip"));
    EXPECT_EQ(ReadFileBytes(folder + deep), QByteArray("deep"));
    EXPECT_EQ(files, QStringList({folder + deep}));
    EXPECT_EQ(log, "[!fout],");
}

TEST_F(ZipExtractionTest, MacMetadataAtTheTopIsLeftOutAndEverythingElseExtracted)
{
    {
        ArchiveBuilder builder(Dest() + "mac.zip");
        ASSERT_TRUE(builder.Add("__MACOSX/", QByteArray(), 1));
        ASSERT_TRUE(builder.Add("__MACOSX/._a.txt", "resource fork"));
        ASSERT_TRUE(builder.Add(".DS_Store", "finder"));
        ASSERT_TRUE(builder.Add("sub/.DS_Store", "finder below"));
        // A folder entry as other zip tools write it: Unix folder mode, DOS folder bit.
        ASSERT_TRUE(builder.Add("tools/", QByteArray(), (040755ul << 16) | 0x10));
        ASSERT_TRUE(builder.Add("a.txt", "a"));
    }
    EXPECT_TRUE(Extract("mac.zip"));
    EXPECT_EQ(log, QString());
    EXPECT_EQ(TreeEntries(folder), QStringList({"__MACOSX/", "__MACOSX/._a.txt", "a.txt", "sub/",
                                                "sub/.DS_Store", "tools/"}));
}

TEST_F(ZipExtractionTest, ArchivesWithoutEntriesOrFilesAreNotValid)
{
    {
        ArchiveBuilder builder(Dest() + "empty.zip");
    }
    {
        ArchiveBuilder builder(Dest() + "one.zip");
        ASSERT_TRUE(builder.Add("one.txt", "1"));
    }
    // minizip 1.1 does not even open an archive without entries.
    EXPECT_FALSE(Extract("empty.zip"));
    EXPECT_EQ(log, "[uf==0],");
    log.clear();
    EXPECT_FALSE(Tessaline::CheckVaildZipFile(Dest() + "empty.zip"));
    EXPECT_TRUE(Tessaline::CheckVaildZipFile(Dest() + "one.zip"));

    EXPECT_FALSE(Extract("missing.zip"));
    EXPECT_EQ(log, "[uf==0],");
    EXPECT_FALSE(Tessaline::CheckVaildZipFile(Dest() + "missing.zip"));
    EXPECT_FALSE(Tessaline::CheckVaildZipFile(QString()));
}

TEST_F(ZipExtractionTest, ExtractionIntoATemporaryFolderKeepsTheCallersLog)
{
    {
        ArchiveBuilder builder(Dest() + "one.zip");
        ASSERT_TRUE(builder.Add("one.txt", "1"));
    }
    log = "earlier,";
    ASSERT_TRUE(Tessaline::ExtractFromZipFile(Dest() + "one.zip", files, folder, log, true));
    EXPECT_EQ(log, "earlier,");
    EXPECT_NE(folder, Dest());
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_EQ(files, QStringList({folder + "one.txt"}));
    EXPECT_EQ(ReadFileBytes(folder + "one.txt"), QByteArray("1"));
    EXPECT_EQ(TreeEntries(Dest()), QStringList({"one.zip"}));
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    QDir(folder).removeRecursively();
}
