// Line operations of the pattern editing commands: curve points to insert where a spline
// is cut, control positions proposed for snapping, miter vectors, the inward directions at
// the ends of the mesh points, notch directions and positions, and rebuilding from DXF.
#include "geometry2d/Line.h"

#include "annotation/Notch.h"
#include "core/system/Assertion.h"
#include "core/geometry/Geometry2DUtility.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryClosestPoints.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineEditingFile = "geometry2d/LineEditing.cpp";
constexpr float kSamePosition = 1e-5f;

vec2 EditUnit(vec2 v)
{
    v.normalize();
    return v;
}

float EditCross(const vec2& a, const vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

void EditInsertInside(std::set<float>& alphas, float value, float lo, float hi)
{
    if (lo < value && value < hi)
        alphas.insert(value);
}

} // namespace

float Line::NearestAlpha(const vec2& position) const
{
    vec2 closest;
    float alpha = 0.0f;
    GetClosestPositionAndAlpha(position, closest, alpha);
    return alpha;
}

void Line::GetLeastAngleIndex(const float& lo, const float& hi, int& index) const
{
    index = -1;
    const size_t n = m_DrawCurvePointList.size();
    if (n < 3)
        return;
    float best = 180.0f;
    for (size_t i = 1; i + 1 < n; ++i) {
        const vec2& p = m_DrawCurvePointList[i]->GetPosition();
        const float angle = GetAngleDifference(p - m_DrawCurvePointList[i - 1]->GetPosition(),
                                               p - m_DrawCurvePointList[i + 1]->GetPosition());
        const float alpha = NearestAlpha(p);
        if (angle < best && lo < alpha && alpha < hi) {
            index = int(i);
            best = angle;
        }
    }
}

bool Line::GetInsertCurvePointAlphaList(const int& i, const float& a, const float& b,
                                        std::set<float>& alphas) const
{
    if (i <= 0 || long(i) > long(GetTotalPointSize()) - 2 || m_DrawCurvePointAlphaList.size() < 2)
        return false;
    const vec2 C0 = GetPointToIndex(unsigned(i - 1))->GetPosition();
    const vec2 C = GetPointToIndex(unsigned(i))->GetPosition();
    const vec2 C1 = GetPointToIndex(unsigned(i + 1))->GetPosition();
    float aP = NearestAlpha(C0);
    const float aC = NearestAlpha(C);
    float aN = NearestAlpha(C1);
    int k = -1;
    GetLeastAngleIndex((aP + aC) / 2.0f, (aC + aN) / 2.0f, k);
    const float angC = GetAngleDifference(C - C0, C - C1);
    if (k <= 0)
        return false;
    const float g = m_DrawCurvePointAlphaList[size_t(k)];
    const bool forward = b > a;
    float lo = forward ? a : (g + aP) / 2.0f;
    float hi = forward ? (g + aN) / 2.0f : a;
    const float dist = std::fabs(a - g);
    const float span = forward ? a - aP : aN - a;
    if (dist / 4.0f > span)
        return false;
    if (forward && hi > b)
        hi = aN = b;
    if (!forward && b > lo)
        lo = aP = b;
    EditInsertInside(alphas, g, lo, hi);

    const float d0 = m_DrawCurvePointAlphaList[1] - m_DrawCurvePointAlphaList[0];
    float D = d0;
    if (dist > d0) {
        float step = angC < 90.0f ? 0.3f * dist : 0.5f * dist;
        if (step < d0)
            step = 0.5f * dist;
        for (int pass = 0; pass < (angC < 90.0f ? 2 : 1); ++pass) {
            EditInsertInside(alphas, g - step, lo, hi);
            EditInsertInside(alphas, g + step, lo, hi);
            step *= 2.0f;
        }
        D = dist;
    } else if (std::fabs(aC - g) > dist) {
        alphas.insert(aC);
        D = std::fabs(aC - g);
    }
    const float G = forward ? g + D : g - D;
    const float H = forward ? aN - G : G - aP;
    if (H > 2.0f * D)
        EditInsertInside(alphas, G, lo, hi);
    const float L = forward ? hi - (g + D) : (g - D) - lo;
    if (L > D)
        for (float s = D; L > s && s > 0.0f; s *= 2.0f) {
            EditInsertInside(alphas, g - 2.0f * s, lo, hi);
            EditInsertInside(alphas, g + 2.0f * s, lo, hi);
        }
    if (alphas.empty() && (forward ? aN - hi : lo - aP) > D / 2.0f)
        alphas.insert((a + b) / 2.0f);
    return true;
}

