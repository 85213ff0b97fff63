// Drawing a line in the 2D pattern window and along the simulation mesh in 3D, and the
// mesh point alphas the 3D drawing and the side band read.
#include "geometry2d/Line.h"

#include "core/gl/ColorRgb.h"
#include "core/system/Assertion.h"
#include "core/geometry/Geometry2DUtility.h"
#include "core/gl/OpenGLCheck.h"
#include "editor/PatternEditor.h"
#include "geometry2d/DisplayState2D.h"
#include "geometry2d/Point.h"
#include "registry/Library.h"
#include "theme/ColorAndStyle.h"
#include "mathsim/MatrixFunctions.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineRenderingFile = "geometry2d/LineRendering.cpp";

void GLVertex(const vec2& p)
{
    glVertex2f(p.x, p.y);
}

vec2 Lerp(const vec2& a, const vec2& b, float t)
{
    return a * (1.0f - t) + b * t;
}

void SetColourAndWidth(const vec3& colour, float width)
{
    glColor3f(colour.x, colour.y, colour.z);
    glLineWidth(width);
}

void SetStatePair(const DisplayStatePointLine& line, int state)
{
    SetColourAndWidth(line.colour[state], line.size[state]);
}

// The main 2D mode in which seam-taped lines take the seam-tape colours.
bool IsSeamTapingMode()
{
    if (!Library::HasInstance())
        return false;
    const PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    return editor && editor->GetMainMode() == EDIT_SEAM_TAPING;
}

} // namespace

void Line::EmitLineVertices(const std::vector<vec2>& positions) const
{
    glBegin(positions.size() > 2 ? GL_LINE_STRIP : GL_LINES);
    for (const vec2& p : positions)
        GLVertex(p);
    glEnd();
}

void Line::RenderLine()
{
    RenderLine(mat3());
}

void Line::RenderLine(const mat3& transform)
{
    std::vector<vec2> positions;
    if (m_DrawCurvePointList.empty()) {
        positions = {transform * m_pStartPoint->GetPosition(),
                     transform * m_pEndPoint->GetPosition()};
    } else {
        for (const Point* p : m_DrawCurvePointList)
            positions.push_back(transform * p->GetPosition());
    }
    EmitLineVertices(positions);
}

void Line::RenderLine(unsigned size)
{
    std::vector<vec2> positions;
    if (m_DrawCurvePointList.empty()) {
        positions = {m_pStartPoint->GetSizeSpecificPosition(size),
                     m_pEndPoint->GetSizeSpecificPosition(size)};
    } else {
        for (const Point* p : m_DrawCurvePointList)
            positions.push_back(p->GetSizeSpecificPosition(size));
    }
    EmitLineVertices(positions);
}

void Line::Draw(const mat3& transform, float width, const vec4& colour)
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glLineWidth(width);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    if (m_LineType == LINE_TYPE_STRAIGHT) {
        EmitLineVertices(
            {transform * m_pStartPoint->GetPosition(), transform * m_pEndPoint->GetPosition()});
    } else {
        std::vector<vec2> positions;
        for (const Point* p : m_DrawCurvePointList)
            positions.push_back(transform * p->GetPosition());
        glBegin(GL_LINE_STRIP);
        for (const vec2& p : positions)
            GLVertex(p);
        glEnd();
    }
    glPopAttrib();
}

vec2 Line::DrawSegmentPosition(unsigned segment, float t) const
{
    return Lerp(m_DrawCurvePointList[segment]->GetPosition(),
                m_DrawCurvePointList[segment + 1]->GetPosition(), t);
}

