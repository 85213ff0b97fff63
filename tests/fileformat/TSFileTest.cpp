// The document container reader: kind recognition, the header fields by version, the
// regions, the three ways of opening a file, and headers whose numbers claim more than the
// file holds.
#include "fileformat/TSFile.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Tessaline;

namespace {

// The bytes of a container, built field by field as the format lays them out.
struct ContainerBytes {
    unsigned kind = TSFILE_ZPAC;
    std::uint32_t version = 5;
    QByteArray userID = "designer-station";
    QByteArray productName = "QorScene";
    std::uint32_t productVersion[4] = {1, 2, 3, 4};
    // Regions in the order they follow the header; an empty region is absent.
    QByteArray thumbnail, front, left, back, fabricThumbnail, topstitchFront, topstitchBack;
    QByteArray description, content;
    std::vector<std::pair<QByteArray, QByteArray>> fabricInformation;
    // Bytes after the version 5 fields, as a newer version would add them.
    QByteArray newerFields;

    QByteArray Build() const
    {
        QByteArray header;
        const auto u32 = [](QByteArray& out, std::uint32_t value) {
            char bytes[4];
            qToLittleEndian(value, bytes);
            out.append(bytes, 4);
        };
        const auto string = [&](QByteArray& out, const QByteArray& text) {
            u32(out, std::uint32_t(text.size()));
            out.append(text);
        };
        // Two passes: the first measures the header, the second fills the offsets.
        QByteArray result;
        for (int pass = 0; pass < 2; ++pass) {
            std::uint32_t offset = std::uint32_t(24 + header.size());
            const auto region = [&](QByteArray& out, const QByteArray& bytes) {
                u32(out, bytes.isEmpty() ? 0 : offset);
                u32(out, std::uint32_t(bytes.size()));
                offset += std::uint32_t(bytes.size());
            };
            QByteArray fields;
            QByteArray thumbnailPair, contentPair;
            region(thumbnailPair, thumbnail);
            QByteArray previews;
            for (const QByteArray* image : {&front, &left, &back})
                region(previews, *image);
            QByteArray fabricPair;
            region(fabricPair, fabricThumbnail);
            QByteArray topstitch;
            region(topstitch, topstitchFront);
            region(topstitch, topstitchBack);
            QByteArray descriptionPair;
            region(descriptionPair, description);
            region(contentPair, content);
            fields += thumbnailPair + contentPair;
            fields.append(QByteArray(8 + 4 + 8 + 4, '\0'));
            string(fields, userID);
            for (int i = 0; i < 3; ++i)
                string(fields, QByteArray());
            string(fields, productName);
            for (std::uint32_t number : productVersion)
                u32(fields, number);
            if (version >= 2)
                fields += previews;
            if (version >= 3) {
                fields += fabricPair;
                u32(fields, std::uint32_t(fabricInformation.size()));
                for (const auto& entry : fabricInformation) {
                    string(fields, entry.first);
                    string(fields, entry.second);
                }
            }
            if (version >= 4)
                fields += topstitch;
            if (version >= 5)
                fields += descriptionPair;
            fields += newerFields;
            header = fields;
        }
        const TSFileKind::Signature signature = TSFileKind::SignatureOf(kind);
        result.append(signature.data(), TSFileKind::kSignatureBytes);
        u32(result, version);
        u32(result, std::uint32_t(header.size()));
        result += header;
        for (const QByteArray* bytes : {&thumbnail, &front, &left, &back, &fabricThumbnail,
                                        &topstitchFront, &topstitchBack, &description, &content})
            result += *bytes;
        return result;
    }
};

QByteArray Png(QColor colour, int size = 4)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor CentreOf(const QPixmap& image)
{
    return image.toImage().pixelColor(image.width() / 2, image.height() / 2);
}

class TSFileTest : public ::testing::Test {
  protected:
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("file.zpac"))
    {
        const QString path = m_Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_Folder;
};

TEST_F(TSFileTest, KindsAreRecognisedByTheirSignature)
{
    const auto withTail = [](unsigned kind, const char* tail) {
        TSFileKind::Signature signature = TSFileKind::SignatureOf(kind);
        std::memcpy(signature.data() + 13, tail, 3);
        return signature;
    };
    const struct {
        const char* what;
        TSFileKind::Signature signature;
        int kind;
    } cases[] = {
        {"garment", TSFileKind::SignatureOf(TSFILE_ZPAC), TSFILE_ZPAC},
        {"avatar", TSFileKind::SignatureOf(TSFILE_AVT), TSFILE_AVT},
        {"button head", TSFileKind::SignatureOf(TSFILE_BTN), TSFILE_BTN},
        // The short signatures end at their zero byte; what follows is not compared.
        {"block library, other tail", withTail(TSFILE_ZBLC, "xyz"), TSFILE_ZBLC},
        {"simulation package, other tail", withTail(TSFILE_SAMD, "\0\0\0"), TSFILE_SAMD},
        // The rest signature has its zero byte at 13 and is compared in full.
        {"rest, stored", TSFileKind::SignatureOf(TSFILE_ZREST), TSFILE_ZREST},
        {"rest, other tail", withTail(TSFILE_ZREST, "\0 T"), -1},
        {"no kind", withTail(TSFILE_ZPAC, "ABC"), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSFileKind::Recognise(c.signature.data()), c.kind) << c.what;
    EXPECT_EQ(std::string(TSFileKind::SignatureOf(TSFILE_ZPAC).data(), 16), " ZPAC       QOR ");
}

TEST_F(TSFileTest, AVersionFiveHeaderIsReadInFull)
{
    ContainerBytes bytes;
    bytes.kind = TSFILE_FAB;
    bytes.thumbnail = Png(Qt::red);
    bytes.fabricThumbnail = Png(Qt::green);
    bytes.content = "fabric content";
    // Keys stored in ascending order; a repeated key keeps its last value.
    bytes.fabricInformation = {{"Fibre", "Cotton"}, {"Weight", "120"}, {"Weight", "140"}};
    const QString path = Write(bytes.Build());

    TSFile container(path, TSFILE_USING_QFILE, TSFILE_ZPAC, QStringLiteral("r"));
    ASSERT_TRUE(container.HasHeader());
    EXPECT_EQ(container.GetType(), unsigned(TSFILE_FAB));
    EXPECT_EQ(container.GetVersion(), 5u);
    EXPECT_EQ(container.GetUserID(), QStringLiteral("designer-station"));
    EXPECT_EQ(container.GetProductName(), QStringLiteral("QorScene"));
    std::uint32_t version[4] = {};
    container.GetProductVersion(version[0], version[1], version[2], version[3]);
    EXPECT_EQ(std::vector<std::uint32_t>(version, version + 4),
              (std::vector<std::uint32_t>{1, 2, 3, 4}));
    ASSERT_TRUE(container.HasFabricInfo());
    const QMap<QString, QString> info = container.GetFabricInformation();
    EXPECT_EQ(info.value(QStringLiteral("Weight")), QStringLiteral("140"));
    EXPECT_EQ(info.size(), 2);
    QByteArray content;
    ASSERT_TRUE(container.GetFileContent(&content));
    EXPECT_EQ(content, QByteArray("fabric content"));
    QPixmap image;
    ASSERT_TRUE(container.GetFabricThumbnailImage(&image));
    EXPECT_EQ(CentreOf(image), QColor(Qt::green));
    ASSERT_TRUE(container.GetThumnailImage(&image));
    EXPECT_EQ(CentreOf(image), QColor(Qt::red));
}

TEST_F(TSFileTest, FieldsOfLaterVersionsAreAbsentAndPreviewsFallBackToTheThumbnail)
{
    ContainerBytes bytes;
    bytes.thumbnail = Png(Qt::red);
    bytes.front = Png(Qt::blue);
    bytes.left = Png(Qt::blue);
    bytes.back = Png(Qt::blue);
    bytes.content = "garment";
    const struct {
        std::uint32_t version;
        unsigned kind;
        bool previews;
    } cases[] = {{1, TSFILE_ZPAC, false},
                 {2, TSFILE_ZPAC, true},
                 {5, TSFILE_ZPAC, true},
                 // A version above 5 adds fields this reader skips.
                 {7, TSFILE_ZPAC, true},
                 {2, TSFILE_FAB, false}};
    for (const auto& c : cases) {
        bytes.version = c.version;
        bytes.kind = c.kind;
        bytes.fabricInformation = {{"Fibre", "Wool"}};
        bytes.newerFields = c.version > 5 ? QByteArray(40, '\x7f') : QByteArray();
        TSFile container(Write(bytes.Build()), TSFILE_USING_QFILE);
        ASSERT_TRUE(container.HasHeader()) << c.version;
        EXPECT_EQ(container.HasPreviewImage(), c.previews) << c.version;
        QPixmap image;
        if (c.kind == TSFILE_ZPAC) {
            ASSERT_TRUE(container.GetPreviewFrontImage(image)) << c.version;
            EXPECT_EQ(CentreOf(image), QColor(c.previews ? Qt::blue : Qt::red)) << c.version;
        }
        // Fabric information starts with version 3.
        EXPECT_FALSE(container.HasFabricInfo()) << c.version;
        QByteArray content;
        ASSERT_TRUE(container.GetFileContent(&content)) << c.version;
        EXPECT_EQ(content, QByteArray("garment")) << c.version;
    }
}

TEST_F(TSFileTest, TrimsNeedOnlyTheirFrontPreview)
{
    ContainerBytes bytes;
    bytes.front = Png(Qt::blue);
    for (unsigned kind : {unsigned(TSFILE_TRM), unsigned(TSFILE_ZPAC)}) {
        bytes.kind = kind;
        TSFile container(Write(bytes.Build()), TSFILE_USING_QFILE);
        EXPECT_EQ(container.HasPreviewImage(), kind == TSFILE_TRM) << kind;
    }
}

TEST_F(TSFileTest, AFileWithoutAKnownSignatureHasNoHeader)
{
    for (const QByteArray& bytes : {QByteArray("old garment record of an earlier release"),
                                    QByteArray(" ZPAC"), QByteArray()}) {
        const QString path = Write(bytes);
        TSFile container(path, TSFILE_USING_QFILE);
        EXPECT_FALSE(container.HasHeader());
        EXPECT_EQ(container.GetType(), TSFile::kUnknownType);
        QByteArray content;
        EXPECT_FALSE(container.GetFileContent(&content));
        TSFile streamed(path, TSFILE_USING_FILEPOINTER);
        FILE* file = nullptr;
        EXPECT_FALSE(streamed.GetFilePointer(&file));
    }
}

TEST_F(TSFileTest, StreamedContentIsHandedOutAtItsStartEveryTime)
{
    ContainerBytes bytes;
    bytes.kind = TSFILE_POS;
    bytes.thumbnail = Png(Qt::red);
    bytes.content = "pose payload";
    const QString path = Write(bytes.Build());
    const auto readContent = [](TSFile& container) {
        FILE* file = nullptr;
        if (!container.GetFilePointer(&file))
            return std::string();
        char text[12] = {};
        return std::string(text, std::fread(text, 1, sizeof text, file));
    };
    TSFile byPath(path, TSFILE_USING_FILEPOINTER);
    EXPECT_EQ(readContent(byPath), "pose payload");
    EXPECT_EQ(readContent(byPath), "pose payload");
    // The whole-content reader is not for streamed containers.
    QByteArray whole;
    EXPECT_FALSE(byPath.GetFileContent(&whole));

    TSFile adopted(std::fopen(QFile::encodeName(path).constData(), "rb"));
    ASSERT_TRUE(adopted.HasHeader());
    EXPECT_EQ(adopted.GetType(), unsigned(TSFILE_POS));
    EXPECT_EQ(readContent(adopted), "pose payload");
}

TEST_F(TSFileTest, HeaderNumbersBeyondTheFileReadAsCutShort)
{
    const QByteArray valid = [] {
        ContainerBytes bytes;
        bytes.kind = TSFILE_FAB;
        bytes.fabricInformation = {{"Fibre", "Silk"}};
        bytes.content = "fabric";
        return bytes.Build();
    }();
    const auto patched = [&](int offset, std::uint32_t value, int keep = -1) {
        QByteArray bytes = valid.left(keep < 0 ? valid.size() : keep);
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    // The user identifier's length is at offset 64; the fabric count follows the strings,
    // the four version numbers, the three preview pairs and the fabric thumbnail pair.
    const int fabricCount = 64 + 4 + 16 + 3 * 4 + 8 + 16 + 24 + 8;
    const struct {
        const char* what;
        QByteArray bytes;
        bool header;
        bool content;
    } cases[] = {
        {"a 24-byte file claiming a 2 GiB header", patched(20, 0x7fffffffu, 24), true, false},
        {"a negative header length", patched(20, 0x80000000u), false, false},
        {"a string longer than the file", patched(64, 0xfffffff0u), true, true},
        {"four billion fabric entries", patched(fabricCount, 0xffffffffu), true, true},
        {"content beyond the file", patched(36, 0xffffff00u), true, false},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.bytes);
        for (unsigned via : {unsigned(TSFILE_USING_QFILE), unsigned(TSFILE_USING_FILEPOINTER)}) {
            TSFile container(path, via);
            EXPECT_EQ(container.HasHeader(), c.header) << c.what;
            EXPECT_LE(container.GetFabricInformation().size(), 1) << c.what;
        }
        TSFile container(path, TSFILE_USING_QFILE);
        QByteArray content;
        EXPECT_EQ(container.GetFileContent(&content), c.content) << c.what;
    }
}

TEST_F(TSFileTest, AStreamedWriteReadsBack)
{
    const QString path = m_Folder.filePath(QStringLiteral("pose.pos"));
    {
        TSFile container(path, TSFILE_USING_FILEPOINTER, TSFILE_POS, QStringLiteral("w"));
        QPixmap thumbnail(8, 8);
        thumbnail.fill(Qt::red);
        container.SetThumbnailImage(thumbnail);
        container.SetThumbnailImage(QPixmap());
        FILE* file = nullptr;
        ASSERT_TRUE(container.GetFilePointer(&file));
        // A write mode container gives no whole content.
        QByteArray none;
        EXPECT_FALSE(container.GetFileContent(&none));
        std::fputs("pose payload", file);
        ASSERT_TRUE(container.SaveFile(file));
    }
    TSFile container(path, TSFILE_USING_QFILE);
    ASSERT_TRUE(container.HasHeader());
    EXPECT_EQ(container.GetType(), unsigned(TSFILE_POS));
    EXPECT_EQ(container.GetVersion(), TSFile::kCurrentVersion);
    QByteArray content;
    ASSERT_TRUE(container.GetFileContent(&content));
    EXPECT_EQ(content, QByteArray("pose payload"));
    QPixmap thumbnail;
    ASSERT_TRUE(container.GetThumnailImage(&thumbnail));
    EXPECT_EQ(CentreOf(thumbnail), QColor(Qt::red));
}

} // namespace

namespace {

// The header of the file at path, read whole.
struct ReadBack {
    explicit ReadBack(const QString& path) : container(path, TSFILE_USING_QFILE)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
    std::uint32_t U32At(int offset) const
    {
        return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
    }
    TSFile container;
    QByteArray bytes;
};

QPixmap Filled(QColor colour)
{
    QPixmap image(6, 6);
    image.fill(colour);
    return image;
}

TEST_F(TSFileTest, AWholeSaveLaysOutOnlyTheRegionsTheKindCarries)
{
    const QByteArray content("zip content");
    const auto save = [&](const QString& name, unsigned kind, const auto& fill) {
        const QString path = m_Folder.filePath(name);
        TSFile container(path, TSFILE_USING_QFILE, kind, QStringLiteral("w"));
        container.SetThumbnailImage(Filled(Qt::red));
        fill(container);
        EXPECT_TRUE(container.SetFileContent(&content));
        EXPECT_TRUE(container.SaveFile());
        return path;
    };
    // A zipped fabric carries no thumbnail: the content follows the header directly.
    {
        ReadBack file(save(QStringLiteral("a.zfab"), TSFILE_ZFAB, [](TSFile&) {}));
        EXPECT_EQ(file.U32At(28), 0u);
        EXPECT_EQ(file.U32At(32), 24 + file.U32At(20));
        QByteArray read;
        ASSERT_TRUE(file.container.GetFileContent(&read));
        EXPECT_EQ(read, content);
    }
    // A fabric without fabric information has no fabric thumbnail region.
    {
        QPixmap fabricThumbnail = Filled(Qt::green);
        ReadBack file(save(QStringLiteral("a.fab"), TSFILE_FAB,
                           [&](TSFile& c) { c.SetFabricThumbnailImage(&fabricThumbnail); }));
        QPixmap image;
        EXPECT_FALSE(file.container.GetFabricThumbnailImage(&image));
        ASSERT_TRUE(file.container.GetThumnailImage(&image));
        EXPECT_EQ(CentreOf(image), QColor(Qt::red));
    }
    // With fabric information it has, and the entries read back.
    {
        QPixmap fabricThumbnail = Filled(Qt::green);
        ReadBack file(save(QStringLiteral("b.fab"), TSFILE_FAB, [&](TSFile& c) {
            c.SetFabricThumbnailImage(&fabricThumbnail);
            c.SetFabricInformation({{QStringLiteral("Fibre"), QStringLiteral("Linen")}});
        }));
        EXPECT_TRUE(fabricThumbnail.isNull()); // taken by the container
        QPixmap image;
        ASSERT_TRUE(file.container.GetFabricThumbnailImage(&image));
        EXPECT_EQ(CentreOf(image), QColor(Qt::green));
        EXPECT_EQ(file.container.GetFabricInformation().value(QStringLiteral("Fibre")),
                  QStringLiteral("Linen"));
    }
    // A garment without camera previews records empty pairs one after the other, and a
    // description beyond ASCII takes its UTF-8 bytes.
    {
        const std::string description = "[ \"Bl\xc3\xa5 jersey\" ]";
        ReadBack file(save(QStringLiteral("a.zpac"), TSFILE_ZPAC,
                           [&](TSFile& c) { c.SetCustomerDescription(description); }));
        EXPECT_FALSE(file.container.HasPreviewImage());
        QPixmap image;
        ASSERT_TRUE(file.container.GetPreviewLeftImage(image));
        EXPECT_EQ(CentreOf(image), QColor(Qt::red)); // the thumbnail stands in
        QByteArray read;
        ASSERT_TRUE(file.container.GetFileContent(&read));
        EXPECT_EQ(read, content);
        EXPECT_EQ(file.bytes.right(content.size() + int(description.size())),
                  QByteArray::fromStdString(description) + content);
    }
}

TEST_F(TSFileTest, OverwritingKeepsTheCreationDetails)
{
    const QString path = m_Folder.filePath(QStringLiteral("keep.zfab"));
    const QByteArray first("first"), second("second");
    {
        TSFile container(path, TSFILE_USING_QFILE, TSFILE_ZFAB, QStringLiteral("w"));
        container.SetFileContent(&first);
        ASSERT_TRUE(container.SaveFile());
    }
    // An old header with a creation time and identifier of its own.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        ASSERT_GT(bytes.size(), 48);
        char created[8];
        qToLittleEndian<std::int64_t>(1000, created);
        bytes.replace(40, 8, created, 8);
        file.seek(0);
        file.write(bytes);
    }
    TSFile before(path, TSFILE_USING_QFILE);
    const QString identifier = before.GetUserID();
    EXPECT_FALSE(identifier.isEmpty());
    {
        TSFile container(path, TSFILE_USING_QFILE, TSFILE_ZFAB, QStringLiteral("w"));
        container.SetFileContent(&second);
        ASSERT_TRUE(container.SaveFile());
    }
    TSFile after(path, TSFILE_USING_QFILE);
    EXPECT_EQ(after.GetCreatedTime(), 1000);
    EXPECT_GT(after.GetModifiedTime(), 1000);
    EXPECT_EQ(after.GetUserID(), identifier);
    QByteArray read;
    ASSERT_TRUE(after.GetFileContent(&read));
    EXPECT_EQ(read, second);
}

TEST_F(TSFileTest, WholeSavesRefuseTheWrongContainers)
{
    const QString path = m_Folder.filePath(QStringLiteral("refused.zpac"));
    TSFile streamed(path, TSFILE_USING_FILEPOINTER, TSFILE_ZPAC, QStringLiteral("w"));
    EXPECT_FALSE(streamed.SaveFile());
    TSFile noPath(QString(), TSFILE_USING_QFILE, TSFILE_ZPAC, QStringLiteral("w"));
    EXPECT_FALSE(noPath.SaveFile());
    const QByteArray content("x");
    TSFile reading(Write(ContainerBytes().Build()), TSFILE_USING_QFILE);
    EXPECT_FALSE(reading.SetFileContent(&content));
    EXPECT_FALSE(reading.SaveFile());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TSFileTest, ContentIsPackedFromFilesAndTheSourceRemoved)
{
    const QString source = m_Folder.filePath(QStringLiteral("record.txt"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garment record");
    }
    const QString path = m_Folder.filePath(QStringLiteral("packed.zpac"));
    TSFile container(path, TSFILE_USING_QFILE, TSFILE_ZPAC, QStringLiteral("w"));
    std::set<QString> none;
    EXPECT_FALSE(container.CreateContent(path, none));
    std::set<QString> files{source};
    ASSERT_TRUE(container.CreateContent(path, files));
    ASSERT_TRUE(container.SaveFile());
    TSFile read(path, TSFILE_USING_QFILE);
    QByteArray content;
    ASSERT_TRUE(read.GetFileContent(&content));
    EXPECT_TRUE(content.startsWith("PK\x03\x04"));
    EXPECT_TRUE(content.contains("record.txt"));
    EXPECT_TRUE(QFile::exists(source)); // the listed files stay; only the archive goes

    const QString loose = m_Folder.filePath(QStringLiteral("loose.bin"));
    {
        QFile file(loose);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
    }
    ASSERT_TRUE(container.CreateContent(loose));
    EXPECT_FALSE(QFile::exists(loose));
    EXPECT_FALSE(container.CreateContent(loose));
}

} // namespace