void Line::GetCandidateSplineControlPointOnSnappingInnerShapePoint(std::vector<vec2>& out) const
{
    tsAssert(m_LineType != LINE_TYPE_STRAIGHT, kLineEditingFile, __LINE__);
    vec2 closest;
    float alpha = 0.0f;
    switch (m_LineType) {
    case LINE_TYPE_QUADRATIC:
        if (m_ControlPointList.empty())
            return;
        GetClosestPositionAndAlpha(m_ControlPointList[0]->GetPosition(), closest, alpha);
        if (0.0f < alpha && alpha < 1.0f)
            out.push_back(closest);
        break;
    case LINE_TYPE_SPLINE:
        for (unsigned long c = 0; c < GetControlPointCount(); ++c)
            out.push_back(m_ControlPointList[c]->GetPosition());
        break;
    case LINE_TYPE_BEZIER: {
        if (m_ControlPointList.size() < 2)
            return;
        const vec2 s = m_pStartPoint->GetPosition();
        const vec2 e = m_pEndPoint->GetPosition();
        const vec2 c0 = m_ControlPointList[0]->GetPosition();
        const vec2 c1 = m_ControlPointList[1]->GetPosition();
        const vec2 d = EditUnit(e - s);
        const bool sameSide =
            EditCross(EditUnit(c0 - s), d) * EditCross(EditUnit(c1 - s), d) >= 0.0f;
        const vec2 P = sameSide ? c0 : s * 0.25f + c0 * 0.5f + c1 * 0.25f;
        const vec2 Q = sameSide ? c1 : c0 * 0.25f + c1 * 0.5f + e * 0.25f;
        vec2 CP, CQ;
        float aP = 0.0f, aQ = 0.0f;
        GetClosestPositionAndAlpha(P, CP, aP);
        GetClosestPositionAndAlpha(Q, CQ, aQ);
        if (aP > aQ) {
            std::swap(aP, aQ);
            std::swap(CP, CQ);
        }
        if (std::fabs(aP - aQ) <= 0.1f) {
            out.push_back(GetPositionFromAlpha((aP + aQ) / 2.0f));
            break;
        }
        out.push_back(CP);
        if (std::fabs(aP - aQ) > 0.5f)
            out.push_back(GetPositionFromAlpha((aP + aQ) / 2.0f));
        out.push_back(CQ);
        break;
    }
    default:
        break;
    }
}

namespace {

template <typename V> bool EditIntersectionVectors(V u, V v, bool flag, std::pair<V, V>& out)
{
    u.normalize();
    v.normalize();
    const float t = std::acos(std::clamp(dot(u, v), -1.0f, 1.0f));
    V w = v / std::sin(t);
    if (w.norm() > 2.0f) {
        w.normalize();
        w = w * 2.0f;
    }
    out = {w, u * dot(w, u)};
    const float degrees = 2.0f * t * 180.0f / float(M_PI);
    return (flag ? degrees : 360.0f - degrees) > 180.0f;
}

} // namespace

bool Line::GetIntersectionVectors2D(vec2 u, vec2 v, bool flag, std::pair<vec2, vec2>& out)
{
    return EditIntersectionVectors(u, v, flag, out);
}

bool Line::GetIntersectionVectors3D(vec3 u, vec3 v, bool flag, std::pair<vec3, vec3>& out)
{
    return EditIntersectionVectors(u, v, flag, out);
}

