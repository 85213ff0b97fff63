// Image: pictures derived from picture files without the GPU, for the exporters, thumbnails
// and average colours: patches at the printed size, colour products, desaturated copies, the
// alpha channel and raw pixel arrays.
#include "material/Image.h"

#include "core/image/ImageHeaderCheck.h"
#include "core/image/ImageLoading.h"
#include "material/TextureColorChangeHelper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace Tessaline {

namespace {

constexpr int kMaxCropSide = 4096;
// Dots per metre of 72 dots per inch, the printed size.
constexpr double kPrintedDotsPerMeter = 2834.0;

bool IsWhite(float red, float green, float blue)
{
    return red == 1.f && green == 1.f && blue == 1.f;
}

bool HasAlphaDepth(unsigned bitsPerPixel)
{
    return bitsPerPixel >= 32 && bitsPerPixel <= 39;
}

// Multiplies the blue, green and red bytes of every pixel by the colour, truncating; a
// fourth byte is left alone.
void MultiplyPixels(FIBITMAP* bitmap, float red, float green, float blue)
{
    const unsigned bytes = FreeImage_GetBPP(bitmap) / 8;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        BYTE* pixel = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < width; ++x, pixel += bytes) {
            pixel[FI_RGBA_BLUE] = BYTE(int(pixel[FI_RGBA_BLUE] * blue));
            pixel[FI_RGBA_GREEN] = BYTE(int(pixel[FI_RGBA_GREEN] * green));
            pixel[FI_RGBA_RED] = BYTE(int(pixel[FI_RGBA_RED] * red));
        }
    }
}

// The picture at its printed size: 32-bit pictures as they are, others at 24 bits. The read
// bitmap is released; null when the printed size is empty or rescaling fails.
FIBITMAP* RescaleToPrintedSize(FIBITMAP* bitmap)
{
    unsigned dpmX = 0;
    unsigned dpmY = 0;
    Image::GetDPIValues(bitmap, dpmX, dpmY);
    const int printedWidth = int(kPrintedDotsPerMeter / dpmX * FreeImage_GetWidth(bitmap));
    const int printedHeight = int(kPrintedDotsPerMeter / dpmY * FreeImage_GetHeight(bitmap));
    if (!HasAlphaDepth(FreeImage_GetBPP(bitmap))) {
        FIBITMAP* converted = Image::ConvertTo24BitsOfAnyType(bitmap);
        FreeImage_Unload(bitmap);
        bitmap = converted;
    }
    if (!bitmap)
        return nullptr;
    FIBITMAP* rescaled = nullptr;
    if (printedWidth > 0 && printedHeight > 0 &&
        std::uint64_t(printedWidth) * std::uint64_t(printedHeight) <=
            ImageHeaderCheck::kMaxPixelCount)
        rescaled = FreeImage_Rescale(bitmap, printedWidth, printedHeight, FILTER_BILINEAR);
    FreeImage_Unload(bitmap);
    return rescaled;
}

// The picture repeated m times each way (m the least count of at least 2 that covers the
// patch both ways), colour-multiplied; the caller releases it. Null when it is too large.
FIBITMAP* TilePicture(FIBITMAP* picture, int width, int height, float red, float green, float blue)
{
    const int W = int(FreeImage_GetWidth(picture));
    const int H = int(FreeImage_GetHeight(picture));
    int m = 2;
    while (m * W <= width || m * H <= height)
        ++m;
    const std::uint64_t pixels = std::uint64_t(m) * W * std::uint64_t(m) * H;
    if (pixels > ImageHeaderCheck::kMaxPixelCount)
        return nullptr;
    const unsigned bpp = FreeImage_GetBPP(picture);
    FIBITMAP* tiled = FreeImage_Allocate(m * W, m * H, int(bpp));
    if (!tiled)
        return nullptr;
    const unsigned bytes = bpp / 8;
    for (int y = 0; y < m * H; ++y) {
        const BYTE* source = FreeImage_GetScanLine(picture, y % H);
        BYTE* target = FreeImage_GetScanLine(tiled, y);
        for (int x = 0; x < m * W; ++x)
            std::memcpy(target + size_t(x) * bytes, source + size_t(x % W) * bytes, bytes);
    }
    if (!IsWhite(red, green, blue))
        MultiplyPixels(tiled, red, green, blue);
    return tiled;
}

// folder/name<suffix>.extension of path.
QString WithNameSuffix(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    return QDir(info.path())
        .filePath(info.completeBaseName() + suffix + QLatin1Char('.') + info.suffix());
}

QString ColourSuffix(float red, float green, float blue)
{
    return QStringLiteral("_R%1_G%2_B%3")
        .arg(int(255 * red))
        .arg(int(255 * green))
        .arg(int(255 * blue));
}

} // namespace

