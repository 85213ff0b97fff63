// Curve evaluation of a line: the draw points of each kind with their alphas, positions,
// tangents and normals from alphas, the two length parameterisations inside the outline,
// the 2D and 3D lengths and the parameterisation of the mesh points lying on the line.
#include "geometry2d/Line.h"

#include "core/system/Assertion.h"
#include "core/geometry/Geometry2DUtility.h"
#include "geometry2d/Point.h"
#include "mathsim/EpsilonCompare.h"
#include "mathsim/GeometryCurves.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineCurveFile = "geometry2d/LineCurve.cpp";
// Alpha tolerance at the ends of a line.
constexpr float kCurveAlphaEpsilon = 1e-5f;
// Sector-minus-chords area (square millimetres) a curve piece may lose to its chords.
constexpr double kCurveChordError = 0.1;
constexpr unsigned kCurveMaxPieceCount = 30;
// Below this sine of the angle at the control point an arc has no circumcentre.
constexpr double kArcCollinearSine = 1e-6;
// A nearly collinear arc whose control point lies beyond the chord is most of a huge circle;
// its draw points are capped so that it stays a drawable line (40 m at 2 mm per segment).
constexpr double kArcMaxSegments = 20000.0;

vec2 CurveUnit(vec2 v)
{
    v.normalize();
    return v;
}

vec2 CurveLeftNormal(const vec2& d)
{
    return CurveUnit(vec2(-d.y, d.x));
}

vec2 CurveBezier(const vec2* c, float t)
{
    const float s = 1.0f - t;
    return (s * s * s) * c[0] + (3.0f * t * s * s) * c[1] + (3.0f * t * t * s) * c[2] +
           (t * t * t) * c[3];
}

vec2 CurveSplineSegment(const vec2& p, const vec2& a, const vec2& b, const vec2& c, float s)
{
    return p + (3.0f * s * s - 2.0f * s * s * s) * a + (s * (s - 1.0f) * (s - 1.0f)) * b +
           (s * s * (s - 1.0f)) * c;
}

vec2 CurveQuadratic(const vec2& p0, const vec2& p1, const vec2& p2, float t)
{
    const float s = 1.0f - t;
    return (s * s) * p0 + (2.0f * t * s) * p1 + (t * t) * p2;
}

// Rotates v by the angle (radians), counter-clockwise for a positive angle.
vec2 CurveRotate(const vec2& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return vec2(float(c * v.x - s * v.y), float(s * v.x + c * v.y));
}

} // namespace

void GetInterpolatePositionList(const vec2& a, const vec2& b, float step, std::vector<vec2>& out)
{
    const float length = (a - b).norm();
    if (step > 0.0f && length > 0.0f) {
        const float f = step / length;
        for (int k = 0; float(k) * f < 1.0f; ++k) {
            const float c = float(k) * f;
            out.push_back(a * (1.0f - c) + b * c);
        }
    } else {
        out.push_back(a);
    }
    out.push_back(b);
}

unsigned Line::ComputeDrawPointCount(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3)
{
    if ((p3 - p0).norm() < 1.0f)
        return 2;
    const double k =
        (std::fabs(GetCurvature(p0, p1, p2)) + std::fabs(GetCurvature(p1, p2, p3))) / 2.0;
    const double length = (p1 - p0).norm() + (p2 - p1).norm() + (p3 - p2).norm();
    if (k < 0.0001) {
        const double count = std::max(2.0, std::min(double(kCurveMaxPieceCount), length / 50.0));
        return unsigned(count);
    }
    const double turn = length * k;
    const double r = 1.0 / k;
    const double area = 0.5 * turn * r * r;
    const auto error = [&](unsigned m) { return area - 0.5 * m * r * r * std::sin(turn / m); };
    unsigned lo = 1;
    unsigned hi = kCurveMaxPieceCount;
    while (hi - lo > 1) {
        const unsigned mid = (lo + hi) / 2;
        if (error(mid) > kCurveChordError)
            lo = mid;
        else
            hi = mid;
    }
    return lo + 1;
}

