// One drag of selected points, lines or curve handles turned into a displacement per moving
// point: vertices by the drag (or a proportional share of it), control points by weights
// along their line, Bezier handles following their vertex or re-aimed to stay in line with
// the handle across it.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "mathsim/EpsilonCompare.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kMovingPointsFile = "Shape2DMovingPoints";
constexpr float kMovingStartAlpha = 0.00001f;
constexpr float kMovingEndAlpha = 0.99999f;
constexpr float kAlphaGuard = 0.00001f;
// The pattern window's 10-pixel length cannot be measured here (the editor has no camera
// yet), so the snap radius is its lower bound.
constexpr float kHandleSnapRadius = 0.55f;
constexpr float kRetractedHandle = 0.1f;
constexpr float kEndAlphaTolerance = 0.00001f;
constexpr int kTranslateCurvature = 1;
constexpr int kTranslateCurvePoint = 2;
constexpr int kStartFlag = 1;
constexpr int kEndFlag = 2;

// Curvature edit of a Bezier line with retracted handles: gain g and place h of the handle
// nearer to the drag (row 0) and of the other one (row 1) at the knots of d.
constexpr float kCurvatureKnots[] = {0.0f, 0.02f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float kCurvatureGain[2][8] = {{10, 5.7f, 3.3f, 2.5f, 1.9f, 1.7f, 1.5f, 1.33f},
                                        {0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 0.97f, 1.71f, 1.33f}};
constexpr float kCurvaturePlace[2][8] = {
    {0, 0.03f, 0.05f, 0.095f, 0.16f, 0.22f, 0.28f, 1.0f / 3.0f},
    {0.6f, 0.64f, 0.62f, 0.61f, 0.6f, 0.605f, 0.62f, 2.0f / 3.0f}};

bool Contains(const PointList& list, const Point* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

bool Contains(const LineList& list, const Line* l)
{
    return std::find(list.begin(), list.end(), l) != list.end();
}

// A direction through the matrix, without its translation.
vec2 TurnDirection(const mat3& m, const vec2& d)
{
    return m * d - m * vec2(0.0f, 0.0f);
}

int EndFlags(const Line* line, const PointList& selected)
{
    return (Contains(selected, line->GetStartPt()) ? kStartFlag : 0) +
           (Contains(selected, line->GetEndPt()) ? kEndFlag : 0);
}

float ReferenceAlpha(int flags)
{
    return (flags & kStartFlag) ? kMovingStartAlpha : kMovingEndAlpha;
}

// The weight of step 7: 1 at the reference alpha t, falling to 0 at both ends; t is
// guarded away from 0 and 1 and the guard stays in force.
float TentWeight(float a, float& t)
{
    if (a < t) {
        if (t == 0.0f)
            t = kAlphaGuard;
        return a / t;
    }
    if (t == 1.0f)
        t = 1.0f - kAlphaGuard;
    return 1.0f - (a - t) / (1.0f - t);
}

} // namespace

void Shape2D::CheckAndPushBackControlPoint(Point* point, const vec2& dv, PointList& moving,
                                           std::vector<vec2>& dvs)
{
    if (Contains(moving, point))
        return;
    moving.push_back(point);
    dvs.push_back(dv);
}

void Shape2D::MakeDVListFromSelectedNotBezierCurvePointList(Line* line, float alpha,
                                                            std::vector<vec2>& dvs, const vec2& dv,
                                                            PointList& moving)
{
    float t = alpha;
    for (unsigned long k = 0; k < line->GetControlPointCount(); ++k) {
        const float weight = TentWeight(line->GetCurveControlPointAlpha(k), t);
        CheckAndPushBackControlPoint(line->GetControlPoint(int(k)), dv * weight, moving, dvs);
    }
}

void Shape2D::MakeDVListFromSelectedCurvePointList(Line* line, float alpha, std::vector<vec2>& dvs,
                                                   const vec2& dv, PointList& moving, int flags)
{
    if (line->GetLineType() != LINE_TYPE_BEZIER) {
        MakeDVListFromSelectedNotBezierCurvePointList(line, alpha, dvs, dv, moving);
        return;
    }
    if (flags & kStartFlag)
        CheckAndPushBackControlPoint(line->GetControlPoint(0), dv, moving, dvs);
    if (flags & kEndFlag)
        CheckAndPushBackControlPoint(line->GetControlPoint(1), dv, moving, dvs);
}

void Shape2D::MakeDVListFromSelectedCurvePointListForRatioMove(Line* line, float alpha,
                                                               std::vector<vec2>& dvs,
                                                               const vec2& atFlagged,
                                                               const vec2& atOther,
                                                               PointList& moving, int flags)
{
    if (line->GetLineType() != LINE_TYPE_BEZIER) {
        float t = alpha;
        for (unsigned long k = 0; k < line->GetControlPointCount(); ++k) {
            const float w = TentWeight(line->GetCurveControlPointAlpha(k), t);
            CheckAndPushBackControlPoint(line->GetControlPoint(int(k)),
                                         atOther + (atFlagged - atOther) * w, moving, dvs);
        }
        return;
    }
    const bool endFirst = !(flags & kStartFlag) && (flags & kEndFlag);
    const vec2 second = flags ? atOther : atFlagged;
    CheckAndPushBackControlPoint(line->GetControlPoint(endFirst ? 1 : 0), atFlagged, moving, dvs);
    CheckAndPushBackControlPoint(line->GetControlPoint(endFirst ? 0 : 1), second, moving, dvs);
}

void Shape2D::MakeDVListOnEditingCurvatureForCubicBezierCurve(Line* line, const vec2& position,
                                                              std::vector<vec2>& dvs,
                                                              const vec2& dv, bool local)
{
    vec2 closest;
    float alpha = 0.0f;
    line->GetClosestPositionAndAlpha(position, closest, alpha);
    const vec2 start = line->GetStartPt()->GetPosition();
    const vec2 end = line->GetEndPt()->GetPosition();
    const Point* handles[2] = {line->GetControlPoint(0), line->GetControlPoint(1)};
    if ((handles[0]->GetPosition() - start).norm() > kRetractedHandle ||
        (handles[1]->GetPosition() - end).norm() > kRetractedHandle ||
        IsEpsilonEqual(alpha, 0.0f, kEndAlphaTolerance) ||
        IsEpsilonEqual(alpha, 1.0f, kEndAlphaTolerance)) {
        dvs.push_back(dv);
        dvs.push_back(dv);
        return;
    }
    const float d = alpha <= 0.5f ? alpha : 1.0f - alpha;
    int band = -1;
    for (int k = 0; k + 1 < 8 && band < 0; ++k)
        if (d >= kCurvatureKnots[k] && d <= kCurvatureKnots[k + 1])
            band = k;
    tsAssert(band >= 0, kMovingPointsFile, __LINE__);
    const float f =
        (d - kCurvatureKnots[band]) / (kCurvatureKnots[band + 1] - kCurvatureKnots[band]);
    const vec2 v = local ? dv : TurnDirection(GetWtoL(), dv);
    const int nearer = alpha <= 0.5f ? 0 : 1;
    for (int handle = 0; handle < 2; ++handle) {
        const int row = handle == nearer ? 0 : 1;
        const float g = kCurvatureGain[row][band] * (1 - f) + kCurvatureGain[row][band + 1] * f;
        float h = kCurvaturePlace[row][band] * (1 - f) + kCurvaturePlace[row][band + 1] * f;
        if (alpha > 0.5f)
            h = 1.0f - h;
        const vec2 target = start * (1.0f - h) + end * h + v * g;
        const vec2 displacement = target - handles[handle]->GetPosition();
        dvs.push_back(local ? displacement : TurnDirection(GetLtoW(), displacement));
    }
}

bool Shape2D::ComputeDVForLinkedPointByHandle(Point* handle, const vec2& dv, vec2& out, bool world,
                                              bool keepLength)
{
    Point* anchor = nullptr;
    Point* opposite = nullptr;
    GetLinkedPoints(handle, anchor, opposite);
    out = vec2(0.0f, 0.0f);
    if (!anchor || !opposite)
        return false;
    const mat3 toWorld = world ? GetLtoW() : mat3();
    const vec2 c = toWorld * handle->GetPosition();
    const vec2 v = toWorld * anchor->GetPosition();
    const vec2 h = toWorld * opposite->GetPosition();
    const vec2 d = world ? TurnDirection(toWorld, dv) : dv;
    vec2 u = c + d - v;
    const float moved = u.normalize();
    const float length = keepLength ? (h - v).norm() : moved;
    const vec2 result = (v - u * length) - h;
    out = world ? TurnDirection(GetWtoL(), result) : result;
    return true;
}

bool Shape2D::GetBezierCurveHandleSnappingDV(vec2& dv)
{
    Point* handle = m_pPickedPoint;
    if (!handle || handle->GetPointType() != LINE_TYPE_BEZIER)
        return false;
    Point* anchor = nullptr;
    Point* opposite = nullptr;
    GetLinkedPoints(handle, anchor, opposite);
    if (!anchor)
        return false;
    if ((anchor->GetPosition() - (handle->GetPosition() + dv)).norm() >= kHandleSnapRadius)
        return false;
    dv = anchor->GetPosition() - handle->GetPosition();
    return true;
}

bool Shape2D::MakeDVRatioList(const PointList& movingVertices, const LineList& selectedLines,
                              std::vector<float>& vertexRatios, std::vector<float>& lineRatios,
                              std::vector<int>& lineFlags)
{
    vertexRatios.clear();
    lineRatios.clear();
    lineFlags.clear();
    const size_t n = m_LineList.size();
    if (!m_pPickedPoint || selectedLines.empty() || selectedLines.size() == n)
        return false;
    // The selected lines as one run in outline order.
    LineList run;
    if (!GetSequentiallySelectedLineListFromSelectedShape(run, true) || run.empty() ||
        run.size() != selectedLines.size())
        return false;
    size_t split = run.size();
    for (size_t k = 0; k < run.size() && split == run.size(); ++k)
        if (run[k]->GetStartPt() == m_pPickedPoint)
            split = k;
    if (split == run.size() && run.back()->GetEndPt() != m_pPickedPoint)
        return false;

    vertexRatios.assign(movingVertices.size(), 0.0f);
    lineRatios.assign(n, 0.0f);
    lineFlags.assign(n, 0);
    const mat3 toWorld = GetLtoW();
    const auto setVertex = [&](const Point* p, float ratio) {
        const auto it = std::find(movingVertices.begin(), movingVertices.end(), p);
        if (it != movingVertices.end())
            vertexRatios[size_t(it - movingVertices.begin())] = ratio;
    };
    float before = 0.0f;
    for (size_t k = 0; k < split; ++k)
        before += run[k]->Get2DLength(toWorld);
    float s = 0.0f;
    for (size_t k = 0; k < split; ++k) {
        s += run[k]->Get2DLength(toWorld);
        const size_t index = GetLineIndex(run[k]);
        lineRatios[index] = s / before;
        lineFlags[index] |= kEndFlag;
        setVertex(run[k]->GetEndPt(), s / before);
    }
    float after = 0.0f;
    for (size_t k = split; k < run.size(); ++k)
        after += run[k]->Get2DLength(toWorld);
    float r = after;
    for (size_t k = split; k < run.size(); ++k) {
        const size_t index = GetLineIndex(run[k]);
        lineRatios[index] = r / after;
        lineFlags[index] |= kStartFlag;
        setVertex(run[k]->GetStartPt(), r / after);
        r -= run[k]->Get2DLength(toWorld);
    }
    Line* previous = m_LineList.GetPrev(m_pPickedPoint);
    if (split == 0 && previous && previous->GetLineType() == LINE_TYPE_BEZIER) {
        const size_t index = GetLineIndex(previous);
        lineRatios[index] = lineRatios[(index + 1) % n];
        lineFlags[index] |= kEndFlag;
    }
    Line* next = m_LineList.GetNext(m_pPickedPoint);
    if (split == run.size() && next && next->GetLineType() == LINE_TYPE_BEZIER) {
        const size_t index = GetLineIndex(next);
        lineRatios[index] = lineRatios[(index + n - 1) % n];
        lineFlags[index] |= kStartFlag;
    }
    return true;
}

void Shape2D::MakeDVList(const PointList& movingVertices, const PointList& selectedPoints,
                         const PointList& selectedControlPoints, const LineList& selectedLines,
                         const vec2& picked, const vec2& drag, TranslatePointLineMode mode,
                         std::vector<vec2>& dvs, PointList& movingControlPoints)
{
    UpdateIndex();
    Shape2D* source = GetCopiedShape2D();
    const vec2 worldDrag = TurnDirection(GetLtoW(), drag);
    const vec2 mirrored = TurnDirection(GetWtoL(), vec2(-worldDrag.x, worldDrag.y));
    std::vector<bool> sourceMoving(m_PointList.size(), false);
    if (source && mode != kTranslateCurvature) {
        source->UpdateIndex();
        PointList sourceVertices(false);
        sourceVertices.CreateFromSelectedStartPointAndEndPointOfLines(source->GetLineList());
        for (const Point* p : sourceVertices)
            if (p->GetIndex() >= 0 && size_t(p->GetIndex()) < sourceMoving.size())
                sourceMoving[size_t(p->GetIndex())] = true;
    }
    const auto vertexDV = [&](const Point* p) {
        const bool plain =
            !source || (p->GetIndex() >= 0 && size_t(p->GetIndex()) < sourceMoving.size() &&
                        sourceMoving[size_t(p->GetIndex())]);
        return plain ? drag : mirrored;
    };
    const auto sourceLine = [&](size_t i) -> Line* {
        return source && i < source->GetLineList().size() ? source->GetLineList()[i] : nullptr;
    };
    const auto lineDV = [&](size_t i, const vec2& d, const vec2& m) {
        Line* s = sourceLine(i);
        return s && s->IsSymmetricSelected() ? m : d;
    };
    const size_t n = m_LineList.size();

    if (mode == kTranslateCurvature) {
        for (size_t i = 0; i < n; ++i) {
            Line* line = m_LineList[i];
            if (!Contains(selectedLines, line))
                continue;
            const vec2 v = lineDV(i, drag, mirrored);
            if (line->GetLineType() == LINE_TYPE_QUADRATIC) {
                CheckAndPushBackControlPoint(line->GetControlPoint(0), v, movingControlPoints, dvs);
            } else if (line->GetLineType() == LINE_TYPE_SPLINE) {
                vec2 closest;
                float alpha = 0.0f;
                line->GetClosestPositionAndAlpha(picked, closest, alpha);
                MakeDVListFromSelectedCurvePointList(line, alpha, dvs, v, movingControlPoints, 0);
            } else if (line->GetLineType() == LINE_TYPE_BEZIER &&
                       line->GetControlPointCount() >= 2) {
                MakeDVListOnEditingCurvatureForCubicBezierCurve(line, picked, dvs, v,
                                                                source != nullptr);
                movingControlPoints.push_back(line->GetControlPoint(0));
                movingControlPoints.push_back(line->GetControlPoint(1));
            }
        }
    } else if (mode == kTranslateCurvePoint) {
        for (const Point* p : movingVertices)
            dvs.push_back(vertexDV(p));
        for (size_t i = 0; i < n; ++i) {
            Line* line = m_LineList[i];
            for (unsigned long k = 0; k < line->GetControlPointCount(); ++k) {
                Point* c = line->GetControlPoint(int(k));
                if (!Contains(selectedControlPoints, c))
                    continue;
                Line* s = sourceLine(i);
                const bool twin = s && k < s->GetControlPointCount() &&
                                  s->GetControlPoint(int(k))->IsSymmetricSelected();
                CheckAndPushBackControlPoint(c, twin ? mirrored : drag, movingControlPoints, dvs);
            }
        }
        for (const Point* s : selectedPoints) {
            Line* previous = m_LineList.GetPrev(s);
            Line* next = m_LineList.GetNext(s);
            if (previous && previous->GetLineType() == LINE_TYPE_BEZIER &&
                !(Contains(selectedLines, previous) &&
                  !previous->GetControlPoint(1)->getHandleBinded()))
                CheckAndPushBackControlPoint(previous->GetControlPoint(1), drag,
                                             movingControlPoints, dvs);
            if (next && next->GetLineType() == LINE_TYPE_BEZIER &&
                !(Contains(selectedLines, next) && !next->GetControlPoint(0)->getHandleBinded()))
                CheckAndPushBackControlPoint(next->GetControlPoint(0), drag, movingControlPoints,
                                             dvs);
        }
    } else {
        std::vector<float> vertexRatios;
        std::vector<float> lineRatios;
        std::vector<int> lineFlags;
        const bool ratio =
            m_pPickedPoint && selectedPoints.size() >= 2 && !selectedLines.empty() &&
            !IsAllLineSelected() &&
            MakeDVRatioList(movingVertices, selectedLines, vertexRatios, lineRatios, lineFlags);
        for (size_t k = 0; k < movingVertices.size(); ++k)
            dvs.push_back(vertexDV(movingVertices[k]) * (ratio ? vertexRatios[k] : 1.0f));
        for (size_t i = 0; i < n; ++i) {
            Line* line = m_LineList[i];
            const float share = ratio ? lineRatios[i] : 1.0f;
            const vec2 d = drag * share;
            const vec2 m = mirrored * share;
            const bool selected = Contains(selectedLines, line);
            if (line->GetLineType() == LINE_TYPE_QUADRATIC) {
                if (selected)
                    CheckAndPushBackControlPoint(line->GetControlPoint(0), lineDV(i, d, m),
                                                 movingControlPoints, dvs);
                continue;
            }
            if (!ratio && selected) {
                const vec2 v = lineDV(i, d, m);
                for (unsigned long k = 0; k < line->GetControlPointCount(); ++k)
                    CheckAndPushBackControlPoint(line->GetControlPoint(int(k)), v,
                                                 movingControlPoints, dvs);
                Line* previous = m_LineList.GetPrev(line->GetStartPt());
                Line* next = m_LineList.GetNext(line->GetEndPt());
                if (previous && previous->GetLineType() == LINE_TYPE_BEZIER &&
                    previous->GetControlPoint(1)->getHandleBinded())
                    CheckAndPushBackControlPoint(previous->GetControlPoint(1), v,
                                                 movingControlPoints, dvs);
                if (next && next->GetLineType() == LINE_TYPE_BEZIER &&
                    next->GetControlPoint(0)->getHandleBinded())
                    CheckAndPushBackControlPoint(next->GetControlPoint(0), v, movingControlPoints,
                                                 dvs);
                continue;
            }
            const int flags = ratio ? lineFlags[i] : EndFlags(line, selectedPoints);
            if (!flags)
                continue;
            Line* s = sourceLine(i);
            const bool twin =
                s && s->GetStartPt()->IsSymmetricSelected() && s->GetEndPt()->IsSymmetricSelected();
            if (!ratio) {
                MakeDVListFromSelectedCurvePointList(line, ReferenceAlpha(flags), dvs,
                                                     twin ? mirrored : drag, movingControlPoints,
                                                     flags);
                continue;
            }
            const vec2 base = twin ? mirrored : drag;
            const size_t neighbour = (flags & kStartFlag) ? (i + 1) % n : (i + n - 1) % n;
            MakeDVListFromSelectedCurvePointListForRatioMove(
                line, ReferenceAlpha(flags), dvs, base * lineRatios[i],
                base * lineRatios[neighbour], movingControlPoints, flags);
        }
    }

    // Handles linked across a vertex stay in line with the moved handle.
    const size_t vertices = movingVertices.size();
    const bool keepLength = !m_bIsLinking && !(source && source->m_bIsLinking);
    for (size_t k = 0; k < movingControlPoints.size(); ++k) {
        Point* c = movingControlPoints[k];
        Point* anchor = nullptr;
        Point* opposite = nullptr;
        GetLinkedPoints(c, anchor, opposite);
        if (!opposite || Contains(movingControlPoints, opposite))
            continue;
        vec2 snapped = drag;
        const bool snap = source && GetBezierCurveHandleSnappingDV(snapped);
        movingControlPoints.push_back(opposite);
        const vec2 own = vertices + k < dvs.size() ? dvs[vertices + k] : vec2(0.0f, 0.0f);
        if (Contains(movingVertices, anchor)) {
            dvs.push_back(own);
            continue;
        }
        vec2 follow;
        ComputeDVForLinkedPointByHandle(c, snap ? vec2(0.0f, 0.0f) : own, follow, source != nullptr,
                                        keepLength);
        dvs.push_back(follow);
    }
}

void Shape2D::GetMovingPointListAndDVList(const vec2& drag, TranslatePointLineMode mode,
                                          PointList& movingVertices, PointList& selectedPoints,
                                          PointList& movingControlPoints,
                                          PointList& selectedControlPoints, LineList& selectedLines,
                                          std::vector<vec2>& dvs)
{
    if (mode != kTranslateCurvature)
        movingVertices.CreateFromSelectedStartPointAndEndPointOfLines(m_LineList);
    selectedLines.CreateFromSelected(m_LineList);
    selectedPoints.CreateFromSelected(m_PointList);
    selectedControlPoints.CreateFromSelectedControlPoint(m_LineList);
    MakeDVList(movingVertices, selectedPoints, selectedControlPoints, selectedLines,
               m_PickedPosition, drag, mode, dvs, movingControlPoints);
}

void Shape2D::TranslateSelectedPointList(const vec2& worldDrag, TranslatePointLineMode mode)
{
    const vec2 drag = TurnDirection(GetWtoL(), worldDrag);
    PointList movingVertices(false);
    PointList selectedPoints(false);
    PointList movingControlPoints(false);
    PointList selectedControlPoints(false);
    LineList selectedLines;
    std::vector<vec2> dvs;
    GetMovingPointListAndDVList(drag, mode, movingVertices, selectedPoints, movingControlPoints,
                                selectedControlPoints, selectedLines, dvs);
    tsAssert(dvs.size() == movingVertices.size() + movingControlPoints.size(), kMovingPointsFile,
             __LINE__);
    for (size_t k = 0; k < movingVertices.size(); ++k)
        movingVertices[k]->Translate(dvs[k], true);
    for (size_t k = 0; k < movingControlPoints.size(); ++k)
        movingControlPoints[k]->Translate(dvs[movingVertices.size() + k], true);
}

void Shape2D::UpdateSelection(PointList& points, LineList& lines)
{
    m_PointList.UnselectAll();
    m_LineList.UnselectAll();
    for (Point* p : points)
        p->Select();
    for (Line* l : lines)
        l->SelectLineOnly();
}

void Shape2D::GetControlPointDVListWithMovingPoints(std::vector<Point*>& points, const vec2& /*dv*/,
                                                    std::map<Point*, vec2>& displacements,
                                                    std::vector<vec2>& out)
{
    out.clear();
    for (Line* line : m_LineList) {
        const int type = line->GetLineType();
        if (type != LINE_TYPE_SPLINE && type != LINE_TYPE_BEZIER)
            continue;
        const int flags =
            (std::find(points.begin(), points.end(), line->GetStartPt()) != points.end()
                 ? kStartFlag
                 : 0) +
            (std::find(points.begin(), points.end(), line->GetEndPt()) != points.end() ? kEndFlag
                                                                                       : 0);
        if (!flags)
            continue;
        PointList dropped(false);
        MakeDVListFromSelectedCurvePointListForAlign(line, 0.0f, out, vec2(0.0f, 0.0f), dropped,
                                                     flags, displacements);
    }
}

void Shape2D::MakeDVListFromSelectedCurvePointListForAlign(Line* line, float /*alpha*/,
                                                           std::vector<vec2>& dvs,
                                                           const vec2& /*dv*/, PointList& controls,
                                                           int flags,
                                                           std::map<Point*, vec2>& displacements)
{
    if (line->GetLineType() == LINE_TYPE_SPLINE) {
        dvs.insert(dvs.end(), line->GetControlPointCount(), vec2(0.0f, 0.0f));
        return;
    }
    if (line->GetLineType() != LINE_TYPE_BEZIER)
        return;
    if (flags & kStartFlag) {
        dvs.push_back(displacements[line->GetStartPt()]);
        controls.push_back(line->GetControlPoint(0));
    }
    if (flags & kEndFlag) {
        dvs.push_back(displacements[line->GetEndPt()]);
        controls.push_back(line->GetControlPoint(1));
    }
}

} // namespace Tessaline
