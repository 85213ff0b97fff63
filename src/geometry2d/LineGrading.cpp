// Grading of a line's draw points, the notches of a line and of its linked copies, and the
// overlap, nearness and picking tests of the pattern editor.
#include "geometry2d/Line.h"

#include "annotation/Notch.h"
#include "core/system/Assertion.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kLineGradingFile = "geometry2d/LineGrading.cpp";
constexpr float kGradingSameOffset = 0.00001f;
constexpr float kOverlapDistance = 0.1f;
constexpr float kNearControlDistance = 0.55f;
constexpr float kRayParameterSlack = 0.1f;

} // namespace

void Line::GetGradingDVList(const Point* p, const std::vector<vec2>& positions,
                            std::vector<vec2>& out)
{
    if (!p)
        return;
    for (const vec2& position : positions)
        out.push_back(position - p->GetPosition());
}

void Line::UpdateGradingForDrawPoint()
{
    if (m_pStartPoint->GetGradingPositionList().size() == 1 &&
        m_pEndPoint->GetGradingPositionList().size() == 1)
        return;
    if (m_DrawCurvePointList.empty() || m_DrawCurvePointAlphaList.empty())
        return;
    tsAssert(m_DrawCurvePointAlphaList.size() == m_DrawCurvePointList.size(), kLineGradingFile,
             __LINE__);
    const size_t draws = std::min(m_DrawCurvePointAlphaList.size(), m_DrawCurvePointList.size());

    std::vector<float> knots{0.0f};
    for (unsigned long i = 0; i < GetControlPointCount(); ++i)
        knots.push_back(GetCurveControlPointAlpha(i));
    knots.push_back(1.0f);

    size_t d = 0;
    for (size_t j = 1; j < knots.size(); ++j) {
        const float a0 = knots[j - 1];
        const float a1 = knots[j];
        const Point* p0 = GetPointToIndex(j - 1);
        const Point* p1 = GetPointToIndex(j);
        std::vector<vec2> d0, d1;
        GetGradingDVList(p0, p0->GetGradingPositionList(), d0);
        GetGradingDVList(p1, p1->GetGradingPositionList(), d1);
        for (; d < draws && (m_DrawCurvePointAlphaList[d] <= a1 || j + 1 == knots.size()); ++d) {
            if (d0.size() != d1.size())
                continue;
            Point* const draw = m_DrawCurvePointList[d];
            const float g = a1 > a0 ? (m_DrawCurvePointAlphaList[d] - a0) / (a1 - a0) : 0.0f;
            std::vector<vec2> grading;
            for (size_t k = 0; k < d0.size(); ++k) {
                const bool same = (d0[k] - d1[k]).norm() < kGradingSameOffset;
                grading.push_back(draw->GetPosition() +
                                  (same ? d0[k] : d0[k] * (1.0f - g) + d1[k] * g));
            }
            draw->SetGradingPosition(grading);
        }
    }
}

void Line::GetGradingPositionListOnLine(const vec2& position, float, std::vector<vec2>& out) const
{
    out.clear();
    std::vector<vec2> startOffsets, endOffsets;
    GetGradingDVList(m_pStartPoint, m_pStartPoint->GetGradingPositionList(), startOffsets);
    GetGradingDVList(m_pEndPoint, m_pEndPoint->GetGradingPositionList(), endOffsets);
    // Stops at the shorter list rather than reading past the end point's offsets.
    for (size_t i = 0; i < startOffsets.size() && i < endOffsets.size(); ++i)
        out.push_back(position + startOffsets[i] + endOffsets[i]);
}

void Line::ResetGradingRuleForDrawCurvePoint(unsigned size)
{
    for (Point* p : m_DrawCurvePointList)
        p->ResetGradingRule(size);
}

float Line::GetDrawCurvePointAlpha(int i) const
{
    return i >= 0 && size_t(i) < m_DrawCurvePointAlphaList.size()
               ? m_DrawCurvePointAlphaList[size_t(i)]
               : 0.0f;
}

Notch* Line::AddNotch(float alpha)
{
    Notch* const notch = new Notch(this, alpha);
    m_NotchList.push_back(notch);
    m_NotchStorage.push_back(notch);
    return notch;
}

void Line::GetLinkedNotchs(Notch* notch, std::vector<Notch*>& out)
{
    if (!notch || m_NotchList.empty())
        return;
    out.clear();
    const auto found = std::find(m_NotchList.begin(), m_NotchList.end(), notch);
    if (found == m_NotchList.end())
        return;
    const size_t k = size_t(found - m_NotchList.begin());
    for (Line* line : GetLinkGroup(true, true, true))
        if (line->m_NotchList.size() == m_NotchList.size())
            out.push_back(line->m_NotchList[k]);
}

bool Line::IsRelatedNotchSelected()
{
    if (m_NotchList.empty())
        return false;
    for (Line* line : GetLinkGroup(true, true, true))
        for (Notch* notch : line->m_NotchList)
            if (notch->IsSelected())
                return true;
    return false;
}

bool Line::DeletedSelectedNotch()
{
    if (m_NotchList.empty())
        return false;
    const size_t count = m_NotchList.size();
    std::vector<Line*> copies;
    for (Line* line : GetLinkGroup(true, true, true))
        if (line->m_NotchList.size() == count)
            copies.push_back(line);
    std::set<size_t> selected;
    for (const Line* line : copies)
        for (size_t k = 0; k < count; ++k)
            if (line->m_NotchList[k]->IsSelected())
                selected.insert(k);
    // Removed from the working lists only; the storage keeps owning them.
    for (Line* line : copies)
        for (auto k = selected.rbegin(); k != selected.rend(); ++k)
            line->m_NotchList.erase(line->m_NotchList.begin() + long(*k));
    return true;
}

