// The sequential material records of old garment files (text up to format version 49, raw
// values after) and the raw records embedded in old fabric and button style files. They
// carry the old colour model, which becomes the base colour.
#include "material/Material.h"

#include "core/system/Assertion.h"
#include "material/Texture.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace Tessaline {

namespace {

constexpr unsigned int kLastTextVersion = 49;
constexpr unsigned int kLastVersionWithoutOpacityInDiffuse = 42;
constexpr unsigned int kLastVersionWithGreyDefault = 45;
constexpr unsigned int kFirstVersionWithBaseColour = 74;
constexpr unsigned int kFirstVersionWithNormalMap = 203;

} // namespace

// One old record's values, as far as they are applied.
struct Material::LegacyRecord {
    std::array<vec4, 8> colours{};
    float shininess = 0.0f;
    unsigned int blendSrc = 770;
    unsigned int blendDst = 771;
    vec4 blendColour{0.0f, 0.0f, 0.0f, 1.0f};
    int opaqueMode = 0;
    unsigned int textureCount = 0;
    float recoloured = 0.0f;
    int normalTenths = 0;
    int shadowIntensity = 0;
    int shadowGray = 0;
    float bumpMode = 1.0f;

    const vec4& Ambient() const { return colours[0]; }
    vec4& Diffuse() { return colours[2]; }
};

namespace {

template <typename T> bool ReadRaw(FILE* file, T& value)
{
    return std::fread(&value, sizeof(T), 1, file) == 1;
}

bool ReadRawColour(FILE* file, vec4& colour)
{
    float v[4];
    if (std::fread(v, sizeof(float), 4, file) != 4)
        return false;
    colour = vec4(v[0], v[1], v[2], v[3]);
    return true;
}

// The raw values before the texture records; withBaseColour for the block of version 74.
bool ReadRawHead(FILE* file, bool withBaseColour, Material::LegacyRecord& record)
{
    for (vec4& colour : record.colours) {
        if (!ReadRawColour(file, colour))
            return false;
    }
    float unused = 0.0f;
    int32_t mode = 0;
    if (!ReadRaw(file, record.shininess) || !ReadRaw(file, unused) ||
        !ReadRaw(file, record.blendSrc) || !ReadRaw(file, record.blendDst) ||
        !ReadRawColour(file, record.blendColour) || !ReadRaw(file, mode))
        return false;
    record.opaqueMode = mode;
    if (withBaseColour) {
        float skipped[6];
        if (std::fread(skipped, sizeof(float), 6, file) != 6)
            return false;
    }
    return ReadRaw(file, record.textureCount);
}

bool ReadRawTail(FILE* file, Material::LegacyRecord& record)
{
    int32_t tenths = 0;
    int32_t intensity = 0;
    int32_t grey = 0;
    if (!ReadRaw(file, record.recoloured) || !ReadRaw(file, tenths) || !ReadRaw(file, intensity) ||
        !ReadRaw(file, grey) || !ReadRaw(file, record.bumpMode))
        return false;
    record.normalTenths = tenths;
    record.shadowIntensity = intensity;
    record.shadowGray = grey;
    return true;
}

bool ReadText(FILE* file, Material::LegacyRecord& record)
{
    float f[34];
    int src = 0;
    int dst = 0;
    float blend[4];
    int mode = 0;
    const int read = std::fscanf(
        file,
        "Material: %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f "
        "%f %f %f %f %f %f %f %f %f %d %d %f %f %f %f %d\n",
        &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11],
        &f[12], &f[13], &f[14], &f[15], &f[16], &f[17], &f[18], &f[19], &f[20], &f[21], &f[22],
        &f[23], &f[24], &f[25], &f[26], &f[27], &f[28], &f[29], &f[30], &f[31], &f[32], &f[33],
        &src, &dst, &blend[0], &blend[1], &blend[2], &blend[3], &mode);
    if (read != 41)
        return false;
    for (std::size_t i = 0; i < record.colours.size(); ++i)
        record.colours[i] = vec4(f[4 * i], f[4 * i + 1], f[4 * i + 2], f[4 * i + 3]);
    record.shininess = f[32];
    record.blendSrc = static_cast<unsigned int>(src);
    record.blendDst = static_cast<unsigned int>(dst);
    record.blendColour = vec4(blend[0], blend[1], blend[2], blend[3]);
    record.opaqueMode = mode;
    int count = 0;
    if (std::fscanf(file, "TextureCount: %d\n", &count) != 1)
        return false;
    record.textureCount = count > 0 ? static_cast<unsigned int>(count) : 0u;
    return true;
}

