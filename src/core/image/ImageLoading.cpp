#include "core/image/ImageLoading.h"

#include "core/image/ImageHeaderCheck.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "material/Image.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <FreeImage.h>

#include <cstdint>
#include <cstring>

namespace Tessaline {

namespace {

const char* const kUnsupportedFileText =
    QT_TRANSLATE_NOOP("Tessaline", "Unsupported Image file type : ");
const char* const kUnsupportedBufferText =
    QT_TRANSLATE_NOOP("Tessaline", "Unsupported Image file type");
const char* const kLoadingErrorText = "Image loading error";
const char* const kLoadingErrorCode = "E12004";
const char* const kXtexExtension = "xtex";
QString Translated(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

void ReportLoadingError()
{
    tsError(QString::fromLatin1(kLoadingErrorText), QString::fromLatin1(kLoadingErrorCode),
            __FILE__, __LINE__);
}

// FreeImage's bitmap of the picture, or null when it cannot be loaded or when the size
// its header claims, or the size it decodes to, is refused (ImageHeaderCheck). read gives
// the file's bytes, for the headers that are read here.
template <typename Load>
FIBITMAP* LoadDecodable(FREE_IMAGE_FORMAT kind, const ImageHeaderCheck::ReadBytes& read,
                        std::uint64_t fileBytes, Load load)
{
    ImageHeaderCheck::Size claimed;
    FREE_IMAGE_TYPE type = FIT_BITMAP;
    if (ImageHeaderCheck::IsNoPixelsSizeTrusted(kind)) {
        FIBITMAP* header = load(FIF_LOAD_NOPIXELS);
        if (!header)
            return nullptr;
        claimed = ImageHeaderCheck::BitmapSize(header);
        type = FreeImage_GetImageType(header);
        FreeImage_Unload(header);
    } else {
        claimed = ImageHeaderCheck::ReadHeaderSize(kind, read);
    }
    if (claimed.known && !ImageHeaderCheck::IsDecodable(claimed, type, fileBytes))
        return nullptr;
    FIBITMAP* loaded = load(0);
    if (loaded && !ImageHeaderCheck::IsDecodable(ImageHeaderCheck::BitmapSize(loaded),
                                                 FreeImage_GetImageType(loaded), fileBytes)) {
        FreeImage_Unload(loaded);
        return nullptr;
    }
    return loaded;
}

// Puts a loaded FreeImage bitmap into pixmap and releases it: scaled down to the side
// limit, converted to 32 bits, its bottom-up rows turned top-down. False when FreeImage
// cannot scale or convert it (pictures of floating-point or complex pixels).
bool PutBitmapIntoPixmap(FIBITMAP* loaded, QPixmap& pixmap)
{
    float scale = 1.f;
    FIBITMAP* scaled = Image::DownScalingFreeImage(loaded, &scale, FILTER_BICUBIC);
    if (!scaled)
        return false;
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(scaled);
    FreeImage_Unload(scaled);
    if (!converted)
        return false;
    // The rows are copied, never shared: the bitmap is released before the pixmap is made.
    const int width = int(FreeImage_GetWidth(converted));
    const int height = int(FreeImage_GetHeight(converted));
    QImage image(width, height, QImage::Format_ARGB32);
    if (!image.isNull()) {
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), FreeImage_GetScanLine(converted, height - 1 - y),
                        std::size_t(width) * 4);
    }
    FreeImage_Unload(converted);
    if (image.isNull())
        return false;
    return pixmap.convertFromImage(image);
}

QPixmap RenderSvg(const QSize& size, const QString& path)
{
    QPixmap pixmap(size);
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

FIBITMAP* LoadCheckedFreeImageBitmap(const QString& path, int kind)
{
    const FREE_IMAGE_FORMAT type = static_cast<FREE_IMAGE_FORMAT>(kind);
    if (!ImageHeaderCheck::IsAcceptedKind(type))
        return nullptr;
    const QByteArray localPath = path.toLocal8Bit();
    const std::uint64_t fileBytes = std::uint64_t(QFileInfo(path).size());
    QFile file(path);
    const ImageHeaderCheck::ReadBytes read = [&file](std::uint64_t offset, int count) {
        const bool placed = (file.isOpen() || file.open(QIODevice::ReadOnly)) &&
                            offset <= std::uint64_t(file.size()) && file.seek(qint64(offset));
        return placed ? file.read(count) : QByteArray();
    };
    return LoadDecodable(type, read, fileBytes, [&](int flags) {
        return FreeImage_Load(type, localPath.constData(), flags);
    });
}

bool LoadImageAndConvertFromFreeImageToQPixmap(QPixmap& pixmap, const QString& path,
                                               bool showMessage)
{
    if (GetFileExtension(path) == QLatin1String(kXtexExtension))
        return false;
    const QByteArray localPath = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileType(localPath.constData(), 0);
    if (!ImageHeaderCheck::IsAcceptedKind(type)) {
        if (showMessage)
            ShowMessageBox(Translated(kUnsupportedFileText) + path, QSize(-1, -1));
        return false;
    }
    FIBITMAP* loaded = LoadCheckedFreeImageBitmap(path, type);
    if (!loaded || !PutBitmapIntoPixmap(loaded, pixmap)) {
        ReportLoadingError();
        return false;
    }
    return true;
}

bool LoadBufImageAndConvertFromFreeImageToQPixmap(QPixmap& pixmap, QByteArray* bytes,
                                                  bool showMessage)
{
    if (!bytes || bytes->isNull())
        return false;
    // FreeImage only reads from a stream opened over existing bytes.
    BYTE* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes->constData()));
    FIMEMORY* stream = FreeImage_OpenMemory(data, DWORD(bytes->size()));
    if (!stream)
        return false;
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileTypeFromMemory(stream, 0);
    if (!ImageHeaderCheck::IsAcceptedKind(type)) {
        FreeImage_CloseMemory(stream);
        if (showMessage)
            ShowMessageBox(Translated(kUnsupportedBufferText), QSize(-1, -1));
        return false;
    }
    const ImageHeaderCheck::ReadBytes read = [bytes](std::uint64_t offset, int count) {
        return offset <= std::uint64_t(bytes->size()) ? bytes->mid(int(offset), count)
                                                      : QByteArray();
    };
    FIBITMAP* loaded = LoadDecodable(type, read, std::uint64_t(bytes->size()), [&](int flags) {
        FreeImage_SeekMemory(stream, 0, SEEK_SET);
        return FreeImage_LoadFromMemory(type, stream, flags);
    });
    FreeImage_CloseMemory(stream);
    if (!loaded || !PutBitmapIntoPixmap(loaded, pixmap)) {
        if (showMessage)
            ReportLoadingError();
        return false;
    }
    return true;
}

QPixmap GetScaledPixmap(const QSize& size, const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    if (GetFileExtension(path).contains(QLatin1String("svg")))
        return RenderSvg(size, path);
    return QPixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap GetScaledPixmapFromSvgFile(const QSize& size, const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    return RenderSvg(size, path);
}

} // namespace Tessaline
