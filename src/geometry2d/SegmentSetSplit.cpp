// Splitting a segment set where the sewings of its two sides break at different places.

#include "geometry2d/SegmentSet.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"

#include <algorithm>
#include <map>

namespace Tessaline {

namespace {

constexpr const char* kSegmentSetSplitFile = "SegmentSetSplit";

Pattern* PatternOfShape(Shape2D* shape)
{
    if (auto* pattern = dynamic_cast<Pattern*>(shape))
        return pattern;
    return shape ? shape->GetParentPattern() : nullptr;
}

// Whether the alphas run monotonically away from the first one.
bool IsMonotonic(const std::vector<float>& alphas)
{
    bool rising = false;
    bool falling = false;
    for (size_t k = 1; k < alphas.size(); ++k) {
        rising = rising || alphas[k] > alphas[k - 1];
        falling = falling || alphas[k] < alphas[k - 1];
    }
    return !(rising && falling);
}

// The entry index of the break among the seam's alphas (see SplitSetWithSegment).
size_t BreakEntryIndex(const std::vector<float>& alphas, float alpha, bool byInterval,
                       bool reversed, size_t entryCount)
{
    if (byInterval) {
        tsAssert(IsMonotonic(alphas), kSegmentSetSplitFile, 1);
        size_t b = 0;
        for (size_t k = 1; k < alphas.size(); ++k) {
            const float low = std::min(alphas[k - 1], alphas[k]);
            const float high = std::max(alphas[k - 1], alphas[k]);
            if (low < alpha && alpha < high)
                b = k;
        }
        return reversed ? entryCount - b : b;
    }
    const auto found = std::find(alphas.begin(), alphas.end(), alpha);
    tsAssert(found != alphas.end(), kSegmentSetSplitFile, 2);
    const size_t b = found == alphas.end() ? 0 : size_t(found - alphas.begin());
    return reversed ? entryCount - 1 - b : b;
}

// A full copy of an entry: its point, index and flags, its alpha and its place for mesh.
UBPOnSegment* CopyEntry(const UBPOnSegment* entry)
{
    auto* copy = new UBPOnSegment(entry);
    copy->SetAlpha(entry->GetAlpha());
    copy->SetLengthParamForMesh(entry->GetLengthParamForMesh());
    return copy;
}

void KeepEntries(UBPOnSegmentList& from, size_t first, size_t last, UBPOnSegmentList& into)
{
    for (size_t i = first; i <= last && i < from.size(); ++i)
        into.push_back(CopyEntry(from[i]));
}

} // namespace

SegmentSet* SegmentSet::SplitSetWithSegment(float ratio, float alpha, bool sameDirection,
                                            bool forMesh, bool byInterval, bool referenceDirection,
                                            const std::vector<float>& alphas, UBP* ubp)
{
    // A break by interval may not put a new point on ubp's own boundary shape.
    if (ubp && forMesh && byInterval)
        for (const Segment* s : *this)
            if (s->GetShape() && s->GetShape()->IsBoundary() && s->GetShape() == ubp->GetShape())
                return nullptr;

    auto* result = new SegmentSet();
    std::map<Pattern*, UBP*> ubpForPattern;
    if (ubp)
        ubpForPattern[PatternOfShape(ubp->GetShape())] = ubp;
    const bool ascending = alphas.size() >= 2 && alphas[1] > alphas[0];
    size_t previousEntries = 0;
    bool first = true;
    for (Segment* s : *this) {
        const bool same = s->GetDirection() == sameDirection;
        const float start = s->GetStartLengthParam(forMesh);
        const float end = s->GetEndLengthParam(forMesh);
        const float cut = start + (end - start) * (same ? ratio : 1.0f - ratio);
        const float length = s->GetLength(false);
        const float density = length > 0.0f ? float(s->GetBoundaryPointCount()) / length : 0.0f;
        auto* n =
            new Segment(same ? cut : start, same ? end : cut, s->GetDirection(), s->GetPattern(),
                        s->GetShape(), nullptr, forMesh, s->IsOutSide(), density);

        if (forMesh) {
            n->SetLine(s->GetLine());
            UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
            const bool reversed = s->GetDirection() != referenceDirection;
            const size_t b = BreakEntryIndex(alphas, alpha, byInterval, reversed, entries.size());
            if (byInterval) {
                UBP* point = nullptr;
                const vec2 at = s->GetPositionFromLengthParamForMesh(cut);
                Pattern* pattern = s->GetPattern();
                if (ubp && ubpForPattern.count(pattern))
                    point = ubpForPattern[pattern];
                if (!point && pattern) {
                    point = pattern->GetUBPList().Add(at, s->GetShape(), n);
                    if (ubp)
                        ubpForPattern[pattern] = point;
                }
                tsAssert(point != nullptr, kSegmentSetSplitFile, 3);
                tsAssert(b > 0 && b < entries.size(), kSegmentSetSplitFile, 4);
                if (point && b > 0 && b < entries.size()) {
                    point->SetSplited(true);
                    point->SetOutSide(s->IsOutSide());
                    auto* entry = new UBPOnSegment(point, true);
                    entry->SetLengthParamForMesh(cut);
                    entries.insert(entries.begin() + long(b), entry);
                    const UBP* before = entries[b - 1]->GetRealUBP();
                    const UBP* after = entries[b + 1]->GetRealUBP();
                    point->SetOnLine(before && after && before->IsOnLine() && after->IsOnLine());
                    entry->SetAlpha(alpha);
                }
            } else {
                tsAssert(b > 0 && b + 1 < entries.size(), kSegmentSetSplitFile, 5);
            }
            entries.UpdateIndex();
            UBPOnSegmentList kept;
            const size_t last = entries.empty() ? 0 : entries.size() - 1;
            const bool newTakesTail = ascending == (s->GetDirection() == referenceDirection);
            if (newTakesTail) {
                KeepEntries(entries, b, last, n->GetUBPOnSegmentList());
                KeepEntries(entries, 0, b, kept);
            } else {
                KeepEntries(entries, 0, b, n->GetUBPOnSegmentList());
                KeepEntries(entries, b, last, kept);
            }
            entries.DeleteAll(true);
            entries.assign(kept.begin(), kept.end());
            kept.SetOwnsElements(false);
        }
        result->insert(n);

        SegmentList& outline = s->GetShape()->GetSegmentList();
        const uint32_t at = outline.GetSegmentIndex(s);
        tsAssert(at != 0xFFFFFFFFu, kSegmentSetSplitFile, 6);
        if (at == 0xFFFFFFFFu) {
            delete n;
            result->erase(n);
            continue;
        }
        if (same) {
            outline.insert(outline.begin() + long(at) + 1, n);
            s->SetEndLengthParam(cut, forMesh);
        } else {
            outline.insert(outline.begin() + long(at), n);
            s->SetStartLengthParam(cut, forMesh);
        }
        if (!forMesh)
            s->SetBoundaryPointCount(unsigned(density * s->GetLength(false)));
        tsAssert(first || s->GetUBPOnSegmentList().size() == previousEntries, kSegmentSetSplitFile,
                 7);
        previousEntries = s->GetUBPOnSegmentList().size();
        first = false;
    }
    return result;
}

} // namespace Tessaline