void Line::GetDrawCurvePosition(const std::vector<vec2>& in, std::vector<vec2>& out, bool bezier)
{
    if (bezier) {
        if (in.size() < 4)
            return;
        out.push_back(in[0]);
        const unsigned n = ComputeDrawPointCount(
            CurveBezier(in.data(), 0.0f), CurveBezier(in.data(), 1.0f / 3.0f),
            CurveBezier(in.data(), 2.0f / 3.0f), CurveBezier(in.data(), 1.0f));
        for (unsigned i = 1; i < n; ++i)
            out.push_back(CurveBezier(in.data(), float(i) / float(n - 1)));
        return;
    }
    if (in.size() < 3)
        return;
    std::vector<vec2> a, b, c;
    ComputeCubicSplineCoefficient(in, a, b, c);
    out.push_back(in[0]);
    for (size_t i = 0; i + 1 < in.size(); ++i) {
        const auto at = [&](float s) { return CurveSplineSegment(in[i], a[i], b[i], c[i], s); };
        const unsigned n =
            ComputeDrawPointCount(at(0.0f), at(1.0f / 3.0f), at(2.0f / 3.0f), at(1.0f));
        for (unsigned j = 1; j < n; ++j)
            out.push_back(at(float(j) / float(n - 1)));
    }
}

void Line::MakeDrawCurvePoints(std::vector<vec2>& positions)
{
    for (const vec2& p : positions)
        m_DrawCurvePointList.push_back(new Point(p, false));
}

void Line::UpdateCurve()
{
    switch (m_LineType) {
    case LINE_TYPE_STRAIGHT:
        DeleteDrawCurvePointList();
        break;
    case LINE_TYPE_QUADRATIC:
        UpdateQuadraticCurve();
        break;
    case LINE_TYPE_SPLINE:
        UpdateSplineCurve();
        break;
    case LINE_TYPE_BEZIER:
        UpdateBezierCurve();
        break;
    case LINE_TYPE_ARC:
        UpdateArcCurve();
        break;
    default:
        break;
    }
}

void Line::UpdateQuadraticCurve()
{
    DeleteDrawCurvePointList();
    // A quadratic line that lost its control point is read through its chord.
    if (m_ControlPointList.empty())
        return;
    const vec2 p0 = m_pStartPoint->GetPosition();
    const vec2 p1 = m_ControlPointList[0]->GetPosition();
    const vec2 p2 = m_pEndPoint->GetPosition();
    const unsigned n = ComputeDrawPointCount(
        CurveQuadratic(p0, p1, p2, 0.0f), CurveQuadratic(p0, p1, p2, 1.0f / 3.0f),
        CurveQuadratic(p0, p1, p2, 2.0f / 3.0f), CurveQuadratic(p0, p1, p2, 1.0f));
    std::vector<vec2> positions;
    for (unsigned i = 0; i < n; ++i)
        positions.push_back(CurveQuadratic(p0, p1, p2, float(i) / float(n - 1)));
    MakeDrawCurvePoints(positions);
}

void Line::UpdateSplineCurve()
{
    DeleteDrawCurvePointList();
    unsigned long count = GetTotalPointSize();
    if (count < 3)
        return;
    // A last control point on the end point is counted once.
    if (m_ControlPointList.back()->GetPosition() == m_pEndPoint->GetPosition()) {
        --count;
        if (count <= 2)
            return;
    }
    std::vector<vec2> positions;
    for (unsigned long i = 0; i < count; ++i)
        positions.push_back(GetPointToIndex(i)->GetPosition());
    std::vector<vec2> out;
    GetDrawCurvePosition(positions, out, false);
    MakeDrawCurvePoints(out);
}

void Line::UpdateBezierCurve()
{
    DeleteDrawCurvePointList();
    const unsigned long count = GetPureTotalPointSize();
    std::vector<vec2> out;
    if (count == 4) {
        std::vector<vec2> positions;
        for (unsigned long i = 0; i < 4; ++i)
            positions.push_back(GetPointToIndex(i)->GetPosition());
        GetDrawCurvePosition(positions, out, true);
        MakeDrawCurvePoints(out);
        return;
    }
    if (count <= 3 && count % 3 != 0)
        return;
    out.push_back(m_pStartPoint->GetPosition());
    for (unsigned long s = 0; s < count / 3; ++s) {
        std::vector<vec2> positions;
        for (unsigned long k = 0; k < 4; ++k)
            positions.push_back(
                GetPointToIndexFromPureTotalPoint((3 * s + k) % count)->GetPosition());
        std::vector<vec2> piece;
        GetDrawCurvePosition(positions, piece, true);
        out.insert(out.end(), piece.begin() + (piece.empty() ? 0 : 1), piece.end());
    }
    MakeDrawCurvePoints(out);
}

