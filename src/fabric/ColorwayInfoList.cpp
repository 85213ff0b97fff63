#include "fabric/ColorwayInfoList.h"

#include "core/system/Assertion.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/PerColourwayRecords.h"
#include "material/FaceMaterial.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kInfoListCurrentIndexKey = "uiCurrentCoordinationIndex";
const char* const kInfoListKey = "listColorwayInfo";

unsigned int ColourwayCountOfDocument()
{
    return std::max(1u, (Library::HasInstance() ? Library::GetInstance()->GetColorWayCount() : 1u));
}

unsigned int CurrentColourwayOfDocument()
{
    return Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
}

// Every colourway's references to the entries of the colourable items, rebuilt after the
// entries of a list were replaced.
void RefreshColourwayReferences()
{
    if (!Library::HasInstance())
        return;
    Library* library = Library::GetInstance();
    library->UpdateColorWayRelatedFabric();
    library->UpdateColorWayRelatedButtonHeadStyle();
    library->UpdateColorWayRelatedButtonHoleStyle();
}

} // namespace

ColorwayInfoList::ColorwayInfoList(bool isButtonStyle)
{
    Initialize();
    m_bButtonStyle = isButtonStyle;
}

ColorwayInfoList::~ColorwayInfoList() = default;

void ColorwayInfoList::Initialize()
{
    Clear();
    const unsigned int count = ColourwayCountOfDocument();
    for (unsigned int i = 0; i < count; ++i)
        m_ColorwayInfoList.push_back(std::make_shared<ColorwayInfo>());
    m_bButtonStyle = false;
    MakeHaveSameMaterialName();
}

void ColorwayInfoList::Clear()
{
    m_ColorwayInfoList.clear();
}

void ColorwayInfoList::MakeHaveSameMaterialName()
{
    for (std::size_t i = 1; i < m_ColorwayInfoList.size(); ++i)
        m_ColorwayInfoList[i]->CopyMaterialName(m_ColorwayInfoList.front().get());
}

ColorwayInfo* ColorwayInfoList::GetColorwayInfo() const
{
    const unsigned int current = CurrentColourwayOfDocument();
    if (current < m_ColorwayInfoList.size())
        return m_ColorwayInfoList[current].get();
    return m_ColorwayInfoList.empty() ? nullptr : m_ColorwayInfoList.front().get();
}

ColorwayInfo* ColorwayInfoList::GetColorwayInfo(unsigned int index) const
{
    return GetSharedColorwayInfo(index).get();
}

std::shared_ptr<ColorwayInfo> ColorwayInfoList::GetSharedColorwayInfo(unsigned int index) const
{
    return index < m_ColorwayInfoList.size() ? m_ColorwayInfoList[index] : nullptr;
}

Material2D* ColorwayInfoList::GetMaterial2D() const
{
    ColorwayInfo* info = GetColorwayInfo();
    return info ? info->GetMaterial2D() : nullptr;
}

Material2D* ColorwayInfoList::GetMaterial2D(unsigned int index) const
{
    ColorwayInfo* info = GetColorwayInfo(index);
    return info ? info->GetMaterial2D() : nullptr;
}

void ColorwayInfoList::InsertColorwayInfo(unsigned int index, std::shared_ptr<ColorwayInfo> info)
{
    tsAssert(index <= m_ColorwayInfoList.size(), __FILE__, __LINE__);
    if (!info || index > m_ColorwayInfoList.size())
        return;
    m_ColorwayInfoList.insert(m_ColorwayInfoList.begin() + index, std::move(info));
}

void ColorwayInfoList::EraseColorwayInfo(unsigned int index)
{
    if (index < m_ColorwayInfoList.size())
        m_ColorwayInfoList.erase(m_ColorwayInfoList.begin() + index);
}

FaceMaterial* ColorwayInfoList::GetFaceMaterial(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetFaceMaterial(face) : nullptr;
}

FaceMaterial* ColorwayInfoList::GetFaceMaterial(const unsigned int& index,
                                                const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D(index);
    return set ? set->GetFaceMaterial(face) : nullptr;
}

FaceMaterial* ColorwayInfoList::GetRealFaceMaterial(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetRealFaceMaterial(face) : nullptr;
}

FaceMaterial* ColorwayInfoList::GetRealFaceMaterial(const unsigned int& index,
                                                    const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D(index);
    return set ? set->GetRealFaceMaterial(face) : nullptr;
}

Material* ColorwayInfoList::GetMaterialFromNonElement(const MaterialFaceType& face) const
{
    return GetFaceMaterial(face);
}

