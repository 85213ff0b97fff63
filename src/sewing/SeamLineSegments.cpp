// SeamLine: the covered outline segments, the alphas of their boundary points along the
// seam, the links between the boundary points of the two sides and the mesh point indices.
#include "sewing/SeamLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "shape/Shape2D.h"

#include <cmath>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kSeamLineSegmentsFile = "SeamLineSegments.cpp";

// The placements of a segment in seam order.
std::vector<UBPOnSegment*> PlacementsInSeamOrder(Segment* segment, bool direction)
{
    UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
    std::vector<UBPOnSegment*> ordered(list.begin(), list.end());
    if (!direction)
        std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

// Every placement of every segment except each segment's seam-end one, in seam order.
std::vector<UBPOnSegment*> PlacementsBeforeSeamEnds(const std::vector<Segment*>& segments,
                                                    bool direction)
{
    std::vector<UBPOnSegment*> out;
    for (Segment* segment : segments) {
        std::vector<UBPOnSegment*> ordered = PlacementsInSeamOrder(segment, direction);
        if (!ordered.empty())
            ordered.pop_back();
        out.insert(out.end(), ordered.begin(), ordered.end());
    }
    return out;
}

// The real boundary points along a seam line, each once: the placements before each
// segment's seam end, then the last segment's seam end.
std::vector<UBP*> RealUBPsAlongSeam(const std::vector<Segment*>& segments, bool direction)
{
    std::vector<UBP*> out;
    if (segments.empty())
        return out;
    for (UBPOnSegment* placement : PlacementsBeforeSeamEnds(segments, direction))
        out.push_back(placement->GetRealUBP());
    const std::vector<UBPOnSegment*> last = PlacementsInSeamOrder(segments.back(), direction);
    if (!last.empty())
        out.push_back(last.back()->GetRealUBP());
    return out;
}

float RealDistance(const UBP* a, const UBP* b)
{
    const vec2 d = b->GetRealPosition() - a->GetRealPosition();
    return std::sqrt(dot(d, d));
}

// Gives the unset points of B (those not on A) alphas by path length between the nearest set
// points before and after them.
void InterpolateUnsharedAlphas(const std::vector<UBP*>& b, const std::set<const UBP*>& onA)
{
    size_t p = 0;
    while (p < b.size()) {
        size_t q = p + 1;
        while (q < b.size() && !onA.count(b[q]))
            ++q;
        if (q == b.size())
            return;
        float total = 0.0f;
        for (size_t i = p; i < q; ++i)
            total += RealDistance(b[i], b[i + 1]);
        float along = 0.0f;
        for (size_t i = p + 1; i < q; ++i) {
            along += RealDistance(b[i - 1], b[i]);
            const float f = total > 0.0f ? along / total : 0.0f;
            b[i]->SetAlpha(f * b[q]->GetAlpha() + (1.0f - f) * b[p]->GetAlpha());
        }
        p = q;
    }
}

// For each point but the last: whether it is missing on the other side, and its alpha.
void AppendSplitAndAlpha(const std::vector<UBP*>& points, const std::set<const UBP*>& other,
                         std::vector<bool>& split, std::vector<float>& alpha)
{
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (i > 0)
            tsAssert(points[i] != points[i - 1] &&
                         points[i]->GetAlpha() != points[i - 1]->GetAlpha(),
                     kSeamLineSegmentsFile, __LINE__);
        split.push_back(!other.count(points[i]));
        alpha.push_back(points[i]->GetAlpha());
    }
}

float PlacementDistance(const UBPOnSegment* a, const UBPOnSegment* b)
{
    const vec2 d = b->GetUBPPosition() - a->GetUBPPosition();
    return std::sqrt(dot(d, d));
}

// Path length over the placements from index first to index last.
float PathLength(const std::vector<UBPOnSegment*>& placements, size_t first, size_t last)
{
    float length = 0.0f;
    for (size_t i = first; i < last; ++i)
        length += PlacementDistance(placements[i], placements[i + 1]);
    return length;
}

} // namespace

std::vector<Segment*> SeamLine::ScanCoveredSegments(bool forMesh) const
{
    std::vector<Segment*> covered;
    const Shape2D* shape = GetConstShape2D();
    tsAssert(shape != nullptr, kSeamLineSegmentsFile, __LINE__);
    if (!shape)
        return covered;
    const SegmentList& segments = shape->GetSegmentList();
    const float first = GetOutlineFirstLengthParam(forMesh);
    size_t begin = 0;
    while (begin < segments.size() && segments[begin]->GetStartLengthParam(forMesh) != first)
        ++begin;
    tsAssert(begin < segments.size(), kSeamLineSegmentsFile, __LINE__);
    if (begin == segments.size())
        return covered;
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment* segment = segments[(begin + i) % segments.size()];
        if (!IsInside(segment->GetStartLengthParam(forMesh), segment->GetEndLengthParam(forMesh),
                      forMesh))
            continue;
        if (GetDirection())
            covered.push_back(segment);
        else
            covered.insert(covered.begin(), segment);
    }
    return covered;
}

