#include "fabric/GrainLineInfoList.h"

#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

GrainLineInfoList::GrainLineInfoList()
    : m_GrainLineInfoList(
          std::max(1u, (Library::HasInstance() ? Library::GetInstance()->GetColorWayCount() : 1u)))
{
}

unsigned int GrainLineInfoList::CurrentIndex() const
{
    const unsigned int current =
        Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
    return current < m_GrainLineInfoList.size() ? current : 0;
}

GrainLineInfo GrainLineInfoList::GetGrainLineInfo() const
{
    return GetGrainLineInfo(CurrentIndex());
}

GrainLineInfo GrainLineInfoList::GetGrainLineInfo(unsigned int index) const
{
    return index < m_GrainLineInfoList.size() ? m_GrainLineInfoList[index] : GrainLineInfo();
}

void GrainLineInfoList::SetGrainLineInfo(const GrainLineInfo& info)
{
    if (m_GrainLineInfoList.empty())
        m_GrainLineInfoList.push_back(info);
    else
        m_GrainLineInfoList[CurrentIndex()] = info;
}

void GrainLineInfoList::InsertGrainLineInfo(unsigned int index, const GrainLineInfo& info)
{
    const auto position =
        m_GrainLineInfoList.begin() + std::min<std::size_t>(index, m_GrainLineInfoList.size());
    m_GrainLineInfoList.insert(position, info);
}

void GrainLineInfoList::EraseGrainLineInfo(unsigned int index)
{
    if (index < m_GrainLineInfoList.size())
        m_GrainLineInfoList.erase(m_GrainLineInfoList.begin() + index);
}

} // namespace Tessaline
