// The shape's share of preparing a pattern for meshing: its outline cut into segments at
// line ends and seam breaks, the segments' unified boundary points, splits at UBPs added
// later and the outline measured along the boundary polyline.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "geometry2d/SegmentSet.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kMeshingFile = "Shape2DMeshing";
// Evenly spaced breaks closer than this to the one before are skipped.
constexpr float kBreakSpacingTolerance = 1e-4f;
// Consecutive entries closer than this are a broken boundary polyline.
constexpr float kCoincidentEntryDistance = 1e-5f;

} // namespace

bool Shape2D::IsBoundary() const
{
    return GetElementType() == ElementType::Pattern || m_bHole;
}

std::vector<Shape2D*> Shape2D::GetInnerShapesOfPattern() const
{
    std::vector<Shape2D*> inner;
    if (GetElementType() != ElementType::Pattern)
        return inner;
    // A memo is a shape child of the pattern too, but no inner shape.
    for (Transformer* child : GetChildren())
        if (Shape2D* shape = dynamic_cast<Shape2D*>(child))
            if (shape->GetElementType() != ElementType::Annotation2D)
                inner.push_back(shape);
    return inner;
}

void Shape2D::InsertPointToSegmentListOfThisShape()
{
    m_SegmentBreakParams.clear();
    for (const Line* line : m_LineList)
        m_SegmentBreakParams.insert(line->GetStartLengthParam());
    m_SegmentBreakParams.insert(m_LineList.back()->GetEndLengthParam());
    m_SegmentBreakParams.insert(1.0f);
    for (Line* line : m_LineList)
        for (float alpha : line->GetSewingEndAlphaList())
            m_SegmentBreakParams.insert(line->GetLengthParam(alpha));
}

void Shape2D::InsertPointToSegmentList()
{
    if (m_LineList.empty())
        return;
    InsertPointToSegmentListOfThisShape();
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->InsertPointToSegmentList();
}

void Shape2D::InsertPointToSegmentList(float spacing)
{
    if (spacing <= 0.0f)
        return;
    UpdateLengthParam(false);
    m_SegmentBreakParams.clear();
    const mat3 toWorld = GetLtoW();
    for (const Line* line : m_LineList) {
        const float length = line->Get2DLength(toWorld);
        const float pieces = std::trunc(length / spacing);
        if (!(length > 0.0f) || pieces < 1.0f)
            continue;
        const float step = length / pieces;
        float previous = 1.0f;
        for (float d = 0.0f;; d += step) {
            const float c = line->GetLengthParam(d / length);
            if (c < 0.0f || c >= 1.0f)
                break;
            if (std::fabs(c - previous) > kBreakSpacingTolerance)
                m_SegmentBreakParams.insert(c);
            previous = c;
        }
    }
    m_SegmentBreakParams.insert(1.0f);
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->InsertPointToSegmentList(spacing);
}

void Shape2D::MakeSegmentList(SegmentSetList* sets)
{
    if (m_SegmentBreakParams.empty())
        return;
    m_SegmentList.DeleteAll(true);
    Pattern* const pattern = GetElementType() == ElementType::Pattern ? dynamic_cast<Pattern*>(this)
                                                                      : GetParentPattern();
    for (auto it = m_SegmentBreakParams.begin(); std::next(it) != m_SegmentBreakParams.end(); ++it)
        m_SegmentList.push_back(
            new Segment(*it, *std::next(it), true, pattern, this, nullptr, false, false, 0.0f));
    if (sets)
        for (Segment* segment : m_SegmentList)
            sets->push_back(new SegmentSet(segment));
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->MakeSegmentList(sets);
}

bool Shape2D::IsOrderedSegmentList() const
{
    for (size_t i = 0; i < m_SegmentList.size(); ++i) {
        const Segment* s = m_SegmentList[i];
        if (!(s->GetStartLengthParam(false) < s->GetEndLengthParam(false)))
            return false;
        if (i > 0 &&
            !(s->GetStartLengthParam(false) > m_SegmentList[i - 1]->GetStartLengthParam(false)))
            return false;
    }
    return true;
}

void Shape2D::ConnectSegmentAndLine(bool forMesh)
{
    size_t k = 0;
    for (Line* line : m_LineList) {
        while (k < m_SegmentList.size()) {
            Segment* const segment = m_SegmentList[k];
            const float start = segment->GetStartLengthParam(false);
            const float end = segment->GetEndLengthParam(false);
            if (!line->IsInside(start, end, forMesh)) {
                tsAssert(false, kMeshingFile, 1);
                break;
            }
            segment->SetLine(line);
            ++k;
            if (end == 1.0f || end == line->GetEndLengthParam())
                break;
        }
    }
    tsAssert(k == m_SegmentList.size(), kMeshingFile, 2);
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->ConnectSegmentAndLine(forMesh);
}

