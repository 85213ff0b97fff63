#include "material/Material.h"

#include "core/files/TemporaryFolder.h"
#include "material/Texture.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kMaxShininess = 128.0f;

// The shading defaults SetMaterialType gives each type.
struct MaterialTypeDefaults {
    bool pbr;
    float glossiness;
    float metalness;
    float reflection;
    float baseMult;
    float frontMult;
    float sideMult;
    float fogMult;
    float abbe;
    float ior;
};

constexpr MaterialTypeDefaults kMaterialTypeDefaults[Material::kMaterialTypeCount] = {
    {true, 0.5f, 0.0f, 0.15f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},   // matte fabric
    {true, 0.7f, 0.0f, 0.4f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},    // shiny fabric
    {true, 0.9f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 25.0f},   // metal
    {true, 0.8f, 0.0f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 2.0f},    // plastic
    {true, 0.7f, 0.0f, 0.7f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},    // leather
    {false, 0.65f, 0.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 3.0f}, // silk/satin
    {true, 0.0f, 0.0f, 0.0f, 1.0f, 0.3f, 10.0f, 1.0f, 25.0f, 1.5f},   // velvet
    {true, 0.95f, 0.0f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},   // glass
    {true, 0.5f, 0.0f, 0.15f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},   // fur
    {true, 0.5f, 0.0f, 0.15f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},   // light
    {true, 0.5f, 0.0f, 0.15f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 1.5f},   // glitter
    {true, 0.95f, 0.0f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 25.0f, 2.5f},   // gem
};

constexpr int kFurType = 8;
constexpr int kGlitterType = 10;
constexpr int kFallbackType = 3;

// The position of each type in the user's list, and the type at each position.
constexpr int kListPositionOfType[Material::kMaterialTypeCount] = {0, 1, 10, 11, 9, 2,
                                                                   3, 6, 4,  8,  7, 5};
constexpr int kTypeAtListPosition[Material::kMaterialTypeCount] = {0, 1,  5, 6, 8, 11,
                                                                   7, 10, 9, 4, 2, 3};

constexpr const char* kMaterialTypeNames[Material::kMaterialTypeCount] = {
    "Fabric_Matte",        "Fabric_Shiny",      "Fabric_Silk/Satin",   "Fabric_Velvet",
    "Fur (Render Only)",   "Gem (Render Only)", "Glass (Render Only)", "Glitter (Render Only)",
    "Light (Render Only)", "Leather",           "Metal (Render Only)", "Plastic"};

// Nearest integer, halves away from zero.
int RoundPercent(float value)
{
    return static_cast<int>(std::lround(value));
}

// Whether two textures show the same picture: pictures of the temporary folder by file
// name (each copy of a document unpacks them anew), others by their full paths.
bool SamePicture(const Texture* a, const Texture* b)
{
    const QString first = a->GetRealImageFilePath();
    const QString second = b->GetRealImageFilePath();
    if (first.isEmpty())
        return second.isEmpty();
    const QString absFirst = QFileInfo(first).absoluteFilePath();
    const QString absSecond = QFileInfo(second).absoluteFilePath();
    const QString tmp = GetTmpDirPath(false);
    if (!tmp.isEmpty() && absFirst.startsWith(tmp) && absSecond.startsWith(tmp))
        return QFileInfo(absFirst).fileName() == QFileInfo(absSecond).fileName();
    return absFirst == absSecond;
}

} // namespace

Material::Material()
{
    Initialize();
}

Material::Material(Texture* texture) : Material()
{
    AddTexture(texture);
}

// The element part (name and flags) is copied too: lists of named materials, such as
// the entries of an MTL file, are kept by value.
Material::Material(const Material& other) : Element(other)
{
    Initialize();
    SetName(other.GetName());
    Copy(&other);
}

