#include "material/NormalMapHelper.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <vector>

using Tessaline::NormalMapHelper;

namespace {

using Bytes = std::vector<unsigned char>;

// Packed 24-bit pixels of one colour.
Bytes Uniform(int width, int height, unsigned char b, unsigned char g, unsigned char r)
{
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {b, g, r});
    return pixels;
}

// A 3 x 3 picture whose right column is pure green 255 and the rest black: the centre's
// grey Sobel sum across is 4 x int(255 x 0.7152) = 728.
Bytes GreenRightColumn()
{
    Bytes pixels = Uniform(3, 3, 0, 0, 0);
    for (int y = 0; y < 3; ++y)
        pixels[size_t(y * 3 + 2) * 3 + 1] = 255;
    return pixels;
}

Bytes Generated(NormalMapHelper::NormalMapAlgorithm algorithm, const Bytes& pixels, int width,
                int height, float strength)
{
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED, algorithm);
    const unsigned char* map =
        helper.NormalMapGenerator(1, pixels.data(), strength, width, height, 24, 0);
    Bytes result = map ? Bytes(map, map + pixels.size()) : Bytes();
    helper.Clean();
    return result;
}

TEST(NormalMapHelperTest, AUniformPictureIsFlatWithTheStrengthInBlue)
{
    struct Case {
        float strength;
        unsigned char blue;
    };
    // z = 1 / k with k = (|strength| - 1) x 0.3 + 1: 1, 1 / 1.3, 1 / 0.85 (clamped).
    const Case cases[] = {{1.f, 255}, {2.f, 225}, {0.5f, 255}, {0.f, 255}};
    for (const Case& c : cases) {
        const Bytes map = Generated(NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL,
                                    Uniform(5, 4, 90, 90, 90), 5, 4, c.strength);
        ASSERT_EQ(map.size(), 60u);
        EXPECT_EQ(map, Uniform(5, 4, c.blue, 128, 127)) << c.strength;
    }
}

TEST(NormalMapHelperTest, AnEdgeLeansTheNormalAcrossIt)
{
    // nx = sin(atan(-728 / 255)) = -0.9438, nz = 0.3306: red E(nx) = 7, blue E(nz) = 169;
    // the border repeats the centre.
    const Bytes map =
        Generated(NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL, GreenRightColumn(), 3, 3, 1.f);
    EXPECT_EQ(map, Uniform(3, 3, 169, 128, 7));

    // The opposite strength mirrors x and keeps blue.
    const Bytes flipped =
        Generated(NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL, GreenRightColumn(), 3, 3, -1.f);
    EXPECT_EQ(flipped, Uniform(3, 3, 169, 128, 247));
}

TEST(NormalMapHelperTest, TheBitmapFormNormalisesAndKeepsTransparentPixelsFlat)
{
    FIBITMAP* bitmap = FreeImage_Allocate(3, 3, 32);
    const Bytes source = GreenRightColumn();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            BYTE* p = FreeImage_GetScanLine(bitmap, y) + x * 4;
            std::copy_n(&source[size_t(y * 3 + x) * 3], 3, p);
            p[3] = 255;
        }
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    helper.NormalMapGenerator(1, bitmap, 1.f);
    const BYTE* centre = FreeImage_GetScanLine(bitmap, 1) + 4;
    EXPECT_EQ(Bytes(centre, centre + 4), (Bytes{169, 128, 7, 127}));
    const BYTE* corner = FreeImage_GetScanLine(bitmap, 0);
    EXPECT_EQ(Bytes(corner, corner + 4), (Bytes{169, 128, 7, 127}));

    // A transparent centre comes out as the flat normal.
    FreeImage_GetScanLine(bitmap, 1)[4 + 3] = 0;
    helper.NormalMapGenerator(1, bitmap, 1.f);
    const BYTE* flat = FreeImage_GetScanLine(bitmap, 1) + 4;
    EXPECT_EQ(Bytes(flat, flat + 4), (Bytes{255, 128, 127, 255}));
    FreeImage_Unload(bitmap);
}

TEST(NormalMapHelperTest, ThinPicturesAreRefused)
{
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    const Bytes row = Uniform(4, 1, 1, 2, 3);
    EXPECT_EQ(helper.NormalMapGenerator(1, row.data(), 1.f, 4, 1, 24, 0), nullptr);
    EXPECT_EQ(
        helper.NormalMapGenerator(1, static_cast<const unsigned char*>(nullptr), 1.f, 4, 4, 24, 0),
        nullptr);
    EXPECT_EQ(helper.GetNormalMap(), nullptr);
    // Two pixels a side have no inner pixel: the map is flat.
    const Bytes small = Uniform(2, 2, 10, 200, 30);
    const unsigned char* map = helper.NormalMapGenerator(1, small.data(), 1.f, 2, 2, 24, 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Bytes(map, map + 12), Uniform(2, 2, 255, 128, 127));
}

TEST(NormalMapHelperTest, ColourAlgorithmsEncodeAFlatAreaAsTheZeroVector)
{
    // The basic colour gradient leaves a zero vector: 127, 128, 127.
    EXPECT_EQ(Generated(NormalMapHelper::NORMAL_MAP_BASIC, Uniform(4, 4, 50, 60, 70), 4, 4, 1.f),
              Uniform(4, 4, 127, 128, 127));
    // The colour Sobel form points straight up on a flat area.
    EXPECT_EQ(Generated(NormalMapHelper::NORMAL_MAP_SPATIAL, Uniform(4, 4, 50, 60, 70), 4, 4, 1.f),
              Uniform(4, 4, 255, 128, 127));
}

TEST(NormalMapHelperTest, ApplyIntensityReweightsTheNormals)
{
    FIBITMAP* bitmap = FreeImage_Allocate(2, 1, 32);
    BYTE* p = FreeImage_GetScanLine(bitmap, 0);
    const Bytes start = {255, 128, 127, 255, 255, 128, 127, 0};
    std::copy(start.begin(), start.end(), p);
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    helper.ApplyIntensity(1, bitmap, 1.f);
    // The opaque pixel keeps its normal, green not inverted, alpha 0: x and y of -+1/255
    // shrink a little in the normalisation, so (1 + y) x 127.5 falls just below 128; the
    // transparent one becomes the flat normal with alpha 255.
    EXPECT_EQ(Bytes(p, p + 8), (Bytes{254, 127, 127, 0, 255, 128, 127, 255}));
    helper.ApplyIntensity(1, bitmap, 0.f);
    EXPECT_EQ(Bytes(p, p + 8), (Bytes{255, 128, 127, 127, 255, 128, 127, 127}));
    FreeImage_Unload(bitmap);
}

TEST(NormalMapHelperTest, NormalizeVectorEncodesTheBytesAsAVector)
{
    unsigned char zero[3] = {0, 0, 0};
    Tessaline::NormalizeVector(zero);
    EXPECT_EQ(Bytes(zero, zero + 3), (Bytes{0, 0, 0}));
    unsigned char pixel[3] = {3, 0, 4};
    Tessaline::NormalizeVector(pixel);
    EXPECT_EQ(Bytes(pixel, pixel + 3), (Bytes{204, 128, 229}));
}

} // namespace