vec2 Line::GetPerpendicularVectorToEdgeDirVecFromStart(const vec2* meshPositions) const
{
    if (m_MeshPointIndexList.size() < 2)
        return vec2();
    return GetPerpendicularVectorToEdgeDirVec(meshPositions[m_MeshPointIndexList[0]],
                                              meshPositions[m_MeshPointIndexList[1]]);
}

vec3 Line::GetPerpendicularVectorToEdgeDirVecFromStart(const vec3* positions,
                                                       const vec3* normals) const
{
    if (m_MeshPointIndexList.size() < 2)
        return vec3();
    const unsigned first = m_MeshPointIndexList[0];
    return GetPerpendicularVectorToEdgeDirVec(positions[first], positions[m_MeshPointIndexList[1]],
                                              normals[first]);
}

vec2 Line::GetPerpendicularVectorToEdgeDirVecFromEnd(const vec2* meshPositions) const
{
    const size_t n = m_MeshPointIndexList.size();
    if (n < 2)
        return vec2();
    return GetPerpendicularVectorToEdgeDirVec(meshPositions[m_MeshPointIndexList[n - 2]],
                                              meshPositions[m_MeshPointIndexList[n - 1]]);
}

vec3 Line::GetPerpendicularVectorToEdgeDirVecFromEnd(const vec3* positions,
                                                     const vec3* normals) const
{
    const size_t n = m_MeshPointIndexList.size();
    if (n < 2)
        return vec3();
    const unsigned last = m_MeshPointIndexList[n - 1];
    return GetPerpendicularVectorToEdgeDirVec(positions[m_MeshPointIndexList[n - 2]],
                                              positions[last], normals[last]);
}

vec2 Line::GetNotchLineDirectionFromAlpha(const float& alpha) const
{
    const vec2 start = m_pStartPoint->GetPosition();
    const vec2 end = m_pEndPoint->GetPosition();
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType == LINE_TYPE_STRAIGHT || n <= 3)
        return EditUnit(end - start);
    tsAssert(m_DrawCurvePointAlphaList.size() == n, kLineEditingFile, __LINE__);
    const unsigned k = GetCurvePointIndex(alpha);
    if (alpha == 0.0f || k == 0)
        return EditUnit(m_DrawCurvePointList[1]->GetPosition() - start);
    if (alpha == 1.0f || k == n - 1)
        return EditUnit(end - m_DrawCurvePointList[n - 2]->GetPosition());
    return EditUnit(GetPositionFromAlpha(alpha) - m_DrawCurvePointList[k - 1]->GetPosition());
}

void Line::GetNotchPositionList(std::vector<vec2>& out) const
{
    for (const Notch* notch : m_NotchList) {
        const vec2 p = notch->GetPosition();
        bool listed = false;
        for (const vec2& q : out)
            listed = listed || (p - q).norm() <= kSamePosition;
        if (!listed)
            out.push_back(p);
    }
}

void Line::RefreshDXF(Point* start, Point* end, const std::vector<vec2>& positions, const mat3& m,
                      PointList* owner)
{
    m_pStartPoint = start;
    m_pEndPoint = end;
    m_ControlPointList.clear();
    for (const vec2& p : positions) {
        Point* const point = new Point(m * p, false, LINE_TYPE_SPLINE);
        m_ControlPointList.push_back(point);
        if (owner)
            owner->push_back(point);
    }
    if (m_ControlPointList.empty()) {
        SetLineType(LINE_TYPE_STRAIGHT, true);
        return;
    }
    SetLineType(LINE_TYPE_SPLINE, true);
    m_ControlPointList.UpdateIndex();
    m_ControlPointList.SetOwnsElements(false);
    if (owner)
        return; // owner owns the points; the caller rebuilds the curve
    // The line's storage takes the new points beside the ones it held before.
    KeepControlPointsInStorage();
    UpdateCurve();
    UpdateCurveAlpha(mat3());
}

} // namespace Tessaline
