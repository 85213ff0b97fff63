#include "sewingstyle/MultiStitchProperty.h"

#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/StitchProperty.h"

#include <algorithm>

namespace Tessaline {

MultiStitchProperty::MultiStitchProperty() : m_PresetName(QStringLiteral("None"))
{
    SetName(QStringLiteral("MultiStitchProperty"));
    SetElementType(ElementType::MultiStitchProperty);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_StitchList.push_back(std::make_unique<StitchProperty>());
        m_PuckeringList.push_back(std::make_unique<PuckeringProperty>());
    }
    m_StitchList.front()->SetEnable(true);
}

MultiStitchProperty::~MultiStitchProperty() = default;

StitchProperty* MultiStitchProperty::GetStitchPropertyListItem(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_StitchList.size())
        return nullptr;
    return m_StitchList[static_cast<std::size_t>(index)].get();
}

PuckeringProperty* MultiStitchProperty::GetPuckeringPropertyListItem(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_PuckeringList.size())
        return nullptr;
    return m_PuckeringList[static_cast<std::size_t>(index)].get();
}

void MultiStitchProperty::SetStitchCount(int count)
{
    m_StitchCount = std::clamp(count, 1, kSlotCount);
    for (int slot = 0; slot < int(m_StitchList.size()); ++slot)
        m_StitchList[size_t(slot)]->SetEnable(slot < m_StitchCount);
}

MultiStitchProperty& MultiStitchProperty::operator=(const MultiStitchProperty& other)
{
    if (this == &other)
        return *this;
    m_PresetName = other.m_PresetName;
    m_fOffset = other.m_fOffset;
    m_StitchOffset = other.m_StitchOffset;
    SetStitchCount(other.m_StitchCount);
    return *this;
}

bool MultiStitchProperty::operator!=(const MultiStitchProperty& other) const
{
    return m_PresetName != other.m_PresetName || m_fOffset != other.m_fOffset ||
           m_StitchOffset != other.m_StitchOffset || m_StitchCount != other.m_StitchCount;
}

} // namespace Tessaline
