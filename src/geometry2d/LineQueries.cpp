// Intersection and proximity queries of a line. Every query reads the line as a polyline:
// the draw points of a curved line, or its chord (start and end point) for a straight line
// and for a curved line that has no draw points.
#include "geometry2d/Line.h"

#include "core/system/Assertion.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "mathsim/EpsilonCompare.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineQueryFile = "geometry2d/LineQueries.cpp";
constexpr float kQueryAlphaEpsilon = 1e-5f;
constexpr float kQueryRayParameterMax = 1.00001f;
constexpr float kQueryTooClose = 0.1f;
constexpr float kQueryNearPoint = 0.55f;

// The point of segment a-b nearest to p, with its parameter clamped to [0, 1].
vec2 QueryClosestOnSegment(const vec2& a, const vec2& b, const vec2& p, float& t)
{
    GetClosestPositionOnLine(a, b, p, t);
    t = std::clamp(t, 0.0f, 1.0f);
    return a + t * (b - a);
}

// Snaps an alpha to the line ends and inserts it unless the set holds one within 1e-5.
void QueryInsertAlpha(float alpha, std::set<float>& alphas)
{
    if (IsEpsilonEqual(alpha, 0.0f, kQueryAlphaEpsilon))
        alpha = 0.0f;
    else if (IsEpsilonEqual(alpha, 1.0f, kQueryAlphaEpsilon))
        alpha = 1.0f;
    const auto near = alphas.lower_bound(alpha - kQueryAlphaEpsilon);
    if (near != alphas.end() && *near <= alpha + kQueryAlphaEpsilon)
        return;
    alphas.insert(alpha);
}

} // namespace

bool Line::HasDrawPolyline() const
{
    return m_LineType != LINE_TYPE_STRAIGHT && !m_DrawCurvePointList.empty();
}

void Line::GetPolyline(const mat3& m, std::vector<vec2>& positions) const
{
    positions.clear();
    if (HasDrawPolyline()) {
        for (const Point* p : m_DrawCurvePointList)
            positions.push_back(m * p->GetPosition());
        return;
    }
    positions.push_back(m * m_pStartPoint->GetPosition());
    positions.push_back(m * m_pEndPoint->GetPosition());
}

float Line::GetPolylineAlpha(unsigned i) const
{
    if (HasDrawPolyline())
        return i < m_DrawCurvePointAlphaList.size() ? m_DrawCurvePointAlphaList[i] : 1.0f;
    return i == 0 ? 0.0f : 1.0f;
}

bool Line::IsIntersected(Line* other, const mat3& m1, const mat3& m2, float tolerance)
{
    std::vector<vec2> a, b;
    GetPolyline(m1, a);
    other->GetPolyline(m2, b);
    tsAssert(a.size() >= 2 && b.size() >= 2, kLineQueryFile, __LINE__);
    if (a.size() < 2 || b.size() < 2)
        return false;
    const size_t lastA = a.size() - 2;
    const size_t lastB = b.size() - 2;
    // Segments that meet the other line only at a shared end point are not tested.
    const bool skipFirstA = other->IsIncluded(m_pStartPoint);
    const bool skipLastA = other->IsIncluded(m_pEndPoint);
    const bool skipFirstB = IsIncluded(other->m_pStartPoint);
    const bool skipLastB = IsIncluded(other->m_pEndPoint);
    for (size_t i = 0; i <= lastA; ++i) {
        if ((i == 0 && skipFirstA) || (i == lastA && skipLastA))
            continue;
        const vec2 &e = a[i], &f = a[i + 1];
        const vec2 g = [&] {
            vec2 v = f - e;
            v.normalize();
            return v;
        }();
        for (size_t j = 0; j <= lastB; ++j) {
            if ((j == 0 && skipFirstB) || (j == lastB && skipLastB))
                continue;
            const vec2 &l = b[j], &o = b[j + 1];
            if (GetClosestDistanceBetweenLines(e, f, l, o) < tolerance)
                return true;
            vec2 r = o - l;
            r.normalize();
            if (cross(l - e, g) * cross(o - e, g) < -1e-5f &&
                cross(e - l, r) * cross(f - l, r) < -1e-5f)
                return true;
        }
    }
    return false;
}

bool Line::IsSelfIntersecting() const
{
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType == LINE_TYPE_STRAIGHT || n < 2)
        return false;
    const size_t segments = n - 1;
    const bool closed = m_pStartPoint == m_pEndPoint;
    for (size_t s = 0; s < segments; ++s) {
        for (size_t t = s + 2; t < segments; ++t) {
            if (closed && s == 0 && t == segments - 1)
                continue;
            float t1 = 0.0f, t2 = 0.0f;
            if (GetSegToSegIntersection(m_DrawCurvePointList[s]->GetPosition(),
                                        m_DrawCurvePointList[s + 1]->GetPosition(),
                                        m_DrawCurvePointList[t]->GetPosition(),
                                        m_DrawCurvePointList[t + 1]->GetPosition(), t1, t2))
                return true;
        }
    }
    return false;
}

