#include "material/Image.h"
#include "material/ImageLibrary.h"

#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <vector>

using Tessaline::GetPowerOfTwo;
using Tessaline::Image;
using Tessaline::IsPowerOfTwo;

namespace {

// A 24-bit picture whose pixel (x, y) (y counted from the bottom row, as FreeImage keeps
// them) has blue x * 10, green y * 20 and red 7.
FIBITMAP* GradientBitmap(int width, int height, int bitsPerPixel = 24)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bitsPerPixel);
    const int bytes = bitsPerPixel / 8;
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            row[x * bytes + FI_RGBA_BLUE] = BYTE(x * 10);
            row[x * bytes + FI_RGBA_GREEN] = BYTE(y * 20);
            row[x * bytes + FI_RGBA_RED] = 7;
            if (bytes == 4)
                row[x * bytes + FI_RGBA_ALPHA] = 255;
        }
    }
    return bitmap;
}

struct ImageTest : QorTestSupport::MessageSandboxTest {
    // Saves the bitmap (and releases it) under name in the sandbox.
    QString Save(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const QString& name, int flags = 0)
    {
        const QString path = Path(name);
        EXPECT_TRUE(FreeImage_Save(format, bitmap, path.toLocal8Bit().constData(), flags))
            << name.toStdString();
        FreeImage_Unload(bitmap);
        return path;
    }
    // Writes a 9 x 2 picture over the file and dates it a minute ahead, so that it reads as
    // changed.
    void RewriteLarger(const QString& path)
    {
        FIBITMAP* larger = GradientBitmap(9, 2);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, larger, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(larger);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
    }
    QStringList SeenMessages() const
    {
        QStringList messages;
        for (const QorTestSupport::DialogDriver::Seen& seen : driver->SeenDialogs())
            messages << seen.message;
        return messages;
    }
};

TEST_F(ImageTest, LosslessFilesLoadWithTheirBytesAndRowsPaddedToFourBytes)
{
    // Five pixels of three bytes make rows of 15 bytes, padded to 16.
    struct Case {
        FREE_IMAGE_FORMAT format;
        const char* name;
    };
    const Case cases[] = {
        {FIF_PNG, "p.png"}, {FIF_BMP, "p.bmp"}, {FIF_TIFF, "p.tif"}, {FIF_TARGA, "p.tga"}};
    for (const Case& c : cases) {
        const QString path = Save(GradientBitmap(5, 3), c.format, QString::fromLatin1(c.name));
        Image image(path);
        ASSERT_TRUE(image.IsValid()) << c.name;
        EXPECT_EQ(image.GetImageType(), Tessaline::IMAGE_TYPE_FROM_FILE);
        EXPECT_EQ(image.GetWidth(), 5);
        EXPECT_EQ(image.GetHeight(), 3);
        EXPECT_EQ(image.GetBPP(), 24u) << c.name;
        EXPECT_EQ(image.GetDescription().GetTextureFormat(), Tessaline::TEXTURE_FORMAT_RGB8);
        ASSERT_EQ(image.GetPitch(), 16u) << c.name;
        ASSERT_EQ(image.GetPixels().size(), 48u);
        EXPECT_EQ(image.GetBitmapFilePath(), QFileInfo(path).absoluteFilePath());
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const unsigned char* pixel = &image.GetPixels()[size_t(y) * 16 + size_t(x) * 3];
                EXPECT_EQ(pixel[0], x * 10) << c.name << " " << x << "," << y;
                EXPECT_EQ(pixel[1], y * 20) << c.name << " " << x << "," << y;
                EXPECT_EQ(pixel[2], 7) << c.name;
            }
        }
    }
}

