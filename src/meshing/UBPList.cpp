#include "meshing/UBPList.h"

#include "meshing/UBPOnSegment.h"

namespace Tessaline {

namespace {
constexpr float kUBPMergeTolerance = 0.001f;
} // namespace

UBP* UBPList::Add(const vec2& position, Shape2D* shape, Segment* segment)
{
    UBPOnSegmentList none;
    none.SetOwnsElements(false);
    UBP* stored = nullptr;
    UBP* const found = GetClosest(none, stored, position, kUBPMergeTolerance);
    UBP* const point = new UBP(position, shape, segment);
    point->SetIndex(uint32_t(size()));
    push_back(point);
    if (found)
        point->SetImmediateUBP(found->GetRealUBP());
    return point;
}

UBP* UBPList::GetClosest(const UBPOnSegmentList& entries, UBP*& out, const vec2& position,
                         float tolerance) const
{
    out = nullptr;
    UBP* result = nullptr;
    float best = 3.4028235e38f;
    for (const UBPOnSegment* entry : entries) {
        const float d = (entry->GetUBPPosition() - position).norm();
        if (d <= tolerance && d < best) {
            best = d;
            result = entry->GetRealUBP();
            out = entry->GetUBP();
        }
    }
    if (result)
        return result;
    for (UBP* point : *this) {
        if (!point->IsReal())
            continue;
        const float d = (point->GetPosition() - position).norm();
        if (d <= tolerance && d < best) {
            best = d;
            result = point;
            out = point;
        }
    }
    return result;
}

void UBPList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        (*this)[i]->SetIndex(uint32_t(i));
}

} // namespace Tessaline
