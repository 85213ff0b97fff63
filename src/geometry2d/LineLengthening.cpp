// Lengthening a line while keeping its shape, spline control points that keep a line's
// length, and the curvature-adapted refitting of polylines on a smooth spline.
#include "geometry2d/Line.h"

#include "core/geometry/ImportedOutlineCleanup.h"
#include "exchange/DXFPoint.h"
#include "geometry2d/Point.h"
#include "geometry2d/UndoLine.h"
#include "mathsim/GeometryCurves.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kLengthTolerance = 0.05f;
constexpr int kMaxLengthRounds = 100;
constexpr float kRedundantPoint = 0.55f;
constexpr float kBreakEdge = 10.0f;

// Segment k of the interpolating spline through P at a in [0, 1].
vec2 FitSplineAt(const std::vector<vec2>& P, const std::vector<vec2>& X, const std::vector<vec2>& Y,
                 const std::vector<vec2>& Z, size_t k, float a)
{
    return P[k] + Y[k] * a + (X[k] * 3.0f - Y[k] * 2.0f - Z[k]) * (a * a) +
           (Y[k] + Z[k] - X[k] * 2.0f) * (a * a * a);
}

float FitPolylineLength(const std::vector<vec2>& p)
{
    float length = 0.0f;
    for (size_t i = 1; i < p.size(); ++i)
        length += (p[i] - p[i - 1]).norm();
    return length;
}

float FitRound(float x)
{
    return std::floor(x + 0.5f);
}

// The spline length of the polyline with one more position appended.
float SplineLengthWith(std::vector<vec2> polyline, const vec2& extra)
{
    polyline.push_back(extra);
    return Line::GetLengthForCubicSpline(polyline);
}

// The break indices of the pieces of P (first 0, last n - 1): a piece ends where an edge is
// long or where the curvature has changed enough.
std::vector<size_t> FitBreaks(const std::vector<vec2>& P, const std::vector<float>& K)
{
    const size_t n = P.size();
    std::vector<size_t> breaks{0};
    float acc = 0.0f;
    float run = 0.0f;
    for (size_t i = 1; i + 1 < n; ++i) {
        const float e = (P[i] - P[i - 1]).norm();
        const float d = (P[i + 1] - P[i]).norm();
        const size_t j = breaks.back();
        const float c = i == j + 1 ? K[j] - K[i] : GetCurvature(P[j], P[(j + i) / 2], P[i]) - K[i];
        if (e > kBreakEdge || d > kBreakEdge) {
            breaks.push_back(i);
            acc = 0.0f;
        } else {
            acc += std::fabs(c) * ((e + d) / 2.0f) * ((e + d) / 2.0f);
            if (acc > 1.0f) {
                breaks.push_back(i);
                acc = 0.0f;
            }
        }
        run += e;
    }
    const float t = (P[n - 1] - P[breaks.back()]).norm();
    const float last = (P[n - 1] - P[n - 2]).norm();
    // A short tail joins the last piece; the first position always stays a break, so a
    // nearly closed loop keeps both its ends.
    if (breaks.size() > 1 && t <= kBreakEdge && t / (run + last) < 0.1f)
        breaks.back() = n - 1;
    else
        breaks.push_back(n - 1);
    return breaks;
}

// The number of inner positions of a piece of length total and mean curvature Q.
int FitInnerCount(float total, float Q, float quality)
{
    const float T = total * Q;
    const float pi = float(M_PI);
    if (Q < 0.001f)
        return int(std::max(FitRound(total / 150.0f), FitRound(T / (pi / (50.0f * quality)))));
    if (Q < 0.01f)
        return int(std::max(FitRound(total / 100.0f), FitRound(T / (pi / (12.0f * quality)))));
    if (Q < 0.1f)
        return int(FitRound(T / (pi / (5.0f * quality))));
    return int(FitRound(T / (pi / 3.0f)));
}

} // namespace

float Line::GetLengthForCubicSpline(const std::vector<vec2>& positions)
{
    std::vector<vec2> samples;
    GetDrawCurvePosition(positions, samples, false);
    return samples.size() < 2 ? 0.0f : FitPolylineLength(samples);
}

float Line::GetLengthForCubicBezier(vec2* controls)
{
    std::vector<vec2> samples;
    GetDrawCurvePosition(std::vector<vec2>(controls, controls + 4), samples, true);
    return samples.size() < 2 ? 0.0f : FitPolylineLength(samples);
}