void Line::ComputeIntersectingAlphaList(Line* other, const mat3& m1, const mat3& m2,
                                        std::set<float>& alphas, float tolerance)
{
    std::vector<vec2> a, b;
    GetPolyline(m1, a);
    other->GetPolyline(m2, b);
    tsAssert(a.size() >= 2 && b.size() >= 2, kLineQueryFile, __LINE__);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            float s = 0.0f, t = 0.0f;
            if (!GetLineToLineInstersection(a[i], a[i + 1], b[j], b[j + 1], s, t))
                continue;
            if (s < -tolerance || s > 1.0f + tolerance || t < -tolerance || t > 1.0f + tolerance)
                continue;
            const float a0 = GetPolylineAlpha(unsigned(i));
            const float a1 = GetPolylineAlpha(unsigned(i + 1));
            QueryInsertAlpha(a0 + s * (a1 - a0), alphas);
        }
    }
}

void Line::ComputeIntersectingAlphaList(LineList& lines, const mat3& m1, const mat3& m2,
                                        std::set<float>& alphas, float tolerance)
{
    for (Line* line : lines)
        ComputeIntersectingAlphaList(line, m1, m2, alphas, tolerance);
}

void Line::ComputeRayIntersectingAlphaList(Line* other, const mat3& m1, const mat3& m2,
                                           std::set<float>& alphas)
{
    std::vector<vec2> a;
    GetPolyline(m1, a);
    // The other line extended beyond both its ends: a ray out of each end.
    std::vector<std::pair<vec2, vec2>> rays;
    const size_t n = other->m_DrawCurvePointList.size();
    if (other->m_LineType != LINE_TYPE_STRAIGHT) {
        if (n < 2)
            return;
        const auto at = [&](size_t k) {
            return m2 * other->m_DrawCurvePointList[k]->GetPosition();
        };
        rays.emplace_back(at(1), at(0));
        rays.emplace_back(at(n - 2), at(n - 1));
    } else {
        const vec2 start = m2 * other->m_pStartPoint->GetPosition();
        const vec2 end = m2 * other->m_pEndPoint->GetPosition();
        rays.emplace_back(end, start);
        rays.emplace_back(start, end);
    }
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        for (const auto& ray : rays) {
            float s = 0.0f, t = 0.0f;
            if (!GetLineToLineInstersection(a[i], a[i + 1], ray.first, ray.second, s, t))
                continue;
            if (s < -kQueryAlphaEpsilon || s > kQueryRayParameterMax || t < kQueryRayParameterMax)
                continue;
            const float a0 = GetPolylineAlpha(unsigned(i));
            const float a1 = GetPolylineAlpha(unsigned(i + 1));
            QueryInsertAlpha(a0 + s * (a1 - a0), alphas);
        }
    }
}

void Line::ComputeRayIntersectingAlphaList(LineList& lines, const mat3& m1, const mat3& m2,
                                           std::set<float>& alphas)
{
    for (Line* line : lines)
        ComputeRayIntersectingAlphaList(line, m1, m2, alphas);
}

float Line::GetClosestPositionAndAlpha(const vec2& position, vec2& closest, float& alpha) const
{
    return GetClosestPositionAndAlpha(position, mat3(), closest, alpha);
}

float Line::GetClosestPositionAndAlpha(const vec2& position, const mat3& m, vec2& closest,
                                       float& alpha) const
{
    const bool curve = HasDrawPolyline();
    if (curve && m_DrawCurvePointList.size() == 1)
        return FLT_MAX;
    // Walks the polyline in place: this query runs for every line under the pointer.
    const size_t count = curve ? m_DrawCurvePointList.size() : 2;
    const auto at = [&](size_t i) {
        if (curve)
            return m * m_DrawCurvePointList[i]->GetPosition();
        return m * (i == 0 ? m_pStartPoint : m_pEndPoint)->GetPosition();
    };
    float best = FLT_MAX;
    vec2 a = at(0);
    for (size_t i = 0; i + 1 < count; ++i) {
        const vec2 b = at(i + 1);
        float t = 0.0f;
        const vec2 q = QueryClosestOnSegment(a, b, position, t);
        const float d = (position - q).norm();
        if (d < best) {
            best = d;
            closest = q;
            alpha =
                (1.0f - t) * GetPolylineAlpha(unsigned(i)) + t * GetPolylineAlpha(unsigned(i + 1));
        }
        a = b;
    }
    return best;
}

