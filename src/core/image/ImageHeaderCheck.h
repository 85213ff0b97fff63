#pragma once
// The checks a picture passes before FreeImage decodes it: its kind must be one that the
// program reads, and the size its header claims must be sane. FreeImage allocates and
// fills the whole bitmap before the loader scales it down, and some of its decoders
// trust their headers, so a few bytes of a file could otherwise claim gigabytes or send
// a decoder writing past its bitmap.

#include <FreeImage.h>

#include <QtCore/QByteArray>

#include <cstdint>
#include <functional>

namespace Tessaline {

class ImageHeaderCheck {
  public:
    // No side of a picture may be 0, and no picture may have more pixels than this
    // (16384 x 16384).
    static constexpr std::uint64_t kMaxPixelCount = std::uint64_t(1) << 28;
    // At most this many decoded bytes (16384 x 16384 pixels of 32 bits).
    static constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t(1) << 30;
    // Pictures of more decoded bytes than this (4096 x 4096 pixels of 8 bits)...
    static constexpr std::uint64_t kRatioCheckMinBytes = std::uint64_t(16) << 20;
    // ...may not decode to more bytes per byte of file than this: about four times what
    // deflate, LZW or run-length coding can reach on a picture of one colour. A truncated
    // raw raster, whose decoder fills the missing rows with nothing, is refused by it.
    static constexpr std::uint64_t kMaxDecodedBytesPerFileByte = 4096;
    // The file's bytes from an offset, at most count of them (fewer at its end).
    using ReadBytes = std::function<QByteArray(std::uint64_t offset, int count)>;

    // The size a header claims: known is false when it could not be read.
    struct Size {
        bool known = false;
        std::uint64_t width = 0;
        std::uint64_t height = 0;
        // Bits per pixel; 0 when the header does not tell them.
        std::uint64_t bitsPerPixel = 0;
    };

    // Whether the program reads pictures of this kind: the kinds of the image file
    // extensions it offers and recognises (AVAILABLE_IMAGE_EXTENSION and "xbm"). Camera
    // raw, WebP and JPEG XR files are refused.
    static bool IsAcceptedKind(FREE_IMAGE_FORMAT kind);
    // The size the header of a picture of the kind claims, read from the file for the
    // kinds whose header FreeImage cannot read on its own, and for icons, whose header
    // FreeImage reads in another way than it decodes them; unknown for the others. An
    // icon whose first picture is no PNG and has a header FreeImage cannot decode safely
    // (not 40 bytes or more, compressed, or a depth no bitmap has) claims a width of 0.
    static Size ReadHeaderSize(FREE_IMAGE_FORMAT kind, const ReadBytes& read);
    // Whether FreeImage's own header reading (FIF_LOAD_NOPIXELS) tells the size that
    // decoding makes.
    static bool IsNoPixelsSizeTrusted(FREE_IMAGE_FORMAT kind);
    // The size of a bitmap FreeImage loaded, with or without its pixels.
    static Size BitmapSize(FIBITMAP* bitmap);
    // Whether a picture of that size may be decoded from a file of fileBytes: no side 0,
    // at most kMaxPixelCount pixels, a depth a standard bitmap can have (1, 4, 8, 16, 24
    // or 32 bits) for a standard bitmap, and the decoded bytes within the limits above.
    static bool IsDecodable(const Size& size, FREE_IMAGE_TYPE type, std::uint64_t fileBytes);
};

} // namespace Tessaline