Material& Material::operator=(const Material& other)
{
    if (this == &other)
        return *this;
    // The holders of this material keep holding it.
    const unsigned int holders = GetReferCount();
    Element::operator=(other);
    while (GetReferCount() < holders)
        PlusRefer();
    CopyValuesOnly(&other);
    Clear();
    for (const Texture* texture : other.m_TextureList) {
        if (Texture* copy = texture ? DuplicateRegisteredTexture(texture) : nullptr)
            AddTexture(copy);
    }
    return *this;
}

Material::~Material()
{
    Clear();
}

void Material::Initialize()
{
    SetName(QStringLiteral("Material") + GetID());
    SetElementType(ElementType::Material);
    m_BaseColor = TSColor(vec4(1.0f, 1.0f, 1.0f, 1.0f));
    m_bUseMetalnessRoughnessPBR = true;
    m_EnvironmentLightIntensity = 1.0f;
    m_CameraLightIntensity = 0.0f;
    SetMaterialType(0);
    m_OpaqueMode = A_ONE;
    m_BlendColor = vec4(0.0f, 0.0f, 0.0f, 1.0f);
    m_BlendFuncSrc = 770;
    m_BlendFuncDst = 771;
    m_pNameSource = this;
    m_bDesaturated = false;
    m_ShadowIntensity = 0;
    m_ShadowGray = 0;
    m_NormalIntensityInPercentage = 0;
    m_RoughnessUIType = 0;
    m_BumpMode = 1;
    m_ThumbnailImage = QImage();
    m_TextureList.clear();
}

void Material::Clear()
{
    ReleaseTextures();
    m_ThumbnailImage = QImage();
}

void Material::ReleaseTextures()
{
    for (Texture* texture : m_TextureList) {
        if (texture)
            texture->MinusRefer();
    }
    m_TextureList.clear();
}

void Material::CopyValuesOnly(const Material* other)
{
    if (!other || other == this)
        return;
    m_BaseColor = other->m_BaseColor;
    m_Glossiness = other->m_Glossiness;
    m_RoughnessUIType = other->m_RoughnessUIType;
    m_Metalness = other->m_Metalness;
    m_bUseMetalnessRoughnessPBR = other->m_bUseMetalnessRoughnessPBR;
    m_ReflectionIntensity = other->m_ReflectionIntensity;
    m_BaseColorMult = other->m_BaseColorMult;
    m_FrontColorMult = other->m_FrontColorMult;
    m_SideColorMult = other->m_SideColorMult;
    m_EnvironmentLightIntensity = other->m_EnvironmentLightIntensity;
    m_CameraLightIntensity = other->m_CameraLightIntensity;
    m_IOR = other->m_IOR;
    m_ReflectColor = other->m_ReflectColor;
    m_RefractColor = other->m_RefractColor;
    m_FogColorMult = other->m_FogColorMult;
    m_Abbe = other->m_Abbe;
    m_FlakesColor = other->m_FlakesColor;
    m_FlakesNum = other->m_FlakesNum;
    m_FlakesSaturationVar = other->m_FlakesSaturationVar;
    SetFurMaterial(other->m_FurLength, other->m_FurThickness, other->m_FurBend, other->m_FurTaper,
                   other->m_FurDensity, other->m_FurKnots, other->m_FurLengthVar,
                   other->m_FurThicknessVar, other->m_FurDirectionVar, other->m_FurCurlRadius,
                   other->m_FurCurlAngle, other->m_FurMelanin, other->m_FurPheoMelanin,
                   other->m_FurGlossiness, other->m_FurGlossinessBoost, other->m_FurSoftness);
    SetSSS2Material(other->m_SSS2Scale, other->m_SSS2IOR, other->m_SSS2DiffuseAmount,
                    other->m_SSS2SubSurfaceColor, other->m_SSS2ScatterColor,
                    other->m_SSS2ScatterRadius, other->m_SSS2SpecularColor,
                    other->m_SSS2SpecularGlossiness);
    m_MaterialType = other->m_MaterialType;
    m_BlendFuncSrc = other->m_BlendFuncSrc;
    m_BlendFuncDst = other->m_BlendFuncDst;
    m_BlendColor = other->m_BlendColor;
    m_OpaqueMode = other->m_OpaqueMode;
    m_NormalIntensityInPercentage = other->m_NormalIntensityInPercentage;
    m_BumpMode = other->m_BumpMode;
    m_bDesaturated = other->m_bDesaturated;
    m_ShadowIntensity = other->m_ShadowIntensity;
    m_ShadowGray = other->m_ShadowGray;
    m_IlluminationMode = other->m_IlluminationMode;
    m_TextureSize = other->m_TextureSize;
}

