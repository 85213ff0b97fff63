// Writes the seed corpus of image_reader_fuzz into the folder given as the only argument:
// image records of the 32-bit and narrower formats, one with a byte count off by a row,
// and a small picture saved by FreeImage in every format it can write, plus a wide one
// that the loader has to scale down.

#include "FuzzSeedFile.h"

#include <FreeImage.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

bool WriteSeed(const std::string& path, const Bytes& bytes)
{
    return QorFuzz::WriteSeedFile(path, bytes);
}

void AppendInt(Bytes& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(uint32_t(value) >> (8 * i)));
}

// An image record input: every key stored, the numbers as signed ints.
Bytes RecordSeed(bool qtFormat, int32_t count, int32_t format, int32_t width, int32_t height)
{
    Bytes bytes = {0, static_cast<unsigned char>(0x3E | (qtFormat ? 1 : 0))};
    AppendInt(bytes, count);
    AppendInt(bytes, format);
    AppendInt(bytes, width);
    AppendInt(bytes, height);
    for (int32_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>(i * 37));
    return bytes;
}

FIBITMAP* Picture(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; bitmap && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            RGBQUAD colour = {BYTE(x * 40), BYTE(y * 70), BYTE(x + y), 0};
            FreeImage_SetPixelColor(bitmap, unsigned(x), unsigned(y), &colour);
        }
    }
    return bitmap;
}

// The picture in a form that the format can write, or null.
FIBITMAP* WritableForm(FIBITMAP* picture, FREE_IMAGE_FORMAT format)
{
    if (FreeImage_FIFSupportsExportType(format, FIT_BITMAP)) {
        if (FreeImage_FIFSupportsExportBPP(format, 24))
            return FreeImage_Clone(picture);
        if (FreeImage_FIFSupportsExportBPP(format, 32))
            return FreeImage_ConvertTo32Bits(picture);
        if (FreeImage_FIFSupportsExportBPP(format, 8))
            return FreeImage_ColorQuantize(picture, FIQ_WUQUANT);
    }
    for (FREE_IMAGE_TYPE type : {FIT_RGBF, FIT_RGBAF, FIT_FLOAT, FIT_UINT16}) {
        if (FreeImage_FIFSupportsExportType(format, type))
            return FreeImage_ConvertToType(picture, type);
    }
    return nullptr;
}

// The picture saved in the format, behind the odd first byte of the file path.
Bytes FileSeed(FIBITMAP* picture, FREE_IMAGE_FORMAT format)
{
    Bytes bytes;
    FIBITMAP* writable = WritableForm(picture, format);
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (writable && memory && FreeImage_SaveToMemory(format, writable, memory, 0)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(memory, &data, &size) && size > 0) {
            bytes.push_back(1);
            bytes.insert(bytes.end(), data, data + size);
        }
    }
    if (memory)
        FreeImage_CloseMemory(memory);
    if (writable)
        FreeImage_Unload(writable);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    int failures = 0;
    const std::vector<Bytes> records = {
        RecordSeed(false, 3 * 2 * 4, 5, 3, 2), RecordSeed(false, 2 * 2 * 4, 6, 2, 2),
        RecordSeed(true, 3 * 2 * 4, 4, 3, 2),  RecordSeed(true, 1 * 3 * 4, 5, 1, 3),
        RecordSeed(true, 12 * 2, 13, 3, 2),    RecordSeed(true, 4 * 3, 3, 3, 3),
        RecordSeed(true, 4 * 5, 1, 13, 5),     RecordSeed(true, 3 * 2 * 4 - 4, 4, 3, 2),
    };
    for (std::size_t i = 0; i < records.size(); ++i)
        failures += !WriteSeed(folder + "record" + std::to_string(i), records[i]);

    FIBITMAP* picture = Picture(5, 3);
    for (int format = 0; picture && format < FreeImage_GetFIFCount(); ++format) {
        const auto type = static_cast<FREE_IMAGE_FORMAT>(format);
        if (!FreeImage_FIFSupportsWriting(type))
            continue;
        const Bytes seed = FileSeed(picture, type);
        if (!seed.empty())
            failures += !WriteSeed(folder + "file_" + FreeImage_GetFormatFromFIF(type), seed);
    }
    FIBITMAP* wide = Picture(5000, 2);
    if (wide)
        failures += !WriteSeed(folder + "file_wide_PNG", FileSeed(wide, FIF_PNG));
    FreeImage_Unload(wide);
    FreeImage_Unload(picture);
    return failures == 0 ? 0 : 1;
}
