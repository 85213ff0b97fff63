// Drawing a shape in the 2D window: the look of each render mode, the display state handed
// to its lines and points, Bezier handles, end marks, the sketch look and the QPainter form.

#include "core/gl/ColorRgb.h"
#include "core/gl/GLDrawingPrimitives.h"
#include "shape/Shape2D.h"

#include "core/text/UnitUtility.h"
#include "editor/PatternEditor.h"
#include "geometry2d/DisplayState2D.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <cmath>

namespace Tessaline {

namespace {

const vec3 kSelectedPlainLook(1.0f, 0.6f, 0.1f);
const vec3 kLockedPatternGrey(0.6f, 0.6f, 0.6f);
const vec3 kLockedGrey(0.5f, 0.5f, 0.5f);
const vec3 kCommentArrowGrey(165.0f / 255, 165.0f / 255, 165.0f / 255);
const vec3 kCommentArrowActive(0.0f, 240.0f / 255, 1.0f);
constexpr int kBindingShapeFlags = 0x1200;
constexpr int kSketchDotted = 1;

// What one render mode draws: the colour, the width and the three booleans of
// DrawElement, or the sketch or one-colour drawing instead.
struct ModeLook {
    enum Kind { kNothing, kElement, kSketch, kOneColour } kind = kNothing;
    vec3 colour;
    float width = 1.0f;
    bool smallPoints = false;
    bool selectedLinesInColour = false;
    bool selectedPointsInColour = false;
};

ModeLook Look(const vec3& colour, float width, bool small, bool lines, bool points)
{
    ModeLook look;
    look.kind = ModeLook::kElement;
    look.colour = colour;
    look.width = width;
    look.smallPoints = small;
    look.selectedLinesInColour = lines;
    look.selectedPointsInColour = points;
    return look;
}

// The shape's state that the mode table reads.
struct ModeInputs {
    vec3 given;
    vec3 draw;
    float width = 1.0f;
    int flags = 0;
    bool rotateToAxis = false;
    bool rotateToAxisSymmetric = false;
    bool selected = false;
    float sketchThickness = 1.0f;
    vec3 sketchColour;
};

ModeLook LookOfMode(int mode, const ModeInputs& in)
{
    const ColorAndStyle* t = ColorAndStyle::GetInstance();
    switch (mode) {
    case 0:
    case 9:
    case 10:
        if (in.flags & DisplayState2D::kFabricHighlight)
            return Look(in.given, t->Fabric_Highlight_Thickness, false, false, true);
        if (in.rotateToAxis)
            return Look(ColorRgb(t->RotateSelectLineColor), t->RotateSelectLineWidth, false, false,
                        false);
        if (in.rotateToAxisSymmetric)
            return Look(ColorRgb(t->SymmetricSelectedColor), t->RotateSelectLineWidth, true, false,
                        true);
        return Look(in.draw, in.width, false, false, false);
    case 1:
    case 11:
        return Look(in.draw + vec3(0.3f, 0.3f, 0.3f), in.width, false, false, false);
    case 2:
        return Look(in.draw + vec3(0.2f, 0.2f, 0.2f), in.width, false, true, true);
    case 3:
        return Look(in.draw + vec3(0.0f, 0.0f, 0.3f), in.width, false, true, true);
    case 4:
        if (!in.selected)
            return Look(in.given, in.width, false, false, false);
        if (in.flags & DisplayState2D::kKeepColourWhenSelected)
            return Look(in.given, in.width, false, true, true);
        return Look(in.given, t->Fabric_Highlight_Thickness, false, false, false);
    case 5:
    case 6:
    case 15:
        return Look(in.draw, in.width, true, false, true);
    case 7: {
        ModeLook look;
        look.kind = ModeLook::kSketch;
        look.colour = in.sketchColour;
        look.width = in.sketchThickness;
        return look;
    }
    case 8: {
        ModeLook look;
        look.kind = ModeLook::kOneColour;
        look.colour = in.given;
        look.width = in.width;
        return look;
    }
    case 12:
        return Look(in.draw, in.width, false, true, true);
    case 13:
        return Look(ColorRgb(t->OutsideFoldColor), in.width, false, true, true);
    case 14:
        return Look(ColorRgb(t->InsdieFoldColor), in.width, false, true, true);
    case 16:
        // The rotate-to-axis ghost of the editor is not shown here, so only the
        // symmetric shape of a rotation to an axis is drawn.
        if (in.rotateToAxisSymmetric)
            return Look(ColorRgb(t->SymmetricSelectedColor), t->RotateSelectLineWidth, true, false,
                        true);
        return ModeLook();
    case 18:
        return Look(ColorRgb(t->BlockBox_Outline_Color), t->BlockBox_Outline_Width, false, false,
                    false);
    case 19:
        return Look(ColorRgb(t->BlockBox_Outline_Color), t->BlockBox_Outline_Width, true, false,
                    false);
    case 20:
        return Look(ColorRgb(t->BlockBox_Pattern_Color), t->BlockBox_Pattern_Width, false, false,
                    false);
    case 21:
        return Look(ColorRgb(t->BlockBox_Pattern_Color), t->BlockBox_Pattern_Width, true, false,
                    false);
    case 22:
        return Look(ColorRgb(t->Freeze_BlockBox_Pattern_Outline_Color), t->BlockBox_Pattern_Width,
                    false, false, false);
    case 23:
        return Look(ColorRgb(t->Freeze_BlockPattern_OutLine_Color), 3.0f, false, false, false);
    case 24:
        return Look(ColorRgb(t->BlockBox_Outline_Active_Color),
                    t->Select_Blockbox_OutLine_Width_Value, false, false, false);
    case 25:
        return Look(ColorRgb(t->Freeze_Blockbox_Outline_Color), t->Freeze_Blockbox_OutLine_Width,
                    false, false, false);
    case 26:
        return Look(in.given, 2.0f, false, false, false);
    case 27:
        return ModeLook();
    default: // 17 and any value above 27
        if (in.selected)
            return Look(kSelectedPlainLook, 2.0f, false, false, false);
        return Look(in.draw, in.width, false, false, false);
    }
}

PATTERN_EDIT_MODE EditorMode()
{
    if (!Library::HasInstance())
        return EDIT_MODE_UNKNOWN;
    const PatternEditor* editor = Library::GetInstance()->GetPatternEditor();
    return editor ? editor->GetMainMode() : EDIT_MODE_UNKNOWN;
}

} // namespace

void Shape2D::SetDrawColorFromShapeType()
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const ElementType type = GetElementType();
    if (type == ElementType::Pattern)
        m_DrawColor = ColorRgb(theme->PatternColor);
    else if (m_bHole)
        m_DrawColor = ColorRgb(theme->DartColor);
    else if (type == ElementType::DummyShape2D)
        m_DrawColor = ColorRgb(theme->BaseLineColor);
    else if (type == ElementType::PatternBlock)
        m_DrawColor = ColorRgb(theme->PatternColor);
    else
        m_DrawColor = ColorRgb(theme->InternalShapeColor);
}