TEST_F(ImageTest, JpegLoadsAsTwentyFourBitsWithNearColours)
{
    FIBITMAP* bitmap = FreeImage_Allocate(16, 16, 24);
    RGBQUAD colour{40, 120, 200, 0};
    FreeImage_FillBackground(bitmap, &colour);
    Image image(Save(bitmap, FIF_JPEG, "p.jpg", JPEG_QUALITYSUPERB));
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBPP(), 24u);
    const unsigned char* pixel = &image.GetPixels()[8 * image.GetPitch() + 8 * 3];
    EXPECT_NEAR(pixel[0], 40, 4);
    EXPECT_NEAR(pixel[1], 120, 4);
    EXPECT_NEAR(pixel[2], 200, 4);
}

TEST_F(ImageTest, DepthsAreBroughtToTwentyFourOrThirtyTwoBits)
{
    // A palette PNG with a transparent entry keeps its alpha; the same picture as GIF does
    // not; 16-bit grey becomes 24 bits.
    FIBITMAP* palette = FreeImage_Allocate(4, 4, 8);
    BYTE transparency[256];
    std::fill(std::begin(transparency), std::end(transparency), BYTE(255));
    transparency[0] = 0;
    FreeImage_SetTransparencyTable(palette, transparency, 256);
    FIBITMAP* gif = FreeImage_Clone(palette);
    const QString png = Save(palette, FIF_PNG, "palette.png");
    const QString gifPath = Save(gif, FIF_GIF, "palette.gif");
    FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, 4, 4, 16);
    const QString greyPath = Save(grey, FIF_PNG, "grey16.png");

    struct Case {
        QString path;
        unsigned bpp;
    };
    const Case cases[] = {{png, 32}, {gifPath, 24}, {greyPath, 24}};
    for (const Case& c : cases) {
        Image image(c.path);
        EXPECT_TRUE(image.IsValid()) << c.path.toStdString();
        EXPECT_EQ(image.GetBPP(), c.bpp) << c.path.toStdString();
        EXPECT_EQ(image.GetPitch() % 4, 0u);
        EXPECT_EQ(image.GetPixels().size(), size_t(image.GetPitch()) * 4);
    }
    EXPECT_TRUE(SeenMessages().isEmpty());
}

TEST_F(ImageTest, FortyEightBitPicturesAreRefusedWithAMessage)
{
    const QString path = Save(FreeImage_AllocateT(FIT_RGB16, 4, 4, 48), FIF_PNG, "rgb48.png");
    Image image(path);
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(image.GetPixels().empty());
    ASSERT_EQ(SeenMessages().size(), 1);
    EXPECT_EQ(SeenMessages().first(),
              "Failed to load the image file. 48-bit and 64-bit images are not supported.");
}

TEST_F(ImageTest, FilesThatCannotBeReadGiveAnInvalidPicture)
{
    // A bitmap header claiming 100000 x 100000 pixels is refused before anything is
    // decoded; garbage is no image; a missing file is no success.
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    header[10] = 54;
    header[14] = 40;
    const auto put32 = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put32(18, 100000);
    put32(22, 100000);
    header[26] = 1;
    header[28] = 24;
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(Path("huge.bmp"), header));
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(Path("garbage.png"), QByteArray(64, 'x')));

    for (const char* name : {"huge.bmp", "garbage.png"}) {
        Image image;
        EXPECT_TRUE(image.Load(Path(QString::fromLatin1(name)))) << name;
        EXPECT_FALSE(image.IsValid()) << name;
        EXPECT_TRUE(image.GetPixels().empty()) << name;
    }
    Image missing;
    EXPECT_FALSE(missing.Load(Path("missing.png")));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_FALSE(missing.Load(QString()));
}

TEST_F(ImageTest, AFailedRefillLeavesNothingOfTheEarlierPicture)
{
    const QString good = Save(GradientBitmap(5, 3), FIF_PNG, "good.png");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(Path("bad.png"), QByteArray(64, 'x')));
    Image image(good);
    ASSERT_TRUE(image.IsValid());
    image.Load(Path("bad.png"));
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(image.GetPixels().empty());
    EXPECT_EQ(image.GetThumbnail(), nullptr);
}