void Line::UpdateArcCurve()
{
    DeleteDrawCurvePointList();
    if (m_ControlPointList.empty())
        return;
    const vec2 p0 = m_pStartPoint->GetPosition();
    const vec2 p1 = m_ControlPointList[0]->GetPosition();
    const vec2 p2 = m_pEndPoint->GetPosition();
    // The centre solves (P1 - P0).C = (|P1|^2 - |P0|^2)/2 and (P1 - P2).C = (|P1|^2 - |P2|^2)/2.
    const double a11 = double(p1.x) - p0.x, a12 = double(p1.y) - p0.y;
    const double a21 = double(p1.x) - p2.x, a22 = double(p1.y) - p2.y;
    const double det = a11 * a22 - a12 * a21;
    const double scale = std::hypot(a11, a12) * std::hypot(a21, a22);
    // Three (nearly) collinear points have no circle: the line keeps no draw points.
    if (!(scale > 0.0) || std::fabs(det) < kArcCollinearSine * scale)
        return;
    const double q1 = double(p1.sq_norm());
    const double b1 = (q1 - double(p0.sq_norm())) / 2.0;
    const double b2 = (q1 - double(p2.sq_norm())) / 2.0;
    const vec2 centre(float((b1 * a22 - a12 * b2) / det), float((a11 * b2 - a21 * b1) / det));
    const float r = (p1 - centre).norm();
    const float a0 = GetAngle(p0 - centre);
    const float a1 = GetAngle(p1 - centre);
    const float a2 = GetAngle(p2 - centre);
    const float d = std::fabs(a0 - a2);
    const bool clockwise = cross(CurveUnit(p1 - p0), CurveUnit(p2 - p1)) < 0.0f;
    float sweep;
    if (clockwise)
        sweep = (a0 >= a1 && a1 >= a2) ? d : 360.0f - d;
    else
        sweep = (a0 < a1 && a1 < a2) ? d : 360.0f - d;
    const double sweepRadians = double(sweep) * M_PI / 180.0;
    const unsigned n = unsigned(std::min(kArcMaxSegments, sweepRadians * r * 0.5));
    if (n == 0)
        return;
    const vec2 u0 = CurveUnit(p0 - centre);
    const double direction = clockwise ? -1.0 : 1.0;
    std::vector<vec2> positions;
    for (unsigned i = 0; i < n; ++i)
        positions.push_back(centre +
                            r * CurveUnit(CurveRotate(u0, direction * i * sweepRadians / n)));
    positions.push_back(p2);
    MakeDrawCurvePoints(positions);
}

void Line::UpdateCurveAlpha(const mat3& m)
{
    const size_t n = m_DrawCurvePointList.size();
    if (n == 0)
        return;
    const float length = Get2DLength(m);
    m_DrawCurvePointAlphaList.assign(n, 0.0f);
    // A curve of zero length has no share of length to give: its draw points are spread
    // evenly by their order instead of dividing by zero.
    const bool byOrder = !(length > 0.0f) || !std::isfinite(length);
    float sum = 0.0f;
    vec2 previous = m * m_DrawCurvePointList[0]->GetPosition();
    for (size_t i = 1; i < n; ++i) {
        const vec2 current = m * m_DrawCurvePointList[i]->GetPosition();
        sum += (current - previous).norm();
        previous = current;
        m_DrawCurvePointAlphaList[i] = byOrder ? float(i) / float(n - 1) : sum / length;
    }
    m_DrawCurvePointAlphaList[0] = 0.0f;
    m_DrawCurvePointAlphaList[n - 1] = 1.0f;
}

float Line::Get2DLength(const mat3& m) const
{
    if (HasDrawPolyline()) {
        float length = 0.0f;
        vec2 previous = m * m_DrawCurvePointList[0]->GetPosition();
        for (size_t i = 1; i < m_DrawCurvePointList.size(); ++i) {
            const vec2 current = m * m_DrawCurvePointList[i]->GetPosition();
            length += (current - previous).norm();
            previous = current;
        }
        return length;
    }
    return (m * m_pEndPoint->GetPosition() - m * m_pStartPoint->GetPosition()).norm();
}

float Line::Get3DLength(const vec3* positions) const
{
    if (!positions || m_MeshPointIndexList.size() < 2)
        return 0.0f;
    float length = 0.0f;
    for (size_t k = 0; k + 1 < m_MeshPointIndexList.size(); ++k)
        if (k < m_MeshEdgeFlagList.size() && m_MeshEdgeFlagList[k])
            length += (positions[m_MeshPointIndexList[k + 1]] - positions[m_MeshPointIndexList[k]])
                          .norm();
    return length;
}