void Shape2D::SetSketchThickness(float thickness)
{
    if (thickness >= 1.0f)
        m_fSketchThickness = thickness;
}

void Shape2D::SetSketchColor(const TSColor& color)
{
    m_SketchColor = color;
    if (Library::HasInstance())
        Library::GetInstance()->SetBasicSketchColor(color);
}

void Shape2D::SetSketchLineTypeByProperty(int type)
{
    m_SketchLineType = type;
    Library::GetInstance()->SetBasicSketchLineType(type);
}

void Shape2D::SetSketchThicknessByProperty(float thickness)
{
    const float millimetres = Library::GetInstance()->ToSystemUnit(thickness);
    SetSketchThickness(millimetres);
    if (millimetres >= 1.0f)
        Library::GetInstance()->SetBasicSketchThickness(millimetres);
}

float Shape2D::GetSketchThicknessByProperty() const
{
    return ChangeUnit(m_fSketchThickness, UNIT_MILLIMETER,
                      Library::GetInstance()->GetCurrentUnit());
}

QStringList Shape2D::GetSketchLineTypeList()
{
    return {QStringLiteral("Normal Line"), QStringLiteral("Dotted Line")};
}

int Shape2D::GetDepth() const
{
    int depth = 1;
    for (const Transformer* up = GetParent(); up; up = up->GetParent()) {
        if (static_cast<int>(up->GetElementType()) == 1)
            break;
        ++depth;
    }
    return depth;
}

