// Image: its OpenGL texture, made lazily by kind, bound, read back and written; the tables
// of texture formats, pixel layouts, component types and samplers.
#include "material/Image.h"

#include "core/system/Assertion.h"
#include "render/GLSLSupport.h"
#include "render/TextureNameGL.h"

#include <QtGui/QImage>

#include <FreeImage.h>

#include <GL/glew.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace Tessaline {

namespace {

// Per texture format: the pixel format and type an empty texture is allocated with.
struct TextureFormatTransfer {
    GLenum format;
    GLenum type;
};

constexpr TextureFormatTransfer kTextureFormatTransfers[] = {
    {GL_RGB, GL_UNSIGNED_BYTE},                            // 0 RGB8
    {GL_RGB, GL_UNSIGNED_SHORT},                           // 1 RGB16
    {GL_RGBA, GL_UNSIGNED_BYTE},                           // 2 RGBA8
    {GL_RGBA, GL_UNSIGNED_INT_10_10_10_2},                 // 3 RGB10_A2
    {GL_RGBA, GL_UNSIGNED_SHORT},                          // 4 RGBA16
    {GL_DEPTH_COMPONENT, GL_HALF_FLOAT},                   // 5 DEPTH16
    {GL_DEPTH_COMPONENT, GL_FLOAT},                        // 6 DEPTH24
    {GL_RED, GL_UNSIGNED_BYTE},                            // 7 R8
    {GL_RED, GL_UNSIGNED_SHORT},                           // 8 R16
    {GL_RG, GL_UNSIGNED_BYTE},                             // 9 RG8
    {GL_RG, GL_UNSIGNED_SHORT},                            // 10 RG16
    {GL_RED, GL_HALF_FLOAT},                               // 11 R16F
    {GL_RED, GL_FLOAT},                                    // 12 R32F
    {GL_RG, GL_HALF_FLOAT},                                // 13 RG16F
    {GL_RG, GL_FLOAT},                                     // 14 RG32F
    {GL_RED_INTEGER, GL_BYTE},                             // 15 R8I
    {GL_RED_INTEGER, GL_UNSIGNED_BYTE},                    // 16 R8UI
    {GL_RED_INTEGER, GL_SHORT},                            // 17 R16I
    {GL_RED_INTEGER, GL_UNSIGNED_SHORT},                   // 18 R16UI
    {GL_RED_INTEGER, GL_INT},                              // 19 R32I
    {GL_RED_INTEGER, GL_UNSIGNED_INT},                     // 20 R32UI
    {GL_RG_INTEGER, GL_BYTE},                              // 21 RG8I
    {GL_RG_INTEGER, GL_UNSIGNED_BYTE},                     // 22 RG8UI
    {GL_RG_INTEGER, GL_SHORT},                             // 23 RG16I
    {GL_RG_INTEGER, GL_UNSIGNED_SHORT},                    // 24 RG16UI
    {GL_RG_INTEGER, GL_INT},                               // 25 RG32I
    {GL_RG_INTEGER, GL_UNSIGNED_INT},                      // 26 RG32UI
    {GL_RGBA, GL_FLOAT},                                   // 27 RGBA32F
    {GL_RGB, GL_FLOAT},                                    // 28 RGB32F
    {GL_RGBA, GL_HALF_FLOAT},                              // 29 RGBA16F
    {GL_RGB, GL_HALF_FLOAT},                               // 30 RGB16F
    {GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},              // 31 DEPTH24_STENCIL8
    {GL_RGB, GL_FLOAT},                                    // 32 R11F_G11F_B10F
    {GL_RGB, GL_FLOAT},                                    // 33 RGB9_E5
    {GL_RGB, GL_UNSIGNED_BYTE},                            // 34 SRGB8
    {GL_RGBA, GL_UNSIGNED_BYTE},                           // 35 SRGB8_ALPHA8
    {GL_DEPTH_COMPONENT, GL_FLOAT},                        // 36 DEPTH32F
    {GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV}, // 37 DEPTH32F_STENCIL8
    {GL_RGBA_INTEGER, GL_UNSIGNED_INT},                    // 38 RGBA32UI
    {GL_RGB_INTEGER, GL_UNSIGNED_INT},                     // 39 RGB32UI
    {GL_RGBA_INTEGER, GL_UNSIGNED_SHORT},                  // 40 RGBA16UI
    {GL_RGB_INTEGER, GL_UNSIGNED_SHORT},                   // 41 RGB16UI
    {GL_RGBA_INTEGER, GL_UNSIGNED_BYTE},                   // 42 RGBA8UI
    {GL_RGB_INTEGER, GL_UNSIGNED_BYTE},                    // 43 RGB8UI
    {GL_RGBA_INTEGER, GL_UNSIGNED_INT},                    // 44 RGBA32I
    {GL_RGB_INTEGER, GL_UNSIGNED_INT},                     // 45 RGB32I
    {GL_RGBA_INTEGER, GL_UNSIGNED_SHORT},                  // 46 RGBA16I
    {GL_RGB_INTEGER, GL_UNSIGNED_SHORT},                   // 47 RGB16I
    {GL_RGBA_INTEGER, GL_UNSIGNED_BYTE},                   // 48 RGBA8I
    {GL_RGB_INTEGER, GL_UNSIGNED_BYTE},                    // 49 RGB8I
};
constexpr int kImageTextureFormatCount =
    int(sizeof(kTextureFormatTransfers) / sizeof(kTextureFormatTransfers[0]));

// Per texture sampler: one filter for minification and magnification, one wrap for S and T.
struct SamplerState {
    GLint filter;
    GLint wrap;
};

constexpr SamplerState kTextureSamplers[] = {
    {GL_NEAREST, GL_CLAMP_TO_EDGE}, {GL_LINEAR, GL_CLAMP},  {GL_LINEAR, GL_CLAMP_TO_EDGE},
    {GL_NEAREST, GL_REPEAT},        {GL_LINEAR, GL_REPEAT},
};

constexpr unsigned kImageUploadRowAlignment = 4;

GLenum BindingOf(unsigned target)
{
    return target == GL_TEXTURE_RECTANGLE ? GL_TEXTURE_BINDING_RECTANGLE : GL_TEXTURE_BINDING_2D;
}

// Keeps the texture bound to a target before the work and binds it back afterwards, so
// that making or reading a texture leaves the caller's GL state as it was.
class TextureBindingKeeper {
  public:
    explicit TextureBindingKeeper(unsigned target) : m_Target(target)
    {
        glGetIntegerv(BindingOf(target), &m_Previous);
    }
    ~TextureBindingKeeper() { glBindTexture(m_Target, static_cast<GLuint>(m_Previous)); }
    TextureBindingKeeper(const TextureBindingKeeper&) = delete;
    TextureBindingKeeper& operator=(const TextureBindingKeeper&) = delete;

