#include "material/FaceMaterial.h"

#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <set>

namespace Tessaline {

namespace {

const char* const kFixedAspectRatioKey = "bFixedAspectRatio";

// The slots that turn with the base colour texture, in turning order.
constexpr TextureType kSlotsTurningWithBaseColor[] = {
    TEXTURE_TYPE_NORMAL_MAP, TEXTURE_TYPE_GLOSSINESS, TEXTURE_TYPE_FUR_LENGTH,
    TEXTURE_TYPE_FUR_THICKNESS, TEXTURE_TYPE_FUR_DENSITY};

} // namespace

FaceMaterial::FaceMaterial()
{
    Initialize();
}

FaceMaterial::~FaceMaterial() = default;

void FaceMaterial::Initialize()
{
    SetElementType(ElementType::FaceMaterial);
    m_bFixedAspectRatio = false;
}

void FaceMaterial::Copy(const Material* source, bool duplicateTextures)
{
    if (!source || source == this)
        return;
    TakeValues(*source);
    SetElementType(ElementType::FaceMaterial);
    if (!duplicateTextures)
        return;
    const std::vector<Texture*> shared = GetTextureList();
    for (const Texture* texture : shared) {
        if (Texture* copy = DuplicateRegisteredTexture(texture))
            SetTexture(copy);
    }
}

void FaceMaterial::Copy(const FaceMaterial* source, bool duplicateTextures)
{
    tsAssert(source != nullptr, __FILE__, __LINE__);
    if (!source)
        return;
    Copy(static_cast<const Material*>(source), duplicateTextures);
    m_bFixedAspectRatio = source->m_bFixedAspectRatio;
}

void FaceMaterial::SetBaseColorMap(Texture* texture)
{
    if (!texture)
        return;
    texture->SetTextureType(TEXTURE_TYPE_BASE_COLOR);
    SetTexture(texture);
    texture->SetSignedSize(texture->GetRealSize());
}

void FaceMaterial::SetNormalTexture(Texture* texture)
{
    if (!texture)
        return;
    texture->SetTextureType(TEXTURE_TYPE_NORMAL_MAP);
    SetTexture(texture);
}

void FaceMaterial::LoadTexture(Texture* texture, bool resetSize)
{
    if (!texture)
        return;
    SetTexture(texture);
    if (resetSize)
        texture->SetSignedSize(texture->GetRealSize());
}

void FaceMaterial::ChangeTexture(Texture* texture, TextureType slot)
{
    if (!texture) {
        DeleteTexture(slot);
        return;
    }
    SetTexture(texture);
    Library* library = Library::GetInstance();
    std::set<std::shared_ptr<Fabric>> fabrics;
    library->GetAllFabricSet(fabrics);
    if (std::shared_ptr<Fabric> fabric = library->GetFabricFrom(this, fabrics))
        fabric->Update(false);
}

void FaceMaterial::SetTextureSize(const vec2& size, TextureType slot)
{
    if (Texture* texture = GetTexture(slot))
        texture->SetSignedSize(size);
}

vec2 FaceMaterial::GetTextureSize(TextureType slot) const
{
    const Texture* texture = GetTexture(slot);
    return texture ? texture->GetSignedSize() : vec2(1.0f, 1.0f);
}

void FaceMaterial::SetTextureSizeX(float x, TextureType slot)
{
    if (Texture* texture = GetTexture(slot))
        texture->SetSignedSize(vec2(x, texture->GetSignedSize().y));
}

void FaceMaterial::SetTextureSizeY(float y, TextureType slot)
{
    if (Texture* texture = GetTexture(slot))
        texture->SetSignedSize(vec2(texture->GetSignedSize().x, y));
}

float FaceMaterial::GetTextureSizeX(TextureType slot) const
{
    return GetTextureSize(slot).x;
}

float FaceMaterial::GetTextureSizeY(TextureType slot) const
{
    return GetTextureSize(slot).y;
}

vec2 FaceMaterial::GetTextureOriginSize(TextureType slot) const
{
    const Texture* texture = GetTexture(slot);
    return texture ? texture->GetRealSize() : vec2(1.0f, 1.0f);
}

void FaceMaterial::SetTextureAngle(float angle, TextureType slot)
{
    Texture* texture = GetTexture(slot);
    if (!texture)
        return;
    texture->SetSignedAngle(angle);
    if (slot != TEXTURE_TYPE_BASE_COLOR)
        return;
    for (TextureType other : kSlotsTurningWithBaseColor) {
        if (Texture* turning = GetTexture(other))
            turning->SetSignedAngle(angle);
    }
}

float FaceMaterial::GetTextureAngle(TextureType slot) const
{
    const Texture* texture = GetTexture(slot);
    return texture ? texture->GetSignedAngle() : 0.0f;
}

void FaceMaterial::SetAngleForButton(TextureType slot, float angle)
{
    if (Texture* texture = GetTexture(slot))
        texture->SetSignedAngle(angle);
}

float FaceMaterial::GetAngleForButton(TextureType slot) const
{
    const Texture* texture = GetTexture(slot);
    return texture ? texture->GetSignedAngle() : 0.0f;
}

void FaceMaterial::SetSizeForButton(TextureType slot, int axis, float displayLength)
{
    Texture* texture = GetTexture(slot);
    const vec2 real = texture ? texture->GetRealSize() : vec2(0.0f, 0.0f);
    const float realLength = axis == 0 ? real.x : real.y;
    if (!texture || realLength == 0.0f)
        return;
    vec2 size = texture->GetSignedSize();
    float& changed = axis == 0 ? size.x : size.y;
    float& other = axis == 0 ? size.y : size.x;
    const float before = changed;
    changed = Library::GetInstance()->ToSystemUnit(displayLength) / realLength;
    if (m_bFixedAspectRatio && before != 0.0f)
        other *= changed / before;
    texture->SetSignedSize(size);
}

float FaceMaterial::GetSizeForButton(TextureType slot, int axis) const
{
    const Texture* texture = GetTexture(slot);
    if (!texture)
        return 0.0f;
    const vec2 size = texture->GetSignedSize();
    const vec2 real = texture->GetRealSize();
    const float length = axis == 0 ? size.x * real.x : size.y * real.y;
    return Library::GetInstance()->ToDisplayUnit(length);
}

void FaceMaterial::SetSizePercentForButton(TextureType slot, int axis, float percent)
{
    if (percent == 0.0f)
        return;
    const vec2 origin = GetTextureOriginSize(slot);
    const float length = percent / 100.0f * (axis == 0 ? origin.x : origin.y);
    SetSizeForButton(slot, axis, Library::GetInstance()->ToDisplayUnit(length));
}

float FaceMaterial::GetSizePercentForButton(TextureType slot, int axis) const
{
    const Texture* texture = GetTexture(slot);
    const vec2 real = texture ? texture->GetRealSize() : vec2(0.0f, 0.0f);
    const float realLength = axis == 0 ? real.x : real.y;
    if (!texture || realLength == 0.0f)
        return 0.0f;
    const float length = Library::GetInstance()->ToSystemUnit(GetSizeForButton(slot, axis));
    return length / realLength * 100.0f;
}

void FaceMaterial::Save(TSVariantMap& map)
{
    map.addKeyVal(kFixedAspectRatioKey, m_bFixedAspectRatio);
    Material::Save(map);
}

void FaceMaterial::Load(const TSVariantMap& map, const QString& folder, unsigned int)
{
    map.toBool(kFixedAspectRatioKey, m_bFixedAspectRatio);
    Material::Load(map, folder);
}

} // namespace Tessaline
