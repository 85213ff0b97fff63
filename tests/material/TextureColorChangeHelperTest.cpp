#include "material/TextureColorChangeHelper.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::TextureColorChangeHelper;

namespace {

using Bytes = std::vector<unsigned char>;

// Two pixels of three bytes in one row of 8 (two padding bytes that must stay): black, white.
Bytes BlackAndWhiteRow()
{
    return {0, 0, 0, 255, 255, 255, 0xAB, 0xCD};
}

TEST(TextureColorChangeHelperTest, LightnessKeepsOnlyTheMeanOfTheExtremeChannels)
{
    struct Case {
        int r, g, b;
        int grey[3];
    };
    // Channels of 0..255 give a lightness of 0 or at least 0.5, where the saturation is 0;
    // a pixel of only 0s and 1s keeps its values.
    const Case cases[] = {{200, 100, 50, {125, 125, 125}},
                          {0, 0, 0, {0, 0, 0}},
                          {255, 255, 255, {255, 255, 255}},
                          {1, 0, 1, {1, 0, 1}},
                          {10, 250, 31, {130, 130, 130}}};
    for (const Case& c : cases) {
        const auto grey = Tessaline::HSL2RGB(Tessaline::RGB2HSL({c.r, c.g, c.b}));
        EXPECT_EQ(grey.r, c.grey[0]) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(grey.g, c.grey[1]) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(grey.b, c.grey[2]) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(TextureColorChangeHelperTest, DesaturationGivesTheBrightShadingImage)
{
    // Lightness 0 and 255, equalised to 127 and 255, remapped to 116 and 194 (low bound
    // 100), raised to the power 1 / 7.5: 229 and 245.
    Bytes row = BlackAndWhiteRow();
    TextureColorChangeHelper helper(row.data(), row.data(), 8, 2, 1, 8, 24);
    ASSERT_TRUE(helper.SetColor(255, 255, 255, 0, 0, 0));
    EXPECT_EQ(row, (Bytes{229, 229, 229, 245, 245, 245, 0xAB, 0xCD}));

    // The same with force runs the tint at factor 1.
    Bytes forced = BlackAndWhiteRow();
    TextureColorChangeHelper again(forced.data(), forced.data(), 8, 2, 1, 8, 24);
    ASSERT_TRUE(again.SetColor(255, 255, 255, 0, 0, 1));
    EXPECT_EQ(forced, row);
}

TEST(TextureColorChangeHelperTest, ATintMultipliesEachChannelAndTheGreyOffsetBrightens)
{
    Bytes source = BlackAndWhiteRow();
    Bytes red(8, 0x11);
    red[6] = 0xAB;
    red[7] = 0xCD;
    TextureColorChangeHelper tint(source.data(), red.data(), 8, 2, 1, 8, 24);
    ASSERT_TRUE(tint.SetColor(255, 0, 0, 0, 0, 0));
    EXPECT_EQ(red, (Bytes{0, 0, 229, 0, 0, 245, 0xAB, 0xCD}));
    EXPECT_EQ(source, BlackAndWhiteRow()); // a separate destination leaves the source alone

    // The grey offset adds 20 (229 + 20, 245 + 20 cut at 255), then half blue:
    // int(128 / 255 * 249) = 124, int(128 / 255 * 255) = 128.
    Bytes blue = BlackAndWhiteRow();
    TextureColorChangeHelper shade(blue.data(), blue.data(), 8, 2, 1, 8, 24);
    ASSERT_TRUE(shade.SetColor(255, 255, 128, 0, 20, 0));
    EXPECT_EQ(blue, (Bytes{124, 249, 249, 128, 255, 255, 0xAB, 0xCD}));
}

TEST(TextureColorChangeHelperTest, ThirtyTwoBitPicturesKeepTheirAlpha)
{
    Bytes pixels = {0, 0, 0, 10, 255, 255, 255, 200};
    TextureColorChangeHelper helper(pixels.data(), pixels.data(), 8, 2, 1, 8, 32);
    ASSERT_TRUE(helper.SetColor(255, 255, 255, 0, 0, 0));
    EXPECT_EQ(pixels, (Bytes{229, 229, 229, 10, 245, 245, 245, 200}));

    Bytes alpha(2, 0);
    EXPECT_TRUE(helper.GetAlphaData(pixels.data(), alpha.data(), 2));
    EXPECT_EQ(alpha, (Bytes{10, 200}));
    EXPECT_FALSE(helper.GetAlphaData(pixels.data(), alpha.data(), 1));
    const Bytes opaque = {255, 255};
    EXPECT_TRUE(helper.SetAlphaData(pixels.data(), opaque.data(), 2));
    EXPECT_EQ(pixels[3], 255);
    EXPECT_EQ(pixels[7], 255);
    Bytes row = BlackAndWhiteRow();
    TextureColorChangeHelper noAlpha(row.data(), row.data(), 8, 2, 1, 8, 24);
    EXPECT_FALSE(noAlpha.GetAlphaData(row.data(), alpha.data(), 2));
}

TEST(TextureColorChangeHelperTest, AUniformPictureEqualisesInSinglePrecision)
{
    // 255 / N * N: 255 for four pixels, 254 for seven.
    for (const auto& [count, expected] : {std::pair<int, int>{4, 255}, {7, 254}}) {
        Bytes pixels(size_t(count) * 3, 90);
        TextureColorChangeHelper helper(pixels.data(), pixels.data(), count * 3, count, 1,
                                        count * 3, 24);
        Bytes grey(size_t(count), 90);
        helper.HistogramEqualization(grey.data());
        EXPECT_EQ(grey, Bytes(size_t(count), static_cast<unsigned char>(expected))) << count;
    }
}

TEST(TextureColorChangeHelperTest, AWrongDestinationSizeLeavesThePictureAlone)
{
    Bytes row = BlackAndWhiteRow();
    TextureColorChangeHelper helper(row.data(), row.data(), 6, 2, 1, 8, 24);
    EXPECT_FALSE(helper.IsInitialized());
    EXPECT_FALSE(helper.SetColor(255, 255, 255, 0, 0, 0));
    EXPECT_EQ(row, BlackAndWhiteRow());
    TextureColorChangeHelper nothing(row.data(), nullptr, 8, 2, 1, 8, 24);
    EXPECT_FALSE(nothing.SetColor(10, 20, 30, 0, 0, 0));
}

TEST(TextureColorChangeHelperTest, SubtractiveColouringOfAGreyImage)
{
    Bytes pixels(3, 0);
    TextureColorChangeHelper helper(pixels.data(), pixels.data(), 3, 1, 1, 3, 24);
    const Bytes grey = {200};
    helper.SetChangeColorByMultiply(grey.data(), pixels.data(), 255, 100, 0);
    EXPECT_EQ(pixels, (Bytes{0, 45, 200}));
}

} // namespace
