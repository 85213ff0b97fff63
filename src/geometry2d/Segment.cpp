#include "geometry2d/Segment.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/SegmentList.h"
#include "meshing/UBP.h"
#include "sewingstyle/ParametricLine.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {
constexpr const char* kSegmentFile = "Segment";
} // namespace

Segment::Segment(float start, float end, bool direction, Pattern* pattern, Shape2D* shape,
                 SegmentSet* /*set*/, bool forMesh, bool outside, float density)
    : m_bDirection(direction), m_pPattern(pattern), m_pShape(shape), m_bOutSide(outside)
{
    tsAssert(start < end, kSegmentFile, 1);
    if (!forMesh) {
        m_fStart = start;
        m_fEnd = end;
        m_BoundaryPointCount = unsigned(std::max(0.0f, GetLength(false) * density));
    }
    if (shape) {
        float alpha = 0.0f;
        m_pLine = shape->GetLineList().GetLineAlpha((start + end) * 0.5f, alpha);
    }
}

Segment::Segment(float start, float end, Line* line, bool direction, Pattern* pattern,
                 Shape2D* shape)
    : m_fStart(start), m_fEnd(end), m_bDirection(direction), m_pLine(line), m_pPattern(pattern),
      m_pShape(shape)
{
    tsAssert(start < end, kSegmentFile, 2);
}

Segment::Segment(const Segment* other)
    : m_fStart(other->m_fStart), m_fEnd(other->m_fEnd), m_bDirection(other->m_bDirection),
      m_pLine(other->m_pLine), m_pPattern(other->m_pPattern), m_pShape(other->m_pShape)
{
    tsAssert(m_fStart < m_fEnd, kSegmentFile, 3);
}

float Segment::GetLength(bool forMesh) const
{
    tsAssert(m_pShape != nullptr, kSegmentFile, 4);
    if (!m_pShape)
        return 0.0f;
    return m_pShape->GetLineList().GetDistance(m_fStart, m_fEnd, forMesh);
}

float Segment::GetStartLengthParam(bool forMesh) const
{
    if (!forMesh)
        return m_fStart;
    tsAssert(m_UBPEntries.size() >= 2, kSegmentFile, 5);
    return m_UBPEntries.empty() ? 0.0f : m_UBPEntries.front()->GetLengthParamForMesh();
}

float Segment::GetEndLengthParam(bool forMesh) const
{
    if (!forMesh)
        return m_fEnd;
    tsAssert(m_UBPEntries.size() >= 2, kSegmentFile, 6);
    return m_UBPEntries.empty() ? 1.0f : m_UBPEntries.back()->GetLengthParamForMesh();
}

void Segment::SetStartLengthParam(float param, bool forMesh)
{
    if (!forMesh)
        m_fStart = param;
}

void Segment::SetEndLengthParam(float param, bool forMesh)
{
    if (!forMesh)
        m_fEnd = param;
}

float Segment::GetBPAlphaAscentOrder(unsigned i) const
{
    const float t = float(i + 1) / float(m_BoundaryPointCount + 1);
    const float lo = std::min(m_fStart, m_fEnd);
    const float hi = std::max(m_fStart, m_fEnd);
    const float param = lo + (hi - lo) * t;
    return m_pLine ? m_pLine->GetAlpha(param) : param;
}

vec2 Segment::GetBPPositionAscentOrder(unsigned i) const
{
    tsAssert(m_BoundaryPointCount != 0 && m_pLine != nullptr, kSegmentFile, 7);
    if (!m_pLine)
        return vec2(0.0f, 0.0f);
    const float t = float(i + 1) / float(m_BoundaryPointCount + 1);
    const float lo = std::min(m_fStart, m_fEnd);
    const float hi = std::max(m_fStart, m_fEnd);
    return m_pLine->GetPositionFromLengthParam(lo + (hi - lo) * t, false);
}

float Segment::GetMinMeshEdgeDistance(bool useUBP) const
{
    if (!useUBP)
        return GetLength(false) / float(m_BoundaryPointCount + 1);
    float shortest = FLT_MAX;
    for (size_t i = 1; i < m_UBPEntries.size(); ++i)
        shortest = std::min(
            shortest,
            (m_UBPEntries[i]->GetUBPPosition() - m_UBPEntries[i - 1]->GetUBPPosition()).norm());
    return shortest;
}

