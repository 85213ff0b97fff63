#pragma once
// One picture of the document: a bitmap file read through FreeImage, or an empty picture
// of a given size and texture format that only exists as an OpenGL texture (render
// targets, shadow maps). It keeps the pixel bytes until its texture is made, a thumbnail
// for lists and dialogs, the path it was read from and the file's modification time, so
// that it is read again when the file changes. Pixel rows are bottom-up, as FreeImage
// keeps them.
//
// Members by file: construction, queries, file names and reloading in Image.cpp; reading
// bitmap files and thumbnails in ImageLoad.cpp; shrinking in ImageDownScaling.cpp; empty
// images and their GL texture in ImageGLTexture.cpp; crops, colour products and channels of
// picture files in ImageFileCrops.cpp.

#include "mathsim/vec3.h"
#include "render/Texture2DDescription.h"
#include "scene/Element.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <cstddef>
#include <memory>
#include <vector>

struct FIBITMAP;
class QImage;
class QPixmap;

namespace Tessaline {

class TextureNameGL;

// The kind of an image: how it was made, and so how its texture is made.
enum TS_ImageType {
    IMAGE_TYPE_NONE = 0,
    IMAGE_TYPE_BASIC = 1,
    IMAGE_TYPE_DESATURATED = 2,
    IMAGE_TYPE_GENERATED_NORMAL = 3,
    IMAGE_TYPE_FROM_FILE = 4,
};

// A non-zero number with a single set bit.
bool IsPowerOfTwo(unsigned n);
// n itself below 3; otherwise the power of two nearest to n, the larger one on a tie.
unsigned GetPowerOfTwo(unsigned n);

// The pixel format and type an empty texture of the format is allocated with (OpenGL
// values); an invalid format fails the internal assertion and gives 0.
unsigned ConvertTextureToPixelFormat(TextureFormat format);
unsigned ConvertTextureToPixelType(TextureFormat format);
// Bytes of height rows of width pixels, each row padded to the alignment.
size_t RequiredSizeInBytes(unsigned width, unsigned height, unsigned channels,
                           unsigned bytesPerComponent, unsigned rowAlignment);
// 1, 2, 4 and 8; any other value is said on the error stream.
bool VerifyRowAlignment(int alignment);
// Says the pending OpenGL error on the error stream; whether there was one.
bool ErrorHandlingForGLOperation();
// The bytes up to the first zero byte as two lower-case hexadecimal digits each.
QString getStringFromUnsignedChar(const unsigned char* bytes);

class Image : public Element {
  public:
    // An empty picture named "Image".
    Image();
    // Initialize, then Load(path).
    explicit Image(const QString& path);
    // Initialize; the recoloured kind (params: intensity, grey) or the generated-normal kind
    // (params: intensity) of the file, any other kind Load(path).
    Image(const QString& path, TS_ImageType kind, const int* params);
    ~Image() override;

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The defaults of a new picture; keeps the paths, the modification time, the pixel
    // bytes, the description and the sampler. Owned objects are forgotten, not deleted.
    void Initialize();
    // Deletes the GL texture and the thumbnail, marks the picture dirty and forgets the
    // webcam frame.
    void Clear();

    // ---- queries ----
    int GetWidth() const { return static_cast<int>(m_Description.GetWidth()); }
    int GetHeight() const { return static_cast<int>(m_Description.GetHeight()); }
    unsigned GetBPP() const { return m_BPP; }
    // Bytes per row of the pixel bytes as read (a multiple of 4).
    unsigned GetPitch() const { return m_Pitch; }
    TS_ImageType GetImageType() const { return m_ImageType; }
    Texture2DDescription GetTexture2DDescription() const { return m_Description; }
    const Texture2DDescription& GetDescription() const { return m_Description; }
    bool IsDesaturated() const { return m_ImageType == IMAGE_TYPE_DESATURATED; }
    bool IsGeneratedNormal() const { return m_ImageType == IMAGE_TYPE_GENERATED_NORMAL; }
    int GetNormalIntensityInPercentage() const { return m_NormalIntensity; }
    // Changes the value used when drawing only, not the generated pixels.
    void SetNormalIntensityInPercentage(int percent) { m_NormalIntensity = percent; }
    int GetShadowIntensity() const { return m_ShadowIntensity; }
    int GetShadowGray() const { return m_ShadowGray; }
    void DeleteBitmapImage() {}
    // Pixel bytes waiting for upload: blue, green, red (and alpha) per pixel, rows padded to
    // 4 bytes; empty once the texture is made.
    const std::vector<unsigned char>& GetPixels() const { return m_Pixels; }
    unsigned GetDotsPerMeterX() const { return m_DotsPerMeterX; }
    unsigned GetDotsPerMeterY() const { return m_DotsPerMeterY; }
    // New size / size in the file; 1 when the picture was not shrunk.
    float GetScale() const { return m_Scale; }
    // Width and height above zero; otherwise says which is not on the error stream.
    bool IsValid() const;

