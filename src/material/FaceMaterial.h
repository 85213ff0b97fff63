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

    // The button-style placement of the base colour, normal, roughness and fur maps:
    // angles of that texture alone; widths and heights in the display unit, stored as
    // multiples of the image's real size (with the fixed aspect ratio the other dimension
    // follows); sizes in percent of the real size (0 percent is ignored). Empty slots:
    // setters do nothing, getters give 0.
    void SetAngleForButton(TextureType slot, float angle);
    float GetAngleForButton(TextureType slot) const;
    void SetSizeForButton(TextureType slot, int axis, float displayLength);
    float GetSizeForButton(TextureType slot, int axis) const;
    void SetSizePercentForButton(TextureType slot, int axis, float percent);
    float GetSizePercentForButton(TextureType slot, int axis) const;
    void SetBaseColorTextureAngleForButton(float a)
    {
        SetAngleForButton(TEXTURE_TYPE_BASE_COLOR, a);
    }
    float GetBaseColorTextureAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_BASE_COLOR);
    }
    void SetBaseColorTextureSizeXForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_BASE_COLOR, 0, v);
    }
    float GetBaseColorTextureSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_BASE_COLOR, 0);
    }
    void SetBaseColorTextureSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_BASE_COLOR, 0, p);
    }
    float GetBaseColorTextureSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_BASE_COLOR, 0);
    }
    void SetBaseColorTextureSizeYForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_BASE_COLOR, 1, v);
    }
    float GetBaseColorTextureSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_BASE_COLOR, 1);
    }
    void SetBaseColorTextureSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_BASE_COLOR, 1, p);
    }
    float GetBaseColorTextureSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_BASE_COLOR, 1);
    }
    void SetNormalTextureAngleForButton(float a) { SetAngleForButton(TEXTURE_TYPE_NORMAL_MAP, a); }
    float GetNormalTextureAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_NORMAL_MAP);
    }
    void SetNormalTextureSizeXForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_NORMAL_MAP, 0, v);
    }
    float GetNormalTextureSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_NORMAL_MAP, 0);
    }
    void SetNormalTextureSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_NORMAL_MAP, 0, p);
    }
    float GetNormalTextureSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_NORMAL_MAP, 0);
    }
    void SetNormalTextureSizeYForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_NORMAL_MAP, 1, v);
    }
    float GetNormalTextureSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_NORMAL_MAP, 1);
    }
    void SetNormalTextureSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_NORMAL_MAP, 1, p);
    }
    float GetNormalTextureSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_NORMAL_MAP, 1);
    }
    void SetRoughnessTextureAngleForButton(float a)
    {
        SetAngleForButton(TEXTURE_TYPE_GLOSSINESS, a);
    }
    float GetRoughnessTextureAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_GLOSSINESS);
    }
    void SetRoughnessTextureSizeXForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_GLOSSINESS, 0, v);
    }
    float GetRoughnessTextureSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_GLOSSINESS, 0);
    }
    void SetRoughnessTextureSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_GLOSSINESS, 0, p);
    }
    float GetRoughnessTextureSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_GLOSSINESS, 0);
    }
    void SetRoughnessTextureSizeYForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_GLOSSINESS, 1, v);
    }
    float GetRoughnessTextureSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_GLOSSINESS, 1);
    }
    void SetRoughnessTextureSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_GLOSSINESS, 1, p);
    }
    float GetRoughnessTextureSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_GLOSSINESS, 1);
    }
    void SetFurLengthMapAngleForButton(float a) { SetAngleForButton(TEXTURE_TYPE_FUR_LENGTH, a); }
    float GetFurLengthMapAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_FUR_LENGTH);
    }
    void SetFurLengthMapSizeXForButton(float v) { SetSizeForButton(TEXTURE_TYPE_FUR_LENGTH, 0, v); }
    float GetFurLengthMapSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_LENGTH, 0);
    }
    void SetFurLengthMapSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_LENGTH, 0, p);
    }
    float GetFurLengthMapSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_LENGTH, 0);
    }
    void SetFurLengthMapSizeYForButton(float v) { SetSizeForButton(TEXTURE_TYPE_FUR_LENGTH, 1, v); }
    float GetFurLengthMapSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_LENGTH, 1);
    }
    void SetFurLengthMapSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_LENGTH, 1, p);
    }
    float GetFurLengthMapSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_LENGTH, 1);
    }
    void SetFurThicknessMapAngleForButton(float a)
    {
        SetAngleForButton(TEXTURE_TYPE_FUR_THICKNESS, a);
    }
    float GetFurThicknessMapAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_FUR_THICKNESS);
    }
    void SetFurThicknessMapSizeXForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_FUR_THICKNESS, 0, v);
    }
    float GetFurThicknessMapSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_THICKNESS, 0);
    }
    void SetFurThicknessMapSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_THICKNESS, 0, p);
    }
    float GetFurThicknessMapSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_THICKNESS, 0);
    }
    void SetFurThicknessMapSizeYForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_FUR_THICKNESS, 1, v);
    }
    float GetFurThicknessMapSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_THICKNESS, 1);
    }
    void SetFurThicknessMapSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_THICKNESS, 1, p);
    }
    float GetFurThicknessMapSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_THICKNESS, 1);
    }
    void SetFurDensityMapAngleForButton(float a) { SetAngleForButton(TEXTURE_TYPE_FUR_DENSITY, a); }
    float GetFurDensityMapAngleForButton() const
    {
        return GetAngleForButton(TEXTURE_TYPE_FUR_DENSITY);
    }
    void SetFurDensityMapSizeXForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_FUR_DENSITY, 0, v);
    }
    float GetFurDensityMapSizeXForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_DENSITY, 0);
    }
    void SetFurDensityMapSizeXPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_DENSITY, 0, p);
    }
    float GetFurDensityMapSizeXPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_DENSITY, 0);
    }
    void SetFurDensityMapSizeYForButton(float v)
    {
        SetSizeForButton(TEXTURE_TYPE_FUR_DENSITY, 1, v);
    }
    float GetFurDensityMapSizeYForButton() const
    {
        return GetSizeForButton(TEXTURE_TYPE_FUR_DENSITY, 1);
    }
    void SetFurDensityMapSizeYPercentForButton(float p)
    {
        SetSizePercentForButton(TEXTURE_TYPE_FUR_DENSITY, 1, p);
    }
    float GetFurDensityMapSizeYPercentForButton() const
    {
        return GetSizePercentForButton(TEXTURE_TYPE_FUR_DENSITY, 1);
    }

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
