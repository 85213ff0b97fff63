// The ends, lengths and fractions of a parametric line, and its tests along the outline.
#include "sewingstyle/ParametricLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kParametricLineMeasureFile = "sewingstyle/ParametricLineMeasure.cpp";
// Fractions this close to 0 or 1 are the stretch's ends.
constexpr float kFractionSnap = 0.001f;

// The length parameter p lies on the stretch from s to e (no loop).
bool LiesOn(float x, float s, float e, bool forward, bool inclusive)
{
    if (forward) {
        if (s > e)
            return inclusive ? (x >= s || x <= e) : (x > s || x < e);
        return inclusive ? (s <= x && x <= e) : (s < x && x < e);
    }
    if (s < e)
        return inclusive ? (x <= s || x >= e) : (x < s || x > e);
    return inclusive ? (e <= x && x <= s) : (e < x && x < s);
}

} // namespace

float ParametricLine::WrapLengthParam(float p)
{
    if (p < 0.0f)
        return p + 1.0f;
    if (p > 1.0f)
        return p - 1.0f;
    return p;
}

void ParametricLine::GetEnds(bool useMesh, float& s, float& e) const
{
    s = GetLengthParamStart(useMesh);
    e = GetLengthParamEnd(useMesh);
}

float ParametricLine::GetLengthParamStart(bool useMesh) const
{
    if (useMesh)
        return m_fStartLengthParamForMesh;
    return m_pStartLine ? m_pStartLine->GetLengthParam(m_fStartRatio) : 0.0f;
}

float ParametricLine::GetLengthParamEnd(bool useMesh) const
{
    if (useMesh)
        return m_fEndLengthParamForMesh;
    return m_pEndLine ? m_pEndLine->GetLengthParam(m_fEndRatio) : 0.0f;
}

bool ParametricLine::IsValid(bool useMesh) const
{
    if (!m_pShape || !GetPattern() || !m_pStartLine || !m_pEndLine)
        return false;
    float s = 0.0f, e = 0.0f;
    GetEnds(useMesh, s, e);
    if (s == e && !m_bLoop)
        return false;
    if (!IsClosedOutline())
        return s != e;
    const bool wholeOutline = (s == 0.0f && e == 1.0f) || (s == 1.0f && e == 0.0f);
    return m_bLoop || !wholeOutline;
}

bool ParametricLine::IsLoop(bool useMesh) const
{
    if (!IsClosedOutline())
        return false;
    float s = 0.0f, e = 0.0f;
    GetEnds(useMesh, s, e);
    const bool samePoint = s == e || (s == 0.0f && e == 1.0f) || (s == 1.0f && e == 0.0f);
    return samePoint && m_bLoop;
}

float ParametricLine::GetDiffLengthParam(bool useMesh) const
{
    if (!IsValid(useMesh))
        return 0.0f;
    if (IsLoop(useMesh))
        return 1.0f;
    float s = 0.0f, e = 0.0f;
    GetEnds(useMesh, s, e);
    return GetDiffLengthParam(s, e, m_bDirection);
}

float ParametricLine::GetDiffLengthParam(float from, float to, bool direction)
{
    float share = direction ? to - from : from - to;
    if (share < 0.0f)
        share += 1.0f;
    tsAssert(share >= 0.0f && share <= 1.0f, kParametricLineMeasureFile, __LINE__);
    return share;
}

float ParametricLine::GetLength(bool useMesh) const
{
    if (!m_pShape)
        return 0.0f;
    const LineList& lines = m_pShape->GetLineList();
    const float outline = useMesh ? lines.GetLengthForMesh() : lines.GetEntireLength();
    return outline * GetDiffLengthParam(useMesh);
}

float ParametricLine::GetCurrentLength() const
{
    if (!m_pShape)
        return 0.0f;
    return GetDiffLengthParam(false) * m_pShape->GetLineList().GetEntireLength(m_pShape->GetLtoW());
}

