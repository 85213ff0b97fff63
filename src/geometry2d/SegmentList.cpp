#include "geometry2d/SegmentList.h"

#include "geometry2d/LineList.h"
#include "meshing/UBP.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

uint32_t SegmentList::GetSegmentIndex(const Segment* segment) const
{
    const auto it = std::find(begin(), end(), segment);
    return it == end() ? 0xFFFFFFFFu : uint32_t(it - begin());
}

bool SegmentList::IsAdjacent(const Segment* a, const Segment* b) const
{
    if (empty() || !a || !b)
        return false;
    const uint32_t ia = GetSegmentIndex(a);
    const uint32_t ib = GetSegmentIndex(b);
    if (ia == 0xFFFFFFFFu || ib == 0xFFFFFFFFu)
        return false;
    const uint32_t n = uint32_t(size());
    return (ia + 1) % n == ib || (ib + 1) % n == ia;
}

bool SegmentList::HasLine(const Line* line) const
{
    return std::any_of(begin(), end(), [line](const Segment* s) { return s->GetLine() == line; });
}

uint32_t SegmentList::GetSegmentIndexWithParametricLineAlpha(const ParametricLine* line,
                                                             float alpha) const
{
    float start = 0.0f, end = 0.0f;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i]->ComputeOverlapWithParametricLine(line, alpha, start, end))
            return uint32_t(i);
    return 0xFFFFFFFFu;
}

bool SegmentList::IsCrossingAtUBP(const Segment* segment, const UBP* ubp) const
{
    if (GetSegmentIndex(segment) != 0xFFFFFFFFu)
        return false;
    std::vector<UBP*> shared;
    for (const Segment* s : *this) {
        s->GetSharingUBPListOnConsecutiveSegment(segment, false, shared);
        if (std::find(shared.begin(), shared.end(), ubp) != shared.end())
            return true;
    }
    return false;
}

unsigned SegmentList::GetNumberOfConsecutiveSegmentsInTheSameLine(int i) const
{
    const size_t n = size();
    if (n <= 1)
        return 1;
    const auto at = [&](size_t k) { return (*this)[k % n]; };
    const size_t first = size_t(i) % n;
    if (at(first + 1) == at(first))
        return 1;
    const Line* const line = at(first)->GetLine();
    unsigned count = 1;
    for (size_t k = first + 1;; ++k) {
        const Segment* const looked = at(k);
        if (looked->GetLine() != line)
            return count;
        const Shape2D* const shape = looked->GetShape();
        if (shape && shape->GetLineList().size() == 1 && shape->GetLineList().IsClosed())
            return count;
        if (count + 1 >= n || at(k + 1) == looked)
            return count + 1;
        ++count;
    }
}

bool SegmentList::IsSuperSet(const SegmentList& other) const
{
    return std::all_of(other.begin(), other.end(),
                       [this](const Segment* s) { return GetSegmentIndex(s) != 0xFFFFFFFFu; });
}

SegmentList::iterator SegmentList::EraseSegment(iterator it, bool forMesh)
{
    const float start = (*it)->GetStartLengthParam(forMesh);
    delete *it;
    it = erase(it);
    if (empty())
        return it;
    if (it == end())
        back()->SetEndLengthParam(1.0f, forMesh);
    else
        (*it)->SetStartLengthParam(start, forMesh);
    return it;
}

} // namespace Tessaline
