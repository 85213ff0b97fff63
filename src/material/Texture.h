#pragma once
// One map of a material: which picture it shows (an Image of the registry's image library,
// on which the texture holds one reference, or a blank image it made itself), in which role
// (TextureType), how the picture is placed on the surface (signed size, angle and
// translation, kept both as values and as the scale and rotation matrices of the texture
// transform) and how OpenGL samples it (wrap and filter modes, border colour). The texture
// never reads a picture itself: every path goes through the image library, so textures of
// one file share one image and one GL texture.
//
// Members by file: construction, pictures, paths and placement in Texture.cpp; recoloured
// and normal-map variants of the picture in TextureVariants.cpp; the variant-map, binary
// and text records in TexturePersistence.cpp; blank textures in TextureBlank.cpp; binding
// for drawing in TextureRender.cpp.

#include "material/Image.h"
#include "material/TextureType.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <QtCore/QString>

#include <cstdio>

class QPixmap;
class TSVariantMap;

namespace zaz {
class glShader;
}

namespace Tessaline {

class Texture2DDescription;

// The GL target of a blank texture's image: 0 GL_TEXTURE_2D, 1 GL_TEXTURE_RECTANGLE.
using TextureTarget = int;
constexpr TextureTarget TEXTURE_TARGET_2D = 0;
constexpr TextureTarget TEXTURE_TARGET_RECTANGLE = 1;
// The sampler handed to a blank texture's image.
using TextureSampler = int;
// OpenGL parameter values, handed to glTexParameteri as they are.
using WrapMode = int;
using FilterMode = int;

class Texture : public Element {
  public:
    // Defaults only, no picture.
    Texture();
    // The picture file at path, found through GetAvailableFilePath; no picture when it
    // cannot be found or read.
    Texture(const QString& path, const QString& folder);
    Texture(const QString& path, const QString& folder, TextureType type,
            const QString& texCoordName);
    // A page of an artwork (.ai, .pdf) file through the image library; any other path
    // gives a texture without picture.
    Texture(const QString& path, int page);
    // The binary record (fabFormat) or, by version, the binary or text record of a
    // sequential file.
    Texture(FILE* file, const QString& folder, unsigned version, bool fabFormat);
    // The variant-map record; the flag is not used.
    Texture(const TSVariantMap& map, const QString& folder, unsigned version, bool flag);
    // Shares the other texture's picture and copies its settings.
    explicit Texture(const Texture* other);
    // The generated normal map of the other texture's picture (kind
    // IMAGE_TYPE_GENERATED_NORMAL, params: intensity), found in or added to the library;
    // for any other kind a copy sharing the picture.
    Texture(const Texture* other, TS_ImageType kind, const int* params);
    // Lowers the picture's reference count; deletes a picture nothing else holds (a blank
    // image belongs to its texture alone).
    ~Texture() override;

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The defaults of a new texture (the picture pointer is left as it is).
    void Initialize();

    // ---- pictures ----
    // Attaches the library picture of the found file; false for an empty or unknown path
    // or a file that is no readable picture.
    bool Create(const QString& path, const QString& folder, const QString& uniqueName);
    // The same for a page of an artwork file.
    bool Create(const QString& path, int page, const QString& folder, const QString& uniqueName);
    // Empty for an empty path; the path itself when the file exists; else the path as
    // GetAvailableFileName locates it in folder + uniqueName (when that is not empty), then
    // in folder.
    static QString GetAvailableFilePath(const QString& path, const QString& folder,
                                        const QString& uniqueName);
    // Moves the held reference from the current picture to image (null takes none).
    void SetImage(Image* image);
    Image* GetImage() const { return m_pImage; }
    // Lowers the picture's reference count and keeps the pointer.
    void UnlinkImage();
    // With newImage a fresh library entry of the other texture's file (no picture when
    // that fails), else the other texture's picture; then its settings.
    using Element::Copy;
    void Copy(const Texture* other, bool newImage);
    // Type, sampling, placement, target, colour inversion and intensity of the other
    // texture; not its picture nor its texture-coordinate set name.
    void CopyExceptImage(const Texture* other);