    // ---- paths ----
    const QString& GetBitmapFilePath() const { return m_BitmapFilePath; }
    const QString& GetRealFilePath() const { return m_BitmapFilePath; }
    void SetBitmapFilePath(const QString& path) { m_BitmapFilePath = path; }
    // The artwork (.ai, .pdf) file the bitmap was rasterised from; empty for a bitmap.
    const QString& GetAIFilePath() const { return m_AIFilePath; }
    void SetAIFilePath(const QString& path) { m_AIFilePath = path; }
    // The page of the artwork file, counted from 1.
    int GetAIPageNumber() const { return m_AIPageNumber; }
    void SetAIPageNumber(int page) { m_AIPageNumber = page; }
    void SetAIFilePageNumber(int page) { m_AIPageNumber = page; }
    const QDateTime& GetLastModifiedTime() const { return m_LastModifiedTime; }
    // When this picture was read, the image library already held one of the same file name.
    bool IsDuplicatedFileName() const { return m_bDuplicatedFileName; }
    void SetDuplicatedFileName(bool duplicated) { m_bDuplicatedFileName = duplicated; }
    // The artwork path is set and its extension, lower-cased, is "ai" or "pdf".
    bool IsAIFile() const;
    // The artwork path of an artwork picture, else the bitmap path. A duplicated name
    // becomes the bare file name base (up to its first ".") + "_" + the element identity
    // + "." + the extension, so that two pictures of one file name can be stored side by
    // side.
    QString GetSaveFilePath() const;
    // A bitmap file name with a space or a character above 127 is moved, in its folder, to
    // the MD5 digest of the name with the same extension; the path follows (also when the
    // move fails).
    void SanitizeImagePath();

    // ---- thumbnail ----
    // The thumbnail (owned by the image); may be null.
    QPixmap* GetThumbnail() const { return m_pThumbnail.get(); }
    // With a pixmap: exchanged with the thumbnail (the caller's pixmap receives the old
    // one), or copied when there is none. With null: an empty thumbnail is made when there
    // is none, and its data are detached.
    void SetThumbnail(QPixmap* pixmap);

    // ---- reading (ImageLoad.cpp) ----
    // Reads a bitmap file. False for an artwork extension ("ai", "pdf", any case), leaving
    // the picture alone, and for an empty path; otherwise the picture is cleared and read,
    // and the result tells whether the file exists: a file that exists but cannot be
    // decoded gives true with an invalid picture (callers test IsValid).
    bool Load(const QString& path);
    // Decodes the file through FreeImage (after the header checks of the program's image
    // readers) into the pixel bytes, the description and the thumbnail.
    bool LoadByFreeImage(const QString& path);

    // ---- reloading ----
    // Whether the source file's modification time differs from the one last read; false
    // for an empty path or a missing file.
    bool IsModified() const;
    // Reads the source again. Artwork pages cannot be rasterised here: false for them.
    bool RefreshForced();
    // RefreshForced when the file changed; the list form appends the image when it did.
    void Refresh();
    void Refresh(std::vector<Image*>& refreshed);