void Shape2D::DeleteInvalidSegmentOfThisShape()
{
    for (auto it = m_SegmentList.begin(); it != m_SegmentList.end();) {
        const UBPOnSegmentList& entries = (*it)->GetUBPOnSegmentList();
        const bool degenerate =
            entries.size() == 1 ||
            (entries.size() == 2 && entries[0]->GetRealUBP() == entries[1]->GetRealUBP());
        it = degenerate ? m_SegmentList.EraseSegment(it, false) : std::next(it);
    }
}

void Shape2D::DeleteInvalidSegment()
{
    DeleteInvalidSegmentOfThisShape();
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->DeleteInvalidSegment();
}

void Shape2D::DeleteSegmentList()
{
    m_SegmentList.DeleteAll(true);
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->DeleteSegmentList();
}

void Shape2D::MakeUBPListAndUBPOnSegmentList(UBPList& list)
{
    if (m_SegmentList.empty())
        return;
    const mat3 toWorld = GetLtoW();
    const size_t firstAdded = list.size();
    const auto atParam = [&](Segment* s, float param) {
        return toWorld * s->GetLine()->GetPositionFromLengthParam(param, false);
    };
    UBP* first = nullptr;
    UBP* previousEnd = nullptr;
    for (size_t i = 0; i < m_SegmentList.size(); ++i) {
        Segment* const s = m_SegmentList[i];
        UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        UBP* const start =
            i == 0 ? list.Add(atParam(s, s->GetStartLengthParam(false)), this, s) : previousEnd;
        if (i == 0)
            first = start;
        entries.Add(start, false);
        for (unsigned k = 0; k < s->GetBoundaryPointCount(); ++k)
            entries.Add(list.Add(toWorld * s->GetBPPositionAscentOrder(k), this, s), false);
        if (i + 1 < m_SegmentList.size()) {
            previousEnd = list.Add(atParam(s, s->GetEndLengthParam(false)), this, s);
            entries.Add(previousEnd, false);
        }
    }
    Segment* const last = m_SegmentList.back();
    const bool closed = m_LineList.IsClosed();
    if (closed)
        last->GetUBPOnSegmentList().Add(first, false);
    else
        last->GetUBPOnSegmentList().Add(
            list.Add(atParam(last, last->GetEndLengthParam(false)), this, last), false);
    const size_t added = list.size() - firstAdded;
    for (size_t i = 0; i < added; ++i) {
        UBP* const point = list[firstAdded + i];
        const bool hasPrev = i > 0 || closed;
        const bool hasNext = i + 1 < added || closed;
        point->SetPrevUBP(hasPrev ? list[firstAdded + (i + added - 1) % added] : nullptr);
        point->SetNextUBP(hasNext ? list[firstAdded + (i + 1) % added] : nullptr);
    }
}

void Shape2D::DeleteUBPListAndUBPOnSegmentList()
{
    for (Segment* s : m_SegmentList)
        s->GetUBPOnSegmentList().DeleteAll(true);
}

void Shape2D::UpdateLineToSegment()
{
    for (Line* line : m_LineList)
        line->GetSegmentList().clear();
    for (Segment* s : m_SegmentList)
        if (s->GetLine())
            s->GetLine()->GetSegmentList().push_back(s);
}

void Shape2D::UpdateProximateUBPOnSegmentList()
{
    for (Segment* s : m_SegmentList)
        s->UpdateProximateUBPOnSegmentList();
}

namespace {

// Drops each entry whose real UBP repeats the one before it; the earlier entry stays
// new-added only when both were, and split when either was.
void DropRepeatedEntries(UBPOnSegmentList& entries)
{
    for (size_t i = 1; i < entries.size();) {
        UBPOnSegment* const kept = entries[i - 1];
        UBPOnSegment* const repeated = entries[i];
        if (kept->GetRealUBP() != repeated->GetRealUBP()) {
            ++i;
            continue;
        }
        const bool split = kept->IsSplited() || repeated->IsSplited();
        kept->SetAddedByProximity(kept->IsNewAdded() && repeated->IsNewAdded());
        kept->SetSplited(split);
        entries.Delete(i);
    }
    tsAssert(entries.size() >= 2, kMeshingFile, 3);
}

bool HasSplitInteriorEntry(const Segment* s)
{
    const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
    for (size_t i = 1; i + 1 < entries.size(); ++i)
        if (entries[i]->IsSplited())
            return true;
    return false;
}

void CopyEntries(const UBPOnSegmentList& from, size_t first, size_t last, Segment* to)
{
    for (size_t i = first; i <= last; ++i) {
        to->GetUBPOnSegmentList().push_back(new UBPOnSegment(from[i]));
        if (i > first)
            tsAssert(from[i]->GetRealUBP() != from[i - 1]->GetRealUBP(), kMeshingFile, 4);
    }
}

} // namespace

