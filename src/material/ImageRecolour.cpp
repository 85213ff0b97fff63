// Image: the recoloured kind, the recoloured and colour-multiplied copies written for the
// exporters, and the raw 24-bit pixels the normal-map readers start from.
#include "material/Image.h"

#include "core/image/ImageLoading.h"
#include "core/system/Logger.h"
#include "core/system/MessageBox.h"
#include "material/TextureColorChangeHelper.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace Tessaline {

namespace {

constexpr int kRecolourThumbnailWidth = 200;
constexpr int kRecolourThumbnailHeight = 100;
const char* const kRecolourTooDeepText =
    "Failed to load the image file. 48-bit and 64-bit images are not supported.";
const char* const kRecolourNoMemoryText = "Failed to change texture color - not enough memory.";
const char* const kRecolourTiffText = "TIFF image size may not load properly.";

// A byte array, or null (said on the error stream) when it cannot be allocated.
std::unique_ptr<unsigned char[]> SafeNewBytes(size_t count)
{
    try {
        return std::unique_ptr<unsigned char[]>(new unsigned char[count]);
    } catch (const std::bad_alloc& failure) {
        std::fprintf(stderr, "bad_alloc caught: %s\n", failure.what());
        return nullptr;
    }
}

// The text after the last "." exactly as written.
QString RawExtension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

bool IsPngNamed(const QString& path)
{
    const QString extension = RawExtension(path);
    return extension == QLatin1String("png") || extension == QLatin1String("PNG");
}

// Replaces the bitmap by a converted one (the old one is released); false, with nothing
// left, when the conversion fails.
template <typename Convert> bool ReplaceBitmap(FIBITMAP*& bitmap, Convert convert)
{
    FIBITMAP* converted = convert(bitmap);
    FreeImage_Unload(bitmap);
    bitmap = converted;
    return bitmap != nullptr;
}

// The alpha bytes of a 32-bit bitmap, width x height of them; null for other depths.
std::unique_ptr<unsigned char[]> SaveAlpha(FIBITMAP* bitmap)
{
    if (FreeImage_GetBPP(bitmap) != 32)
        return nullptr;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    std::unique_ptr<unsigned char[]> alpha = SafeNewBytes(size_t(width) * height);
    if (!alpha)
        return nullptr;
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = row[x * 4 + 3];
    }
    return alpha;
}

// What the file writers work on: the alpha bytes of a 32-bit picture (null otherwise), and
// an output buffer of the 24-bit picture's rows.
struct ProcessingBuffers {
    std::unique_ptr<unsigned char[]> alpha;
    std::unique_ptr<unsigned char[]> output;
    unsigned width = 0;
    unsigned height = 0;
    unsigned pitch = 0;
};

// Gives an 8-bit picture with transparency 32 bits when keepTransparency, keeps the alpha,
// brings the bitmap to 24 bits and takes an output buffer of its size. False (the bitmap
// released, a message shown when memory ran out) when any of it fails.
bool TakeProcessingBuffers(FIBITMAP*& bitmap, bool keepTransparency, ProcessingBuffers& buffers)
{
    if (FreeImage_GetBPP(bitmap) == 8 && keepTransparency && FreeImage_IsTransparent(bitmap) &&
        !ReplaceBitmap(bitmap, FreeImage_ConvertTo32Bits))
        return false;
    buffers.alpha = SaveAlpha(bitmap);
    if (!ReplaceBitmap(bitmap, Image::ConvertTo24BitsOfAnyType))
        return false;
    buffers.width = FreeImage_GetWidth(bitmap);
    buffers.height = FreeImage_GetHeight(bitmap);
    buffers.pitch = FreeImage_GetPitch(bitmap);
    const size_t bytes = size_t(buffers.pitch) * buffers.height;
    buffers.output = SafeNewBytes(bytes);
    if (!buffers.output) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        ShowMessageBox(QString::fromLatin1(kRecolourNoMemoryText), QSize(-1, -1));
        return false;
    }
    std::memset(buffers.output.get(), 0, bytes);
    return true;
}

} // namespace

FIBITMAP* Image::ConvertTo24BitsOfAnyType(FIBITMAP* bitmap)
{
    // FreeImage brings only standard bitmaps to 24 bits: other pixel types go through the
    // standard type first.
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP) {
        FIBITMAP* standard = FreeImage_ConvertToStandardType(bitmap, TRUE);
        if (!standard)
            return nullptr;
        FIBITMAP* converted = FreeImage_ConvertTo24Bits(standard);
        FreeImage_Unload(standard);
        return converted;
    }
    return FreeImage_ConvertTo24Bits(bitmap);
}

