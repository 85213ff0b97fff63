// The read-only geometric questions asked of an outline: orientation, inside and outside,
// crossing, closeness and overlap of two outlines, slopes, normals and corner angles, and
// the simplified copy of a straight-line outline.

#include "shape/Shape2D.h"

#include "cloth/DirectionAngle.h"
#include "core/geometry/Geometry2DUtility.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryCurves.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/vec3.h"
#include "meshing/UBP.h"
#include "pattern/Pattern.h"
#include "shape/ShapeWing.h"

#include <QtCore/QObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kGeometricTestsFile = "Shape2DGeometricTests";
// Positions closer than this are one position of the three-point search; a polyline this
// close to a chord touches the shape; lines this close lie on each other.
constexpr float kSamePositionDistance = 0.1f;
constexpr float kTouchDistance = 0.1f;
constexpr float kOverlapBoundaryPointDistance = 0.001f;
constexpr float kIntersectionParamTolerance = 1e-5f;
constexpr float kFoldBackDistance = 0.55f;
// cos(175 degrees): a corner within 5 degrees of straight becomes a curve point.
constexpr float kNearlyStraightCos = -0.9961947f;
constexpr float kSimplifyKeepLength = 0.55f;
constexpr float kSimplifyCornerLength = 0.1f;
constexpr float kMatchingCornerAngle = 150.0f;
constexpr float kAxisProbe = 0.1f;

vec2 Normalized(vec2 v)
{
    v.normalize();
    return v;
}

// The positions a line contributes to the three-point search: its draw-curve points, or
// its start and end when straight (or without draw points).
void AppendOrientationPositions(const Line* line, std::vector<vec2>& out)
{
    const PointList& drawn = line->GetDrawCurvePoints();
    if (line->IsCurve() && !drawn.empty()) {
        for (const Point* p : drawn)
            out.push_back(p->GetPosition());
        return;
    }
    out.push_back(line->GetStartPt()->GetPosition());
    out.push_back(line->GetEndPt()->GetPosition());
}

// A curved line's second (or second-to-last) draw-curve point when it has at least min of
// them; otherwise fallback.
vec2 InnerDrawPoint(const Line* line, bool fromStart, size_t min, const vec2& fallback)
{
    const PointList& drawn = line->GetDrawCurvePoints();
    if (!line->IsCurve() || drawn.size() < min)
        return fallback;
    return fromStart ? drawn[1]->GetPosition() : drawn[drawn.size() - 2]->GetPosition();
}

} // namespace

bool Shape2D::IsCounterClockwise(bool world) const
{
    if (m_LineList.empty() || !m_LineList.IsClosed())
        return false;
    vec2 p[3];
    if (!GetThreeNonColinearConsecutivePoints(p))
        return false;
    vec2 u0 = p[0] - p[1];
    vec2 u1 = p[2] - p[1];
    const float l0 = u0.normalize();
    const float l1 = u1.normalize();
    const vec2 probe = p[1] + u0 * std::min(0.5f, l0 * 0.5f) + u1 * std::min(0.5f, l1 * 0.5f);
    const bool inside = IsInside(probe);
    if (world) {
        const mat3 toWorld = GetLtoW();
        for (vec2& q : p)
            q = toWorld * q;
    }
    const float z = cross(p[1] - p[0], p[2] - p[0]);
    return (z > 0.0f && inside) || (z <= 0.0f && !inside);
}

bool Shape2D::IsCounterClockwiseShape() const
{
    return IsCounterClockwise(true);
}

bool Shape2D::IsCounterClockwiseLocalShape() const
{
    return IsCounterClockwise(false);
}

bool Shape2D::GetThreeNonColinearConsecutivePoints(vec2* out3) const
{
    tsAssert(m_LineList.IsClosed(), kGeometricTestsFile, __LINE__);
    std::vector<vec2> fed;
    for (const Line* line : m_LineList)
        AppendOrientationPositions(line, fed);
    std::vector<vec2> window;
    float best = 10.0f;
    for (const vec2& p : fed) {
        if (!window.empty() && (p - window.back()).norm() < kSamePositionDistance)
            continue;
        if (window.size() == 3)
            window.erase(window.begin());
        window.push_back(p);
        if (window.size() < 3)
            continue;
        const float value =
            std::fabs(dot(Normalized(window[0] - window[1]), Normalized(window[2] - window[1])));
        if (value < best) {
            best = value;
            std::copy(window.begin(), window.end(), out3);
        }
    }
    if (best < 1.0f)
        return true;
    ShowMessageBox(QObject::tr("Some patterns have invalid shape. Please check whether there is "
                               "an extremely flat pattern or inner shape"),
                   QSize(-1, -1));
    return false;
}