namespace {

// alpha onto the parameter range [start, end]: the ends exactly at alpha 0 and 1.
float CurveRangeParam(float alpha, float start, float end)
{
    tsAssert(start <= end, kLineCurveFile, __LINE__);
    if (alpha == 0.0f)
        return start;
    if (alpha == 1.0f)
        return end;
    return alpha * end + (1.0f - alpha) * start;
}

// The alpha of a parameter inside [start, end]; a range of zero length (a line of zero
// length) holds one parameter, its start.
float CurveRangeAlpha(float param, float start, float end)
{
    tsAssert(start <= param && param <= end, kLineCurveFile, __LINE__);
    return end > start ? (param - start) / (end - start) : 0.0f;
}

} // namespace

float Line::GetLengthParam(float alpha) const
{
    return CurveRangeParam(alpha, m_fStartLengthParam, m_fEndLengthParam);
}

float Line::GetLengthParamForMesh(float alpha) const
{
    return CurveRangeParam(alpha, m_fStartLengthParamForMesh, m_fEndLengthParamForMesh);
}

float Line::GetAlpha(float param) const
{
    return CurveRangeAlpha(param, m_fStartLengthParam, m_fEndLengthParam);
}

float Line::GetAlphaForMesh(float param) const
{
    return CurveRangeAlpha(param, m_fStartLengthParamForMesh, m_fEndLengthParamForMesh);
}

vec2 Line::GetPositionFromLengthParam(float param, bool forMesh)
{
    return GetPositionFromAlpha(forMesh ? GetAlphaForMesh(param) : GetAlpha(param));
}

float Line::GetLengthParamFromPosition(vec2 position)
{
    vec2 closest;
    float alpha = 0.0f;
    GetClosestPositionAndAlpha(position, closest, alpha);
    return GetLengthParam(alpha);
}

bool Line::IsInLine(float param) const
{
    const float e = kCurveAlphaEpsilon;
    const bool atJoint = IsEpsilonEqual(param, 0.0f, e) || IsEpsilonEqual(param, 1.0f, e);
    const bool touchesJoint =
        IsEpsilonEqual(m_fStartLengthParam, 0.0f, e) || IsEpsilonEqual(m_fEndLengthParam, 1.0f, e);
    if (atJoint && touchesJoint)
        return true;
    return IsEpsilonEqualMore(param, m_fStartLengthParam, e) &&
           IsEpsilonEqualLess(param, m_fEndLengthParam, e);
}

bool Line::IsInside(float a, float b, bool forMesh) const
{
    tsAssert(a < b, kLineCurveFile, __LINE__);
    if (forMesh)
        return a >= m_fStartLengthParamForMesh && b <= m_fEndLengthParamForMesh;
    return a >= m_fStartLengthParam && b <= m_fEndLengthParam;
}

bool Line::DoesHaveValidAlphaList() const
{
    return m_MeshPointIndexList.empty() || !m_MeshPointAlphaList.empty();
}

unsigned Line::GetCurvePointIndex(float alpha) const
{
    const size_t n = m_DrawCurvePointList.size();
    tsAssert(n != 0, kLineCurveFile, __LINE__);
    if (n == 0 || m_LineType == LINE_TYPE_STRAIGHT || alpha <= 0.0f)
        return 0;
    if (alpha >= 1.0f)
        return unsigned(n - 1);
    const size_t alphas = std::min(n, m_DrawCurvePointAlphaList.size());
    for (size_t i = 0; i + 1 < alphas; ++i)
        if (alpha < m_DrawCurvePointAlphaList[i + 1])
            return unsigned(i);
    return unsigned(n - 1);
}

vec2 Line::GetPositionFromAlpha(float alpha) const
{
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType != LINE_TYPE_STRAIGHT && n >= 2 && m_DrawCurvePointAlphaList.size() == n) {
        const size_t i = std::min<size_t>(GetCurvePointIndex(alpha), n - 2);
        const float a0 = m_DrawCurvePointAlphaList[i];
        const float a1 = m_DrawCurvePointAlphaList[i + 1];
        const float t = a1 > a0 ? (alpha - a0) / (a1 - a0) : 0.0f;
        return (1.0f - t) * m_DrawCurvePointList[i]->GetPosition() +
               t * m_DrawCurvePointList[i + 1]->GetPosition();
    }
    return (1.0f - alpha) * m_pStartPoint->GetPosition() + alpha * m_pEndPoint->GetPosition();
}

