#include "core/containers/ZipWriting.h"

#include "core/ZipTestArchive.h"
#include "material/Image.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/QStringPrinter.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <zip.h>

using QorTestSupport::DialogDriver;
using QorTestSupport::ReadFileBytes;
using QorTestSupport::WriteFileBytes;
using Tessaline::Image;

// minizip's file functions with a budget of bytes that may be written: past it every
// write fails, as on a full disk.
struct ZipWriteBudget {
    explicit ZipWriteBudget(uLong bytes) : remaining(bytes)
    {
        fill_fopen64_filefunc(&functions);
        write = functions.zwrite_file;
        functions.zwrite_file = &ZipWriteBudget::Write;
        functions.opaque = this;
    }
    void* Open(const QString& path)
    {
        return zipOpen2_64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE, nullptr,
                           &functions);
    }
    static uLong ZCALLBACK Write(voidpf opaque, voidpf stream, const void* buffer, uLong size)
    {
        auto* budget = static_cast<ZipWriteBudget*>(opaque);
        if (size > budget->remaining)
            return 0;
        budget->remaining -= size;
        return budget->write(opaque, stream, buffer, size);
    }

    uLong remaining;
    write_file_func write;
    zlib_filefunc64_def functions;
};

// Message boxes and error dialogs are shown, and answered by a driver that records them.
struct ZipWritingTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        QorTestSupport::ResetReportState();
        Tessaline::Library::GetInstance()->SetShowMessageBox(true);
        driver = std::make_unique<DialogDriver>("Cancel");
    }
    void TearDown() override
    {
        driver.reset();
        QorTestSupport::ResetReportState();
    }
    QString Path(const QString& relative) const { return sandbox.filePath(relative); }
    QString MakeFile(const QString& relative, const QByteArray& bytes)
    {
        EXPECT_TRUE(WriteFileBytes(Path(relative), bytes));
        return Path(relative);
    }
    QStringList SeenMessages() const
    {
        QStringList messages;
        for (const DialogDriver::Seen& seen : driver->SeenDialogs())
            messages << seen.message;
        return messages;
    }

    QTemporaryDir sandbox;
    std::unique_ptr<DialogDriver> driver;
};

