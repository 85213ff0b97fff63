#include "material/Image.h"
#include "material/ImageLibrary.h"

#include "support/FileFixtures.h"
#include "support/MessageSandboxTest.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <vector>

using Tessaline::Image;

namespace {

using Bytes = std::vector<unsigned char>;

// A bitmap of one row with the given blue-green-red(-alpha) pixels.
FIBITMAP* RowBitmap(const Bytes& pixels, int bitsPerPixel)
{
    const int bytes = bitsPerPixel / 8;
    const int width = int(pixels.size()) / bytes;
    FIBITMAP* bitmap = FreeImage_Allocate(width, 1, bitsPerPixel);
    std::copy(pixels.begin(), pixels.end(), FreeImage_GetScanLine(bitmap, 0));
    return bitmap;
}

Bytes RowOf(FIBITMAP* bitmap, int y = 0)
{
    const BYTE* row = FreeImage_GetScanLine(bitmap, y);
    return Bytes(row, row + FreeImage_GetWidth(bitmap) * (FreeImage_GetBPP(bitmap) / 8));
}

struct ImageRecolourTest : QorTestSupport::MessageSandboxTest {
    QString SavePng(FIBITMAP* bitmap, const QString& name)
    {
        const QString path = Path(name);
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }
    // The written file, as FreeImage reads it; the caller releases it.
    FIBITMAP* Written(const QString& path, FREE_IMAGE_FORMAT* format = nullptr)
    {
        const QByteArray local = path.toLocal8Bit();
        const FREE_IMAGE_FORMAT kind = FreeImage_GetFileType(local.constData(), 0);
        if (format)
            *format = kind;
        return FreeImage_Load(kind, local.constData(), 0);
    }
};

// Black and white, desaturated: lightness 0 and 255, equalised to 127 and 255, remapped to
// 116 and 194, raised to 1 / 7.5: 229 and 245.
const Bytes kBlackWhite = {0, 0, 0, 255, 255, 255};

TEST_F(ImageRecolourTest, TheRecolouredKindWaitsAsATintedShadingBitmap)
{
    Image image;
    image.SetBitmapFilePath(SavePng(RowBitmap(kBlackWhite, 24), "bw.png"));
    image.SetTextureColor(255, 0, 0, 0, 0, 0);
    EXPECT_EQ(image.GetImageType(), Tessaline::IMAGE_TYPE_DESATURATED);
    EXPECT_TRUE(image.IsDesaturated());
    EXPECT_EQ(image.GetRed(), 255);
    ASSERT_NE(image.GetPendingBitmap(), nullptr);
    EXPECT_EQ(RowOf(image.GetPendingBitmap()), (Bytes{0, 0, 229, 0, 0, 245}));
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetBPP(), 24u);
    ASSERT_NE(image.GetThumbnail(), nullptr);

    // Alpha stays with a 32-bit picture.
    Image alpha;
    alpha.SetBitmapFilePath(SavePng(RowBitmap({0, 0, 0, 30, 255, 255, 255, 90}, 32), "a.png"));
    alpha.SetTextureColor(255, 255, 255, 0, 0, 0);
    ASSERT_NE(alpha.GetPendingBitmap(), nullptr);
    EXPECT_EQ(RowOf(alpha.GetPendingBitmap()), (Bytes{229, 229, 229, 30, 245, 245, 245, 90}));

    Image missing;
    missing.SetBitmapFilePath(Path("none.png"));
    missing.SetTextureColor(255, 255, 255, 0, 0, 0);
    EXPECT_EQ(missing.GetPendingBitmap(), nullptr);
    EXPECT_FALSE(missing.IsValid());
}

TEST_F(ImageRecolourTest, ADesaturatedCopyIsWrittenAsPngWhateverItsName)
{
    Image image;
    image.SetBitmapFilePath(SavePng(RowBitmap(kBlackWhite, 24), "bw.png"));
    const QString target = Path("copy.jpg");
    ASSERT_TRUE(image.SaveDesaturationImage(target));
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    FIBITMAP* written = Written(target, &format);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(format, FIF_PNG);
    EXPECT_EQ(RowOf(written), (Bytes{229, 229, 229, 245, 245, 245}));
    FreeImage_Unload(written);

    ASSERT_TRUE(image.SaveDesaturationImage(Path("green.png"), 0.f, 1.f, 0.f));
    written = Written(Path("green.png"));
    EXPECT_EQ(RowOf(written), (Bytes{0, 229, 0, 0, 245, 0}));
    FreeImage_Unload(written);

    Image nothing;
    EXPECT_FALSE(nothing.SaveDesaturationImage(Path("x.png")));
    EXPECT_FALSE(QFile::exists(Path("x.png")));
}

