#pragma once
// One picture of the document, as far as the zip writer needs it: where its files are
// and under which name it is stored. Pixels, loading and textures come with the image
// model itself.

#include "render/Texture2DDescription.h"
#include "scene/Element.h"

#include <QtCore/QString>

#include <memory>

struct FIBITMAP;

namespace Tessaline {

class TextureNameGL;

class Image : public Element {
  public:
    // An empty picture named "Image".
    Image();
    ~Image() override;

    const QString& GetBitmapFilePath() const { return m_BitmapFilePath; }
    void SetBitmapFilePath(const QString& path) { m_BitmapFilePath = path; }
    // The artwork (.ai or .pdf) file the bitmap was rasterised from; empty for a bitmap.
    const QString& GetAIFilePath() const { return m_AIFilePath; }
    void SetAIFilePath(const QString& path) { m_AIFilePath = path; }
    // Another picture of the document had the same file name when this one was read.
    bool IsDuplicatedFileName() const { return m_bDuplicatedFileName; }
    void SetDuplicatedFileName(bool duplicated) { m_bDuplicatedFileName = duplicated; }
    // The page of the artwork file the bitmap shows; 1 for a bitmap.
    int GetAIPageNumber() const { return m_AIPageNumber; }
    void SetAIPageNumber(int page) { m_AIPageNumber = page; }
    // The picture's size in pixels, read from the file's header; 0 x 0 when unknown.
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    // Reads the size from the bitmap file's header; false (size 0 x 0) when FreeImage does
    // not know the file.
    bool ReadSize();
    // Drops the GL side: the picture is uploaded again when next drawn.
    void Dispose() { m_bNeedsUpload = true; }
    bool NeedsUpload() const { return m_bNeedsUpload; }

    // The artwork path is set and its extension, lower-cased, is "ai" or "pdf".
    bool IsAIFile() const;
    // The artwork path of an artwork picture, else the bitmap path. A duplicated name
    // becomes the bare file name base (up to its first ".") + "_" + the element identity
    // + "." + the extension, so that two pictures of one file name can be stored side by
    // side.
    QString GetSaveFilePath() const;

    // Neither side of a loaded picture exceeds this many pixels.
    static constexpr int kMaxLoadedSide = 4096;
    // The bitmap itself, with scale 1, when neither side exceeds kMaxLoadedSide.
    // Otherwise a copy rescaled with the FreeImage filter (FREE_IMAGE_FILTER code) so that
    // its longer side is kMaxLoadedSide, the aspect ratio and the dots per metre kept;
    // scale receives kMaxLoadedSide / the longer side and the given bitmap is released.
    // Null when FreeImage cannot rescale it (the given bitmap is released too). The caller
    // owns and releases what is returned. Defined in ImageDownScaling.cpp, which needs
    // nothing but FreeImage.
    static FIBITMAP* DownScalingFreeImage(FIBITMAP* bitmap, float* scale, int filter);

    // ---- blank images and their GL texture (ImageGLTexture.cpp) ----
    // A blank image of the description on a GL texture target (GL_TEXTURE_2D or
    // GL_TEXTURE_RECTANGLE) with the given sampler; its texture is made on first use.
    Image(const Texture2DDescription& description, unsigned glTarget, int sampler);
    // When the image is dirty, (re)creates its OpenGL texture and clears the mark; needs a
    // current context. A picture file is read again and uploaded as 32-bit colour with
    // mipmaps on GL_TEXTURE_2D; a file that cannot be read leaves no texture.
    void CreateGLTextureIfNotCreated() const;
    // The OpenGL texture name; 0 when there is none.
    unsigned GetGLTextureID() const;
    const Texture2DDescription& GetDescription() const { return m_Description; }
    unsigned GetGLTarget() const { return m_GLTarget; }
    // Made from a description, not from a file.
    bool IsBlank() const { return m_bBlank; }
    // Writes the texture's pixels to the file for formats 0 (RGB8) and 2 (RGBA8); any other
    // format is reported on the error stream and fails the internal assertion. False when
    // there is no texture or the file cannot be written.
    bool Save(const QString& path) const;
    // Reads the texture back into a 24-bit image and writes it; whether the write succeeded.
    bool SaveForSeamPuckering(const QString& path) const;

  private:
    void CreateGLTextureFromFile() const;

    QString m_BitmapFilePath;
    QString m_AIFilePath;
    bool m_bDuplicatedFileName = false;
    int m_AIPageNumber = 1;
    int m_Width = 0;
    int m_Height = 0;
    bool m_bNeedsUpload = true;

    // ---- blank images and their GL texture ----
    Texture2DDescription m_Description;
    unsigned m_GLTarget = 0;
    int m_Sampler = 0;
    bool m_bBlank = false;
    mutable bool m_bGLDirty = true;
    mutable std::shared_ptr<TextureNameGL> m_TextureName;
};

} // namespace Tessaline