vec2 Segment::GetPositionFromLengthParamForMesh(float param) const
{
    bool found = false;
    vec2 result(0.0f, 0.0f);
    for (size_t i = 1; i < m_UBPEntries.size(); ++i) {
        const UBPOnSegment* a = m_UBPEntries[i - 1];
        const UBPOnSegment* b = m_UBPEntries[i];
        const float pa = a->GetLengthParamForMesh();
        const float pb = b->GetLengthParamForMesh();
        if (param < std::min(pa, pb) || param > std::max(pa, pb))
            continue;
        const float u = pb != pa ? (param - pa) / (pb - pa) : 0.0f;
        result = a->GetUBPPosition() * (1.0f - u) + b->GetUBPPosition() * u;
        found = true;
    }
    tsAssert(found, kSegmentFile, 8);
    return result;
}

int Segment::GetMeshPointIndex(unsigned i) const
{
    const bool valid = i < m_MeshPointIndices.size() && m_fEnd > m_fStart;
    tsAssert(valid, kSegmentFile, 9);
    return valid ? m_MeshPointIndices[i] : -1;
}

void Segment::UpdateProximateUBPOnSegmentList()
{
    for (UBPOnSegment* entry : m_UBPEntries)
        entry->GetRealUBP()->AddProximateUBPOnSegment(entry);
}

bool Segment::HasSameUBPOnSegmentList(const Segment* other) const
{
    if (m_UBPEntries.size() != other->m_UBPEntries.size())
        return false;
    for (const UBPOnSegment* entry : m_UBPEntries) {
        const UBP* const real = entry->GetRealUBP();
        const bool shared =
            std::any_of(other->m_UBPEntries.begin(), other->m_UBPEntries.end(),
                        [real](const UBPOnSegment* e) { return e->GetRealUBP() == real; });
        if (!shared)
            return false;
    }
    return true;
}

void Segment::GetSharingUBPListOnConsecutiveSegment(const Segment* other, bool sameShapeOnly,
                                                    std::vector<UBP*>& out) const
{
    out.clear();
    if (!other || other->m_UBPEntries.empty() || m_UBPEntries.empty())
        return;
    if (sameShapeOnly && m_pShape != other->m_pShape)
        return;
    UBP* const a = m_UBPEntries.front()->GetRealUBP();
    UBP* const b = m_UBPEntries.back()->GetRealUBP();
    UBP* const c = other->m_UBPEntries.front()->GetRealUBP();
    UBP* const d = other->m_UBPEntries.back()->GetRealUBP();
    if (a == c || a == d)
        out.push_back(a);
    if (b == c || b == d)
        out.push_back(b);
}

unsigned Segment::GetTourIndex(const std::vector<SegmentList>& tours) const
{
    for (size_t i = 0; i < tours.size(); ++i)
        if (tours[i].GetSegmentIndex(this) != 0xFFFFFFFFu)
            return unsigned(i);
    return 0xFFFFFFFFu;
}

void Segment::ComputeOverlapAlphaListWithParametricLine(const ParametricLine* line,
                                                        std::vector<float>& starts,
                                                        std::vector<float>& ends) const
{
    if (!line || line->GetConstShape2D() != m_pShape || !line->GetConstStartLine() ||
        !line->GetConstEndLine())
        return;
    const float s = line->GetConstStartLine()->GetLengthParam(line->GetStartRatio());
    const float e = line->GetConstEndLine()->GetLengthParam(line->GetEndRatio());
    const bool forward = line->GetDirection();
    const float f = forward ? s : e;
    const float c = forward ? e : s;
    // A stretch over the outline's closing point runs on past 1.
    const float h = c > f ? c : c + 1.0f;
    const float a = GetStartLengthParam(true);
    const float b = GetEndLengthParam(true);
    for (const float shift : {0.0f, 1.0f}) {
        const float from = f - shift, to = h - shift;
        const float lo = std::max(a, from), hi = std::min(b, to);
        if (!(hi > lo))
            continue;
        float o = (lo - from) / (to - from);
        float t = (hi - from) / (to - from);
        if (!forward) {
            o = 1.0f - o;
            t = 1.0f - t;
            if (o > t)
                std::swap(o, t);
        }
        starts.push_back(std::max(o, 0.0f));
        ends.push_back(std::min(t, 1.0f));
    }
}

bool Segment::ComputeOverlapWithParametricLine(const ParametricLine* line, float alpha,
                                               float& start, float& end) const
{
    constexpr float kTolerance = 1e-5f;
    std::vector<float> starts, ends;
    ComputeOverlapAlphaListWithParametricLine(line, starts, ends);
    for (size_t i = 0; i < starts.size(); ++i) {
        if (alpha >= starts[i] - kTolerance && alpha < ends[i] - kTolerance) {
            start = starts[i];
            end = ends[i];
            return true;
        }
    }
    start = end = -1.0f;
    return false;
}

} // namespace Tessaline