    // ---- recoloured pictures and raw pixels (ImageRecolour.cpp) ----
    // Turns the picture into the recoloured kind from the file at the bitmap path: shrunk,
    // brought to 24 or 32 bits, desaturated and tinted by the colour (0..255 channels)
    // with the shadow intensity and grey; the result waits as the pending bitmap.
    void SetTextureColor(int red, int green, int blue, int shadowIntensity, int shadowGray,
                         int colorFlag);
    int GetRed() const { return m_Red; }
    int GetGreen() const { return m_Green; }
    int GetBlue() const { return m_Blue; }
    int GetColorFlag() const { return m_ColorFlag; }
    // The prepared bitmap of the recoloured kind, waiting for upload; may be null.
    FIBITMAP* GetPendingBitmap() const { return m_pPendingBitmap; }
    // What a desaturated copy written to a file is made with.
    struct SaveDesaturationImageParameters {
        float red = 1.f;
        float green = 1.f;
        float blue = 1.f;
        int shadowIntensity = 0;
        int shadowGray = 0;
        bool makePowerOfTwo = false;
        unsigned maxSize = 0;
        int filter = 0;
    };
    // Writes the recoloured picture (colour channels 0..1) to path as PNG data, whatever
    // path's extension, at about the file's own size; whether a file was written.
    bool SaveDesaturationImage(const QString& path);
    bool SaveDesaturationImage(const QString& path, float red, float green, float blue);
    bool SaveDesaturationImage(const QString& path, float red, float green, float blue,
                               bool makePowerOfTwo, unsigned maxSize, int filter);
    bool SaveDesaturationImage(const QString& path,
                               const SaveDesaturationImageParameters& parameters);
    // Writes the picture multiplied by the colour (channels 0..1) to path as PNG data.
    bool SaveDiffsueCombinedImage(const QString& path, float red, float green, float blue);
    // The bitmap file's pixels as rows of width x 3 bytes without padding (blue, green, red;
    // bottom row first), at the picture's size (given back when asked); null when the file
    // cannot be read.
    std::unique_ptr<unsigned char[]> LoadPixels24BPP(const QString& path, unsigned* width = nullptr,
                                                     unsigned* height = nullptr);
    // The pixels read as a normal map with its green and red bytes mirrored about 128.
    std::unique_ptr<unsigned char[]> GetNormalMapWithInverseB(const QString& path);
    // A flat normal map (blue 255, green and red 128) of the picture's size, when the file
    // can be read. Both arrays hold the pixels as LoadPixels24BPP gives them.
    std::unique_ptr<unsigned char[]> GetNormalMapWithBaseNormal(const QString& path);

    // ---- generated normal maps (ImageNormalMap.cpp) ----
    // Turns the picture into the generated-normal kind from the file at the bitmap path: a
    // normal map of its brightness at strength 1 (0 for an intensity of 0; the intensity's
    // size acts when drawing), waiting as the pending bitmap.
    void SetNormalMap(int intensity);
    // A new 24-bit normal map of a picture file (the caller releases it); strength is
    // intensity10 / 10, the one-argument form 1 or 0 as the image's intensity is set or not.
    FIBITMAP* GetNormalMap24BPP_FIBITMAP(const QString& path);
    FIBITMAP* GetNormalMap24BPP_FIBITMAP(const QString& path, int intensity10);
    // A new 24-bit bitmap of a normal-map picture file with the intensity applied.
    FIBITMAP* Get24BPP_FIBITMAP_IntensityApplied(const QString& path, int intensity10);
    // Write the generated normal map, or the file's own normal map with the intensity
    // applied, as JPEG for a .jpg or .jpeg name and PNG otherwise; whether a file was
    // written.
    bool SaveGeneratedNormalMap(const QString& path);
    bool SaveGeneratedNormalMap(const QString& path, int intensity10);
    bool SaveNormalMapFromFile(const QString& path, int intensity10);
    // The packed 24-bit normal map of the bitmap file's raw pixels at intensity10 / 10.
    std::unique_ptr<unsigned char[]> GetNormalMap24BPP(const QString& path, int intensity10);

    // ---- FreeImage helpers (ImageDownScaling.cpp, ImageLoad.cpp) ----
    // Neither side of a loaded picture exceeds this many pixels.
    static constexpr int kMaxLoadedSide = 4096;
    // DownScalingFreeImageWithSize with kMaxLoadedSide.
    static FIBITMAP* DownScalingFreeImage(FIBITMAP* bitmap, float* scale, int filter);
    // The bitmap itself, with scale 1, when neither side exceeds limit. Otherwise a copy
    // rescaled with the FreeImage filter (FREE_IMAGE_FILTER) so that its longer side is
    // limit, the aspect ratio and the dots per metre kept; scale receives the new size over
    // the old and the given bitmap is released. Null when FreeImage cannot rescale it (the
    // given bitmap is released too). Needs nothing but FreeImage.
    static FIBITMAP* DownScalingFreeImageWithSize(FIBITMAP* bitmap, int limit, float* scale,
                                                  int filter);
    // Rescales each side to the smaller of limit and its nearest power of two; the bitmap
    // itself when that keeps its size, else a new one (the given one is released).
    static FIBITMAP* MakePowerOfTwo(FIBITMAP* bitmap, int limit, int filter);
    // The bitmap's dots per metre; 0 becomes 2834 (72 dots per inch).
    static void GetDPIValues(FIBITMAP* bitmap, unsigned& x, unsigned& y);
    // The bitmap rescaled to exactly width x height; null when that fails.
    static QPixmap* CreateThumbnail(FIBITMAP* bitmap, int width, int height);
    // A pixmap of the bottom-up bytes (rows padded to 4 bytes) in a QImage format, red and
    // blue exchanged when swap is set.
    static QPixmap* CreateThumbnail(const unsigned char* bits, int width, int height,
                                    int qimageFormat, bool swap);