bool Line::GetClosestPositionToRay(const vec2& a, const vec2& b, vec2& out) const
{
    out = vec2();
    if (!HasDrawPolyline())
        return GetRayToRayInstersection(m_pStartPoint->GetPosition(), m_pEndPoint->GetPosition(), a,
                                        b, out);
    bool met = false;
    float best = FLT_MAX;
    for (size_t i = 0; i + 1 < m_DrawCurvePointList.size(); ++i) {
        const vec2 p0 = m_DrawCurvePointList[i]->GetPosition();
        const vec2 p1 = m_DrawCurvePointList[i + 1]->GetPosition();
        vec2 x;
        if (!GetLineToLineInstersection(p0, p1, a, b, x))
            continue;
        met = true;
        float t = 0.0f;
        const vec2 q = QueryClosestOnSegment(p0, p1, x, t);
        const float d = (x - q).norm();
        if (d < best) {
            best = d;
            out = q;
        }
    }
    return met;
}

bool Line::GetClosestPositionToLine(const vec2& a, const vec2& b, vec2& out) const
{
    out = vec2();
    if (!HasDrawPolyline()) {
        float s = 0.0f, t = 0.0f;
        if (!GetLineToLineInstersection(a, b, m_pStartPoint->GetPosition(),
                                        m_pEndPoint->GetPosition(), s, t))
            return false;
        if (t > 1.0f || s < -kQueryAlphaEpsilon || t < -kQueryAlphaEpsilon)
            return false;
        out = a + s * (b - a);
        return true;
    }
    bool found = false;
    float best = FLT_MAX;
    for (size_t i = 0; i + 1 < m_DrawCurvePointList.size(); ++i) {
        float s = 0.0f, t = 0.0f;
        if (!GetLineToLineInstersection(a, b, m_DrawCurvePointList[i]->GetPosition(),
                                        m_DrawCurvePointList[i + 1]->GetPosition(), s, t))
            continue;
        if (s < 0.0f || t < 0.0f || t > 1.0f)
            continue;
        const vec2 x = a + s * (b - a);
        const float d = (x - a).norm();
        if (d > kQueryTooClose && d < best) {
            best = d;
            out = x;
            found = true;
        }
    }
    return found;
}

void Line::GetClosestMeshPositionAndAlpha(const vec2& position, vec2& closest, float& alpha,
                                          const vec2* meshPositions, bool forMesh) const
{
    const std::vector<float>& alphas = forMesh ? m_MeshPointMeshAlphaList : m_MeshPointAlphaList;
    float best = FLT_MAX;
    for (size_t k = 0; k + 1 < m_MeshPointIndexList.size(); ++k) {
        float t = 0.0f;
        const vec2 q =
            QueryClosestOnSegment(meshPositions[m_MeshPointIndexList[k]],
                                  meshPositions[m_MeshPointIndexList[k + 1]], position, t);
        const float d = (position - q).norm();
        if (d < best) {
            best = d;
            closest = q;
            alpha = (1.0f - t) * alphas.at(k) + t * alphas.at(k + 1);
        }
    }
}

bool Line::IsTooClose(Line* other, const mat3& m1, const mat3& m2) const
{
    std::vector<vec2> a, b;
    GetPolyline(m1, a);
    other->GetPolyline(m2, b);
    if ((HasDrawPolyline() && a.size() < 2) || (other->HasDrawPolyline() && b.size() < 2))
        return false;
    const size_t lastA = a.size() - 2;
    const size_t lastB = b.size() - 2;
    // Whether the point (an end point when its flag says so) and the segment's end are the
    // same end point shared by both lines.
    const auto shared = [](const Point* point, const Point* segmentEnd) {
        return point && point == segmentEnd;
    };
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const Point* p0 = i == 0 ? m_pStartPoint : nullptr;
        const Point* p1 = i == lastA ? m_pEndPoint : nullptr;
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            const Point* q0 = j == 0 ? other->m_pStartPoint : nullptr;
            const Point* q1 = j == lastB ? other->m_pEndPoint : nullptr;
            if (!(shared(q0, p0) || shared(q0, p1)) &&
                GetClosestDistanceOnLine(a[i], a[i + 1], b[j]) < kQueryTooClose)
                return true;
            if (!(shared(q1, p0) || shared(q1, p1)) &&
                GetClosestDistanceOnLine(a[i], a[i + 1], b[j + 1]) < kQueryTooClose)
                return true;
            if (!(shared(p0, q0) || shared(p0, q1)) &&
                GetClosestDistanceOnLine(b[j], b[j + 1], a[i]) < kQueryTooClose)
                return true;
            if (!(shared(p1, q0) || shared(p1, q1)) &&
                GetClosestDistanceOnLine(b[j], b[j + 1], a[i + 1]) < kQueryTooClose)
                return true;
        }
    }
    return false;
}

