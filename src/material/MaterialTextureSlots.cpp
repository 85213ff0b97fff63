// The maps of a material: at most one texture of each type through the setters, the
// normal map kept in step with the base colour map, the recoloured state of the base
// colour map, and the property edits that other views of the material show.
#include "material/Material.h"

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "registry/Library.h"
#include "trim/ButtonHeadStyle.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace Tessaline {

namespace {

// The maps whose pictures stand for the material's look.
constexpr TextureType kImageSetTypes[] = {TEXTURE_TYPE_BASE_COLOR,    TEXTURE_TYPE_NORMAL_MAP,
                                          TEXTURE_TYPE_GLOSSINESS,    TEXTURE_TYPE_FUR_LENGTH,
                                          TEXTURE_TYPE_FUR_THICKNESS, TEXTURE_TYPE_FUR_DENSITY};

constexpr int kFullChannel = 255;

void RefreshMaterialWidgetsOfHost()
{
    if (MainFrameBase* frame = Library::GetInstance()->GetMainFrameBase())
        frame->RefreshMaterialWidgets();
}

// The fabric that wears the material refreshes its thumbnail; false when none does.
bool RefreshFabricOf(const Material* material)
{
    Library* library = Library::GetInstance();
    std::set<std::shared_ptr<Fabric>> fabrics;
    library->GetAllFabricSet(fabrics);
    const std::shared_ptr<Fabric> fabric = library->GetFabricFrom(material, fabrics);
    if (!fabric)
        return false;
    fabric->UpdateThumbnailImage();
    return true;
}

} // namespace

void Material::AddTexture(Texture* texture)
{
    if (!texture)
        return;
    texture->PlusRefer();
    m_TextureList.push_back(texture);
}

Texture* Material::GetTexture(TextureType type) const
{
    for (Texture* texture : m_TextureList) {
        if (texture && texture->GetTextureType() == type)
            return texture;
    }
    return nullptr;
}

void Material::GetImageSet(std::set<Image*>& images) const
{
    for (TextureType type : kImageSetTypes) {
        const Texture* texture = GetTexture(type);
        if (texture && texture->GetImage())
            images.insert(texture->GetImage());
    }
}

void Material::GetAllImageSet(std::set<Image*>& images) const
{
    for (const Texture* texture : m_TextureList) {
        if (texture && texture->GetImage())
            images.insert(texture->GetImage());
    }
}

void Material::GetAllImagePathSet(std::set<QString>& paths) const
{
    for (const Texture* texture : m_TextureList) {
        if (texture)
            paths.insert(texture->GetRealImageFilePath());
    }
}

std::vector<Image*> Material::GetConstImages() const
{
    std::vector<Image*> images;
    for (const Texture* texture : m_TextureList) {
        if (texture && texture->GetTextureType() == TEXTURE_TYPE_BASE_COLOR)
            images.push_back(texture->GetImage());
    }
    return images;
}

QString Material::GetMainTextureFilePath() const
{
    for (auto it = m_TextureList.rbegin(); it != m_TextureList.rend(); ++it) {
        if (*it && (*it)->GetTextureType() <= kLastMaterialTextureType)
            return (*it)->GetRealImageFilePath();
    }
    return QString();
}

void Material::SetTexture(Texture* texture)
{
    if (!texture)
        return;
    const TextureType type = texture->GetTextureType();
    bool placed = false;
    for (Texture*& entry : m_TextureList) {
        if (entry == texture) {
            // The same map again only brings the normal map up to date.
            if (type == TEXTURE_TYPE_BASE_COLOR)
                RefreshBumpMap();
            return;
        }
        if (entry && entry->GetTextureType() == type) {
            texture->PlusRefer();
            Texture* old = entry;
            entry = texture;
            Library::GetInstance()->DeleteTexture(old);
            placed = true;
            break;
        }
    }
    if (!placed)
        AddTexture(texture);
    if (type == TEXTURE_TYPE_BASE_COLOR)
        RefreshBumpMap();
    else if (type == TEXTURE_TYPE_NORMAL_MAP)
        m_BumpMode = 2;
}

