// Texture: the variant-map record of current files and the binary and text records of the
// sequential material and fabric files. Only the picture's path is stored; loading finds
// the picture again through Create and the image library.
#include "core/text/StringIO.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"

#include <cstdint>
#include <cstdio>

namespace Tessaline {

namespace {

// Sequential files from this version on hold the binary record.
constexpr unsigned kFirstBinaryRecordVersion = 50;
// The older roles that loading turns into current ones.
constexpr int kOlderBaseColour = 1;
constexpr int kOlderSpecular = 3;

} // namespace

struct Texture::SequentialRecord {
    QString path;
    int32_t type = 0;
    int32_t wrapS = 0;
    int32_t wrapT = 0;
    int32_t minFilter = 0;
    int32_t magFilter = 0;
    float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float translation[2] = {0.0f, 0.0f};
    float size[2] = {1.0f, 1.0f};
    float angle = 0.0f;
};

namespace {

template <typename T> bool ReadValues(FILE* file, T* values, size_t count)
{
    return std::fread(values, sizeof(T), count, file) == count;
}

template <typename T> bool WriteValues(FILE* file, const T* values, size_t count)
{
    return std::fwrite(values, sizeof(T), count, file) == count;
}

bool ReadBinaryRecord(FILE* file, Texture::SequentialRecord& record)
{
    int32_t codes[5] = {0, 0, 0, 0, 0};
    if (!ReadString(file, record.path) || !ReadValues(file, codes, 5) ||
        !ReadValues(file, record.border, 4) || !ReadValues(file, record.translation, 2) ||
        !ReadValues(file, record.size, 2) || !ReadValues(file, &record.angle, 1))
        return false;
    record.type = codes[0];
    record.wrapS = codes[1];
    record.wrapT = codes[2];
    record.minFilter = codes[3];
    record.magFilter = codes[4];
    return true;
}

bool ReadTextRecord(FILE* file, Texture::SequentialRecord& record)
{
    GetString(file, record.path);
    return std::fscanf(file, "%d %d %d %d %d %f %f %f %f %f %f %f %f %f\n", &record.type,
                       &record.wrapS, &record.wrapT, &record.minFilter, &record.magFilter,
                       &record.border[0], &record.border[1], &record.border[2], &record.border[3],
                       &record.translation[0], &record.translation[1], &record.size[0],
                       &record.size[1], &record.angle) == 14;
}

} // namespace

Texture::Texture(FILE* file, const QString& folder, unsigned version, bool fabFormat)
{
    Initialize();
    if (fabFormat)
        LoadFABTexture(file, folder, version);
    else
        Load(file, folder, version);
}

Texture::Texture(const TSVariantMap& map, const QString& folder, unsigned version, bool)
{
    Initialize();
    Load(map, folder, version);
}

void Texture::Save(TSVariantMap& map)
{
    if (m_pImage) {
        WriteString(map, "qsFileName", m_pImage->GetBitmapFilePath());
        WriteString(map, "qsAIFileName", m_pImage->GetAIFilePath());
        map.addKeyVal("qsAIFilePageNo", int32_t(m_pImage->GetAIPageNumber()));
        map.addKeyVal("enImageType", m_pImage->GetImageType());
        if (m_pImage->IsDuplicatedFileName())
            WriteString(map, "qsUniqueFileName", m_pImage->GetSaveFilePath());
    }
    map.addKeyVal("enType", m_TextureType);
    map.addKeyVal("enWrapS", int32_t(m_WrapModeS));
    map.addKeyVal("enWrapT", int32_t(m_WrapModeT));
    map.addKeyVal("enMinFilter", int32_t(m_MinFilter));
    map.addKeyVal("enMagFilter", int32_t(m_MagFilter));
    map.addKeyVal("v4BorderColor", m_BorderColor);
    map.addKeyVal("v2Translation", m_Translation);
    map.addKeyVal("v2Size", m_SignedSize);
    map.addKeyVal("fSignedAngle", m_SignedAngle);
    map.addKeyVal("bColorInverted", m_bColorInverted);
    map.addKeyVal("fIntensity", m_Intensity);
}

void Texture::Load(const TSVariantMap& map, const QString& folder, unsigned)
{
    QString fileName;
    QString aiFileName;
    QString uniqueName;
    int32_t page = 1;
    ReadString(map, "qsFileName", fileName);
    ReadString(map, "qsAIFileName", aiFileName);
    map.toInt("qsAIFilePageNo", page);
    ReadString(map, "qsUniqueFileName", uniqueName);

    // An artwork is rasterised again from its source rather than read from the stored
    // bitmap.
    const QString path = aiFileName.isEmpty() ? fileName : aiFileName;
    if (IsArtworkPath(path))
        Create(path, page, folder, uniqueName);
    else
        Create(path, folder, uniqueName);

    map.toEnum("enType", m_TextureType);
    map.toEnum("enWrapS", m_WrapModeS);
    map.toEnum("enWrapT", m_WrapModeT);
    map.toEnum("enMinFilter", m_MinFilter);
    map.toEnum("enMagFilter", m_MagFilter);
    map.toVec4("v4BorderColor", m_BorderColor);
    map.toVec2("v2Translation", m_Translation);
    map.toVec2("v2Size", m_SignedSize);
    // The matrices follow the stored placement only when the angle is stored too.
    if (map.toFloat("fSignedAngle", m_SignedAngle)) {
        SetSignedSize(m_SignedSize);
        SetSignedAngle(m_SignedAngle);
    }
    map.toBool("bColorInverted", m_bColorInverted);
    map.toFloat("fIntensity", m_Intensity);
    ConvertOlderRole();
}

void Texture::Load(FILE* file, const QString& folder, unsigned version)
{
    SequentialRecord record;
    const bool read = version >= kFirstBinaryRecordVersion ? ReadBinaryRecord(file, record)
                                                           : ReadTextRecord(file, record);
    if (!read) {
        std::fputs("Texture::Load: the texture record is cut short or malformed\n", stderr);
        return;
    }
    ApplySequentialRecord(record, folder);
}

void Texture::LoadFABTexture(FILE* file, const QString& folder, unsigned)
{
    SequentialRecord record;
    if (!ReadBinaryRecord(file, record)) {
        std::fputs("Texture::LoadFABTexture: the texture record is cut short\n", stderr);
        return;
    }
    ApplySequentialRecord(record, folder);
}

void Texture::ApplySequentialRecord(const SequentialRecord& record, const QString& folder)
{
    m_TextureType = static_cast<TextureType>(record.type);
    m_WrapModeS = record.wrapS;
    m_WrapModeT = record.wrapT;
    m_MinFilter = record.minFilter;
    m_MagFilter = record.magFilter;
    m_BorderColor = vec4(record.border);
    m_Translation = vec2(record.translation);
    SetSignedSize(vec2(record.size));
    SetSignedAngle(record.angle);
    Create(record.path, folder, QString());
    ConvertOlderRole();
}

void Texture::ConvertOlderRole()
{
    if (m_TextureType == kOlderSpecular) {
        m_TextureType = TEXTURE_GLOSSINESS;
        m_bColorInverted = false;
    } else if (m_TextureType == kOlderBaseColour) {
        m_TextureType = TEXTURE_GLOBAL;
    }
}

bool Texture::Save(FILE* file)
{
    const int32_t codes[5] = {m_TextureType, m_WrapModeS, m_WrapModeT, m_MinFilter, m_MagFilter};
    const float border[4] = {m_BorderColor.x, m_BorderColor.y, m_BorderColor.z, m_BorderColor.w};
    const float translation[2] = {m_Translation.x, m_Translation.y};
    const float size[2] = {m_SignedSize.x, m_SignedSize.y};
    return WriteString(file, GetBitmapImageFilePath()) && WriteValues(file, codes, 5) &&
           WriteValues(file, border, 4) && WriteValues(file, translation, 2) &&
           WriteValues(file, size, 2) && WriteValues(file, &m_SignedAngle, 1);
}

} // namespace Tessaline