void Shape2D::Render(const RenderMode& mode, int flags, const vec3& colour)
{
    Render(mode, flags, colour, nullptr);
}

void Shape2D::Render(const RenderMode& mode, int flags, const vec3& colour,
                     const GradingRuleTable* grading)
{
    if (!IsVisible())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyMatrix2D(GetMatrix());
    const float width = 1.0f;
    if (IsBindingShape()) {
        DrawElement(m_DrawColor, width, kBindingShapeFlags, false, false, false, grading);
    } else {
        ModeInputs in;
        in.given = colour;
        in.draw = m_DrawColor;
        in.width = width;
        in.flags = flags;
        in.rotateToAxis = m_bRotateToAxis;
        in.rotateToAxisSymmetric = m_bRotateToAxisSymmetricShape;
        in.selected = IsSelected();
        in.sketchThickness = m_fSketchThickness;
        in.sketchColour = vec3(m_SketchColor.GetR(), m_SketchColor.GetG(), m_SketchColor.GetB());
        const ModeLook look = LookOfMode(mode.GetMode(), in);
        switch (look.kind) {
        case ModeLook::kElement:
            DrawElement(look.colour, look.width, flags, look.smallPoints,
                        look.selectedLinesInColour, look.selectedPointsInColour, grading);
            break;
        case ModeLook::kSketch:
            DrawSketchElement(look.colour, look.width, flags);
            break;
        case ModeLook::kOneColour:
            DrawElementPlz(look.colour, look.width, flags, grading);
            break;
        case ModeLook::kNothing:
            break;
        }
    }
    glPopMatrix();
    glPopAttrib();
}

void Shape2D::DrawElement(const vec3& colour, float width, int flags, bool smallPoints,
                          bool selectedLinesInColour, bool selectedPointsInColour)
{
    DrawElement(colour, width, flags, smallPoints, selectedLinesInColour, selectedPointsInColour,
                nullptr);
}

void Shape2D::DrawElement(const vec3& colour, float width, int flags, bool smallPoints,
                          bool selectedLinesInColour, bool selectedPointsInColour,
                          const GradingRuleTable* grading)
{
    DisplayState2D state = GetRenderFlag(colour, width, flags, smallPoints, selectedLinesInColour,
                                         selectedPointsInColour);
    DrawElement(state, grading);
}

DisplayState2D Shape2D::GetRenderFlag(const vec3& colour, float width, int flags, bool smallPoints,
                                      bool selectedLinesInColour, bool selectedPointsInColour)
{
    using S = DisplayStatePointLine;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    DisplayState2D state;
    state.flags = flags;
    state.line.size[S::kNormal] = width;
    state.line.lockedColour = ColorRgb(theme->Locked_Line_Color);
    state.line.lockedSize = theme->Locked_Line_Size;
    state.point.lockedColour = ColorRgb(theme->Locked_Point_Color);
    state.point.lockedSize = theme->Locked_Point_Size;
    const bool isPattern = GetElementType() == ElementType::Pattern;
    if (m_bShapeLock || IsRenderLock()) {
        const vec3 normal = isPattern && m_bShapeLock ? kLockedPatternGrey : kLockedGrey;
        const vec3 active = isPattern ? kLockedPatternGrey : kLockedGrey;
        state.line.colour[S::kNormal] = state.point.colour[S::kNormal] = normal;
        for (int i = S::kSelected; i <= S::kSelectedSelecting; ++i) {
            state.line.colour[i] = state.point.colour[i] = active;
            state.line.size[i] = width;
        }
        for (float& size : state.point.size)
            size = 1.0f;
        return state;
    }
    state.line.colour[S::kNormal] = state.point.colour[S::kNormal] = colour;
    const vec3 selected = ColorRgb(theme->SelectedColor);
    const vec3 selecting = ColorRgb(theme->SelectingColor);
    for (int i = S::kSelected; i <= S::kSelectedSelecting; ++i) {
        state.line.colour[i] =
            selectedLinesInColour ? colour : (i == S::kSelecting ? selecting : selected);
        state.line.size[i] = selectedLinesInColour ? width : 2.0f;
        state.point.colour[i] =
            selectedPointsInColour ? colour : (i == S::kSelecting ? selecting : selected);
    }
    const float small[4] = {3.0f, 3.0f, 3.0f, 3.0f};
    const float large[4] = {6.0f, 8.0f, 6.0f, 8.0f};
    for (int i = 0; i < 4; ++i)
        state.point.size[i] = smallPoints ? small[i] : large[i];
    return state;
}

