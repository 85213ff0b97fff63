#include "core/image/ImageRecord.h"

#include "core/text/StringIO.h"
#include "core/image/ThumbnailData.h"

#include "mathsim/TSVariantMap.h"

#include <QtCore/QString>
#include <QtGui/QPixelFormat>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace Tessaline {

namespace {

const char* const kImageBitsKey = "baImageBits";
const char* const kImageByteCountKey = "iImageByteCount";
const char* const kImageFormatKey = "iImageFormat";
const char* const kImageWidthKey = "iImageWidth";
const char* const kImageHeightKey = "iImageHeight";
const char* const kImageFileDataKey = "ucaImagedata";
const char* const kImageFileTypeKey = "enFIT";

struct FormatPair {
    QImage::Format toolkit;
    ImageFormat program;
};
constexpr FormatPair kFormatPairs[] = {
    {QImage::Format_RGB32, IMAGE_FORMAT_RGB},
    {QImage::Format_ARGB32, IMAGE_FORMAT_RGBA},
};

// The toolkit format of a stored number; Format_Invalid for a number it does not know.
QImage::Format ToolkitFormat(int number)
{
    if (number <= QImage::Format_Invalid || number >= QImage::NImageFormats)
        return QImage::Format_Invalid;
    return static_cast<QImage::Format>(number);
}

// Whether byteCount is exactly what a width x height image of the format holds: the
// toolkit's stride (rows padded to 32 bits) times the height. Worked in 64 bits, and
// refused before the product could pass what an int byte count can say.
bool FitsImage(int byteCount, int width, int height, QImage::Format format)
{
    const std::int64_t bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (bitsPerPixel <= 0)
        return false;
    const std::int64_t stride = (std::int64_t(width) * bitsPerPixel + 31) / 32 * 4;
    if (stride > std::numeric_limits<int>::max() / height)
        return false;
    return stride * height == byteCount;
}

} // namespace

int Convert(QImage::Format format)
{
    for (const FormatPair& pair : kFormatPairs) {
        if (pair.toolkit == format)
            return pair.program;
    }
    return -1;
}

QImage::Format Convert(ImageFormat format)
{
    for (const FormatPair& pair : kFormatPairs) {
        if (pair.program == format)
            return pair.toolkit;
    }
    return QImage::Format_Invalid;
}

void WriteImage(TSVariantMap& map, const QImage& image, bool qtFormat)
{
    const int byteCount = int(image.sizeInBytes());
    const char* bits = reinterpret_cast<const char*>(image.constBits());
    map.addKeyVal(kImageBitsKey, TSVariant(bits ? std::vector<char>(bits, bits + byteCount)
                                                : std::vector<char>()));
    map.addKeyVal(kImageByteCountKey, TSVariant(int32_t(byteCount)));
    const int format = qtFormat ? int(image.format()) : Convert(image.format());
    map.addKeyVal(kImageFormatKey, TSVariant(int32_t(format)));
    map.addKeyVal(kImageWidthKey, TSVariant(int32_t(image.width())));
    map.addKeyVal(kImageHeightKey, TSVariant(int32_t(image.height())));
}

bool ReadImage(const TSVariantMap& map, QImage& image, bool qtFormat)
{
    int32_t byteCount = 0;
    int32_t stored = -1;
    int32_t width = 0;
    int32_t height = 0;
    if (!map.toInt(kImageByteCountKey, byteCount) || !map.toInt(kImageFormatKey, stored) ||
        !map.toInt(kImageWidthKey, width) || !map.toInt(kImageHeightKey, height))
        return false;
    if (byteCount <= 0 || width <= 0 || height <= 0 || stored == -1)
        return false;
    const QImage::Format format =
        qtFormat ? ToolkitFormat(stored) : Convert(static_cast<ImageFormat>(stored));
    if (format == QImage::Format_Invalid || !FitsImage(byteCount, width, height, format))
        return false;
    // Only bytes that are really stored may size the image, so that a record of a few
    // bytes cannot ask for gigabytes.
    if (map[kImageBitsKey].bytesSize() != std::size_t(byteCount))
        return false;
    QImage read(width, height, format);
    if (read.isNull() || read.sizeInBytes() != byteCount)
        return false;
    if (!map.toByteArray(kImageBitsKey, read.bits(), std::size_t(byteCount)))
        return false;
    image = read;
    return true;
}

bool SaveImageToMap(QString& path, TSVariantMap& map)
{
    const std::string localPath = path.toStdString();
    unsigned char* buffer = nullptr;
    const int size = ReadFileToBuffer(localPath.c_str(), buffer);
    if (size <= 0) {
        std::free(buffer);
        return false;
    }
    map.addKeyVal(kImageFileDataKey, TSVariant(buffer, std::size_t(size)));
    map.addKeyVal(kImageFileTypeKey,
                  TSVariant(int32_t(FreeImage_GetFileType(localPath.c_str(), 0))));
    std::free(buffer);
    return true;
}

void CreateThumbnailDataFromImage(const QImage&, ThumbnailData&) {}

void CreateThumbnailDataFromPixmap(const QPixmap& pixmap, ThumbnailData&)
{
    const QImage image = pixmap.toImage();
    if (!image.isNull())
        Convert(image.format());
}

} // namespace Tessaline