void Material::Copy(const Material* other)
{
    if (!other || other == this)
        return;
    CopyValuesOnly(other);
    Clear();
    for (Texture* texture : other->m_TextureList)
        AddTexture(texture);
}

bool Material::operator==(const Material& other) const
{
    const bool sameValues =
        m_BaseColor == other.m_BaseColor && m_Glossiness == other.m_Glossiness &&
        m_Metalness == other.m_Metalness &&
        m_bUseMetalnessRoughnessPBR == other.m_bUseMetalnessRoughnessPBR &&
        m_ReflectionIntensity == other.m_ReflectionIntensity &&
        m_BaseColorMult == other.m_BaseColorMult && m_FrontColorMult == other.m_FrontColorMult &&
        m_SideColorMult == other.m_SideColorMult &&
        m_EnvironmentLightIntensity == other.m_EnvironmentLightIntensity &&
        m_CameraLightIntensity == other.m_CameraLightIntensity &&
        m_RoughnessUIType == other.m_RoughnessUIType;
    const bool sameRendererValues =
        m_IOR == other.m_IOR && m_ReflectColor == other.m_ReflectColor &&
        m_RefractColor == other.m_RefractColor && m_FogColorMult == other.m_FogColorMult &&
        m_Abbe == other.m_Abbe && m_FlakesColor == other.m_FlakesColor &&
        m_FlakesNum == other.m_FlakesNum && m_FlakesSaturationVar == other.m_FlakesSaturationVar &&
        m_FurLength == other.m_FurLength && m_FurThickness == other.m_FurThickness &&
        m_FurBend == other.m_FurBend && m_FurTaper == other.m_FurTaper &&
        m_FurDensity == other.m_FurDensity && m_FurKnots == other.m_FurKnots &&
        m_FurLengthVar == other.m_FurLengthVar && m_FurThicknessVar == other.m_FurThicknessVar &&
        m_FurDirectionVar == other.m_FurDirectionVar && m_FurCurlRadius == other.m_FurCurlRadius &&
        m_FurCurlAngle == other.m_FurCurlAngle && m_FurMelanin == other.m_FurMelanin &&
        m_FurPheoMelanin == other.m_FurPheoMelanin && m_FurGlossiness == other.m_FurGlossiness &&
        m_FurGlossinessBoost == other.m_FurGlossinessBoost &&
        m_FurSoftness == other.m_FurSoftness && m_SSS2Scale == other.m_SSS2Scale &&
        m_SSS2IOR == other.m_SSS2IOR && m_SSS2DiffuseAmount == other.m_SSS2DiffuseAmount &&
        m_SSS2SubSurfaceColor == other.m_SSS2SubSurfaceColor &&
        m_SSS2ScatterColor == other.m_SSS2ScatterColor &&
        m_SSS2ScatterRadius == other.m_SSS2ScatterRadius &&
        m_SSS2SpecularColor == other.m_SSS2SpecularColor &&
        m_SSS2SpecularGlossiness == other.m_SSS2SpecularGlossiness;
    const bool sameDrawing =
        m_MaterialType == other.m_MaterialType && m_BlendFuncSrc == other.m_BlendFuncSrc &&
        m_BlendFuncDst == other.m_BlendFuncDst && m_BlendColor == other.m_BlendColor &&
        m_OpaqueMode == other.m_OpaqueMode && m_TextureList.size() == other.m_TextureList.size() &&
        m_NormalIntensityInPercentage == other.m_NormalIntensityInPercentage &&
        m_BumpMode == other.m_BumpMode;
    if (!sameValues || !sameRendererValues || !sameDrawing)
        return false;
    for (std::size_t i = 0; i < m_TextureList.size(); ++i) {
        const Texture* mine = m_TextureList[i];
        const Texture* theirs = other.m_TextureList[i];
        if (!mine || !theirs) {
            if (mine != theirs)
                return false;
            continue;
        }
        if (!SamePicture(mine, theirs) || mine->GetTextureType() != theirs->GetTextureType())
            return false;
    }
    return true;
}