void Material::SetBaseColorMap(Texture* texture)
{
    if (texture) {
        texture->SetTextureType(TEXTURE_TYPE_BASE_COLOR);
        SetTexture(texture);
    } else {
        UnlinkAllTextures();
    }
    NotifyMaterialHolders();
}

void Material::SetNormalTexture(Texture* texture)
{
    SetTypedMapOrDelete(texture, TEXTURE_TYPE_NORMAL_MAP);
}

void Material::SetRoughnessMap(Texture* texture)
{
    SetTypedMapOrDelete(texture, TEXTURE_TYPE_GLOSSINESS);
}

void Material::SetDiffuseOverlyMap(Texture* texture)
{
    SetTypedMapOrUnlinkAll(texture, TEXTURE_TYPE_DIFFUSE_OVERLAY);
}

void Material::SetSpecularOverlayMap(Texture* texture)
{
    SetTypedMapOrUnlinkAll(texture, TEXTURE_TYPE_SPECULAR_OVERLAY);
}

void Material::SetSpecularMap(Texture* texture)
{
    SetTypedMapOrUnlinkAll(texture, TEXTURE_TYPE_GLOSSINESS);
}

void Material::SetTypedMapOrUnlinkAll(Texture* texture, TextureType type)
{
    if (!texture) {
        UnlinkAllTextures();
        return;
    }
    texture->SetTextureType(type);
    SetTexture(texture);
}

void Material::SetTypedMapOrDelete(Texture* texture, TextureType type)
{
    if (!texture) {
        DeleteTexture(type);
        return;
    }
    texture->SetTextureType(type);
    SetTexture(texture);
}

void Material::DeleteTexture(TextureType type)
{
    // A generated normal map cannot outlive the base colour map it was made from.
    const bool withNormal = type == TEXTURE_TYPE_BASE_COLOR && m_BumpMode == 1;
    std::vector<Texture*> kept;
    for (Texture* texture : m_TextureList) {
        const bool leaves =
            texture && (texture->GetTextureType() == type ||
                        (withNormal && texture->GetTextureType() == TEXTURE_TYPE_NORMAL_MAP));
        if (leaves)
            texture->MinusRefer();
        else
            kept.push_back(texture);
    }
    m_TextureList.swap(kept);
    Library::GetInstance()->ClearDanglingAllTextureRelated();
    if (HasNoBumpTexture()) {
        m_BumpMode = 1;
        m_NormalIntensityInPercentage = 0;
    }
    NotifyMaterialHolders();
}

void Material::ReleaseTexturesOfType(TextureType type)
{
    std::vector<Texture*> kept;
    for (Texture* texture : m_TextureList) {
        if (texture && texture->GetTextureType() == type)
            texture->MinusRefer();
        else
            kept.push_back(texture);
    }
    m_TextureList.swap(kept);
}

void Material::DeleteGlobalTextureOnly()
{
    ReleaseTexturesOfType(TEXTURE_TYPE_BASE_COLOR);
    Library::GetInstance()->ClearDanglingAllTextureRelated();
}

void Material::UnlinkAllTextures()
{
    ReleaseTextures();
    Library::GetInstance()->ClearDanglingAllTextureRelated();
}

void Material::RearrangeTextures()
{
    if (m_TextureList.size() < 2)
        return;
    const auto typeOf = [](const Texture* t) {
        return t ? static_cast<int>(t->GetTextureType()) : kLastMaterialTextureType + 1;
    };
    std::stable_sort(m_TextureList.begin(), m_TextureList.end(),
                     [&](const Texture* a, const Texture* b) { return typeOf(a) < typeOf(b); });
}

