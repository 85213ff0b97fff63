#include "material/TextureColorChangeHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Tessaline {

namespace {

using Colour = TextureColorChangeHelper::COLOR;
using Hsl = TextureColorChangeHelper::HSL;

unsigned char ClampToByte(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// Bits per pixel rounded down to whole bytes: 24 or 32 for the steps on colour pixels.
bool IsThreeOrFourChannels(int bitsPerPixel)
{
    const int rounded = (bitsPerPixel / 8) * 8;
    return rounded == 24 || rounded == 32;
}

bool IsGreyConvertible(int bitsPerPixel)
{
    return bitsPerPixel >= 24 && bitsPerPixel <= 39;
}

// The weight of a channel at hue h, truncated; 2 or more counts as 1.
int HueWeight(double value)
{
    const int weight = static_cast<int>(value);
    return weight >= 2 ? 1 : weight;
}

int LightChannel(int weight, double l, double s)
{
    const int c = static_cast<int>(2.0 * s * weight + (1.0 - s));
    return l < 0.5 ? static_cast<int>(c * l) : static_cast<int>(c * (1.0 - l) + 2.0 * l - 1.0);
}

} // namespace

Hsl RGB2HSL(Colour colour)
{
    const double r = colour.r, g = colour.g, b = colour.b;
    const double low = std::min({r, g, b});
    const double high = std::max({r, g, b});
    const double delta = high - low;
    Hsl hsl;
    hsl.l = (low + high) * 0.5;
    if (hsl.l > 0.0 && hsl.l < 1.0)
        hsl.s = delta / (hsl.l < 0.5 ? 2.0 * hsl.l : 2.0 - 2.0 * hsl.l);
    if (delta > 0.0) {
        // Three independent tests, not a chain: ties between channels add up.
        if (high == r && high != g)
            hsl.h = (g - b) / delta;
        if (high == g && high != b)
            hsl.h += (b - r) / delta + 2.0;
        if (high == b && high != r)
            hsl.h += (r - g) / delta + 4.0;
        hsl.h *= 60.0;
    }
    return hsl;
}

Colour HSL2RGB(Hsl hsl)
{
    double h = hsl.h;
    while (h < 0.0)
        h += 360.0;
    while (h > 360.0)
        h -= 360.0;
    int wr = 0, wg = 0, wb = 0;
    if (h < 120.0) {
        wr = HueWeight((120.0 - h) / 60.0);
        wg = HueWeight(h / 60.0);
    } else if (h < 240.0) {
        wg = HueWeight((240.0 - h) / 60.0);
        wb = HueWeight((h - 120.0) / 60.0);
    } else {
        wr = HueWeight((h - 240.0) / 60.0);
        wb = HueWeight((360.0 - h) / 60.0);
    }
    return {LightChannel(wr, hsl.l, hsl.s), LightChannel(wg, hsl.l, hsl.s),
            LightChannel(wb, hsl.l, hsl.s)};
}

TextureColorChangeHelper::TextureColorChangeHelper(const unsigned char* src, unsigned char* dst,
                                                   int dstSize, int width, int height, int pitch,
                                                   int bitsPerPixel)
{
    m_bInitialized = false;
    Initialize(src, dst, dstSize, width, height, pitch, bitsPerPixel);
}

TextureColorChangeHelper::~TextureColorChangeHelper()
{
    if (m_bInitialized)
        Clean();
}

void TextureColorChangeHelper::Initialize(const unsigned char* src, unsigned char* dst, int dstSize,
                                          int width, int height, int pitch, int bitsPerPixel)
{
    if (!dst) {
        std::fputs("Failed to initialize TextureColorChanagerHelper. dst_data memory is not "
                   "allocated.\n",
                   stderr);
        return;
    }
    if (static_cast<long long>(dstSize) != static_cast<long long>(height) * pitch) {
        std::fputs("Failed to initialize TextureColorChanagerHelper. dst_data size is not "
                   "valid.\n",
                   stderr);
        return;
    }
    m_pSrc = src;
    m_pDst = dst;
    m_iDstSize = dstSize;
    m_iWidth = width;
    m_iHeight = height;
    m_iPitch = pitch;
    m_iBPP = bitsPerPixel;
    m_bInitialized = true;
}

void TextureColorChangeHelper::Clean()
{
    m_pSrc = nullptr;
    m_pDst = nullptr;
    m_iDstSize = m_iWidth = m_iHeight = m_iBPP = m_iPitch = 0;
    m_bInitialized = false;
}

unsigned char* TextureColorChangeHelper::PixelOf(unsigned char* buffer, int x, int y) const
{
    return buffer + static_cast<long long>(y) * m_iPitch +
           static_cast<long long>(x) * BytesPerPixel();
}

const unsigned char* TextureColorChangeHelper::PixelOf(const unsigned char* buffer, int x,
                                                       int y) const
{
    return buffer + static_cast<long long>(y) * m_iPitch +
           static_cast<long long>(x) * BytesPerPixel();
}

bool TextureColorChangeHelper::SetColor(int red, int green, int blue, int shadowIntensity,
                                        int shadowGray, int force)
{
    if (!m_bInitialized)
        return false;
    if (red == 255 && green == 255 && blue == 255 && force == 0)
        return SetDesaturationWithNoOpenCV(shadowIntensity, shadowGray);
    return SetColorWithNoOpenCV(red, green, blue, shadowIntensity, shadowGray);
}

bool TextureColorChangeHelper::SetDesaturationWithNoOpenCV(int shadowIntensity, int shadowGray)
{
    if (!m_bInitialized)
        return false;
    std::vector<unsigned char> grey(static_cast<size_t>(std::max(0, m_iWidth)) *
                                    static_cast<size_t>(std::max(0, m_iHeight)));
    DeSaturation(m_pSrc, m_pDst);
    ConvertRGBtoGray(m_pDst, grey.data());
    HistogramEqualization(grey.data());
    const float gamma = static_cast<float>(
        (static_cast<double>(static_cast<float>(shadowIntensity + 50)) * -0.5 + 100.0) / 10.0);
    SetDynamicRangeNGamma(grey.data(), 100 - shadowIntensity, 255, gamma);
    ConvertGrayToBGR(grey.data(), m_pDst);
    AdjustGray_ThirdFilter(m_pDst, -shadowGray);
    return true;
}

bool TextureColorChangeHelper::SetColorWithNoOpenCV(int red, int green, int blue,
                                                    int shadowIntensity, int shadowGray)
{
    if (!SetDesaturationWithNoOpenCV(shadowIntensity, shadowGray))
        return false;
    const float factors[3] = {blue / 255.0f, green / 255.0f, red / 255.0f};
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            unsigned char* pixel = PixelOf(m_pDst, x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<unsigned char>(
                    static_cast<int>(factors[channel] * static_cast<float>(pixel[channel])));
        }
    return true;
}

void TextureColorChangeHelper::DeSaturation(const unsigned char* src, unsigned char* dst) const
{
    if (!IsThreeOrFourChannels(m_iBPP)) {
        std::fputs("Failed to run DeSaturation in TextureColorChanagerHelper. Number of channel "
                   "is not applicable for this function.\n",
                   stderr);
        return;
    }
    const bool alpha = (m_iBPP / 8) == 4;
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            const unsigned char* in = PixelOf(src, x, y);
            unsigned char* out = PixelOf(dst, x, y);
            const Colour grey = HSL2RGB(RGB2HSL({in[2], in[1], in[0]}));
            const unsigned char a = alpha ? in[3] : 0;
            out[0] = static_cast<unsigned char>(grey.b);
            out[1] = static_cast<unsigned char>(grey.g);
            out[2] = static_cast<unsigned char>(grey.r);
            if (alpha)
                out[3] = a;
        }
}

