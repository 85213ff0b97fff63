#include "geometry2d/LineList.h"

#include "annotation/Notch.h"
#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "mathsim/EpsilonCompare.h"

#include <QtCore/QPointF>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineListFile = "geometry2d/LineList.cpp";
constexpr float kListAlphaEpsilon = 1e-5f;
// Notches this near (millimetres) to a line end or to a kept notch do not attract.
constexpr float kListNotchEndDistance = 0.55f;
constexpr float kListNotchNotchDistance = 0.1f;

} // namespace

LineList::LineList() : SuperVector<Line*>(false)
{
    Initialize();
}

LineList::LineList(PointList* points) : SuperVector<Line*>(false)
{
    Initialize();
    m_pPointList = points;
}

LineList::~LineList()
{
    DeleteAll(false);
}

void LineList::Initialize()
{
    SetOwnsElements(false);
    m_pPointList = nullptr;
    m_fEntireLength = 0.0f;
    m_fLengthForMesh = 0.0f;
}

bool LineList::IsClosed() const
{
    return !empty() && front()->GetStartPt() == back()->GetEndPt();
}

float LineList::GetEntireLength(const mat3& m) const
{
    float length = 0.0f;
    for (const Line* line : *this)
        length += line->Get2DLength(m);
    return length;
}

void LineList::UpdateLengthParam(const mat3& m)
{
    m_fEntireLength = GetEntireLength(m);
    // An outline of zero length has no arc length to share out: each line takes an equal
    // share of the parameter instead of dividing by zero.
    const bool byCount = !(m_fEntireLength > 0.0f);
    float sum = 0.0f;
    for (size_t k = 0; k < size(); ++k) {
        Line* const line = (*this)[k];
        const float start = byCount ? float(k) / float(size()) : sum / m_fEntireLength;
        sum += line->Get2DLength(m);
        const float end = byCount ? float(k + 1) / float(size()) : sum / m_fEntireLength;
        line->SetLengthParam(start, std::max(start, end));
        if (line->GetLineType() != LINE_TYPE_STRAIGHT)
            line->UpdateCurveAlpha(m);
    }
    if (!empty())
        back()->SetLengthParam(back()->GetStartLengthParam(), 1.0f);
}

float LineList::GetShortestDistanceInLengthParam(float p1, float p2) const
{
    const float d = p2 - p1;
    if (!IsClosed() || std::fabs(d) < 0.5f)
        return d;
    return d > 0.0f ? d - 1.0f : d + 1.0f;
}

float LineList::GetShortestDistanceInLengthParam(Line* l1, float a1, Line* l2, float a2) const
{
    return GetShortestDistanceInLengthParam(l1->GetLengthParam(a1), l2->GetLengthParam(a2));
}

float LineList::GetShortestDistance(float p1, float p2) const
{
    return GetShortestDistanceInLengthParam(p1, p2) * m_fEntireLength;
}

float LineList::GetShortestDistance(Line* l1, float a1, Line* l2, float a2) const
{
    return GetShortestDistanceInLengthParam(l1, a1, l2, a2) * m_fEntireLength;
}

float LineList::GetDistance(float a, float b, bool useMeshLength) const
{
    return std::fabs(a - b) * (useMeshLength ? m_fLengthForMesh : m_fEntireLength);
}

float LineList::GetDistance(float a, float b, bool forward, bool useMeshLength) const
{
    const float length = useMeshLength ? m_fLengthForMesh : m_fEntireLength;
    const bool closed = IsClosed();
    if (closed) {
        if (forward) {
            a = a == 1.0f ? 0.0f : a;
            b = b == 0.0f ? 1.0f : b;
        } else {
            a = a == 0.0f ? 1.0f : a;
            b = b == 1.0f ? 0.0f : b;
        }
    }
    const bool noSeam = forward ? b >= a : a >= b;
    if (noSeam)
        return std::fabs(a - b) * length;
    return closed ? length - std::fabs(a - b) * length : -1.0f;
}

