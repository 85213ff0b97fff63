#include "core/image/ImageLoading.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "material/Image.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <FreeImage.h>

#include <cstdint>

namespace Tessaline {

namespace {

const char* const kUnsupportedFileText =
    QT_TRANSLATE_NOOP("Tessaline", "Unsupported Image file type : ");
const char* const kUnsupportedBufferText =
    QT_TRANSLATE_NOOP("Tessaline", "Unsupported Image file type");
const char* const kLoadingErrorText = "Image loading error";
const char* const kLoadingErrorCode = "E12004";
const char* const kXtexExtension = "xtex";
// Limits on what a picture's header may claim before FreeImage is asked to decode it:
// FreeImage allocates and fills the whole bitmap before it is scaled down to the side
// limit, so a header of a few bytes could otherwise claim gigabytes (and a truncated raw
// raster then takes its time to be "read" from nothing).
// At most this many decoded bytes (16384 x 16384 pixels of 32 bits).
constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t(1) << 30;
// Pictures of more decoded bytes than this...
constexpr std::uint64_t kRatioCheckMinBytes = std::uint64_t(64) << 20;
// ...may not decode to more bytes per byte of file than this: about four times what
// deflate, LZW or run-length coding can reach on a picture of one colour.
constexpr std::uint64_t kMaxDecodedBytesPerFileByte = 4096;

QString Translated(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

void ReportLoadingError()
{
    tsError(QString::fromLatin1(kLoadingErrorText), QString::fromLatin1(kLoadingErrorCode),
            __FILE__, __LINE__);
}

bool IsDecodableSize(std::uint64_t decodedBytes, std::uint64_t fileBytes)
{
    if (decodedBytes > kMaxDecodedBytes)
        return false;
    return decodedBytes <= kRatioCheckMinBytes ||
           decodedBytes / kMaxDecodedBytesPerFileByte <= fileBytes;
}

// Whether the size a picture's header claims may be decoded from a file of fileBytes.
// Formats whose header FreeImage cannot read on its own are decoded without this test.
template <typename Load>
bool HasDecodableSize(FREE_IMAGE_FORMAT type, std::uint64_t fileBytes, Load load)
{
    if (!FreeImage_FIFSupportsNoPixels(type))
        return true;
    FIBITMAP* header = load(FIF_LOAD_NOPIXELS);
    if (!header)
        return false;
    const std::uint64_t bits = std::uint64_t(FreeImage_GetWidth(header)) *
                               FreeImage_GetHeight(header) * FreeImage_GetBPP(header);
    FreeImage_Unload(header);
    return IsDecodableSize(bits / 8, fileBytes);
}

// FreeImage's bitmap of the picture; null when it cannot be loaded or claims too much.
template <typename Load>
FIBITMAP* LoadDecodable(FREE_IMAGE_FORMAT type, std::uint64_t fileBytes, Load load)
{
    return HasDecodableSize(type, fileBytes, load) ? load(0) : nullptr;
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
    const QImage pixels(FreeImage_GetBits(converted), int(FreeImage_GetWidth(converted)),
                        int(FreeImage_GetHeight(converted)), int(FreeImage_GetPitch(converted)),
                        QImage::Format_ARGB32);
    const QImage image = pixels.mirrored(false, true);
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

bool LoadImageAndConvertFromFreeImageToQPixmap(QPixmap& pixmap, const QString& path,
                                               bool showMessage)
{
    if (GetFileExtension(path) == QLatin1String(kXtexExtension))
        return false;
    const QByteArray localPath = path.toLocal8Bit();
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileType(localPath.constData(), 0);
    if (type == FIF_UNKNOWN) {
        if (showMessage)
            ShowMessageBox(Translated(kUnsupportedFileText) + path, QSize(-1, -1));
        return false;
    }
    const std::uint64_t fileBytes = std::uint64_t(QFileInfo(path).size());
    FIBITMAP* loaded = LoadDecodable(type, fileBytes, [&](int flags) {
        return FreeImage_Load(type, localPath.constData(), flags);
    });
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
    if (type == FIF_UNKNOWN) {
        FreeImage_CloseMemory(stream);
        if (showMessage)
            ShowMessageBox(Translated(kUnsupportedBufferText), QSize(-1, -1));
        return false;
    }
    FIBITMAP* loaded = LoadDecodable(type, std::uint64_t(bytes->size()), [&](int flags) {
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
