#include "registry/Library.h"

#include "core/system/Assertion.h"
#include "material/Image.h"
#include "mathsim/vec3.h"
#include "registry/ThumbnailDesaturation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <algorithm>

namespace Tessaline {

namespace {

// The picture at path, reduced to the side limit, as a top-down ARGB32 image; null (with
// the error reported) when FreeImage does not know or cannot load it.
QImage LoadStitchPicture(const QString& path)
{
    const QByteArray localPath = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(localPath.constData(), 0);
    if (format == FIF_UNKNOWN) {
        tsError(QStringLiteral("Unsupported Image File Type : ") + path, QStringLiteral("E12005"),
                __FILE__, __LINE__);
        return QImage();
    }
    FIBITMAP* const loaded = FreeImage_Load(format, localPath.constData(), 0);
    if (!loaded) {
        tsError(QStringLiteral("Image loading error"), QStringLiteral("E12006"), __FILE__,
                __LINE__);
        return QImage();
    }
    // The reduction releases the loaded bitmap.
    float scale = 1.0f;
    FIBITMAP* const reduced = Image::DownScalingFreeImage(loaded, &scale, FILTER_BICUBIC);
    FIBITMAP* const converted = reduced ? FreeImage_ConvertTo32Bits(reduced) : nullptr;
    if (reduced)
        FreeImage_Unload(reduced);
    if (!converted)
        return QImage();
    const QImage pixels(FreeImage_GetBits(converted), int(FreeImage_GetWidth(converted)),
                        int(FreeImage_GetHeight(converted)), int(FreeImage_GetPitch(converted)),
                        QImage::Format_ARGB32);
    QImage image = pixels.mirrored(false, true);
    FreeImage_Unload(converted);
    return image;
}

int TintedChannel(float component, int channel)
{
    const int factor = static_cast<int>(component * 255.0f);
    return std::clamp(factor * channel / 255, 0, 255);
}

} // namespace

QPixmap* Library::CreateStitchThumbnailImage(const QString& imagePath, const vec3& colour,
                                             bool desaturate)
{
    if (imagePath.isEmpty() || !QFileInfo::exists(imagePath))
        return nullptr;
    const QImage picture = LoadStitchPicture(imagePath);
    if (picture.isNull())
        return nullptr;
    int width = picture.width();
    int height = picture.height();
    if (width > 10 && height > 10) {
        width /= 10;
        height /= 10;
    }
    QImage scaled = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    if (desaturate)
        scaled = DesaturatedCopy(scaled);
    QImage tile(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb source = scaled.pixel(x, y);
            const int alpha = qAlpha(source);
            tile.setPixel(x, y,
                          alpha == 0 ? qRgba(0, 0, 0, 0)
                                     : qRgba(TintedChannel(colour.x, qRed(source)),
                                             TintedChannel(colour.y, qGreen(source)),
                                             TintedChannel(colour.z, qBlue(source)), alpha));
        }
    }
    // Ten tiles side by side.
    QImage strip(width * 10, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 10; ++x)
            strip.setPixel(x, y, tile.pixel(x % width, y));
    }
    return new QPixmap(QPixmap::fromImage(strip));
}

} // namespace Tessaline
