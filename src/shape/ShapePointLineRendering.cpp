// Drawing a point-move record while its symmetric twin is being edited: the moving
// vertices as large translucent marks, the selected lines and the selected points.

#include "shape/ShapePointLine.h"

#include "core/gl/GLDrawingPrimitives.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "shape/Shape2D.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

const vec4 kSymmetricMovingMarkColour(90.0f / 255, 170.0f / 255, 1.0f, 60.0f / 255);
constexpr float kSymmetricMovingMarkSize = 20.0f;
constexpr float kSymmetricSelectedPointSize = 6.0f;
constexpr float kSymmetricSelectedLineWidth = 2.0f;

void EmitPointVertices(const PointList& points)
{
    for (const Point* p : points)
        if (p)
            glVertex2f(p->GetPosition().x, p->GetPosition().y);
}

void DrawPoints(const PointList& first, const PointList* second, float size)
{
    glPointSize(size);
    glBegin(GL_POINTS);
    EmitPointVertices(first);
    if (second)
        EmitPointVertices(*second);
    glEnd();
}

void DrawLineThroughItsPoints(const Line& line)
{
    glBegin(GL_LINE_STRIP);
    const PointList& curve = line.GetDrawCurvePoints();
    if (curve.empty()) {
        glVertex2f(line.GetStartPt()->GetPosition().x, line.GetStartPt()->GetPosition().y);
        glVertex2f(line.GetEndPt()->GetPosition().x, line.GetEndPt()->GetPosition().y);
    } else {
        EmitPointVertices(curve);
    }
    glEnd();
}

} // namespace

void ShapePointLine::RenderForSymmetricEdit(const vec4& colour, bool withControlPoints)
{
    if (!m_pShape || m_pShape->IsSelectedAllPointLine(true))
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyGLMatrix2D(m_pShape->GetMatrix());
    const PointList* controls = withControlPoints ? &m_SelectedControlPoints : nullptr;
    glColor4f(kSymmetricMovingMarkColour.x, kSymmetricMovingMarkColour.y,
              kSymmetricMovingMarkColour.z, kSymmetricMovingMarkColour.w);
    DrawPoints(m_MovingPoints, controls, kSymmetricMovingMarkSize);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glLineWidth(kSymmetricSelectedLineWidth);
    for (const Line* line : m_SelectedLines)
        if (line)
            DrawLineThroughItsPoints(*line);
    DrawPoints(m_SelectedPoints, controls, kSymmetricSelectedPointSize);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaline
