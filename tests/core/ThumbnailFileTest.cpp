#include "core/image/ThumbnailFile.h"

#include "core/files/TemporaryFolder.h"
#include "core/ZipTestArchive.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "support/FileSizeLimit.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <map>
#include <vector>

using QorTestSupport::DialogDriver;
using QorTestSupport::ReadFileBytes;

// A host whose scene renders as a pattern, or as nothing when told so; it remembers the
// sizes asked for.
class ThumbnailTestFrame : public Tessaline::MainFrameBase {
  public:
    QPixmap* CaptureScreenForThumbnail(const QSize& size, bool flag) override
    {
        asked.push_back(size);
        flags.push_back(flag);
        if (!renders)
            return nullptr;
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 20 % 256, y * 30 % 256, 90));
        }
        return new QPixmap(QPixmap::fromImage(image));
    }

    bool renders = true;
    std::vector<QSize> asked;
    std::vector<bool> flags;
};

// The test's host is the registry's main frame.
struct ThumbnailFileTest : QorTestSupport::MessageSandboxTest {
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        Tessaline::Library::GetInstance()->SetMainFrameBase(&frame);
    }
    void TearDown() override
    {
        Tessaline::Library::GetInstance()->SetMainFrameBase(nullptr);
        MessageSandboxTest::TearDown();
    }
    QString MakeFile(const QString& relative, const QByteArray& bytes)
    {
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(Path(relative), bytes));
        return Path(relative);
    }
    QStringList SeenMessages() const
    {
        QStringList messages;
        for (const DialogDriver::Seen& seen : driver->SeenDialogs())
            messages << seen.message;
        return messages;
    }
    // The entries of a document made in the test: name and bytes; folders end with "/".
    using Entries = std::map<QString, QByteArray>;
    QString MakeArchive(const QString& relative, const Entries& entries)
    {
        ZipTest::ArchiveBuilder builder(Path(relative));
        for (const auto& [name, data] : entries) {
            const bool folder = name.endsWith('/');
            EXPECT_TRUE(builder.Add(name.toLocal8Bit(), data, folder ? 1 : 0))
                << name.toStdString();
        }
        EXPECT_TRUE(builder.Close());
        return Path(relative);
    }
    static Entries ArchiveEntries(const QString& path)
    {
        Entries entries;
        for (const ZipTest::ReadEntry& entry : ZipTest::ReadArchive(path))
            entries[QString::fromLocal8Bit(entry.name)] = entry.data;
        return entries;
    }

    ThumbnailTestFrame frame;
};