void Shape2D::DrawElement(DisplayState2D& state, const GradingRuleTable* grading)
{
    const int flags = state.flags;
    if (flags & (DisplayState2D::kDrawLines | DisplayState2D::kDrawLinesToo)) {
        if (flags & DisplayState2D::kDrawBezierHandles) {
            const PATTERN_EDIT_MODE mode = EditorMode();
            bool standalone = GetElementType() != ElementType::Pattern && !m_pParentPattern;
            if (mode == CREATE_POLYGON_PATTERN || mode == CREATE_INNER_POLYGON)
                DrawBezierCurveHandle(!standalone, standalone, false);
            else if (mode == EDIT_PATTERN || mode == EDIT_CURVE_POINT)
                DrawBezierCurveHandle(true, standalone, GetCopiedShape2D() != nullptr);
        }
        m_LineList.Render(state, grading, GetElementType() == ElementType::DummyShape2D);
    }
    if (Library::HasInstance() && Library::GetInstance()->IsTextureModeIn2D())
        return;
    if (!(flags & DisplayState2D::kDrawPoints))
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    for (Point* point : m_PointList) {
        if (IsInnerShapeEdgePoint(point)) {
            Point::Render(point->GetPosition(), ColorRgb(theme->InnerShape_End_Point_2_Color),
                          ColorRgb(theme->InnerShape_End_Point_1_Color),
                          theme->InnerShape_End_Point_2_Size, theme->InnerShape_End_Point_1_Size);
            continue;
        }
        point->Render(state.point);
    }
}

void Shape2D::DrawElementPlz(const vec3& colour, float width, int flags,
                             const GradingRuleTable* grading)
{
    DisplayState2D state;
    state.flags = flags;
    state.line.SetAll(colour, width);
    state.point.SetAll(colour, width);
    if (Library::HasInstance() && Library::GetInstance()->IsPrintLayoutMode()) {
        const float sizes[4] = {6.0f, 8.0f, 6.0f, 8.0f};
        for (int i = 0; i < 4; ++i)
            state.point.size[i] = sizes[i];
    }
    DrawElement(state, grading);
}

void Shape2D::DrawSketchElement(const vec3& colour, float thickness, int flags)
{
    // Every stroke, point and arrow part sets its own colour: no current colour is set
    // here (one set without a vertex after it outlived the attribute stack under Mesa).
    if (m_bCommentPointingShape)
        DrawCommentArrow(flags);
    else
        DrawSketchStrokes(colour, thickness, flags);
}

void Shape2D::DrawSketchStrokes(const vec3& colour, float thickness, int flags)
{
    using S = DisplayStatePointLine;
    {
        const ColorAndStyle* theme = ColorAndStyle::GetInstance();
        DisplayState2D state;
        state.flags = flags;
        state.line.colour[S::kNormal] = colour;
        state.line.colour[S::kSelected] = state.line.colour[S::kSelectedSelecting] =
            ColorRgb(theme->SelectedSketchLineColor);
        state.line.colour[S::kSelecting] = ColorRgb(theme->SelectingSketchLineColor);
        state.line.size[S::kNormal] = thickness;
        for (int i = S::kSelected; i <= S::kSelectedSelecting; ++i)
            state.line.size[i] = thickness + 2.0f;
        state.point.colour[S::kNormal] = colour;
        state.point.colour[S::kSelected] = state.point.colour[S::kSelectedSelecting] =
            ColorRgb(theme->SelectedSketchPointColor);
        state.point.colour[S::kSelecting] = ColorRgb(theme->SelectingSketchPointColor);
        const float sizes[4] = {6.0f, 8.0f, 6.0f, 8.0f};
        for (int i = 0; i < 4; ++i)
            state.point.size[i] = sizes[i];
        const bool dotted = m_SketchLineType == kSketchDotted;
        if (dotted) {
            glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(4, 0xAAAA);
        }
        m_LineList.Render(state, nullptr, false);
        if (dotted)
            glPopAttrib();
        if ((flags & DisplayState2D::kDrawPoints) && !m_bStrokeShape)
            for (Point* point : m_PointList)
                point->Render(state.point);
    }
}

