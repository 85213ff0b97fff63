#include "core/containers/GzipFile.h"

#include "core/containers/ContainerUnpacking.h"
#include "core/ZipTestArchive.h"
#include "registry/Library.h"
#include "support/MessageSandboxTest.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

#include <zlib.h>

using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;

struct GzipFileTest : QorTestSupport::MessageSandboxTest {
    QString MakeFile(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(WriteFileBytes(Path(name), bytes));
        return Path(name);
    }
    // A gzip file of bytes, written with zlib.
    QString MakeGzip(const QString& name, const QByteArray& bytes)
    {
        gzFile out = gzopen(QFile::encodeName(Path(name)).constData(), "wb");
        EXPECT_NE(out, nullptr);
        EXPECT_EQ(gzwrite(out, bytes.constData(), unsigned(bytes.size())), bytes.size());
        EXPECT_EQ(gzclose(out), Z_OK);
        return Path(name);
    }
};

TEST_F(GzipFileTest, MagicCodeIsTheFirstTwoBytesOrPKForZipExtensions)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool exists;
        unsigned char expected[2];
    };
    const Case cases[] = {
        {"zip.pac", "PK\x03\x04rest", true, {'P', 'K'}},
        {"gzip.pac", "\x1f\x8b\x08", true, {0x1F, 0x8B}},
        {"block.ZBLC", "xyz", true, {'P', 'K'}},
        {"template.zmdr", "", true, {'P', 'K'}},
        {"one.bin", "A", true, {'A', 0xEE}},
        {"empty.bin", "", true, {0xEE, 0xEE}},
        {"missing.bin", "", false, {0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exists)
            MakeFile(c.name, c.bytes);
        unsigned char out[2] = {0xEE, 0xEE};
        EXPECT_EQ(Tessaline::GetMagicCode(Path(c.name), out), c.exists);
        EXPECT_EQ(out[0], c.expected[0]);
        EXPECT_EQ(out[1], c.expected[1]);
    }
}