void Image::ReleasePendingBitmap()
{
    if (m_pPendingBitmap)
        FreeImage_Unload(m_pPendingBitmap);
    m_pPendingBitmap = nullptr;
}

FIBITMAP* Image::ReadBitmapFileFor(const char* who, const char* emptyPathText)
{
    if (m_BitmapFilePath.isEmpty()) {
        std::fputs(emptyPathText, stderr);
        return nullptr;
    }
    const QFileInfo info(m_BitmapFilePath);
    if (!info.exists()) {
        TS_Logger.Write("Invalid Image File Path");
        return nullptr;
    }
    m_BitmapFilePath = info.absoluteFilePath();
    m_LastModifiedTime = info.lastModified();
    return ReadBitmapFileNamedFor(m_BitmapFilePath, who);
}

FIBITMAP* Image::ReadBitmapFileNamedFor(const QString& path, const char* who)
{
    const QByteArray local = path.toLocal8Bit();
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(local.constData(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(local.constData());
    if (format == FIF_UNKNOWN) {
        std::fprintf(stderr, "Image::%s: Unsupported Image File Type (%s)\n", who,
                     local.constData());
        return nullptr;
    }
    FIBITMAP* bitmap = LoadCheckedFreeImageBitmap(path, format);
    if (!bitmap)
        std::fprintf(stderr, "Image::%s: Image Loading Error!!\n", who);
    return bitmap;
}

int Image::JpegOrPngByName(const QString& path)
{
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
               ? FIF_JPEG
               : FIF_PNG;
}

void Image::SetTextureColor(int red, int green, int blue, int shadowIntensity, int shadowGray,
                            int colorFlag)
{
    Clear();
    Initialize();
    m_ImageType = IMAGE_TYPE_DESATURATED;
    m_Red = red;
    m_Green = green;
    m_Blue = blue;
    m_ShadowIntensity = shadowIntensity;
    m_ShadowGray = shadowGray;
    m_ColorFlag = colorFlag;
    FIBITMAP* bitmap =
        ReadBitmapFileFor("SetTextureColor", "Image Load:: error. m_FilePath is NULL-string\n");
    if (!bitmap)
        return;
    bitmap = DownScalingFreeImage(bitmap, &m_Scale, FILTER_BILINEAR);
    if (!bitmap)
        return;
    m_BPP = FreeImage_GetBPP(bitmap);
    if (m_BPP == 8 && IsPngNamed(m_BitmapFilePath) && FreeImage_IsTransparent(bitmap)) {
        if (!ReplaceBitmap(bitmap, FreeImage_ConvertTo32Bits))
            return;
        m_BPP = 32;
    }
    if (m_BPP == 8 || m_BPP == 16) {
        if (!ReplaceBitmap(bitmap, Image::ConvertTo24BitsOfAnyType)) {
            TS_Logger.Write("Image SetTextureColor:: Failed to Conver To 24bits on FreeImage");
            return;
        }
    } else if (m_BPP != 24 && m_BPP != 32) {
        std::fprintf(stderr, "Image::SetTextureColor: m_BPP(=%u) is not applicable !!\n", m_BPP);
        FreeImage_Unload(bitmap);
        return;
    }
    GetVarriablesFromFreeImage(bitmap);
    m_pPendingBitmap = bitmap;
    const unsigned height = FreeImage_GetHeight(bitmap);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    BYTE* bits = FreeImage_GetBits(bitmap);
    TextureColorChangeHelper helper(bits, bits, int(height * pitch),
                                    int(FreeImage_GetWidth(bitmap)), int(height), int(pitch),
                                    int(FreeImage_GetBPP(bitmap)));
    helper.SetColor(m_Red, m_Green, m_Blue, m_ShadowIntensity, m_ShadowGray, m_ColorFlag);
    helper.Clean();
    m_pThumbnail.reset(CreateThumbnail(bitmap, kRecolourThumbnailWidth, kRecolourThumbnailHeight));
    ChangeToRealRatioThumbnail();
}

bool Image::SaveDesaturationImage(const QString& path)
{
    return SaveDesaturationImage(path, 1.f, 1.f, 1.f);
}

bool Image::SaveDesaturationImage(const QString& path, float red, float green, float blue)
{
    return SaveDesaturationImage(path, red, green, blue, false, 0, 0);
}

bool Image::SaveDesaturationImage(const QString& path, float red, float green, float blue,
                                  bool makePowerOfTwo, unsigned maxSize, int filter)
{
    SaveDesaturationImageParameters parameters;
    parameters.red = red;
    parameters.green = green;
    parameters.blue = blue;
    parameters.shadowIntensity = m_ShadowIntensity;
    parameters.shadowGray = m_ShadowGray;
    parameters.makePowerOfTwo = makePowerOfTwo;
    parameters.maxSize = maxSize;
    parameters.filter = filter;
    return SaveDesaturationImage(path, parameters);
}

bool Image::SaveDesaturationImage(const QString& path,
                                  const SaveDesaturationImageParameters& parameters)
{
    FIBITMAP* bitmap = ReadBitmapFileFor("SaveDesaturationImage",
                                         "Image Load:: error. m_BitmapFilePath is NULL-string\n");
    if (!bitmap)
        return false;
    bitmap = parameters.makePowerOfTwo
                 ? MakePowerOfTwo(bitmap, int(parameters.maxSize), parameters.filter)
                 : DownScalingFreeImage(bitmap, &m_Scale, FILTER_BILINEAR);
    if (!bitmap)
        return false;
    ProcessingBuffers buffers;
    if (!TakeProcessingBuffers(bitmap, IsPngNamed(path), buffers))
        return false;
    const unsigned width = buffers.width, height = buffers.height, pitch = buffers.pitch;
    unsigned char* output = buffers.output.get();
    TextureColorChangeHelper helper(FreeImage_GetBits(bitmap), output, int(pitch * height),
                                    int(width), int(height), int(pitch), 24);
    helper.SetColor(int(parameters.red * 255), int(parameters.green * 255),
                    int(parameters.blue * 255), parameters.shadowIntensity, parameters.shadowGray,
                    0);
    helper.Clean();
    FreeImage_Unload(bitmap);
    return WriteProcessedBitmap(path, output, width, height, pitch, buffers.alpha.get());
}

bool Image::SaveDiffsueCombinedImage(const QString& path, float red, float green, float blue)
{
    FIBITMAP* bitmap = ReadBitmapFileFor("SaveDiffsueCombinedImage",
                                         "Image Load:: error. m_BitmapFilePath is NULL-string\n");
    if (!bitmap)
        return false;
    bitmap = DownScalingFreeImage(bitmap, &m_Scale, FILTER_BILINEAR);
    if (!bitmap)
        return false;
    ProcessingBuffers buffers;
    if (!TakeProcessingBuffers(bitmap, IsPngNamed(m_BitmapFilePath), buffers))
        return false;
    const unsigned width = buffers.width, height = buffers.height, pitch = buffers.pitch;
    unsigned char* output = buffers.output.get();
    const float factors[3] = {blue, green, red};
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* in = FreeImage_GetScanLine(bitmap, int(y));
        unsigned char* out = output + size_t(y) * pitch;
        for (unsigned x = 0; x < width * 3; ++x)
            out[x] = static_cast<unsigned char>(int(float(in[x]) * factors[x % 3]));
    }
    FreeImage_Unload(bitmap);
    return WriteProcessedBitmap(path, output, width, height, pitch, buffers.alpha.get());
}

bool Image::WriteProcessedBitmap(const QString& path, const unsigned char* output, unsigned width,
                                 unsigned height, unsigned pitch, const unsigned char* alpha)
{
    FIBITMAP* bitmap =
        FreeImage_ConvertFromRawBits(const_cast<BYTE*>(output), int(width), int(height), int(pitch),
                                     24, 0xFF0000, 0x00FF00, 0x0000FF, FALSE);
    if (!bitmap)
        return false;
    if (alpha) {
        if (!ReplaceBitmap(bitmap, FreeImage_ConvertTo32Bits))
            return false;
        for (unsigned y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
            for (unsigned x = 0; x < width; ++x)
                row[x * 4 + 3] = alpha[size_t(y) * width + x];
        }
    }
    if (m_Scale != 1.f) {
        const int fileWidth = int(float(width) / m_Scale);
        const int fileHeight = int(float(height) / m_Scale);
        if (!ReplaceBitmap(bitmap, [fileWidth, fileHeight](FIBITMAP* small) {
                return FreeImage_Rescale(small, fileWidth, fileHeight, FILTER_BILINEAR);
            }))
            return false;
    }
    const bool written = FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0);
    FreeImage_Unload(bitmap);
    return written;
}