float LineList::GetMiddleLengthParam(float a, float b, bool forward) const
{
    const bool noSeam = forward ? b >= a : a >= b;
    if (noSeam)
        return (a + b) / 2.0f;
    if (!IsClosed())
        return -1.0f;
    const float middle = (a + 1.0f + b) / 2.0f;
    return middle > 1.0f ? middle - 1.0f : middle;
}

Line* LineList::GetLineAlpha(float param, float& alpha) const
{
    param = std::clamp(param, 0.0f, 1.0f);
    for (Line* line : *this) {
        const float start = line->GetStartLengthParam();
        const float end = line->GetEndLengthParam();
        if (end < param)
            continue;
        // A line of zero length holds a single parameter: its start.
        alpha = end > start ? (param - start) / (end - start) : 0.0f;
        tsAssert(alpha >= 0.0f && alpha <= 1.0f, kLineListFile, __LINE__);
        return line;
    }
    tsAssert(false, kLineListFile, __LINE__);
    return nullptr;
}

vec2 LineList::GetPosition(float param) const
{
    float alpha = 0.0f;
    const Line* line = GetLineAlpha(param, alpha);
    return line ? line->GetPositionFromAlpha(alpha) : vec2();
}

vec2 LineList::GetTangent(const float& param, const bool& forward) const
{
    float alpha = 0.0f;
    const Line* line = GetLineAlpha(param, alpha);
    return line ? line->GetTangentFromAlpha(alpha, forward) : vec2();
}

vec2 LineList::GetNormal(float param) const
{
    float alpha = 0.0f;
    const Line* line = GetLineAlpha(param, alpha);
    return line ? line->GetNormalFromAlpha(alpha) : vec2();
}

void LineList::GetPositionAndTangent(const float& param, const bool& forward, vec2& position,
                                     vec2& tangent) const
{
    float alpha = 0.0f;
    const Line* line = GetLineAlpha(param, alpha);
    if (!line)
        return;
    position = line->GetPositionFromAlpha(alpha);
    tangent = line->GetTangentFromAlpha(alpha, forward);
    const Line* neighbour = nullptr;
    float neighbourAlpha = 0.0f;
    if (IsEpsilonEqual(alpha, 0.0f, kListAlphaEpsilon)) {
        neighbour = GetPrev(line);
        neighbourAlpha = 1.0f;
    } else if (IsEpsilonEqual(alpha, 1.0f, kListAlphaEpsilon)) {
        neighbour = GetNext(line);
    }
    if (!neighbour)
        return;
    tangent = neighbour->GetTangentFromAlpha(neighbourAlpha, forward) + tangent;
    tangent.normalize();
}

vec3 LineList::Get3DPositionAndIndex(float param, int& i0, int& i1, const vec3* meshPositions,
                                     bool forMesh) const
{
    float alpha = 0.0f;
    const Line* line = GetLineAlpha(param, alpha);
    return line ? line->Get3DPositionAndIndexFromAlpha(alpha, i0, i1, meshPositions, forMesh)
                : vec3();
}

Line* LineList::GetPrev(unsigned index) const
{
    if (size() == 1 || index >= size())
        return nullptr;
    if (index > 0)
        return (*this)[index - 1];
    return IsClosed() ? back() : nullptr;
}

Line* LineList::GetNext(unsigned index) const
{
    if (size() == 1 || index >= size())
        return nullptr;
    if (index + 1 < size())
        return (*this)[index + 1];
    return IsClosed() ? front() : nullptr;
}

Line* LineList::GetPrev(const Line* line) const
{
    const unsigned index = GetLineIndex(line);
    if (index == 0xFFFFFFFFu)
        return nullptr;
    if (size() == 1 && IsClosed())
        return front();
    return GetPrev(index);
}

Line* LineList::GetNext(const Line* line) const
{
    const unsigned index = GetLineIndex(line);
    if (index == 0xFFFFFFFFu)
        return nullptr;
    if (size() == 1 && IsClosed())
        return front();
    return GetNext(index);
}