TEST_F(GzipFileTest, GarmentFilesAreOpenedByTheirKind)
{
    const QByteArray garment = ZipTest::IncompressibleBytes(200000, 9) + QByteArray(300000, 'g');
    {
        ZipTest::ArchiveBuilder builder(Path("zipped.pac"));
        ASSERT_TRUE(builder.Add("garment.pac", "zipped record"));
    }
    MakeGzip("old.pac", garment);
    const QByteArray gzipped = ReadFileBytes(MakeGzip("whole.pac", garment));
    MakeFile("cut.pac", gzipped.left(gzipped.size() / 2));
    MakeFile("sa.pac", "saved by another product");
    MakeFile("one.pac", "x");
    MakeFile("empty.pac", "");
    struct Case {
        const char* name;
        bool result;
        int kind;
        QByteArray target; // null: no target file is written
    };
    const Case cases[] = {
        {"zipped.pac", true, 3, QByteArray()},    {"old.pac", true, 2, garment},
        {"cut.pac", false, 2, QByteArray()},      {"sa.pac", false, 4, QByteArray()},
        {"one.pac", true, 0, QByteArray()},       {"empty.pac", true, 0, QByteArray()},
        {"missing.pac", false, -7, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = Path("target.bin");
        QFile::remove(target);
        int kind = -7;
        QStringList files;
        QString folder;
        EXPECT_EQ(Tessaline::DecompressPacFile(Path(c.name), target, kind, files, folder, false),
                  c.result);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(QFile::exists(target), !c.target.isNull());
        if (!c.target.isNull()) {
            EXPECT_EQ(ReadFileBytes(target), c.target);
        }
        if (c.kind == 3) {
            // The garment is extracted into a new folder of its own beside the file.
            EXPECT_TRUE(folder.startsWith(sandbox.path() + "/unzip-")) << folder.toStdString();
            EXPECT_EQ(files, QStringList({folder + "garment.pac"}));
            EXPECT_EQ(ReadFileBytes(files.value(0)), QByteArray("zipped record"));
        }
    }
    EXPECT_TRUE(driver->SeenDialogs().empty());
}

TEST_F(GzipFileTest, AZipGarmentThatFailsToExtractIsReported)
{
    MakeFile("broken.pac", "PK but nothing of a zip");
    int kind = -1;
    QStringList files;
    QString folder;
    EXPECT_FALSE(Tessaline::DecompressPacFile(Path("broken.pac"), Path("target.bin"), kind, files,
                                              folder, false));
    EXPECT_EQ(kind, 3);
    ASSERT_EQ(driver->SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver->SeenDialogs()[0].message.startsWith(
        "Failed to read the pac file. Unzip error - , log=[uf==0],, free disk space="))
        << driver->SeenDialogs()[0].message.toStdString();
}

TEST_F(GzipFileTest, PossiblyCompressedFilesAreReadThroughOneStream)
{
    const QByteArray content = QByteArray("text of an old file\n").repeated(5000);
    MakeFile("plain.txt", content);
    const QByteArray gzipped = ReadFileBytes(MakeGzip("packed.gz", content));
    MakeFile("cut.gz", gzipped.left(gzipped.size() - 12));
    const auto readAll = [](FILE* stream) {
        QByteArray bytes;
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
            bytes.append(buffer, int(read));
        return bytes;
    };

    bool compressed = true;
    FILE* plain = Tessaline::DecompressFile(Path("plain.txt"), Path("out.txt"), compressed);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(compressed);
    EXPECT_EQ(readAll(plain), content);
    std::fclose(plain);
    EXPECT_FALSE(QFile::exists(Path("out.txt")));

    FILE* inflated = Tessaline::DecompressFile(Path("packed.gz"), Path("out.txt"), compressed);
    ASSERT_NE(inflated, nullptr);
    EXPECT_TRUE(compressed);
    EXPECT_EQ(readAll(inflated), content);
    std::fclose(inflated);
    EXPECT_EQ(ReadFileBytes(Path("out.txt")), content);

    compressed = false;
    EXPECT_EQ(Tessaline::DecompressFile(Path("cut.gz"), Path("cut.txt"), compressed), nullptr);
    EXPECT_TRUE(compressed);
    EXPECT_FALSE(QFile::exists(Path("cut.txt")));
    EXPECT_EQ(Tessaline::DecompressFile(Path("missing.gz"), Path("x.txt"), compressed), nullptr);
}

// A gzip bomb is refused before it fills the disk: by the total cap, or by the ratio cap
// once it is past the ratio threshold; the same file within the caps inflates whole.
TEST_F(GzipFileTest, InflationIsHeldToTheReadCaps)
{
    const QByteArray zeros(1 << 20, '\0');
    MakeGzip("bomb.gz", zeros);
    Tessaline::ZipReadLimits defaults;
    Tessaline::ZipReadLimits smallTotal;
    smallTotal.maxTotalUncompressedBytes = 256 << 10;
    Tessaline::ZipReadLimits smallRatio;
    smallRatio.ratioCheckMinBytes = 64 << 10;
    smallRatio.maxEntryCompressionRatio = 100;
    Tessaline::ZipReadLimits ratioBelowThreshold = smallRatio;
    ratioBelowThreshold.ratioCheckMinBytes = 2 << 20;
    const struct {
        const char* what;
        Tessaline::ZipReadLimits limits;
        bool inflated;
    } cases[] = {
        {"default caps", defaults, true},
        {"total cap below the content", smallTotal, false},
        {"ratio cap past the threshold", smallRatio, false},
        {"ratio cap with the content below the threshold", ratioBelowThreshold, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool compressed = false;
        FILE* out =
            Tessaline::DecompressFile(Path("bomb.gz"), Path("bomb.bin"), compressed, c.limits);
        EXPECT_TRUE(compressed);
        EXPECT_EQ(out != nullptr, c.inflated);
        if (out)
            std::fclose(out);
        EXPECT_EQ(QFile::exists(Path("bomb.bin")), c.inflated);
        if (c.inflated) {
            EXPECT_EQ(ReadFileBytes(Path("bomb.bin")), zeros);
        }
        QFile::remove(Path("bomb.bin"));
    }
}