void Shape2D::DrawCommentArrow(int flags)
{
    if (m_PointList.empty())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glColor3f(kCommentArrowGrey.x, kCommentArrowGrey.y, kCommentArrowGrey.z);
    glBegin(GL_LINES);
    for (size_t i = 1; i < m_LineList.size(); ++i) {
        const vec2& a = m_LineList[i]->GetStartPt()->GetPosition();
        const vec2& b = m_LineList[i]->GetEndPt()->GetPosition();
        glVertex2f(a.x, a.y);
        glVertex2f(b.x, b.y);
    }
    glEnd();
    glPopAttrib();
    if (flags & DisplayState2D::kDrawPoints) {
        for (size_t i = 1; i < m_PointList.size(); ++i) {
            Point* point = m_PointList[i];
            const bool active = point->IsSelected() || point->IsSelecting() || m_bCommentArrowGhost;
            point->Render(active ? kCommentArrowActive : kCommentArrowGrey, 6.0f);
        }
    }
    RenderArrowHead(m_PointList.front()->GetPosition(), m_PointList.back()->GetPosition(), 50.0f,
                    30.0f, kCommentArrowGrey);
}

void Shape2D::RenderArrowHead(const vec2& from, const vec2& to, float headLength, float headWidth,
                              const vec3& colour)
{
    const vec2 d = to - from;
    const float angle = std::atan2(d.y, d.x);
    const float reach = d.norm() - headLength;
    const vec2 along(std::cos(angle), std::sin(angle));
    const vec2 across(-std::sin(angle), std::cos(angle));
    const vec2 base = from + along * reach;
    const vec2 left = base + across * (headWidth / 2);
    const vec2 right = base - across * (headWidth / 2);
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_TRIANGLES);
    glVertex3f(to.x, to.y, 0.0f);
    glVertex3f(left.x, left.y, 0.0f);
    glVertex3f(right.x, right.y, 0.0f);
    glEnd();
    glPopAttrib();
}

bool Shape2D::CanDrawBezierCurveHandle(Line* line, Point* point)
{
    const auto related = [](Element* e) { return e && e->IsRelatedSelected(true, true, true); };
    if (related(point) || related(line))
        return true;
    const PointList& controls = line->GetControlPointList();
    if (!controls.empty() && related(controls[0]))
        return true;
    return controls.size() == 2 && related(controls[1]);
}

void Shape2D::DrawBezierCurveHandle(Line* line, Point* anchor, Point* handle)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    vec4 colour = theme->Direction_Point_Color;
    float size = theme->Direction_Point_Size;
    if (handle->IsSelected()) {
        colour = theme->Direction_Point_Selected_Color;
        size = theme->Direction_Point_Selected_Size;
    } else if (handle->IsRelatedSelected(true, true, false)) {
        colour = theme->SymmetricSelectedColor;
        size = theme->Direction_Point_Selected_Size;
    }
    line->RenderHandle(mat3(), anchor->GetPosition(), handle->GetPosition(), colour, size);
}

