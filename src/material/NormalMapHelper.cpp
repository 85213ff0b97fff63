#include "material/NormalMapHelper.h"

#include "mathsim/vec3.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Tessaline {

namespace {

const char* const kNormalMapNoSourceText =
    "Error occurs. NormalMapGenerator. _src_img is NULL!!!\n";
const char* const kNormalMapTooSmallText =
    "Error occurs, while generating the normal map on the NormalMapHelper!!! image width or "
    "height is too small\n";
const char* const kNormalMapDepthText = "We have critical problem\n";

// The flat normal: blue E(1), green 255 - E(0), red E(0).
constexpr unsigned char kFlatBlue = 255;
constexpr unsigned char kFlatGreen = 128;
constexpr unsigned char kFlatRed = 127;

// (x + 1) x 127.5 truncated, limited to 0..255; not a number gives 0.
unsigned char Encode(double x)
{
    const double mapped = (x + 1.0) * 127.5;
    if (!(mapped >= 0.0))
        return 0;
    return static_cast<unsigned char>(std::min(255, static_cast<int>(mapped)));
}

double ScaleDown(int byte)
{
    return std::clamp(byte, 0, 255) * 2.0 / 255.0 - 1.0;
}

bool IsColourDepth(int bitsPerPixel)
{
    if (bitsPerPixel == 24 || bitsPerPixel == 32)
        return true;
    std::fputs(kNormalMapDepthText, stderr);
    return false;
}

void WriteFlat(unsigned char* pixel)
{
    pixel[0] = kFlatBlue;
    pixel[1] = kFlatGreen;
    pixel[2] = kFlatRed;
}

void WriteNormal(unsigned char* pixel, double nx, double ny, double nz)
{
    pixel[2] = Encode(nx);
    pixel[1] = static_cast<unsigned char>(255 - Encode(ny));
    pixel[0] = Encode(nz);
}

// Where the array forms find pixel (x, y): rows of width x (pitch / width) bytes.
struct PackedSource {
    const unsigned char* bits;
    int width;
    int step;
    const unsigned char* At(int x, int y) const
    {
        return bits + (static_cast<long long>(y) * width + x) * step;
    }
};

// The grey value of every pixel (green weighs most, as the eye sees brightness).
std::vector<int> GreyImage(const PackedSource& source, int height)
{
    std::vector<int> grey(static_cast<size_t>(source.width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const unsigned char* p = source.At(x, y);
            grey[size_t(y) * source.width + x] =
                static_cast<int>((p[0] * 0.0722 + p[1] * 0.7152) + p[2] * 0.2126);
        }
    return grey;
}

double Average(const unsigned char* p)
{
    return (p[0] + p[1] + p[2]) / 3.0 / 255.0;
}

// The z divisor of a strength: 1 at strength 1, larger for a stronger relief.
double ZDivisor(float strength)
{
    return (std::fabs(double(strength)) - 1.0) * 0.3 + 1.0;
}

double Sign(float strength)
{
    return strength >= 0.f ? 1.0 : -1.0;
}

// (x, y, z) normalised as floats; a zero vector stays zero.
void NormalizedOrZero(double& x, double& y, double& z)
{
    const float fx = float(x), fy = float(y), fz = float(z);
    const float length = std::sqrt(fz * fz + (fy * fy + fx * fx));
    if (length == 0.f)
        return;
    x = fx / length;
    y = fy / length;
    z = fz / length;
}

// Runs compute(x, y) over the inner pixels of a packed destination (or writes the flat
// normal at strength 0), then fills the border. The whole map starts flat, so that a map
// without inner pixels is flat too.
template <typename Compute>
void ForInnerPixels(unsigned char* dst, float strength, int width, int height, int bytesPerPixel,
                    Compute compute)
{
    for (long long i = 0; i < static_cast<long long>(width) * height; ++i)
        WriteFlat(dst + i * bytesPerPixel);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            unsigned char* pixel = dst + (static_cast<long long>(y) * width + x) * bytesPerPixel;
            if (strength == 0.f)
                WriteFlat(pixel);
            else
                compute(x, y, pixel);
        }
    NormalMap::EdgeSmoothing(dst, width, height, bytesPerPixel);
}

} // namespace