void Line::LengthenForCubicSpline(float targetLength, float delta, bool atStart, const mat3& m,
                                  std::vector<vec2>& out)
{
    std::vector<vec2> P;
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        P.push_back(m * GetPointToIndex(i)->GetPosition());
    if (atStart)
        std::reverse(P.begin(), P.end());
    const size_t n = P.size();
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    if (n < 2 || X.size() + 1 < n)
        return;
    const size_t k = n - 2;
    float segLen = 0.0f;
    for (int i = 0; i < 10; ++i)
        segLen += (FitSplineAt(P, X, Y, Z, k, float(i + 1) / 10.0f) -
                   FitSplineAt(P, X, Y, Z, k, float(i) / 10.0f))
                      .norm();
    if (segLen <= 0.0f)
        return;
    const vec2 mid = P[k] + X[k] * 0.5f + Y[k] * 0.125f - Z[k] * 0.125f;
    const vec2 c = P[k] * 2.0f - mid * 4.0f + P[n - 1] * 2.0f;
    const vec2 b = P[k] * -3.0f + mid * 4.0f - P[n - 1];
    const auto q = [&](float s) { return P[k] + b * s + c * (s * s); };
    const float h = std::fabs(GetCurvature(P[k], mid, P[n - 1]));
    const float R = h < 0.0001f ? 100.0f : std::clamp(1.0f / h, 2.0f, 100.0f);
    const auto done = [&](int round, float len, float s) {
        return round > kMaxLengthRounds || std::fabs(targetLength - len) < kLengthTolerance ||
               (targetLength - len) / segLen + s <= 1.0f;
    };

    if (delta <= 2.0f || (delta < 10.0f && R > 10.0f)) {
        const std::vector<vec2> working(P.begin(), P.end() - 1);
        float s = 1.0f;
        float len = GetLengthForCubicSpline(P);
        for (int round = 1;; ++round) {
            s += (targetLength - len) / segLen;
            len = SplineLengthWith(working, q(s));
            if (done(round, len, s))
                break;
        }
        out.push_back(q(s));
        return;
    }
    out.push_back(P[n - 1]);
    std::vector<vec2> working = P;
    float len = GetLengthForCubicSpline(working);
    float v = 1.0f;
    float s = v;
    bool final = false;
    // Steps are taken in units of the extrapolation's speed at the current place, so that
    // every stepped position lies about R further along: the quadratic runs ever faster
    // beyond its end, and steps scaled by the last segment's length alone overshoot the
    // target and fold the extension back onto itself on tightly curved ends.
    const auto speed = [&](float at) { return std::max((b + c * (2.0f * at)).norm(), 1e-6f); };
    for (int round = 1;; ++round) {
        if (!final && targetLength >= 1.5f * R + len) {
            s = v + R / speed(v);
            out.push_back(q(s));
            working.push_back(q(s));
            len = GetLengthForCubicSpline(working);
        } else {
            final = true;
            s = v + (targetLength - len) / speed(v);
            len = SplineLengthWith(working, q(s));
        }
        if (done(round, len, s))
            break;
        v = s;
    }
    out.push_back(q(s));
}

void Line::LengthenForCubicBezier(float targetLength, int side, const mat3& m, vec2* out)
{
    if (GetPureControlPointCount() < 2)
        return;
    const std::vector<vec2> C = {
        m * m_pStartPoint->GetPosition(), m * m_ControlPointList[0]->GetPosition(),
        m * m_ControlPointList[1]->GetPosition(), m * m_pEndPoint->GetPosition()};
    std::vector<vec2> copy = C;
    const float d = GetLengthForCubicBezier(copy.data());
    if (d <= 0.0f)
        return;
    float f = side == 1 ? targetLength / d - 1.0f : targetLength / d; // both ends, end
    float g = 1.0f - targetLength / d;                                // start
    std::vector<vec2> result = C;
    for (int round = 1;; ++round) {
        if (side == 0)
            ComputeCubicBezierControlPointsForNewInterval(C, d, g, 1.0f, result);
        else if (side == 1)
            ComputeCubicBezierControlPointsForNewInterval(C, d, -f / 2.0f, 1.0f + f / 2.0f, result);
        else
            ComputeCubicBezierControlPointsForNewInterval(C, d, 0.0f, f, result);
        if (result.size() != 4)
            return;
        const float L = GetLengthForCubicBezier(result.data());
        if (round > kMaxLengthRounds || std::fabs(targetLength - L) < kLengthTolerance)
            break;
        f += (targetLength - L) / d;
        g -= (targetLength - L) / d;
    }
    std::copy(result.begin(), result.end(), out);
}