bool Shape2D::IsInside(std::vector<vec2>& world) const
{
    if (m_LineList.empty() || world.empty())
        return false;
    const mat3 toLocal = GetWtoL();
    std::vector<vec2> local;
    for (const vec2& p : world)
        local.push_back(toLocal * p);
    for (const vec2& p : local)
        if (IsInside(p))
            return true;
    for (size_t i = 1; i < local.size(); ++i)
        if (IsInside((local[i - 1] + local[i]) * 0.5f))
            return true;
    for (const Line* line : m_LineList) {
        const vec2 a = line->GetStartPt()->GetPosition();
        const vec2 b = line->GetEndPt()->GetPosition();
        for (const vec2& p : local)
            if (GetClosestDistanceOnLine(a, b, p) < kTouchDistance)
                return true;
    }
    return false;
}

bool Shape2D::IsInsideWithUBPOnSegment(const vec2& local) const
{
    if (m_SegmentList.empty())
        return false;
    const mat3 toLocal = GetWtoL();
    const auto count = [&](bool alongX, bool& ambiguous) {
        int crossings = 0;
        for (const Segment* s : m_SegmentList) {
            const UBPOnSegmentList& entries = s->GetUBPOnSegmentList();
            for (size_t j = 1; j < entries.size(); ++j) {
                const vec2 a = toLocal * entries[j - 1]->GetUBPPosition();
                const vec2 b = toLocal * entries[j]->GetUBPPosition();
                const bool crossed = alongX ? IsOneSidedCrossingX(a, b, local, ambiguous)
                                            : IsOneSidedCrossingY(a, b, local, ambiguous);
                crossings += crossed ? 1 : 0;
            }
        }
        return crossings;
    };
    bool ambiguous = false;
    int crossings = count(true, ambiguous);
    if (ambiguous) {
        ambiguous = false;
        crossings = count(false, ambiguous);
    }
    return crossings % 2 == 1;
}

bool Shape2D::IsOutSideFromPattern(Segment* segment) const
{
    const UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
    if (entries.size() < 2)
        return true;
    const mat3 toLocal = GetWtoL();
    const auto localAt = [&](size_t j) { return toLocal * entries[j]->GetUBPPosition(); };
    const bool a = IsInsideWithUBPOnSegment(localAt(0));
    const bool b = IsInsideWithUBPOnSegment(localAt(entries.size() - 1));
    const bool c = entries.front()->GetRealUBP()->IsOnLine();
    const bool d = entries.back()->GetRealUBP()->IsOnLine();
    if (!(c && d))
        return (c || !a) && (d || !b);
    if (entries.size() > 2)
        return !IsInsideWithUBPOnSegment(localAt(1));
    const UBP* first = entries.front()->GetRealUBP();
    const UBP* last = entries.back()->GetRealUBP();
    for (const Segment* own : m_SegmentList) {
        const UBPOnSegmentList& mine = own->GetUBPOnSegmentList();
        if (mine.size() != 2)
            continue;
        const UBP* p = mine.front()->GetRealUBP();
        const UBP* q = mine.back()->GetRealUBP();
        if ((p == first && q == last) || (p == last && q == first))
            return true;
    }
    return !IsInsideWithUBPOnSegment((localAt(0) + localAt(1)) * 0.5f);
}

bool Shape2D::IsCrossed(Shape2D* other) const
{
    return IsCrossed(other, other->GetLtoW());
}

bool Shape2D::IsCrossed(Shape2D* other, const mat3& otherToWorld) const
{
    const mat3 toWorld = GetLtoW();
    for (Line* mine : m_LineList)
        for (Line* theirs : other->GetLineList())
            if (mine->IsIntersected(theirs, toWorld, otherToWorld, kIntersectionParamTolerance))
                return true;
    return false;
}

bool Shape2D::IsOutside(Shape2D* other) const
{
    return IsOutside(other, other->GetLtoW());
}

bool Shape2D::IsOutside(Shape2D* other, const mat3& otherToWorld) const
{
    const mat3 toLocal = GetWtoL();
    for (const Point* p : other->GetPointList())
        if (IsInside(toLocal * (otherToWorld * p->GetPosition())))
            return false;
    return !IsCrossed(other, otherToWorld);
}