    // ---- paths and picture information (empty, 0 or null without picture) ----
    QString GetBitmapImageFilePath() const;
    // The artwork file of an artwork picture, else the bitmap file.
    QString GetRealImageFilePath() const;
    QString GetSaveImageFilePath() const;
    int GetWidth() const;
    int GetHeight() const;
    QPixmap* GetThumbnail() const;
    void SetThumbnail(QPixmap* pixmap);
    // The picture's dots per metre times its shrink factor.
    int GetDpiX() const;
    int GetDpiY() const;
    // The picture's size in millimetres (72 dots per inch without resolution information).
    vec2 GetRealSize() const;
    // Whether the map lets the surface show through: never for normal, overlay, glossiness
    // and metalness maps; otherwise for a 32-bit picture, and for an opacity map.
    bool IsTransparent() const;

    // ---- placement ----
    // The size of one repeat as a factor of the real size; a negative component mirrors.
    void SetSignedSize(const vec2& size);
    void SetSignedSizeX(float x);
    void SetSignedSizeY(float y);
    const vec2& GetSignedSize() const { return m_SignedSize; }
    float GetSignedSizeX() const { return m_SignedSize.x; }
    float GetSignedSizeY() const { return m_SignedSize.y; }
    // Degrees, kept in 0..360.
    void SetSignedAngle(const float& angle);
    float GetSignedAngle() const { return m_SignedAngle; }
    void SetTranslation(const vec2& translation) { m_Translation = translation; }
    void SetTranslationX(float x) { m_Translation.x = x; }
    void SetTranslationY(float y) { m_Translation.y = y; }
    const vec2& GetTranslation() const { return m_Translation; }
    void SetTransformation(const vec2& translation, float angle, const vec2& size);
    void CopyTransformationFrom(const Texture* other);
    // Scale x rotation x translation: texture coordinates are moved, then turned, then
    // scaled.
    mat4 GetTextureTransform() const;
    const mat4& GetTextureScale() const { return m_TextureScale; }
    const mat4& GetTextureRotataion() const { return m_TextureRotataion; }
    // The repeat size from a length in the display unit; keepRatio scales the other
    // direction alike.
    void SetSignedSizeXWithRealWidth(float width, bool keepRatio);
    void SetSignedSizeYWithRealHeight(float height, bool keepRatio);
    // The repeat size in the display unit.
    float GetSizeXForButton() const;
    float GetSizeYForButton() const;

    // ---- picture variants (TextureVariants.cpp) ----
    // The generated normal map of the picture file at intensity -200..200; false outside
    // that range or when it cannot be made.
    bool SetNormalMap(int intensity);
    // The recoloured picture of the file (channels 0..255, intensity and grey coefficient
    // -50..50); the picture stays when an argument is out of range or it cannot be made.
    void SetTextureColor(int red, int green, int blue, int intensity, int grayCoeff, int flag);
    // Back to the plain picture of the file.
    void SetTextureDefault();
    bool IsUsingNormalMap() const { return m_TextureType == TEXTURE_NORMAL; }
    bool IsUsingDesaturatedImage() const;
    // Writes the normal map with the intensity applied; false without picture or for a
    // texture that is no normal map.
    bool SaveNormalMapImage(const QString& path, int intensity);
    void SaveDesaturatedImage(const QString& path);

    // ---- plain accessors ----
    TextureType GetTextureType() const { return m_TextureType; }
    void SetTextureType(TextureType type) { m_TextureType = type; }
    void SetType(TextureType type) { m_TextureType = type; }
    bool GetColorInverted() const { return m_bColorInverted; }
    void SetColorInverted(bool inverted) { m_bColorInverted = inverted; }
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    const QString& GetTexCoordName() const { return m_TexCoordName; }