  private:
    unsigned m_Target;
    GLint m_Previous = 0;
};

void ApplySampler_(unsigned target, int sampler)
{
    const SamplerState& state = kTextureSamplers[(sampler >= 0 && sampler < 5) ? sampler : 0];
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, state.filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, state.filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, state.wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, state.wrap);
}

// Uploads bottom-up rows of 4-byte aligned BGR or BGRA bytes to level 0 with mipmaps.
void UploadBottomUpRows(unsigned target, unsigned bitsPerPixel, int width, int height,
                        const void* bits)
{
    const bool alpha = bitsPerPixel == 32;
    glTexImage2D(target, 0, alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, alpha ? GL_BGRA : GL_BGR,
                 GL_UNSIGNED_BYTE, bits);
    glGenerateMipmap(target);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The texture's level 0 as an image of the given layout (top row first), or a null image.
QImage readTexture(unsigned target, unsigned name, int width, int height, bool withAlpha)
{
    if (name == 0 || width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    GLint previousAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * (withAlpha ? 4 : 3));
    {
        const TextureBindingKeeper keeper(target);
        glBindTexture(target, name);
        glGetTexImage(target, 0, withAlpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    glPixelStorei(GL_PACK_ALIGNMENT, previousAlignment);
    const size_t rowBytes = static_cast<size_t>(width) * (withAlpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), &pixels[static_cast<size_t>(height - 1 - y) * rowBytes],
                    rowBytes);
    return image;
}

} // namespace

unsigned ConvertTextureToPixelFormat(TextureFormat format)
{
    if (format < 0 || format >= kImageTextureFormatCount) {
        tsAssert(false, __FILE__, __LINE__);
        return 0;
    }
    return kTextureFormatTransfers[format].format;
}

unsigned ConvertTextureToPixelType(TextureFormat format)
{
    if (format < 0 || format >= kImageTextureFormatCount) {
        tsAssert(false, __FILE__, __LINE__);
        return 0;
    }
    return kTextureFormatTransfers[format].type;
}

size_t RequiredSizeInBytes(unsigned width, unsigned height, unsigned channels,
                           unsigned bytesPerComponent, unsigned rowAlignment)
{
    const size_t rowBytes = size_t(width) * channels * bytesPerComponent;
    const size_t padding =
        rowAlignment == 0 ? 0 : (rowAlignment - rowBytes % rowAlignment) % rowAlignment;
    return size_t(height) * (rowBytes + padding);
}

bool VerifyRowAlignment(int alignment)
{
    if (alignment == 1 || alignment == 2 || alignment == 4 || alignment == 8)
        return true;
    std::fputs("rowAlignment", stderr);
    return false;
}

bool ErrorHandlingForGLOperation()
{
    struct GLErrorText {
        GLenum error;
        const char* text;
    };
    static constexpr GLErrorText kGLErrorTexts[] = {
        {GL_INVALID_ENUM, "GL_ERROR: failed go get tex image. GL_INVALID_ENUM\n"},
        {GL_INVALID_VALUE, "GL_ERROR: failed go get tex image. GL_INVALID_VALUE\n"},
        {GL_INVALID_OPERATION, "GL_ERROR: failed go get tex image. GL_INVALID_OPERATION\n"},
        {GL_STACK_OVERFLOW, "GL_ERROR: failed go get tex image. GL_STACK_OVERFLOW\n"},
        {GL_STACK_UNDERFLOW, "GL_ERROR: failed go get tex image. GL_STACK_UNDERFLOW\n"},
        {GL_OUT_OF_MEMORY, "GL_ERROR: failed go get tex image. GL_OUT_OF_MEMORY\n"},
        {GL_INVALID_FRAMEBUFFER_OPERATION,
         "GL_ERROR: failed go get tex image. GL_INVALID_FRAMEBUFFER_OPERATION\n"},
    };
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return false;
    for (const GLErrorText& entry : kGLErrorTexts)
        if (entry.error == error)
            std::fputs(entry.text, stderr);
    return true;
}

Image::Image(const Texture2DDescription& description, unsigned glTarget, int sampler)
{
    Initialize();
    m_Target = glTarget;
    m_Description = description;
    m_Sampler = sampler;
    m_BPP = 8 * Texture2DDescription::GetSizeInBytes(description.GetTextureFormat());
    m_ImageType = IMAGE_TYPE_BASIC;
    m_bBlank = true;
}

void Image::CreateGLTextureIfNotCreated() const
{
    if (!m_bDirty)
        return;
    const TextureBindingKeeper keeper(m_Target);
    switch (m_ImageType) {
    case IMAGE_TYPE_BASIC:
        CreateBasic();
        break;
    case IMAGE_TYPE_DESATURATED:
    case IMAGE_TYPE_GENERATED_NORMAL:
        CreateFromPendingBitmap();
        break;
    case IMAGE_TYPE_FROM_FILE:
        CreateFromFile();
        break;
    default:
        // An artwork page that nothing rasterised has nothing to show yet.
        tsAssert(IsAIFile(), __FILE__, __LINE__);
        break;
    }
    m_bDirty = false;
}

void Image::CreateTextureNameGL() const
{
    tsAssert(!m_pTextureName, __FILE__, __LINE__);
    m_pTextureName = std::make_shared<TextureNameGL>();
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glBindTexture(m_Target, m_pTextureName->GetName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, GLint(kImageUploadRowAlignment));
    zaz::CheckGLError(__FILE__, __LINE__);
}

void Image::CreateBasic() const
{
    if (!m_Pixels.empty()) {
        CreateFromFile();
        return;
    }
    CreateTextureNameGL();
    const TextureFormat format = m_Description.GetTextureFormat();
    glTexImage2D(m_Target, 0, static_cast<GLint>(Texture2DDescription::GetGLInternalFormat(format)),
                 GetWidth(), GetHeight(), 0, ConvertTextureToPixelFormat(format),
                 ConvertTextureToPixelType(format), nullptr);
    ApplySampler_(m_Target, m_Sampler);
    zaz::CheckGLError(__FILE__, __LINE__);
}

bool Image::CreateFromFile() const
{
    // The pixels are consumed by the first upload; a texture dropped since (a lost context)
    // is made again from the file, so that the picture comes back instead of staying blank.
    // Images are never made const, so reading the file again here is sound.
    if (m_Pixels.empty() && m_ImageType == IMAGE_TYPE_FROM_FILE && !m_BitmapFilePath.isEmpty())
        const_cast<Image*>(this)->LoadByFreeImage(m_BitmapFilePath);
    bool created = false;
    if (m_BPP == 24 || m_BPP == 32) {
        const size_t expected = RequiredSizeInBytes(unsigned(GetWidth()), unsigned(GetHeight()),
                                                    m_BPP / 8, 1, kImageUploadRowAlignment);
        if (expected != 0 && expected == m_Pixels.size()) {
            if (!m_pTextureName)
                CreateTextureNameGL();
            glBindTexture(m_Target, m_pTextureName->GetName());
            UploadBottomUpRows(m_Target, m_BPP, GetWidth(), GetHeight(), m_Pixels.data());
            zaz::CheckGLError(__FILE__, __LINE__);
            created = GetGLTextureID() != 0;
        }
    }
    std::vector<unsigned char>().swap(m_Pixels);
    return created;
}

void Image::CreateFromPendingBitmap() const
{
    if (!m_pPendingBitmap)
        return;
    if (!m_pTextureName)
        CreateTextureNameGL();
    glBindTexture(GL_TEXTURE_2D, m_pTextureName->GetName());
    const unsigned bpp = FreeImage_GetBPP(m_pPendingBitmap);
    // The generated normal map is always 24 bits.
    if (IsGeneratedNormal() || bpp == 24 || bpp == 32) {
        UploadBottomUpRows(GL_TEXTURE_2D, IsGeneratedNormal() ? 24 : bpp,
                           int(FreeImage_GetWidth(m_pPendingBitmap)),
                           int(FreeImage_GetHeight(m_pPendingBitmap)),
                           FreeImage_GetBits(m_pPendingBitmap));
        glFinish();
    } else {
        std::fprintf(stderr,
                     "Image::CleanTextureColor: Unknown Error!! wrong m_BPP(=%u) image is being "
                     "used for texture mapping!!\n",
                     bpp);
        return;
    }
    FreeImage_Unload(m_pPendingBitmap);
    m_pPendingBitmap = nullptr;
    if (IsDesaturated())
        zaz::CheckGLError(__FILE__, __LINE__);
}

void Image::Dispose()
{
    m_pTextureName.reset();
    m_bDirty = true;
}

void Image::Bind() const
{
    glBindTexture(m_Target, GetGLTextureID());
}

void Image::BindToLastTextureUnit() const
{
    zaz::CheckGLError(__FILE__, __LINE__);
    tsAssert(m_pTextureName != nullptr, __FILE__, __LINE__);
    if (m_pTextureName)
        glBindTexture(m_Target, m_pTextureName->GetName());
    zaz::CheckGLError(__FILE__, __LINE__);
}

bool Image::CopyToQImage(QImage& image) const
{
    const QImage read = readTexture(m_Target, GetGLTextureID(), GetWidth(), GetHeight(), true);
    if (read.isNull())
        return false;
    image = read.convertToFormat(QImage::Format_ARGB32);
    return true;
}

bool Image::CopyFromImage(const QImage& image)
{
    tsAssert(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32,
             __FILE__, __LINE__);
    if (!m_pTextureName || image.width() != GetWidth() || image.height() != GetHeight())
        return false;
    // The rows go bottom-up, as the texture keeps them; 32-bit rows need no padding.
    const QImage flipped = image.mirrored(false, true);
    const TextureBindingKeeper keeper(m_Target);
    glBindTexture(m_Target, m_pTextureName->GetName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, GLint(kImageUploadRowAlignment));
    glTexSubImage2D(m_Target, 0, 0, 0, GetWidth(), GetHeight(), GL_BGRA, GL_UNSIGNED_BYTE,
                    flipped.constBits());
    glGenerateMipmap(m_Target);
    return !ErrorHandlingForGLOperation();
}

bool Image::Save(const QString& path) const
{
    const TextureFormat format = m_Description.GetTextureFormat();
    if (format != TEXTURE_FORMAT_RGB8 && format != TEXTURE_FORMAT_RGBA8) {
        std::fputs("Texture2D.Save() is not implement for this TextureFormat.\n", stderr);
        tsAssert(false, __FILE__, __LINE__);
        return false;
    }
    const QImage image = readTexture(m_Target, GetGLTextureID(), GetWidth(), GetHeight(),
                                     format == TEXTURE_FORMAT_RGBA8);
    return !image.isNull() && image.save(path);
}

bool Image::SaveForSeamPuckering(const QString& path) const
{
    const QImage image = readTexture(m_Target, GetGLTextureID(), GetWidth(), GetHeight(), false);
    return !image.isNull() && image.save(path);
}

unsigned Image::GetGLTextureID() const
{
    return m_pTextureName ? m_pTextureName->GetName() : 0;
}

} // namespace Tessaline