bool Shape2D::IsTooClose(Shape2D* other) const
{
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    for (Line* mine : m_LineList)
        for (Line* theirs : other->GetLineList())
            if (mine->IsTooClose(theirs, toWorld, otherToWorld))
                return true;
    return false;
}

bool Shape2D::IsSelfTooClose() const
{
    const size_t n = m_LineList.size();
    const mat3 toWorld = GetLtoW();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == (i + 1) % n || j == (i + n - 1) % n)
                continue;
            if (m_LineList[i]->IsTooClose(m_LineList[j], toWorld, toWorld))
                return true;
        }
    return false;
}

bool Shape2D::IsOverlapBoundaryPoint(Shape2D* other) const
{
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    for (const Point* mine : m_PointList)
        for (const Point* theirs : other->GetPointList())
            if ((toWorld * mine->GetPosition() - otherToWorld * theirs->GetPosition()).norm() <
                kOverlapBoundaryPointDistance)
                return true;
    return false;
}

bool Shape2D::IsOverlapBoundaryShape(Shape2D* other, float tolerance) const
{
    if (!other)
        return false;
    const mat3 toThis = GetWtoL() * other->GetLtoW();
    for (const Line* line : other->GetLineList()) {
        if (!line)
            continue;
        std::vector<vec2> samples;
        if (line->IsCurve()) {
            for (const Point* p : line->GetDrawCurvePoints())
                samples.push_back(p->GetPosition());
        } else {
            const vec2 a = line->GetStartPt()->GetPosition();
            const vec2 b = line->GetEndPt()->GetPosition();
            samples = {a, b, (a + b) * 0.5f};
        }
        for (const vec2& sample : samples)
            if (!IsOnBoundary(toThis * sample, tolerance))
                return false;
    }
    return true;
}

void Shape2D::ComputeIntersectingLengthParamList(Shape2D* other, std::set<float>& out)
{
    UpdateLengthParam(true);
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    for (Line* line : m_LineList) {
        std::set<float> alphas;
        line->ComputeIntersectingAlphaList(other->GetLineList(), toWorld, otherToWorld, alphas,
                                           kIntersectionParamTolerance);
        for (float alpha : alphas) {
            const float param = line->GetLengthParam(alpha);
            const bool known = std::any_of(out.begin(), out.end(), [&](float v) {
                return std::fabs(v - param) <= kIntersectionParamTolerance;
            });
            if (!known)
                out.insert(param);
        }
    }
}

bool Shape2D::IsIntersecting(Shape2D* other)
{
    std::set<float> params;
    ComputeIntersectingLengthParamList(other, params);
    return !params.empty();
}

bool Shape2D::HasValidOverlap(Shape2D* other, mat3& correction, bool mustBeInside) const
{
    const mat3 w = correction * other->GetLtoW();
    const mat3 d = GetWtoL() * w;
    if (!mustBeInside && IsCrossed(other, w))
        return true;
    std::vector<vec2> samples;
    for (const Point* p : other->GetPointList())
        samples.push_back(p->GetPosition());
    for (const Line* line : other->GetLineList()) {
        if (!line->IsCurve())
            continue;
        const PointList& drawn = line->GetDrawCurvePoints();
        tsAssert(drawn.size() >= 2, kGeometricTestsFile, __LINE__);
        for (size_t k = 1; k + 1 < drawn.size(); ++k)
            samples.push_back(drawn[k]->GetPosition());
    }
    for (const vec2& sample : samples) {
        const vec2 local = d * sample;
        const bool touches = IsInside(local) || IsOnBoundary(local, kTouchDistance);
        if (touches != mustBeInside)
            return !mustBeInside;
    }
    return mustBeInside;
}

bool Shape2D::HasOverlapLine() const
{
    const size_t n = m_LineList.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const Line* a = m_LineList[i];
            const Line* b = m_LineList[j];
            if ((a->GetStartPt()->GetPosition() - b->GetStartPt()->GetPosition()).norm() <
                kTouchDistance)
                return true;
            if (a->IsNearlyStraight() && b->IsNearlyStraight() &&
                IsOverlappedLine(a->GetStartPt()->GetPosition(), a->GetEndPt()->GetPosition(),
                                 b->GetStartPt()->GetPosition(), b->GetEndPt()->GetPosition()))
                return true;
        }
    return false;
}