TEST_F(ImageTest, ArtworkExtensionsAreNotReadAsBitmaps)
{
    const QString good = Save(GradientBitmap(5, 3), FIF_PNG, "good.png");
    Image image(good);
    ASSERT_TRUE(image.IsValid());
    ASSERT_TRUE(QFile::copy(good, Path("art.PDF")));
    EXPECT_FALSE(image.Load(Path("art.PDF")));
    EXPECT_EQ(image.GetBitmapFilePath(), QFileInfo(good).absoluteFilePath());
    EXPECT_EQ(image.GetWidth(), 5);
}

TEST_F(ImageTest, ThumbnailsAreTwoHundredWideInThePictureProportions)
{
    struct Case {
        int width, height;
        QSize thumbnail;
    };
    const Case cases[] = {
        {300, 150, QSize(200, 100)}, {100, 400, QSize(200, 800)}, {1000, 10, QSize(200, 10)}};
    for (const Case& c : cases) {
        Image image(Save(GradientBitmap(c.width, c.height), FIF_BMP, "t.bmp"));
        ASSERT_NE(image.GetThumbnail(), nullptr);
        EXPECT_EQ(image.GetThumbnail()->size(), c.thumbnail) << c.width << "x" << c.height;
    }
}

TEST_F(ImageTest, SetThumbnailExchangesCopiesOrDetaches)
{
    Image image;
    QPixmap first(4, 4);
    image.SetThumbnail(&first);
    ASSERT_NE(image.GetThumbnail(), nullptr);
    EXPECT_EQ(image.GetThumbnail()->size(), QSize(4, 4));
    QPixmap second(8, 2);
    image.SetThumbnail(&second);
    EXPECT_EQ(image.GetThumbnail()->size(), QSize(8, 2));
    EXPECT_EQ(second.size(), QSize(4, 4));
    Image empty;
    empty.SetThumbnail(nullptr);
    ASSERT_NE(empty.GetThumbnail(), nullptr);
    EXPECT_TRUE(empty.GetThumbnail()->isNull());
}

TEST(ImageScalingTest, LargePicturesShrinkToTheLimitKeepingTheirShapeAndResolution)
{
    struct Case {
        int width, height, limit;
        int newWidth, newHeight;
        float scale;
    };
    const Case cases[] = {{5000, 2500, 4096, 4096, 2048, 0.8192f},
                          {2500, 5000, 4096, 2048, 4096, 0.8192f},
                          {4096, 4096, 4096, 4096, 4096, 1.f},
                          {50, 7, 40, 40, 5, 0.8f},
                          {900, 1, 40, 40, 1, 40.f / 900.f}};
    for (const Case& c : cases) {
        FIBITMAP* bitmap = FreeImage_Allocate(c.width, c.height, 8);
        FreeImage_SetDotsPerMeterX(bitmap, 5000);
        float scale = 0.f;
        FIBITMAP* result = Image::DownScalingFreeImageWithSize(bitmap, c.limit, &scale, 2);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(result)), c.newWidth) << c.width << "x" << c.height;
        EXPECT_EQ(int(FreeImage_GetHeight(result)), c.newHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale, c.scale);
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(result), 5000u);
        FreeImage_Unload(result);
    }
}

TEST(ImageScalingTest, PowersOfTwo)
{
    const std::pair<unsigned, unsigned> nearest[] = {{0, 0},      {2, 2},   {3, 4},
                                                     {5, 4},      {6, 8},   {700, 512},
                                                     {800, 1024}, {64, 64}, {1u << 31, 1u << 31}};
    for (const auto& [n, expected] : nearest)
        EXPECT_EQ(GetPowerOfTwo(n), expected) << n;
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_TRUE(IsPowerOfTwo(1));
    EXPECT_TRUE(IsPowerOfTwo(4096));
    EXPECT_FALSE(IsPowerOfTwo(6));

    FIBITMAP* bitmap = FreeImage_Allocate(700, 64, 24);
    bitmap = Image::MakePowerOfTwo(bitmap, 256, 2);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 256u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 64u);
    FreeImage_Unload(bitmap);
}

