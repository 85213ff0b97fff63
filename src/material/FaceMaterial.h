#pragma once
// The render material of one face (front, back or side) of anything cut from cloth, with
// the placement of its textures: the signed size (one repeat of the image, millimetres;
// negative mirrors) and the angle of each slot's texture, and whether the button-style
// size setters keep the aspect ratio. Holders count their references on the element.

#include "material/Material.h"

namespace Tessaline {

class FaceMaterial : public Material {
  public:
    FaceMaterial();
    ~FaceMaterial() override;

    // Element type face material, flag cleared.
    void Initialize();
    void Clear() {}
    // Values of source; with duplicateTextures new texture objects of the same images (the
    // shared ones where a copy cannot be made), otherwise the same textures shared.
    void Copy(const Material* source, bool duplicateTextures);
    // The same, then the fixed-aspect-ratio flag; source must not be null.
    void Copy(const FaceMaterial* source, bool duplicateTextures);

    Texture* GetNormalTexture() const { return GetTexture(TEXTURE_TYPE_NORMAL_MAP); }
    // Puts the texture in; a base colour texture is laid out at its real size.
    void SetBaseColorMap(Texture* texture);
    void SetNormalTexture(Texture* texture);
    // Puts the texture into the slot of its type; with resetSize it is laid out at its real
    // size. Null does nothing.
    void LoadTexture(Texture* texture, bool resetSize);
    // Null removes the slot's texture; otherwise the texture replaces it and the fabric
    // wearing this material is updated.
    void ChangeTexture(Texture* texture, TextureType slot);

    // The signed size of the slot's texture; (1, 1) for an empty slot, where the setters do
    // nothing.
    void SetTextureSize(const vec2& size, TextureType slot = TEXTURE_TYPE_BASE_COLOR);
    vec2 GetTextureSize(TextureType slot = TEXTURE_TYPE_BASE_COLOR) const;
    void SetTextureSizeX(float x, TextureType slot = TEXTURE_TYPE_BASE_COLOR);
    void SetTextureSizeY(float y, TextureType slot = TEXTURE_TYPE_BASE_COLOR);
    float GetTextureSizeX(TextureType slot = TEXTURE_TYPE_BASE_COLOR) const;
    float GetTextureSizeY(TextureType slot = TEXTURE_TYPE_BASE_COLOR) const;
    // The slot texture's real size; (1, 1) for an empty slot.
    vec2 GetTextureOriginSize(TextureType slot) const;
    // The angle of the slot's texture (0 for an empty slot). Turning the base colour turns
    // the normal, roughness and fur maps with it; any other slot turns alone.
    void SetTextureAngle(float angle, TextureType slot = TEXTURE_TYPE_BASE_COLOR);
    float GetTextureAngle(TextureType slot = TEXTURE_TYPE_BASE_COLOR) const;

    void SetFixedAspectRatio(bool fixed) { m_bFixedAspectRatio = fixed; }
    bool GetFixedAspectRatio() const { return m_bFixedAspectRatio; }

    // "bFixedAspectRatio", then the material record in the same map.
    void Save(TSVariantMap& map) override;
    using Material::Load;
    // A missing "bFixedAspectRatio" keeps the flag.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version);

  private:
    bool m_bFixedAspectRatio = false;
};

} // namespace Tessaline