void Material::NotifyMaterialHolders()
{
    // The button-head style that wears the material on its front shows it in its picture.
    if (ButtonHeadStyle* style = Library::GetInstance()->GetButtonHeadStyleFromMaterial(0, this)) {
        style->UpdateThumbnail();
        RefreshMaterialWidgetsOfHost();
    }
}

void Material::TurnOnNormalMap(int percent)
{
    if (percent == 0 && m_BumpMode == 1) {
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
        m_NormalIntensityInPercentage = 0;
        return;
    }
    if (Texture* normal = GetNormalTexture()) {
        const Texture* base = GetBaseColorMap();
        const bool generatedFromBase =
            base && base->GetRealImageFilePath() == normal->GetRealImageFilePath() &&
            m_TextureList.front()->GetTextureType() != TEXTURE_TYPE_NORMAL_MAP &&
            normal->GetImage() && normal->GetImage()->IsGeneratedNormal();
        if (generatedFromBase) {
            // The generated map is made again at the new intensity.
            if (normal->SetNormalMap(percent)) {
                m_BumpMode = 1;
                m_NormalIntensityInPercentage = percent;
            } else {
                DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
            }
            return;
        }
        m_BumpMode = 1;
        m_NormalIntensityInPercentage = 0;
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
    }
    if (percent == 0)
        return;
    Library* library = Library::GetInstance();
    const std::vector<Texture*> candidates = m_TextureList;
    for (const Texture* base : candidates) {
        if (!base || base->GetTextureType() != TEXTURE_TYPE_BASE_COLOR)
            continue;
        library->SetWarningMessageForTIFFOnMac(false);
        const int params[] = {percent};
        Texture* normal = new Texture(base, IMAGE_TYPE_GENERATED_NORMAL, params);
        ConvertValidTexture(normal);
        library->SetWarningMessageForTIFFOnMac(true);
        if (!normal)
            continue;
        library->AddTexture(normal);
        SetTexture(normal);
        m_BumpMode = 1;
        m_NormalIntensityInPercentage = percent;
        return;
    }
}

void Material::TurnOffNormalMap(int percent)
{
    if (GetBaseColorMap())
        ReleaseTexturesOfType(TEXTURE_TYPE_NORMAL_MAP);
    m_BumpMode = 1;
    m_NormalIntensityInPercentage = percent;
}

void Material::SetNormalIntensityInPercentage(int percent)
{
    m_NormalIntensityInPercentage = percent;
    if (m_BumpMode == 2) {
        if (Texture* normal = GetNormalTexture()) {
            if (normal->GetImage())
                normal->GetImage()->SetNormalIntensityInPercentage(percent);
            return;
        }
        m_BumpMode = 1;
    }
    if (m_BumpMode == 1)
        TurnOnNormalMap(percent);
}

void Material::RefreshBumpMap()
{
    if (m_bDesaturated)
        SetTextureColor(kFullChannel, kFullChannel, kFullChannel, m_ShadowIntensity, m_ShadowGray,
                        0);
    if (m_BumpMode == 2)
        return;
    if (m_BumpMode == 1)
        TurnOnNormalMap(m_NormalIntensityInPercentage);
    else if (GetNormalTexture())
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
}

bool Material::GetBumpEffectModeByProperty()
{
    if (!GetBaseColorMap()) {
        m_BumpMode = 1;
        m_NormalIntensityInPercentage = 0;
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
    }
    return m_BumpMode == 1;
}

bool Material::GetBumpImageModeByProperty()
{
    if (!GetBaseColorMap()) {
        m_BumpMode = 1;
        m_NormalIntensityInPercentage = 0;
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
    }
    return m_BumpMode == 2;
}

void Material::SetBumpModeByProperty(bool on)
{
    m_BumpMode = 1;
    if (on)
        RefreshBumpMap();
    else if (GetNormalTexture())
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
}