void Line::Draw(float alphaA, float alphaB)
{
    if (m_LineType == LINE_TYPE_STRAIGHT) {
        GLVertex(Lerp(m_pStartPoint->GetPosition(), m_pEndPoint->GetPosition(), alphaA));
        GLVertex(Lerp(m_pStartPoint->GetPosition(), m_pEndPoint->GetPosition(), alphaB));
        return;
    }
    const unsigned n = unsigned(m_DrawCurvePointList.size());
    if (n < 2 || m_DrawCurvePointAlphaList.size() < n)
        return;
    const unsigned last = n - 2;
    const auto place = [&](float alpha, unsigned& segment, float& t) {
        segment = std::min(GetCurvePointIndex(alpha), last);
        const float a0 = m_DrawCurvePointAlphaList[segment];
        const float a1 = m_DrawCurvePointAlphaList[segment + 1];
        t = a1 > a0 ? (alpha - a0) / (a1 - a0) : 0.0f;
    };
    unsigned segment = 0, target = 0;
    float t = 0.0f, tB = 0.0f;
    place(alphaA, segment, t);
    place(alphaB, target, tB);
    const bool forward = alphaA < alphaB;
    // Each segment is visited at most once more than the draw points have segments.
    for (unsigned step = 0; step <= n; ++step) {
        const bool reaches = segment == target && (forward ? tB >= t : tB <= t);
        const float to = reaches ? tB : (forward ? 1.0f : 0.0f);
        GLVertex(DrawSegmentPosition(segment, t));
        GLVertex(DrawSegmentPosition(segment, to));
        if (reaches)
            return;
        if (forward) {
            segment = segment == last ? 0 : segment + 1;
            t = 0.0f;
        } else {
            segment = segment == 0 ? last : segment - 1;
            t = 1.0f;
        }
    }
}

void Line::DrawArrowHead(const vec2& tip, const vec2& from, float length, float width) const
{
    const float angle = GetAngle(tip - from);
    glPushMatrix();
    glTranslatef(tip.x, tip.y, 0.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(-length, width / 2.0f);
    glVertex2f(-length, -width / 2.0f);
    glEnd();
    glPopMatrix();
}

void Line::DrawArrow(const mat3& transform, float pointSize, float width, float arrowLength,
                     float arrowWidth, const vec4& lineColour, const vec4& pointColour, int type)
{
    Draw(transform, width, lineColour);
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    const vec2 marker = type == 1   ? transform * GetPositionFromAlpha(0.5f)
                        : type == 2 ? transform * m_pStartPoint->GetPosition()
                                    : transform * m_pEndPoint->GetPosition();
    glPointSize(pointSize);
    glColor4f(pointColour.x, pointColour.y, pointColour.z, pointColour.w);
    glBegin(GL_POINTS);
    GLVertex(marker);
    glEnd();

    glColor4f(lineColour.x, lineColour.y, lineColour.z, lineColour.w);
    const bool polyline = m_LineType != LINE_TYPE_STRAIGHT && m_DrawCurvePointList.size() >= 2;
    const size_t n = m_DrawCurvePointList.size();
    const vec2 start = transform * m_pStartPoint->GetPosition();
    const vec2 end = transform * m_pEndPoint->GetPosition();
    if (type == 1 || type == 2) {
        const vec2 tip = polyline ? transform * m_DrawCurvePointList[n - 1]->GetPosition() : end;
        const vec2 from = polyline ? transform * m_DrawCurvePointList[n - 2]->GetPosition() : start;
        DrawArrowHead(tip, from, arrowLength, arrowWidth);
    }
    if (type == 0 || type == 1) {
        const vec2 tip = polyline ? transform * m_DrawCurvePointList[0]->GetPosition() : start;
        const vec2 from = polyline ? transform * m_DrawCurvePointList[1]->GetPosition() : end;
        DrawArrowHead(tip, from, arrowLength, arrowWidth);
    }
    glPopAttrib();
}

void Line::RenderQT(QPainter*, const vec3&) {}

void Line::RenderLine3D(const vec3* positions, const vec4& colour, float width)
{
    const size_t n = m_MeshPointIndexList.size();
    if (n == 0 || !positions)
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glLineWidth(width);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_LINES);
    for (size_t i = 1; i < n; ++i) {
        if (i >= m_MeshEdgeFlagList.size() || !m_MeshEdgeFlagList[i])
            continue;
        const vec3& a = positions[m_MeshPointIndexList[i - 1]];
        const vec3& b = positions[m_MeshPointIndexList[i]];
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
    glPopAttrib();
}

void Line::UpdateAlphaFromMeshPointToMeshPoint(const vec3* positions3D, const vec2* positions2D,
                                               const mat3& transform)
{
    m_MeshPointAlphaList.clear();
    m_MeshPointMeshAlphaList.clear();
    const size_t n = m_MeshPointIndexList.size();
    if (n == 0)
        return;
    const bool valid = IsAllMeshEdgeValid(positions2D, transform);
    std::vector<float> running3D{0.0f};
    for (size_t i = 1; i < n; ++i)
        running3D.push_back(running3D.back() + (positions3D[m_MeshPointIndexList[i]] -
                                                positions3D[m_MeshPointIndexList[i - 1]])
                                                   .norm());
    if (running3D.back() > 0.00001f)
        for (float length : running3D)
            m_MeshPointAlphaList.push_back(length / running3D.back());
    if (valid) {
        std::vector<float> running2D{0.0f};
        for (size_t i = 1; i < n; ++i)
            running2D.push_back(running2D.back() + (positions2D[m_MeshPointIndexList[i]] -
                                                    positions2D[m_MeshPointIndexList[i - 1]])
                                                       .norm());
        tsAssert(running2D.back() > 0.00001f, kLineRenderingFile, __LINE__);
        if (running2D.back() > 0.00001f)
            for (float length : running2D)
                m_MeshPointMeshAlphaList.push_back(length / running2D.back());
        return;
    }
    const mat3 back = invert(transform);
    for (size_t i = 0; i < n; ++i) {
        vec2 closest;
        float alpha = 0.0f;
        GetClosestPositionAndAlpha(back * positions2D[m_MeshPointIndexList[i]], closest, alpha);
        m_MeshPointMeshAlphaList.push_back(alpha);
    }
}

void Line::Render3D(const vec3* positions, const vec3* normals, const mat4& view, bool twoLayers,
                    unsigned backOffset)
{
    const size_t n = m_MeshPointIndexList.size();
    if (n == 0 || !positions)
        return;
    const mat4 toWorld = invert(view);
    const vec3 camera(toWorld[12], toWorld[13], toWorld[14]);
    const auto vertex = [&](unsigned index) {
        if (twoLayers && normals && mult_dir(view, normals[index]).z <= 0.0f)
            index += backOffset;
        vec3 p = positions[index];
        vec3 toward = camera - p;
        if (toward.norm() > 0.0f)
            p = p + toward / toward.norm();
        glVertex3f(p.x, p.y, p.z);
    };
    glBegin(GL_LINES);
    for (size_t i = 1; i < n; ++i) {
        if (i >= m_MeshEdgeFlagList.size() || !m_MeshEdgeFlagList[i])
            continue;
        vertex(m_MeshPointIndexList[i - 1]);
        vertex(m_MeshPointIndexList[i]);
    }
    glEnd();
}

void Line::Render3DwithSingleSurfaceAndCulling(const vec3* positions, const vec3* normals,
                                               bool noCulling)
{
    if (m_MeshPointIndexList.empty() || !positions || !normals)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    if (noCulling) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(vec3), positions);
    glNormalPointer(GL_FLOAT, sizeof(vec3), normals);
    glDrawElements(GL_LINE_STRIP, GLsizei(m_MeshPointIndexList.size()), GL_UNSIGNED_INT,
                   m_MeshPointIndexList.data());
    glPopClientAttrib();
    glPopAttrib();
}