bool IsGrey(const vec4& colour, float value)
{
    return colour.x == value && colour.y == value && colour.z == value;
}

} // namespace

Material::Material(FILE* file, const QString& path, unsigned int version) : Material()
{
    Create(file, path, version);
}

bool Material::Create(FILE* file, const QString& path, unsigned int version)
{
    Initialize();
    return Load(file, path, version);
}

bool Material::Load(FILE* file, const QString& path, unsigned int version)
{
    if (!file)
        return false;
    Material::LegacyRecord record;
    const bool text = version <= kLastTextVersion;
    bool complete = text ? ReadText(file, record)
                         : ReadRawHead(file, version >= kFirstVersionWithBaseColour, record);
    if (text && complete) {
        if (version <= kLastVersionWithoutOpacityInDiffuse) {
            record.Diffuse().w = record.blendColour.w;
            record.blendColour.w = 1.0f;
            record.blendSrc = 770;
            record.blendDst = 771;
        }
        if (version <= kLastVersionWithGreyDefault && IsGrey(record.Ambient(), 0.4f) &&
            IsGrey(record.Diffuse(), 0.65f)) {
            record.Diffuse().x = record.Diffuse().y = record.Diffuse().z = 0.85f;
        }
    }
    complete = complete && ReadTextures(record.textureCount, path);
    if (complete && !text && version >= kFirstVersionWithNormalMap)
        complete = ReadRawTail(file, record);
    ApplyLegacyRecord(record, !text && version >= kFirstVersionWithNormalMap, false);
    return complete;
}

bool Material::LoadFABMaterial(FILE* file, const QString& path, unsigned int, bool)
{
    if (!file)
        return false;
    Material::LegacyRecord record;
    bool complete = ReadRawHead(file, true, record);
    complete = complete && ReadTextures(record.textureCount, path);
    complete = complete && ReadRawTail(file, record);
    ApplyLegacyRecord(record, true, true);
    return complete;
}

bool Material::LoadBNDMaterial(FILE* file, const QString& path, unsigned int version, bool flag)
{
    return LoadFABMaterial(file, path, version, flag);
}

bool Material::ReadTextures(unsigned int count, const QString& path)
{
    Clear();
    if (count == 0)
        return true;
    // The texture records of the sequential forms are not read by this library; the rest
    // of the record cannot be found behind them.
    tsError(QStringLiteral("The material record holds %1 texture records of the old "
                           "sequential form, which cannot be read: %2")
                .arg(count)
                .arg(path),
            QStringLiteral("E10000"), __FILE__, __LINE__);
    return false;
}

void Material::ApplyLegacyRecord(const LegacyRecord& record, bool withNormalMap, bool embedded)
{
    SetShininess(record.shininess);
    m_BlendFuncSrc = record.blendSrc;
    m_BlendFuncDst = record.blendDst;
    m_BlendColor = record.blendColour;
    m_OpaqueMode = static_cast<OpaqueMode>(record.opaqueMode);
    if (withNormalMap) {
        m_ShadowIntensity = record.shadowIntensity;
        m_ShadowGray = record.shadowGray;
        if (record.recoloured == 1.0f)
            SetTextureColor(255, 255, 255, m_ShadowIntensity, m_ShadowGray, 0);
        else
            m_bDesaturated = false;
        m_NormalIntensityInPercentage = record.normalTenths * 10;
        if (record.bumpMode == 0.0f) {
            m_BumpMode = 1;
            m_NormalIntensityInPercentage = 0;
            if (!embedded)
                TurnOnNormalMap(0);
        } else if (record.bumpMode == 1.0f) {
            m_BumpMode = 1;
            TurnOnNormalMap(m_NormalIntensityInPercentage);
        } else {
            m_BumpMode = 2;
            if (const Texture* normal = GetNormalTexture())
                m_UserNormalImagePath = normal->GetRealImageFilePath();
        }
    }
    const vec4& diffuse = record.colours[2];
    SetBaseColorWithAlpha(vec3(diffuse.x, diffuse.y, diffuse.z) * kDiffuseToBase, diffuse.w);
    m_RoughnessUIType = GetRoughnessMap() ? 1 : 0;
}

} // namespace Tessaline