vec2 Line::GetTangentFromAlpha(const float& alpha, const bool& forward) const
{
    const size_t n = m_DrawCurvePointList.size();
    vec2 tangent;
    if (m_LineType != LINE_TYPE_STRAIGHT && n >= 2) {
        const size_t i = std::min<size_t>(GetCurvePointIndex(alpha), n - 2);
        tangent = CurveUnit(m_DrawCurvePointList[i + 1]->GetPosition() -
                            m_DrawCurvePointList[i]->GetPosition());
    } else {
        tangent = CurveUnit(m_pEndPoint->GetPosition() - m_pStartPoint->GetPosition());
    }
    return forward ? tangent : -tangent;
}

vec2 Line::GetNormalFromAlpha(float alpha) const
{
    return CurveLeftNormal(GetTangentFromAlpha(alpha, true));
}

vec2 Line::GetNormalFromDrawCurvePoint(const unsigned& i) const
{
    const size_t n = m_DrawCurvePointList.size();
    const bool valid = n >= 2 && m_DrawCurvePointAlphaList.size() == n && i < n;
    tsAssert(valid, kLineCurveFile, __LINE__);
    if (!valid)
        return CurveLeftNormal(m_pEndPoint->GetPosition() - m_pStartPoint->GetPosition());
    const auto at = [&](size_t k) { return m_DrawCurvePointList[k]->GetPosition(); };
    vec2 d;
    if (n == 2)
        d = m_pEndPoint->GetPosition() - m_pStartPoint->GetPosition();
    else if (i == 0)
        d = at(1) - m_pStartPoint->GetPosition();
    else if (i == n - 1)
        d = m_pEndPoint->GetPosition() - at(n - 2);
    else
        d = CurveUnit(at(i) - at(i - 1)) + CurveUnit(at(i + 1) - at(i));
    return CurveLeftNormal(d);
}

vec2 Line::GetAccurateNormalFromAlpha(float alpha) const
{
    if (m_LineType == LINE_TYPE_STRAIGHT || m_DrawCurvePointList.size() < 2)
        return CurveLeftNormal(m_pEndPoint->GetPosition() - m_pStartPoint->GetPosition());
    const size_t n = m_DrawCurvePointList.size();
    tsAssert(m_DrawCurvePointAlphaList.size() == n, kLineCurveFile, __LINE__);
    size_t k;
    if (IsEpsilonEqual(alpha, 0.0f, kCurveAlphaEpsilon))
        k = 0;
    else if (IsEpsilonEqual(alpha, 1.0f, kCurveAlphaEpsilon))
        k = n - 1;
    else
        k = GetCurvePointIndex(alpha);
    const size_t j = k == n - 1 ? k : k + 1;
    const vec2 n0 = GetNormalFromDrawCurvePoint(unsigned(j - 1));
    const vec2 n1 = GetNormalFromDrawCurvePoint(unsigned(j));
    const float gap = m_DrawCurvePointAlphaList[j] - m_DrawCurvePointAlphaList[j - 1];
    const float t =
        gap < kCurveAlphaEpsilon ? 0.0f : (alpha - m_DrawCurvePointAlphaList[j - 1]) / gap;
    return CurveUnit(n0 + t * (n1 - n0));
}

vec2 Line::GetLocalDirection(float alpha, bool forward) const
{
    vec2 direction;
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType == LINE_TYPE_STRAIGHT || n < 2) {
        direction = CurveUnit(m_pEndPoint->GetPosition() - m_pStartPoint->GetPosition());
    } else {
        const size_t alphas = std::min(n, m_DrawCurvePointAlphaList.size());
        tsAssert(alphas >= 2, kLineCurveFile, __LINE__);
        size_t segment = n;
        if (IsEpsilonEqual(alpha, 1.0f, kCurveAlphaEpsilon))
            segment = n - 2;
        else if (IsEpsilonEqual(alpha, 0.0f, kCurveAlphaEpsilon))
            segment = 0;
        else {
            for (size_t i = 0; i + 1 < alphas && segment == n; ++i)
                if (m_DrawCurvePointAlphaList[i] <= alpha &&
                    alpha < m_DrawCurvePointAlphaList[i + 1])
                    segment = i;
        }
        tsAssert(segment < n - 1, kLineCurveFile, __LINE__);
        segment = std::min(segment, n - 2);
        direction = CurveUnit(m_DrawCurvePointList[segment + 1]->GetPosition() -
                              m_DrawCurvePointList[segment]->GetPosition());
    }
    return forward ? direction : -direction;
}