bool Shape2D::SplitSegmentsAtSplitEntries()
{
    bool any = false;
    for (const Segment* s : m_SegmentList)
        any = any || HasSplitInteriorEntry(s);
    if (!any)
        return false;
    SegmentList rebuilt;
    for (Segment* s : m_SegmentList) {
        UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        entries.UpdateIndex();
        std::vector<size_t> cuts;
        for (size_t i = 1; i + 1 < entries.size(); ++i)
            if (entries[i]->IsSplited())
                cuts.push_back(i);
        if (cuts.empty()) {
            Segment* const copy = new Segment(s);
            CopyEntries(entries, 0, entries.size() - 1, copy);
            rebuilt.push_back(copy);
            continue;
        }
        const float start = s->GetStartLengthParam(false);
        const float end = s->GetEndLengthParam(false);
        const float step = (end - start) / float(cuts.size() + 1);
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(entries.size() - 1);
        for (size_t p = 0; p + 1 < cuts.size(); ++p) {
            const float from = start + step * float(p);
            const float to = p + 2 == cuts.size() ? end : start + step * float(p + 1);
            Segment* const piece =
                new Segment(from, to, s->GetLine(), s->GetDirection(), GetParentPattern(), this);
            CopyEntries(entries, cuts[p], cuts[p + 1], piece);
            if (piece->GetUBPOnSegmentList().size() < 2) {
                tsAssert(false, kMeshingFile, 5);
                delete piece;
                continue;
            }
            rebuilt.push_back(piece);
        }
    }
    if (rebuilt.size() <= m_SegmentList.size()) {
        tsAssert(false, kMeshingFile, 6);
        return false;
    }
    m_SegmentList.DeleteAll(true);
    m_SegmentList.assign(rebuilt.begin(), rebuilt.end());
    rebuilt.SetOwnsElements(false);
    m_SegmentList.SetOwnsElements(true);
    return true;
}

void Shape2D::SplitSegmentByNewAddedUBPOnSegment(bool second)
{
    if (m_SegmentList.empty())
        return;
    if (!second) {
        DeleteInvalidSegmentOfThisShape();
        for (Segment* s : m_SegmentList)
            DropRepeatedEntries(s->GetUBPOnSegmentList());
    }
    SplitSegmentsAtSplitEntries();
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->SplitSegmentByNewAddedUBPOnSegment(second);
}

void Shape2D::UpdateLengthForMesh()
{
    float length = 0.0f;
    for (const Segment* s : m_SegmentList) {
        const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        for (size_t i = 1; i < entries.size(); ++i)
            length += (entries[i]->GetUBPPosition() - entries[i - 1]->GetUBPPosition()).norm();
    }
    m_LineList.SetLengthForMesh(length);
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->UpdateLengthForMesh();
}

void Shape2D::UpdateLengthParamForMesh()
{
    if (m_SegmentList.empty())
        return;
    const float total = m_LineList.GetLengthForMesh();
    tsAssert(total > 0.0f, kMeshingFile, 7);
    if (total > 0.0f) {
        float d = 0.0f;
        for (Segment* s : m_SegmentList) {
            UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
            tsAssert(entries.size() >= 2, kMeshingFile, 8);
            for (size_t i = 0; i < entries.size(); ++i) {
                if (i > 0)
                    d += (entries[i]->GetUBPPosition() - entries[i - 1]->GetUBPPosition()).norm();
                entries[i]->SetLengthParamForMesh(d / total);
            }
        }
    }
    for (Line* line : m_LineList)
        line->SetLengthParamForMesh(0.0f, 1.0f);
    const size_t n = m_SegmentList.size();
    for (size_t i = 0; i < n; ++i) {
        Segment* const s = m_SegmentList[i];
        Segment* const next = m_SegmentList[(i + 1) % n];
        if (s->GetLine() == next->GetLine() || !s->GetLine())
            continue;
        const float end = s->GetEndLengthParam(true);
        s->GetLine()->SetEndLengthParamForMesh(end);
        if ((i + 1) % n != 0 && next->GetLine())
            next->GetLine()->SetStartLengthParamForMesh(end);
    }
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->UpdateLengthParamForMesh();
}

bool Shape2D::IsValidSegmentList() const
{
    for (const Segment* s : m_SegmentList) {
        const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
        if (entries.size() < 2)
            return false;
        for (size_t i = 1; i < entries.size(); ++i) {
            const bool distinct =
                entries[i]->GetRealUBP() != entries[i - 1]->GetRealUBP() &&
                (entries[i]->GetUBPPosition() - entries[i - 1]->GetUBPPosition()).norm() >=
                    kCoincidentEntryDistance;
            tsAssert(distinct, kMeshingFile, 9);
        }
    }
    for (const Shape2D* inner : GetInnerShapesOfPattern())
        if (!inner->IsValidSegmentList())
            return false;
    return true;
}

void Shape2D::ClearDataForLineMeshing()
{
    m_LineList.ClearDataForLineMeshing();
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->ClearDataForLineMeshing();
}

} // namespace Tessaline