void Material::SetMaterialType(int type)
{
    m_MaterialType = type;
    const int row = type >= 0 && type < kMaterialTypeCount ? type : kFallbackType;
    const MaterialTypeDefaults& d = kMaterialTypeDefaults[row];
    SetBRDFMaterial(d.pbr, d.glossiness, d.metalness, d.reflection, d.baseMult, d.frontMult,
                    d.sideMult, d.fogMult, d.abbe, d.ior, 1.0f);
    if (type == kFurType) {
        SetFurMaterial(50.0f, 0.2f, 0.2f, 1.0f, 0.2f, 8.0f, 0.2f, 0.2f, 0.2f, 0.0f, 0.0f, 0.0f,
                       0.0f, 0.5f, 0.2f, 0.5f);
    } else if (type == kGlitterType) {
        SetFlakesMaterial(TSColor(vec4(1.0f, 1.0f, 1.0f, 1.0f)), 100.0f, 0.0f);
    }
}

void Material::SetMaterialTypeByProperty(int position)
{
    const bool listed = position >= 0 && position < kMaterialTypeCount;
    SetMaterialType(listed ? kTypeAtListPosition[position] : kFallbackType);
}

int Material::GetMaterialTypeByProperty() const
{
    if (m_MaterialType < 0 || m_MaterialType >= kMaterialTypeCount)
        return kMaterialTypeCount - 1;
    return kListPositionOfType[m_MaterialType];
}

QStringList Material::GetMaterialTypeNameList()
{
    QStringList names;
    for (const char* name : kMaterialTypeNames)
        names << QString::fromLatin1(name);
    return names;
}

QStringList Material::GetRoughnessUIList()
{
    return {QCoreApplication::translate("Material", "Intensity"),
            QCoreApplication::translate("Material", "Map")};
}

void Material::SetBaseColor(const vec3& colour)
{
    m_BaseColor.SetR(std::clamp(colour.x, 0.0f, 1.0f));
    m_BaseColor.SetG(std::clamp(colour.y, 0.0f, 1.0f));
    m_BaseColor.SetB(std::clamp(colour.z, 0.0f, 1.0f));
}

void Material::SetBaseColor(const vec4& colour)
{
    SetBaseColor(vec3(colour.x, colour.y, colour.z));
}

void Material::SetBaseColor(const TSColor& colour)
{
    m_BaseColor.SetName(colour.GetName());
    SetBaseColor(colour.GetColor());
}

void Material::SetBaseColorWithAlpha(const vec3& colour, float alpha)
{
    SetBaseColor(colour);
    SetAlpha(alpha);
}

vec3 Material::GetAmbient() const
{
    return Rgb(m_BaseColor) * kAmbientFactor;
}

vec3 Material::GetDiffuse() const
{
    return Rgb(m_BaseColor) * kDiffuseFactor;
}

vec3 Material::GetSpecular() const
{
    const float s = m_Glossiness * m_ReflectionIntensity;
    return vec3(s, s, s);
}

vec3 Material::GetReflectionColor() const
{
    if (!m_bUseMetalnessRoughnessPBR && m_MaterialType == 5)
        return (Rgb(m_BaseColor) + vec3(0.1f, 0.1f, 0.1f)) * m_ReflectionIntensity;
    return vec3(59.0f, 59.0f, 59.0f);
}

void Material::SetGlossiness(float glossiness)
{
    m_Glossiness = std::clamp(glossiness, 0.0f, 1.0f);
}

float Material::ConvertGlossinessToShininess(float glossiness)
{
    const double exponent = std::pow(2.0, double(glossiness) * 10.0 / 1.3 + 1.0);
    return static_cast<float>(std::min(exponent, double(kMaxShininess)));
}

