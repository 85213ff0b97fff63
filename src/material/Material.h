#pragma once
// The surface of a rendered mesh: colours, shininess, transparency and the textures in
// their slots. The registry keeps a default one (Library::CreateDefaultItem).
//
// A material holds one reference to each of its textures; the registry deletes a texture
// once nothing refers to it any more.

#include "material/TextureType.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <QtGui/QImage>

#include <vector>

class TSVariantMap;

namespace zaz {
class glShader;
}

namespace Tessaline {

class Texture;

class Material : public Element {
  public:
    // ElementType::Material; default colours and shininess, no texture.
    Material();
    // A material whose first texture is texture (may be null).
    explicit Material(Texture* texture);
    // The values and the textures (with a reference each) of other.
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material() override;

    // A copy of the material.
    Material GetMaterialByVal() const { return *this; }
    // Takes the source's values into this material, which others may hold: unlike the
    // assignment, it keeps this material's name and the count of those holding it.
    void TakeValues(const Material& source);
    // The same values, and textures of the same slots showing the same image files.
    bool operator==(const Material& other) const;
    bool operator!=(const Material& other) const { return !(*this == other); }

    const vec4& GetBaseColor() const { return m_BaseColor; }
    void SetBaseColor(const vec4& colour) { m_BaseColor = colour; }
    // The colour, each channel clamped to 0..1; the alpha stays.
    void SetBaseColor(const vec3& colour);
    float GetAlpha() const { return m_BaseColor.w; }
    void SetAlpha(float alpha) { m_BaseColor.w = alpha; }
    float GetShininess() const { return m_Shininess; }
    int GetIlluminationMode() const { return m_IlluminationMode; }
    void SetShininess(float shininess, int illuminationMode)
    {
        m_Shininess = shininess;
        m_IlluminationMode = illuminationMode;
    }
    int GetNormalIntensityInPercentage() const { return m_NormalIntensity; }
    void SetNormalIntensityInPercentage(int percent) { m_NormalIntensity = percent; }
    const vec2& GetTextureSize() const { return m_TextureSize; }
    void SetTextureSize(const vec2& size) { m_TextureSize = size; }

    // Appends a texture (null ignored), taking a reference.
    void AddTexture(Texture* texture);
    // The first texture of the slot, or null.
    Texture* GetTexture(TextureType slot) const;
    Texture* GetBaseColorMap() const { return GetTexture(TEXTURE_TYPE_BASE_COLOR); }
    // Removes the textures of the slot, giving back their references.
    void DeleteTexture(TextureType slot);
    // Puts the texture into the slot of its type in place of the textures there (null
    // does nothing).
    void SetTexture(Texture* texture);
    const std::vector<Texture*>& GetTextureList() const { return m_TextureList; }

    // The picture that stands for the material in lists; null until one is stored.
    const QImage& GetThumbnailImage() const { return m_ThumbnailImage; }
    using Element::UpdateThumbnailImage;
    void UpdateThumbnailImage(const QImage& thumbnail) { m_ThumbnailImage = thumbnail; }

    // The colours and values; the textures' files under "listTexture" while the
    // registry's save-texture flag is on. Load resolves the files against the document's
    // folder (see ImageFileKind::ResolveDocumentFilePath) and keeps the textures the
    // registry could make of them.
    void Save(TSVariantMap& map) override;
    using Element::Load;
    void Load(const TSVariantMap& map, const QString& documentFolder);

  private:
    void ReleaseTextures();

    vec4 m_BaseColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Shininess = 0.0f;
    int m_IlluminationMode = 0;
    int m_NormalIntensity = 0;
    vec2 m_TextureSize{0.0f, 0.0f};
    std::vector<Texture*> m_TextureList;
    QImage m_ThumbnailImage;

  public:
    // ---- display modes and drawing ----
    // How a mesh shows its material: 1 and 4 are the semi-transparent modes, 5 the mode of
    // a selected mesh.
    enum MODE : int {
        MODE_NORMAL = 0,
        MODE_TRANSPARENT = 1,
        MODE_NORMAL_2 = 2,
        MODE_HIGHLIGHT = 3,
        MODE_ALPHA = 4,
        MODE_SELECTED = 5,
        MODE_GHOST = 6,
        MODE_MARK_1 = 7,
        MODE_MARK_2 = 8,
    };
    // Opaque when the alpha is above 0.99.
    bool IsTransparent() const;
    // Nothing shows of it: the alpha is 0.
    bool IsPerfectTransparent() const;
    // Removes every texture, giving back their references.
    void DeleteAllTextures() { ReleaseTextures(); }
    // The texture laid over the diffuse colour while one mesh draws: it becomes the
    // material's texture of the overlay type (7), in place of any there; null does nothing.
    void SetDiffuseOverlyMap(Texture* texture);
    // The fixed-function front and back material for the mode: the base colour (or the
    // given colour), alpha for mode 4, the fixed colours of modes 1, 3, 7 and 8; the
    // program, when given, is not set up here. Texture unit 0 is left without a texture.
    void Render(MODE mode, float alpha, bool highlighted, bool layer, bool useTexture,
                bool useColour, vec3 colour, zaz::glShader* shader);

    // ---- texture placement ----
    // Lays a further placement over the map of the type: scale (scale.x, scale.y), then a
    // turn by -angle degrees, then a shift by -translation. Without a program the GL texture
    // matrix takes it when the texture to transform has the type; with one, the program's
    // matrix of the type does when the program has the type enabled (MaterialTexturePlacement.cpp).
    void ApplyTextureTransform(TextureType type, float angle, vec2 translation, vec2 scale,
                               zaz::glShader* shader) const;
};

// The map a fixed-function drawing places: the transparency map of the list when there is
// one, else its last base-colour map, else null.
Texture* GetTextureToTransform(const std::vector<Texture*>& textures);

} // namespace Tessaline