void TextureColorChangeHelper::ConvertRGBtoGray(const unsigned char* src, unsigned char* grey) const
{
    if (!IsGreyConvertible(m_iBPP)) {
        std::fputs("Failed to run ConvertRGBtoGray in TextureColorChanagerHelper. Number of "
                   "channel is not applicable for this function.\n",
                   stderr);
        return;
    }
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            const unsigned char* pixel = PixelOf(src, x, y);
            const int sum = pixel[1] + pixel[0] + pixel[2];
            grey[x + y * m_iWidth] = static_cast<unsigned char>(static_cast<float>(sum) / 3.0f);
        }
}

void TextureColorChangeHelper::HistogramEqualization(unsigned char* grey) const
{
    const long long count = static_cast<long long>(m_iWidth) * m_iHeight;
    if (count <= 0)
        return;
    long long cumulative[256] = {};
    for (long long i = 0; i < count; ++i)
        ++cumulative[grey[i]];
    for (int i = 1; i < 256; ++i)
        cumulative[i] += cumulative[i - 1];
    const float scale = 255.0f / static_cast<float>(cumulative[255]);
    for (long long i = 0; i < count; ++i)
        grey[i] = ClampToByte(static_cast<int>(scale * static_cast<float>(cumulative[grey[i]])));
}

