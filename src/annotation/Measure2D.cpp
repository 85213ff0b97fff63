#include "annotation/Measure2D.h"

#include "core/gl/Text.h"
#include "geometry2d/Line.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"

#include <GL/glew.h>

#include <algorithm>
#include <cfloat>

namespace Tessaline {

namespace {

constexpr const char* kMeasureKeys[8] = {"ShowCenterMeasureUP",   "ShowCenterMeasureLeft",
                                         "ShowCenterMeasureDown", "ShowCenterMeasureRight",
                                         "ShowOutMeasureUP",      "ShowOutMeasureLeft",
                                         "ShowOutMeasureDown",    "ShowOutMeasureRight"};

// Unit steps up, left, down, right.
vec2 MeasureStep(int direction)
{
    static const vec2 kSteps[4] = {vec2(0, 1), vec2(-1, 0), vec2(0, -1), vec2(1, 0)};
    return kSteps[direction];
}

// Built-in theme colours of the guides: the first and second dash colours of centre and
// out lines, and the label colour.
constexpr float kMeasureFirstColor[3] = {94.0f / 255.0f, 17.0f / 255.0f, 189.0f / 255.0f};
constexpr float kMeasureSecondColor[3] = {199.0f / 255.0f, 199.0f / 255.0f, 199.0f / 255.0f};

bool IsOutsideParent(Shape2D* shape, const vec2& world)
{
    Pattern* parent = shape ? shape->GetParentPattern() : nullptr;
    return !parent || parent->IsOutside(parent->GetWtoL() * world);
}

QString MeasureText(float length)
{
    const Library* library = Library::GetInstance();
    return QStringLiteral("%1").arg(double(library->ToDisplayUnit(length)), 0, 'f',
                                    library->GetDecimalForUnit());
}

void DrawMeasureSegment(const vec2& from, const vec2& to)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glLineWidth(1.0f);
    glColor3fv(kMeasureFirstColor);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAAAA);
    glColor3fv(kMeasureSecondColor);
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

} // namespace

void Measure2D::Clear()
{
    m_CenterLines.clear();
    m_OutLines.clear();
    std::fill(std::begin(m_Show), std::end(m_Show), false);
}

bool Measure2D::GetShowMeasure(const int& index) const
{
    return index >= 0 && index < 8 && m_Show[index];
}

void Measure2D::SetShowMeasure(const int& index, bool show)
{
    if (index >= 0 && index < 8)
        m_Show[index] = show;
}

bool Measure2D::GetShowOutMeasure(const int& direction) const
{
    return direction >= 0 && direction < kDirections && m_Show[kDirections + direction];
}

void Measure2D::SetShowOutMeasure(const int& direction, bool show)
{
    if (direction >= 0 && direction < kDirections)
        m_Show[kDirections + direction] = show;
}

bool Measure2D::ComputeInstersectionToMeasureLine(Shape2D* shape, const vec2& origin,
                                                  const vec2& through, vec2& hit) const
{
    if (!shape || shape->GetLineList().empty())
        return false;
    const mat3 toWorld = shape->GetLtoW();
    bool crossed = false;
    for (const Line* line : shape->GetLineList()) {
        if (!line->IsCurve()) {
            if (!line->GetStartPt() || !line->GetEndPt())
                continue;
            const vec2 s0 = toWorld * line->GetStartPt()->GetPosition();
            const vec2 s1 = toWorld * line->GetEndPt()->GetPosition();
            float t = 0.0f;
            float s = 0.0f;
            if (GetRayToRayInstersection(origin, through, s0, s1, t, s) && t > 0.0f && s <= 1.0f) {
                hit = s0 + (s1 - s0) * s;
                crossed = true;
            }
            continue;
        }
        const PointList& curve = line->GetDrawCurvePoints();
        float nearest = FLT_MAX;
        for (size_t i = 1; i < curve.size(); ++i) {
            const vec2 s0 = toWorld * curve[i - 1]->GetPosition();
            const vec2 s1 = toWorld * curve[i]->GetPosition();
            float t = 0.0f;
            float s = 0.0f;
            if (!GetRayToRayInstersection(origin, through, s0, s1, t, s) || s > 1.0f)
                continue;
            const vec2 at = s0 + (s1 - s0) * s;
            const float distance = (at - origin).getDistance();
            if (distance < nearest) {
                nearest = distance;
                hit = at;
                crossed = true;
            }
        }
    }
    return crossed;
}

bool Measure2D::CrossParent(Shape2D* shape, const vec2& origin, int k, vec2& hit) const
{
    Pattern* parent = shape ? shape->GetParentPattern() : nullptr;
    return ComputeInstersectionToMeasureLine(parent, origin, origin + MeasureStep(k), hit);
}