TEST_F(ImageRecolourTest, TransparencySurvivesOnlyForPngNames)
{
    FIBITMAP* palette = FreeImage_Allocate(4, 4, 8);
    BYTE transparency[256];
    std::fill(std::begin(transparency), std::end(transparency), BYTE(255));
    transparency[0] = 0;
    FreeImage_SetTransparencyTable(palette, transparency, 256);
    Image image;
    image.SetBitmapFilePath(SavePng(palette, "palette.png"));
    struct Case {
        const char* name;
        unsigned bpp;
    };
    for (const Case& c : {Case{"out.png", 32}, Case{"out.PNG", 32}, Case{"out.Png", 24}}) {
        ASSERT_TRUE(image.SaveDesaturationImage(Path(QString::fromLatin1(c.name))));
        FIBITMAP* written = Written(Path(QString::fromLatin1(c.name)));
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(FreeImage_GetBPP(written), c.bpp) << c.name;
        FreeImage_Unload(written);
    }
}

TEST_F(ImageRecolourTest, LargePicturesAreProcessedShrunkAndWrittenBackAtTheirSize)
{
    FIBITMAP* large = FreeImage_Allocate(5000, 3000, 24);
    RGBQUAD grey{120, 120, 120, 0};
    FreeImage_FillBackground(large, &grey);
    Image image;
    image.SetBitmapFilePath(SavePng(large, "large.png"));
    ASSERT_TRUE(image.SaveDesaturationImage(Path("large_out.png")));
    EXPECT_FLOAT_EQ(image.GetScale(), 0.8192f);
    FIBITMAP* written = Written(Path("large_out.png"));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(written), 5000u);
    EXPECT_EQ(FreeImage_GetHeight(written), 2999u);
    FreeImage_Unload(written);
}

TEST_F(ImageRecolourTest, TheColourMultipliedCopyTruncatesEachProduct)
{
    Image image;
    image.SetBitmapFilePath(SavePng(RowBitmap({200, 100, 50, 7, 255, 3}, 24), "c.png"));
    ASSERT_TRUE(image.SaveDiffsueCombinedImage(Path("multiplied.png"), 0.5f, 1.f, 0.25f));
    FIBITMAP* written = Written(Path("multiplied.png"));
    ASSERT_NE(written, nullptr);
    // Blue x 0.25, green x 1, red x 0.5.
    EXPECT_EQ(RowOf(written), (Bytes{50, 100, 25, 1, 255, 1}));
    FreeImage_Unload(written);
}

TEST_F(ImageRecolourTest, RawPixelsHaveNoRowPaddingWhateverTheWidth)
{
    // Five pixels a row: FreeImage pads rows to 16 bytes, the array has 15.
    FIBITMAP* bitmap = FreeImage_Allocate(5, 2, 24);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 15; ++x)
            FreeImage_GetScanLine(bitmap, y)[x] = BYTE(y * 100 + x);
    const QString path = SavePng(bitmap, "five.png");
    Image image(path);
    unsigned width = 0, height = 0;
    const std::unique_ptr<unsigned char[]> pixels = image.LoadPixels24BPP(path, &width, &height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 5u);
    EXPECT_EQ(height, 2u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 15; ++x)
            EXPECT_EQ(pixels[size_t(y) * 15 + size_t(x)], y * 100 + x) << x << "," << y;
    EXPECT_EQ(image.LoadPixels24BPP(QString()), nullptr);
    EXPECT_EQ(image.LoadPixels24BPP(Path("none.png")), nullptr);
}

TEST_F(ImageRecolourTest, NormalMapReadersMirrorGreenAndRedOrGiveTheFlatNormal)
{
    const QString path =
        SavePng(RowBitmap({9, 0, 0, 9, 1, 1, 9, 128, 128, 9, 255, 255}, 24), "normal.png");
    Image image(path);
    const std::unique_ptr<unsigned char[]> inverse = image.GetNormalMapWithInverseB(path);
    ASSERT_NE(inverse, nullptr);
    EXPECT_EQ(Bytes(inverse.get(), inverse.get() + 12),
              (Bytes{9, 0, 0, 9, 255, 255, 9, 128, 128, 9, 1, 1}));
    const std::unique_ptr<unsigned char[]> flat = image.GetNormalMapWithBaseNormal(path);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(Bytes(flat.get(), flat.get() + 12),
              (Bytes{255, 128, 128, 255, 128, 128, 255, 128, 128, 255, 128, 128}));
}

} // namespace

