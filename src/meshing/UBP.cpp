#include "meshing/UBP.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <iterator>

namespace Tessaline {

UBP::UBP()
{
    Init();
}

UBP::UBP(const vec2& position, Shape2D* shape, Segment* /*segment*/)
{
    Init();
    m_Position = position;
    m_pShape = shape;
    m_bOnLine = shape && shape->IsBoundary();
    MakeRealUBP();
}

void UBP::Init()
{
    m_pImmediateUBP = nullptr;
    m_bOutSide = false;
    m_bOnLine = false;
    m_bConnected = false;
    m_bSplited = false;
    m_bValid = false;
    m_Position = vec2(0.0f, 0.0f);
    m_pShape = nullptr;
    m_ProximateEntries.clear();
    m_fAlpha = -1.0f;
    m_pPrev = nullptr;
    m_pNext = nullptr;
    m_MergedUBPs.insert(this);
}

UBP* UBP::GetRealUBP()
{
    UBP* point = this;
    while (point->m_pImmediateUBP && point->m_pImmediateUBP != point)
        point = point->m_pImmediateUBP;
    return point;
}

const UBP* UBP::GetRealUBP() const
{
    return const_cast<UBP*>(this)->GetRealUBP();
}

uint32_t UBP::GetIndex() const
{
    return GetRealUBP()->m_Index;
}

const vec2& UBP::GetRealPosition() const
{
    return GetRealUBP()->m_Position;
}

void UBP::SetPosition(const vec2& position)
{
    GetRealUBP()->m_Position = position;
}

bool UBP::IsValid() const
{
    if (!IsReal())
        return false;
    if (m_bOutSide && !m_bOnLine)
        return false;
    return m_bValid;
}

bool UBP::IsBoundary() const
{
    return m_pShape && m_pShape->IsBoundary();
}

void UBP::SetImmediateUBP(UBP* other)
{
    UBP* const real = other->GetRealUBP();
    UBP* const involved[] = {this, m_pImmediateUBP, other, real};
    const bool onLine = std::any_of(std::begin(involved), std::end(involved),
                                    [](const UBP* p) { return p && p->m_bOnLine; });
    if (onLine)
        for (UBP* p : involved)
            if (p)
                p->m_bOnLine = true;
    m_pImmediateUBP = real;
    m_bSplited = true;
    real->m_bSplited = true;
    real->m_MergedUBPs.insert(m_MergedUBPs.begin(), m_MergedUBPs.end());
}

bool UBP::IsAdjacent(const UBP* other) const
{
    tsAssert(other != nullptr, "Source/PatternEditor/UBP", 215);
    if (!other)
        return false;
    const UBP* const a = GetRealUBP();
    const UBP* const b = other->GetRealUBP();
    const auto touches = [](const UBP* group, const UBP* target) {
        for (const UBP* member : group->m_MergedUBPs) {
            if (member->m_pNext && member->m_pNext->GetRealUBP() == target)
                return true;
            if (member->m_pPrev && member->m_pPrev->GetRealUBP() == target)
                return true;
        }
        return false;
    };
    return touches(a, b) || touches(b, a);
}

bool UBP::ConnectUBP(UBP* other)
{
    if (other == this)
        return true;
    if (IsAdjacent(other) || (IsBoundary() && other->IsBoundary()))
        return false;
    m_bConnected = true;
    other->m_bConnected = true;
    if (IsBoundary() && !other->IsBoundary())
        other->SetImmediateUBP(this);
    else
        SetImmediateUBP(other);
    return true;
}

UBP* UBP::ComputePreNext(Segment* segment)
{
    UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
    entries.UpdateIndex();
    const size_t k = entries.GetClosestUOSIndex(this, 0, entries.size() - 1);
    m_pPrev = entries[k]->GetUBP();
    m_pNext = entries[k + 1]->GetUBP();
    return m_pNext;
}

void UBP::AddProximateUBPOnSegment(UBPOnSegment* entry)
{
    if (std::find(m_ProximateEntries.begin(), m_ProximateEntries.end(), entry) ==
        m_ProximateEntries.end())
        m_ProximateEntries.push_back(entry);
}

void UBP::TakeOverRealUBP(const UBP& former)
{
    m_Position = former.m_Position;
    m_Index = former.m_Index;
    m_bValid = former.m_bValid;
    m_bOutSide = former.m_bOutSide;
    m_bOnLine = m_bOnLine || former.m_bOnLine;
    m_bSplited = former.m_bSplited;
    m_bConnected = former.m_bConnected;
    m_fAlpha = former.m_fAlpha;
    m_MergedUBPs.insert(former.m_MergedUBPs.begin(), former.m_MergedUBPs.end());
    MakeRealUBP();
}

void UBP::ForgetRemoved(const std::set<const UBP*>& gone,
                        const std::set<const UBPOnSegment*>& goneEntries)
{
    for (auto it = m_MergedUBPs.begin(); it != m_MergedUBPs.end();)
        it = gone.count(*it) ? m_MergedUBPs.erase(it) : std::next(it);
    m_ProximateEntries.erase(std::remove_if(m_ProximateEntries.begin(), m_ProximateEntries.end(),
                                            [&goneEntries](const UBPOnSegment* entry) {
                                                return goneEntries.count(entry) != 0;
                                            }),
                             m_ProximateEntries.end());
    if (gone.count(m_pPrev))
        m_pPrev = nullptr;
    if (gone.count(m_pNext))
        m_pNext = nullptr;
    tsAssert(!gone.count(m_pImmediateUBP), "Source/PatternEditor/UBP", 216);
}

} // namespace Tessaline
