#pragma once
// The texture slots of a material. The shader's samplers are indexed by these codes
// ("sGlobal" 0, "sTransparent" 6, "sGlossiness" 11).

namespace Tessaline {

enum TextureType : int {
    TEXTURE_TYPE_BASE_COLOR = 0,
    TEXTURE_TYPE_SPECULAR = 3,
    TEXTURE_TYPE_NORMAL_MAP = 4,
    TEXTURE_TYPE_TRANSPARENCY = 6,
    TEXTURE_TYPE_DIFFUSE_OVERLAY = 7,
    TEXTURE_TYPE_SPECULAR_OVERLAY = 8,
    TEXTURE_TYPE_GLOSSINESS = 11,
    TEXTURE_TYPE_METALNESS = 12,
    TEXTURE_TYPE_REFLECT = 13,
    TEXTURE_TYPE_REFRACT = 14,
    TEXTURE_TYPE_FUR_LENGTH = 15,
    TEXTURE_TYPE_FUR_THICKNESS = 16,
    TEXTURE_TYPE_FUR_DENSITY = 17,
};

// The highest texture type a material draws or lists as one of its maps.
constexpr int kLastMaterialTextureType = TEXTURE_TYPE_FUR_DENSITY;

} // namespace Tessaline