TEST_F(ZipWritingTest, FilesLieAtTheRootOnceEachUnderTheirFileNameDatedByTheFile)
{
    const QString first = MakeFile("a/x.txt", "from a");
    MakeFile("b/x.txt", "from b");
    const QString other = MakeFile("c/y.bin", ZipTest::IncompressibleBytes(5000, 1));
    const QDateTime stamp(QDate(2017, 3, 4), QTime(5, 6, 8));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();

    std::set<QString> files = {Path("b/x.txt"), first, other};
    ASSERT_TRUE(Tessaline::MakeZipFile(Path("out.zip"), files));
    const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(Path("out.zip"));
    ASSERT_EQ(ZipTest::EntryNames(entries), QStringList({"x.txt", "y.bin"}));
    EXPECT_EQ(entries[0].data, QByteArray("from a"));
    EXPECT_EQ(entries[1].data, ReadFileBytes(other));
    EXPECT_EQ(entries[0].externalAttributes, 0ul);
    const tm_unz& date = entries[0].date;
    EXPECT_EQ(date.tm_year, 2017u);
    EXPECT_EQ(date.tm_mon, 2u);
    EXPECT_EQ(date.tm_mday, 4u);
    EXPECT_EQ(date.tm_hour, 5u);
    EXPECT_EQ(date.tm_min, 6u);
    EXPECT_EQ(date.tm_sec, 8u);
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ZipWritingTest, DuplicatedImageNamesFollowTheRule)
{
    Image one, two, sameAsOne, solo, plain, missing;
    one.SetBitmapFilePath(MakeFile("one/photo.png", "photo one"));
    two.SetBitmapFilePath(MakeFile("two/photo.png", "photo two"));
    sameAsOne.SetBitmapFilePath(one.GetBitmapFilePath());
    solo.SetBitmapFilePath(MakeFile("three/solo.jpg", "solo"));
    plain.SetBitmapFilePath(MakeFile("four/plain.png", "plain"));
    missing.SetBitmapFilePath(Path("gone/missing.png"));
    for (Image* image : {&one, &two, &sameAsOne, &solo, &missing})
        image->SetDuplicatedFileName(true);
    // Of two images with one source path the first in the set's (pointer) order is kept.
    const Image& keptOne = std::less<Image*>()(&one, &sameAsOne) ? one : sameAsOne;
    const auto numbered = [](const Image& image, const char* base, const char* extension) {
        return QString("%1_%2.%3").arg(base).arg(image.m_ID).arg(extension);
    };
    struct Case {
        Tessaline::UseDuplicateFileName rule;
        QStringList names;
    };
    const Case cases[] = {
        {Tessaline::USE_SAVE_NAME_WHEN_DUPLICATED,
         {numbered(keptOne, "photo", "png"), numbered(two, "photo", "png"),
          numbered(solo, "solo", "jpg"), "plain.png"}},
        {Tessaline::USE_SAVE_NAME_WHEN_COLLIDING,
         {numbered(keptOne, "photo", "png"), numbered(two, "photo", "png"), "solo.jpg",
          "plain.png"}},
        {Tessaline::USE_OWN_FILE_NAME, {"photo.png", "photo.png", "solo.jpg", "plain.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rule));
        std::set<QString> noFiles;
        std::set<Image*> images = {&one, &two, &sameAsOne, &solo, &plain, &missing, nullptr};
        ASSERT_TRUE(Tessaline::MakeZipFile(Path("images.zip"), noFiles, images, c.rule, false));
        QStringList names = ZipTest::EntryNames(ZipTest::ReadArchive(Path("images.zip")));
        QStringList expected = c.names;
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
    }
}

TEST_F(ZipWritingTest, ArtworkImagesStoreTheArtworkOrTheirBitmap)
{
    Image art;
    art.SetAIFilePath(MakeFile("art/logo.ai", "artwork"));
    art.SetBitmapFilePath(MakeFile("art/logo_raster.png", "raster"));
    std::set<QString> noFiles;
    std::set<Image*> images = {&art};
    for (const bool bitmapPaths : {false, true}) {
        ASSERT_TRUE(Tessaline::MakeZipFile(Path("art.zip"), noFiles, images,
                                           Tessaline::USE_SAVE_NAME_WHEN_COLLIDING, bitmapPaths));
        const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(Path("art.zip"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name,
                  bitmapPaths ? QByteArray("logo_raster.png") : QByteArray("logo.ai"));
        EXPECT_EQ(entries[0].data, bitmapPaths ? QByteArray("raster") : QByteArray("artwork"));
    }
}

TEST_F(ZipWritingTest, AFailedReadFailsTheArchiveWhichIsRemoved)
{
    // A folder opens as a stream on Linux, but every read of it fails.
    ASSERT_TRUE(QDir(sandbox.path()).mkpath("unreadable"));
    std::set<QString> files = {MakeFile("good.txt", "good"), Path("unreadable")};
    EXPECT_FALSE(Tessaline::MakeZipFile(Path("out.zip"), files));
    EXPECT_FALSE(QFile::exists(Path("out.zip")));
    ASSERT_EQ(SeenMessages().size(), 1);
    EXPECT_TRUE(SeenMessages()[0].startsWith(
        "Failed to save. AddFiletoZip(). err=0, read size=0, free disk space="));
}

TEST_F(ZipWritingTest, AFailedWriteFailsTheFileButLeavesTheArchiveToTheCaller)
{
    const QString big = MakeFile("big.bin", ZipTest::IncompressibleBytes(1 << 20, 2));
    ZipWriteBudget budget(200000);
    void* zip = budget.Open(Path("out.zip"));
    ASSERT_NE(zip, nullptr);
    EXPECT_FALSE(Tessaline::AddFiletoZip(zip, big, QString()));
    EXPECT_NE(zip, nullptr);
    ASSERT_EQ(SeenMessages().size(), 1);
    EXPECT_TRUE(SeenMessages()[0].startsWith(
        QString("Failed to save. AddFiletoZip(). err=%1, read size=4086, free disk space=")
            .arg(ZIP_ERRNO)))
        << SeenMessages()[0].toStdString();
    zipClose(zip, nullptr);
}

TEST_F(ZipWritingTest, AnEntryThatCannotBeOpenedGivesUpTheArchiveOnce)
{
    MakeFile("tree/a.txt", "a");
    MakeFile("tree/b.txt", "b");
    ZipWriteBudget budget(0);
    void* zip = budget.Open(Path("out.zip"));
    ASSERT_NE(zip, nullptr);
    EXPECT_FALSE(Tessaline::AddFolderToZip(zip, Path("tree"), QString(), false));
    EXPECT_EQ(zip, nullptr);
    EXPECT_EQ(SeenMessages(), QStringList({"Failed to save. AddFiletoZip()."}));
    // The closed archive is refused from then on, without further messages.
    EXPECT_FALSE(Tessaline::AddFiletoZip(zip, Path("tree/a.txt"), QString()));
    EXPECT_FALSE(Tessaline::AddFolderToZip(zip, Path("tree"), QString(), true));
    EXPECT_EQ(SeenMessages().size(), 1);
}

// A stream that delivers its bytes and then fails with an I/O error.
FILE* OpenFailingStream(const QByteArray& bytes)
{
    struct State {
        QByteArray bytes;
        int position = 0;
    };
    cookie_io_functions_t functions{};
    functions.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
        auto* state = static_cast<State*>(cookie);
        const int left = state->bytes.size() - state->position;
        if (left == 0) {
            errno = EIO;
            return -1;
        }
        const int count = std::min<int>(left, int(size));
        std::memcpy(buffer, state->bytes.constData() + state->position, size_t(count));
        state->position += count;
        return count;
    };
    functions.close = [](void* cookie) {
        delete static_cast<State*>(cookie);
        return 0;
    };
    return fopencookie(new State{bytes}, "r", functions);
}

TEST_F(ZipWritingTest, StreamsAreCopiedFromTheirPositionIntoADatedEntry)
{
    const QByteArray payload = ZipTest::IncompressibleBytes(10000, 4);
    FILE* source = std::tmpfile();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(std::fwrite("skip", 1, 4, source), 4u);
    ASSERT_EQ(std::fwrite(payload.constData(), 1, size_t(payload.size()), source),
              size_t(payload.size()));
    ASSERT_EQ(std::fseek(source, 4, SEEK_SET), 0);
    std::vector<QDateTime> times = {QDateTime(QDate(2001, 1, 1), QTime(1, 1)),
                                    QDateTime(QDate(2019, 12, 24), QTime(18, 30, 10))};
    void* zip = zipOpen64(QFile::encodeName(Path("out.zip")).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);

    EXPECT_EQ(Tessaline::WriteFileDataInZipFile(source, zip, "data/stream.bin", times, 1), 0);
    EXPECT_EQ(Tessaline::WriteFileDataInZipFile(source, zip, "never.bin", times, 2),
              ZIP_PARAMERROR);
    std::fclose(source);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(Path("out.zip"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QByteArray("data/stream.bin"));
    EXPECT_EQ(entries[0].data, payload);
    EXPECT_EQ(entries[0].date.tm_year, 2019u);
    EXPECT_EQ(entries[0].date.tm_mon, 11u);
    EXPECT_EQ(entries[0].date.tm_hour, 18u);
    EXPECT_EQ(entries[0].date.tm_sec, 10u);
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ZipWritingTest, AStreamThatFailsMidwayGivesAFailureStatus)
{
    const QByteArray delivered = ZipTest::IncompressibleBytes(5000, 5);
    FILE* source = OpenFailingStream(delivered);
    ASSERT_NE(source, nullptr);
    std::vector<QDateTime> times = {QDateTime::currentDateTime()};
    void* zip = zipOpen64(QFile::encodeName(Path("out.zip")).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);

    EXPECT_EQ(Tessaline::WriteFileDataInZipFile(source, zip, "part.bin", times, 0), -1);
    std::fclose(source);
    ASSERT_EQ(SeenMessages().size(), 1);
    EXPECT_TRUE(SeenMessages()[0].startsWith(
        "Failed to save. WriteFileDataInZipFile(). err=0, read size="));
    // What arrived before the failure is in the entry.
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    const std::vector<ZipTest::ReadEntry> entries = ZipTest::ReadArchive(Path("out.zip"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].data, delivered);
}

TEST_F(ZipWritingTest, AStreamEntryThatCannotBeOpenedGivesUpTheArchive)
{
    FILE* source = std::tmpfile();
    ASSERT_NE(source, nullptr);
    std::vector<QDateTime> times = {QDateTime::currentDateTime()};
    ZipWriteBudget budget(0);
    void* zip = budget.Open(Path("out.zip"));
    ASSERT_NE(zip, nullptr);
    EXPECT_LT(Tessaline::WriteFileDataInZipFile(source, zip, "entry.bin", times, 0), 0);
    EXPECT_EQ(zip, nullptr);
    EXPECT_EQ(SeenMessages(), QStringList({"Failed to save. WriteFileDataInZipFile()."}));
    std::fclose(source);
}

TEST_F(ZipWritingTest, ObjExportsAreZippedAndTheirFilesRemovedOnlyAfterSuccess)
{
    Image photo;
    photo.SetBitmapFilePath(MakeFile("img/photo.png", "photo"));
    photo.SetDuplicatedFileName(true);
    const QString texture = MakeFile("tex/wood.png", "wood");
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing);
        const QString obj = MakeFile("export/model.obj", "o model");
        QStringList files = {MakeFile("export/model.mtl", "newmtl wood")};
        if (failing) {
            ASSERT_TRUE(QDir(sandbox.path()).mkpath("export/unreadable"));
            files << Path("export/unreadable");
        }
        std::set<QString> textures = {texture};
        std::set<Image*> images = {&photo};
        EXPECT_EQ(Tessaline::CompressOBJWithTexture(obj, files, textures, images), !failing);
        EXPECT_EQ(QFile::exists(Path("export/model.zip")), !failing);
        EXPECT_EQ(QFile::exists(obj), failing);
        EXPECT_EQ(QFile::exists(Path("export/model.mtl")), failing);
        EXPECT_TRUE(QFile::exists(texture));
        EXPECT_TRUE(QFile::exists(photo.GetBitmapFilePath()));
        if (!failing) {
            QStringList names = ZipTest::EntryNames(ZipTest::ReadArchive(Path("export/model.zip")));
            names.sort();
            EXPECT_EQ(names, QStringList({"model.mtl", "model.obj",
                                          QString("photo_%1.png").arg(photo.m_ID), "wood.png"}));
        }
    }
}

TEST_F(ZipWritingTest, ALinkToAFolderIsNotFollowedSoALoopEnds)
{
    MakeFile("tree/sub/leaf.txt", "leaf");
    MakeFile("target.txt", "linked file");
    ASSERT_TRUE(QFile::link(Path("tree"), Path("tree/sub/loop")));
    ASSERT_TRUE(QFile::link(Path("target.txt"), Path("tree/file-link.txt")));
    ASSERT_TRUE(Tessaline::MakeZipFile(Path("tree.zip"), Path("tree"), true));
    QStringList names = ZipTest::EntryNames(ZipTest::ReadArchive(Path("tree.zip")));
    names.sort();
    // A link to a file is stored as the file's content.
    EXPECT_EQ(names,
              QStringList({"tree/", "tree/file-link.txt", "tree/sub/", "tree/sub/leaf.txt"}));
}

TEST_F(ZipWritingTest, OnlyPictureFilesAreStoredForImages)
{
    // A document can name any file of the machine as its picture: only pictures (and an
    // artwork image's artwork) are taken into the archive.
    Image secret, picture, art;
    secret.SetBitmapFilePath(MakeFile("home/notes", "private text"));
    picture.SetBitmapFilePath(MakeFile("pictures/photo.png", "photo"));
    art.SetAIFilePath(MakeFile("art/script.sh", "#!/bin/sh"));
    std::set<QString> noFiles;
    std::set<Image*> images = {&secret, &picture, &art};
    ASSERT_TRUE(Tessaline::MakeZipFile(Path("guarded.zip"), noFiles, images,
                                       Tessaline::USE_OWN_FILE_NAME, false));
    EXPECT_EQ(ZipTest::EntryNames(ZipTest::ReadArchive(Path("guarded.zip"))),
              QStringList({"photo.png"}));
}
