// The variant-map record of a material, as every document and preset form stores it, and
// the reading of its older forms (the ambient and diffuse colour pair, the tenths of the
// normal intensity, the earlier four-wide base colour of this library).
#include "material/Material.h"

#include "material/ImageFileKind.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kOldColourTolerance = 0.005f;
constexpr int kRecordVersion = 1;

const char* const kTexturePathKey = "qsTexturePath";
const char* const kTextureTypeKey = "enTextureType";
// The base colour as this library wrote it before the record took its present form.
const char* const kEarlyBaseColorKey = "v4BaseColor";
const char* const kTextureSizeKey = "v2TextureSize";

TSVariantMap ColourRecord(const TSColor& colour)
{
    TSVariantMap map;
    colour.Save(map);
    return map;
}

// A colour record from the nested map under key; false (colour untouched) without it.
bool LoadColourRecord(const TSVariantMap& map, const char* key, TSColor& colour)
{
    TSVariantMap nested;
    if (!map.toMap(key, nested))
        return false;
    colour.Load(nested, 0);
    return true;
}

bool Near(float a, float b)
{
    return std::fabs(a - b) < kOldColourTolerance;
}

} // namespace

template <typename Visit> void Material::VisitRendererFloats(Visit&& visit)
{
    visit("fFurLength", m_FurLength);
    visit("fFurThickness", m_FurThickness);
    visit("fFurBend", m_FurBend);
    visit("fFurTaper", m_FurTaper);
    visit("fFurDensity", m_FurDensity);
    visit("fFurKnots", m_FurKnots);
    visit("fFurLengthVar", m_FurLengthVar);
    visit("fFurThicknessVar", m_FurThicknessVar);
    visit("fFurDirectionVar", m_FurDirectionVar);
    visit("fFurCurlRadius", m_FurCurlRadius);
    visit("fFurCurlAngle", m_FurCurlAngle);
    visit("fFurMelanin", m_FurMelanin);
    visit("fFurPheoMelanin", m_FurPheoMelanin);
    visit("fFurGlossiness", m_FurGlossiness);
    visit("fFurGlossinessBoost", m_FurGlossinessBoost);
    visit("fFurSoftness", m_FurSoftness);
    visit("fSSS2Scale", m_SSS2Scale);
    visit("fSSS2IOR", m_SSS2IOR);
    visit("fSSS2DiffuseAmount", m_SSS2DiffuseAmount);
}