float Material::ConvertShininessToGlossiness(float shininess)
{
    if (shininess <= 2.0f)
        return 0.0f;
    return static_cast<float>((std::log2(double(shininess)) - 1.0) * 1.3 / 10.0);
}

void Material::SetShininess(float value, int illumMode)
{
    float exponent = value;
    if (illumMode != ILLUM_FRACTION) {
        if (value <= 0.0f)
            exponent = 1.0f;
        else if (value >= kMaxShininess)
            exponent = kMaxShininess;
    } else {
        exponent = (1.0f - std::clamp(value, 0.0f, 1.0f)) * kMaxShininess;
        if (exponent <= 0.0f)
            exponent = 1.0f;
    }
    m_IlluminationMode = illumMode;
    SetGlossiness(ConvertShininessToGlossiness(exponent));
}

void Material::SetBRDFMaterial(bool pbr, float glossiness, float metalness, float reflection,
                               float baseMult, float frontMult, float sideMult, float fogMult,
                               float abbe, float ior, float alpha)
{
    m_bUseMetalnessRoughnessPBR = pbr;
    m_RoughnessUIType = 0;
    SetGlossiness(glossiness);
    SetMetalness(metalness);
    SetReflectionIntensity(reflection);
    SetBaseColorMult(baseMult);
    SetFrontColorMult(frontMult);
    SetSideColorMult(sideMult);
    SetFogColorMult(fogMult);
    SetAbbe(abbe);
    SetIOR(ior);
    SetAlpha(alpha);
}

int Material::GetGlossinessByProperty() const
{
    return RoundPercent(m_Glossiness * 100.0f);
}

void Material::SetGlossinessByProperty(int percent)
{
    m_Glossiness = static_cast<float>(percent) / 100.0f;
}

int Material::GetRoughnessByProperty() const
{
    return RoundPercent((1.0f - m_Glossiness) * 100.0f);
}

void Material::SetRoughnessByProperty(int percent)
{
    SetGlossiness(1.0f - static_cast<float>(percent) / 100.0f);
}

int Material::GetMetalnessByProperty() const
{
    return RoundPercent(m_Metalness * 100.0f);
}

void Material::SetMetalnessByProperty(int percent)
{
    m_Metalness = static_cast<float>(percent) / 100.0f;
}

int Material::GetReflectionIntensityByProperty() const
{
    return RoundPercent(m_ReflectionIntensity * 100.0f);
}

void Material::SetReflectionIntensityByProperty(int percent)
{
    m_ReflectionIntensity = static_cast<float>(percent) / 100.0f;
}

int Material::GetAlphaByProperty() const
{
    return RoundPercent(GetAlpha() * 100.0f);
}

float Material::GetRoughnessMapIntensity() const
{
    const Texture* map = GetRoughnessMap();
    return map ? map->GetIntensity() : 1.0f;
}

void Material::SetRoughnessMapIntensity(float intensity)
{
    if (Texture* map = GetRoughnessMap())
        map->SetIntensity(intensity);
}

int Material::GetRoughnessMapIntensityInPercentage() const
{
    const float i = GetRoughnessMapIntensity();
    if (i <= 1.0f)
        return RoundPercent(i * 50.0f);
    const float x = (i - 1.0f) / 9.0f;
    return RoundPercent(x * 100.0f + (1.0f - x) * 50.0f);
}

void Material::SetRoughnessMapIntensityInPercentage(int percent)
{
    const float p = static_cast<float>(percent);
    if (p <= 50.0f) {
        SetRoughnessMapIntensity(p / 50.0f);
        return;
    }
    const float x = (p - 50.0f) / 50.0f;
    SetRoughnessMapIntensity(x * 10.0f + (1.0f - x));
}

bool Material::IsGlossinessMapInverted() const
{
    const Texture* map = GetRoughnessMap();
    return map && map->GetColorInverted();
}