FIBITMAP* Image::CropImageFileToFIBITMAP(const QString& path, int width, int height, float red,
                                         float green, float blue)
{
    if (width <= 0 || width > kMaxCropSide || height <= 0 || height > kMaxCropSide ||
        !QFileInfo::exists(path))
        return nullptr;
    FIBITMAP* read = ReadBitmapFileWithLoadMessages(path);
    if (!read)
        return nullptr;
    FIBITMAP* picture = RescaleToPrintedSize(read);
    if (!picture)
        return nullptr;
    const int W = int(FreeImage_GetWidth(picture));
    const int H = int(FreeImage_GetHeight(picture));
    FIBITMAP* result = nullptr;
    if (W > width && H > height) {
        result = FreeImage_Copy(picture, (W - width) / 2, (H - height) / 2, (W + width) / 2,
                                (H + height) / 2);
        if (result && !IsWhite(red, green, blue))
            MultiplyPixels(result, red, green, blue);
    } else if (FIBITMAP* tiled = TilePicture(picture, width, height, red, green, blue)) {
        result = FreeImage_Copy(tiled, 0, 0, width, height);
        FreeImage_Unload(tiled);
    }
    FreeImage_Unload(picture);
    return result;
}

void Image::CropImageFileToNewFileWithDiffuseColor(const QString& source,
                                                   const QString& destination, int width,
                                                   int height, float red, float green, float blue)
{
    const QString output = IsWhite(red, green, blue)
                               ? destination
                               : WithNameSuffix(destination, ColourSuffix(red, green, blue));
    FIBITMAP* crop = CropImageFileToFIBITMAP(source, width, height, red, green, blue);
    if (!crop)
        return;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(source.toLocal8Bit().constData(), 0);
    FreeImage_Save(format, crop, output.toLocal8Bit().constData(), 0);
    FreeImage_Unload(crop);
}

void Image::CropImageFileToNewFile(const QString& source, const QString& destination, int width,
                                   int height)
{
    CropImageFileToNewFileWithDiffuseColor(source, destination, width, height, 1.f, 1.f, 1.f);
}

bool Image::CropImageFileToQPixmap(const QString& path, int width, int height, QPixmap& pixmap)
{
    FIBITMAP* crop = CropImageFileToFIBITMAP(path, width, height, 1.f, 1.f, 1.f);
    if (!crop)
        return false;
    const bool alpha = FreeImage_GetBPP(crop) == 32;
    // FreeImage keeps blue, green, red (alpha) bottom-up: 32 bits read as ARGB words.
    QImage image(FreeImage_GetBits(crop), width, height, int(FreeImage_GetPitch(crop)),
                 alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    QImage upright = alpha ? image.mirrored() : image.rgbSwapped().mirrored();
    QPixmap result = QPixmap::fromImage(upright);
    pixmap.swap(result);
    FreeImage_Unload(crop);
    return true;
}

void Image::ApplyColorToImageFile(const QString& source, const QString& destination, float red,
                                  float green, float blue, bool desaturate)
{
    if (!QFileInfo::exists(source))
        return;
    const bool white = IsWhite(red, green, blue);
    QString output = destination;
    if (desaturate)
        output = WithNameSuffix(output, QStringLiteral("_DESATURED"));
    if (!white)
        output = WithNameSuffix(output, ColourSuffix(red, green, blue));
    int format = FIF_UNKNOWN;
    FIBITMAP* bitmap = ReadBitmapFileWithLoadMessages(source, &format);
    if (!bitmap)
        return;
    // Desaturation and the colour product work on 24- and 32-bit pixels; others are
    // brought to 24 bits first.
    if ((desaturate || !white) && FreeImage_GetBPP(bitmap) != 24 &&
        FreeImage_GetBPP(bitmap) != 32) {
        FIBITMAP* converted = ConvertTo24BitsOfAnyType(bitmap);
        FreeImage_Unload(bitmap);
        if (!converted)
            return;
        bitmap = converted;
    }
    if (desaturate) {
        BYTE* bits = FreeImage_GetBits(bitmap);
        const int pitch = int(FreeImage_GetPitch(bitmap));
        const int height = int(FreeImage_GetHeight(bitmap));
        TextureColorChangeHelper helper(bits, bits, pitch * height, int(FreeImage_GetWidth(bitmap)),
                                        height, pitch, int(FreeImage_GetBPP(bitmap)));
        helper.SetColor(255, 255, 255, 0, 0, 0);
        helper.Clean();
    }
    if (!white)
        MultiplyPixels(bitmap, red, green, blue);
    FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, output.toLocal8Bit().constData(), 0);
    FreeImage_Unload(bitmap);
}

