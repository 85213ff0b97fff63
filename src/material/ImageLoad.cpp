// Image: reading bitmap files through FreeImage, and the thumbnails made on the way.
#include "material/Image.h"

#include "core/image/ImageLoading.h"
#include "core/system/Assertion.h"
#include "core/system/Logger.h"
#include "core/system/MessageBox.h"
#include "material/ImageLibrary.h"
#include "registry/Library.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Tessaline {

namespace {

constexpr int kImageThumbnailWidth = 200;
constexpr int kImageThumbnailHeight = 100;
constexpr int kImageMinThumbnailSide = 10;
constexpr unsigned kImageDefaultDpm = 2834;
// The depths a standard bitmap can have; the ones below 24 are brought to 24 bits.
constexpr unsigned kImageReadableDepths[] = {1, 4, 8, 16, 24, 32};

const char* const kImageTooDeepText =
    "Failed to load the image file. 48-bit and 64-bit images are not supported.";
const char* const kImageTiffWarningText = "TIFF image size may not load properly.";
const char* const kImageTiffWarningKey = "WarningMessageForTIFFOnMac";

bool IsArtworkExtension(const QString& path)
{
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    return path.contains(QLatin1Char('.')) &&
           (extension == QLatin1String("ai") || extension == QLatin1String("pdf"));
}

bool IsReadableDepth(unsigned bitsPerPixel)
{
    return std::find(std::begin(kImageReadableDepths), std::end(kImageReadableDepths),
                     bitsPerPixel) != std::end(kImageReadableDepths);
}

// 16-bit grey pictures come as their own pixel type; every other non-bitmap type holds
// numbers (floats, wide integers, complex) that are no colour bytes.
bool IsColourPixelType(FIBITMAP* bitmap)
{
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    return type == FIT_BITMAP || type == FIT_UINT16 || type == FIT_RGB16 || type == FIT_RGBA16;
}

// Bytes per row of width pixels of the depth, rows padded to 4 bytes.
unsigned AlignedRowBytes(unsigned width, unsigned bitsPerPixel)
{
    return ((width * (bitsPerPixel / 8)) + 3u) & ~3u;
}

bool IsDuplicatedInLibrary(const QString& absolutePath)
{
    Library* library = Library::GetInstance();
    return library && library->GetImageLibrary().IsDuplicatedFileName(absolutePath);
}

} // namespace

bool Image::Load(const QString& path)
{
    if (IsArtworkExtension(path))
        return false;
    Clear();
    Initialize();
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. fileName is NULL-string\n", stderr);
        return false;
    }
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (!exists)
        TS_Logger.Write("Image Load:: Invalid Image File Path");
    TakeFileState(info.absoluteFilePath());
    LoadByFreeImage(m_BitmapFilePath);
    if (!exists)
        return false;
    m_ImageType = IMAGE_TYPE_FROM_FILE;
    return true;
}

void Image::TakeFileState(const QString& absolutePath)
{
    m_BitmapFilePath = absolutePath;
    m_LastModifiedTime = QFileInfo(absolutePath).lastModified();
    m_bDuplicatedFileName = IsDuplicatedInLibrary(absolutePath);
}

bool Image::LoadByFreeImage(const QString& path)
{
    // A refill starts from an empty picture, so that a file that cannot be read leaves
    // nothing of an earlier one behind.
    m_Pixels.clear();
    m_Description = Texture2DDescription();
    int format = FIF_UNKNOWN;
    FIBITMAP* bitmap = ReadBitmapFileWithLoadMessages(path, &format);
    return bitmap && MakeProperImageAfterLoadFreeImage(bitmap, format);
}

FIBITMAP* Image::ReadBitmapFileWithLoadMessages(const QString& path, int* formatOut)
{
    const QByteArray localPath = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(localPath.constData(), 0);
    if (formatOut)
        *formatOut = format;
    if (format == FIF_TIFF) {
        Library* library = Library::GetInstance();
        if (library && library->GetWarningMessageForTIFFOnMac())
            ShowMessageBox(QString::fromLatin1(kImageTiffWarningText),
                           TS_MESSAGE_INFORMATION_DONT_SHOW_AGAIN,
                           QString::fromLatin1(kImageTiffWarningKey), QSize(-1, -1));
    }
    if (format == FIF_UNKNOWN) {
        TS_Logger.Write("Image Load:: Unsupported Image File Type (%s)\n", localPath.constData());
        return nullptr;
    }
    FIBITMAP* bitmap = LoadCheckedFreeImageBitmap(path, format);
    if (!bitmap)
        TS_Logger.Write("Image Load:: Image Loading Error!!\n");
    return bitmap;
}

