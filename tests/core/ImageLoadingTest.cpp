#include "core/image/ImageLoading.h"

#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <memory>

using QorTestSupport::DialogDriver;
using Tessaline::LoadBufImageAndConvertFromFreeImageToQPixmap;
using Tessaline::LoadImageAndConvertFromFreeImageToQPixmap;

// Opaque, every pixel different, top and bottom rows unlike each other: a picture read
// upside down or with swapped channels does not compare equal.
QImage OpaquePattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 40) % 256, (y * 90) % 256, (x * 7 + y * 3) % 256));
    }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage PixmapPixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

struct ImageLoadingTest : QorTestSupport::MessageSandboxTest {
    QString MakeFile(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(Path(name), bytes));
        return Path(name);
    }
    QStringList SeenMessages() const
    {
        QStringList messages;
        for (const DialogDriver::Seen& seen : driver->SeenDialogs())
            messages << seen.message;
        return messages;
    }
};

TEST_F(ImageLoadingTest, FilesAndBytesLoadTopDownWithTheirColours)
{
    const QImage image = OpaquePattern(7, 5);
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    struct Case {
        const char* format;
        QImage picture;
    };
    // A picture of one pixel comes out of the mirroring unchanged, sharing the decoded bytes.
    const Case cases[] = {
        {"PNG", image}, {"BMP", image}, {"PNG", indexed}, {"PNG", OpaquePattern(1, 1)}};
    for (const Case& c : cases) {
        const QByteArray bytes = Encoded(c.picture, c.format);
        const QImage expected = c.picture.convertToFormat(QImage::Format_ARGB32);
        QPixmap fromFile;
        ASSERT_TRUE(LoadImageAndConvertFromFreeImageToQPixmap(
            fromFile, MakeFile(QStringLiteral("picture.") + c.format, bytes)))
            << c.format;
        EXPECT_EQ(PixmapPixels(fromFile), expected) << c.format;
        QByteArray held = bytes;
        QPixmap fromBytes;
        ASSERT_TRUE(LoadBufImageAndConvertFromFreeImageToQPixmap(fromBytes, &held)) << c.format;
        EXPECT_EQ(PixmapPixels(fromBytes), expected) << c.format;
    }
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ImageLoadingTest, LargePicturesAreScaledToTheSideLimitKeepingTheirShape)
{
    struct Case {
        int width, height;
        QSize loaded;
    };
    const Case cases[] = {
        {5000, 50, QSize(4096, 40)},
        {30, 6000, QSize(20, 4096)},
        {4096, 12, QSize(4096, 12)},
        // A very thin picture keeps one pixel across.
        {9000, 1, QSize(4096, 1)},
    };
    for (const Case& c : cases) {
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 50));
        QByteArray bytes = Encoded(image, "PNG");
        QPixmap fromFile;
        ASSERT_TRUE(LoadImageAndConvertFromFreeImageToQPixmap(
            fromFile, MakeFile(QStringLiteral("large.png"), bytes)));
        EXPECT_EQ(fromFile.size(), c.loaded) << c.width << "x" << c.height;
        QPixmap fromBytes;
        ASSERT_TRUE(LoadBufImageAndConvertFromFreeImageToQPixmap(fromBytes, &bytes));
        EXPECT_EQ(fromBytes.size(), c.loaded);
        EXPECT_EQ(PixmapPixels(fromBytes).pixel(c.loaded.width() / 2, c.loaded.height() / 2),
                  qRgb(200, 100, 50));
    }
}

TEST_F(ImageLoadingTest, AnXtexFileIsNotLoadedAndNothingIsShown)
{
    const QString path = MakeFile("material.xtex", Encoded(OpaquePattern(2, 2), "PNG"));
    QPixmap pixmap;
    EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(pixmap, path));
    EXPECT_TRUE(pixmap.isNull());
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ImageLoadingTest, UnknownTypesAreToldOnlyWhenAsked)
{
    const QString path = MakeFile("notes.png", "only words, no picture");
    QByteArray bytes("only words, no picture");
    QPixmap pixmap;
    EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(pixmap, path, false));
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes, false));
    EXPECT_TRUE(SeenMessages().isEmpty());

    EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(pixmap, path));
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes));
    EXPECT_EQ(SeenMessages(), QStringList({"Unsupported Image file type : " + path,
                                           "Unsupported Image file type"}));
    EXPECT_TRUE(pixmap.isNull());
}

TEST_F(ImageLoadingTest, AKnownTypeThatCannotBeLoadedIsAnErrorForFilesAlways)
{
    // A PNG signature and header cut short.
    QByteArray bytes = Encoded(OpaquePattern(16, 16), "PNG").left(30);
    const QString path = MakeFile("cut.png", bytes);
    QPixmap pixmap;
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes, false));
    EXPECT_TRUE(SeenMessages().isEmpty());
    EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(pixmap, path, false));
    EXPECT_EQ(SeenMessages(), QStringList({"Image loading error"}));
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes, true));
    EXPECT_EQ(SeenMessages(), QStringList({"Image loading error", "Image loading error"}));
    ASSERT_EQ(driver->SeenDialogs().size(), 2u);
    EXPECT_EQ(driver->SeenDialogs()[1].type, 9);
    EXPECT_TRUE(pixmap.isNull());
}