void Measure2D::UpdateMeasureToShape(Shape2D* shape, bool allDirections)
{
    if (shape)
        ComputeMeasureToShape(shape, shape->GetCenter(), allDirections);
}

void Measure2D::AppendNearestToParent(Shape2D* shape, const std::vector<vec2>& offered,
                                      const vec2& start, int k)
{
    vec2 e = start;
    vec2 f = start;
    float best = FLT_MAX;
    for (const vec2& q : offered) {
        vec2 c;
        if (CrossParent(shape, q, k, c) && (q - c).getDistance() < best) {
            e = q;
            f = c;
            best = (q - c).getDistance();
        }
    }
    if (!IsOutsideParent(shape, e)) {
        m_CenterLines.push_back(e);
        m_CenterLines.push_back(f);
    }
}

void Measure2D::ComputeMeasureToShape(Shape2D* shape, const vec2& origin, bool allDirections)
{
    m_CenterLines.clear();
    m_OutLines.clear();
    if (!shape)
        return;
    const bool closed = shape->GetLineList().IsClosed();
    if (closed && IsOutsideParent(shape, origin))
        return;
    if (!closed)
        for (int k = 0; k < kDirections; ++k)
            SetShowOutMeasure(k, false);

    std::vector<vec2> offered;
    if (!closed) {
        const mat3 toWorld = shape->GetLtoW();
        for (const Line* line : shape->GetLineList()) {
            if (line->IsCurve()) {
                for (const Point* p : line->GetDrawCurvePoints())
                    if (!IsOutsideParent(shape, toWorld * p->GetPosition()))
                        offered.push_back(toWorld * p->GetPosition());
            } else if (line->GetStartPt() && line->GetEndPt()) {
                offered.push_back(toWorld * line->GetStartPt()->GetPosition());
                offered.push_back(toWorld * line->GetEndPt()->GetPosition());
            }
        }
    }
    for (int k = 0; k < kDirections; ++k) {
        if (!ShowsCentre(k, allDirections) && !ShowsOut(k, allDirections))
            continue;
        if (!closed) {
            AppendNearestToParent(shape, offered, origin, k);
            continue;
        }
        vec2 e = origin;
        CrossParent(shape, origin, k, e);
        if (IsOutsideParent(shape, e))
            e = origin;
        if (ShowsCentre(k, allDirections)) {
            m_CenterLines.push_back(origin);
            m_CenterLines.push_back(e);
        }
        if (ShowsOut(k, allDirections)) {
            vec2 f = e;
            ComputeInstersectionToMeasureLine(shape, origin, origin + MeasureStep(k), f);
            if (IsOutsideParent(shape, f))
                f = e;
            m_OutLines.push_back(f);
            m_OutLines.push_back(e);
        }
    }
}

void Measure2D::UpdateMeasureToLine(Shape2D* shape, Line* line, bool allDirections)
{
    m_CenterLines.clear();
    m_OutLines.clear();
    if (!shape || !line)
        return;
    for (int k = 0; k < kDirections; ++k)
        SetShowOutMeasure(k, false);
    const mat3 toWorld = shape->GetLtoW();
    const vec2 middle = toWorld * line->GetPositionFromAlpha(0.5f);
    if (line->IsCurve()) {
        std::vector<vec2> offered;
        for (const Point* p : line->GetDrawCurvePoints())
            if (!IsOutsideParent(shape, toWorld * p->GetPosition()))
                offered.push_back(toWorld * p->GetPosition());
        for (int k = 0; k < kDirections; ++k)
            if (ShowsCentre(k, allDirections))
                AppendNearestToParent(shape, offered, middle, k);
        return;
    }
    if (IsOutsideParent(shape, middle))
        return;
    for (int k = 0; k < kDirections; ++k) {
        if (!ShowsCentre(k, allDirections))
            continue;
        vec2 e = middle;
        CrossParent(shape, middle, k, e);
        m_CenterLines.push_back(middle);
        m_CenterLines.push_back(e);
    }
}

void Measure2D::UpdateMeasureToPosition(Shape2D* shape, const vec2& position, bool allDirections)
{
    m_CenterLines.clear();
    m_OutLines.clear();
    if (!shape || IsOutsideParent(shape, position))
        return;
    for (int k = 0; k < kDirections; ++k)
        SetShowOutMeasure(k, false);
    for (int k = 0; k < kDirections; ++k) {
        if (!ShowsCentre(k, allDirections))
            continue;
        vec2 e = position;
        CrossParent(shape, position, k, e);
        m_CenterLines.push_back(position);
        m_CenterLines.push_back(e);
    }
}