float Line::GetNearPositionFromAlpha(const float& alpha, vec2& position) const
{
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType == LINE_TYPE_STRAIGHT || n == 0) {
        position = alpha <= 0.0f ? m_pEndPoint->GetPosition() : m_pStartPoint->GetPosition();
        return 0.0f;
    }
    const bool valid = m_DrawCurvePointAlphaList.size() == n;
    tsAssert(valid, kLineCurveFile, __LINE__);
    size_t k = n - 1;
    if (alpha <= 0.0f)
        k = n == 1 ? 0 : 1;
    else if (alpha >= 1.0f)
        k = n < 3 ? n - 1 : n - 2;
    else if (valid) {
        for (size_t i = 0; i < n; ++i)
            if (m_DrawCurvePointAlphaList[i] > alpha) {
                k = i;
                break;
            }
    }
    position = m_DrawCurvePointList[k]->GetPosition();
    return valid ? m_DrawCurvePointAlphaList[k] : alpha;
}

float Line::GetCurveControlPointAlpha(unsigned long i)
{
    tsAssert(i < GetControlPointCount() && !m_DrawCurvePointAlphaList.empty(), kLineCurveFile,
             __LINE__);
    if (i >= m_ControlPointList.size())
        return 0.0f;
    vec2 closest;
    float alpha = 0.0f;
    GetClosestPositionAndAlpha(m_ControlPointList[i]->GetPosition(), closest, alpha);
    return alpha;
}

void Line::GetCubicPositionSegmentIndex(const vec2& position, unsigned long& segment)
{
    if (m_LineType != LINE_TYPE_SPLINE)
        return;
    segment = 0;
    vec2 closest;
    float alpha = 0.0f;
    GetClosestPositionAndAlpha(position, closest, alpha);
    std::vector<float> knots{0.0f};
    for (unsigned long c = 0; c < GetControlPointCount(); ++c)
        knots.push_back(GetCurveControlPointAlpha(c));
    knots.push_back(1.0f);
    for (size_t k = 0; k < knots.size(); ++k)
        if (knots[k] < alpha)
            segment = k;
}

void Line::GetDrawCurvePoint(float a, float b, std::vector<vec2>& out)
{
    tsAssert(a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f, kLineCurveFile, __LINE__);
    if (a == b)
        return;
    const vec2 pa = GetPositionFromAlpha(a);
    const vec2 pb = GetPositionFromAlpha(b);
    const size_t n = m_DrawCurvePointList.size();
    if (m_LineType == LINE_TYPE_STRAIGHT || n < 2) {
        out.push_back(pa);
        out.push_back(pb);
        return;
    }
    const long ia = long(std::min<size_t>(GetCurvePointIndex(a), n - 2));
    const long ib = long(std::min<size_t>(GetCurvePointIndex(b), n - 2));
    if (ia == ib) {
        out.push_back(pa);
        out.push_back(pb);
        return;
    }
    const auto at = [&](long k) { return m_DrawCurvePointList[size_t(k)]->GetPosition(); };
    // Draw points met walking from a to b: p(ia+1) .. p(ib) forwards, p(ia) .. p(ib+1) backwards.
    std::vector<vec2> met;
    if (a < b)
        for (long k = ia + 1; k <= ib; ++k)
            met.push_back(at(k));
    else
        for (long k = ia; k >= ib + 1; --k)
            met.push_back(at(k));
    out.push_back(pa);
    out.push_back(met.front());
    for (size_t k = 0; k + 1 < met.size(); ++k) {
        out.push_back(met[k]);
        out.push_back(met[k + 1]);
    }
    out.push_back(met.back());
    out.push_back(pb);
}

void Line::GetCubicCurvePositionList(std::vector<vec2>& out)
{
    AppendCubicCurvePositions(out, false, 0, true);
}

void Line::GetCubicCurvePositionList(std::vector<vec2>& out, const unsigned& size, const bool& fit)
{
    AppendCubicCurvePositions(out, true, size, fit);
}