float ParametricLine::GetLengthOnRestPosition() const
{
    const Pattern* const pattern = GetPattern();
    if (!m_pShape || !pattern)
        return 0.0f;
    if (m_pShape->GetElementType() == ElementType::Pattern || IsLoop(false))
        return GetCurrentLength();
    // The rest length differs from the drawn one only where a mesh edge leaves its line.
    const LineList& lines = m_pShape->GetLineList();
    const bool edgeOffLine = std::any_of(lines.begin(), lines.end(), [](Line* line) {
        const std::vector<bool>& flags = line->GetMeshEdgeFlagList();
        return std::find(flags.begin(), flags.end(), false) != flags.end();
    });
    const vec2* rest = pattern->GetPosition2DArray();
    if (!edgeOffLine || !rest)
        return GetCurrentLength();
    const RestEnd start = FindRestEnd(m_pStartLine, m_fStartRatio);
    const RestEnd end = FindRestEnd(m_pEndLine, m_fEndRatio);
    if (start.edge < 0 || end.edge < 0)
        return 0.0f;
    const auto edgeLength = [rest](Line* line, int k) {
        const std::vector<unsigned>& points = line->GetMeshPointIndexList();
        return (rest[points[size_t(k) + 1]] - rest[points[size_t(k)]]).norm();
    };
    const bool forward = m_bDirection;
    if (m_pStartLine == m_pEndLine && start.edge == end.edge &&
        (forward ? start.sub <= end.sub : start.sub >= end.sub))
        return edgeLength(m_pStartLine, start.edge) * std::fabs(end.sub - start.sub);
    const float endPart = edgeLength(m_pEndLine, end.edge) * (forward ? end.sub : 1.0f - end.sub);
    float total = edgeLength(m_pStartLine, start.edge) * (forward ? 1.0f - start.sub : start.sub);
    Line* line = m_pStartLine;
    int k = start.edge;
    for (size_t visited = 0; visited <= lines.size(); ++visited) {
        const int edges = int(line->GetMeshPointIndexList().size()) - 1;
        for (k += forward ? 1 : -1; k >= 0 && k < edges; k += forward ? 1 : -1) {
            if (line == m_pEndLine && k == end.edge)
                return total + endPart;
            total += edgeLength(line, k);
        }
        line = forward ? lines.GetNext(line) : lines.GetPrev(line);
        // Back on the line it started from without meeting the end: the drawn length.
        if (!line || line == m_pStartLine)
            break;
        const int entering = int(line->GetMeshPointIndexList().size()) - 1;
        k = forward ? -1 : entering;
    }
    return GetCurrentLength();
}

ParametricLine::RestEnd ParametricLine::FindRestEnd(Line* line, float ratio) const
{
    RestEnd end;
    int i0 = -1, i1 = -1;
    float sub = 0.0f;
    line->GetMeshPointIndexAndSubAlphaFromAlpha(ratio, i0, i1, sub, true);
    if (i0 < 0 || i1 < 0)
        return end;
    const std::vector<unsigned>& points = line->GetMeshPointIndexList();
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        if (int(points[k]) == i0 && int(points[k + 1]) == i1) {
            end.edge = int(k);
            end.sub = sub;
            return end;
        }
    }
    return end;
}

float ParametricLine::GetLengthParam(float fraction, bool useMesh) const
{
    float s = 0.0f, e = 0.0f;
    GetEnds(useMesh, s, e);
    if (std::fabs(fraction) < kFractionSnap)
        return s;
    if (std::fabs(fraction - 1.0f) < kFractionSnap)
        return e;
    const float share = GetDiffLengthParam(useMesh);
    return WrapLengthParam(m_bDirection ? s + fraction * share : s - fraction * share);
}

float ParametricLine::GetAlpha(float lengthParam) const
{
    float s = 0.0f, e = 0.0f;
    GetEnds(false, s, e);
    float x = m_bDirection ? lengthParam - s : s - lengthParam;
    float span = m_bDirection ? e - s : s - e;
    if (x < 0.0f)
        x += 1.0f;
    if (span < 0.0f)
        span += 1.0f;
    const float alpha = span == 0.0f ? x : x / span;
    return std::clamp(alpha, 0.0f, 1.0f);
}