void Material::SetGlossinessMapInverted(bool inverted)
{
    if (Texture* map = GetRoughnessMap())
        map->SetColorInverted(inverted);
}

void Material::SetTransparency(OpaqueMode mode, unsigned int src, unsigned int dst,
                               const vec4& colour)
{
    m_OpaqueMode = mode;
    SetBlendFunc(src, dst);
    if (mode == A_ONE || mode == A_ZERO)
        SetAlpha(colour.w);
    else if (mode == RGB_ZERO || mode == RGB_ONE)
        m_BlendColor = colour;
}

void Material::SetBlendFunc(unsigned int src, unsigned int dst)
{
    m_BlendFuncSrc = src;
    m_BlendFuncDst = dst;
}

void Material::GetBlendFunc(unsigned int* src, unsigned int* dst) const
{
    if (src)
        *src = m_BlendFuncSrc;
    if (dst)
        *dst = m_BlendFuncDst;
}

void Material::SetBlendColor(const vec3& colour)
{
    m_BlendColor.x = colour.x;
    m_BlendColor.y = colour.y;
    m_BlendColor.z = colour.z;
}

void Material::SetFlakesMaterial(const TSColor& colour, float num, float saturationVar)
{
    m_FlakesColor = colour;
    m_FlakesNum = num;
    m_FlakesSaturationVar = saturationVar;
}

void Material::SetFurLength(float displayLength)
{
    m_FurLength = Library::GetInstance()->ToSystemUnit(displayLength);
}

float Material::GetFurLengthForUI() const
{
    return Library::GetInstance()->ToDisplayUnit(m_FurLength);
}

void Material::SetFurCurlRadius(float displayLength)
{
    m_FurCurlRadius = Library::GetInstance()->ToSystemUnit(displayLength);
}

float Material::GetFurCurlRadiusForUI() const
{
    return Library::GetInstance()->ToDisplayUnit(m_FurCurlRadius);
}

void Material::SetFurMaterial(float length, float thickness, float bend, float taper, float density,
                              float knots, float lengthVar, float thicknessVar, float directionVar,
                              float curlRadius, float curlAngle, float melanin, float pheoMelanin,
                              float glossiness, float glossinessBoost, float softness)
{
    m_FurLength = length;
    m_FurThickness = thickness;
    m_FurBend = bend;
    m_FurTaper = taper;
    m_FurDensity = density;
    m_FurKnots = knots;
    m_FurLengthVar = lengthVar;
    m_FurThicknessVar = thicknessVar;
    m_FurDirectionVar = directionVar;
    m_FurCurlRadius = curlRadius;
    m_FurCurlAngle = curlAngle;
    m_FurMelanin = melanin;
    m_FurPheoMelanin = pheoMelanin;
    m_FurGlossiness = glossiness;
    m_FurGlossinessBoost = glossinessBoost;
    m_FurSoftness = softness;
}

void Material::SetSSS2Material(float scale, float ior, float diffuseAmount,
                               const TSColor& subSurface, const TSColor& scatter,
                               float scatterRadius, const TSColor& specular,
                               float specularGlossiness)
{
    m_SSS2Scale = scale;
    m_SSS2IOR = ior;
    m_SSS2DiffuseAmount = diffuseAmount;
    m_SSS2SubSurfaceColor = subSurface;
    m_SSS2ScatterColor = scatter;
    m_SSS2ScatterRadius = scatterRadius;
    m_SSS2SpecularColor = specular;
    m_SSS2SpecularGlossiness = specularGlossiness;
}

Texture* DuplicateRegisteredTexture(const Texture* source)
{
    Texture* copy =
        Library::GetInstance()->CreateTexture(source->GetRealImageFilePath(), QString());
    if (!copy)
        return nullptr;
    copy->SetTextureType(source->GetTextureType());
    copy->SetSignedSize(source->GetSignedSize());
    copy->SetSignedAngle(source->GetSignedAngle());
    copy->SetIntensity(source->GetIntensity());
    copy->SetColorInverted(source->GetColorInverted());
    return copy;
}

} // namespace Tessaline
