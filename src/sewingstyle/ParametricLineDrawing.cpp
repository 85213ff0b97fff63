// Drawing a parametric line in the 2D window: the covered stretch of the outline as one
// line batch and its two end points.
#include "sewingstyle/ParametricLine.h"

#include "core/gl/GLDrawingPrimitives.h"
#include "geometry2d/Line.h"
#include "shape/Shape2D.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

namespace {

void DrawStretchPoint(const vec2& position, float size, const vec3& colour, float alpha)
{
    glPointSize(size);
    glColor4f(colour.x, colour.y, colour.z, alpha);
    glBegin(GL_POINTS);
    glVertex2f(position.x, position.y);
    glEnd();
}

// Emits the covered parts of the outline line by line, from the start ratio on the start
// line to the end ratio on the end line, in the stretch's direction, wrapping round the
// outline; every line is visited at most once more than the outline has lines.
void EmitStretchSegments(const LineList& lines, Line* startLine, Line* endLine, float startRatio,
                         float endRatio, bool forward)
{
    const auto found = std::find(lines.begin(), lines.end(), startLine);
    if (found == lines.end())
        return;
    const long count = long(lines.size());
    long index = long(found - lines.begin());
    float ratio = startRatio;
    for (long step = 0; step <= count; ++step) {
        Line* line = lines[size_t(index)];
        const bool ahead = line == endLine && (forward ? endRatio >= ratio : endRatio <= ratio);
        const float to = ahead ? endRatio : (forward ? 1.0f : 0.0f);
        line->Draw(ratio, to);
        if (ahead)
            return;
        index = forward ? (index + 1) % count : (index + count - 1) % count;
        ratio = forward ? 0.0f : 1.0f;
    }
}

} // namespace

void ParametricLine::Render(float startSize, float endSize, const vec3& startColour,
                            const vec3& endColour, float lineWidth, const vec3& lineColour,
                            float alpha, bool drawStart, bool drawEnd) const
{
    if (!m_pShape)
        return;
    const bool valid = IsValid(false);
    if (!valid && !m_pStartLine)
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyGLMatrix2D(m_pShape->GetLtoW());
    if (valid) {
        glLineWidth(lineWidth);
        glColor4f(lineColour.x, lineColour.y, lineColour.z, alpha);
        glBegin(GL_LINES);
        const LineList& lines = m_pShape->GetLineList();
        if (IsLoop(false)) {
            for (Line* line : lines)
                line->Draw(0.0f, 1.0f);
        } else {
            EmitStretchSegments(lines, m_pStartLine, m_pEndLine, m_fStartRatio, m_fEndRatio,
                                m_bDirection);
        }
        glEnd();
        if (startSize != 0.0f && drawStart)
            DrawStretchPoint(GetStartPosition(), startSize, startColour, alpha);
        if (endSize != 0.0f && drawEnd)
            DrawStretchPoint(GetEndPosition(), endSize, endColour, alpha);
    } else if (startSize != 0.0f) {
        DrawStretchPoint(GetStartPosition(), startSize, startColour, alpha);
    }
    glPopMatrix();
    glPopAttrib();
}

void ParametricLine::RenderPoint(float size, const vec3& colour, float alpha, bool atStart) const
{
    if (!m_pShape || size == 0.0f)
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    MultiplyGLMatrix2D(m_pShape->GetLtoW());
    DrawStretchPoint(atStart ? GetStartPosition() : GetEndPosition(), size, colour, alpha);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Tessaline
