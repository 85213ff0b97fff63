#include "fabric/Material2D.h"

#include "core/system/Assertion.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

const char* const kFaceMaterialListKey = "listFaceMaterial";
// The earlier record of a set: one map per face that has a material of its own.
constexpr const char* kEarlierFaceKeys[] = {"mapFront", "mapBack", "mapSide"};

constexpr MaterialFaceType kFaces[] = {MATERIAL_FACE_FRONT, MATERIAL_FACE_BACK, MATERIAL_FACE_SIDE};

bool IsFace(const MaterialFaceType& face)
{
    return face >= MATERIAL_FACE_FRONT && face <= MATERIAL_FACE_SIDE;
}

std::shared_ptr<FaceMaterial> NewFaceMaterial()
{
    return std::make_shared<FaceMaterial>();
}

} // namespace

Material2D::Material2D()
{
    Initialize();
}

Material2D::~Material2D()
{
    Clear();
}

Material2D& Material2D::operator=(const Material2D& other)
{
    if (this != &other)
        Copy(&other, true);
    return *this;
}

void Material2D::Initialize()
{
    Clear();
    SetFaceMaterial(MATERIAL_FACE_FRONT, NewFaceMaterial());
}

void Material2D::Clear()
{
    for (MaterialFaceType face : kFaces)
        SetFaceMaterial(face, nullptr);
}

void Material2D::SetFaceMaterial(const MaterialFaceType& face,
                                 std::shared_ptr<FaceMaterial> material)
{
    if (!IsFace(face))
        return;
    if (m_Faces[face])
        m_Faces[face]->MinusRefer();
    if (material)
        material->PlusRefer();
    m_Faces[face] = std::move(material);
}

FaceMaterial* Material2D::GetFaceMaterial(const MaterialFaceType& face) const
{
    FaceMaterial* real = GetRealFaceMaterial(face);
    return real ? real : m_Faces[MATERIAL_FACE_FRONT].get();
}

FaceMaterial* Material2D::GetRealFaceMaterial(const MaterialFaceType& face) const
{
    return IsFace(face) ? m_Faces[face].get() : nullptr;
}

std::shared_ptr<FaceMaterial> Material2D::GetSharedFaceMaterial(const MaterialFaceType& face) const
{
    return IsFace(face) ? m_Faces[face] : nullptr;
}

Material* Material2D::GetMaterialFromNonElement(const MaterialFaceType& face) const
{
    return GetFaceMaterial(face);
}

FaceMaterial* Material2D::CreateFaceMaterial(const MaterialFaceType& face)
{
    if (!IsFace(face))
        return nullptr;
    if (!m_Faces[face]) {
        auto material = NewFaceMaterial();
        if (m_Faces[MATERIAL_FACE_FRONT])
            material->Copy(m_Faces[MATERIAL_FACE_FRONT].get(), false);
        SetFaceMaterial(face, material);
    }
    return m_Faces[face].get();
}

void Material2D::SetFrontFaceMaterial(const Material* material)
{
    if (m_Faces[MATERIAL_FACE_FRONT] && material)
        m_Faces[MATERIAL_FACE_FRONT]->Copy(material, false);
}

Texture* Material2D::GetTexture(const MaterialFaceType& face) const
{
    return GetTexture(TEXTURE_TYPE_BASE_COLOR, face);
}

Texture* Material2D::GetTexture(const TextureType& slot, const MaterialFaceType& face) const
{
    const FaceMaterial* material = GetFaceMaterial(face);
    return material ? material->GetTexture(slot) : nullptr;
}

void Material2D::Copy(const Material2D* source, bool duplicateTextures)
{
    tsAssert(source != nullptr, __FILE__, __LINE__);
    if (!source || source == this)
        return;
    for (MaterialFaceType face : kFaces) {
        const FaceMaterial* from = source->m_Faces[face].get();
        if (!from) {
            SetFaceMaterial(face, nullptr);
            continue;
        }
        if (!m_Faces[face])
            SetFaceMaterial(face, NewFaceMaterial());
        m_Faces[face]->Copy(from, duplicateTextures);
    }
}

void Material2D::Copy(const Material2D* source, bool duplicateTextures, const bool& shallow)
{
    if (shallow)
        ShallowCopy(source);
    else
        Copy(source, duplicateTextures);
}

void Material2D::ShallowCopy(const Material2D* source)
{
    if (!source || source == this)
        return;
    for (MaterialFaceType face : kFaces)
        SetFaceMaterial(face, source->m_Faces[face]);
}