namespace NormalMap {

void generateGrayNormal(unsigned, const unsigned char* src, unsigned char* dst, float strength,
                        int width, int height, int bitsPerPixel, int pitch)
{
    if (!IsColourDepth(bitsPerPixel))
        return;
    const std::vector<int> g = GreyImage({src, width, pitch / width}, height);
    const auto at = [&g, width](int x, int y) { return g[size_t(y) * width + x]; };
    const double t = Sign(strength);
    const double k = ZDivisor(strength);
    ForInnerPixels(
        dst, strength, width, height, bitsPerPixel / 8, [&](int x, int y, unsigned char* pixel) {
            const double nx = t * std::sin(std::atan((at(x - 1, y) - at(x + 1, y)) / 255.0));
            const double ny = t * std::sin(std::atan((at(x, y + 1) - at(x, y - 1)) / 255.0));
            WriteNormal(pixel, nx, ny, std::sqrt(1.0 - nx * nx - ny * ny) / k);
        });
}

namespace {

// The Sobel sums of the grey image at an inner pixel.
void GreySobel(const std::vector<int>& g, int width, int x, int y, double& sx, double& sy)
{
    const auto at = [&g, width](int px, int py) { return g[size_t(py) * width + px]; };
    sx = (2.0 * at(x + 1, y) + at(x + 1, y - 1) + at(x + 1, y + 1)) -
         (2.0 * at(x - 1, y) + at(x - 1, y - 1) + at(x - 1, y + 1));
    sy = (2.0 * at(x, y - 1) + at(x - 1, y - 1) + at(x + 1, y - 1)) -
         (2.0 * at(x, y + 1) + at(x - 1, y + 1) + at(x + 1, y + 1));
}

} // namespace

void generateGraySpatial(unsigned, const unsigned char* src, unsigned char* dst, float strength,
                         int width, int height, int bitsPerPixel, int pitch)
{
    if (!IsColourDepth(bitsPerPixel))
        return;
    const std::vector<int> g = GreyImage({src, width, pitch / width}, height);
    const double t = Sign(strength);
    const double k = ZDivisor(strength);
    ForInnerPixels(dst, strength, width, height, bitsPerPixel / 8,
                   [&](int x, int y, unsigned char* pixel) {
                       double sx = 0.0, sy = 0.0;
                       GreySobel(g, width, x, y, sx, sy);
                       const double nx = t * std::sin(std::atan(-sx / 255.0));
                       const double ny = t * std::sin(std::atan(-sy / 255.0));
                       WriteNormal(pixel, nx, ny, std::sqrt(1.0 - nx * nx - ny * ny) / k);
                   });
}

void generateGraySpatialBitmap(unsigned, const unsigned char* src, unsigned char* dst,
                               float strength, int width, int height, int bitsPerPixel, int pitch)
{
    if (!IsColourDepth(bitsPerPixel))
        return;
    const int step = bitsPerPixel / 8;
    // Rows of the pitch: the grey image and the alpha bytes are read before anything is
    // written, as source and destination may be one bitmap.
    std::vector<int> g(static_cast<size_t>(width) * height);
    std::vector<unsigned char> alpha(g.size(), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = src + static_cast<long long>(y) * pitch + x * step;
            g[size_t(y) * width + x] =
                static_cast<int>((p[0] * 0.0722 + p[1] * 0.7152) + p[2] * 0.2126);
            if (step == 4)
                alpha[size_t(y) * width + x] = p[3];
        }
    const double t = Sign(strength);
    const double k = ZDivisor(strength);
    ForInnerPixels(dst, strength, width, height, 4, [&](int x, int y, unsigned char* pixel) {
        if (alpha[size_t(y) * width + x] == 0) {
            WriteFlat(pixel);
            pixel[3] = 255;
            return;
        }
        double sx = 0.0, sy = 0.0;
        GreySobel(g, width, x, y, sx, sy);
        const double nx = t * std::sin(std::atan(-sx / 255.0));
        const double ny = t * std::sin(std::atan(-sy / 255.0));
        vec3 n(float(nx), float(ny), float(std::sqrt(1.0 - nx * nx - ny * ny) / k));
        n.normalize();
        pixel[3] = Encode(0.0);
        WriteNormal(pixel, n.x, n.y, n.z);
    });
    if (strength == 0.f)
        for (long long i = 0; i < static_cast<long long>(width) * height; ++i)
            dst[i * 4 + 3] = Encode(0.0);
}

void generateNormalMapBasic(unsigned, const unsigned char* src, unsigned char* dst, float strength,
                            int width, int height, int bitsPerPixel, int pitch)
{
    if (!IsColourDepth(bitsPerPixel))
        return;
    const PackedSource source{src, width, pitch / width};
    const double t = Sign(strength);
    ForInnerPixels(
        dst, strength, width, height, bitsPerPixel / 8, [&](int x, int y, unsigned char* pixel) {
            double dx = (Average(source.At(x + 1, y)) - Average(source.At(x - 1, y))) * t;
            double dy = (Average(source.At(x, y - 1)) - Average(source.At(x, y + 1))) * t;
            double dz = std::fabs(dx) * std::fabs(dy) / strength * t;
            NormalizedOrZero(dx, dy, dz);
            WriteNormal(pixel, dx, dy, dz);
        });
}

void generateNormalMapSpatial(unsigned, const unsigned char* src, unsigned char* dst,
                              float strength, int width, int height, int bitsPerPixel, int pitch)
{
    if (!IsColourDepth(bitsPerPixel))
        return;
    const PackedSource source{src, width, pitch / width};
    const auto a = [&source](int x, int y) { return Average(source.At(x, y)); };
    const double t = Sign(strength);
    ForInnerPixels(dst, strength, width, height, bitsPerPixel / 8,
                   [&](int x, int y, unsigned char* pixel) {
                       double sx = ((2 * a(x + 1, y) + a(x + 1, y - 1) + a(x + 1, y + 1)) -
                                    (2 * a(x - 1, y) + a(x - 1, y - 1) + a(x - 1, y + 1))) *
                                   t;
                       double sy = ((2 * a(x, y - 1) + a(x - 1, y - 1) + a(x + 1, y - 1)) -
                                    (2 * a(x, y + 1) + a(x - 1, y + 1) + a(x + 1, y + 1))) *
                                   t;
                       double sz = double(1.0f / strength) * t;
                       NormalizedOrZero(sx, sy, sz);
                       WriteNormal(pixel, sx, sy, sz);
                   });
}

void EdgeSmoothing(unsigned char* map, int width, int height, int bytesPerPixel)
{
    if (!map) {
        std::fputs("Edge Smoothing. _normal_map is NULL\n", stderr);
        return;
    }
    const auto pixel = [map, width, bytesPerPixel](int x, int y) {
        return map + (static_cast<long long>(y) * width + x) * bytesPerPixel;
    };
    const auto copy = [&pixel, bytesPerPixel](int toX, int toY, int fromX, int fromY) {
        std::memmove(pixel(toX, toY), pixel(fromX, fromY), size_t(bytesPerPixel));
    };
    if (width < 2 || height < 2)
        return;
    for (int y = 0; y <= height - 2; ++y) {
        copy(0, y, 1, y);
        copy(width - 1, y, width - 2, y);
    }
    for (int x = 0; x <= width - 2; ++x) {
        copy(x, 0, x, 1);
        copy(x, height - 1, x, height - 2);
    }
    copy(0, 0, 0, 1);
    copy(width - 1, 0, width - 1, 1);
    copy(0, height - 1, 0, height - 2);
    copy(width - 1, height - 1, width - 1, height - 2);
}

} // namespace NormalMap