std::unique_ptr<unsigned char[]> Image::LoadPixels24BPP(const QString& path, unsigned* width,
                                                        unsigned* height)
{
    if (path.isEmpty()) {
        std::fputs("Image LoadPixels24BPP:: error. fileName is NULL-string\n", stderr);
        return nullptr;
    }
    if (!QFileInfo::exists(path)) {
        TS_Logger.Write("Image LoadPixels24BPP:: Invalid Image File Path");
        return nullptr;
    }
    const QByteArray local = m_BitmapFilePath.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(local.constData(), 0);
    if (format == FIF_TIFF)
        ShowMessageBox(QString::fromLatin1(kRecolourTiffText), QSize(-1, -1));
    if (format == FIF_UNKNOWN) {
        TS_Logger.Write("Image LoadPixels24BPP:: Unsupported Image File Type (%s)\n",
                        local.constData());
        return nullptr;
    }
    FIBITMAP* bitmap = LoadCheckedFreeImageBitmap(m_BitmapFilePath, format);
    if (!bitmap) {
        TS_Logger.Write("Image Load:: Image Loading Error!!\n");
        return nullptr;
    }
    float scale = m_Scale;
    bitmap = DownScalingFreeImage(bitmap, &scale, FILTER_BILINEAR);
    if (!bitmap)
        return nullptr;
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    if (bpp != 24) {
        const bool convertible = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 32;
        if (!convertible) {
            FreeImage_Unload(bitmap);
            ShowMessageBox(QString::fromLatin1(kRecolourTooDeepText), QSize(-1, -1));
            std::fprintf(stderr, "Image::LoadPixels24BPP: m_BPP(=%u) is not applicable !!\n",
                         m_BPP);
            return nullptr;
        }
        if (!ReplaceBitmap(bitmap, Image::ConvertTo24BitsOfAnyType)) {
            TS_Logger.Write("Image LoadPixels24BPP:: Failed to Conver To 24bits on FreeImage");
            return nullptr;
        }
    }
    // Rows are repacked without their padding, so the array has exactly the picture's
    // width x height pixels whatever the width.
    const unsigned columns = FreeImage_GetWidth(bitmap);
    const unsigned rows = FreeImage_GetHeight(bitmap);
    const size_t rowBytes = size_t(columns) * 3;
    std::unique_ptr<unsigned char[]> pixels = SafeNewBytes(rowBytes * rows);
    if (pixels)
        for (unsigned y = 0; y < rows; ++y)
            std::memcpy(pixels.get() + rowBytes * y, FreeImage_GetScanLine(bitmap, int(y)),
                        rowBytes);
    FreeImage_Unload(bitmap);
    if (width)
        *width = columns;
    if (height)
        *height = rows;
    return pixels;
}

