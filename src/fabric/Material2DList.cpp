#include "fabric/Material2DList.h"

#include "core/system/Assertion.h"
#include "fabric/Material2D.h"
#include "fabric/PerColourwayRecords.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kSetListCurrentIndexKey = "uiCurrentCoordinationIndex";
const char* const kSetListKey = "listMaterial2D";

unsigned int DocumentColourwayCount()
{
    return Library::HasInstance() ? Library::GetInstance()->GetColorWayCount() : 1u;
}

unsigned int CurrentColourway()
{
    return Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
}

} // namespace

Material2DList::Material2DList()
{
    Initialize();
}

Material2DList::~Material2DList() = default;

void Material2DList::Initialize()
{
    Initialize(static_cast<int>(DocumentColourwayCount()));
}

void Material2DList::Initialize(int count)
{
    Clear();
    for (int i = 0; i < count; ++i)
        m_Material2DList.push_back(std::make_shared<Material2D>());
    MakeHaveSameMaterialName();
}

void Material2DList::Clear()
{
    m_Material2DList.clear();
}

void Material2DList::MakeHaveSameMaterialName()
{
    for (std::size_t i = 1; i < m_Material2DList.size(); ++i)
        m_Material2DList[i]->CopyMaterialName(m_Material2DList.front().get());
}

Material2D* Material2DList::GetMaterial2D(unsigned int index) const
{
    return GetSharedMaterial2D(index).get();
}

Material2D* Material2DList::GetMaterial2D() const
{
    const unsigned int current = CurrentColourway();
    if (current < m_Material2DList.size())
        return m_Material2DList[current].get();
    return m_Material2DList.empty() ? nullptr : m_Material2DList.front().get();
}

std::shared_ptr<Material2D> Material2DList::GetSharedMaterial2D(unsigned int index) const
{
    return index < m_Material2DList.size() ? m_Material2DList[index] : nullptr;
}

void Material2DList::InsertMaterial2D(unsigned int index, std::shared_ptr<Material2D> material)
{
    tsAssert(index <= m_Material2DList.size(), __FILE__, __LINE__);
    if (!material || index > m_Material2DList.size())
        return;
    m_Material2DList.insert(m_Material2DList.begin() + index, std::move(material));
}

void Material2DList::EraseMaterial2D(unsigned int index)
{
    if (index < m_Material2DList.size())
        m_Material2DList.erase(m_Material2DList.begin() + index);
}

Material* Material2DList::GetMaterialFromNonElement(unsigned int index,
                                                    const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D(index);
    return set ? set->GetMaterialFromNonElement(face) : nullptr;
}

Material* Material2DList::GetMaterialFromNonElement(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetMaterialFromNonElement(face) : nullptr;
}

FaceMaterial* Material2DList::GetFaceMaterial(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetFaceMaterial(face) : nullptr;
}

FaceMaterial* Material2DList::GetRealFaceMaterial(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetRealFaceMaterial(face) : nullptr;
}

void Material2DList::SetFrontFaceMaterial(const Material* material)
{
    if (Material2D* set = GetMaterial2D())
        set->SetFrontFaceMaterial(material);
}

bool Material2DList::IsDifferentFrontBackMaterial() const
{
    const Material2D* set = GetMaterial2D();
    return set && set->IsDifferentFrontBackMaterial();
}

Texture* Material2DList::GetTexture(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetTexture(face) : nullptr;
}

Texture* Material2DList::GetTexture(const TextureType& slot, const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetTexture(slot, face) : nullptr;
}

void Material2DList::GetImageSet(std::set<Image*>& images) const
{
    for (const auto& set : m_Material2DList)
        set->GetImageSet(images);
}

void Material2DList::GetMaterialSet(std::set<Material*>& materials) const
{
    for (const auto& set : m_Material2DList)
        set->GetMaterialSet(materials);
}

void Material2DList::Copy(const Material2DList* source, bool duplicateTextures)
{
    if (!source || source == this || source->m_Material2DList.empty())
        return;
    const unsigned int count = DocumentColourwayCount();
    while (m_Material2DList.size() < count)
        m_Material2DList.push_back(std::make_shared<Material2D>());
    for (unsigned int i = 0; i < count; ++i) {
        const Material2D* from = source->GetMaterial2D(i < source->GetMaterial2DCount() ? i : 0);
        m_Material2DList[i]->Copy(from, duplicateTextures);
    }
    if (Library::HasInstance())
        Library::GetInstance()->UpdateColorWayRelatedTopStitchStyleProperty();
}

bool Material2DList::IsEqual(const Material2DList* other) const
{
    return other && ArePerColourwayEntriesEqual(m_Material2DList, other->m_Material2DList);
}

void Material2DList::Save(TSVariantMap& map) const
{
    map.addKeyVal(kSetListCurrentIndexKey, CurrentColourway());
    map.addKeyVal(kSetListKey, WritePerColourwayEntries(m_Material2DList));
}

void Material2DList::Load(const TSVariantMap& map, const QString& folder, unsigned int version,
                          bool hasBack, bool hasSide)
{
    Clear();
    TSVariantList stored;
    if (!map.toList(kSetListKey, stored))
        return;
    m_Material2DList = ReadPerColourwayEntries<Material2D>(
        stored, DocumentColourwayCount(),
        [&](Material2D& set, const TSVariantMap& entry) {
            set.Load(entry, folder, version, false, hasBack, hasSide, false);
        },
        [](Material2D& set, const Material2D& first) { set.Copy(&first, true); });
    MakeHaveSameMaterialName();
}

} // namespace Tessaline
