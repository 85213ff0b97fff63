// Writes the seed corpus of image_model_fuzz into the folder given as the only argument:
// small pictures saved by FreeImage in the formats and depths the reader treats apart
// (palette with transparency, 16-bit grey, 48-bit colour, rows not a multiple of 4 bytes,
// 32 bits with alpha), in PNG, BMP, TGA, TIFF, GIF and JPEG.

#include <FreeImage.h>

#include <cstdio>
#include <string>

namespace {

FIBITMAP* Picture(int width, int height, int bitsPerPixel)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bitsPerPixel);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    BYTE* bits = FreeImage_GetBits(bitmap);
    for (unsigned i = 0; i < pitch * unsigned(height); ++i)
        bits[i] = BYTE(i * 37);
    return bitmap;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    struct Seed {
        const char* name;
        FREE_IMAGE_FORMAT format;
        FIBITMAP* bitmap;
    };
    FIBITMAP* palette = Picture(5, 3, 8);
    BYTE transparency[2] = {0, 255};
    FreeImage_SetTransparencyTable(palette, transparency, 2);
    const Seed seeds[] = {
        {"palette.png", FIF_PNG, palette},
        {"palette.gif", FIF_GIF, Picture(5, 3, 8)},
        {"grey16.png", FIF_PNG, FreeImage_AllocateT(FIT_UINT16, 3, 3, 16)},
        {"rgb48.png", FIF_PNG, FreeImage_AllocateT(FIT_RGB16, 3, 3, 48)},
        {"odd.bmp", FIF_BMP, Picture(5, 3, 24)},
        {"alpha.tga", FIF_TARGA, Picture(4, 4, 32)},
        {"odd.tif", FIF_TIFF, Picture(7, 2, 24)},
        {"small.jpg", FIF_JPEG, Picture(8, 8, 24)},
    };
    int status = 0;
    for (const Seed& seed : seeds) {
        const std::string path = folder + seed.name;
        if (!seed.bitmap || !FreeImage_Save(seed.format, seed.bitmap, path.c_str(), 0)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            status = 1;
        }
        if (seed.bitmap)
            FreeImage_Unload(seed.bitmap);
    }
    return status;
}