    // ---- sampling and OpenGL (TextureRender.cpp) ----
    void SetWrapModeS(WrapMode mode) { m_WrapModeS = mode; }
    void SetWrapModeT(WrapMode mode) { m_WrapModeT = mode; }
    WrapMode GetWrapModeS() const { return m_WrapModeS; }
    WrapMode GetWrapModeT() const { return m_WrapModeT; }
    FilterMode GetMinFilter() const { return m_MinFilter; }
    FilterMode GetMagFilter() const { return m_MagFilter; }
    const vec4& GetBorderColor() const { return m_BorderColor; }
    TextureTarget GetTextureTarget() const { return m_TextureTarget; }
    // The GL texture of the picture; 0 before it is made or without picture.
    virtual unsigned GetGLTextureID() const;
    // Binds the picture on GL_TEXTURE_2D with the sampling of the texture; without picture
    // GL_TEXTURE_2D is disabled.
    void Bind();
    // Makes the picture's GL texture when needed and binds it on texture unit
    // GL_TEXTURE0 + unit. Without a program only the base-colour, normal, opacity and
    // glossiness maps are drawn, and the fixed-function texture matrix takes the placement;
    // with one the matrix is the program's.
    void Render(int unit, zaz::glShader* shader);

    // ---- records (TexturePersistence.cpp) ----
    void Save(TSVariantMap& map) override;
    using Element::Load;
    using Element::Save;
    void Load(const TSVariantMap& map, const QString& folder, unsigned version);
    // The binary record from version 50 on, the text record before.
    void Load(FILE* file, const QString& folder, unsigned version);
    // The binary record whatever the version.
    void LoadFABTexture(FILE* file, const QString& folder, unsigned version);
    // Writes the binary record; false when a write fails.
    bool Save(FILE* file);
    // The fields of a binary or text record (TexturePersistence.cpp).
    struct SequentialRecord;

    // ---- blank textures (TextureBlank.cpp) ----
    // A texture with a new blank image of the description, which it owns; a target other
    // than 0 or 1 leaves it without an image.
    Texture(const Texture2DDescription& description, TextureTarget target, TextureSampler sampler);
    void CreateBlankImage(const Texture2DDescription& description, TextureTarget target,
                          TextureSampler sampler);

  private:
    // The lower-cased extension is "ai" or "pdf".
    static bool IsArtworkPath(const QString& path);
    // The artwork path and page of the replaced picture go to its variant.
    void AttachVariant(Image* variant, bool handOverArtwork);
    // The fields of a binary or text record, the placement through the setters, then the
    // picture and the older roles.
    void ApplySequentialRecord(const SequentialRecord& record, const QString& folder);
    // Older roles: a specular map becomes a glossiness map without colour inversion, the
    // older base colour code the current one.
    void ConvertOlderRole();

    Image* m_pImage = nullptr;
    vec2 m_SignedSize{1.0f, 1.0f};
    vec2 m_Translation{0.0f, 0.0f};
    mat4 m_TextureScale;
    mat4 m_TextureRotataion;
    TextureTarget m_TextureTarget = TEXTURE_TARGET_2D;
    bool m_bColorInverted = true;
    float m_Intensity = 1.0f;
    WrapMode m_WrapModeS = 0;
    WrapMode m_WrapModeT = 0;
    TextureType m_TextureType = TEXTURE_GLOBAL;
    FilterMode m_MinFilter = 0;
    FilterMode m_MagFilter = 0;
    vec4 m_BorderColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_SignedAngle = 0.0f;
    QString m_TexCoordName;
};

// Deletes a texture that cannot show a picture (none, or a file picture whose file is
// missing or a folder) and nulls the pointer; any other texture is left as it is.
void ConvertValidTexture(Texture*& texture);

} // namespace Tessaline