void NormalizeVector(unsigned char* p)
{
    const float p0 = p[0], p1 = p[1], p2 = p[2];
    const float length = std::sqrt(p2 * p2 + (p1 * p1 + p0 * p0));
    if (length == 0.f)
        return;
    p[0] = Encode(p0 / length);
    p[1] = static_cast<unsigned char>(255 - Encode(p1 / length));
    p[2] = Encode(p2 / length);
}

NormalMapHelper::NormalMapHelper(ImageDataType dataType, NormalMapAlgorithm algorithm)
    : m_eDataType(dataType), m_eAlgorithm(algorithm)
{
}

NormalMapHelper::~NormalMapHelper()
{
    Clean();
}

bool NormalMapHelper::Clean()
{
    delete[] m_pNormalMap;
    m_pNormalMap = nullptr;
    return true;
}

bool NormalMapHelper::StartNormalMap(const void* source, int width, int height,
                                     size_t bytesPerPixel)
{
    if (!source) {
        std::fputs(kNormalMapNoSourceText, stderr);
        return false;
    }
    Clean();
    if (width <= 1 || height <= 1) {
        std::fputs(kNormalMapTooSmallText, stderr);
        return false;
    }
    m_pNormalMap = new unsigned char[size_t(width) * size_t(height) * bytesPerPixel]();
    return true;
}

