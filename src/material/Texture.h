#pragma once
// A texture of a material slot: a picture of the registry's image library, its slot type
// and the size it is laid out with. The texture holds one reference to its picture.
// Texture.cpp holds the picture and layout, TextureBlank.cpp the blank textures,
// TextureRender.cpp the binding for drawing and TextureVariants.cpp the recoloured and
// generated-normal versions of the picture.

#include "material/TextureType.h"
#include "mathsim/vec2.h"
#include "scene/Element.h"

#include <QtCore/QString>

namespace zaz {
class glShader;
}

namespace Tessaline {

class Image;
class Texture2DDescription;

// ---- blank textures ----
// The GL target of a blank texture's image: 0 GL_TEXTURE_2D, 1 GL_TEXTURE_RECTANGLE.
using TextureTarget = int;
// The sampler handed to a blank texture's image.
using TextureSampler = int;

class Texture : public Element {
  public:
    // A page of an artwork (.ai, .pdf) file.
    Texture(const QString& path, int page);
    // The picture file at path; when no file is there, the file of that name in folder
    // (which may be empty).
    Texture(const QString& path, const QString& folder);
    ~Texture() override;

    Image* GetImage() const { return m_pImage; }
    // The artwork file of an artwork picture, else the bitmap file; empty without picture.
    QString GetRealImageFilePath() const;
    // The picture's width and height in pixels; 0 x 0 without picture.
    vec2 GetRealSize() const;

    TextureType GetTextureType() const { return m_TextureType; }
    void SetTextureType(TextureType type) { m_TextureType = type; }
    // The size the texture is laid out with on the cloth.
    const vec2& GetSignedSize() const { return m_SignedSize; }
    void SetSignedSize(const vec2& size) { m_SignedSize = size; }
    // The rotation of the texture on the cloth, degrees counter-clockwise, kept in 0..360.
    float GetSignedAngle() const { return m_SignedAngle; }
    void SetSignedAngle(const float& angle);
    // How strongly a glossiness map acts (1 plain) and whether its colours are read
    // inverted.
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    bool GetColorInverted() const { return m_bColorInverted; }
    void SetColorInverted(bool inverted) { m_bColorInverted = inverted; }

    // ---- picture variants (TextureVariants.cpp) ----
    // With the generated-normal kind (params: intensity), a normal map made from other's
    // picture file with other's type-free settings and placement (no picture when it cannot
    // be made); any other kind, a texture sharing other's picture and settings.
    Texture(const Texture* other, int kind, const int* params);
    // Shows the normal map generated from the picture file at the intensity (-200..200),
    // and becomes a normal map; false when refused or not made.
    bool SetNormalMap(int intensity);
    // Shows the recoloured picture of the file (intensity and grey in -50..50; the colour,
    // each channel 0..255, and the flag are only checked); out of range changes nothing.
    void SetTextureColor(int red, int green, int blue, int intensity, int grey, int flag);
    // Shows the plain picture of the file again.
    void SetTextureDefault();
    // Whether the map lets what lies behind show: never for normal, overlay, glossiness and
    // metalness maps; otherwise a picture with alpha, or a transparency map.
    bool IsTransparent() const;

    // The GL texture of the picture; 0 before it is made or without picture.
    unsigned GetGLTextureID() const;
    // Makes the picture's GL texture when needed and binds it on texture unit
    // GL_TEXTURE0 + unit. Without a program only the base-colour, normal, transparency and
    // glossiness maps are drawn, and the fixed-function texture matrix takes the layout
    // (1 / signed size, then the turn by -angle); with one the matrix is the program's.
    void Render(int unit, zaz::glShader* shader);

    // ---- blank textures ----
    // A texture with a new blank image of the description, which it owns; a target other
    // than 0 or 1 leaves it without an image.
    Texture(const Texture2DDescription& description, TextureTarget target, TextureSampler sampler);

  protected:
    // A texture without picture (the cube-map texture keeps its own GL texture).
    Texture();

  private:
    void SetImage(Image* image);
    // Takes a variant of the picture in place of the current one, keeping the placement; an
    // artwork page's variant keeps the artwork file and page.
    void SwapToVariant(Image* variant);
    // The type, placement and settings of other, not its picture.
    void CopyExceptImage(const Texture& other);

    Image* m_pImage = nullptr;
    TextureType m_TextureType = TEXTURE_TYPE_BASE_COLOR;
    vec2 m_SignedSize{0.0f, 0.0f};
    float m_SignedAngle = 0.0f;
    float m_Intensity = 1.0f;
    bool m_bColorInverted = true;
};

// Deletes a texture that has no picture, or whose picture file is missing or a folder,
// and nulls the pointer; any other texture is left as it is.
void ConvertValidTexture(Texture*& texture);

} // namespace Tessaline