void Line::MovePoint(Point* p, const vec2& world, const mat3& toLocal)
{
    p->SetPosition(toLocal * world, false);
}

void Line::LengthenSpline(float delta, int side, const mat3& m, const mat3& toLocal)
{
    const float L = Get2DLength(m);
    std::vector<vec2> atEnd, atStart;
    if (side != 0)
        LengthenForCubicSpline(L + (side == 1 ? delta / 2.0f : delta),
                               side == 1 ? delta / 2.0f : delta, false, m, atEnd);
    if (side == 0 || side == 1)
        LengthenForCubicSpline(L + (side == 1 ? delta / 2.0f : delta),
                               side == 1 ? delta / 2.0f : delta, true, m, atStart);
    SetLineType(LINE_TYPE_SPLINE, true);
    PointList list(false);
    for (size_t i = atStart.size(); i-- > 1;)
        list.push_back(new Point(toLocal * atStart[i - 1], false, LINE_TYPE_SPLINE));
    for (const Point* p : m_ControlPointList)
        list.push_back(new Point(*p, LINE_TYPE_SPLINE));
    for (size_t i = 0; i + 1 < atEnd.size(); ++i)
        list.push_back(new Point(toLocal * atEnd[i], false, LINE_TYPE_SPLINE));
    SetControlPointList(list, true);
    KeepControlPointsInStorage();
    if (!atEnd.empty())
        MovePoint(m_pEndPoint, atEnd.back(), toLocal);
    if (!atStart.empty())
        MovePoint(m_pStartPoint, atStart.back(), toLocal);
}

void Line::LengthenBezier(float delta, int side, const mat3& m, const mat3& toLocal)
{
    if (GetPureControlPointCount() < 2)
        return;
    vec2 C[4];
    LengthenForCubicBezier(Get2DLength(m) + delta, side, m, C);
    if (side == 0 || side == 1)
        MovePoint(m_pStartPoint, C[0], toLocal);
    if (side != 0)
        MovePoint(m_pEndPoint, C[3], toLocal);
    MovePoint(m_ControlPointList[0], C[1], toLocal);
    MovePoint(m_ControlPointList[1], C[2], toLocal);
}

void Line::Lengthen(Shape2D* shape, float delta, int side)
{
    const mat3 m = shape->GetLtoW();
    const mat3 toLocal = shape->GetWtoL();
    switch (m_LineType) {
    case LINE_TYPE_STRAIGHT: {
        const vec2 a = m * m_pStartPoint->GetPosition();
        const vec2 b = m * m_pEndPoint->GetPosition();
        vec2 u = b - a;
        if (u.norm() <= 0.0f)
            return;
        u.normalize();
        if (side == 1) {
            MovePoint(m_pEndPoint, b + u * (delta / 2.0f), toLocal);
            MovePoint(m_pStartPoint, a - u * (delta / 2.0f), toLocal);
        } else if (side == 0) {
            MovePoint(m_pStartPoint, a - u * delta, toLocal);
        } else {
            MovePoint(m_pEndPoint, b + u * delta, toLocal);
        }
        break;
    }
    case LINE_TYPE_SPLINE:
        LengthenSpline(delta, side, m, toLocal);
        break;
    case LINE_TYPE_BEZIER:
        LengthenBezier(delta, side, m, toLocal);
        break;
    default: // quadratic and arc lines keep their length
        break;
    }
}

void Line::GetControlPointListKeepingOriginalLength(const mat3& toWorld, const mat3& toLocal,
                                                    float tolerance, unsigned maxRounds,
                                                    PointList& out)
{
    const float L = Get2DLength(toWorld);
    std::vector<vec2> samples;
    for (unsigned round = 0, n = 2; round <= maxRounds; ++round, n *= 2) {
        samples.clear();
        samples.push_back(toWorld * m_pStartPoint->GetPosition());
        for (unsigned i = 1; i < n; ++i)
            samples.push_back(toWorld * GetPositionFromAlpha(float(i) / float(n)));
        samples.push_back(toWorld * m_pEndPoint->GetPosition());
        if (std::fabs(L - GetLengthForCubicSpline(samples)) < tolerance)
            break;
    }
    out.DeleteAll(false);
    for (size_t i = 1; i + 1 < samples.size(); ++i)
        out.push_back(new Point(toLocal * samples[i], false, LINE_TYPE_SPLINE));
}

