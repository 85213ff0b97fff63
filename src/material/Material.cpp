#include "material/Material.h"

#include "material/ImageFileKind.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QString>

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kBaseColorKey = "v4BaseColor";
const char* const kNormalIntensityKey = "iNormalIntensity";
const char* const kTextureSizeKey = "v2TextureSize";
const char* const kTextureListKey = "listTexture";
const char* const kTexturePathKey = "qsTexturePath";
const char* const kTextureTypeKey = "enTextureType";

} // namespace

Material::Material()
{
    SetElementType(ElementType::Material);
}

Material::Material(Texture* texture) : Material()
{
    AddTexture(texture);
}

Material::Material(const Material& other) : Element(other)
{
    *this = other;
}

Material& Material::operator=(const Material& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    m_BaseColor = other.m_BaseColor;
    m_Shininess = other.m_Shininess;
    m_IlluminationMode = other.m_IlluminationMode;
    m_NormalIntensity = other.m_NormalIntensity;
    m_TextureSize = other.m_TextureSize;
    m_ThumbnailImage = other.m_ThumbnailImage;
    ReleaseTextures();
    for (Texture* texture : other.m_TextureList)
        AddTexture(texture);
    return *this;
}

void Material::TakeValues(const Material& source)
{
    if (&source == this)
        return;
    const QString name = GetName();
    const unsigned int holders = GetReferCount();
    *this = source;
    while (GetReferCount() < holders)
        PlusRefer();
    SetName(name);
}

Material::~Material()
{
    ReleaseTextures();
}

void Material::ReleaseTextures()
{
    for (Texture* texture : m_TextureList)
        texture->MinusRefer();
    m_TextureList.clear();
}

bool Material::operator==(const Material& other) const
{
    const auto sameTexture = [](const Texture* a, const Texture* b) {
        return a->GetTextureType() == b->GetTextureType() &&
               a->GetRealImageFilePath() == b->GetRealImageFilePath();
    };
    return m_BaseColor == other.m_BaseColor && m_Shininess == other.m_Shininess &&
           m_IlluminationMode == other.m_IlluminationMode &&
           m_NormalIntensity == other.m_NormalIntensity && m_TextureSize == other.m_TextureSize &&
           std::equal(m_TextureList.begin(), m_TextureList.end(), other.m_TextureList.begin(),
                      other.m_TextureList.end(), sameTexture);
}

void Material::SetBaseColor(const vec3& colour)
{
    m_BaseColor.x = std::clamp(colour.x, 0.0f, 1.0f);
    m_BaseColor.y = std::clamp(colour.y, 0.0f, 1.0f);
    m_BaseColor.z = std::clamp(colour.z, 0.0f, 1.0f);
}

void Material::AddTexture(Texture* texture)
{
    if (!texture)
        return;
    texture->PlusRefer();
    m_TextureList.push_back(texture);
}

Texture* Material::GetTexture(TextureType slot) const
{
    for (Texture* texture : m_TextureList) {
        if (texture->GetTextureType() == slot)
            return texture;
    }
    return nullptr;
}

void Material::DeleteTexture(TextureType slot)
{
    std::vector<Texture*> kept;
    for (Texture* texture : m_TextureList) {
        if (texture->GetTextureType() == slot)
            texture->MinusRefer();
        else
            kept.push_back(texture);
    }
    m_TextureList.swap(kept);
}

void Material::SetTexture(Texture* texture)
{
    if (!texture)
        return;
    texture->PlusRefer(); // held across the removal, in case it is in the slot already
    DeleteTexture(texture->GetTextureType());
    m_TextureList.push_back(texture);
}

void Material::Save(TSVariantMap& map)
{
    map.addKeyVal(kBaseColorKey, m_BaseColor);
    map.addKeyVal(kNormalIntensityKey, static_cast<int32_t>(m_NormalIntensity));
    map.addKeyVal(kTextureSizeKey, m_TextureSize);
    if (!Library::GetInstance()->DoesSaveTexture())
        return;
    TSVariantList textures;
    for (Texture* texture : m_TextureList) {
        TSVariantMap entry;
        entry.addKeyVal(kTexturePathKey, texture->GetRealImageFilePath().toStdString());
        entry.addKeyVal(kTextureTypeKey, static_cast<int32_t>(texture->GetTextureType()));
        textures.appendVal(std::move(entry));
    }
    map.addKeyVal(kTextureListKey, std::move(textures));
}

void Material::Load(const TSVariantMap& map, const QString& documentFolder)
{
    map.toVec4(kBaseColorKey, m_BaseColor);
    int32_t intensity = m_NormalIntensity;
    if (map.toInt(kNormalIntensityKey, intensity))
        m_NormalIntensity = intensity;
    map.toVec2(kTextureSizeKey, m_TextureSize);
    TSVariantList textures;
    if (!map.toList(kTextureListKey, textures))
        return;
    for (const TSVariant& value : textures) {
        TSVariantMap entry;
        std::string stored;
        if (!value.toMap(entry) || !entry.toString(kTexturePathKey, stored))
            continue;
        int32_t type = TEXTURE_TYPE_BASE_COLOR;
        entry.toInt(kTextureTypeKey, type);
        const QString file =
            ImageFileKind::ResolveDocumentFilePath(QString::fromStdString(stored), documentFolder);
        Texture* texture = Library::GetInstance()->CreateTexture(file, QString());
        if (!texture)
            continue;
        texture->SetTextureType(static_cast<TextureType>(type));
        SetTexture(texture);
    }
}

} // namespace Tessaline