TEST(ImageScalingTest, MissingResolutionIsSeventyTwoDotsPerInch)
{
    FIBITMAP* bitmap = FreeImage_Allocate(2, 2, 24);
    FreeImage_SetDotsPerMeterX(bitmap, 0);
    FreeImage_SetDotsPerMeterY(bitmap, 3937);
    unsigned x = 0, y = 0;
    Image::GetDPIValues(bitmap, x, y);
    EXPECT_EQ(x, 2834u);
    EXPECT_EQ(y, 3937u);
    FreeImage_Unload(bitmap);
}

TEST_F(ImageTest, AChangedFileIsReadAgain)
{
    const QString path = Save(GradientBitmap(5, 3), FIF_PNG, "changing.png");
    Image image(path);
    EXPECT_FALSE(image.IsModified());
    std::vector<Image*> refreshed;
    image.Refresh(refreshed);
    EXPECT_TRUE(refreshed.empty());

    ASSERT_NO_FATAL_FAILURE(RewriteLarger(path));
    EXPECT_TRUE(image.IsModified());
    image.Refresh(refreshed);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(image.GetWidth(), 9);
    EXPECT_FALSE(image.IsModified());
}

TEST_F(ImageTest, NamesWithSpacesOrNonAsciiAreMovedToTheirDigest)
{
    const QString spaced = Save(GradientBitmap(2, 2), FIF_PNG, "my photo.png");
    Image image(spaced);
    image.SanitizeImagePath();
    EXPECT_FALSE(QFile::exists(spaced));
    const QString moved = image.GetBitmapFilePath();
    EXPECT_TRUE(QFile::exists(moved));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.png$"))
                    .match(QFileInfo(moved).fileName())
                    .hasMatch())
        << moved.toStdString();
    EXPECT_EQ(QFileInfo(moved).absolutePath(), QFileInfo(spaced).absolutePath());

    const QString plain = Save(GradientBitmap(2, 2), FIF_PNG, "photo.png");
    Image untouched(plain);
    untouched.SanitizeImagePath();
    EXPECT_EQ(untouched.GetBitmapFilePath(), QFileInfo(plain).absoluteFilePath());
}

TEST_F(ImageTest, TheLibraryKeepsOneCurrentPlainImagePerFile)
{
    const QString path = Save(GradientBitmap(5, 3), FIF_PNG, "Shared.png");
    Tessaline::ImageLibrary library;
    const int first = library.Add(path);
    ASSERT_EQ(first, 0);
    EXPECT_EQ(library.Add(path), first);
    const int forced = library.AddNew(path);
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(library.Add(path), first);
    EXPECT_EQ(library.GetImage(path), library.at(0));

    // A changed file gets an entry of its own; the outdated one stays.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(120),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(library.Add(path), 2);
    EXPECT_EQ(library.size(), 3u);

    ASSERT_TRUE(QorTestSupport::WriteFileBytes(Path("broken.png"), QByteArray(40, 'x')));
    EXPECT_EQ(library.Add(Path("broken.png")), -1);
    EXPECT_EQ(library.Add(Path("none.png")), -1);
    EXPECT_EQ(library.Add(QString()), -1);
    EXPECT_EQ(library.GetImage(Path("none.png")), nullptr);
    EXPECT_EQ(library.size(), 3u);

    EXPECT_TRUE(library.IsDuplicatedFileName(QStringLiteral("/elsewhere/shared.PNG")));
    EXPECT_FALSE(library.IsDuplicatedFileName(QStringLiteral("/elsewhere/other.png")));

    // Unreferenced images go; a referenced one stays.
    library.at(2)->PlusRefer();
    library.ClearDangling();
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(library.Add(path), 0);
}