    // A new 24-bit bitmap of any FreeImage bitmap (the given one is kept); null on failure.
    static FIBITMAP* ConvertTo24BitsOfAnyType(FIBITMAP* bitmap);

    // ---- crops, colour products and channels of picture files (ImageFileCrops.cpp) ----
    // A width x height patch (each side 1..4096) of the picture at its printed size (72 dots
    // per inch): the centred region when the picture is larger both ways, else the top-left
    // of the picture tiled; each colour channel multiplied by the colour (0..1) unless it is
    // white. A new bitmap the caller releases, or null.
    static FIBITMAP* CropImageFileToFIBITMAP(const QString& path, int width, int height, float red,
                                             float green, float blue);
    // Write the crop to destination in the source's format; a colour that is not white adds
    // "_R<r>_G<g>_B<b>" (0..255) to the destination's name.
    static void CropImageFileToNewFileWithDiffuseColor(const QString& source,
                                                       const QString& destination, int width,
                                                       int height, float red, float green,
                                                       float blue);
    static void CropImageFileToNewFile(const QString& source, const QString& destination, int width,
                                       int height);
    // The white crop, first row on top, exchanged into pixmap; false when there is none.
    static bool CropImageFileToQPixmap(const QString& path, int width, int height, QPixmap& pixmap);
    // Writes the source desaturated (name + "_DESATURED") and/or multiplied by the colour
    // (name + "_R<r>_G<g>_B<b>") in its own format.
    static void ApplyColorToImageFile(const QString& source, const QString& destination, float red,
                                      float green, float blue, bool desaturate);
    // Writes the bitmap file's alpha channel as an 8-bit grey picture (JPEG for a .jpg or
    // .jpeg name, PNG otherwise; opaque for pictures without alpha); whether it was written.
    bool SaveAlphaChannel(const QString& destination) const;
    // The mean red, green and blue (0..1) of the bitmap file; white when it cannot be read.
    vec3 GetAverageColor() const;
    // The bitmap's pixels packed row after row (bottom row first, or top first with flip);
    // null below 8 bits per pixel.
    static std::unique_ptr<unsigned char[]> GetRawBitFromFIBITMAP(FIBITMAP* bitmap, int width,
                                                                  int height, int pitch,
                                                                  int bitsPerPixel, bool flip);
    // Packed 3-byte pixels widened to 4 bytes, the first and third exchanged with swap, the
    // fourth 255 or the low byte of alpha.
    static std::unique_ptr<unsigned char[]>
    GetRawBit32bitFrom24Bit(const unsigned char* pixels, int width, int height, bool swap);
    static std::unique_ptr<unsigned char[]> GetRawBit32bitFrom24Bit(const unsigned char* pixels,
                                                                    int width, int height,
                                                                    bool swap, int alpha);

    // ---- empty images and their GL texture (ImageGLTexture.cpp) ----
    // An empty picture of the description on a GL texture target (GL_TEXTURE_2D or
    // GL_TEXTURE_RECTANGLE) with the given sampler; its texture is made on first use.
    Image(const Texture2DDescription& description, unsigned glTarget, int sampler);
    // When the image is dirty, (re)creates its OpenGL texture and clears the mark; needs a
    // current context. Only empty images have a texture made here.
    void CreateGLTextureIfNotCreated() const;
    // The OpenGL texture name; 0 when there is none.
    unsigned GetGLTextureID() const;
    unsigned GetGLTarget() const { return m_Target; }
    // Made from a description, not from a file.
    bool IsBlank() const { return m_bBlank; }
    // Deletes the GL texture and marks the picture dirty: it is made again when next used.
    void Dispose();
    bool IsDirty() const { return m_bDirty; }
    bool NeedsUpload() const { return m_bDirty; }
    // Binds the texture (0 when there is none) to the picture's target.
    void Bind() const;
    // Binds the texture, which must exist, on the active texture unit.
    void BindToLastTextureUnit() const;
    // The texture as a 32-bit ARGB image, first row on top; false without a texture.
    bool CopyToQImage(QImage& image) const;
    // Writes a whole 32-bit image of the picture's size into the texture.
    bool CopyFromImage(const QImage& image);
    // Writes the texture's pixels to the file for formats 0 (RGB8) and 2 (RGBA8); any other
    // format is reported on the error stream and fails the internal assertion. False when
    // there is no texture or the file cannot be written.
    bool Save(const QString& path) const;
    // Reads the texture back into a 24-bit image and writes it; whether the write succeeded.
    bool SaveForSeamPuckering(const QString& path) const;