bool Line::IsAllMeshEdgeValid(const vec2* meshPositions, const mat3& m) const
{
    for (size_t k = 1; k < m_MeshEdgeFlagList.size(); ++k)
        if (!m_MeshEdgeFlagList[k])
            return false;
    const vec2 start = m * m_pStartPoint->GetPosition();
    const vec2 end = m * m_pEndPoint->GetPosition();
    bool atStart = false, atEnd = false;
    for (unsigned index : m_MeshPointIndexList) {
        atStart = atStart || (meshPositions[index] - start).norm() <= kQueryAlphaEpsilon;
        atEnd = atEnd || (meshPositions[index] - end).norm() <= kQueryAlphaEpsilon;
    }
    return atStart && atEnd;
}

int Line::GetOneSidedCrossingXCount(const vec2& p, bool& flag) const
{
    std::vector<vec2> polyline;
    GetPolyline(mat3(), polyline);
    int count = 0;
    for (size_t i = 0; i + 1 < polyline.size(); ++i)
        count += IsOneSidedCrossingX(polyline[i], polyline[i + 1], p, flag) ? 1 : 0;
    return count;
}

int Line::GetOneSidedCrossingYCount(const vec2& p, bool& flag) const
{
    std::vector<vec2> polyline;
    GetPolyline(mat3(), polyline);
    int count = 0;
    for (size_t i = 0; i + 1 < polyline.size(); ++i)
        count += IsOneSidedCrossingY(polyline[i], polyline[i + 1], p, flag) ? 1 : 0;
    return count;
}

bool Line::IsConnected(Line* other) const
{
    if (other == this || !other)
        return false;
    return other->IsIncluded(m_pStartPoint) || other->IsIncluded(m_pEndPoint);
}

bool Line::IsNearlyStraight() const
{
    if (m_LineType == LINE_TYPE_STRAIGHT)
        return true;
    const vec2 start = m_pStartPoint->GetPosition();
    const vec2 end = m_pEndPoint->GetPosition();
    for (const Point* p : m_DrawCurvePointList)
        if (GetClosestDistanceOnLine(start, end, p->GetPosition()) > kQueryTooClose)
            return false;
    return true;
}

bool Line::IsClosestStartAndEndPoint(const mat3& m, float alpha) const
{
    const vec2 p = m * GetPositionFromAlpha(alpha);
    return (p - m * m_pStartPoint->GetPosition()).norm() < kQueryNearPoint ||
           (p - m * m_pEndPoint->GetPosition()).norm() < kQueryNearPoint;
}

bool Line::IsClosestAllPoint(const mat3& m, float alpha) const
{
    const vec2 p = m * GetPositionFromAlpha(alpha);
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        if ((p - m * GetPointToIndex(i)->GetPosition()).norm() < kQueryNearPoint)
            return true;
    return false;
}

void Line::GetLineMinMax(vec2& min, vec2& max, const mat3& m, vec2, vec2, bool, bool) const
{
    min = vec2(FLT_MAX, FLT_MAX);
    max = vec2(-FLT_MAX, -FLT_MAX);
    const auto widen = [&](const Point* p) {
        const vec2 q = m * p->GetPosition();
        min = vec2(std::min(min.x, q.x), std::min(min.y, q.y));
        max = vec2(std::max(max.x, q.x), std::max(max.y, q.y));
    };
    widen(m_pStartPoint);
    widen(m_pEndPoint);
    for (unsigned long i = 0; i < GetControlPointCount(); ++i)
        widen(m_ControlPointList[i]);
}

bool Line::IsBothEnds(vec2 position) const
{
    return IsStartPosition(position) || IsEndPosition(position);
}

bool Line::IsStartPosition(vec2 position) const
{
    return (position - m_pStartPoint->GetPosition()).norm() < kQueryTooClose;
}

bool Line::IsEndPosition(vec2 position) const
{
    return (position - m_pEndPoint->GetPosition()).norm() < kQueryTooClose;
}

bool Line::HasSegment(Segment* segment) const
{
    return std::find(m_SegmentList.begin(), m_SegmentList.end(), segment) != m_SegmentList.end();
}

bool Line::HasSameSegmentList(Line* other) const
{
    if (m_SegmentList.size() != other->m_SegmentList.size())
        return false;
    return std::all_of(m_SegmentList.begin(), m_SegmentList.end(),
                       [&](Segment* s) { return other->HasSegment(s); });
}

void Line::AppendOverlappedSeamIndex(vec2 range, std::vector<int>& out) const
{
    for (const auto& entry : m_OverlappedSeamRangeList)
        if (range.y > std::get<0>(entry) && range.x < std::get<1>(entry))
            out.push_back(std::get<2>(entry));
}

} // namespace Tessaline