void SeamLine::MakeSegmentList(bool forMesh)
{
    m_SegmentList = ScanCoveredSegments(forMesh);
    tsAssert(!m_SegmentList.empty(), kSeamLineSegmentsFile, __LINE__);
}

void SeamLine::GetSegmentSetList(SegmentSetList* out, bool forMesh) const
{
    if (!out)
        return;
    // The sets belong to the segment model; the list only names them.
    out->SetOwnsElements(false);
    out->clear();
    for (Segment* segment : ScanCoveredSegments(forMesh)) {
        tsAssert(segment->GetSegmentSet() != nullptr, kSeamLineSegmentsFile, __LINE__);
        if (segment->GetSegmentSet())
            out->push_back(segment->GetSegmentSet());
    }
    tsAssert(!out->empty(), kSeamLineSegmentsFile, __LINE__);
}

void SeamLine::GetSegmentSplitAndNewList(std::vector<bool>* split, std::vector<bool>* isNew,
                                         bool forMesh) const
{
    if (!split || !isNew)
        return;
    split->clear();
    isNew->clear();
    for (Segment* segment : ScanCoveredSegments(forMesh)) {
        tsAssert(segment->GetSegmentSet() != nullptr, kSeamLineSegmentsFile, __LINE__);
        const std::vector<UBPOnSegment*> ordered = PlacementsInSeamOrder(segment, GetDirection());
        if (ordered.empty())
            continue;
        split->push_back(ordered.front()->IsSplited());
        isNew->push_back(ordered.front()->IsNewAdded());
    }
    tsAssert(!isNew->empty(), kSeamLineSegmentsFile, __LINE__);
}

void SeamLine::GetSegmentAlpha(std::vector<float>* out, bool fromBoundaryPoints) const
{
    if (!out)
        return;
    out->clear();
    if (fromBoundaryPoints) {
        for (Segment* segment : m_SegmentList) {
            const std::vector<UBPOnSegment*> ordered =
                PlacementsInSeamOrder(segment, GetDirection());
            if (!ordered.empty())
                out->push_back(ordered.front()->GetAlpha());
        }
    } else {
        GetSegmentAlpha2(out, false);
    }
    tsAssert(!out->empty(), kSeamLineSegmentsFile, __LINE__);
}

void SeamLine::GetSegmentAlpha2(std::vector<float>* out, bool forMesh) const
{
    if (!out)
        return;
    const float total = GetDiffLengthParam(forMesh);
    const float s0 = GetOutlineFirstLengthParam(forMesh);
    // The covered segments in outline order, from the outline-first point.
    std::vector<Segment*> covered = ScanCoveredSegments(forMesh);
    if (!GetDirection())
        std::reverse(covered.begin(), covered.end());
    std::vector<float> alphas;
    for (Segment* segment : covered) {
        if (GetDirection()) {
            alphas.push_back(GetDiffLengthParam(s0, segment->GetStartLengthParam(forMesh), true) /
                             total);
        } else {
            const float e =
                GetDiffLengthParam(s0, segment->GetEndLengthParam(forMesh), true) / total;
            alphas.insert(alphas.begin(), e == 0.0f ? 0.0f : 1.0f - e);
        }
    }
    out->insert(out->end(), alphas.begin(), alphas.end());
}

void SeamLine::UpdateLengthParamForMesh()
{
    tsAssert(!m_SegmentList.empty(), kSeamLineSegmentsFile, __LINE__);
    if (m_SegmentList.empty())
        return;
    const Segment* first = m_SegmentList.front();
    const Segment* last = m_SegmentList.back();
    if (GetDirection()) {
        SetStartLengthParamForMesh(first->GetStartLengthParam(true));
        SetEndLengthParamForMesh(last->GetEndLengthParam(true));
    } else {
        SetStartLengthParamForMesh(first->GetEndLengthParam(true));
        SetEndLengthParamForMesh(last->GetStartLengthParam(true));
    }
    tsAssert(IsValidSegmentList(), kSeamLineSegmentsFile, __LINE__);
}