void Shape2D::DrawBezierCurveHandle(bool onlyRelated, bool standalone, bool hasCopy)
{
    if (m_LineList.empty())
        return;
    const auto isBezier = [](const Line* line) {
        return line && line->GetLineType() == LINE_TYPE_BEZIER &&
               !line->GetControlPointList().empty();
    };
    Line* first = m_LineList.front();
    const bool singleLine = m_LineList.size() == 1;
    if (isBezier(first) && (standalone || singleLine)) {
        const ColorAndStyle* theme = ColorAndStyle::GetInstance();
        const PointList& controls = first->GetControlPointList();
        for (size_t i = 0; i < controls.size() && i < m_PointList.size(); ++i) {
            Point* vertex = m_PointList[i];
            Point* handle = controls[i];
            if (i == 0 && !hasCopy && standalone) {
                // The mirrored first handle of a curve being drawn.
                const vec2 p = vertex->GetPosition();
                first->RenderHandle(mat3(), p, p + (p - handle->GetPosition()),
                                    theme->Direction_Point_Color, theme->Direction_Point_Size);
            }
            if (((!onlyRelated || standalone) && singleLine) ||
                (onlyRelated && CanDrawBezierCurveHandle(first, vertex)))
                DrawBezierCurveHandle(first, vertex, handle);
        }
    }
    for (Point* vertex : m_PointList) {
        Line* prev = m_LineList.GetPrev(vertex);
        Line* next = m_LineList.GetNext(vertex);
        const bool shared = vertex->IsHandleShared();
        const auto drawEndHandle = [&](Line* line) {
            const PointList& controls = line->GetControlPointList();
            if (controls.size() == 2)
                DrawBezierCurveHandle(line, vertex, controls[1]);
        };
        const auto drawStartHandle = [&](Line* line) {
            DrawBezierCurveHandle(line, vertex, line->GetControlPointList()[0]);
        };
        if (isBezier(prev) && (!onlyRelated || CanDrawBezierCurveHandle(prev, vertex))) {
            drawEndHandle(prev);
            if (shared && isBezier(next))
                drawStartHandle(next);
        }
        if (isBezier(next) && (!onlyRelated || CanDrawBezierCurveHandle(next, vertex))) {
            drawStartHandle(next);
            if (shared && isBezier(prev))
                drawEndHandle(prev);
        }
    }
}

bool Shape2D::IsInnerShapeEdgePoint(Point* point)
{
    if (IsLockStateOfAllLinesAndPoints() || EditorMode() == TRANSFORM_SHAPE || !GetParent())
        return false;
    if (point->GetPointType() != 0 || point->IsSelected() || point->IsSelecting())
        return false;
    if (m_PointList.size() < 2 || m_LineList.empty() || m_LineList.IsClosed() || m_bDummy)
        return false;
    return point == m_PointList.front() || point == m_PointList.back();
}

bool Shape2D::IsBlockShapeEdgePoint(Point* point, bool first) const
{
    if (GetElementType() != ElementType::PatternBlock || m_PointList.empty())
        return false;
    return point == (first ? m_PointList.front() : m_PointList.back());
}

void Shape2D::RenderQT(QPainter* painter, RenderMode mode)
{
    if (!IsVisible())
        return;
    painter->save();
    const mat3 m = GetLtoW();
    painter->setTransform(QTransform(m[0], m[1], m[3], m[4], m[6], m[7]), true);
    vec3 colour = m_DrawColor + vec3(0.3f, 0.3f, 0.3f);
    if (mode.GetMode() == 0)
        colour = m_DrawColor;
    else if (mode.GetMode() == 2)
        colour = m_DrawColor + vec3(0.4f, 0.4f, 0.4f);
    else if (mode.GetMode() == 3)
        colour = m_DrawColor + vec3(0.0f, 0.0f, 0.3f);
    DrawShapeQT(painter, colour);
    painter->restore();
}

void Shape2D::DrawShapeQT(QPainter* painter, const vec3& colour)
{
    painter->setPen(
        QPen(QColor(int(colour.x * 255), int(colour.y * 255), int(colour.z * 255), 255)));
    QPolygonF outline(static_cast<int>(m_LineList.GetDrawPointCount()));
    m_LineList.GetDrawPointList(outline.data());
    if (m_LineList.IsClosed())
        painter->drawPolygon(outline, Qt::OddEvenFill);
    else
        painter->drawPolyline(outline);
    const vec3 scaled = colour * 255.0f;
    for (Point* point : m_PointList)
        point->RenderQT(painter, scaled);
}

} // namespace Tessaline