bool Shape2D::HasOverlapLine(Shape2D* other) const
{
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    for (const Line* mine : m_LineList) {
        if (!mine->IsNearlyStraight())
            continue;
        const vec2 a = toWorld * mine->GetStartPt()->GetPosition();
        const vec2 b = toWorld * mine->GetEndPt()->GetPosition();
        for (const Line* theirs : other->GetLineList())
            if (theirs->IsNearlyStraight() && theirs->IsOverlapped(a, b, otherToWorld))
                return true;
    }
    return false;
}

bool Shape2D::HasOverlapLineForTrace(Shape2D* other) const
{
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    const mat3 otherToThis = GetWtoL() * otherToWorld;
    const auto near = [](const vec2& p, const vec2& a, const vec2& b) {
        return GetClosestDistanceOnLine(a, b, p) < kTouchDistance;
    };
    for (const Line* mine : m_LineList) {
        const bool straight = mine->IsNearlyStraight();
        const vec2 a0 = toWorld * mine->GetStartPt()->GetPosition();
        const vec2 a1 = toWorld * mine->GetEndPt()->GetPosition();
        for (Line* theirs : other->GetLineList()) {
            if (straight != theirs->IsNearlyStraight())
                continue;
            if (!straight) {
                if (mine->IsOverlappedForCurve(theirs, otherToThis))
                    return true;
                continue;
            }
            const vec2 b0 = otherToWorld * theirs->GetStartPt()->GetPosition();
            const vec2 b1 = otherToWorld * theirs->GetEndPt()->GetPosition();
            if ((near(b0, a0, a1) && near(b1, a0, a1)) || (near(a0, b0, b1) && near(a1, b0, b1)))
                return true;
        }
    }
    return false;
}

bool Shape2D::IsOverlapConnectedLines() const
{
    const auto near = [](const vec2& p, const vec2& a, const vec2& b) {
        return GetClosestDistanceOnLine(a, b, p) < kTouchDistance;
    };
    for (size_t i = 0; i + 1 < m_LineList.size(); ++i) {
        const Line* first = m_LineList[i];
        const Line* second = m_LineList[i + 1];
        const int t1 = first->GetLineType();
        const int t2 = second->GetLineType();
        if (t1 == LINE_TYPE_QUADRATIC && t2 == LINE_TYPE_QUADRATIC) {
            const vec2 c1 = first->GetControlPointList()[0]->GetPosition();
            const vec2 c2 = second->GetControlPointList()[0]->GetPosition();
            const auto close = [](const vec2& a, const vec2& b) {
                return (a - b).norm() < kFoldBackDistance;
            };
            if (close(c1, c2) &&
                close(first->GetStartPt()->GetPosition(), second->GetEndPt()->GetPosition()) &&
                close(first->GetEndPt()->GetPosition(), second->GetStartPt()->GetPosition()))
                return true;
            continue;
        }
        const auto plain = [](int t) { return t != LINE_TYPE_QUADRATIC && t != LINE_TYPE_BEZIER; };
        if (!plain(t1) || !plain(t2))
            continue;
        std::vector<vec2> points;
        for (unsigned long k = 0; k + 1 < first->GetTotalPointSize(); ++k)
            points.push_back(first->GetPointToIndex(k)->GetPosition());
        for (unsigned long k = 0; k < second->GetTotalPointSize(); ++k)
            points.push_back(second->GetPointToIndex(k)->GetPosition());
        for (size_t k = 2; k < points.size(); ++k) {
            const vec2& a = points[k - 2];
            const vec2& b = points[k - 1];
            const vec2& c = points[k];
            if (near(c, a, b) || near(a, b, c))
                return true;
        }
    }
    return false;
}

bool Shape2D::IsAdjacentLines(Line* a, Line* b) const
{
    const size_t n = m_LineList.size();
    for (size_t i = 0; i < n; ++i) {
        const Line* here = m_LineList[i];
        const Line* next = m_LineList[(i + 1) % n];
        if ((here == a && next == b) || (here == b && next == a))
            return true;
    }
    return false;
}