void TextureColorChangeHelper::SetDynamicRangeNGamma(unsigned char* grey, int low, int high,
                                                     float gamma) const
{
    const long long count = static_cast<long long>(m_iWidth) * m_iHeight;
    const float slope = static_cast<float>(high - low) / 255.0f;
    const float exponent = 1.0f / gamma;
    for (long long i = 0; i < count; ++i) {
        const float t = (static_cast<float>(grey[i]) - static_cast<float>(low)) * slope +
                        static_cast<float>(low);
        // Cut to a byte as it is: values outside 0..255 wrap.
        const auto cut = static_cast<unsigned char>(static_cast<int>(t));
        grey[i] = static_cast<unsigned char>(
            static_cast<int>(std::pow(static_cast<float>(cut) / 255.0f, exponent) * 255.0f));
    }
}

void TextureColorChangeHelper::ConvertGrayToBGR(const unsigned char* grey, unsigned char* dst) const
{
    if (!IsGreyConvertible(m_iBPP)) {
        std::fputs("Failed to run ConvertGrayToBGR in TextureColorChanagerHelper. Number of "
                   "channel is not applicable for this function.\n",
                   stderr);
        return;
    }
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            unsigned char* pixel = PixelOf(dst, x, y);
            pixel[0] = pixel[1] = pixel[2] = grey[x + y * m_iWidth];
        }
}

void TextureColorChangeHelper::AdjustGray_ThirdFilter(unsigned char* buffer, int offset) const
{
    if (!IsThreeOrFourChannels(m_iBPP)) {
        std::fputs("Failed to run AdjustGray_ThirdFilter in TextureColorChanagerHelper. Wrong "
                   "number of channels in _dst_img.\n",
                   stderr);
        return;
    }
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            unsigned char* pixel = PixelOf(buffer, x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = ClampToByte(pixel[channel] - offset);
        }
}

void TextureColorChangeHelper::SetChangeColorByMultiply(const unsigned char* grey,
                                                        unsigned char* dst, int red, int green,
                                                        int blue) const
{
    if (!IsThreeOrFourChannels(m_iBPP)) {
        std::fputs("Failed to run SetChangeColorByMultiply in TextureColorChanagerHelper. Wrong "
                   "number of channels in _dst_img.\n",
                   stderr);
        return;
    }
    const int cuts[3] = {std::max(255 - blue, 0), std::max(255 - green, 0), std::max(255 - red, 0)};
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x) {
            unsigned char* pixel = PixelOf(dst, x, y);
            const int v = grey[x + y * m_iWidth];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = ClampToByte(v - cuts[channel]);
        }
}

bool TextureColorChangeHelper::GetAlphaData(const unsigned char* src, unsigned char* alpha,
                                            int alphaSize) const
{
    if (m_iBPP != 32) {
        std::fputs("Failed to get alpha data. This image has no alpha channel.\n", stderr);
        return false;
    }
    if (static_cast<long long>(alphaSize) < static_cast<long long>(m_iWidth) * m_iHeight) {
        std::fputs("Failed to get alpha data. Alpha data buffer is insufficient.\n", stderr);
        return false;
    }
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x)
            alpha[x + y * m_iWidth] = PixelOf(src, x, y)[3];
    return true;
}

bool TextureColorChangeHelper::SetAlphaData(unsigned char* dst, const unsigned char* alpha,
                                            int alphaSize) const
{
    if (m_iBPP != 32) {
        std::fputs("Failed to set alpha data. This image has no alpha channel.\n", stderr);
        return false;
    }
    if (static_cast<long long>(alphaSize) < static_cast<long long>(m_iWidth) * m_iHeight) {
        std::fputs("Failed to set alpha data. Alpha data buffer is insufficient.\n", stderr);
        return false;
    }
    for (int y = 0; y < m_iHeight; ++y)
        for (int x = 0; x < m_iWidth; ++x)
            PixelOf(dst, x, y)[3] = alpha[x + y * m_iWidth];
    return true;
}

} // namespace Tessaline