Material* ColorwayInfoList::GetMaterialFromNonElement(unsigned int index,
                                                      const MaterialFaceType& face) const
{
    return GetFaceMaterial(index, face);
}

void ColorwayInfoList::SetFrontFaceMaterial(const Material* material)
{
    if (Material2D* set = GetMaterial2D())
        set->SetFrontFaceMaterial(material);
}

void ColorwayInfoList::SetFrontFaceMaterial(unsigned int index, const Material* material)
{
    if (Material2D* set = GetMaterial2D(index))
        set->SetFrontFaceMaterial(material);
}

bool ColorwayInfoList::IsDifferentFrontBackMaterial() const
{
    const Material2D* set = GetMaterial2D();
    return set && set->IsDifferentFrontBackMaterial();
}

Texture* ColorwayInfoList::GetTexture(const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetTexture(face) : nullptr;
}

Texture* ColorwayInfoList::GetTexture(const TextureType& slot, const MaterialFaceType& face) const
{
    const Material2D* set = GetMaterial2D();
    return set ? set->GetTexture(slot, face) : nullptr;
}

void ColorwayInfoList::GetImageSet(std::set<Image*>& images) const
{
    for (const auto& info : m_ColorwayInfoList)
        info->GetMaterial2D()->GetImageSet(images);
}

void ColorwayInfoList::GetImagePathSet(std::set<QString>& paths) const
{
    for (const auto& info : m_ColorwayInfoList)
        info->GetMaterial2D()->GetImagePathSet(paths);
}

void ColorwayInfoList::GetMaterialSet(std::set<Material*>& materials) const
{
    for (const auto& info : m_ColorwayInfoList)
        info->GetMaterial2D()->GetMaterialSet(materials);
}

void ColorwayInfoList::GetMaterialSetForCurrentColorway(std::set<Material*>& materials) const
{
    const unsigned int current = CurrentColourwayOfDocument();
    if (current < m_ColorwayInfoList.size())
        m_ColorwayInfoList[current]->GetMaterial2D()->GetMaterialSet(materials);
}

void ColorwayInfoList::Copy(const ColorwayInfoList* source, bool duplicateTextures)
{
    if (!source || source == this)
        return;
    m_bButtonStyle = source->m_bButtonStyle;
    if (source->m_ColorwayInfoList.empty())
        return;
    const unsigned int count = ColourwayCountOfDocument();
    while (m_ColorwayInfoList.size() < count)
        m_ColorwayInfoList.push_back(std::make_shared<ColorwayInfo>());
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int from = i < source->GetColorwayInfoListSize() ? i : 0;
        m_ColorwayInfoList[i]->Copy(source->GetColorwayInfo(from), duplicateTextures);
    }
    RefreshColourwayReferences();
}

bool ColorwayInfoList::IsEqual(const ColorwayInfoList* other) const
{
    return other && ArePerColourwayEntriesEqual(m_ColorwayInfoList, other->m_ColorwayInfoList);
}

void ColorwayInfoList::Save(TSVariantMap& map) const
{
    map.addKeyVal(kInfoListCurrentIndexKey, CurrentColourwayOfDocument());
    map.addKeyVal(kInfoListKey, WritePerColourwayEntries(m_ColorwayInfoList));
}

void ColorwayInfoList::Load(const TSVariantMap& map, const QString& folder, unsigned int version,
                            bool hasBack, bool hasSide)
{
    Clear();
    unsigned int savedIndex = 0;
    map.toUInt(kInfoListCurrentIndexKey, savedIndex);
    if (Library::HasInstance())
        Library::GetInstance()->SetSavedCoordinationIndexForGrainLineInfo(savedIndex);
    TSVariantList stored;
    if (map.toList(kInfoListKey, stored)) {
        m_ColorwayInfoList = ReadPerColourwayEntries<ColorwayInfo>(
            stored, ColourwayCountOfDocument(),
            [&](ColorwayInfo& info, const TSVariantMap& entry) {
                info.Load(entry, folder, version, hasBack, hasSide);
            },
            [](ColorwayInfo& info, const ColorwayInfo& first) { info.Copy(&first, true); });
    }
    // Every lookup of the current colourway expects an entry: a record without entries
    // reads as fresh ones.
    while (m_ColorwayInfoList.size() < ColourwayCountOfDocument())
        m_ColorwayInfoList.push_back(std::make_shared<ColorwayInfo>());
    RefreshColourwayReferences();
    MakeHaveSameMaterialName();
}

} // namespace Tessaline
