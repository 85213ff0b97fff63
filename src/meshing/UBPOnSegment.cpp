#include "meshing/UBPOnSegment.h"

#include "meshing/UBP.h"

namespace Tessaline {

UBPOnSegment::UBPOnSegment(UBP* ubp, bool newAdded) : m_pUBP(ubp), m_bNewAdded(newAdded)
{
    if (ubp)
        ubp->SetSplited(newAdded);
}

UBPOnSegment::UBPOnSegment(const UBPOnSegment* other)
    : m_pUBP(other->m_pUBP), m_bNewAdded(other->m_bNewAdded), m_Index(other->m_Index)
{
}

UBP* UBPOnSegment::GetRealUBP() const
{
    return m_pUBP ? m_pUBP->GetRealUBP() : nullptr;
}

uint32_t UBPOnSegment::GetUBPIndex() const
{
    return GetRealUBP()->GetIndex();
}

const vec2& UBPOnSegment::GetUBPPosition() const
{
    return GetRealUBP()->GetPosition();
}

bool UBPOnSegment::IsSplited() const
{
    return GetRealUBP()->IsSplited();
}

void UBPOnSegment::SetSplited(bool splited)
{
    GetRealUBP()->SetSplited(splited);
}

void UBPOnSegment::SetAddedByProximity(bool added)
{
    m_bNewAdded = added;
    if (added)
        SetSplited(true);
}

UBPOnSegment* UBPOnSegmentList::Add(UBP* ubp, bool newAdded)
{
    push_back(new UBPOnSegment(ubp, newAdded));
    return back();
}

void UBPOnSegmentList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        (*this)[i]->SetIndex(unsigned(i));
}

} // namespace Tessaline
