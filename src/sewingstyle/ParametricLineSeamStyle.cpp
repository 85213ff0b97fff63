// ParametricLine: the sewing style of the 2D window (sewing sides, ghost and M:N sewings,
// pleat guides and the pattern-block variants), chosen by the drawing mode, with its
// direction tick and length label.
#include "sewingstyle/ParametricLine.h"

#include "core/gl/Text.h"
#include "geometry2d/Line.h"
#include "registry/Library.h"
#include "scene/ElementType.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLine.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtCore/QString>

#include <cmath>

namespace Tessaline {

namespace {

// Theme values without a key in the theme file, at their built-in values.
constexpr float kBlockLineWidth = 3.0f;
constexpr float kBlockInnerLineWidth = 2.0f;
const vec3 kBlockLineColour = vec3(50.0f, 50.0f, 50.0f) / 255.0f;
const vec3 kBlockInnerLightColour = vec3(250.0f, 250.0f, 250.0f) / 255.0f;
const vec3 kBlockInnerDarkColour = vec3(80.0f, 80.0f, 80.0f) / 255.0f;
const vec3 kBlockPointColour = vec3(100.0f, 100.0f, 100.0f) / 255.0f;
const vec3 kSewingPointColour = vec3(0.1f, 0.5f, 0.7f);
constexpr float kSelectedWidth = 4.0f;
constexpr float kPlainWidth = 2.0f;
constexpr float kSelectedPointSize = 8.0f;
constexpr float kPlainPointSize = 6.0f;
// The tick is this fraction of the camera's half width long on each side.
constexpr float kTickPerHalfWidth = 1.0f / 50.0f;
constexpr float kTickAt = 0.2f;

vec3 Rgb(const vec4& colour)
{
    return vec3(colour.x, colour.y, colour.z);
}

bool In(int mode, int low, int high)
{
    return mode >= low && mode <= high;
}

// What the mode shows, for the line in its state.
struct SeamStyle {
    float width = kPlainWidth;
    vec3 lineColour;
    vec3 pointColour;
    float startSize = 0.0f;
    float endSize = 0.0f;
    float alpha = 1.0f;
};

// The warning colour's rows of the line and tick tables: modes 3 to 8 with a warning.
bool WarnsAsMtoN(int mode, bool warned)
{
    return In(mode, 3, 8) && warned;
}

// The M:N and guide rows shared by the line and tick tables; false for the other modes.
bool MtoNColour(int mode, vec3& out)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    switch (mode) {
    case 3:
    case 4:
    case 10:
        out = Rgb(theme->MtoNGhostColor);
        return true;
    case 6:
    case 8:
        out = Rgb(theme->MtoN_NColor);
        return true;
    case 5:
    case 7:
        out = Rgb(theme->MtoN_MColor);
        return true;
    case 11:
        out = Rgb(theme->PleatSewingGuideLineColor);
        return true;
    default:
        return false;
    }
}

float LineWidth(int mode, bool selected)
{
    if (In(mode, 1, 8) || mode == 10)
        return ColorAndStyle::GetInstance()->GhostSeamLineWidth;
    if (mode == 11 || mode == 9)
        return 4.0f;
    if (mode == 18)
        return 8.0f;
    if (mode == 16 || mode == 17)
        return selected ? kSelectedWidth : kBlockLineWidth;
    return selected ? kSelectedWidth : kPlainWidth;
}

vec3 LineColour(int mode, bool warned, bool related, bool coloured, const vec3& own)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    vec3 colour;
    if (WarnsAsMtoN(mode, warned) || mode == 9 || mode == 18)
        return Rgb(theme->WarningColor);
    if (In(mode, 3, 8) || mode == 10 || mode == 11) {
        MtoNColour(mode, colour);
        return colour;
    }
    if (mode == 16 || mode == 17)
        return kBlockLineColour;
    if (related)
        return Rgb(theme->SymmetricSelectedColor);
    if (!coloured)
        return vec3(1.0f, 1.0f, 1.0f);
    if (mode == 1)
        return Rgb(theme->GhostSeamLineColor);
    return own;
}

vec3 TickColour(int mode, bool warning, bool warned, bool related, bool coloured, const vec3& own)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    vec3 colour;
    if (WarnsAsMtoN(mode, warned))
        return Rgb(theme->WarningColor);
    if (In(mode, 3, 8) && MtoNColour(mode, colour))
        return colour;
    if (warning || mode == 9)
        return Rgb(theme->WarningColor);
    if (MtoNColour(mode, colour))
        return colour;
    if (mode == 16)
        return kBlockPointColour;
    if (!coloured)
        return vec3(1.0f, 1.0f, 1.0f);
    if (mode == 1)
        return Rgb(theme->GhostSeamLineColor);
    if (related)
        return Rgb(theme->SymmetricSelectedColor);
    return own;
}

vec3 PointColour(int mode)
{
    if (mode == 2 || mode == 4 || mode == 7 || mode == 8)
        return Rgb(ColorAndStyle::GetInstance()->GhostSeamLinePointColor);
    return mode == 16 ? kBlockPointColour : kSewingPointColour;
}

