#include "material/Image.h"

#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <functional>

using Tessaline::Image;

namespace {

// A picture whose pixel (x, y), y counted from the bottom, is colour(x, y) as BGR(A).
using PixelFunction = std::function<void(int x, int y, BYTE* pixel)>;

FIBITMAP* MakeBitmap(int width, int height, int bpp, unsigned dotsPerMeter,
                     const PixelFunction& colour)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bpp);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMeter);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMeter);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
            colour(x, y, row + x * (bpp / 8));
    }
    return bitmap;
}

// Each pixel encodes its own position, so a crop tells where it came from.
void PositionColour(int x, int y, BYTE* pixel)
{
    pixel[FI_RGBA_RED] = BYTE(x);
    pixel[FI_RGBA_GREEN] = BYTE(y);
    pixel[FI_RGBA_BLUE] = 200;
}

} // namespace

struct ImageFileCropsTest : QorTestSupport::MessageSandboxTest {
    QString Save(FIBITMAP* bitmap, const QString& name, FREE_IMAGE_FORMAT format = FIF_PNG)
    {
        const QString path = Path(name);
        EXPECT_TRUE(FreeImage_Save(format, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }
    FIBITMAP* Read(const QString& path)
    {
        const QByteArray local = path.toLocal8Bit();
        return FreeImage_Load(FreeImage_GetFileType(local.constData(), 0), local.constData(), 0);
    }
};

TEST_F(ImageFileCropsTest, CropsAreCentredOrTiledAtThePrintedSize)
{
    // 200 x 200 at 2834 dots per metre is printed at its pixel size: pixels keep their values.
    const QString plain = Save(MakeBitmap(200, 200, 24, 2834, PositionColour), "plain.png");
    FIBITMAP* centred = Image::CropImageFileToFIBITMAP(plain, 100, 60, 1.f, 1.f, 1.f);
    ASSERT_TRUE(centred);
    EXPECT_EQ(FreeImage_GetWidth(centred), 100u);
    EXPECT_EQ(FreeImage_GetHeight(centred), 60u);
    // Region from (50, 70) to (150, 130), top-down rows: its top row is picture row 70 from
    // the top, 129 from the bottom; the copy's last scan line is its top row.
    const BYTE* top = FreeImage_GetScanLine(centred, 59);
    EXPECT_EQ(top[FI_RGBA_RED], 50);
    EXPECT_EQ(top[FI_RGBA_GREEN], 129);
    FreeImage_Unload(centred);

    struct Case {
        int pictureSide;
        unsigned dotsPerMeter;
        int width;
        int height;
        int printedSide; // the rescaled side, and the tile's period
    };
    const Case cases[] = {
        {1000, 11811, 200, 200, 239}, // 300 dots per inch: int(2834 / 11811 * 1000)
        {1000, 11811, 239, 100, 239}, // not larger both ways: tiled, m = 2
        {100, 2834, 250, 150, 100},   // m = 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QString path = Save(MakeBitmap(c.pictureSide, c.pictureSide, 24, c.dotsPerMeter,
                                             [](int, int, BYTE* p) { p[0] = p[1] = p[2] = 90; }),
                                  "uniform.png");
        FIBITMAP* crop = Image::CropImageFileToFIBITMAP(path, c.width, c.height, 1.f, 0.5f, 0.25f);
        ASSERT_TRUE(crop);
        EXPECT_EQ(FreeImage_GetWidth(crop), unsigned(c.width));
        EXPECT_EQ(FreeImage_GetHeight(crop), unsigned(c.height));
        // Every pixel, tiled or not, carries the truncated colour product.
        const BYTE* pixel = FreeImage_GetScanLine(crop, c.height - 1) + 3 * (c.width - 1);
        EXPECT_EQ(pixel[FI_RGBA_RED], 90);
        EXPECT_EQ(pixel[FI_RGBA_GREEN], 45);
        EXPECT_EQ(pixel[FI_RGBA_BLUE], 22);
        FreeImage_Unload(crop);
    }

    // Tiling repeats the printed picture: column 100 of the patch is column 0 again.
    const QString small = Save(MakeBitmap(100, 100, 24, 2834, PositionColour), "small.png");
    FIBITMAP* tiled = Image::CropImageFileToFIBITMAP(small, 250, 150, 1.f, 1.f, 1.f);
    ASSERT_TRUE(tiled);
    const BYTE* row = FreeImage_GetScanLine(tiled, 149);
    EXPECT_EQ(row[3 * 100 + FI_RGBA_RED], row[FI_RGBA_RED]);
    EXPECT_EQ(row[3 * 37 + FI_RGBA_RED], 37);
    FreeImage_Unload(tiled);
}

