#include "fabric/ColorwayInfoList.h"

#include "fabric/ColorwayInfo.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kInfoListKey = "listColorwayInfo";

bool SameMaterial(const FaceMaterial* a, const FaceMaterial* b)
{
    if (!a || !b)
        return a == b;
    const vec4& ca = a->GetBaseColor();
    const vec4& cb = b->GetBaseColor();
    return ca.x == cb.x && ca.y == cb.y && ca.z == cb.z && ca.w == cb.w &&
           a->GetNormalIntensityInPercentage() == b->GetNormalIntensityInPercentage() &&
           a->GetTextureList() == b->GetTextureList();
}

} // namespace

ColorwayInfoList::ColorwayInfoList()
{
    const unsigned int count =
        std::max(1u, (Library::HasInstance() ? Library::GetInstance()->GetColorWayCount() : 1u));
    for (unsigned int i = 0; i < count; ++i)
        m_ColorwayInfoList.push_back(std::make_shared<ColorwayInfo>());
}

ColorwayInfoList::~ColorwayInfoList() = default;

ColorwayInfo* ColorwayInfoList::GetColorwayInfo() const
{
    const unsigned int current =
        Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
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

void ColorwayInfoList::InsertColorwayInfo(unsigned int index, std::shared_ptr<ColorwayInfo> info)
{
    if (!info)
        return;
    const auto position =
        m_ColorwayInfoList.begin() + std::min<std::size_t>(index, m_ColorwayInfoList.size());
    m_ColorwayInfoList.insert(position, std::move(info));
}

void ColorwayInfoList::EraseColorwayInfo(unsigned int index)
{
    if (index < m_ColorwayInfoList.size())
        m_ColorwayInfoList.erase(m_ColorwayInfoList.begin() + index);
}

FaceMaterial* ColorwayInfoList::GetFaceMaterial(const MaterialFaceType& face) const
{
    ColorwayInfo* info = GetColorwayInfo();
    if (!info)
        return nullptr;
    FaceMaterial* material = info->GetMaterial2D()->GetFaceMaterial(face);
    return material ? material : info->GetMaterial2D()->GetFaceMaterial(MATERIAL_FACE_FRONT);
}

FaceMaterial* ColorwayInfoList::GetFaceMaterial(unsigned int colourway,
                                                const MaterialFaceType& face) const
{
    ColorwayInfo* info = GetColorwayInfo(colourway);
    if (!info)
        return nullptr;
    FaceMaterial* material = info->GetMaterial2D()->GetFaceMaterial(face);
    return material ? material : info->GetMaterial2D()->GetFaceMaterial(MATERIAL_FACE_FRONT);
}

FaceMaterial* ColorwayInfoList::GetRealFaceMaterial(const MaterialFaceType& face) const
{
    ColorwayInfo* info = GetColorwayInfo();
    return info ? info->GetMaterial2D()->GetFaceMaterial(face) : nullptr;
}

Texture* ColorwayInfoList::GetTexture(const MaterialFaceType& face) const
{
    FaceMaterial* material = GetFaceMaterial(face);
    return material ? material->GetBaseColorMap() : nullptr;
}

bool ColorwayInfoList::IsEqual(const ColorwayInfoList& other) const
{
    if (m_ColorwayInfoList.size() != other.m_ColorwayInfoList.size())
        return false;
    for (std::size_t i = 0; i < m_ColorwayInfoList.size(); ++i) {
        for (int face = MATERIAL_FACE_FRONT; face <= MATERIAL_FACE_SIDE; ++face) {
            const auto type = static_cast<MaterialFaceType>(face);
            if (!SameMaterial(m_ColorwayInfoList[i]->GetMaterial2D()->GetFaceMaterial(type),
                              other.m_ColorwayInfoList[i]->GetMaterial2D()->GetFaceMaterial(type)))
                return false;
        }
    }
    return true;
}

void ColorwayInfoList::SaveColorwayInfoList(TSVariantMap& map) const
{
    TSVariantList list;
    for (const std::shared_ptr<ColorwayInfo>& info : m_ColorwayInfoList) {
        TSVariantMap entry;
        info->Save(entry);
        list.appendVal(std::move(entry));
    }
    map.addKeyVal(kInfoListKey, std::move(list));
}

void ColorwayInfoList::LoadColorwayInfoList(const TSVariantMap& map, const QString& documentFolder)
{
    m_ColorwayInfoList.clear();
    TSVariantList list;
    map.toList(kInfoListKey, list);
    for (const TSVariant& value : list) {
        TSVariantMap entry;
        if (!value.toMap(entry))
            continue;
        auto info = std::make_shared<ColorwayInfo>();
        info->Load(entry, documentFolder);
        m_ColorwayInfoList.push_back(std::move(info));
    }
    if (m_ColorwayInfoList.empty())
        m_ColorwayInfoList.push_back(std::make_shared<ColorwayInfo>());
}

} // namespace Tessaline