void Material2D::CopyMaterialName(const Material2D* source)
{
    if (!source)
        return;
    for (MaterialFaceType face : kFaces) {
        FaceMaterial* target = GetFaceMaterial(face);
        if (source->m_Faces[face] && target)
            target->SetName(source->m_Faces[face]->GetName());
    }
}

bool Material2D::IsEqual(const Material2D* other) const
{
    if (!other)
        return false;
    const auto faceOf = [](const Material2D* set, MaterialFaceType face) {
        return set->GetFaceMaterial(face);
    };
    for (MaterialFaceType face : kFaces) {
        const FaceMaterial* a = faceOf(this, face);
        const FaceMaterial* b = faceOf(other, face);
        if (!a || !b ? a != b : *a != *b)
            return false;
    }
    const auto angle = [](const FaceMaterial* m) { return m ? m->GetTextureAngle() : 0.0f; };
    for (MaterialFaceType face : kFaces) {
        if (angle(faceOf(this, face)) != angle(faceOf(other, face)))
            return false;
    }
    const auto size = [](const FaceMaterial* m) { return m ? m->GetTextureSize() : vec2(1, 1); };
    for (MaterialFaceType face : kFaces) {
        if (!(size(faceOf(this, face)) == size(faceOf(other, face))))
            return false;
    }
    return true;
}

bool Material2D::operator==(const Material2D& other) const
{
    for (MaterialFaceType face : {MATERIAL_FACE_FRONT, MATERIAL_FACE_BACK}) {
        const FaceMaterial* a = m_Faces[face].get();
        const FaceMaterial* b = other.m_Faces[face].get();
        if (!a || !b) {
            if (a != b)
                return false;
        } else if (*a != *b) {
            return false;
        }
    }
    return true;
}

bool Material2D::IsDifferentFrontBackMaterial() const
{
    return GetFaceMaterial(MATERIAL_FACE_FRONT) != GetFaceMaterial(MATERIAL_FACE_BACK);
}

void Material2D::GetImageSet(std::set<Image*>& images) const
{
    for (const auto& material : m_Faces) {
        if (!material)
            continue;
        for (const Texture* texture : material->GetTextureList()) {
            if (texture->GetImage())
                images.insert(texture->GetImage());
        }
    }
}

void Material2D::GetImagePathSet(std::set<QString>& paths) const
{
    for (const auto& material : m_Faces) {
        if (!material)
            continue;
        for (const Texture* texture : material->GetTextureList()) {
            const QString path = texture->GetRealImageFilePath();
            if (!path.isEmpty())
                paths.insert(path);
        }
    }
}

void Material2D::GetMaterialSet(std::set<Material*>& materials) const
{
    for (const auto& material : m_Faces) {
        if (material)
            materials.insert(material.get());
    }
}

void Material2D::Save(TSVariantMap& map) const
{
    TSVariantList list;
    for (const auto& material : m_Faces) {
        if (!material)
            continue;
        TSVariantMap entry;
        material->Save(entry);
        list.appendVal(std::move(entry));
    }
    map.addKeyVal(kFaceMaterialListKey, std::move(list));
}

void Material2D::Load(const TSVariantMap& map, const QString& folder, unsigned int version, bool,
                      bool hasBack, bool hasSide, bool)
{
    Clear();
    TSVariantList list;
    if (!map.toList(kFaceMaterialListKey, list) && LoadEarlierRecord(map, folder, version))
        return;
    std::size_t next = 0;
    const auto readFace = [&](MaterialFaceType face) {
        auto material = NewFaceMaterial();
        TSVariantMap entry;
        if (next < list.size() && list[next].toMap(entry))
            material->Load(entry, folder, version);
        ++next;
        SetFaceMaterial(face, material);
    };
    readFace(MATERIAL_FACE_FRONT);
    if (hasBack)
        readFace(MATERIAL_FACE_BACK);
    if (hasSide)
        readFace(MATERIAL_FACE_SIDE);
}

bool Material2D::LoadEarlierRecord(const TSVariantMap& map, const QString& folder,
                                   unsigned int version)
{
    bool found = false;
    for (MaterialFaceType face : kFaces) {
        TSVariantMap entry;
        if (!map.toMap(kEarlierFaceKeys[face], entry))
            continue;
        auto material = NewFaceMaterial();
        material->Load(entry, folder, version);
        SetFaceMaterial(face, material);
        found = true;
    }
    if (found && !m_Faces[MATERIAL_FACE_FRONT])
        SetFaceMaterial(MATERIAL_FACE_FRONT, NewFaceMaterial());
    return found;
}

} // namespace Tessaline