  private:
    // The texture by kind (ImageGLTexture.cpp).
    void CreateTextureNameGL() const;
    void CreateBasic() const;
    bool CreateFromFile() const;
    void CreateFromPendingBitmap() const;

    // Finishes a decoded bitmap of the FreeImage format: shrinks it, brings it to 24 or 32 bits,
    // takes its variables, thumbnail and bytes, releases it.
    bool MakeProperImageAfterLoadFreeImage(FIBITMAP* bitmap, int format);
    void GetVarriablesFromFreeImage(FIBITMAP* bitmap);
    // Stretches the first thumbnail to the picture's proportions.
    void ChangeToRealRatioThumbnail();
    // Marks the file read: absolute path, modification time, duplicate flag.
    void TakeFileState(const QString& absolutePath);
    // Reads the bitmap file for the recolouring and the file writers, with "who" naming the
    // caller in the texts; null when there is no path or file, or it cannot be read.
    FIBITMAP* ReadBitmapFileFor(const char* who, const char* emptyPathText);
    // Reads a picture file shrunk and at 32 bits for the normal-map makers.
    FIBITMAP* ReadBitmap32For(const QString& path, const char* who);
    // The picture file read in the format its contents (or else its name) tell, with "who"
    // naming the caller in the texts said on the error stream; null when it cannot be read.
    static FIBITMAP* ReadBitmapFileNamedFor(const QString& path, const char* who);
    // The picture file read in the format its contents tell, after the TIFF warning the
    // registry asks for; an unknown format and a failed read are logged. The format found
    // (FREE_IMAGE_FORMAT) is given back when asked; null when it cannot be read.
    static FIBITMAP* ReadBitmapFileWithLoadMessages(const QString& path, int* format = nullptr);
    // JPEG for a name ending in .jpg or .jpeg (any case), PNG otherwise.
    static int JpegOrPngByName(const QString& path);
    // Checks the bitmap file and the destination folder for the normal-map writers.
    bool CanWriteNormalMap(const QString& path, const char* who) const;
    // Puts the output of a recolouring (24-bit rows of the bitmap's pitch) into a bitmap,
    // gives it back its alpha, scales it back to the file's size and writes it as PNG.
    bool WriteProcessedBitmap(const QString& path, const unsigned char* output, unsigned width,
                              unsigned height, unsigned pitch, const unsigned char* alpha);
    void ReleasePendingBitmap();

    QString m_BitmapFilePath;
    QString m_AIFilePath;
    int m_AIPageNumber = 1;
    QDateTime m_LastModifiedTime;
    bool m_bDuplicatedFileName = false;
    std::unique_ptr<QPixmap> m_pThumbnail;
    unsigned m_BPP = 0;
    unsigned m_Pitch = 0;
    // Consumed by the first upload of the texture.
    mutable std::vector<unsigned char> m_Pixels;
    unsigned m_DotsPerMeterX = 2834;
    unsigned m_DotsPerMeterY = 2834;
    float m_Scale = 1.f;
    mutable std::shared_ptr<TextureNameGL> m_pTextureName;
    mutable bool m_bDirty = true;
    TS_ImageType m_ImageType = IMAGE_TYPE_NONE;
    int m_ShadowIntensity = 0;
    int m_ShadowGray = 0;
    int m_Red = 0;
    int m_Green = 0;
    int m_Blue = 0;
    int m_ColorFlag = 0;
    int m_NormalIntensity = 0;
    mutable FIBITMAP* m_pPendingBitmap = nullptr;
    const unsigned char* m_pWebCamData = nullptr;
    unsigned m_Target = 0x0DE1; // GL_TEXTURE_2D
    Texture2DDescription m_Description;
    int m_Sampler = 0;
    bool m_bBlank = false;
};

} // namespace Tessaline