std::unique_ptr<unsigned char[]> Image::GetNormalMapWithInverseB(const QString& path)
{
    unsigned width = 0, height = 0;
    std::unique_ptr<unsigned char[]> pixels = LoadPixels24BPP(path, &width, &height);
    if (!pixels)
        return nullptr;
    const size_t count = size_t(width) * height;
    for (size_t i = 0; i < count; ++i) {
        pixels[i * 3 + 1] = static_cast<unsigned char>((256 - pixels[i * 3 + 1]) % 256);
        pixels[i * 3 + 2] = static_cast<unsigned char>((256 - pixels[i * 3 + 2]) % 256);
    }
    return pixels;
}

std::unique_ptr<unsigned char[]> Image::GetNormalMapWithBaseNormal(const QString& path)
{
    unsigned width = 0, height = 0;
    if (!LoadPixels24BPP(path, &width, &height))
        return nullptr;
    const size_t count = size_t(width) * height;
    std::unique_ptr<unsigned char[]> flat = SafeNewBytes(count * 3);
    if (!flat)
        return nullptr;
    for (size_t i = 0; i < count; ++i) {
        flat[i * 3] = 255;
        flat[i * 3 + 1] = 128;
        flat[i * 3 + 2] = 128;
    }
    return flat;
}

} // namespace Tessaline
