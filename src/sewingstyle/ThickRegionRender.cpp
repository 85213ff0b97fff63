// The 2D drawing of ThickRegion in the pattern window: the outline of an outer seam allowance
// and the lines of a pattern symbol, in theme colours, under the shape's frame.
#include "sewingstyle/ThickRegion.h"

#include "mathsim/mat3.h"
#include "mathsim/vec4.h"
#include "sewingstyle/OuterSeamAllowanceType.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

namespace Tessaline {

namespace {

void EmitRegionVertex(const mat3& toWorld, const vec2& local)
{
    const vec2 p = toWorld * local;
    glVertex2f(p.x, p.y);
}

} // namespace

void ThickRegion::Render(bool drawStitchAndPuckering, bool skipRenderTypeTwo)
{
    if (IsOutterSeamAllowance()) {
        RenderOutterSeamAllowance();
        return;
    }
    if (IsInstructionLine()) {
        const ColorAndStyle* theme = ColorAndStyle::GetInstance();
        RenderInstructionLine(m_pThickParametricLine->IsSelected() ? theme->SelectedColor
                                                                   : theme->AddPointColor);
        return;
    }
    // Stitch and puckering strips are drawn textured with their style's material; the styles
    // on this branch carry no material or render type yet, so there is nothing to draw.
    (void)drawStitchAndPuckering;
    (void)skipRenderTypeTwo;
}

void ThickRegion::RenderOutterSeamAllowance()
{
    ThickParametricLine* line = m_pThickParametricLine;
    Shape2D* shape = GetLineShape();
    if (!line || !shape || line->GetStartLine() != line->GetEndLine())
        return;
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec4& colour = theme->Seam_Allowance_Outline_Color;
    const mat3 toWorld = shape->GetLtoW();
    const bool loop = IsLoop();
    // At a corner joined to the neighbour's allowance (kinds 3 to 7) the outline runs on
    // into that allowance instead of dropping back to the line's end.
    const bool dropAtStart =
        !loop && !IsOuterSeamAllowanceJoinedKind(line->GetRealStartOuterSeamAllowanceType());
    const bool dropAtEnd =
        !loop && !IsOuterSeamAllowanceJoinedKind(line->GetRealEndOuterSeamAllowanceType());
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glLineWidth(float(theme->Seam_Allowance_Outline_Thickness));
    glBegin(GL_LINE_STRIP);
    if (dropAtStart)
        EmitRegionVertex(toWorld, line->GetStartPosition());
    for (const ThickLine* edge : m_ThickLineList) {
        EmitRegionVertex(toWorld, edge->GetStartPosition(m_ThickPointList));
        EmitRegionVertex(toWorld, edge->GetEndPosition(m_ThickPointList));
    }
    if (dropAtEnd)
        EmitRegionVertex(toWorld, line->GetEndPosition());
    glEnd();
    glPopAttrib();
}

void ThickRegion::RenderInstructionLine(const vec4& colour)
{
    Shape2D* shape = GetLineShape();
    // An empty region draws nothing and leaves the state alone (a colour set without a
    // vertex after it can outlive the attribute pop on some drivers).
    if (!IsInstructionLine() || !shape || m_ThickLineList.empty())
        return;
    const mat3 toWorld = shape->GetLtoW();
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glLineWidth(1.0f);
    const bool eachEdgeApart = m_ThickRegionType == THICK_REGION_INSTRUCTION_SYMBOL;
    if (!eachEdgeApart)
        glBegin(GL_LINE_STRIP);
    for (const ThickLine* edge : m_ThickLineList) {
        if (eachEdgeApart)
            glBegin(GL_LINE_STRIP);
        EmitRegionVertex(toWorld, edge->GetStartPosition(m_ThickPointList));
        EmitRegionVertex(toWorld, edge->GetEndPosition(m_ThickPointList));
        if (eachEdgeApart)
            glEnd();
    }
    if (!eachEdgeApart)
        glEnd();
    glPopAttrib();
}

} // namespace Tessaline