void SeamLine::MakeMeshPointIndexList()
{
    m_MeshPointIndexList.clear();
    for (unsigned s = 0; s < m_SegmentList.size(); ++s) {
        const unsigned count = m_SegmentList[s]->GetMeshPointCount();
        for (unsigned k = 0; k < count; ++k) {
            const uint32_t index = GetSegmentMeshPointIndex(s, k);
            if (!m_MeshPointIndexList.empty() && m_MeshPointIndexList.back() == index) {
                // Only the joint with the previous segment repeats.
                tsAssert(k == 0, kSeamLineSegmentsFile, __LINE__);
                continue;
            }
            m_MeshPointIndexList.push_back(index);
        }
    }
}

void SeamLine::UpdateAlphaForUBPOnSegment(bool includeNew)
{
    tsAssert(!m_SegmentList.empty(), kSeamLineSegmentsFile, __LINE__);
    const float total = GetDiffLengthParam(true);
    const float start = GetLengthParamStart(true);
    const bool direction = GetDirection();
    for (Segment* segment : m_SegmentList) {
        UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
        const size_t n = list.size();
        float previous = -1.0f;
        bool havePrevious = false;
        for (size_t j = 0; j < n; ++j) {
            UBPOnSegment* placement = list[j];
            if (placement->IsNewAdded() && !includeNew)
                continue;
            const float at = placement->GetLengthParamForMesh();
            float diff = direction ? at - start : start - at;
            if (diff < 0.0f)
                diff += 1.0f;
            float e = total > 0.0f ? diff / total : 0.0f;
            // Zero away from the seam's start is its end seen through the wrap of a loop.
            const bool atSeamStartSide = direction ? j == 0 : j + 1 == n;
            if (e == 0.0f && !atSeamStartSide) {
                tsAssert(direction ? j + 1 == n : j == 0, kSeamLineSegmentsFile, __LINE__);
                e = 1.0f;
            }
            if (havePrevious)
                tsAssert(direction ? e > previous : e < previous, kSeamLineSegmentsFile, __LINE__);
            placement->SetAlpha(e);
            previous = e;
            havePrevious = true;
        }
    }
}

void SeamLine::UpdateAlphaForUBPOnSegmentFriends(SeamLine* other)
{
    if (!other)
        return;
    std::vector<UBPOnSegment*> mine;
    for (UBPOnSegment* p : PlacementsBeforeSeamEnds(m_SegmentList, GetDirection()))
        if (!p->IsNewAdded())
            mine.push_back(p);
    std::vector<UBPOnSegment*> theirs;
    for (UBPOnSegment* p : PlacementsBeforeSeamEnds(other->m_SegmentList, other->GetDirection()))
        if (!p->IsNewAdded())
            theirs.push_back(p);
    tsAssert(mine.size() == theirs.size(), kSeamLineSegmentsFile, __LINE__);
    const size_t count = std::min(mine.size(), theirs.size());
    for (size_t k = 0; k < count; ++k)
        theirs[k]->SetAlpha(mine[k]->GetAlpha());
    if (count > 0) {
        tsAssert(mine.front()->GetAlpha() == 0.0f, kSeamLineSegmentsFile, __LINE__);
        tsAssert(theirs.front()->GetAlpha() == 0.0f, kSeamLineSegmentsFile, __LINE__);
    }
    const std::vector<Segment*>& segments = other->m_SegmentList;
    const bool direction = other->GetDirection();
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        std::vector<UBPOnSegment*> earlier = PlacementsInSeamOrder(segments[i], direction);
        std::vector<UBPOnSegment*> later = PlacementsInSeamOrder(segments[i + 1], direction);
        if (earlier.empty() || later.empty())
            continue;
        if (earlier.back()->GetAlpha() == -1.0f && later.front()->GetAlpha() >= 0.0f)
            earlier.back()->SetAlpha(later.front()->GetAlpha());
    }
    if (!segments.empty()) {
        std::vector<UBPOnSegment*> last = PlacementsInSeamOrder(segments.back(), direction);
        if (!last.empty())
            last.back()->SetAlpha(1.0f);
    }
}