bool Image::MakeProperImageAfterLoadFreeImage(FIBITMAP* bitmap, int format)
{
    bitmap = DownScalingFreeImage(bitmap, &m_Scale, FILTER_BILINEAR);
    if (!bitmap)
        return false;
    m_BPP = FreeImage_GetBPP(bitmap);
    if (m_BPP == 8 && format == FIF_PNG && FreeImage_IsTransparent(bitmap)) {
        FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
        FreeImage_Unload(bitmap);
        if (!converted)
            return false;
        bitmap = converted;
        m_BPP = FreeImage_GetBPP(bitmap);
    }
    if (m_BPP > 32 || !IsReadableDepth(m_BPP) || !IsColourPixelType(bitmap)) {
        if (m_BPP > 32)
            ShowMessageBox(QString::fromLatin1(kImageTooDeepText), QSize(-1, -1));
        std::fprintf(stderr, "Image::LoadByFreeImage: m_BPP(=%u) is not applicable !!\n", m_BPP);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (m_BPP < 24) {
        // 16-bit grey goes to 8-bit grey first: FreeImage brings only bitmaps to 24 bits.
        if (FreeImage_GetImageType(bitmap) != FIT_BITMAP) {
            FIBITMAP* standard = FreeImage_ConvertToStandardType(bitmap, TRUE);
            FreeImage_Unload(bitmap);
            if (!standard)
                return false;
            bitmap = standard;
        }
        FIBITMAP* converted = FreeImage_ConvertTo24Bits(bitmap);
        FreeImage_Unload(bitmap);
        if (!converted)
            return false;
        bitmap = converted;
    }
    GetVarriablesFromFreeImage(bitmap);
    m_pThumbnail.reset(CreateThumbnail(bitmap, kImageThumbnailWidth, kImageThumbnailHeight));
    const unsigned height = FreeImage_GetHeight(bitmap);
    tsAssert(m_Pitch == AlignedRowBytes(FreeImage_GetWidth(bitmap), m_BPP), __FILE__, __LINE__);
    m_Pixels.resize(size_t(height) * m_Pitch);
    if (!m_Pixels.empty())
        std::memcpy(m_Pixels.data(), FreeImage_GetBits(bitmap), m_Pixels.size());
    FreeImage_Unload(bitmap);
    ChangeToRealRatioThumbnail();
    return true;
}

void Image::GetVarriablesFromFreeImage(FIBITMAP* bitmap)
{
    m_BPP = FreeImage_GetBPP(bitmap);
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    if (m_BPP == 32)
        m_Description = Texture2DDescription(width, height, TEXTURE_FORMAT_RGBA8);
    else if (m_BPP == 24)
        m_Description = Texture2DDescription(width, height, TEXTURE_FORMAT_RGB8);
    else
        tsAssert(false, __FILE__, __LINE__);
    m_Pitch = FreeImage_GetPitch(bitmap);
    GetDPIValues(bitmap, m_DotsPerMeterX, m_DotsPerMeterY);
}

void Image::GetDPIValues(FIBITMAP* bitmap, unsigned& x, unsigned& y)
{
    x = FreeImage_GetDotsPerMeterX(bitmap);
    y = FreeImage_GetDotsPerMeterY(bitmap);
    if (x == 0)
        x = kImageDefaultDpm;
    if (y == 0)
        y = kImageDefaultDpm;
}

QPixmap* Image::CreateThumbnail(FIBITMAP* bitmap, int width, int height)
{
    FIBITMAP* small = FreeImage_Rescale(bitmap, width, height, FILTER_BILINEAR);
    if (!small)
        return nullptr;
    const bool alpha = FreeImage_GetBPP(small) == 32;
    QPixmap* pixmap =
        CreateThumbnail(FreeImage_GetBits(small), width, height,
                        alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888, !alpha);
    FreeImage_Unload(small);
    return pixmap;
}

QPixmap* Image::CreateThumbnail(const unsigned char* bits, int width, int height, int qimageFormat,
                                bool swap)
{
    const auto format = static_cast<QImage::Format>(qimageFormat);
    const int bytesPerPixel = format == QImage::Format_RGB888 ? 3 : 4;
    const int rowBytes = int(AlignedRowBytes(unsigned(width), unsigned(bytesPerPixel * 8)));
    QImage image(bits, width, height, rowBytes, format);
    if (swap)
        image = image.rgbSwapped();
    return new QPixmap(QPixmap::fromImage(image.mirrored(false, true)));
}

void Image::ChangeToRealRatioThumbnail()
{
    const int width = GetWidth();
    if (!m_pThumbnail || width == 0)
        return;
    const int thumbWidth = m_pThumbnail->width();
    const int newWidth = std::max(kImageMinThumbnailSide, thumbWidth);
    const int newHeight = std::max(kImageMinThumbnailSide,
                                   int(double(thumbWidth) * double(GetHeight()) / double(width)));
    *m_pThumbnail =
        m_pThumbnail->scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

FIBITMAP* Image::MakePowerOfTwo(FIBITMAP* bitmap, int limit, int filter)
{
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    const unsigned newWidth = std::min(unsigned(limit), GetPowerOfTwo(width));
    const unsigned newHeight = std::min(unsigned(limit), GetPowerOfTwo(height));
    if (newWidth == width && newHeight == height)
        return bitmap;
    FIBITMAP* rescaled = FreeImage_Rescale(bitmap, int(newWidth), int(newHeight),
                                           static_cast<FREE_IMAGE_FILTER>(filter));
    if (rescaled) {
        FreeImage_SetDotsPerMeterX(rescaled, FreeImage_GetDotsPerMeterX(bitmap));
        FreeImage_SetDotsPerMeterY(rescaled, FreeImage_GetDotsPerMeterY(bitmap));
    }
    FreeImage_Unload(bitmap);
    return rescaled;
}

} // namespace Tessaline