Line* LineList::GetPrev(const Point* point) const
{
    for (Line* line : *this)
        if (line->GetEndPt() == point)
            return line;
    return nullptr;
}

Line* LineList::GetNext(const Point* point) const
{
    for (Line* line : *this)
        if (line->GetStartPt() == point)
            return line;
    return nullptr;
}

unsigned LineList::GetLineIndex(const Line* line) const
{
    const auto found = std::find(begin(), end(), line);
    return found == end() ? 0xFFFFFFFFu : unsigned(found - begin());
}

Line* LineList::GetClosestLine(const vec2& position, vec2& closest, float& alpha) const
{
    float distance = FLT_MAX;
    return GetClosestLine(position, closest, alpha, distance);
}

Line* LineList::GetClosestLine(const vec2& position, vec2& closest, float& alpha,
                               float& distance) const
{
    Line* best = nullptr;
    for (Line* line : *this) {
        vec2 q;
        float a = 0.0f;
        const float d = line->GetClosestPositionAndAlpha(position, q, a);
        if (d < distance) {
            distance = d;
            closest = q;
            alpha = a;
            best = line;
        }
    }
    return best;
}

bool LineList::GetClosestLengthParam(const vec2& position, float& param) const
{
    if (empty())
        return false;
    vec2 closest;
    float alpha = 0.0f;
    Line* const line = GetClosestLine(position, closest, alpha);
    if (!line)
        return false;
    param = line->GetLengthParam(alpha);
    return true;
}

float LineList::GetDistanceFromPoint(const vec2& position, const mat3& m) const
{
    vec2 closest;
    return GetDistanceFromPoint(position, m, closest);
}

float LineList::GetDistanceFromPoint(const vec2& position, const mat3& m, vec2& closest) const
{
    float best = FLT_MAX;
    for (const Line* line : *this) {
        vec2 q;
        float alpha = 0.0f;
        if (line->GetClosestPositionAndAlpha(position, q, alpha) == FLT_MAX)
            continue;
        const float d = (m * position - m * q).norm();
        if (d < best) {
            best = d;
            closest = q;
        }
    }
    return best;
}

Line* LineList::GetClosestControlPoint(const vec2& position) const
{
    Line* best = nullptr;
    float bestDistance = FLT_MAX;
    for (Line* line : *this) {
        if (line->GetLineType() == LINE_TYPE_STRAIGHT)
            continue;
        for (const Point* p : line->GetControlPointList()) {
            const float d = (p->GetPosition() - position).norm();
            if (d < bestDistance) {
                bestDistance = d;
                best = line;
            }
        }
    }
    return best;
}