void Shape2D::GetPointSlope(Point* point, std::vector<vec2>& out)
{
    tsAssert(point != nullptr, kGeometricTestsFile, __LINE__);
    const mat3 toWorld = GetLtoW();
    const vec2 p = toWorld * point->GetPosition();
    for (const Line* line : m_LineList) {
        const bool atStart = line->GetStartPt() == point;
        const bool atEnd = line->GetEndPt() == point;
        if (!atStart && !atEnd)
            continue;
        const PointList& drawn = line->GetDrawCurvePoints();
        if (!line->IsCurve() || drawn.size() < 2) {
            out.push_back(toWorld * line->GetEndPt()->GetPosition() -
                          toWorld * line->GetStartPt()->GetPosition());
            continue;
        }
        const vec2 inner =
            atStart ? drawn[1]->GetPosition() : drawn[drawn.size() - 2]->GetPosition();
        out.push_back(p - toWorld * inner);
    }
    if (point->GetPointType() == LINE_TYPE_BEZIER) {
        Point* anchor = nullptr;
        Point* opposite = nullptr;
        GetLinkedPoints(point, anchor, opposite);
        if (anchor)
            out.push_back(toWorld * anchor->GetPosition() - p);
    }
}

void Shape2D::GetLineSlope(Line* line, std::vector<vec2>& out)
{
    tsAssert(line != nullptr, kGeometricTestsFile, __LINE__);
    GetPointSlope(line->GetStartPt(), out);
    GetPointSlope(line->GetEndPt(), out);
}

void Shape2D::GetLinkedPoints(Point* handle, Point*& anchor, Point*& opposite) const
{
    anchor = nullptr;
    opposite = nullptr;
    for (Line* line : m_LineList) {
        const unsigned long count = line->GetControlPointCount();
        for (unsigned long j = 0; j < count; ++j) {
            if (line->GetControlPoint(int(j)) != handle)
                continue;
            if (line->GetLineType() != LINE_TYPE_BEZIER || j > 1)
                return;
            anchor = j == 0 ? line->GetStartPt() : line->GetEndPt();
            if (!HasSharedHandle(anchor))
                return;
            Line* across = j == 1 ? m_LineList.GetNext(anchor) : m_LineList.GetPrev(anchor);
            tsAssert(across != nullptr, kGeometricTestsFile, __LINE__);
            opposite = across->GetControlPoint(int((j + 1) % 2));
            return;
        }
    }
}

bool Shape2D::IsAcuteAngleOnCornerPoint(Point* point) const
{
    if (!point)
        return false;
    const Line* previous = m_LineList.GetPrev(point);
    const Line* next = m_LineList.GetNext(point);
    if (!previous || !next)
        return false;
    const mat3 toWorld = GetLtoW();
    const vec2 a =
        toWorld * InnerDrawPoint(previous, false, 3, previous->GetStartPt()->GetPosition());
    const vec2 b = toWorld * InnerDrawPoint(next, true, 3, next->GetEndPt()->GetPosition());
    float angle = GetAngleBetweenThreePointsInDegree(b, toWorld * point->GetPosition(), a);
    if (!IsCounterClockwiseShape())
        angle = 360.0f - angle;
    return angle < 90.0f;
}

bool Shape2D::GetWorldNormalOnAdjacentLine(Point* point, vec2& out, bool nextLine) const
{
    if (!point)
        return false;
    const Line* line = nextLine ? m_LineList.GetNext(point) : m_LineList.GetPrev(point);
    if (!line)
        return false;
    const mat3 toWorld = GetLtoW();
    const vec2 p = toWorld * point->GetPosition();
    vec2 d;
    const PointList& drawn = line->GetDrawCurvePoints();
    if (!line->IsCurve() || drawn.size() < 2) {
        d = toWorld * line->GetStartPt()->GetPosition() - toWorld * line->GetEndPt()->GetPosition();
    } else if (line->GetStartPt() == point) {
        d = p - toWorld * drawn[1]->GetPosition();
    } else if (line->GetEndPt() == point) {
        d = toWorld * drawn[drawn.size() - 2]->GetPosition() - p;
    } else {
        return false;
    }
    out = IsCounterClockwiseShape() ? vec2(d.y, -d.x) : vec2(-d.y, d.x);
    out.normalize();
    return true;
}

bool Shape2D::GetWorldNormalOnPosition(const vec2& local, vec2& out, bool vertical)
{
    const bool isPattern = GetElementType() == ElementType::Pattern;
    const Shape2D* reference = isPattern ? this : GetParentPattern();
    if (!reference)
        return false;
    const vec2 q = GetLtoW() * local;
    const vec2 step = vertical ? vec2(0.0f, kAxisProbe) : vec2(kAxisProbe, 0.0f);
    const vec2 b = q + step;
    const vec2 e = q - step;
    vec2 choice = b;
    if (isPattern) {
        const mat3 toLocal = GetWtoL();
        const auto touches = [&](const vec2& w) {
            const vec2 l = toLocal * w;
            return IsInside(l) || IsOnBoundary(l);
        };
        if (!touches(b) && touches(e))
            choice = e;
    }
    out = Normalized(choice - q);
    return true;
}