void Line::MakeRightCurve(const std::vector<vec2>& in, std::vector<vec2>& out, float quality)
{
    if (in.size() <= 2) {
        out = in;
        return;
    }
    std::vector<DXFPoint> dxf;
    for (const vec2& p : in)
        dxf.emplace_back(p, 2, false);
    std::vector<bool> deleted;
    GetDeletedList(dxf, deleted, kRedundantPoint, false, false);
    std::vector<vec2> P;
    for (size_t i = 0; i < in.size(); ++i)
        if (i >= deleted.size() || !deleted[i])
            P.push_back(in[i]);
    const size_t n = P.size();
    if (n <= 2) {
        out = P;
        return;
    }
    std::vector<vec2> X, Y, Z;
    ComputeCubicSplineCoefficient(P, X, Y, Z);
    std::vector<float> K(n, 0.0f);
    for (size_t i = 1; i + 1 < n; ++i)
        K[i] = GetCurvature(P[i - 1], P[i], P[i + 1]);
    K[0] = K[1];
    K[n - 1] = K[n - 2];

    const std::vector<size_t> breaks = FitBreaks(P, K);
    for (size_t piece = 0; piece + 1 < breaks.size(); ++piece) {
        const size_t a = breaks[piece];
        const size_t b = breaks[piece + 1];
        if (b - a < 2) {
            out.insert(out.end(), P.begin() + long(a), P.begin() + long(b));
            continue;
        }
        out.push_back(P[a]);
        const int inner = int(b - a - 1);
        std::vector<float> Lc{0.0f};
        for (size_t k = a + 1; k <= b; ++k)
            Lc.push_back(Lc.back() + (P[k] - P[k - 1]).norm());
        const float total = Lc.back();
        float O = 0.0f;
        for (size_t k = a + 1; k < b; ++k)
            O += std::fabs(GetCurvature(P[a], P[k], P[b]));
        const float Q = 0.1f * std::fabs(K[a]) + 0.8f * O / float(inner) + 0.1f * std::fabs(K[b]);
        const int N = std::min(FitInnerCount(total, Q, quality), inner);
        if (N == inner) {
            out.insert(out.end(), P.begin() + long(a) + 1, P.begin() + long(b));
            continue;
        }
        size_t k = 1;
        for (int l = 1; l <= N; ++l) {
            const float s = float(l) / float(N + 1) * total;
            while (k + 1 < Lc.size() && Lc[k] <= s)
                ++k;
            const float span = Lc[k] - Lc[k - 1];
            const float t = span > 0.0f ? (s - Lc[k - 1]) / span : 0.0f;
            out.push_back(FitSplineAt(P, X, Y, Z, a + k - 1, t));
        }
    }
    out.push_back(P[n - 1]);
}

void Line::OptimizeCurveFit(Shape2D* shape, std::vector<UndoLine*>& undos,
                            std::set<Shape2D*>& changed, bool onlySelected)
{
    if (m_LineType != LINE_TYPE_SPLINE || GetControlPointCount() < 2)
        return;
    if (onlySelected && !IsSelected())
        return;
    const mat3 m = shape->GetLtoW();
    const mat3 toLocal = shape->GetWtoL();
    std::vector<vec2> W, F;
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        W.push_back(m * GetPointToIndex(i)->GetPosition());
    MakeRightCurve(W, F, 1.0f);
    if (F.size() < 3 || F.size() >= W.size())
        return;
    auto* undo = new UndoLine(this, shape);
    undos.push_back(undo);
    PointList list(false);
    for (size_t i = 1; i + 1 < F.size(); ++i)
        list.push_back(new Point(toLocal * F[i], false, LINE_TYPE_SPLINE));
    ChangeLineType(LINE_TYPE_SPLINE, list, true);
    undo->SetNewControlPointsWithoutLinked(list);
    changed.insert(shape);
}

} // namespace Tessaline
