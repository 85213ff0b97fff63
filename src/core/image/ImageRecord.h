#pragma once
// Images inside variant maps: the pixels of an image (WriteImage, ReadImage), a whole
// image file (SaveImageToMap), and the conversion between the toolkit's format numbers
// and the program's ImageFormat codes.
//
// An image record has five keys: "baImageBits" (the pixel bytes as QImage::bits() holds
// them, rows with the toolkit's 32-bit aligned stride), "iImageByteCount" (their number),
// "iImageFormat" (the toolkit's format number, or the ImageFormat code), "iImageWidth"
// and "iImageHeight". An image file record has two: "ucaImagedata" (the file's bytes)
// and "enFIT" (FreeImage's file-type code of the file, -1 when unknown).

#include "core/image/ImageFormat.h"

#include <QtGui/QImage>

class QPixmap;
class QString;
class TSVariantMap;

namespace Tessaline {

struct ThumbnailData;

// IMAGE_FORMAT_RGB for Format_RGB32, IMAGE_FORMAT_RGBA for Format_ARGB32, -1 otherwise.
int Convert(QImage::Format format);
// Format_RGB32 or Format_ARGB32 for the two codes, Format_Invalid for any other.
QImage::Format Convert(ImageFormat format);

// Adds the five keys of the image record, in the order listed above; the format is the
// toolkit's number when qtFormat is true, else the ImageFormat code (-1 for a format
// without one).
void WriteImage(TSVariantMap& map, const QImage& image, bool qtFormat);
// Rebuilds an image written with the same qtFormat; image is independent of the map.
// False, with image unchanged, when a key is missing, a number is 0 or less, the format
// is unknown, or the bytes do not fit the image: the byte count must be the format's
// stride times the height, and "baImageBits" must hold exactly that many bytes.
bool ReadImage(const TSVariantMap& map, QImage& image, bool qtFormat);

// Adds the image file record of the file at path. False when nothing could be read.
bool SaveImageToMap(QString& path, TSVariantMap& map);

// Leave the record as it is.
void CreateThumbnailDataFromImage(const QImage& image, ThumbnailData& data);
void CreateThumbnailDataFromPixmap(const QPixmap& pixmap, ThumbnailData& data);

} // namespace Tessaline
