// A point drawn as one OpenGL point, plain, as a ring or by its selection state, and with
// a QPainter.

#include "core/gl/ColorRgb.h"
#include "geometry2d/Point.h"

#include "core/gl/OpenGLCheck.h"
#include "geometry2d/DisplayStatePointLine.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtGui/QPainter>

namespace Tessaline {

void Point::Render(const vec3& colour, float size) const
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
    glPointSize(size);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_POINTS);
    glVertex2f(m_Position.x, m_Position.y);
    glEnd();
    glPopAttrib();
}

void Point::Render(const vec2& position, const vec3& inner, const vec3& outer, float size,
                   float border)
{
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
    glPointSize(size + border);
    glColor3f(outer.x, outer.y, outer.z);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
    glPointSize(size);
    glColor3f(inner.x, inner.y, inner.z);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
    glPopAttrib();
    glCheckError(QStringLiteral("Point::Render"));
}

void Point::Render(const DisplayStatePointLine& state)
{
    using S = DisplayStatePointLine;
    const bool selected = IsSelected();
    const bool selecting = IsSelecting();
    if (IsLockState())
        Render(state.lockedColour, state.lockedSize);
    else if (selected && selecting)
        Render(state.colour[S::kSelectedSelecting], state.size[S::kSelectedSelecting]);
    else if (selecting)
        Render(state.colour[S::kSelecting], state.size[S::kSelecting]);
    else if (selected)
        Render(state.colour[S::kSelected], state.size[S::kSelected]);
    else if (IsSymmetricInstanceSelected() || IsInstanceSelected())
        Render(ColorRgb(ColorAndStyle::GetInstance()->SymmetricSelectedColor),
               state.size[S::kSelected]);
    else
        Render(state.colour[S::kNormal], state.size[S::kNormal]);
}

void Point::RenderFreeCurvePoint()
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec4& outer =
        IsSelected() && !IsSelecting() ? theme->SelectedColor : theme->CurvePointColor;
    Render(m_Position, ColorRgb(theme->PatternEditorColor), ColorRgb(outer), 5.0f, 1.0f);
}

void Point::RenderQT(QPainter* painter, const vec3& colour)
{
    QColor penColour(int(colour.x), int(colour.y), int(colour.z), 255);
    if (IsSelecting()) {
        const vec4& c = ColorAndStyle::GetInstance()->SelectingColor;
        penColour = QColor(int(c.x * 255), int(c.y * 255), int(c.z * 255), 255);
    }
    QPen pen(penColour);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidth(6);
    painter->setPen(pen);
    const QPointF at(m_Position.x, m_Position.y);
    painter->drawPoint(at);
    if (!IsSelected() || IsSelecting()) {
        // A white centre gives unselected points their hollow look.
        pen.setColor(Qt::white);
        pen.setWidth(4);
        painter->setPen(pen);
        painter->drawPoint(at);
    }
}

} // namespace Tessaline