float Measure2D::GetMeasureLenth(const int& direction, bool out) const
{
    const std::vector<vec2>& lines = out ? m_OutLines : m_CenterLines;
    if (direction < 0 || direction >= kDirections || m_CenterLines.size() < 8 || lines.size() < 8)
        return 0.0f;
    return (lines[size_t(2 * direction + 1)] - lines[size_t(2 * direction)]).getDistance();
}

vec2 Measure2D::GetCenterPosToLength(float length, const int& direction, bool out) const
{
    if (direction < 0 || direction >= kDirections || m_CenterLines.size() < 8 ||
        (out && m_OutLines.size() < 8))
        return vec2(0.0f, 0.0f);
    const float current = GetMeasureLenth(direction, out);
    const vec2 origin = m_CenterLines[size_t(2 * direction)];
    return origin + MeasureStep(direction) * (current - length);
}

std::vector<std::pair<vec2, vec2>> Measure2D::GetDrawnOutPairs() const
{
    std::vector<std::pair<vec2, vec2>> drawn;
    size_t cursor = 0;
    for (int k = 0; k < kDirections && cursor + 1 < m_OutLines.size(); ++k) {
        if (!m_Show[kDirections + k])
            continue;
        if (!m_Show[k])
            drawn.emplace_back(m_OutLines[cursor], m_OutLines[cursor + 1]);
        cursor += 2;
    }
    return drawn;
}

void Measure2D::GetMeasureTextStrAndPos(std::vector<std::pair<QString, vec2>>& out) const
{
    const std::vector<vec2>& centre = m_CenterLines;
    const std::vector<vec2>& outer = m_OutLines;
    const bool allCentre = centre.size() == 8;
    const bool allOut = outer.size() == 8;
    size_t c = 0;
    size_t o = 0;
    for (int k = 0; k < kDirections; ++k) {
        const bool showCentre = m_Show[k];
        const bool showOut = m_Show[kDirections + k];
        QString text;
        vec2 at;
        float tested = 0.0f;
        if ((allCentre && allOut) || (showCentre && showOut)) {
            if (c + 1 >= centre.size() || o + 1 >= outer.size())
                break;
            tested = (centre[c + 1] - centre[c]).getDistance();
            text = MeasureText((outer[o + 1] - outer[o]).getDistance()) + QStringLiteral(" / ") +
                   MeasureText(tested);
            at = (centre[c] + outer[o + 1]) * 0.5f;
            c += 2;
            o += 2;
        } else if (allCentre || showCentre) {
            if (c + 1 >= centre.size())
                break;
            tested = (centre[c + 1] - centre[c]).getDistance();
            text = MeasureText(tested);
            at = (centre[c] + centre[c + 1]) * 0.5f;
            c += 2;
        } else if (allOut || showOut) {
            if (o + 1 >= outer.size())
                break;
            tested = (outer[o + 1] - outer[o]).getDistance();
            text = MeasureText(tested);
            at = (outer[o] + outer[o + 1]) * 0.5f;
            o += 2;
        } else {
            continue;
        }
        if (tested >= 0.00001f)
            out.emplace_back(text, at);
    }
}

void Measure2D::GetMeasureLineList(std::vector<std::vector<vec2>>& out) const
{
    for (size_t i = 0; i + 1 < m_CenterLines.size(); i += 2)
        out.push_back({m_CenterLines[i], m_CenterLines[i + 1]});
    for (const auto& pair : GetDrawnOutPairs())
        out.push_back({pair.first, pair.second});
}

void Measure2D::Render() const
{
    if (m_CenterLines.empty() && m_OutLines.empty())
        return;
    for (size_t i = 0; i + 1 < m_CenterLines.size(); i += 2)
        DrawMeasureSegment(m_CenterLines[i], m_CenterLines[i + 1]);
    for (const auto& pair : GetDrawnOutPairs())
        DrawMeasureSegment(pair.first, pair.second);
    std::vector<std::pair<QString, vec2>> labels;
    GetMeasureTextStrAndPos(labels);
    glColor3fv(kMeasureFirstColor);
    for (const auto& label : labels)
        TS_Gothic10Text.Render(label.second, label.first.toUtf8().constData());
}

void Measure2D::Save(TSVariantMap& map) const
{
    for (int i = 0; i < 8; ++i)
        map.addKeyVal(kMeasureKeys[i], m_Show[i]);
}

void Measure2D::Load(const TSVariantMap& map)
{
    for (int i = 0; i < 8; ++i)
        map.toBool(kMeasureKeys[i], m_Show[i]);
}

} // namespace Tessaline