unsigned char* NormalMapHelper::NormalMapGenerator(unsigned channel, const unsigned char* src,
                                                   float strength, int width, int height,
                                                   int bitsPerPixel, int pitch)
{
    if (!StartNormalMap(src, width, height, size_t(std::max(1, bitsPerPixel / 8))))
        return nullptr;
    if (m_eDataType == IMAGE_DATA_PACKED)
        pitch = 3 * width;
    else if (m_eDataType != IMAGE_DATA_PITCHED)
        return m_pNormalMap;
    using Algorithm =
        void (*)(unsigned, const unsigned char*, unsigned char*, float, int, int, int, int);
    constexpr Algorithm kAlgorithms[] = {
        NormalMap::generateNormalMapBasic, NormalMap::generateGrayNormal,
        NormalMap::generateNormalMapSpatial, NormalMap::generateGraySpatial};
    if (m_eAlgorithm < 0 || m_eAlgorithm > NORMAL_MAP_GRAY_SPATIAL)
        return m_pNormalMap;
    kAlgorithms[m_eAlgorithm](channel, src, m_pNormalMap, strength, width, height, bitsPerPixel,
                              pitch);
    return m_pNormalMap;
}

unsigned char* NormalMapHelper::NormalMapGenerator(unsigned channel, FIBITMAP* bitmap,
                                                   float strength, int width, int height,
                                                   int bitsPerPixel, int pitch)
{
    if (!StartNormalMap(bitmap, width, height, 4))
        return nullptr;
    if (m_eDataType == IMAGE_DATA_PACKED && m_eAlgorithm == NORMAL_MAP_GRAY_SPATIAL)
        NormalMap::generateGraySpatialBitmap(channel, FreeImage_GetBits(bitmap), m_pNormalMap,
                                             strength, width, height, bitsPerPixel, pitch);
    return m_pNormalMap;
}

void NormalMapHelper::NormalMapGenerator(unsigned channel, FIBITMAP* bitmap, float strength)
{
    if (!bitmap) {
        std::fputs(kNormalMapNoSourceText, stderr);
        return;
    }
    Clean();
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    if (width <= 1 || height <= 1) {
        std::fputs(kNormalMapTooSmallText, stderr);
        return;
    }
    if (m_eDataType != IMAGE_DATA_PACKED || m_eAlgorithm != NORMAL_MAP_GRAY_SPATIAL)
        return;
    // The destination is packed at 4 bytes a pixel, which only a 32-bit bitmap's rows are.
    const int bitsPerPixel = int(FreeImage_GetBPP(bitmap));
    if (bitsPerPixel != 32) {
        std::fputs(kNormalMapDepthText, stderr);
        return;
    }
    BYTE* bits = FreeImage_GetBits(bitmap);
    NormalMap::generateGraySpatialBitmap(channel, bits, bits, strength, width, height, bitsPerPixel,
                                         int(FreeImage_GetPitch(bitmap)));
}

void NormalMapHelper::ApplyIntensity(unsigned, FIBITMAP* bitmap, float strength)
{
    if (!bitmap) {
        std::fputs("Error occurs. ApplyIntensity. _src_img is NULL!!!\n", stderr);
        return;
    }
    Clean();
    BYTE* bits = FreeImage_GetBits(bitmap);
    if (!bits)
        return;
    if (FreeImage_GetBPP(bitmap) != 32) {
        std::fputs(kNormalMapDepthText, stderr);
        return;
    }
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    const double k = ZDivisor(strength);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            unsigned char* pixel = bits + (size_t(y) * width + x) * 4;
            if (strength == 0.f) {
                WriteFlat(pixel);
                pixel[3] = Encode(0.0);
                continue;
            }
            if (pixel[3] == 0) {
                WriteFlat(pixel);
                pixel[3] = 255;
                continue;
            }
            vec3 n(float(ScaleDown(pixel[2])), float(ScaleDown(pixel[1])),
                   float(ScaleDown(pixel[0])));
            n.normalize();
            n.z = float(n.z / k);
            n.normalize();
            pixel[3] = 0;
            pixel[2] = Encode(n.x);
            pixel[1] = Encode(n.y);
            pixel[0] = Encode(n.z);
        }
}

} // namespace Tessaline