namespace {

TEST_F(ImageRecolourTest, GeneratedNormalMapsUseStrengthOneWhateverTheIntensity)
{
    // A left-to-right ramp, so that the map is not flat.
    FIBITMAP* ramp = FreeImage_Allocate(6, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            std::fill_n(FreeImage_GetScanLine(ramp, y) + x * 3, 3, BYTE(x * 40));
    const QString path = SavePng(ramp, "ramp.png");
    const auto pendingRow = [](const Image& image) { return RowOf(image.GetPendingBitmap(), 2); };
    Image weak;
    weak.SetBitmapFilePath(path);
    weak.SetNormalMap(35);
    Image strong;
    strong.SetBitmapFilePath(path);
    strong.SetNormalMap(200);
    ASSERT_NE(weak.GetPendingBitmap(), nullptr);
    ASSERT_NE(strong.GetPendingBitmap(), nullptr);
    EXPECT_TRUE(weak.IsGeneratedNormal());
    EXPECT_EQ(weak.GetNormalIntensityInPercentage(), 35);
    EXPECT_EQ(FreeImage_GetBPP(weak.GetPendingBitmap()), 24u);
    EXPECT_EQ(pendingRow(weak), pendingRow(strong));
    EXPECT_NE(pendingRow(weak), Bytes(18, 0));
    EXPECT_NE(pendingRow(weak)[2], 127); // red leans across the ramp

    Image none;
    none.SetBitmapFilePath(path);
    none.SetNormalMap(0);
    Bytes flat;
    for (int i = 0; i < 6; ++i)
        flat.insert(flat.end(), {255, 128, 127});
    EXPECT_EQ(pendingRow(none), flat);
}

TEST_F(ImageRecolourTest, NormalMapFilesGoWhereTheirFolderExistsInTheirNamedFormat)
{
    FIBITMAP* grey = FreeImage_Allocate(4, 4, 24);
    RGBQUAD colour{90, 90, 90, 0};
    FreeImage_FillBackground(grey, &colour);
    Image image(SavePng(grey, "grey.png"));
    EXPECT_FALSE(image.SaveGeneratedNormalMap(Path("missing/normal.png")));
    ASSERT_TRUE(image.SaveGeneratedNormalMap(Path("normal.JPEG")));
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    FIBITMAP* written = Written(Path("normal.JPEG"), &format);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(format, FIF_JPEG);
    FreeImage_Unload(written);
    ASSERT_TRUE(image.SaveNormalMapFromFile(Path("applied.png"), 10));
    written = Written(Path("applied.png"), &format);
    EXPECT_EQ(format, FIF_PNG);
    FreeImage_Unload(written);
    Image empty;
    EXPECT_FALSE(empty.SaveNormalMapFromFile(Path("x.png"), 10));

    // The packed array form of a uniform picture is the flat normal at strength 1.
    const std::unique_ptr<unsigned char[]> map =
        image.GetNormalMap24BPP(image.GetBitmapFilePath(), 10);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Bytes(map.get(), map.get() + 3), (Bytes{255, 128, 127}));
}

TEST_F(ImageRecolourTest, TheLibraryFindsProcessedImagesByTheirParameters)
{
    const QString path = SavePng(RowBitmap(kBlackWhite, 24), "lib.png");
    Tessaline::ImageLibrary library;
    const int recolour[] = {20, 5};
    const int index =
        library.AddForImageProcessing(path, Tessaline::IMAGE_TYPE_DESATURATED, recolour);
    ASSERT_GE(index, 0);
    EXPECT_EQ(library.at(size_t(index))->GetShadowIntensity(), 20);
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_DESATURATED, recolour), index);
    const int other[] = {20, 6};
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_DESATURATED, other), -1);
    // Add never hands out a processed picture.
    EXPECT_NE(library.Add(path), index);

    const int strong[] = {80};
    const int zero[] = {0};
    const int normal =
        library.AddForImageProcessing(path, Tessaline::IMAGE_TYPE_GENERATED_NORMAL, strong);
    ASSERT_GE(normal, 0);
    const int asked[] = {30};
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_GENERATED_NORMAL, asked), normal);
    EXPECT_EQ(library.Find(path, Tessaline::IMAGE_TYPE_GENERATED_NORMAL, zero), -1);
}

} // namespace