void SeamLine::UpdateAlphaForNewAddedPoint()
{
    std::vector<UBPOnSegment*> all;
    for (Segment* segment : m_SegmentList) {
        const std::vector<UBPOnSegment*> ordered = PlacementsInSeamOrder(segment, GetDirection());
        all.insert(all.end(), ordered.begin(), ordered.end());
    }
    for (size_t j = 0; j < all.size(); ++j) {
        if (!all[j]->IsNewAdded())
            continue;
        size_t prev = j;
        while (prev > 0 && all[prev - 1]->IsNewAdded())
            --prev;
        size_t next = j + 1;
        while (next < all.size() && all[next]->IsNewAdded())
            ++next;
        const bool bracketed = prev > 0 && next < all.size();
        tsAssert(bracketed, kSeamLineSegmentsFile, __LINE__);
        if (!bracketed)
            continue;
        --prev;
        const float a = PathLength(all, prev, j);
        const float b = PathLength(all, j, next);
        const float h = a + b > 0.0f ? a / (a + b) : 0.0f;
        tsAssert(h > 0.0f && h < 1.0f, kSeamLineSegmentsFile, __LINE__);
        const float alpha = h * all[next]->GetAlpha() + (1.0f - h) * all[prev]->GetAlpha();
        tsAssert(alpha >= all[j - 1]->GetAlpha(), kSeamLineSegmentsFile, __LINE__);
        all[j]->SetAlpha(alpha);
    }
    if (!all.empty()) {
        tsAssert(all.front()->GetAlpha() == 0.0f, kSeamLineSegmentsFile, __LINE__);
        tsAssert(all.back()->GetAlpha() == 1.0f, kSeamLineSegmentsFile, __LINE__);
    }
}

bool SeamLine::ConnectUBP(SeamLine* other)
{
    if (!other)
        return false;
    const std::vector<UBP*> a = RealUBPsAlongSeam(m_SegmentList, GetDirection());
    const std::vector<UBP*> b = RealUBPsAlongSeam(other->m_SegmentList, other->GetDirection());
    tsAssert(a.size() == b.size(), kSeamLineSegmentsFile, __LINE__);
    const size_t count = std::min(a.size(), b.size());
    if (count == 0)
        return false;
    bool first = false;
    bool last = false;
    for (size_t k = 0; k < count; ++k) {
        const bool connected = a[k]->ConnectUBP(b[k]);
        if (k == 0)
            first = connected;
        if (k + 1 == count)
            last = connected;
    }
    return first && last;
}

bool SeamLine::IsValidVirtualSeamLine()
{
    MakeSegmentList(true);
    std::vector<UBPOnSegment*> all;
    for (Segment* segment : m_SegmentList) {
        const std::vector<UBPOnSegment*> ordered = PlacementsInSeamOrder(segment, GetDirection());
        all.insert(all.end(), ordered.begin(), ordered.end());
    }
    for (size_t j = 1; j + 1 < all.size(); ++j)
        if (!all[j]->IsNewAdded())
            return false;
    return true;
}

void SeamLine::ClearAlphaForProximitySeamLine()
{
    for (Segment* segment : m_SegmentList)
        for (UBPOnSegment* placement : segment->GetUBPOnSegmentList())
            if (UBP* real = placement->GetRealUBP())
                real->SetAlpha(-1.0f);
}

void SeamLine::UpdateAlphaAndSplitForProximitySeamLine(SeamLine* other,
                                                       std::vector<bool>& splitThis,
                                                       std::vector<bool>& splitOther,
                                                       std::vector<float>& alphaThis,
                                                       std::vector<float>& alphaOther)
{
    if (!other)
        return;
    const std::vector<UBP*> a = RealUBPsAlongSeam(m_SegmentList, GetDirection());
    const std::vector<UBP*> b = RealUBPsAlongSeam(other->m_SegmentList, other->GetDirection());
    const bool sameEnds =
        !a.empty() && !b.empty() && a.front() == b.front() && a.back() == b.back();
    tsAssert(sameEnds, kSeamLineSegmentsFile, __LINE__);
    if (!sameEnds)
        return;
    float length = 0.0f;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        length += RealDistance(a[i], a[i + 1]);
    float along = 0.0f;
    for (size_t i = 1; i < a.size(); ++i) {
        along += RealDistance(a[i - 1], a[i]);
        a[i]->SetAlpha(length > 0.0f ? along / length : 0.0f);
    }
    a.front()->SetAlpha(0.0f);
    a.back()->SetAlpha(1.0f);
    const std::set<const UBP*> onA(a.begin(), a.end());
    const std::set<const UBP*> onB(b.begin(), b.end());
    InterpolateUnsharedAlphas(b, onA);
    AppendSplitAndAlpha(a, onB, splitThis, alphaThis);
    AppendSplitAndAlpha(b, onA, splitOther, alphaOther);
}

void SeamLine::CorrectUOSNew()
{
    MakeSegmentList(false);
    for (Segment* segment : m_SegmentList) {
        UBPOnSegmentList& list = segment->GetUBPOnSegmentList();
        if (list.size() < 3)
            continue;
        for (size_t j = 1; j + 1 < list.size(); ++j)
            list[j]->SetAddedByProximity(true);
    }
}

} // namespace Tessaline