template <typename V>
void Line::GetMeshNeighbours(unsigned i, const Line* previous, const Line* next, const V* positions,
                             V& p, V& c, V& n) const
{
    const std::vector<unsigned>& mine = m_MeshPointIndexList;
    tsAssert(i < mine.size(), kLineRenderingFile, __LINE__);
    c = positions[mine[i]];
    if (i > 0) {
        p = positions[mine[i - 1]];
    } else {
        tsAssert(previous && previous->m_MeshPointIndexList.size() >= 2, kLineRenderingFile,
                 __LINE__);
        const std::vector<unsigned>& theirs = previous->m_MeshPointIndexList;
        p = positions[theirs[theirs.size() - 2]];
    }
    if (i + 1 < mine.size()) {
        n = positions[mine[i + 1]];
    } else {
        tsAssert(next && next->m_MeshPointIndexList.size() >= 2, kLineRenderingFile, __LINE__);
        n = positions[next->m_MeshPointIndexList[1]];
    }
}

vec3 Line::GetPointTangent(unsigned i, const Line* previous, const Line* next,
                           const vec3* positions) const
{
    vec3 p, c, n;
    GetMeshNeighbours(i, previous, next, positions, p, c, n);
    vec3 a = c - p, b = n - c;
    a.normalize();
    b.normalize();
    vec3 t = a + b;
    t.normalize();
    return t;
}