void Material::Save(TSVariantMap& map)
{
    const vec4 base = GetBaseColorWithAlpha();
    const vec3 rgb = Rgb(m_BaseColor);
    const vec3 ambient = rgb * kAmbientFactor;
    const vec3 diffuse = rgb * kDiffuseFactor;
    const vec4 ambient4(ambient.x, ambient.y, ambient.z, base.w);
    const vec4 diffuse4(diffuse.x, diffuse.y, diffuse.z, base.w);
    const vec3 specular = GetSpecular();
    TSColor ambientColour(ambient4);
    ambientColour.SetName(m_BaseColor.GetName());
    TSColor diffuseColour(diffuse4);
    diffuseColour.SetName(m_BaseColor.GetName());

    map.addKeyVal("iVersion", kRecordVersion);
    map.addKeyVal("v3BaseColor", rgb);
    map.addKeyVal("v4Ambient", ambient4);
    map.addKeyVal("v4Diffuse", diffuse4);
    map.addKeyVal("v4Specular", vec4(specular.x, specular.y, specular.z, 1.0f));
    map.addKeyVal("v4Emission", vec4(0.0f, 0.0f, 0.0f, 1.0f));
    map.addKeyVal("mapAmbientColor", ColourRecord(ambientColour));
    map.addKeyVal("mapDiffuseColor", ColourRecord(diffuseColour));
    map.addKeyVal("mapEmissionColor", ColourRecord(TSColor()));
    map.addKeyVal("iMaterialType", static_cast<int32_t>(m_MaterialType));
    map.addKeyVal("fShininess", GetShininess());
    map.addKeyVal("fGlossiness", m_Glossiness);
    map.addKeyVal("bMetal", m_Metalness != 0.0f);
    map.addKeyVal("fMetalness", m_Metalness);
    map.addKeyVal("fEnvironmentLightIntensity", m_EnvironmentLightIntensity);
    map.addKeyVal("fCameraLightIntensity", m_CameraLightIntensity);
    map.addKeyVal("iRoughnessUIType", static_cast<int32_t>(m_RoughnessUIType));
    map.addKeyVal("fReflectionIntensity", m_ReflectionIntensity);
    map.addKeyVal("fBaseColorMult", m_BaseColorMult);
    map.addKeyVal("fFrontColorMult", m_FrontColorMult);
    map.addKeyVal("fSideColorMult", m_SideColorMult);
    map.addKeyVal("fIOR", m_IOR);
    map.addKeyVal("mapReflectColor", ColourRecord(m_ReflectColor));
    map.addKeyVal("mapRefractColor", ColourRecord(m_RefractColor));
    map.addKeyVal("fFogColorMult", m_FogColorMult);
    map.addKeyVal("fAbbe", m_Abbe);
    map.addKeyVal("mapFlakesColor", ColourRecord(m_FlakesColor));
    map.addKeyVal("fFlakesNum", m_FlakesNum);
    map.addKeyVal("flakesSaturationVar", m_FlakesSaturationVar);
    VisitRendererFloats([&](const char* key, float& field) { map.addKeyVal(key, field); });
    map.addKeyVal("mapSSS2SubSurfaceColor", ColourRecord(m_SSS2SubSurfaceColor));
    map.addKeyVal("mapSSS2ScatterColor", ColourRecord(m_SSS2ScatterColor));
    map.addKeyVal("fSSS2ScatterRadius", m_SSS2ScatterRadius);
    map.addKeyVal("mapSSS2SpecularColor", ColourRecord(m_SSS2SpecularColor));
    map.addKeyVal("fSSS2SpecularGlossiness", m_SSS2SpecularGlossiness);
    map.addKeyVal("uiBlendFuncSrc", static_cast<uint32_t>(m_BlendFuncSrc));
    map.addKeyVal("uiBlendFuncDst", static_cast<uint32_t>(m_BlendFuncDst));
    map.addKeyVal("v4BlendColor", m_BlendColor);
    map.addKeyVal("enOpaqueMode", m_OpaqueMode);
    map.addKeyVal("mapBaseColor", ColourRecord(m_BaseColor));
    map.addKeyVal("fAmbientIntensity", kAmbientFactor);
    map.addKeyVal("fDiffuseIntensity", kDiffuseFactor);
    map.addKeyVal("fZero", 0.0f);
    map.addKeyVal("bUseMetalnessRoughnessPBR", m_bUseMetalnessRoughnessPBR);
    if (Library::GetInstance()->DoesSaveTexture()) {
        TSVariantList textures;
        for (const Texture* texture : m_TextureList) {
            if (!texture)
                continue;
            TSVariantMap entry;
            entry.addKeyVal(kTexturePathKey, texture->GetRealImageFilePath().toStdString());
            entry.addKeyVal(kTextureTypeKey, texture->GetTextureType());
            textures.appendVal(std::move(entry));
        }
        map.addKeyVal("listTexture", std::move(textures));
    }
    map.addKeyVal("fDesaturated", m_bDesaturated ? 1.0f : 0.0f);
    map.addKeyVal("iNormalIntensityInPercentage",
                  static_cast<int32_t>(m_NormalIntensityInPercentage));
    map.addKeyVal("iShadowIntensity", static_cast<int32_t>(m_ShadowIntensity));
    map.addKeyVal("iShadowGray", static_cast<int32_t>(m_ShadowGray));
    const float bump = m_BumpMode == 2 ? 2.0f : (m_BumpMode == 1 ? 1.0f : 0.0f);
    map.addKeyVal("fBumpMode", bump);
    // The fabric list's layout size, which earlier records of this library carried.
    map.addKeyVal(kTextureSizeKey, m_TextureSize);
}

