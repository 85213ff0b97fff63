// Image: normal maps generated from a picture's brightness, and normal-map files with their
// intensity applied.
#include "material/Image.h"

#include "core/image/ImageLoading.h"
#include "core/system/Logger.h"
#include "material/NormalMapHelper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <cstdio>
#include <cstring>

namespace Tessaline {

namespace {

constexpr int kNormalThumbnailWidth = 200;
constexpr int kNormalThumbnailHeight = 100;
// The helper's strength is a tenth of the stored intensity: 10 gives strength 1.
constexpr float kNormalStrengthPerIntensity = 0.1f;

FIBITMAP* To24BitsAndRelease(FIBITMAP* bitmap)
{
    FIBITMAP* converted = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    return converted;
}

} // namespace

FIBITMAP* Image::ReadBitmap32For(const QString& path, const char* who)
{
    FIBITMAP* bitmap = ReadBitmapFileNamedFor(path, who);
    if (!bitmap)
        return nullptr;
    bitmap = DownScalingFreeImage(bitmap, &m_Scale, FILTER_BILINEAR);
    if (!bitmap)
        return nullptr;
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
    FreeImage_Unload(bitmap);
    return converted;
}

void Image::SetNormalMap(int intensity)
{
    Clear();
    Initialize();
    m_ImageType = IMAGE_TYPE_GENERATED_NORMAL;
    m_NormalIntensity = intensity;
    if (m_BitmapFilePath.isEmpty()) {
        std::fputs("Image Load:: error. m_FilePath is NULL-string\n", stderr);
        return;
    }
    const QFileInfo info(m_BitmapFilePath);
    if (!info.exists()) {
        TS_Logger.Write("Invalid Image File Path");
        return;
    }
    m_BitmapFilePath = info.absoluteFilePath();
    m_LastModifiedTime = info.lastModified();
    FIBITMAP* bitmap = GetNormalMap24BPP_FIBITMAP(m_BitmapFilePath);
    if (!bitmap)
        return;
    GetVarriablesFromFreeImage(bitmap);
    m_pThumbnail.reset(CreateThumbnail(bitmap, kNormalThumbnailWidth, kNormalThumbnailHeight));
    ChangeToRealRatioThumbnail();
    m_pPendingBitmap = bitmap;
}

FIBITMAP* Image::GetNormalMap24BPP_FIBITMAP(const QString& path)
{
    return GetNormalMap24BPP_FIBITMAP(path, m_NormalIntensity != 0 ? 10 : 0);
}

FIBITMAP* Image::GetNormalMap24BPP_FIBITMAP(const QString& path, int intensity10)
{
    FIBITMAP* bitmap = ReadBitmap32For(path, "SetNormalMap");
    if (!bitmap)
        return nullptr;
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    helper.NormalMapGenerator(1, bitmap, float(intensity10) * kNormalStrengthPerIntensity);
    helper.Clean();
    return To24BitsAndRelease(bitmap);
}

FIBITMAP* Image::Get24BPP_FIBITMAP_IntensityApplied(const QString& path, int intensity10)
{
    FIBITMAP* bitmap = ReadBitmap32For(path, "Get24BPP_FIBITMAP_IntensityApplied");
    if (!bitmap)
        return nullptr;
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    helper.ApplyIntensity(1, bitmap, float(intensity10) * kNormalStrengthPerIntensity);
    helper.Clean();
    return To24BitsAndRelease(bitmap);
}

bool Image::CanWriteNormalMap(const QString& path, const char* who) const
{
    const char* problem = nullptr;
    if (m_BitmapFilePath.isEmpty())
        problem = "m_BitmapFilePath is NULL-string";
    else if (!QFileInfo::exists(m_BitmapFilePath))
        problem = "m_BitmapFilePath does not exist";
    else if (path.isEmpty())
        problem = "dstFileNameis NULL-string";
    else if (!QFileInfo(path).absoluteDir().exists())
        problem = "Destination folder does not exist";
    if (problem)
        std::fprintf(stderr, "Image %s:: error. %s\n", who, problem);
    return !problem;
}

bool Image::SaveGeneratedNormalMap(const QString& path)
{
    return SaveGeneratedNormalMap(path, 10);
}

bool Image::SaveGeneratedNormalMap(const QString& path, int intensity10)
{
    if (!CanWriteNormalMap(path, "SaveGeneratedNormalMap"))
        return false;
    FIBITMAP* bitmap = GetNormalMap24BPP_FIBITMAP(m_BitmapFilePath, intensity10);
    if (!bitmap)
        return false;
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    FIBITMAP* copy = FreeImage_Allocate(int(width), int(height), int(FreeImage_GetBPP(bitmap)));
    if (copy)
        std::memcpy(FreeImage_GetBits(copy), FreeImage_GetBits(bitmap),
                    size_t(FreeImage_GetPitch(bitmap)) * height);
    FreeImage_Unload(bitmap);
    if (!copy)
        return false;
    const bool written = FreeImage_Save(FREE_IMAGE_FORMAT(JpegOrPngByName(path)), copy,
                                        path.toLocal8Bit().constData(), 0);
    FreeImage_Unload(copy);
    return written;
}

bool Image::SaveNormalMapFromFile(const QString& path, int intensity10)
{
    if (!CanWriteNormalMap(path, "SaveNormalMapFromFile"))
        return false;
    FIBITMAP* bitmap = Get24BPP_FIBITMAP_IntensityApplied(m_BitmapFilePath, intensity10);
    if (!bitmap)
        return false;
    const bool written = FreeImage_Save(FREE_IMAGE_FORMAT(JpegOrPngByName(path)), bitmap,
                                        path.toLocal8Bit().constData(), 0);
    FreeImage_Unload(bitmap);
    return written;
}

std::unique_ptr<unsigned char[]> Image::GetNormalMap24BPP(const QString& path, int intensity10)
{
    unsigned width = 0, height = 0;
    const std::unique_ptr<unsigned char[]> pixels = LoadPixels24BPP(path, &width, &height);
    if (!pixels)
        return nullptr;
    NormalMapHelper helper(NormalMapHelper::IMAGE_DATA_PACKED,
                           NormalMapHelper::NORMAL_MAP_GRAY_SPATIAL);
    const unsigned char* map =
        helper.NormalMapGenerator(1, pixels.get(), float(intensity10) * kNormalStrengthPerIntensity,
                                  int(width), int(height), 24, int(m_Pitch));
    if (!map)
        return nullptr;
    const size_t bytes = size_t(width) * height * 3;
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes]);
    std::memcpy(copy.get(), map, bytes);
    helper.Clean();
    return copy;
}

} // namespace Tessaline