bool Image::SaveAlphaChannel(const QString& destination) const
{
    const char* failure = nullptr;
    if (m_BitmapFilePath.isEmpty())
        failure = "Image SaveAlphaChannel:: error. m_BitmapFilePath is NULL-string";
    else if (!QFileInfo::exists(m_BitmapFilePath))
        failure = "Image SaveAlphaChannel:: error. m_BitmapFilePath does not exist";
    else if (destination.isEmpty())
        failure = "Image SaveAlphaChannel:: error. dstFileNameis NULL-string";
    else if (!QFileInfo(destination).absoluteDir().exists())
        failure = "Image SaveAlphaChannel:: error. Destination folder does not exist";
    if (failure) {
        std::fprintf(stderr, "%s\n", failure);
        return false;
    }
    const FREE_IMAGE_FORMAT format = FREE_IMAGE_FORMAT(JpegOrPngByName(destination));
    FIBITMAP* source = LoadCheckedFreeImageBitmap(m_BitmapFilePath, format);
    if (!source)
        return false;
    const unsigned width = FreeImage_GetWidth(source);
    const unsigned height = FreeImage_GetHeight(source);
    FIBITMAP* grey = FreeImage_Allocate(int(width), int(height), 8);
    if (!grey) {
        FreeImage_Unload(source);
        return false;
    }
    // An 8-bit bitmap gets a palette; make it the grey ramp so that bytes are levels.
    RGBQUAD* palette = FreeImage_GetPalette(grey);
    for (int i = 0; palette && i < 256; ++i)
        palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
    const bool hasAlpha =
        FreeImage_GetBPP(source) == 32 && FreeImage_GetImageType(source) == FIT_BITMAP;
    for (unsigned y = 0; y < height; ++y) {
        BYTE* target = FreeImage_GetScanLine(grey, int(y));
        const BYTE* pixel = FreeImage_GetScanLine(source, int(y));
        for (unsigned x = 0; x < width; ++x)
            target[x] = hasAlpha ? pixel[4 * x + FI_RGBA_ALPHA] : BYTE(255);
    }
    FreeImage_Unload(source);
    const bool saved = FreeImage_Save(format, grey, destination.toLocal8Bit().constData(), 0);
    FreeImage_Unload(grey);
    return saved;
}

vec3 Image::GetAverageColor() const
{
    const vec3 white(1.f, 1.f, 1.f);
    QPixmap pixmap;
    if (!QFileInfo::exists(m_BitmapFilePath) ||
        !LoadImageAndConvertFromFreeImageToQPixmap(pixmap, m_BitmapFilePath, false) ||
        pixmap.isNull())
        return white;
    // Colours as stored, not premultiplied by their alpha.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    std::uint64_t sums[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            sums[0] += unsigned(qRed(row[x]));
            sums[1] += unsigned(qGreen(row[x]));
            sums[2] += unsigned(qBlue(row[x]));
        }
    }
    const std::uint64_t count = std::uint64_t(image.width()) * std::uint64_t(image.height());
    float mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = float(std::min<std::uint64_t>(sums[c] / count, 255)) / 255.f;
    return vec3(mean[0], mean[1], mean[2]);
}

std::unique_ptr<unsigned char[]> Image::GetRawBitFromFIBITMAP(FIBITMAP* bitmap, int width,
                                                              int height, int pitch,
                                                              int bitsPerPixel, bool flip)
{
    if (!bitmap || width <= 0 || height <= 0 || bitsPerPixel < 8)
        return nullptr;
    const size_t bytes = size_t(bitsPerPixel / 8);
    std::unique_ptr<unsigned char[]> raw(
        new (std::nothrow) unsigned char[size_t(width) * size_t(height) * bytes]);
    if (!raw)
        return nullptr;
    const BYTE* bits = FreeImage_GetBits(bitmap);
    for (int i = 0; i < height; ++i) {
        const int r = flip ? height - 1 - i : i;
        std::memcpy(raw.get() + size_t(i) * size_t(width) * bytes, bits + size_t(r) * size_t(pitch),
                    size_t(width) * bytes);
    }
    return raw;
}

std::unique_ptr<unsigned char[]> Image::GetRawBit32bitFrom24Bit(const unsigned char* pixels,
                                                                int width, int height, bool swap)
{
    return GetRawBit32bitFrom24Bit(pixels, width, height, swap, 255);
}

std::unique_ptr<unsigned char[]> Image::GetRawBit32bitFrom24Bit(const unsigned char* pixels,
                                                                int width, int height, bool swap,
                                                                int alpha)
{
    if (!pixels || width <= 0 || height <= 0)
        return nullptr;
    const size_t count = size_t(width) * size_t(height);
    std::unique_ptr<unsigned char[]> wide(new (std::nothrow) unsigned char[count * 4]);
    if (!wide)
        return nullptr;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* in = pixels + 3 * i;
        unsigned char* out = wide.get() + 4 * i;
        out[0] = swap ? in[2] : in[0];
        out[1] = in[1];
        out[2] = swap ? in[0] : in[2];
        out[3] = static_cast<unsigned char>(alpha & 0xff);
    }
    return wide;
}

QString getStringFromUnsignedChar(const unsigned char* bytes)
{
    QString text;
    for (const unsigned char* b = bytes; b && *b; ++b)
        text += QStringLiteral("%1").arg(unsigned(*b), 2, 16, QLatin1Char('0'));
    return text;
}

} // namespace Tessaline
