#pragma once
// The program's own numbering of pixel layouts, as stored in image records. The numbers
// are those of the layouts exchanged with textures; only the two 32-bit layouts that
// image records use are named here.

namespace Tessaline {

enum ImageFormat : int {
    // 32 bits per pixel, opaque (the toolkit's Format_RGB32).
    IMAGE_FORMAT_RGB = 5,
    // 32 bits per pixel with alpha (the toolkit's Format_ARGB32).
    IMAGE_FORMAT_RGBA = 6,
};

} // namespace Tessaline
