// A point drawn as one OpenGL point, plain or as a ring.

#include "geometry2d/Point.h"

#include <GL/glew.h>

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
}

} // namespace Tessaline