bool Shape2D::GetAngleFromConnectedLine(Line* a, Line* b, float& out, bool straightOnly)
{
    if (!a || !b)
        return false;
    if (a->GetEndPt() != b->GetStartPt()) {
        if (b->GetEndPt() != a->GetStartPt())
            return false;
        std::swap(a, b);
    }
    const vec2 p = a->GetEndPt()->GetPosition();
    const vec2 q1 = straightOnly ? a->GetStartPt()->GetPosition()
                                 : InnerDrawPoint(a, false, 2, a->GetStartPt()->GetPosition());
    const vec2 q2 = straightOnly ? b->GetEndPt()->GetPosition()
                                 : InnerDrawPoint(b, true, 2, b->GetEndPt()->GetPosition());
    out = GetAngle(q1 - p, q2 - p);
    return true;
}

bool Shape2D::GetAngleOnStraightPoint(const int& pointIndex, float& out) const
{
    if (pointIndex < 0 || size_t(pointIndex) >= m_PointList.size())
        return false;
    const Point* point = m_PointList[size_t(pointIndex)];
    const bool found =
        GetAngleFromConnectedLine(m_LineList.GetPrev(point), m_LineList.GetNext(point), out, false);
    if (out >= 180.0f)
        out = 360.0f - out;
    return found;
}

bool Shape2D::IsCornerPointOnMatching(Point* point) const
{
    const auto it = std::find(m_PointList.begin(), m_PointList.end(), point);
    float angle = 0.0f;
    const bool found =
        it != m_PointList.end() && GetAngleOnStraightPoint(int(it - m_PointList.begin()), angle);
    tsAssert(found, kGeometricTestsFile, __LINE__);
    return angle < kMatchingCornerAngle;
}

Shape2D* Shape2D::GetNewShape2DBySimplifyingOuterPoints() const
{
    for (const Line* line : m_LineList)
        tsAssert(line->GetLineType() == LINE_TYPE_STRAIGHT, kGeometricTestsFile, __LINE__);
    std::vector<vec2> positions;
    std::vector<int> types;
    for (const Point* p : m_PointList) {
        positions.push_back(p->GetPosition());
        types.push_back(p->GetPointType());
    }
    const size_t n = positions.size();
    if (n > 2) {
        std::set<ShapeWing> wings;
        for (uint32_t i = 0; i + 2 < n; ++i)
            wings.insert(
                ShapeWing(positions[i], positions[i + 1], positions[i + 2], i, i + 1, i + 2));
        while (!wings.empty() && wings.begin()->GetCosAngle() < kNearlyStraightCos) {
            types[wings.begin()->GetCornerIndex()] = LINE_TYPE_SPLINE;
            wings.erase(wings.begin());
        }
    }
    std::vector<vec2> keptPositions;
    std::vector<int> keptTypes;
    if (n > 0) {
        tsAssert(types[0] == 0, kGeometricTestsFile, __LINE__);
        keptPositions.push_back(positions[0]);
        keptTypes.push_back(types[0]);
    }
    float acc = 0.0f;
    for (size_t i = 1; i < n; ++i) {
        acc += (positions[i - 1] - positions[i]).norm();
        if (types[i - 1] == 0 && types[i] == 0 && acc < kSimplifyKeepLength)
            continue;
        keptPositions.push_back(positions[i]);
        if (types[i] != 0) {
            keptTypes.push_back(types[i]);
        } else if (acc > kSimplifyCornerLength) {
            keptTypes.push_back(0);
            acc = 0.0f;
        } else {
            keptTypes.push_back(LINE_TYPE_SPLINE);
        }
    }
    const bool closed = m_LineList.IsClosed();
    if (closed && keptPositions.size() >= 2 &&
        (keptPositions.back() - keptPositions.front()).norm() < kSamePositionDistance) {
        keptPositions.pop_back();
        keptTypes.pop_back();
    }
    if (keptPositions.size() < 2)
        return nullptr;
    auto* simplified =
        new Shape2D(keptPositions, keptTypes, m_pParentPattern, closed, false, false);
    simplified->SetMatrix(GetMatrix());
    return simplified;
}

} // namespace Tessaline