vec2 Line::GetPointNormal(unsigned i, bool flip, const Line* previous, const Line* next,
                          const vec2* positions, bool smooth) const
{
    const size_t count = m_MeshPointIndexList.size();
    vec2 p, c, n;
    // Without smoothing the end points take their own edge only: no neighbouring line is
    // read there.
    const bool first = !smooth && i == 0;
    const bool last = !smooth && i + 1 == count;
    if (first || last) {
        c = positions[m_MeshPointIndexList[i]];
        p = first ? c : positions[m_MeshPointIndexList[i - 1]];
        n = last ? c : positions[m_MeshPointIndexList[i + 1]];
    } else {
        GetMeshNeighbours(i, previous, next, positions, p, c, n);
    }
    vec2 d;
    if (first) {
        d = n - c;
    } else if (last) {
        d = c - p;
    } else {
        vec2 a = c - p, b = n - c;
        a.normalize();
        b.normalize();
        d = a + b;
    }
    d.normalize();
    return flip ? vec2(d.y, -d.x) : vec2(-d.y, d.x);
}

// ---- drawing in the 2D window by display state ----

void Line::Render(const DisplayState2D& state)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    BeforeRender(state);
    RenderLine();
    glPopAttrib();
    RenderControlPoint(state);
}

void Line::Render(const DisplayState2D& state, unsigned size)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    BeforeRender(state);
    RenderLine(size);
    glPopAttrib();
    RenderControlPoint(state);
}

void Line::BeforeRender(const DisplayState2D& state)
{
    using S = DisplayStatePointLine;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const DisplayStatePointLine& pairs = state.line;
    const bool selected = Element::IsSelected();
    const bool selecting = IsSelecting();
    const bool seamTapingMode = IsSeamTapingMode();
    if (seamTapingMode && m_bSeamTaping) {
        const bool active = selected || selecting;
        const vec4& c = active ? theme->SEAMTAPE_SELECTED_COLOR : theme->SEAMTAPE_LINE_COLOR;
        glColor4f(c.x, c.y, c.z, c.w);
        glLineWidth(active ? theme->SEAMTAPE_SELECTED_THICKNESS : theme->SEAMTAPE_LINE_THICKNESS);
        return;
    }
    const bool curvePointSelected = IsCurvePointSelected();
    const bool selectedLook =
        seamTapingMode ? selected || curvePointSelected
                       : selected || (m_LineType != LINE_TYPE_SPLINE && curvePointSelected &&
                                      !IsSelectedCurvePointBinded());
    if (!seamTapingMode && IsLockState())
        SetColourAndWidth(pairs.lockedColour, pairs.lockedSize);
    else if (selecting && selected)
        SetStatePair(pairs, S::kSelectedSelecting);
    else if (!seamTapingMode && m_bRotateAxis)
        SetColourAndWidth(ColorRgb(theme->RotationAxisColor), theme->RotateSelectLineWidth);
    else if (selecting)
        SetStatePair(pairs, S::kSelecting);
    else if (selectedLook)
        SetStatePair(pairs, S::kSelected);
    else if (IsRelatedSelected(true, true, false) || IsInstanceCurvePointSelected())
        SetColourAndWidth(ColorRgb(theme->SymmetricSelectedColor),
                          pairs.size[S::kSelectedSelecting]);
    else if (m_bRubberBand && !(state.flags & DisplayState2D::kNoRubberBandColour))
        SetColourAndWidth(ColorRgb(theme->RubberBandColor), pairs.size[S::kSelectedSelecting]);
    else
        SetStatePair(pairs, S::kNormal);
}