// One end's point size: the end is selected by its own state (1 start, 2 end) or by state 3
// outside mode 1, or by a related selection.
float PointSize(int mode, int state, int ownState, bool related)
{
    const ColorAndStyle* theme = ColorAndStyle::GetInstance();
    if (mode == 2 || mode == 4 || mode == 7 || mode == 8 || mode == 10 || mode == 11)
        return theme->GhostSeamLineFreeSewingPointSize;
    if (mode == 3)
        return theme->GhostSeamLinePointSize;
    if (state == ownState || (state == 3 && mode != 1) || related)
        return kSelectedPointSize;
    return mode == 1 ? 0.0f : kPlainPointSize;
}

} // namespace

void ParametricLine::RenderLikeSeamLine(SeamLineRenderMode mode, bool showLength, bool coloured,
                                        Camera* camera, bool showDirection, bool simple,
                                        bool warning, bool endsOnBlocks)
{
    Shape2D* shape = m_pShape;
    if (shape && shape->IsLockStateOfAllLinesAndPoints())
        return;
    glLoadName(GLuint(GetID().toInt()));
    if (simple) {
        const vec3 squared(m_Color.x * m_Color.x, m_Color.y * m_Color.y, m_Color.z * m_Color.z);
        Render(8.0f, 8.0f, m_Color * 0.9f, m_Color * 0.9f, 4.0f, squared, 0.6f, true, true);
        return;
    }
    const auto* seamLine = dynamic_cast<const SeamLine*>(this);
    const bool warned = warning || (seamLine && seamLine->GetWarning());
    const bool related = IsRelatedSelected(true, true, false);
    const bool selected = (m_SelectionState >= 1 && m_SelectionState <= 3) || related;
    SeamStyle style;
    style.width = LineWidth(mode, selected);
    style.lineColour = LineColour(mode, warned, related, coloured, m_Color);
    style.pointColour = PointColour(mode);
    style.startSize = PointSize(mode, m_SelectionState, 1, related);
    style.endSize = PointSize(mode, m_SelectionState, 2, related);
    style.alpha = mode == 0 ? 0.6f : 1.0f;
    const bool drawEnds =
        endsOnBlocks || !shape || shape->GetElementType() != ElementType::PatternBlock;
    Render(style.startSize, style.endSize, style.pointColour, style.pointColour, style.width,
           style.lineColour, style.alpha, drawEnds, drawEnds);
    if (mode == 16 || mode == 17)
        Render(style.startSize, style.endSize, style.pointColour, style.pointColour,
               kBlockInnerLineWidth, mode == 16 ? kBlockInnerLightColour : kBlockInnerDarkColour,
               style.alpha, drawEnds, drawEnds);
    if (!IsValid(false) || !showDirection || !shape || !camera)
        return;
    const bool relatedTick = IsRelatedSelected(true, false, false);
    if (mode != 16)
        RenderDirectionTick(style.width + 1.0f,
                            TickColour(mode, warning, warned, relatedTick, coloured, m_Color),
                            camera->GetHalfWidth() * kTickPerHalfWidth);
    if (showLength)
        RenderLengthLabel(camera);
}

void ParametricLine::RenderDirectionTick(float width, const vec3& colour, float halfLength) const
{
    float ratio = 0.0f;
    const Line* line = m_pShape->GetLineList().GetLineAlpha(GetLengthParam(kTickAt, false), ratio);
    if (!line)
        return;
    const vec2 centre = m_pShape->GetWorldPosition(line->GetPositionFromAlpha(ratio));
    vec2 d = m_pShape->GetWorldPosition(line->GetPositionFromAlpha(0.0f)) -
             m_pShape->GetWorldPosition(line->GetPositionFromAlpha(1.0f));
    const float length = std::sqrt(dot(d, d));
    if (length > 0.0f)
        d = d * (1.0f / length);
    const vec2 across = vec2(-d.y, d.x) * halfLength;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glLineWidth(width);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_LINES);
    glVertex2f(centre.x + across.x, centre.y + across.y);
    glVertex2f(centre.x - across.x, centre.y - across.y);
    glEnd();
    glPopAttrib();
}

void ParametricLine::RenderLengthLabel(Camera* camera) const
{
    const Shape2D* shape = m_pShape;
    if (!shape || !camera || !Library::HasInstance())
        return;
    float ratio = 0.0f;
    const Line* line = shape->GetLineList().GetLineAlpha(GetLengthParam(0.5f, false), ratio);
    if (!line)
        return;
    vec2 position = shape->GetWorldPosition(line->GetPositionFromAlpha(ratio));
    position.x += camera->GetHalfWidth() * kTickPerHalfWidth;
    const Library* library = Library::GetInstance();
    const QString text = QStringLiteral("%1").arg(double(library->ToDisplayUnit(GetLength(false))),
                                                  0, 'f', library->GetDecimalForUnit());
    glPushAttrib(GL_CURRENT_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    TS_Gothic10Text.Render(position, text.toUtf8().constData());
    glPopAttrib();
}

} // namespace Tessaline
