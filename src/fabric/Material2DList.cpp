#include "fabric/Material2DList.h"

#include "fabric/Material2D.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

Material2DList::Material2DList()
{
    const unsigned int count =
        Library::HasInstance() ? Library::GetInstance()->GetColorWayCount() : 1u;
    Initialize(static_cast<int>(std::max(1u, count)));
}

Material2DList::~Material2DList() = default;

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
    const unsigned int current =
        Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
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
    if (!material)
        return;
    const auto position =
        m_Material2DList.begin() + std::min<std::size_t>(index, m_Material2DList.size());
    m_Material2DList.insert(position, std::move(material));
}

void Material2DList::EraseMaterial2D(unsigned int index)
{
    if (index < m_Material2DList.size())
        m_Material2DList.erase(m_Material2DList.begin() + index);
}

} // namespace Tessaline