void Line::RenderControlPoint(const DisplayState2D& state)
{
    if (m_LineType == LINE_TYPE_STRAIGHT)
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec3 curve = ColorRgb(theme->CurveOutlineColor);
    const vec3 selectedColour = ColorRgb(theme->SelectedColor);
    const vec3 symmetric = ColorRgb(theme->SymmetricSelectedColor);
    const unsigned long count = GetControlPointCount();
    const bool showCurvePoints = (state.flags & DisplayState2D::kShowCurvePoints) != 0;
    if (showCurvePoints) {
        switch (m_LineType) {
        case LINE_TYPE_QUADRATIC: {
            Point* control = m_ControlPointList[0];
            const vec2& at = control->GetPosition();
            if (IsCurvePointSelecting())
                Point::Render(at, curve, ColorRgb(theme->SelectingColor), 5.0f, 4.0f);
            else if (IsCurvePointSelected())
                Point::Render(at, curve, curve, 5.0f, 2.0f);
            else if (IsInstanceCurvePointSelected() || IsSymmetricCurvePointSelected())
                Point::Render(at, symmetric, symmetric, 5.0f, 2.0f);
            else
                Point::Render(at, curve + vec3(0.4f, 0.4f, 0.4f), curve, 5.0f, 2.0f);
            break;
        }
        case LINE_TYPE_SPLINE:
            for (unsigned long i = 0; i < count; ++i) {
                Point* control = m_ControlPointList[i];
                if (control->IsSelected())
                    control->Render(selectedColour);
                else if (control->IsInstanceSelected() || control->IsSymmetricInstanceSelected())
                    control->Render(symmetric);
                else
                    control->Render(curve);
            }
            break;
        case LINE_TYPE_ARC:
            for (unsigned long i = 0; i < count; ++i)
                m_ControlPointList[i]->Render(curve);
            break;
        default:
            break;
        }
    }
    const bool handlesOrCurvePoints =
        showCurvePoints || (state.flags & DisplayState2D::kDrawBezierHandles);
    if (!handlesOrCurvePoints || !(state.flags & DisplayState2D::kCurvePointsInSelectionColours))
        return;
    for (unsigned long i = 0; i < count; ++i) {
        Point* control = m_ControlPointList[i];
        const bool selected = control->IsSelected();
        if (control->GetPointType() == 3) {
            if (control->IsSelecting() && !selected)
                control->Render(ColorRgb(theme->SelectingColor));
        } else if (showCurvePoints) {
            if (selected || control->IsSelecting())
                control->Render(selectedColour);
            else if (control->IsRelatedSelected(true, true, false))
                control->Render(symmetric);
        }
    }
}

void Line::RenderHandle(mat3 transform, vec2 from, vec2 to, const vec4& colour, float size)
{
    const vec4& direction = ColorAndStyle::GetInstance()->Direction_Line_Color;
    const vec2 a = transform * from;
    const vec2 b = transform * to;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glLineWidth(1.0f);
    glColor3f(direction.x, direction.y, direction.z);
    glBegin(GL_LINES);
    GLVertex(a);
    GLVertex(b);
    glEnd();
    glPopAttrib();
    glCheckError(QStringLiteral("Line::RenderHandle"));
    const vec3 c = ColorRgb(colour);
    Point::Render(b, c, c, size, 2.0f);
}

bool Line::IsSelectedLineOrPoint()
{
    if (Element::IsSelected() || m_pStartPoint->IsSelected() || m_pEndPoint->IsSelected())
        return true;
    const unsigned long count = GetControlPointCount();
    for (unsigned long i = 0; i < count; ++i)
        if (m_ControlPointList[i]->IsSelected())
            return true;
    return false;
}

bool Line::IsInstanceCurvePointSelected()
{
    if (m_LineType == LINE_TYPE_STRAIGHT)
        return false;
    for (auto* copy = GetNextNode<Line>(); copy && copy != this; copy = copy->GetNextNode<Line>())
        if (copy->IsCurvePointSelected())
            return true;
    return false;
}

bool Line::IsSelectedCurvePointBinded()
{
    if (m_LineType != LINE_TYPE_BEZIER)
        return false;
    const unsigned long count = GetControlPointCount();
    for (unsigned long i = 0; i < count; ++i)
        if (m_ControlPointList[i]->IsSelected() && m_ControlPointList[i]->getHandleBinded())
            return true;
    return false;
}

bool Line::IsAnotherBezierCurveHandleSelected(Point* handle)
{
    if (m_LineType != LINE_TYPE_BEZIER || !handle || handle->GetPointType() != 3 ||
        m_ControlPointList.size() != 2)
        return false;
    Point* other = nullptr;
    if (m_ControlPointList[0] == handle)
        other = m_ControlPointList[1];
    else if (m_ControlPointList[1] == handle)
        other = m_ControlPointList[0];
    return other && other->IsRelatedSelected(true, true, true);
}

} // namespace Tessaline