void Material::Load(const TSVariantMap& map, const QString& documentFolder, unsigned int)
{
    int32_t recordVersion = 0;
    map.toInt("iVersion", recordVersion);

    // The old colour pair, from its records or from the bare colours.
    TSColor ambient;
    TSColor diffuse;
    vec4 bare;
    if (!LoadColourRecord(map, "mapAmbientColor", ambient) && map.toVec4("v4Ambient", bare))
        ambient.SetColor(bare);
    if (!LoadColourRecord(map, "mapDiffuseColor", diffuse) && map.toVec4("v4Diffuse", bare))
        diffuse.SetColor(bare);

    float value = 0.0f;
    if (map.toFloat("fShininess", value))
        SetShininess(value);
    map.toFloat("fGlossiness", m_Glossiness);
    SetGlossiness(m_Glossiness);
    int32_t type = m_MaterialType;
    if (map.toInt("iMaterialType", type))
        m_MaterialType = type;
    map.toFloat("fMetalness", m_Metalness);
    bool metal = true;
    if (map.toBool("bMetal", metal) && !metal)
        m_Metalness = 0.0f;
    map.toFloat("fEnvironmentLightIntensity", m_EnvironmentLightIntensity);
    map.toFloat("fCameraLightIntensity", m_CameraLightIntensity);
    int32_t roughnessUI = m_RoughnessUIType;
    const bool hasRoughnessUI = map.toInt("iRoughnessUIType", roughnessUI);
    if (hasRoughnessUI)
        m_RoughnessUIType = roughnessUI;
    // A record without shading values takes its type's defaults.
    if (!map.toFloat("fReflectionIntensity", m_ReflectionIntensity))
        SetMaterialType(m_MaterialType);
    if (!map.toBool("bUseMetalnessRoughnessPBR", m_bUseMetalnessRoughnessPBR))
        m_bUseMetalnessRoughnessPBR = true;
    map.toFloat("fBaseColorMult", m_BaseColorMult);
    map.toFloat("fFrontColorMult", m_FrontColorMult);
    map.toFloat("fSideColorMult", m_SideColorMult);
    map.toFloat("fIOR", m_IOR);

    LoadColourRecord(map, "mapReflectColor", m_ReflectColor);
    LoadColourRecord(map, "mapRefractColor", m_RefractColor);
    map.toFloat("fFogColorMult", m_FogColorMult);
    map.toFloat("fAbbe", m_Abbe);
    LoadColourRecord(map, "mapFlakesColor", m_FlakesColor);
    map.toFloat("fFlakesNum", m_FlakesNum);
    map.toFloat("flakesSaturationVar", m_FlakesSaturationVar);
    VisitRendererFloats([&](const char* key, float& field) { map.toFloat(key, field); });
    LoadColourRecord(map, "mapSSS2SubSurfaceColor", m_SSS2SubSurfaceColor);
    LoadColourRecord(map, "mapSSS2ScatterColor", m_SSS2ScatterColor);
    map.toFloat("fSSS2ScatterRadius", m_SSS2ScatterRadius);
    LoadColourRecord(map, "mapSSS2SpecularColor", m_SSS2SpecularColor);
    map.toFloat("fSSS2SpecularGlossiness", m_SSS2SpecularGlossiness);

    uint32_t factor = 0;
    if (map.toUInt("uiBlendFuncSrc", factor))
        m_BlendFuncSrc = factor;
    if (map.toUInt("uiBlendFuncDst", factor))
        m_BlendFuncDst = factor;
    map.toVec4("v4BlendColor", m_BlendColor);
    map.toEnum("enOpaqueMode", m_OpaqueMode);

    vec3 rgb;
    vec4 early;
    if (!LoadColourRecord(map, "mapBaseColor", m_BaseColor)) {
        if (map.toVec3("v3BaseColor", rgb))
            SetBaseColor(rgb);
        else if (map.toVec4(kEarlyBaseColorKey, early))
            SetBaseColorWithAlpha(vec3(early.x, early.y, early.z), early.w);
    }

    TSVariantList textures;
    if (map.toList("listTexture", textures)) {
        Clear();
        Library* library = Library::GetInstance();
        for (const TSVariant& element : textures) {
            TSVariantMap entry;
            std::string stored;
            if (!element.toMap(entry) || !entry.toString(kTexturePathKey, stored))
                continue;
            TextureType textureType = TEXTURE_TYPE_BASE_COLOR;
            entry.toEnum(kTextureTypeKey, textureType);
            const QString file = ImageFileKind::ResolveDocumentFilePath(
                QString::fromStdString(stored), documentFolder);
            Texture* texture = library->CreateTexture(file, QString());
            if (!texture)
                continue;
            texture->SetTextureType(textureType);
            // A second map of a type is dropped; the registry lets it go unreferenced.
            if (!GetTexture(textureType))
                AddTexture(texture);
        }
        library->ClearDanglingAllTextureRelated();
    }

    int32_t percent = 0;
    if (map.toInt("iNormalIntensity", percent))
        m_NormalIntensityInPercentage = percent * 10;
    if (map.toInt("iNormalIntensityInPercentage", percent))
        m_NormalIntensityInPercentage = percent;
    int32_t shadow = 0;
    if (map.toInt("iShadowIntensity", shadow))
        m_ShadowIntensity = shadow;
    if (map.toInt("iShadowGray", shadow))
        m_ShadowGray = shadow;
    if (map.toFloat("fDesaturated", value)) {
        if (value == 1.0f)
            SetTextureColor(255, 255, 255, m_ShadowIntensity, m_ShadowGray, 0);
        else
            m_bDesaturated = false;
    }
    if (map.toFloat("fBumpMode", value)) {
        if (value == 0.0f) {
            m_BumpMode = 1;
            m_NormalIntensityInPercentage = 0;
            TurnOnNormalMap(0);
        } else if (value == 1.0f) {
            m_BumpMode = 1;
            TurnOnNormalMap(m_NormalIntensityInPercentage);
        } else if (const Texture* normal = GetNormalTexture()) {
            m_BumpMode = 2;
            if (normal->GetImage())
                normal->GetImage()->SetNormalIntensityInPercentage(m_NormalIntensityInPercentage);
            m_UserNormalImagePath = normal->GetRealImageFilePath();
        } else {
            m_BumpMode = 1;
            TurnOnNormalMap(m_NormalIntensityInPercentage);
        }
    }

    // The old colour model: a base colour from the ambient and diffuse pair.
    float ambientIntensity = 0.0f;
    float diffuseIntensity = 0.0f;
    if (recordVersion == 0 && map.toFloat("fAmbientIntensity", ambientIntensity) &&
        map.toFloat("fDiffuseIntensity", diffuseIntensity)) {
        const vec3 base = Rgb(m_BaseColor);
        const vec3 a = Rgb(ambient);
        const vec3 d = Rgb(diffuse);
        const bool fromBase =
            Near(a.x, base.x * ambientIntensity) && Near(a.y, base.y * ambientIntensity) &&
            Near(a.z, base.z * ambientIntensity) && Near(d.x, base.x * diffuseIntensity) &&
            Near(d.y, base.y * diffuseIntensity) && Near(d.z, base.z * diffuseIntensity);
        SetBaseColorWithAlpha(fromBase ? d * kDiffuseToBase : a + d, diffuse.GetA());
    }
    if (!hasRoughnessUI)
        m_RoughnessUIType = GetRoughnessMap() ? 1 : 0;
    map.toVec2(kTextureSizeKey, m_TextureSize);
}

} // namespace Tessaline