bool Line::IsOverlapped(Line* other) const
{
    const vec2 a = m_pStartPoint->GetPosition();
    const vec2 b = m_pEndPoint->GetPosition();
    return GetClosestDistanceOnLine(a, b, other->m_pStartPoint->GetPosition()) < kOverlapDistance &&
           GetClosestDistanceOnLine(a, b, other->m_pEndPoint->GetPosition()) < kOverlapDistance;
}

bool Line::IsOverlapped(const vec2& a, const vec2& b, const mat3& m) const
{
    const vec2 start = m * m_pStartPoint->GetPosition();
    const vec2 end = m * m_pEndPoint->GetPosition();
    return GetClosestDistanceOnLine(start, end, a) < kOverlapDistance ||
           GetClosestDistanceOnLine(start, end, b) < kOverlapDistance ||
           GetClosestDistanceOnLine(a, b, start) < kOverlapDistance ||
           GetClosestDistanceOnLine(a, b, end) < kOverlapDistance;
}

bool Line::IsOverlappedForCurve(Line* other, const mat3& m) const
{
    int run = 0;
    for (const Point* p : other->m_DrawCurvePointList) {
        vec2 closest;
        float alpha = 0.0f;
        run = GetClosestPositionAndAlpha(m * p->GetPosition(), closest, alpha) < kOverlapDistance
                  ? run + 1
                  : 0;
        if (run >= 3)
            return true;
    }
    return false;
}

bool Line::IsOnLine(const vec2& position) const
{
    vec2 closest;
    float alpha = 0.0f;
    return GetClosestPositionAndAlpha(position, closest, alpha) < kOverlapDistance;
}

Point* Line::GetNearPoint(const vec2& position, float tolerance) const
{
    if ((m_pStartPoint->GetPosition() - position).norm() < tolerance)
        return m_pStartPoint;
    if ((m_pEndPoint->GetPosition() - position).norm() < tolerance)
        return m_pEndPoint;
    return GetNearControlPoint(position);
}

Point* Line::GetNearControlPoint(const vec2& position) const
{
    Point* best = nullptr;
    float bestDistance = kNearControlDistance;
    for (Point* p : m_ControlPointList) {
        const float d = (p->GetPosition() - position).norm();
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

Point* Line::GetNearControlPoint(float alpha)
{
    if (m_ControlPointList.empty())
        return nullptr;
    Point* found = nullptr;
    for (Point* p : m_ControlPointList) {
        vec2 closest;
        float at = 0.0f;
        GetClosestPositionAndAlpha(p->GetPosition(), closest, at);
        if (at < alpha || std::fabs(at - alpha) <= kOverlapDistance)
            found = p;
    }
    return found ? found : m_ControlPointList.front();
}

Point* Line::SelectHandlePoint(unsigned which, bool select, bool bound)
{
    if (m_LineType != LINE_TYPE_BEZIER || m_ControlPointList.size() != 2 || which > 1)
        return nullptr;
    Point* const handle = m_ControlPointList[which];
    if (handle->getHandleBinded() != bound)
        return nullptr;
    if (select)
        handle->Select();
    return handle;
}

bool Line::IsAllPointSelected()
{
    if (!m_pStartPoint->IsSelected() || !m_pEndPoint->IsSelected())
        return false;
    return std::all_of(m_ControlPointList.begin(), m_ControlPointList.end(),
                       [](Point* p) { return p->IsSelected(); });
}

bool Line::IsLineToRayInstersection(const vec2& origin, const vec2& through, const mat3& m,
                                    const mat3& back, vec2& hit) const
{
    if (IsOnLine(origin) || (origin - m_pStartPoint->GetPosition()).norm() < kOverlapDistance)
        return false;
    std::vector<vec2> polyline;
    GetPolyline(m, polyline);
    const vec2 o = m * origin;
    const vec2 t = m * through;
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        float s = 0.0f, r = 0.0f;
        if (!GetLineToLineInstersection(polyline[i], polyline[i + 1], o, t, s, r))
            continue;
        if (r > -kRayParameterSlack && s >= -kRayParameterSlack && s <= 1.0f + kRayParameterSlack) {
            hit = back * (polyline[i] + s * (polyline[i + 1] - polyline[i]));
            return true;
        }
    }
    return false;
}

float Line::ComputeLineSimilarity(const float&, float, Line* other, const mat3& m,
                                  const mat3& otherM) const
{
    float sum = 0.0f;
    for (float alpha : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        vec2 closest;
        float at = 0.0f;
        sum +=
            other->GetClosestPositionAndAlpha(m * GetPositionFromAlpha(alpha), otherM, closest, at);
    }
    return sum / 6.0f;
}

void Line::GetStartAlphaIfConnectedSubset(const std::vector<unsigned>& vertices, const int& count,
                                          float& alpha) const
{
    alpha = -1.0f;
    const std::vector<unsigned>& mesh = m_MeshPointIndexList;
    if (mesh.size() < 2 || long(mesh.size()) < count)
        return;
    std::vector<unsigned> collected;
    for (unsigned index : mesh)
        if (std::find(vertices.begin(), vertices.end(), index) != vertices.end())
            collected.push_back(index);
    if (long(collected.size()) != count)
        return;
    const auto inCollection = [&](unsigned index) {
        return std::find(collected.begin(), collected.end(), index) != collected.end();
    };
    size_t first = 0;
    while (first < mesh.size() && !inCollection(mesh[first]))
        ++first;
    if (first + size_t(std::max(count, 0)) > mesh.size())
        return;
    for (long k = 1; k < count; ++k)
        if (!inCollection(mesh[first + size_t(k)]))
            return;
    if (first < m_MeshPointAlphaList.size())
        alpha = m_MeshPointAlphaList[first];
}

} // namespace Tessaline
