#include "fabric/GrainLineInfoList.h"

#include "core/files/RawFields.h"
#include "core/system/Assertion.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <algorithm>

namespace Tessaline {

namespace {

unsigned int RegistryColourwayCount()
{
    return Library::HasInstance() ? std::max(1u, Library::GetInstance()->GetColorWayCount()) : 1u;
}

} // namespace

GrainLineInfoList::GrainLineInfoList()
{
    Initialize();
}

GrainLineInfoList::~GrainLineInfoList() = default;

void GrainLineInfoList::Initialize()
{
    m_GrainLineInfoList.assign(RegistryColourwayCount(), GrainLineInfo());
}

unsigned int GrainLineInfoList::CurrentIndex() const
{
    return Library::HasInstance() ? Library::GetInstance()->GetCurrentCoordinationIndex() : 0u;
}

GrainLineInfo& GrainLineInfoList::GetGrainLineInfo(unsigned int index)
{
    if (m_GrainLineInfoList.empty())
        m_GrainLineInfoList.emplace_back();
    return index < m_GrainLineInfoList.size() ? m_GrainLineInfoList[index]
                                              : m_GrainLineInfoList.front();
}

const GrainLineInfo& GrainLineInfoList::GetConstGrainLineInfo(unsigned int index) const
{
    static const GrainLineInfo kDefault;
    if (m_GrainLineInfoList.empty())
        return kDefault;
    return index < m_GrainLineInfoList.size() ? m_GrainLineInfoList[index]
                                              : m_GrainLineInfoList.front();
}

GrainLineInfo& GrainLineInfoList::GetGrainLineInfo()
{
    return GetGrainLineInfo(CurrentIndex());
}

const GrainLineInfo& GrainLineInfoList::GetConstGrainLineInfo() const
{
    return GetConstGrainLineInfo(CurrentIndex());
}

void GrainLineInfoList::Update()
{
    const GrainLineInfo current = GetConstGrainLineInfo();
    for (GrainLineInfo& entry : m_GrainLineInfoList)
        entry = current;
}

void GrainLineInfoList::InsertGrainLineInfo(unsigned int index, const GrainLineInfo& info)
{
    tsAssert(index <= m_GrainLineInfoList.size(), __FILE__, __LINE__);
    m_GrainLineInfoList.insert(m_GrainLineInfoList.begin() + index, info);
}

void GrainLineInfoList::EraseGrainLineInfo(unsigned int index)
{
    if (index < m_GrainLineInfoList.size())
        m_GrainLineInfoList.erase(m_GrainLineInfoList.begin() + index);
}

void GrainLineInfoList::Copy(const GrainLineInfoList& other)
{
    const unsigned int count = RegistryColourwayCount();
    FillToColourwayCount();
    for (unsigned int c = 0; c < count; ++c)
        m_GrainLineInfoList[c] = other.GetConstGrainLineInfo(c);
}

bool GrainLineInfoList::IsEqual(const GrainLineInfoList& other) const
{
    tsAssert(m_GrainLineInfoList.size() == other.m_GrainLineInfoList.size(), __FILE__, __LINE__);
    return std::equal(m_GrainLineInfoList.begin(), m_GrainLineInfoList.end(),
                      other.m_GrainLineInfoList.begin(), other.m_GrainLineInfoList.end(),
                      [](const GrainLineInfo& a, const GrainLineInfo& b) { return a.IsEqual(b); });
}

void GrainLineInfoList::FillToColourwayCount()
{
    const unsigned int count = RegistryColourwayCount();
    if (m_GrainLineInfoList.empty())
        m_GrainLineInfoList.emplace_back();
    while (m_GrainLineInfoList.size() < count)
        m_GrainLineInfoList.push_back(m_GrainLineInfoList.front());
    m_GrainLineInfoList.resize(count);
}

void GrainLineInfoList::Save(TSVariantList& list) const
{
    for (const GrainLineInfo& entry : m_GrainLineInfoList) {
        TSVariantMap map;
        entry.Save(map);
        list.appendVal(std::move(map));
    }
}

void GrainLineInfoList::Load(const TSVariantList& list, unsigned int version)
{
    m_GrainLineInfoList.clear();
    const unsigned int count = RegistryColourwayCount();
    for (const TSVariant& value : list) {
        if (m_GrainLineInfoList.size() == count)
            break;
        GrainLineInfo entry;
        TSVariantMap map;
        if (value.toMap(map))
            entry.Load(map, version);
        m_GrainLineInfoList.push_back(entry);
    }
    FillToColourwayCount();
}

bool GrainLineInfoList::Save(FILE* file) const
{
    if (!WriteRawField(file, static_cast<unsigned int>(m_GrainLineInfoList.size())))
        return false;
    return std::all_of(m_GrainLineInfoList.begin(), m_GrainLineInfoList.end(),
                       [file](const GrainLineInfo& entry) { return entry.Save(file); });
}

bool GrainLineInfoList::Load(FILE* file, unsigned int version)
{
    m_GrainLineInfoList.clear();
    const unsigned int count = RegistryColourwayCount();
    unsigned int stored = 0;
    bool complete = ReadRawField(file, stored);
    // Every stored entry is read over, so the stream ends behind the record; only the
    // first placements of the colourways are kept.
    for (unsigned int i = 0; complete && i < stored; ++i) {
        GrainLineInfo entry;
        complete = entry.Load(file, version);
        if (complete && m_GrainLineInfoList.size() < count)
            m_GrainLineInfoList.push_back(entry);
    }
    if (!complete)
        m_GrainLineInfoList.clear();
    FillToColourwayCount();
    return complete;
}

} // namespace Tessaline
