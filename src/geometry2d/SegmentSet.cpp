#include "geometry2d/SegmentSet.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "pattern/Pattern.h"

#include <algorithm>
#include <cfloat>

namespace Tessaline {

namespace {
constexpr const char* kSegmentSetFile = "SegmentSet";
// Boundary points are never spaced closer than this along the shortest member (mm).
constexpr float kMinimumBoundaryPointSpacing = 0.8f;
} // namespace

SegmentSet::SegmentSet(Segment* segment)
{
    insert(segment);
    segment->SetSegmentSet(this);
}

bool SegmentSet::HasSegmentWithShape(const Shape2D* shape) const
{
    return std::any_of(begin(), end(),
                       [shape](const Segment* s) { return s->GetShape() == shape; });
}

bool SegmentSet::IsBoundary(const Pattern* pattern) const
{
    return std::any_of(begin(), end(), [pattern](const Segment* s) {
        return s->GetPattern() == pattern && s->GetShape() && s->GetShape()->IsBoundary();
    });
}

void SegmentSet::ComputeBoundaryPointCount()
{
    tsAssert(!empty(), kSegmentSetFile, 1);
    const auto isPiping = [](const Segment* s) {
        return s->GetPattern() && s->GetPattern()->IsPipingPattern();
    };
    const bool allPiping = std::all_of(begin(), end(), isPiping);
    unsigned largest = 0;
    float shortest = FLT_MAX;
    for (const Segment* s : *this) {
        if (!allPiping && isPiping(s))
            continue;
        largest = std::max(largest, s->GetBoundaryPointCount());
        shortest = std::min(shortest, s->GetLength(false));
    }
    unsigned count = largest;
    if (shortest / float(largest + 1) < kMinimumBoundaryPointSpacing)
        count = unsigned(shortest / kMinimumBoundaryPointSpacing);
    for (Segment* s : *this)
        s->SetBoundaryPointCount(count);
}

SegmentSet* SegmentSetList::FindSegmentSet(Segment* segment) const
{
    for (SegmentSet* set : *this)
        if (set->HasSegment(segment))
            return set;
    return nullptr;
}

bool SegmentSetList::HasCommonSegmentSet(const SegmentSetList& other) const
{
    return std::any_of(begin(), end(), [&other](const SegmentSet* set) {
        return std::find(other.begin(), other.end(), set) != other.end();
    });
}

void SegmentSetList::UnionSegmentSet(SegmentSet* a, SegmentSet* b, bool sameDirection)
{
    tsAssert(a != b, kSegmentSetFile, 2);
    if (a == b)
        return;
    SegmentSet* const target = a->empty() ? a : (*a->begin())->GetSegmentSet();
    for (Segment* s : *b) {
        s->SetSegmentSet(target);
        a->insert(s);
        if (!sameDirection)
            s->SetDirection(!s->GetDirection());
    }
    *b = *a;
    const Segment* previous = nullptr;
    for (const Segment* s : *a) {
        if (previous)
            tsAssert(previous->GetUBPOnSegmentList().size() == s->GetUBPOnSegmentList().size(),
                     kSegmentSetFile, 3);
        previous = s;
    }
}

} // namespace Tessaline
