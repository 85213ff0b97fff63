#pragma once
// The role of a texture in a material; the numbers are stored in files. 1 (older base
// colour maps) and 3 (older specular maps) occur only in stored records and are turned into
// 0 and 11 on loading; 2, 5, 9 and 10 are not used. The shader's samplers are indexed by
// these codes ("sGlobal" 0, "sTransparent" 6, "sGlossiness" 11). The TEXTURE_TYPE_ names
// are the earlier spellings of the same roles.

namespace Tessaline {

enum TextureType : int {
    TEXTURE_GLOBAL = 0,
    TEXTURE_SPECULAR = 3,
    TEXTURE_NORMAL = 4,
    TEXTURE_TRANSPARENT = 6,
    TEXTURE_DIFFUSE_OVERLAY = 7,
    TEXTURE_SPECULAR_OVERLAY = 8,
    TEXTURE_GLOSSINESS = 11,
    TEXTURE_METALNESS = 12,
    TEXTURE_REFLECT = 13,
    TEXTURE_REFRACT = 14,
    TEXTURE_FUR_LENGTH = 15,
    TEXTURE_FUR_THICKNESS = 16,
    TEXTURE_FUR_DENSITY = 17,

    TEXTURE_TYPE_BASE_COLOR = TEXTURE_GLOBAL,
    TEXTURE_TYPE_SPECULAR = TEXTURE_SPECULAR,
    TEXTURE_TYPE_NORMAL_MAP = TEXTURE_NORMAL,
    TEXTURE_TYPE_TRANSPARENCY = TEXTURE_TRANSPARENT,
    TEXTURE_TYPE_DIFFUSE_OVERLAY = TEXTURE_DIFFUSE_OVERLAY,
    TEXTURE_TYPE_SPECULAR_OVERLAY = TEXTURE_SPECULAR_OVERLAY,
    TEXTURE_TYPE_GLOSSINESS = TEXTURE_GLOSSINESS,
    TEXTURE_TYPE_METALNESS = TEXTURE_METALNESS,
    TEXTURE_TYPE_REFLECT = TEXTURE_REFLECT,
    TEXTURE_TYPE_REFRACT = TEXTURE_REFRACT,
    TEXTURE_TYPE_FUR_LENGTH = TEXTURE_FUR_LENGTH,
    TEXTURE_TYPE_FUR_THICKNESS = TEXTURE_FUR_THICKNESS,
    TEXTURE_TYPE_FUR_DENSITY = TEXTURE_FUR_DENSITY,
};

// The highest texture type a material draws or lists as one of its maps.
constexpr int kLastMaterialTextureType = TEXTURE_FUR_DENSITY;

} // namespace Tessaline
