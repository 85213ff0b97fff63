#include "core/image/ImageHeaderCheck.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <iterator>

namespace Tessaline {

namespace {

// The kinds of the program's image file extensions, in the order of AVAILABLE_IMAGE_EXTENSION
// ("*.g3" has no reader in FreeImage; "*.xmb" names no kind, "xbm" of the readable
// extensions does; "lbm" and "iff" are one kind). PBM, PGM and PPM files come as plain
// text or raw bytes.
constexpr FREE_IMAGE_FORMAT kAcceptedKinds[] = {
    FIF_JPEG, FIF_PNG,  FIF_BMP, FIF_WBMP,   FIF_PSD,    FIF_ICO,   FIF_TARGA, FIF_TIFF, FIF_GIF,
    FIF_MNG,  FIF_JNG,  FIF_DDS, FIF_HDR,    FIF_KOALA,  FIF_IFF,   FIF_PBM,   FIF_PCD,  FIF_PCX,
    FIF_PGM,  FIF_PPM,  FIF_RAS, FIF_CUT,    FIF_XPM,    FIF_SGI,   FIF_EXR,   FIF_J2K,  FIF_JP2,
    FIF_PFM,  FIF_PICT, FIF_XBM, FIF_PBMRAW, FIF_PGMRAW, FIF_PPMRAW};

// The depths of a standard bitmap.
constexpr unsigned kBitmapDepths[] = {1, 4, 8, 16, 24, 32};

// A C64 Koala picture always has this size.
constexpr std::uint64_t kKoalaWidth = 320;
constexpr std::uint64_t kKoalaHeight = 200;
constexpr std::uint16_t kSgiMagic = 474;
// The first bytes an image header is read from.
constexpr int kLeadBytes = 32;
// An icon file: the directory (reserved 0, type 1, count), its first 16-byte entry with
// the picture's length at 8 and offset at 12; the picture is a PNG file or a bitmap info
// header (length, width, height of the colour and mask rows together, planes, depth,
// compression).
constexpr int kIconDirectoryBytes = 6;
constexpr int kIconEntryBytes = 16;
constexpr int kIconEntryOffsetAt = 12;
constexpr std::uint64_t kIconType = 1;
constexpr int kBitmapInfoHeaderBytes = 40;
constexpr const char kPngSignature[] = "\x89PNG";

bool IsBitmapDepth(std::uint64_t bitsPerPixel)
{
    return std::find(std::begin(kBitmapDepths), std::end(kBitmapDepths), bitsPerPixel) !=
           std::end(kBitmapDepths);
}

unsigned Byte(const QByteArray& bytes, int at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

std::uint64_t LittleEndian(const QByteArray& bytes, int at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | Byte(bytes, at + i);
    return value;
}

std::uint64_t BigEndian(const QByteArray& bytes, int at, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | Byte(bytes, at + i);
    return value;
}

ImageHeaderCheck::Size Known(std::uint64_t width, std::uint64_t height)
{
    ImageHeaderCheck::Size size;
    size.known = true;
    size.width = width;
    size.height = height;
    return size;
}

// A WBMP number: seven bits a byte, the high bit set on every byte but the last.
bool ReadWbmpNumber(const QByteArray& bytes, int& at, std::uint64_t& value)
{
    value = 0;
    for (int count = 0; at < bytes.size() && count < 5; ++count) {
        const unsigned byte = Byte(bytes, at++);
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

ImageHeaderCheck::Size WbmpSize(const QByteArray& lead)
{
    // Type 0, then a fixed header byte without extension headers.
    if (lead.size() < 4 || Byte(lead, 0) != 0 || (Byte(lead, 1) & 0x80))
        return {};
    int at = 2;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    if (!ReadWbmpNumber(lead, at, width) || !ReadWbmpNumber(lead, at, height))
        return {};
    return Known(width, height);
}

std::int64_t Signed32(std::uint64_t value)
{
    return std::int64_t(std::int32_t(std::uint32_t(value)));
}

ImageHeaderCheck::Size IconSize(const ImageHeaderCheck::ReadBytes& read)
{
    const QByteArray directory = read(0, kIconDirectoryBytes + kIconEntryBytes);
    if (directory.size() < kIconDirectoryBytes + kIconEntryBytes ||
        LittleEndian(directory, 2, 2) != kIconType || LittleEndian(directory, 4, 2) == 0)
        return Known(0, 0);
    const std::uint64_t offset =
        LittleEndian(directory, kIconDirectoryBytes + kIconEntryOffsetAt, 4);
    const QByteArray header = read(offset, kBitmapInfoHeaderBytes);
    if (header.startsWith(kPngSignature))
        return {};
    if (header.size() < kBitmapInfoHeaderBytes ||
        LittleEndian(header, 0, 4) < std::uint64_t(kBitmapInfoHeaderBytes) ||
        LittleEndian(header, 16, 4) != 0)
        return Known(0, 0);
    const std::int64_t width = Signed32(LittleEndian(header, 4, 4));
    const std::int64_t height = Signed32(LittleEndian(header, 8, 4)) / 2;
    const std::uint64_t depth = LittleEndian(header, 14, 2);
    if (width <= 0 || height <= 0 || !IsBitmapDepth(depth))
        return Known(0, 0);
    ImageHeaderCheck::Size size = Known(std::uint64_t(width), std::uint64_t(height));
    size.bitsPerPixel = depth;
    return size;
}

} // namespace

bool ImageHeaderCheck::IsNoPixelsSizeTrusted(FREE_IMAGE_FORMAT kind)
{
    return kind != FIF_ICO && FreeImage_FIFSupportsNoPixels(kind);
}

bool ImageHeaderCheck::IsAcceptedKind(FREE_IMAGE_FORMAT kind)
{
    return std::find(std::begin(kAcceptedKinds), std::end(kAcceptedKinds), kind) !=
           std::end(kAcceptedKinds);
}

ImageHeaderCheck::Size ImageHeaderCheck::ReadHeaderSize(FREE_IMAGE_FORMAT kind,
                                                        const ReadBytes& read)
{
    if (kind == FIF_ICO)
        return IconSize(read);
    const QByteArray lead = read(0, kLeadBytes);
    switch (kind) {
    case FIF_GIF: // "GIF87a" or "GIF89a", then the screen's width and height
        return lead.size() >= 10 ? Known(LittleEndian(lead, 6, 2), LittleEndian(lead, 8, 2))
                                 : Size();
    case FIF_DDS: // "DDS ", the header's length and flags, then height and width
        return lead.size() >= 20 ? Known(LittleEndian(lead, 16, 4), LittleEndian(lead, 12, 4))
                                 : Size();
    case FIF_SGI: // magic, storage, bytes per channel, dimension, then x, y and z sizes
        return lead.size() >= 10 && BigEndian(lead, 0, 2) == kSgiMagic
                   ? Known(BigEndian(lead, 6, 2), BigEndian(lead, 8, 2))
                   : Size();
    case FIF_WBMP:
        return WbmpSize(lead);
    case FIF_KOALA:
        return Known(kKoalaWidth, kKoalaHeight);
    default:
        return {};
    }
}

ImageHeaderCheck::Size ImageHeaderCheck::BitmapSize(FIBITMAP* bitmap)
{
    if (!bitmap)
        return {};
    Size size = Known(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap));
    size.bitsPerPixel = FreeImage_GetBPP(bitmap);
    return size;
}

bool ImageHeaderCheck::IsDecodable(const Size& size, FREE_IMAGE_TYPE type, std::uint64_t fileBytes)
{
    if (size.width == 0 || size.height == 0 || size.width > kMaxPixelCount ||
        size.height > kMaxPixelCount / size.width)
        return false;
    const std::uint64_t pixels = size.width * size.height;
    if (size.bitsPerPixel == 0)
        return true;
    if (type == FIT_BITMAP && !IsBitmapDepth(size.bitsPerPixel))
        return false;
    // At most 128 bits a pixel (four floats), so the product cannot overflow.
    if (size.bitsPerPixel > 128)
        return false;
    const std::uint64_t decodedBytes = pixels * size.bitsPerPixel / 8;
    if (decodedBytes > kMaxDecodedBytes)
        return false;
    return decodedBytes <= kRatioCheckMinBytes ||
           decodedBytes / kMaxDecodedBytesPerFileByte <= fileBytes;
}

} // namespace Tessaline
