// SeamLinePair: drawing in the 2D window: the dotted connection between the two sides' ends
// and the filled band between pattern blocks.
#include "sewing/SeamLinePair.h"

#include "geometry2d/Line.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

namespace {

// The stipple of the dotted connection.
constexpr GLint kStippleFactor = 4;
constexpr GLushort kStipplePattern = 0xAAAA;
// The unscaled grey of an inactive pair; the fixed-function pipeline clamps it to white.
constexpr GLfloat kInactiveGrey = 182.0f;

bool InRange(SeamLineRenderMode mode, int low, int high)
{
    return mode >= low && mode <= high;
}

bool HasEnds(const SeamLine& line)
{
    return line.GetConstShape2D() && line.GetConstStartLine() && line.GetConstEndLine();
}

// The world position at a fraction of the stretch.
vec2 WorldAt(const SeamLine& line, float fraction)
{
    return line.GetConstShape2D()->GetLtoW() * line.GetLocalPosition(fraction);
}

float DottedLineWidth(SeamLineRenderMode mode, bool selected, bool selecting, bool relatedSelected)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    if (InRange(mode, 1, 8) || mode == 10)
        return theme->GhostSeamLineWidth;
    if (mode == 11)
        return 4.0f;
    if (selected || relatedSelected)
        return 3.0f;
    if (mode == 15 && selecting)
        return theme->BlockBox_Seam_Width_Selecting;
    return 1.0f;
}

} // namespace

void SeamLinePair::Render(SeamLineRenderMode mode, bool highlighted, bool selected, bool selecting,
                          bool relatedSelected, bool showConnection, Camera* camera,
                          bool showDirection, bool endsOnBlocks)
{
    if (!m_bShow || !IsEditable())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    RenderDottedLine(mode, selected, selecting, relatedSelected, showConnection);
    glDisable(GL_LINE_STIPPLE);
    for (SeamLine* line : {&m_SeamLine0, &m_SeamLine1}) {
        Shape2D* shape = line->GetShape2D();
        if (shape && !shape->IsLockStateOfAllLinesAndPoints())
            line->Render(mode, highlighted || selected, m_bActive, camera, showDirection,
                         endsOnBlocks);
    }
    glPopAttrib();
}

void SeamLinePair::RenderDottedLine(SeamLineRenderMode mode, bool selected, bool selecting,
                                    bool relatedSelected, bool showConnection) const
{
    if (!selected && !selecting && !relatedSelected && !showConnection)
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(kStippleFactor, kStipplePattern);
    glLineWidth(DottedLineWidth(mode, selected, selecting, relatedSelected));
    const vec4 colour = DottedLineColour(mode, selected, relatedSelected);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    if (HasEnds(m_SeamLine0) && HasEnds(m_SeamLine1)) {
        glBegin(GL_LINES);
        for (float end : {0.0f, 1.0f}) {
            const vec2 a = WorldAt(m_SeamLine0, end);
            const vec2 b = WorldAt(m_SeamLine1, end);
            glVertex2f(a.x, a.y);
            glVertex2f(b.x, b.y);
        }
        glEnd();
    }
    glDisable(GL_LINE_STIPPLE);
    glPopAttrib();
}

vec4 SeamLinePair::DottedLineColour(SeamLineRenderMode mode, bool selected,
                                    bool relatedSelected) const
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec3& own = m_SeamLine0.GetColor();
    const vec4 ownColour(own.x, own.y, own.z, 1.0f);
    if (InRange(mode, 3, 8) && m_SeamLine0.GetWarning())
        return theme->WarningColor;
    switch (mode) {
    case 3:
    case 4:
    case 10:
        return theme->MtoNGhostColor;
    case 5:
    case 7:
        return theme->MtoN_MColor;
    case 6:
    case 8:
        return theme->MtoN_NColor;
    case 11:
        return theme->PleatSewingGuideLineColor;
    case 16:
        return theme->BlockBox_Seam_Color;
    default:
        break;
    }
    if (!m_bActive)
        return vec4(kInactiveGrey, kInactiveGrey, kInactiveGrey, 1.0f);
    if (mode == 1)
        return theme->GhostSeamLineColor;
    if (!selected && relatedSelected)
        return theme->SymmetricSelectedColor;
    return ownColour;
}

void SeamLinePair::RenderFacedLine(bool frozen, bool selected, bool selecting) const
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    const vec4& colour = frozen                  ? theme->Freeze_Block_Seam_Color
                         : selected || selecting ? theme->BlockBox_Seam_Color_Selecting
                                                 : theme->Block_Seam_Color;
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    if (!HasEnds(m_SeamLine0) || !HasEnds(m_SeamLine1))
        return;
    const auto points = [](const SeamLine& line) {
        unsigned long count = line.GetConstStartLine()->GetTotalPointSize();
        if (line.GetConstEndLine() != line.GetConstStartLine())
            count += line.GetConstEndLine()->GetTotalPointSize();
        return count;
    };
    const unsigned long most = std::max(points(m_SeamLine0), points(m_SeamLine1));
    const unsigned long samples = most >= 3 ? 5 * most - 5 : 1;
    glBegin(GL_TRIANGLE_STRIP);
    for (unsigned long i = 0; i <= samples; ++i) {
        const float t = float(i) / float(samples);
        const vec2 a = WorldAt(m_SeamLine0, t);
        const vec2 b = WorldAt(m_SeamLine1, t);
        glVertex3f(a.x, a.y, 0.0f);
        glVertex3f(b.x, b.y, 0.0f);
    }
    glEnd();
}

bool SeamLinePair::IsValidForRenderPBtoP() const
{
    const auto inside = [](float p) { return p >= 0.0f && p <= 1.0f; };
    for (const SeamLine* line : {&m_SeamLine0, &m_SeamLine1})
        if (!inside(line->GetLengthParamStart(false)) || !inside(line->GetLengthParamEnd(false)))
            return false;
    return true;
}

} // namespace Tessaline
