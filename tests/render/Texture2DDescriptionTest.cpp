// Texture descriptions: sizes in bytes and render kinds of the texture formats.

#include "render/Texture2DDescription.h"

#include "core/system/CommonUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Tessaline::Texture2DDescription;
using Tessaline::TextureFormat;

TEST(Texture2DDescriptionTest, DefaultIsAnEmptySRGBTexture)
{
    const Texture2DDescription d;
    EXPECT_EQ(d.GetWidth(), 0u);
    EXPECT_EQ(d.GetHeight(), 0u);
    EXPECT_EQ(d.GetTextureFormat(), Tessaline::TEXTURE_FORMAT_SRGB8);
    EXPECT_EQ(d.GetApproximateSizeInBytes(), 0u);
}

TEST(Texture2DDescriptionTest, FormatsKnowTheirBytesAndRenderKinds)
{
    const struct {
        int format;
        unsigned bytes;
        bool depth;
        bool depthStencil;
        bool colour;
    } cases[] = {
        {0, 3, false, false, true},  {2, 4, false, false, true},  {5, 2, true, false, false},
        {6, 3, true, false, false},  {15, 1, false, false, true}, {27, 16, false, false, true},
        {31, 4, true, true, false},  {34, 3, false, false, true}, {35, 4, false, false, true},
        {36, 4, true, false, false}, {37, 5, true, true, false},  {49, 3, false, false, true},
    };
    for (const auto& c : cases) {
        const Texture2DDescription d(2, 3, static_cast<TextureFormat>(c.format));
        EXPECT_EQ(Texture2DDescription::GetSizeInBytes(d.GetTextureFormat()), c.bytes) << c.format;
        EXPECT_EQ(d.GetApproximateSizeInBytes(), 6 * c.bytes) << c.format;
        EXPECT_EQ(d.IsDepthRenderable(), c.depth) << c.format;
        EXPECT_EQ(d.IsDepthStencilRenderable(), c.depthStencil) << c.format;
        EXPECT_EQ(d.IsColorRenderable(), c.colour) << c.format;
    }
}

TEST(Texture2DDescriptionTest, APrintOverlayTargetCountsFourMebibytes)
{
    EXPECT_EQ(Texture2DDescription(1024, 1024, Tessaline::TEXTURE_FORMAT_RGBA8)
                  .GetApproximateSizeInBytes(),
              4194304u);
}

TEST(Texture2DDescriptionTest, AnInvalidFormatFailsTheInternalAssertion)
{
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    for (const int format : {-1, 50, 1000}) {
        EXPECT_ANY_THROW(Texture2DDescription::GetSizeInBytes(static_cast<TextureFormat>(format)))
            << format;
        EXPECT_EQ(Texture2DDescription::GetGLInternalFormat(static_cast<TextureFormat>(format)), 0u)
            << format;
    }
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
}

} // namespace