void ParametricLine::GetLineAndRatioFromSubAlpha(float fraction, Line*& line, float& ratio) const
{
    tsAssert(fraction >= 0.0f && fraction <= 1.0f, kParametricLineMeasureFile, __LINE__);
    if (!m_pShape)
        return;
    float s = 0.0f, e = 0.0f;
    GetEnds(false, s, e);
    float span = m_bDirection ? e - s : s - e;
    if (span < 0.0f)
        span += 1.0f;
    if (span == 0.0f)
        span = 1.0f;
    const float p = WrapLengthParam(m_bDirection ? s + span * fraction : s - span * fraction);
    line = m_pShape->GetLineList().GetLineAlpha(p, ratio);
}

vec2 ParametricLine::GetStartPosition() const
{
    return m_pStartLine ? m_pStartLine->GetPositionFromAlpha(m_fStartRatio) : vec2();
}

vec2 ParametricLine::GetEndPosition() const
{
    return m_pEndLine ? m_pEndLine->GetPositionFromAlpha(m_fEndRatio) : vec2();
}

vec2 ParametricLine::GetLocalPosition(float fraction) const
{
    return GetPositionFromLengthParam(GetLengthParam(fraction, false));
}

vec2 ParametricLine::GetPositionFromLengthParam(float lengthParam) const
{
    if (!m_pShape || m_pShape->GetLineList().empty())
        return vec2();
    return m_pShape->GetLineList().GetPosition(lengthParam);
}

void ParametricLine::GetLineAlphaFromStartPoint(float distance, Line*& line, float& ratio,
                                                bool along) const
{
    if (!m_pShape)
        return;
    const LineList& lines = m_pShape->GetLineList();
    const float step = lines.GetEntireLength() > 0.0f ? distance / lines.GetEntireLength() : 0.0f;
    const float s = GetLengthParamStart(false);
    const float p = along == m_bDirection ? s + step : s - step;
    line = lines.GetLineAlpha(p - std::floor(p), ratio);
}

void ParametricLine::GetLineAlphaFromEndPoint(float distance, Line*& line, float& ratio,
                                              bool along) const
{
    if (!m_pShape)
        return;
    const LineList& lines = m_pShape->GetLineList();
    const float step = lines.GetEntireLength() > 0.0f ? distance / lines.GetEntireLength() : 0.0f;
    const float e = GetLengthParamEnd(false);
    const float p = along == m_bDirection ? e - step : e + step;
    line = lines.GetLineAlpha(p - std::floor(p), ratio);
}

vec2 ParametricLine::GetNormalFromParametricLineAlpha(const float& fraction) const
{
    if (!m_pShape || m_pShape->GetLineList().empty())
        return vec2(0.0f, 0.0f);
    const float length = GetLength(false);
    if (length < 1e-5f)
        return vec2(0.0f, 0.0f);
    // Within 0.1 mm of an end the normal is taken at that end itself, where the neighbouring
    // line's normal could otherwise be picked up.
    const float c = 0.1f / length;
    vec2 normal;
    if (fraction < c) {
        normal = m_pStartLine->GetAccurateNormalFromAlpha(m_fStartRatio);
    } else if (fraction + c >= 1.0f) {
        normal = m_pEndLine->GetAccurateNormalFromAlpha(m_fEndRatio);
    } else {
        float ratio = 0.0f;
        const Line* line =
            m_pShape->GetLineList().GetLineAlpha(GetLengthParam(fraction, false), ratio);
        normal = line ? line->GetAccurateNormalFromAlpha(ratio) : vec2(0.0f, 0.0f);
    }
    const float norm = normal.norm();
    return norm > 0.0f ? normal / norm : normal;
}

unsigned long ParametricLine::GetStartLineIndex() const
{
    return m_pShape ? m_pShape->GetLineIndex(m_pStartLine) : 0xFFFFFFFFul;
}

unsigned long ParametricLine::GetEndLineIndex() const
{
    return m_pShape ? m_pShape->GetLineIndex(m_pEndLine) : 0xFFFFFFFFul;
}

void ParametricLine::GetTempLengthParam(Line* line, std::vector<float>& from,
                                        std::vector<float>& to) const
{
    std::vector<Line*> linked;
    LinkedPrimitive::GetLinkedElements(line, true, true, linked);
    for (const Line* candidate : linked) {
        const bool isStart = candidate == m_pStartLine;
        const bool isEnd = candidate == m_pEndLine;
        if (!isStart && !isEnd)
            continue;
        from.push_back(isStart ? GetLengthParamStart(false) : -1.0f);
        to.push_back(isEnd ? GetLengthParamEnd(false) : -1.0f);
        return;
    }
    tsAssert(false, kParametricLineMeasureFile, __LINE__);
}