void Line::AppendCubicCurvePositions(std::vector<vec2>& out, bool perSize, unsigned size, bool fit)
{
    switch (m_LineType) {
    case LINE_TYPE_BEZIER: {
        std::vector<vec2> positions, fitted;
        for (const Point* p : m_DrawCurvePointList)
            positions.push_back(perSize ? p->GetSizeSpecificPosition(size) : p->GetPosition());
        if (fit)
            MakeRightCurve(positions, fitted, 1.0f);
        else
            fitted = positions;
        // Fewer than two positions (no or a single draw point) give no inner positions.
        for (size_t i = 1; i + 1 < fitted.size(); ++i)
            out.push_back(fitted[i]);
        break;
    }
    case LINE_TYPE_SPLINE:
        for (unsigned long c = 0; c < GetControlPointCount(); ++c)
            out.push_back(perSize ? m_ControlPointList[c]->GetSizeSpecificPosition(size)
                                  : m_ControlPointList[c]->GetPosition());
        break;
    case LINE_TYPE_QUADRATIC:
    case LINE_TYPE_ARC:
        // From the base positions in both forms.
        for (float alpha : {0.25f, 0.5f, 0.75f})
            out.push_back(GetPositionFromAlpha(alpha));
        break;
    default:
        break;
    }
}

void Line::CreateGridForDrawCurveLine(float cellLength, const mat3& m)
{
    const size_t n = m_DrawCurvePointList.size();
    if (n == 0)
        return;
    m_DrawCurveGrid.Clear();
    m_DrawCurveGrid.Create(unsigned(n), unsigned(std::max(5, 5 * int(cellLength))));
    std::vector<vec2> positions, mins, maxs;
    for (const Point* p : m_DrawCurvePointList)
        positions.push_back(m * p->GetPosition());
    for (size_t i = 0; i + 1 < n; ++i) {
        const vec2& a = positions[i];
        const vec2& b = positions[i + 1];
        mins.emplace_back(std::min(a.x, b.x) - 1.0f, std::min(a.y, b.y) - 1.0f);
        maxs.emplace_back(std::max(a.x, b.x) + 1.0f, std::max(a.y, b.y) + 1.0f);
    }
    m_DrawCurveGrid.SetVoxelLength(cellLength);
    m_DrawCurveGrid.RegisterEdge(positions, mins, maxs);
}

int Line::GetMeshPointIndex(float alpha, bool forMesh) const
{
    const std::vector<float>& alphas = forMesh ? m_MeshPointMeshAlphaList : m_MeshPointAlphaList;
    if (forMesh) {
        if (m_MeshPointIndexList.empty())
            return 0;
        tsAssert(!alphas.empty(), kLineCurveFile, __LINE__);
        int best = 0;
        for (size_t j = 1; j < alphas.size(); ++j)
            if (std::fabs(alphas[j] - alpha) < std::fabs(alphas[size_t(best)] - alpha))
                best = int(j);
        return best;
    }
    const bool valid = !m_MeshPointIndexList.empty() && !alphas.empty();
    tsAssert(valid, kLineCurveFile, __LINE__);
    if (!valid || alpha <= 0.0f)
        return 0;
    if (alpha >= 1.0f)
        return int(m_MeshPointIndexList.size() - 1);
    tsAssert(alphas.size() >= 2, kLineCurveFile, __LINE__);
    if (alphas.size() < 2)
        return 0;
    int best = 1;
    for (size_t j = 2; j < alphas.size(); ++j)
        if (std::fabs(alphas[j] - alpha) < std::fabs(alphas[size_t(best)] - alpha))
            best = int(j);
    return best;
}

