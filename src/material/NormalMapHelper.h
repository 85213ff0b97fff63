#pragma once
// Turns the brightness of raw pixel memory (FreeImage's order: blue, green, red, alpha) into
// a tangent-space normal map: the gradient at every inner pixel becomes a unit normal
// encoded as colour bytes (red x, green the inverted y, blue z), and the border repeats its
// nearest inner pixel. ApplyIntensity re-weights an existing normal map. Refused inputs say
// why on the error stream.

#include <cstddef>

struct FIBITMAP;

namespace Tessaline {

class NormalMapHelper {
  public:
    // 0: source rows packed at 3 bytes a pixel whatever pitch is given; 1: rows of the pitch.
    enum ImageDataType { IMAGE_DATA_PACKED = 0, IMAGE_DATA_PITCHED = 1 };
    enum NormalMapAlgorithm {
        NORMAL_MAP_BASIC = 0,
        NORMAL_MAP_GRAY = 1,
        NORMAL_MAP_SPATIAL = 2,
        NORMAL_MAP_GRAY_SPATIAL = 3,
    };

    NormalMapHelper(ImageDataType dataType, NormalMapAlgorithm algorithm);
    // Frees the last result too (callers also Clean when done with it).
    virtual ~NormalMapHelper();

    NormalMapHelper(const NormalMapHelper&) = delete;
    NormalMapHelper& operator=(const NormalMapHelper&) = delete;

    bool Initialize() { return true; }
    void SetDataType(ImageDataType dataType) { m_eDataType = dataType; }
    void SetAlgorithmType(NormalMapAlgorithm algorithm) { m_eAlgorithm = algorithm; }
    // The buffer of the last generation (owned here), or null.
    unsigned char* GetNormalMap() const { return m_pNormalMap; }
    // Frees the buffer; true once there is none.
    bool Clean();

    // A width x height x bitsPerPixel / 8 normal map of the pixels by the helper's
    // algorithm, kept as the helper's buffer; null for no pixels or a side of 1 or less.
    unsigned char* NormalMapGenerator(unsigned channel, const unsigned char* src, float strength,
                                      int width, int height, int bitsPerPixel, int pitch);
    // A width x height x 4 map of the bitmap by the grey Sobel algorithm (the others leave
    // the buffer as the flat normal).
    unsigned char* NormalMapGenerator(unsigned channel, FIBITMAP* bitmap, float strength, int width,
                                      int height, int bitsPerPixel, int pitch);
    // Replaces the pixels of a 32-bit bitmap by its normal map (grey Sobel only).
    void NormalMapGenerator(unsigned channel, FIBITMAP* bitmap, float strength);
    // Re-weights the normals of a 32-bit normal-map bitmap in place by the strength.
    void ApplyIntensity(unsigned channel, FIBITMAP* bitmap, float strength);

  private:
    // Drops the last map and allocates a zeroed one of width x height pixels of the given
    // bytes; false, said on the error stream, without a source or below 2 x 2 pixels.
    bool StartNormalMap(const void* source, int width, int height, size_t bytesPerPixel);

    unsigned char* m_pNormalMap = nullptr;
    ImageDataType m_eDataType;
    NormalMapAlgorithm m_eAlgorithm;
};

// The algorithms over a source and a packed destination (see NormalMapHelper).
namespace NormalMap {
void generateGrayNormal(unsigned channel, const unsigned char* src, unsigned char* dst,
                        float strength, int width, int height, int bitsPerPixel, int pitch);
void generateGraySpatial(unsigned channel, const unsigned char* src, unsigned char* dst,
                         float strength, int width, int height, int bitsPerPixel, int pitch);
// The bitmap form: source rows of the pitch, a destination of 4 bytes a pixel; normalises
// before encoding and writes transparent pixels as the flat normal.
void generateGraySpatialBitmap(unsigned channel, const unsigned char* src, unsigned char* dst,
                               float strength, int width, int height, int bitsPerPixel, int pitch);
void generateNormalMapBasic(unsigned channel, const unsigned char* src, unsigned char* dst,
                            float strength, int width, int height, int bitsPerPixel, int pitch);
void generateNormalMapSpatial(unsigned channel, const unsigned char* src, unsigned char* dst,
                              float strength, int width, int height, int bitsPerPixel, int pitch);
// Every border pixel takes its nearest inner pixel, corners their diagonal neighbour.
void EdgeSmoothing(unsigned char* map, int width, int height, int bytesPerPixel);
} // namespace NormalMap

// Normalises one 3-byte pixel taken as a vector of 0..255 values and encodes it.
void NormalizeVector(unsigned char* pixel);

} // namespace Tessaline
