#include "meshing/UBPOnSegment.h"

#include "core/system/Assertion.h"
#include "mathsim/GeometryClosestPoints.h"
#include "meshing/UBP.h"

#include <cfloat>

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

namespace {

// Distance from p to the closest point of the span from a to b (ends included).
float DistanceToSpan(const vec2& a, const vec2& b, const vec2& p)
{
    float t = 0.0f;
    const vec2 onLine = GetClosestPositionOnLine(a, b, p, t);
    const vec2 closest = !(t > 0.0f) ? a : (t >= 1.0f ? b : onLine);
    return (closest - p).norm();
}

} // namespace

size_t UBPOnSegmentList::GetClosestUOSIndex(const UBP* ubp, size_t first, size_t last) const
{
    tsAssert(last < size(), "Source/PatternEditor/UBPOnSegmentList", 66);
    if (first >= last || last >= size())
        return last;
    const vec2& p = ubp->GetRealPosition();
    size_t closest = first;
    float best = FLT_MAX;
    for (size_t i = first; i < last; ++i) {
        const float d =
            DistanceToSpan((*this)[i]->GetUBPPosition(), (*this)[i + 1]->GetUBPPosition(), p);
        if (d < best) {
            best = d;
            closest = i;
        }
    }
    return closest;
}

size_t UBPOnSegmentList::Insert(UBP* ubp, size_t first, size_t last)
{
    const size_t k = GetClosestUOSIndex(ubp, first, last);
    insert(begin() + std::ptrdiff_t(k + 1), new UBPOnSegment(ubp, true));
    return k + 1;
}

bool UBPOnSegmentList::IsDuplicated(const vec2& position, int& index, float /*tolerance*/) const
{
    float best = FLT_MAX;
    for (size_t i = 1; i < size(); ++i) {
        const float d = DistanceToSpan((*this)[i - 1]->GetUBPPosition(),
                                       (*this)[i]->GetUBPPosition(), position);
        if (d < best) {
            best = d;
            index = int(i);
        }
    }
    return size() >= 2;
}

} // namespace Tessaline