template <typename V>
V Line::InterpolateMeshPosition(float alpha, const V* positions, int& i0, int& i1, float& subAlpha,
                                bool forMesh) const
{
    const std::vector<float>& alphas = forMesh ? m_MeshPointMeshAlphaList : m_MeshPointAlphaList;
    const size_t n = m_MeshPointIndexList.size();
    i0 = i1 = -1;
    subAlpha = -FLT_MAX;
    if (n == 0 || alphas.empty())
        return V();
    const bool valid = n >= 2 && alphas.size() == n;
    tsAssert(valid, kLineCurveFile, __LINE__);
    if (!valid)
        return V();
    size_t first = 0;
    float sub = 0.0f;
    if (alpha <= alphas[0] + kCurveAlphaEpsilon) {
        first = 0;
        sub = 0.0f;
    } else if (alpha >= alphas[n - 1] - kCurveAlphaEpsilon) {
        first = n - 2;
        sub = 1.0f;
    } else {
        const size_t k = size_t(GetMeshPointIndex(alpha, forMesh));
        const size_t s0 = std::min(k, n - 2);
        size_t i = s0;
        bool found = false;
        while (i < n - 1) {
            if (alphas[i + 1] == alphas[i]) {
                ++i;
                continue;
            }
            sub = (alpha - alphas[i]) / (alphas[i + 1] - alphas[i]);
            if (sub >= 0.0f) {
                found = true;
                break;
            }
            tsAssert(i > 0, kLineCurveFile, __LINE__);
            if (i == 0)
                break;
            --i;
        }
        tsAssert(found, kLineCurveFile, __LINE__);
        first = found ? i : n - 2;
        if (!found)
            sub = 1.0f;
        // A mesh point whose step is not an edge of the mesh is passed to its neighbour.
        if (s0 > 0 && s0 < n - 1 && s0 + 1 < m_MeshEdgeFlagList.size() &&
            !m_MeshEdgeFlagList[s0 + 1]) {
            if (sub < 0.5f) {
                first = s0 - 1;
                sub = 1.0f;
            } else if (s0 + 2 < n) {
                first = s0 + 1;
                sub = 0.0f;
            }
        }
    }
    i0 = int(m_MeshPointIndexList[first]);
    i1 = int(m_MeshPointIndexList[first + 1]);
    subAlpha = sub;
    if (!positions)
        return V();
    return (1.0f - sub) * positions[i0] + sub * positions[i1];
}

vec2 Line::GetWorldPositionAndIndexAndSubAlphaFromAlpha(float alpha, const vec2* positions, int& i0,
                                                        int& i1, float& subAlpha,
                                                        bool forMesh) const
{
    return InterpolateMeshPosition(alpha, positions, i0, i1, subAlpha, forMesh);
}

vec3 Line::GetWorldPositionAndIndexAndSubAlphaFromAlpha(float alpha, const vec3* positions, int& i0,
                                                        int& i1, float& subAlpha,
                                                        bool forMesh) const
{
    return InterpolateMeshPosition(alpha, positions, i0, i1, subAlpha, forMesh);
}

vec3 Line::Get3DPositionAndIndexFromAlpha(float alpha, int& i0, int& i1, const vec3* positions,
                                          bool forMesh) const
{
    float sub = 0.0f;
    return GetWorldPositionAndIndexAndSubAlphaFromAlpha(alpha, positions, i0, i1, sub, forMesh);
}

vec2 Line::GetMeshPositionFromAlpha(float alpha, const vec2* positions, bool forMesh) const
{
    int i0 = 0, i1 = 0;
    float sub = 0.0f;
    return GetWorldPositionAndIndexAndSubAlphaFromAlpha(alpha, positions, i0, i1, sub, forMesh);
}

void Line::GetMeshPointIndexAndSubAlphaFromAlpha(float alpha, int& i0, int& i1, float& subAlpha,
                                                 bool forMesh) const
{
    GetWorldPositionAndIndexAndSubAlphaFromAlpha(alpha, static_cast<const vec2*>(nullptr), i0, i1,
                                                 subAlpha, forMesh);
}

int Line::GetMPIndexIndexFromMPIndex(int& vertex) const
{
    for (size_t i = 0; i < m_MeshPointIndexList.size(); ++i)
        if (int(m_MeshPointIndexList[i]) == vertex)
            return int(i);
    return -1;
}

int Line::GetMeshPointIndexFromAlpha(float alpha, const vec2* positions, const mat3& m) const
{
    tsAssert(!m_MeshPointIndexList.empty(), kLineCurveFile, __LINE__);
    if (m_MeshPointIndexList.empty() || !positions)
        return 0;
    const vec2 target = m_DrawCurvePointList.empty()
                            ? m * GetPositionFromAlpha(alpha)
                            : m * m_DrawCurvePointList[GetCurvePointIndex(alpha)]->GetPosition();
    int best = 0;
    float bestDistance = FLT_MAX;
    for (size_t i = 0; i < m_MeshPointIndexList.size(); ++i) {
        const float d = (positions[m_MeshPointIndexList[i]] - target).norm();
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

void Line::GetMeshEdgeEndIndex(unsigned k, unsigned& i0, unsigned& i1) const
{
    const bool valid = size_t(k) + 1 < m_MeshPointIndexList.size();
    tsAssert(valid, kLineCurveFile, __LINE__);
    if (!valid)
        return;
    i0 = m_MeshPointIndexList[k];
    i1 = m_MeshPointIndexList[k + 1];
}

} // namespace Tessaline