void Material::SetBumpEffectModeByProperty(bool on)
{
    if (on) {
        // The user's own picture is remembered so that switching back restores it.
        const Texture* normal = GetNormalTexture();
        m_UserNormalImagePath = normal ? normal->GetRealImageFilePath() : QString();
        if (normal && m_BumpMode == 2) {
            m_UserNormalImageSize = normal->GetSignedSize();
            m_UserNormalImageAngle = normal->GetSignedAngle();
        }
        m_BumpMode = 1;
        RefreshBumpMap();
        return;
    }
    m_BumpMode = 2;
    RefreshBumpMap();
    const Texture* base = GetBaseColorMap();
    if (!base || m_UserNormalImagePath.isEmpty() ||
        base->GetRealImageFilePath() == m_UserNormalImagePath)
        return;
    if (Texture* restored = Library::GetInstance()->CreateTexture(m_UserNormalImagePath, "")) {
        SetNormalTexture(restored);
        restored->SetSignedSize(m_UserNormalImageSize);
        restored->SetSignedAngle(m_UserNormalImageAngle);
    }
}

void Material::SetBumpImageModeByProperty(bool on)
{
    if (on)
        DeleteTexture(TEXTURE_TYPE_NORMAL_MAP);
    SetBumpEffectModeByProperty(!on);
}

void Material::SetTextureColor(int red, int green, int blue, int intensity, int grey, int flag)
{
    if (Texture* base = GetBaseColorMap())
        base->SetTextureColor(red, green, blue, intensity, grey, flag);
    m_bDesaturated = true;
    m_ShadowIntensity = intensity;
    m_ShadowGray = grey;
}

void Material::SetTextureColorDefault(int intensity, int grey)
{
    if (Texture* base = GetBaseColorMap())
        base->SetTextureDefault();
    m_bDesaturated = false;
    m_ShadowIntensity = intensity;
    m_ShadowGray = grey;
}

void Material::SetShadowIntensityByProperty(int intensity)
{
    m_ShadowIntensity = intensity;
    if (GetBaseColorMap() && m_bDesaturated)
        SetTextureColor(kFullChannel, kFullChannel, kFullChannel, intensity, m_ShadowGray, 0);
}

void Material::SetShadowGrayByProperty(int grey)
{
    m_ShadowGray = grey;
    if (GetBaseColorMap() && m_bDesaturated)
        SetTextureColor(kFullChannel, kFullChannel, kFullChannel, m_ShadowIntensity, grey, 0);
}

vec3 Material::GetTextureChangedValues() const
{
    if (!GetBaseColorMap())
        return vec3(0.0f, 0.0f, 0.0f);
    return vec3(m_bDesaturated ? 1.0f : 0.0f, static_cast<float>(m_ShadowIntensity),
                static_cast<float>(m_ShadowGray));
}

void Material::SetTextureChangedValues(const vec3& values)
{
    const int intensity = static_cast<int>(values.y);
    const int grey = static_cast<int>(values.z);
    m_ShadowIntensity = intensity;
    m_ShadowGray = grey;
    if (values.x == 1.0f)
        SetTextureColor(kFullChannel, kFullChannel, kFullChannel, intensity, grey, 0);
    else
        SetTextureColorDefault(intensity, grey);
}

void Material::SetDesaturationByProperty(bool on)
{
    if (!GetBaseColorMap())
        m_bDesaturated = on;
    else if (on)
        SetTextureColor(kFullChannel, kFullChannel, kFullChannel, m_ShadowIntensity, m_ShadowGray,
                        0);
    else
        SetTextureColorDefault(m_ShadowIntensity, m_ShadowGray);
    RefreshFabricOf(this);
    RefreshMaterialWidgetsOfHost();
}

void Material::SetBaseColorByProperty(const TSColor& colour)
{
    SetBaseColor(colour);
    if (RefreshFabricOf(this))
        RefreshMaterialWidgetsOfHost();
}

void Material::SetAlphaByProperty(int percent)
{
    SetAlpha(static_cast<float>(percent) * 0.01f);
}

} // namespace Tessaline