TEST_F(ImageFileCropsTest, BadSizesAndFilesGiveNoCrop)
{
    const QString path = Save(MakeBitmap(10, 10, 24, 2834, PositionColour), "p.png");
    for (const auto& size : {std::make_pair(0, 10), std::make_pair(10, 0), std::make_pair(4097, 10),
                             std::make_pair(10, 4097)})
        EXPECT_EQ(Image::CropImageFileToFIBITMAP(path, size.first, size.second, 1, 1, 1), nullptr);
    EXPECT_EQ(Image::CropImageFileToFIBITMAP(Path("missing.png"), 5, 5, 1, 1, 1), nullptr);
    // Two pixels at a very high resolution print at no size at all.
    const QString tiny = Save(MakeBitmap(2, 2, 24, 100000, PositionColour), "tiny.png");
    EXPECT_EQ(Image::CropImageFileToFIBITMAP(tiny, 5, 5, 1, 1, 1), nullptr);
    QFile junk(Path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(Image::CropImageFileToFIBITMAP(junk.fileName(), 5, 5, 1, 1, 1), nullptr);
    QPixmap pixmap;
    EXPECT_FALSE(Image::CropImageFileToQPixmap(junk.fileName(), 5, 5, pixmap));
}

TEST_F(ImageFileCropsTest, CropsAndRecolouredCopiesAreWrittenUnderTheirColourNames)
{
    const QString source = Save(MakeBitmap(40, 40, 24, 2834,
                                           [](int, int, BYTE* p) {
                                               p[FI_RGBA_RED] = 200;
                                               p[FI_RGBA_GREEN] = 100;
                                               p[FI_RGBA_BLUE] = 50;
                                           }),
                                "src.png");
    Image::CropImageFileToNewFileWithDiffuseColor(source, Path("tex.png"), 20, 20, 1.f, 0.5f,
                                                  0.25f);
    ASSERT_TRUE(QFile::exists(Path("tex_R255_G127_B63.png")));
    EXPECT_FALSE(QFile::exists(Path("tex.png")));
    Image::CropImageFileToNewFile(source, Path("white.png"), 20, 20);
    FIBITMAP* white = Read(Path("white.png"));
    ASSERT_TRUE(white);
    EXPECT_EQ(FreeImage_GetWidth(white), 20u);
    EXPECT_EQ(FreeImage_GetScanLine(white, 0)[FI_RGBA_RED], 200);
    FreeImage_Unload(white);

    const QString jpeg =
        Save(MakeBitmap(16, 16, 24, 2834, [](int, int, BYTE* p) { p[0] = p[1] = p[2] = 128; }),
             "a.jpg", FIF_JPEG);
    Image::ApplyColorToImageFile(jpeg, Path("a.jpg"), 0.5f, 0.5f, 0.5f, true);
    FIBITMAP* written = Read(Path("a_DESATURED_R127_G127_B127.jpg"));
    ASSERT_TRUE(written);
    EXPECT_EQ(
        FreeImage_GetFileType(Path("a_DESATURED_R127_G127_B127.jpg").toLocal8Bit().constData(), 0),
        FIF_JPEG);
    FreeImage_Unload(written);

    // The plain colour product of a PNG, exactly truncated.
    Image::ApplyColorToImageFile(source, Path("b.png"), 0.5f, 1.f, 1.f, false);
    FIBITMAP* product = Read(Path("b_R127_G255_B255.png"));
    ASSERT_TRUE(product);
    const BYTE* pixel = FreeImage_GetScanLine(product, 3);
    EXPECT_EQ(pixel[FI_RGBA_RED], 100);
    EXPECT_EQ(pixel[FI_RGBA_GREEN], 100);
    EXPECT_EQ(pixel[FI_RGBA_BLUE], 50);
    FreeImage_Unload(product);
    Image::ApplyColorToImageFile(Path("none.png"), Path("c.png"), 0.5f, 1.f, 1.f, false);
    EXPECT_FALSE(QFile::exists(Path("c_R127_G255_B255.png")));
}

TEST_F(ImageFileCropsTest, QPixmapCropIsUprightInTrueColours)
{
    // Bottom half red, top half blue.
    const QString path = Save(MakeBitmap(8, 8, 24, 2834,
                                         [](int, int y, BYTE* p) {
                                             p[FI_RGBA_RED] = y < 4 ? 255 : 0;
                                             p[FI_RGBA_GREEN] = 0;
                                             p[FI_RGBA_BLUE] = y < 4 ? 0 : 255;
                                         }),
                              "halves.png");
    QPixmap pixmap;
    ASSERT_TRUE(Image::CropImageFileToQPixmap(path, 6, 6, pixmap));
    const QImage image = pixmap.toImage();
    EXPECT_EQ(image.size(), QSize(6, 6));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 5), qRgb(255, 0, 0));
}