TEST_F(ThumbnailFileTest, AZipDocumentKeepsItsTreeAndEveryEntryAndGainsTheThumbnail)
{
    const Entries original = {
        {"garment.pac", "record bytes"},
        {"textures/", ""},
        {"textures/cloth.png", "cloth pixels"},
        {"textures/deep/", ""},
        {"textures/deep/normal.png", "normal pixels"},
        {"empty/", ""},
        {"thumbnail.png", "old thumbnail"},
    };
    for (const QString name : {"coat.zprj", "coat.AVT", "coat.Zpac"}) {
        const QString document = MakeArchive(name, original);
        const QString thumbnail = MakeFile("shots/thumbnail.png", "new thumbnail");
        ASSERT_TRUE(Tessaline::SaveThumbnailFile(document, thumbnail)) << name.toStdString();

        Entries expected = original;
        expected["thumbnail.png"] = "new thumbnail";
        EXPECT_EQ(ArchiveEntries(document), expected) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(thumbnail));
        EXPECT_FALSE(QFileInfo::exists(document + ".tmp"));
    }
    // A thumbnail of another name lies beside the old one.
    const QString document = MakeArchive("shirt.zprj", original);
    ASSERT_TRUE(Tessaline::SaveThumbnailFile(document, MakeFile("shots/preview.png", "preview")));
    Entries expected = original;
    expected["preview.png"] = "preview";
    EXPECT_EQ(ArchiveEntries(document), expected);
    EXPECT_TRUE(SeenMessages().isEmpty());
    // Nothing of the unpacking is left in the temporary folders.
    const QDir temporary(Tessaline::GetTmpDirPath(false));
    EXPECT_TRUE(temporary.exists());
    EXPECT_EQ(temporary.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(ThumbnailFileTest, AZipDocumentThatCannotBeUnpackedStaysAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    QByteArray unsafe;
    {
        ZipTest::ArchiveBuilder builder(Path("unsafe.zip"));
        ASSERT_TRUE(builder.Add("garment.pac", "record"));
        ASSERT_TRUE(builder.Add("../outside.txt", "climbs out"));
        ASSERT_TRUE(builder.Close());
        unsafe = ReadFileBytes(Path("unsafe.zip"));
    }
    const QByteArray valid = ReadFileBytes(MakeArchive("valid.zip", {{"garment.pac", "record"}}));
    const Case cases[] = {
        {"damaged.zprj", "PK but nothing else of an archive", "Failed to load the file.. Unzip"},
        {"unsafe.zpac", unsafe, "Failed to load the file.. Unzip"},
        {"cut.zprj", valid.left(valid.size() - 10), "Failed to load the file.. Unzip"},
    };
    for (const Case& c : cases) {
        const QString document = MakeFile(c.name, c.bytes);
        const QString thumbnail = MakeFile("thumbnail.png", "new thumbnail");
        EXPECT_FALSE(Tessaline::SaveThumbnailFile(document, thumbnail)) << c.name;
        EXPECT_EQ(ReadFileBytes(document), c.bytes) << c.name;
        EXPECT_FALSE(QFileInfo::exists(document + ".tmp"));
        ASSERT_FALSE(SeenMessages().isEmpty()) << c.name;
        EXPECT_TRUE(SeenMessages().last().startsWith(c.message))
            << SeenMessages().last().toStdString();
        EXPECT_EQ(driver->SeenDialogs().back().type, 9);
    }
    EXPECT_FALSE(QFileInfo::exists(Tessaline::GetTmpDirPath(false) + "outside.txt"));
    // A missing document is not made up from the thumbnail alone.
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(Path("missing.zprj"), MakeFile("t.png", "t")));
    EXPECT_FALSE(QFileInfo::exists(Path("missing.zprj")));
}

TEST_F(ThumbnailFileTest, HiddenEntriesAndLongNamesStayInTheDocument)
{
    const QString longName = QString(200, 'n') + "/" + QString(150, 'm') + ".png";
    const Entries original = {
        {"garment.pac", "record"},
        {".settings", "hidden"},
        {".cache/", ""},
        {".cache/.state", "hidden below hidden"},
        {"textures/", ""},
        {"textures/.thumbs", "hidden in a folder"},
        {QString(200, 'n') + "/", ""},
        {longName, "long"},
    };
    const QString document = MakeArchive("coat.zprj", original);
    const QString thumbnail = MakeFile("shots/.thumbnail.png", "new thumbnail");
    ASSERT_TRUE(Tessaline::SaveThumbnailFile(document, thumbnail));
    Entries expected = original;
    expected[".thumbnail.png"] = "new thumbnail";
    EXPECT_EQ(ArchiveEntries(document), expected);
    EXPECT_FALSE(QFileInfo::exists(thumbnail));
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ThumbnailFileTest, AZipDocumentThatCannotBeWrittenAgainStaysAsItWasWithTheThumbnail)
{
    const QString document = MakeArchive("coat.zprj", {{"garment.pac", "record"}});
    const QByteArray before = ReadFileBytes(document);
    const QString thumbnail = MakeFile("thumbnail.png", "t");
    {
        // The new archive, one entry longer, fails mid-write.
        FileSizeLimit limit(before.size());
        EXPECT_FALSE(Tessaline::SaveThumbnailFile(document, thumbnail));
    }
    EXPECT_EQ(ReadFileBytes(document), before);
    EXPECT_EQ(ReadFileBytes(thumbnail), QByteArray("t"));
    EXPECT_EQ(SeenMessages(), QStringList({"Failed to save file."}));

    // A document that cannot be unpacked keeps the caller's thumbnail too.
    const QString damaged = MakeFile("damaged.zprj", "PK but nothing else of an archive");
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(damaged, thumbnail));
    EXPECT_EQ(ReadFileBytes(thumbnail), QByteArray("t"));

    // A thumbnail that is not there adds nothing.
    const QString other = MakeArchive("shirt.zprj", {{"garment.pac", "record"}});
    const QByteArray otherBefore = ReadFileBytes(other);
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(other, Path("no-thumbnail.png")));
    EXPECT_EQ(ReadFileBytes(other), otherBefore);
}

