#pragma once
// Loading pictures into pixmaps: image files and images held in memory through
// FreeImage, and scaled pixmaps of image and SVG files.
//
// Pictures loaded through FreeImage are scaled down first so that neither side exceeds
// 4096 pixels, then converted to 32 bits per pixel and turned top-down. Before FreeImage
// decodes a picture, core/image/ImageHeaderCheck.h checks it: a kind the program does
// not read counts as an unsupported type; a size its header claims that is refused (a
// side of 0, too many pixels or decoded bytes, a depth no bitmap has) counts as a
// picture that cannot be loaded, and so does a decoded picture of such a size.

struct FIBITMAP;
class QByteArray;
class QPixmap;
class QSize;
class QString;

namespace Tessaline {

// FreeImage's bitmap of the image file at path read as the FreeImage kind given
// (FREE_IMAGE_FORMAT), after the checks above; null for a kind the program does not read
// or a picture that cannot be loaded. The caller releases it.
FIBITMAP* LoadCheckedFreeImageBitmap(const QString& path, int kind);
// Loads the image file at path into pixmap. False without a message for the extension
// "xtex"; false with tr("Unsupported Image file type : ") + path when showMessage is set
// and FreeImage does not know the file's type; false with "Image loading error"
// ("E12004"), whatever showMessage says, when FreeImage knows the type but cannot load
// the picture. A kind the program does not read is told as an unknown type.
bool LoadImageAndConvertFromFreeImageToQPixmap(QPixmap& pixmap, const QString& path,
                                               bool showMessage = true);
// The same for an image file held in bytes: false for a null pointer or a null array;
// the messages tr("Unsupported Image file type") and "Image loading error" ("E12004")
// are shown only when showMessage is set.
bool LoadBufImageAndConvertFromFreeImageToQPixmap(QPixmap& pixmap, QByteArray* bytes,
                                                  bool showMessage = true);

// The picture at path scaled into size keeping its aspect ratio (one side may come out
// smaller), smoothly. A path whose extension contains "svg" is rendered as an SVG
// drawing that fills the whole size on a transparent background. A null pixmap for an
// empty path.
QPixmap GetScaledPixmap(const QSize& size, const QString& path);
// The SVG rendering above whatever the extension; a null pixmap for an empty path.
QPixmap GetScaledPixmapFromSvgFile(const QSize& size, const QString& path);

} // namespace Tessaline