void LineList::MakeMagnetic(const LineList& magnetLines, const std::vector<float>& magnetAlphas,
                            Line* line, float& alpha, float snapDistance,
                            bool snapToEndsAndNotches) const
{
    const auto distance = [&](float x) {
        return std::fabs(GetShortestDistance(line, x, line, alpha));
    };
    float best = FLT_MAX;
    float bestAlpha = alpha;
    const auto compete = [&](float x) {
        const float d = distance(x);
        if (d < best) {
            best = d;
            bestAlpha = x;
        }
    };
    const auto competeCandidates = [&] {
        for (size_t i = 0; i < magnetLines.size() && i < magnetAlphas.size(); ++i)
            if (magnetLines[i] == line)
                compete(magnetAlphas[i]);
    };
    const float dStart = distance(0.0f);
    const float dEnd = distance(1.0f);
    if (!snapToEndsAndNotches) {
        competeCandidates();
        if (best < snapDistance) {
            alpha = bestAlpha;
            return;
        }
        float nearest = best;
        float nearestAlpha = bestAlpha;
        if (dStart < nearest) {
            nearest = dStart;
            nearestAlpha = 0.0f;
        }
        if (dEnd < nearest) {
            nearest = dEnd;
            nearestAlpha = 1.0f;
        }
        if (nearest < snapDistance)
            alpha = nearestAlpha;
        return;
    }
    best = dStart;
    bestAlpha = 0.0f;
    if (dEnd < dStart) {
        best = dEnd;
        bestAlpha = 1.0f;
    }
    if (best < snapDistance) {
        alpha = bestAlpha;
        return;
    }
    competeCandidates();
    if (GetLineIndex(line) != 0xFFFFFFFFu) {
        const auto along = [&](float a, float b) {
            return std::fabs(GetShortestDistance(line, a, line, b));
        };
        std::vector<float> kept;
        for (const Notch* notch : line->GetNotchList()) {
            const float a = notch->GetAlpha();
            if (along(a, 0.0f) < kListNotchEndDistance || along(a, 1.0f) < kListNotchEndDistance)
                continue;
            const bool twin = std::any_of(kept.begin(), kept.end(), [&](float k) {
                return along(a, k) < kListNotchNotchDistance;
            });
            if (!twin)
                kept.push_back(a);
        }
        std::sort(kept.begin(), kept.end());
        for (float a : kept)
            compete(a);
    }
    if (best < snapDistance)
        alpha = bestAlpha;
}

void LineList::UpdateCurve()
{
    for (Line* line : *this)
        line->UpdateCurve();
}

void LineList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        (*this)[i]->SetIndex(unsigned(i));
}

void LineList::SetPatternGID(unsigned gid)
{
    for (Line* line : *this)
        line->GetLineGID().SetPatternGID(gid);
}

void LineList::RePositionCurvePoint()
{
    for (Line* line : *this)
        if (line->GetLineType() == LINE_TYPE_SPLINE)
            line->RePositionCurvePoint();
}

void LineList::CreateFromSelected(const LineList& other)
{
    clear();
    SetOwnsElements(false);
    for (Line* line : other)
        if (line->IsSelected())
            push_back(line);
}

void LineList::CloningFrom(const LineList& other, PointList* points)
{
    DeleteAll(false);
    for (const Line* line : other)
        push_back(new Line(*line));
    m_pPointList = points;
    if (!points)
        return;
    const auto cloned = [points](const Point* source) -> Point* {
        const int index = source ? source->GetIndex() : -1;
        return index >= 0 && size_t(index) < points->size() ? (*points)[size_t(index)] : nullptr;
    };
    for (size_t k = 0; k < size(); ++k) {
        (*this)[k]->SetStartPt(cloned(other[k]->GetStartPt()));
        (*this)[k]->SetEndPt(cloned(other[k]->GetEndPt()));
    }
}

unsigned LineList::GetDrawPointCount() const
{
    unsigned count = 0;
    for (const Line* line : *this) {
        const size_t n = line->GetDrawCurvePoints().size();
        // A curve without draw points is drawn through its start point, like a straight line.
        count += line->GetLineType() == LINE_TYPE_STRAIGHT || n == 0 ? 1u : unsigned(n - 1);
    }
    if (!empty() && !IsClosed())
        ++count;
    return count;
}

void LineList::GetDrawPointList(QPointF* out) const
{
    const auto write = [&out](const vec2& p) { *out++ = QPointF(double(p.x), double(p.y)); };
    for (const Line* line : *this) {
        const PointList& draw = line->GetDrawCurvePoints();
        if (line->GetLineType() == LINE_TYPE_STRAIGHT || draw.empty()) {
            write(line->GetStartPt()->GetPosition());
            continue;
        }
        for (size_t i = 0; i + 1 < draw.size(); ++i)
            write(draw[i]->GetPosition());
    }
    if (!empty() && !IsClosed())
        write(back()->GetEndPt()->GetPosition());
}

void LineList::Render(const DisplayState2D& state, const GradingRuleTable*, bool)
{
    for (Line* line : *this)
        line->Render(state);
}

} // namespace Tessaline