// The thumbnail-prefixed form as its readers expect it, built independently.
QByteArray PrefixedForm(const QByteArray& thumbnail, const QByteArray& document)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qint32(1000) << qint64(thumbnail.size()) << qint64(document.size());
    stream << quint32(thumbnail.size());
    stream.writeRawData(thumbnail.constData(), thumbnail.size());
    stream << quint32(document.size());
    stream.writeRawData(document.constData(), document.size());
    return bytes;
}

TEST_F(ThumbnailFileTest, OtherDocumentsGetTheThumbnailInFrontOfTheirBytes)
{
    const QString thumbnail = MakeFile("thumbnail.png", "0123456789");
    const QString document = MakeFile("garment.pac", "DOCUMENT-BYTES");
    // A file named like a leftover beside the document is not the writer's: it stays.
    MakeFile("garment.pac.tmp", QByteArray(500, 'z'));
    ASSERT_TRUE(Tessaline::SaveThumbnailFile(document, thumbnail));
    const QByteArray written = ReadFileBytes(document);
    EXPECT_EQ(written, PrefixedForm("0123456789", "DOCUMENT-BYTES"));
    EXPECT_EQ(written.left(20), QByteArray::fromHex("000003E8"
                                                    "000000000000000A"
                                                    "000000000000000E"));
    EXPECT_EQ(ReadFileBytes(document + ".tmp"), QByteArray(500, 'z'));
    EXPECT_EQ(QDir(sandbox.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "no temporary file is left beside the document";
    EXPECT_EQ(ReadFileBytes(thumbnail), QByteArray("0123456789"));

    // An empty document is stored with the length 0.
    const QString empty = MakeFile("empty.fab", QByteArray());
    ASSERT_TRUE(Tessaline::SaveThumbnailFile(empty, thumbnail));
    EXPECT_EQ(ReadFileBytes(empty), PrefixedForm("0123456789", QByteArray()));
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ThumbnailFileTest, OtherDocumentsStayAsTheyWereWhenAFileCannotBeRead)
{
    const QString document = MakeFile("garment.pac", "DOCUMENT-BYTES");
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(document, Path("no-thumbnail.png")));
    EXPECT_EQ(ReadFileBytes(document), QByteArray("DOCUMENT-BYTES"));
    EXPECT_FALSE(QFileInfo::exists(document + ".tmp"));
    const QString thumbnail = MakeFile("thumbnail.png", "0123456789");
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(Path("missing.pac"), thumbnail));
    EXPECT_FALSE(QFileInfo::exists(Path("missing.pac")));
    // A link in the document's place, of either form, is neither written through nor
    // replaced.
    for (const QString& name : {QString("garment.pac"), QString("coat.zpac")}) {
        const QString other =
            name == "coat.zpac" ? MakeArchive(name, {{"garment.pac", "record"}}) : document;
        const QByteArray before = ReadFileBytes(other);
        const QString link = Path("link-" + name);
        ASSERT_TRUE(QFile::link(other, link));
        EXPECT_FALSE(Tessaline::SaveThumbnailFile(link, MakeFile("t.png", "t")));
        EXPECT_EQ(ReadFileBytes(other), before);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_FALSE(Tessaline::SaveThumbnailFile(QString(), thumbnail));
}

TEST_F(ThumbnailFileTest, SidesOutsideTheLimitsAreReportedWithoutAskingTheHost)
{
    const QString png = Path("coat.png");
    const QSize sizes[] = {{0, 10}, {10, 0}, {4097, 10}, {10, 4097}, {-5, -5}};
    for (const QSize& size : sizes) {
        EXPECT_FALSE(Tessaline::SaveThumbnail(png, size.width(), size.height()));
        ASSERT_FALSE(SeenMessages().isEmpty());
        EXPECT_EQ(SeenMessages().last(),
                  QString("Boundary Error for parameters while saving thumbnail image - file "
                          "path:%1, width: %2, height: %3")
                      .arg(png)
                      .arg(size.width())
                      .arg(size.height()));
    }
    EXPECT_EQ(SeenMessages().size(), 5);
    EXPECT_TRUE(frame.asked.empty());
    EXPECT_FALSE(QFileInfo::exists(png));

    // The largest size is asked of the host as it is.
    frame.renders = false;
    EXPECT_FALSE(Tessaline::SaveThumbnail(png, 4096, 4096));
    ASSERT_EQ(frame.asked.size(), 1u);
    EXPECT_EQ(frame.asked[0], QSize(4096, 4096));
    EXPECT_FALSE(frame.flags[0]);
    EXPECT_FALSE(QFileInfo::exists(png));
}

TEST_F(ThumbnailFileTest, TheHostsRenderingIsWrittenAsPng)
{
    const QString png = Path("coat.png");
    ASSERT_TRUE(Tessaline::SaveThumbnail(png, 12, 7));
    const QImage written(png, "PNG");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(12, 7));
    EXPECT_EQ(written.pixel(3, 5), qRgb(60, 150, 90));
    EXPECT_EQ(ReadFileBytes(png).left(4), QByteArray("\x89PNG"));
    EXPECT_TRUE(QDir(sandbox.path()).entryList(QDir::Files) == QStringList({"coat.png"}));
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ThumbnailFileTest, NoThumbnailWithoutAPlaceAHostOrAPicture)
{
    EXPECT_FALSE(Tessaline::SaveThumbnail(QString(), 10, 10));
    EXPECT_FALSE(Tessaline::SaveThumbnail(Path("no/such/folder/coat.png"), 10, 10));
    EXPECT_TRUE(frame.asked.empty());
    frame.renders = false;
    EXPECT_FALSE(Tessaline::SaveThumbnail(Path("coat.png"), 10, 10));
    EXPECT_EQ(frame.asked.size(), 1u);
    frame.renders = true;
    Tessaline::Library::GetInstance()->SetMainFrameBase(nullptr);
    EXPECT_FALSE(Tessaline::SaveThumbnail(Path("coat.png"), 10, 10));
    EXPECT_FALSE(QFileInfo::exists(Path("coat.png")));
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ThumbnailFileTest, ThumbnailImagesLieBesideProjectsGarmentsAndBlockLibraries)
{
    for (const QString name : {"a.zprj", "b.ZPAC", "c.zblc"}) {
        QString document = MakeFile(name, "document");
        ASSERT_TRUE(Tessaline::SaveThumbnailImage(document, 8, 8)) << name.toStdString();
        EXPECT_FALSE(QImage(QFileInfo(document).path() + "/" +
                            QFileInfo(document).completeBaseName() + ".png")
                         .isNull())
            << name.toStdString();
    }
    for (const QString name : {"d.pac", "e.avt", "f"}) {
        QString document = MakeFile(name, "document");
        EXPECT_FALSE(Tessaline::SaveThumbnailImage(document, 8, 8)) << name.toStdString();
    }
    QString none;
    EXPECT_FALSE(Tessaline::SaveThumbnailImage(none, 8, 8));
    EXPECT_EQ(frame.asked.size(), 3u);
}