TEST_F(ImageFileCropsTest, AlphaChannelAndAverageColour)
{
    Image missing;
    missing.SetBitmapFilePath(Path("missing.png"));
    EXPECT_EQ(missing.GetAverageColor(), vec3(1, 1, 1));
    EXPECT_FALSE(missing.SaveAlphaChannel(Path("alpha.png")));

    const QString path = Save(MakeBitmap(10, 4, 32, 2834,
                                         [](int x, int, BYTE* p) {
                                             p[FI_RGBA_RED] = x < 5 ? 255 : 0;
                                             p[FI_RGBA_GREEN] = 0;
                                             p[FI_RGBA_BLUE] = x < 5 ? 0 : 255;
                                             p[FI_RGBA_ALPHA] = BYTE(x * 20);
                                         }),
                              "rb.png");
    Image image;
    image.SetBitmapFilePath(Save(MakeBitmap(10, 4, 24, 2834,
                                            [](int x, int, BYTE* p) {
                                                p[FI_RGBA_RED] = x < 5 ? 255 : 0;
                                                p[FI_RGBA_GREEN] = 0;
                                                p[FI_RGBA_BLUE] = x < 5 ? 0 : 255;
                                            }),
                                 "halves.png"));
    const vec3 mean = image.GetAverageColor();
    EXPECT_FLOAT_EQ(mean.x, 127.f / 255.f);
    EXPECT_FLOAT_EQ(mean.y, 0.f);
    EXPECT_FLOAT_EQ(mean.z, 127.f / 255.f);

    image.SetBitmapFilePath(path);

    EXPECT_FALSE(image.SaveAlphaChannel(QString()));
    EXPECT_FALSE(image.SaveAlphaChannel(Path("no/such/folder/alpha.png")));
    ASSERT_TRUE(image.SaveAlphaChannel(Path("alpha.png")));
    FIBITMAP* alpha = Read(Path("alpha.png"));
    ASSERT_TRUE(alpha);
    EXPECT_EQ(FreeImage_GetBPP(alpha), 8u);
    EXPECT_EQ(FreeImage_GetScanLine(alpha, 2)[7], 140);
    FreeImage_Unload(alpha);

    // A picture without alpha gives a fully opaque channel.
    image.SetBitmapFilePath(Save(MakeBitmap(3, 3, 24, 2834, PositionColour), "opaque.png"));
    ASSERT_TRUE(image.SaveAlphaChannel(Path("opaque_alpha.png")));
    FIBITMAP* opaque = Read(Path("opaque_alpha.png"));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(FreeImage_GetScanLine(opaque, 1)[1], 255);
    FreeImage_Unload(opaque);
}

TEST_F(ImageFileCropsTest, RawPixelArraysAndHexText)
{
    // 2 x 2 at 32 bits: bottom row bytes 0..7, top row 8..15.
    FIBITMAP* bitmap = FreeImage_Allocate(2, 2, 32);
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 8; ++i)
            FreeImage_GetScanLine(bitmap, y)[i] = BYTE(8 * y + i);
    const auto flipped =
        Image::GetRawBitFromFIBITMAP(bitmap, 2, 2, int(FreeImage_GetPitch(bitmap)), 32, true);
    ASSERT_TRUE(flipped);
    EXPECT_EQ(flipped[0], 8);
    EXPECT_EQ(flipped[15], 7);
    const auto straight =
        Image::GetRawBitFromFIBITMAP(bitmap, 2, 2, int(FreeImage_GetPitch(bitmap)), 32, false);
    EXPECT_EQ(straight[0], 0);
    EXPECT_EQ(Image::GetRawBitFromFIBITMAP(bitmap, 2, 2, 8, 4, false), nullptr);
    FreeImage_Unload(bitmap);

    const unsigned char packed[] = {1, 2, 3, 4, 5, 6};
    const auto wide = Image::GetRawBit32bitFrom24Bit(packed, 2, 1, true);
    const unsigned char expected[] = {3, 2, 1, 255, 6, 5, 4, 255};
    EXPECT_TRUE(std::equal(expected, expected + 8, wide.get()));
    const auto withAlpha = Image::GetRawBit32bitFrom24Bit(packed, 2, 1, false, 0x1234);
    EXPECT_EQ(withAlpha[0], 1);
    EXPECT_EQ(withAlpha[3], 0x34);

    const unsigned char bytes[] = {1, 171, 16, 0, 9};
    EXPECT_EQ(Tessaline::getStringFromUnsignedChar(bytes), QStringLiteral("01ab10"));
}