TEST_F(ImageLoadingTest, HeadersClaimingHugePicturesAreNotDecoded)
{
    // Raw pixel maps whose few bytes claim 1.08 GB, and 0.7 GB from a file of 20 bytes:
    // decoding them would take that memory and half a minute each.
    const QByteArray headers[] = {"P6\n19000 19000\n255\nabc", "P6\n365 636556\n255\nab"};
    for (const QByteArray& header : headers) {
        driver = std::make_unique<DialogDriver>("Cancel");
        QByteArray bytes = header;
        QPixmap pixmap;
        EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(
            pixmap, MakeFile(QStringLiteral("huge.ppm"), header), false));
        EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes, true));
        EXPECT_EQ(SeenMessages(), QStringList({"Image loading error", "Image loading error"}));
        EXPECT_TRUE(pixmap.isNull());
    }
}

// An icon file of one picture: the directory entry says 4 x 4 pixels, the bitmap info
// header gives width, doubled height and depth.
QByteArray IconFile(int width, int doubledHeight, int depth)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << quint16(1) << quint16(1);
    stream << quint8(4) << quint8(4) << quint8(0) << quint8(0) << quint16(1) << quint16(depth)
           << quint32(40 + 64) << quint32(22);
    stream << quint32(40) << qint32(width) << qint32(doubledHeight) << quint16(1) << quint16(depth);
    for (int i = 0; i < 6 + 16; ++i)
        stream << quint32(0);
    return bytes;
}

QByteArray FreeImageEncoded(FREE_IMAGE_FORMAT kind)
{
    FIBITMAP* bitmap = FreeImage_Allocate(4, 4, 24);
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    BYTE* data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(kind, bitmap, memory, 0) &&
        FreeImage_AcquireMemory(memory, &data, &size))
        bytes = QByteArray(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

TEST_F(ImageLoadingTest, PicturesOfRefusedKindsOrHeadersAreNotDecoded)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message; // of the bytes, shown when asked
    };
    const Case cases[] = {
        // FreeImage reads a header of 8 bits and would decode 64 past its bitmap.
        {"depth64.ico", IconFile(4, 8, 64), "Image loading error"},
        {"empty.ico", IconFile(0, 8, 8), "Image loading error"},
        {"flat.ico", IconFile(4, 1, 8), "Image loading error"},
        // A screen of 0 x 7 pixels, and 65535 x 65535 pixels from 13 bytes.
        {"empty.gif", QByteArray("GIF89a\0\0\x07\0\0\0\0", 13), "Image loading error"},
        {"huge.gif", QByteArray("GIF89a\xff\xff\xff\xff\0\0\0", 13), "Image loading error"},
        // An uncompressed raster of 4112 x 4112 pixels of 16 bits in 18 bytes.
        {"truncated.tga", QByteArray("\0\0\x02\0\0\0\0\0\0\0\0\0\x10\x10\x10\x10\x10\0", 18),
         "Image loading error"},
        {"picture.webp", FreeImageEncoded(FIF_WEBP), "Unsupported Image file type"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
        driver = std::make_unique<DialogDriver>("Cancel");
        QByteArray bytes = c.bytes;
        QPixmap pixmap;
        EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes, true)) << c.name;
        EXPECT_EQ(SeenMessages(), QStringList(c.message)) << c.name;
        driver = std::make_unique<DialogDriver>("Cancel");
        EXPECT_FALSE(LoadImageAndConvertFromFreeImageToQPixmap(
            pixmap, MakeFile(QString::fromLatin1(c.name), c.bytes), false))
            << c.name;
        EXPECT_TRUE(pixmap.isNull()) << c.name;
    }
}

TEST_F(ImageLoadingTest, IconsOfEveryBitmapDepthLoad)
{
    for (int depth : {8, 24, 32}) {
        QByteArray bytes = IconFile(4, 8, depth);
        QPixmap pixmap;
        EXPECT_TRUE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &bytes)) << depth;
        EXPECT_EQ(pixmap.size(), QSize(4, 4)) << depth;
    }
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ImageLoadingTest, NoBytesLoadNothing)
{
    QPixmap pixmap;
    QByteArray null;
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, nullptr));
    EXPECT_FALSE(LoadBufImageAndConvertFromFreeImageToQPixmap(pixmap, &null));
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ImageLoadingTest, ScaledPixmapsKeepTheAspectRatioOfPicturesAndFillTheSizeWithSvg)
{
    const QString picture = MakeFile("wide.png", Encoded(OpaquePattern(200, 100), "PNG"));
    EXPECT_EQ(Tessaline::GetScaledPixmap(QSize(50, 50), picture).size(), QSize(50, 25));

    // A red square in the middle third of a 30 x 30 drawing.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'>"
                           "<rect x='10' y='10' width='10' height='10' fill='#ff0000'/></svg>";
    const QString icon = MakeFile("icon.svg", svg);
    const QString other = MakeFile("icon.txt", svg);
    for (const QPixmap& pixmap : {Tessaline::GetScaledPixmap(QSize(60, 60), icon),
                                  Tessaline::GetScaledPixmapFromSvgFile(QSize(60, 60), other)}) {
        ASSERT_EQ(pixmap.size(), QSize(60, 60));
        const QImage pixels = PixmapPixels(pixmap);
        EXPECT_EQ(qAlpha(pixels.pixel(2, 2)), 0);
        EXPECT_EQ(qAlpha(pixels.pixel(57, 57)), 0);
        EXPECT_EQ(pixels.pixel(30, 30), qRgb(255, 0, 0));
        EXPECT_EQ(qAlpha(pixels.pixel(22, 22)), 255);
    }
    EXPECT_TRUE(Tessaline::GetScaledPixmap(QSize(50, 50), QString()).isNull());
    EXPECT_TRUE(Tessaline::GetScaledPixmapFromSvgFile(QSize(50, 50), QString()).isNull());
}