bool ParametricLine::IsOnside(float lengthParam, bool inclusive, bool useMesh) const
{
    if (IsLoop(useMesh))
        return true;
    float s = 0.0f, e = 0.0f;
    GetEnds(useMesh, s, e);
    if (LiesOn(lengthParam, s, e, m_bDirection, inclusive))
        return true;
    // On a closed outline 0 and 1 are the same point.
    if (!inclusive || !IsClosedOutline() || (lengthParam != 0.0f && lengthParam != 1.0f))
        return false;
    return LiesOn(1.0f - lengthParam, s, e, m_bDirection, true);
}

bool ParametricLine::IsInside(float a, float b, bool useMesh) const
{
    return IsOnside(a, true, useMesh) && IsOnside(b, true, useMesh) &&
           IsOnside((a + b) / 2.0f, true, useMesh);
}

int ParametricLine::IsInside(const vec2& point, float lengthParam, float tolerance,
                             bool useMesh) const
{
    if (m_pShape) {
        const mat3 toWorld = m_pShape->GetLtoW();
        if ((toWorld * GetStartPosition() - point).norm() <= tolerance)
            return 1;
        if ((toWorld * GetEndPosition() - point).norm() <= tolerance)
            return 2;
    }
    return IsOnside(lengthParam, true, useMesh) ? 3 : 0;
}

bool ParametricLine::IsIncluded(const vec2& min, const vec2& max) const
{
    if (!m_pShape)
        return false;
    const mat3 toWorld = m_pShape->GetLtoW();
    const auto inBox = [&](const vec2& p) {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    };
    return inBox(toWorld * GetStartPosition()) && inBox(toWorld * GetEndPosition());
}

bool ParametricLine::IsOverlapped(ParametricLine* other, bool useMesh) const
{
    if (!other || !IsValid(useMesh) || !other->IsValid(useMesh) || m_pShape != other->m_pShape)
        return false;
    const auto anyStrictlyInside = [useMesh](const ParametricLine& a, const ParametricLine& b) {
        return a.IsOnside(b.GetLengthParamStart(useMesh), false, useMesh) ||
               a.IsOnside(b.GetLengthParamEnd(useMesh), false, useMesh) ||
               a.IsOnside(b.GetLengthParam(0.5f, useMesh), false, useMesh);
    };
    return anyStrictlyInside(*this, *other) || anyStrictlyInside(*other, *this);
}

bool ParametricLine::IsOverlapped(Shape2D* shape, Line* line) const
{
    if (!line || !IsValid(false) || m_pShape != shape)
        return false;
    const float lp0 = line->GetStartLengthParam();
    const float lp1 = line->GetEndLengthParam();
    if (IsOnside(lp0, false, false) || IsOnside(lp1, false, false) ||
        IsOnside((lp0 + lp1) / 2.0f, false, false))
        return true;
    const auto between = [&](float x) { return lp0 < x && x < lp1; };
    return between(GetLengthParamStart(false)) || between(GetLengthParamEnd(false)) ||
           between(GetLengthParam(0.5f, false));
}

bool ParametricLine::IsIntersectedWithLine(Line* line) const
{
    tsAssert(m_pShape != nullptr, kParametricLineMeasureFile, __LINE__);
    if (!m_pShape)
        return false;
    LineList& lines = m_pShape->GetLineList();
    const unsigned long target = m_pShape->GetLineIndex(line);
    if (target == 0xFFFFFFFFul || lines.empty())
        return false;
    lines.UpdateIndex();
    const unsigned count = unsigned(lines.size());
    unsigned index = m_pStartLine->GetIndex();
    const unsigned last = m_pEndLine->GetIndex();
    for (unsigned visited = 0; visited < count; ++visited) {
        if (index == target)
            return true;
        if (index == last)
            return false;
        index = m_bDirection ? (index + 1) % count : (index + count - 1) % count;
    }
    return false;
}

} // namespace Tessaline