TEST_F(ImageTest, FindMatchesTheKindOfTheCurrentPictureOfTheFile)
{
    const QString path = Save(GradientBitmap(5, 3), FIF_PNG, "find.png");
    Tessaline::ImageLibrary library;
    const int plain = library.Add(path);
    const int basic[] = {0, 0};
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_BASIC, basic), plain);
    const int recoloured[] = {20, 5};
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_DESATURATED, recoloured), -1);
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_GENERATED_NORMAL, recoloured), -1);
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_FROM_FILE, basic), -1);
    EXPECT_EQ(library.Find(QString(), Tessaline::IMAGE_TYPE_BASIC, basic), -1);
    EXPECT_EQ(library.Find(Path("none.png"), Tessaline::IMAGE_TYPE_BASIC, basic), -1);
}

TEST_F(ImageTest, TheFileChangeSlotReadsTheChangedPictureAgain)
{
    const QString path = Save(GradientBitmap(5, 3), FIF_PNG, "watched.png");
    Tessaline::ImageLibrary library;
    ASSERT_EQ(library.Add(path), 0);
    ASSERT_NO_FATAL_FAILURE(RewriteLarger(path));
    // Through the meta-object, as the host's file watching calls it.
    ASSERT_TRUE(QMetaObject::invokeMethod(&library, "Refresh", Q_ARG(QString, Path("other.png"))));
    EXPECT_EQ(library.at(0)->GetWidth(), 5);
    ASSERT_TRUE(QMetaObject::invokeMethod(&library, "Refresh", Q_ARG(QString, path)));
    EXPECT_EQ(library.at(0)->GetWidth(), 9);
    EXPECT_STREQ(library.metaObject()->className(), "Tessaline::ImageLibrary");
}

TEST(ImageModelTest, EmptyPicturesTakeTheirDescription)
{
    const Tessaline::Texture2DDescription description(64, 32, Tessaline::TEXTURE_FORMAT_RGBA8);
    Image image(description, 0x0DE1, 0);
    EXPECT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetImageType(), Tessaline::IMAGE_TYPE_BASIC);
    EXPECT_EQ(image.GetBPP(), 32u);
    EXPECT_EQ(image.GetWidth(), 64);
    EXPECT_TRUE(image.IsBlank());
    EXPECT_TRUE(image.GetPixels().empty());
    Image none;
    EXPECT_EQ(none.GetImageType(), Tessaline::IMAGE_TYPE_NONE);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetDotsPerMeterX(), 2834u);
    EXPECT_FLOAT_EQ(none.GetScale(), 1.f);
}

} // namespace

namespace {

TEST(ImageTextureTablesTest, RowsArePaddedToTheAlignment)
{
    struct Case {
        unsigned width, height, channels, bytes, alignment;
        size_t required;
    };
    const Case cases[] = {{3, 2, 3, 1, 4, 24}, {3, 2, 4, 1, 4, 24}, {3, 2, 3, 1, 8, 32},
                          {5, 3, 3, 1, 4, 48}, {5, 3, 3, 1, 1, 45}, {2, 2, 1, 4, 4, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(
            Tessaline::RequiredSizeInBytes(c.width, c.height, c.channels, c.bytes, c.alignment),
            c.required)
            << c.width << "x" << c.height << " align " << c.alignment;
    EXPECT_TRUE(Tessaline::VerifyRowAlignment(8));
    EXPECT_FALSE(Tessaline::VerifyRowAlignment(3));
    EXPECT_EQ(Tessaline::ConvertTextureToPixelFormat(Tessaline::TEXTURE_FORMAT_RGB8), 0x1907u);
    EXPECT_EQ(Tessaline::ConvertTextureToPixelType(Tessaline::TEXTURE_FORMAT_DEPTH_COMPONENT16),
              0x140Bu); // half float
}

} // namespace
