// Drawing a thick parametric line in the 2D pattern window: its regions, then its stretch
// and end points in the theme's look for the line's kind, selection, style highlight,
// activity and overlap; and the length label at its middle.
#include "sewingstyle/ThickParametricLine.h"

#include "core/gl/ColorRgb.h"
#include "core/gl/Text.h"
#include "geometry2d/Line.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "shape/Shape2D.h"
#include "theme/ColorAndStyle.h"

#include <GL/glew.h>

#include <QtCore/QString>

namespace Tessaline {

namespace {

// The values handed to ParametricLine::Render.
struct ThickLineLook {
    float startSize = 6.0f;
    float endSize = 6.0f;
    vec3 startColour{0.1f, 0.5f, 0.7f};
    vec3 endColour{0.1f, 0.5f, 0.7f};
    float width = 2.0f;
    vec3 colour;
    float alpha = 0.6f;
};

// One group of theme keys: line colour (its alpha is the line's), line width, point
// colour, and the point size of an end that is selected or highlighted; otherSize is the
// size of an end that is not selected.
struct ThickLineThemeGroup {
    vec4 line;
    float width;
    vec4 point;
    float size;
    float otherSize;
};

enum ThemeGroupId {
    kTopstitchNormal,
    kTopstitchSelected,
    kTopstitchHighlighted,
    kSeamLineTopstitchNormal,
    kSeamLineTopstitchSelected,
    kSeamLineTopstitchHighlighted,
    kTopstitchPreview,
    kPuckeringNormal,
    kPuckeringHighlighted,
    kSeamLinePuckeringNormal,
    kSeamLinePuckeringHighlighted,
    kPuckeringPreview,
};

ThickLineThemeGroup ThemeGroup(ThemeGroupId id)
{
    const ColorAndStyle* t = ColorAndStyle::GetInstance();
    switch (id) {
    case kTopstitchNormal:
        return {t->Topstitch_Normal_Line_Color, t->Topstitch_Normal_Line_Thickness,
                t->Topstitch_Normal_Point_Color, t->Topstitch_Normal_Point_Value,
                t->Topstitch_Normal_Point_Value};
    case kTopstitchSelected:
        return {t->Topstitch_Select_Line_Color, t->Topstitch_Select_Line_Thickness,
                t->Topstitch_Select_Point_Color, t->Topstitch_Select_Point_Value,
                t->Topstitch_Normal_Point_Value};
    case kTopstitchHighlighted:
        return {t->TopStitch_Highlight_Line_Color, t->Topstitch_Highlight_Line_Thickness,
                t->Topstitch_Highlight_Point_Color, t->Topstitch_Highlight_Point_Value,
                t->Topstitch_Highlight_Point_Value};
    case kSeamLineTopstitchNormal:
        return {t->Seamline_Topstitch_Normal_Line_Color,
                t->SeamLine_Topstitch_Normal_Line_Thickness,
                t->SeamLine_Topstitch_Normal_Point_Color, t->SeamLine_Topstitch_Normal_Point_Value,
                t->SeamLine_Topstitch_Normal_Point_Value};
    case kSeamLineTopstitchSelected:
        return {t->SeamLine_Topstitch_Select_Line_Color,
                t->SeamLine_Topstitch_Select_Line_Thickness,
                t->SeamLine_Topstitch_Select_Point_Color, t->SeamLine_Topstitch_Select_Point_Value,
                t->SeamLine_Topstitch_Normal_Point_Value};
    case kSeamLineTopstitchHighlighted:
        return {t->SeamLine_Topstitch_Highlight_Line_Color,
                t->SeamLine_Topstitch_Highlight_Line_Thickness,
                t->Seamline_TopStitch_Highlight_Point_Color,
                t->SeamLine_Topstitch_Highlight_Point_Value,
                t->SeamLine_Topstitch_Highlight_Point_Value};
    case kTopstitchPreview:
        return {t->GHOST_TOPSTITCH_LINE_COLOR, t->GHOST_TOPSTITCH_LINE_THICKNESS,
                t->GHOST_TOPSTITCH_POINT_COLOR, t->GHOST_TOPSTITCH_POINT_SIZE,
                t->GHOST_TOPSTITCH_POINT_SIZE};
    case kPuckeringNormal:
        return {t->Puckering_Line_Color, t->Puckering_Line_Thickness_Value,
                t->Puckering_Point_Color, t->Puckering_Point_Thickness_Value,
                t->Puckering_Point_Thickness_Value};
    case kPuckeringHighlighted:
        return {t->Puckering_Line_Highlight_Color, t->Puckering_Line_Highlight_Thickness_Value,
                t->Puckering_Point_Highlight_Color, t->Puckering_Point_Highlight_Size,
                t->Puckering_Point_Thickness_Value};
    case kSeamLinePuckeringNormal:
        return {t->SeamLine_Puckering_Line_Color, t->SeamLine_Puckering_Line_Thickness_Value,
                t->SeamLine_Puckering_Point_Color, t->SeamLine_Puckering_Point_Thickness_Value,
                t->SeamLine_Puckering_Point_Thickness_Value};
    case kSeamLinePuckeringHighlighted:
        return {t->SeamLine_Puckering_Line_Highlight_Color,
                t->SeamLine_Puckering_Line_Highlight_Thickness_Value,
                t->SeamLine_Puckering_Point_Highlight_Color,
                t->SeamLine_Puckering_Point_Highlight_Thickness_Value,
                t->SeamLine_Puckering_Point_Thickness_Value};
    case kPuckeringPreview:
        break;
    }
    return {t->Puckering_Ghost_Line_Color, t->Puckering_Ghost_Line_Thickness,
            t->Puckering_Ghost_Point_Color, t->Puckering_Ghost_Point_Size,
            t->Puckering_Ghost_Point_Size};
}

bool StartSelected(SelectedType s)
{
    return s == SELECTED_START || s == SELECTED_ALL;
}

bool EndSelected(SelectedType s)
{
    return s == SELECTED_END || s == SELECTED_ALL;
}

// The group's look; each end takes the group's size when it is selected (always, for an
// unselected line's group, whose two sizes are the same) and otherSize when not.
void ApplyThemeGroup(ThemeGroupId id, SelectedType s, ThickLineLook& look)
{
    const ThickLineThemeGroup g = ThemeGroup(id);
    const bool anySelected = s != SELECTED_NONE;
    look.colour = ColorRgb(g.line);
    look.alpha = g.line.w;
    look.width = g.width;
    look.startColour = look.endColour = ColorRgb(g.point);
    look.startSize = !anySelected || StartSelected(s) ? g.size : g.otherSize;
    look.endSize = !anySelected || EndSelected(s) ? g.size : g.otherSize;
}

// The look of a selected line (S not 0).
void SelectedLook(int kind, SelectedType s, ThickLineLook& look)
{
    switch (kind) {
    case ThickParametricLine::THICK_LINE_NONE:
    case ThickParametricLine::THICK_LINE_STITCH:
        ApplyThemeGroup(kTopstitchSelected, s, look);
        break;
    case ThickParametricLine::THICK_LINE_SEAM_LINE:
        look.startColour = vec3(1.0f, 0.588f, 0.0f);
        look.endColour = vec3(1.0f, 0.745f, 0.0f);
        break;
    case ThickParametricLine::THICK_LINE_SEAMLINE_STITCH:
    case ThickParametricLine::THICK_LINE_PICKED_STITCH_PREVIEW:
        ApplyThemeGroup(kSeamLineTopstitchSelected, s, look);
        break;
    case ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE:
        look.colour = look.startColour = look.endColour =
            ColorRgb(ColorAndStyle::GetInstance()->SelectedColor);
        look.width = 2.0f;
        look.alpha = s == SELECTED_ALL ? 1.0f : 0.0f;
        break;
    case ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING:
        ApplyThemeGroup(kPuckeringHighlighted, s, look);
        break;
    case ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING:
    case ThickParametricLine::THICK_LINE_PICKED_PUCKERING_PREVIEW:
        ApplyThemeGroup(kSeamLinePuckeringHighlighted, s, look);
        break;
    default:
        break;
    }
}

// The look of a line that is not selected; highlighted: its style is selected in the
// style list.
void UnselectedLook(int kind, bool highlighted, ThickLineLook& look)
{
    const ColorAndStyle* t = ColorAndStyle::GetInstance();
    switch (kind) {
    case ThickParametricLine::THICK_LINE_NONE: {
        const vec4& c = highlighted ? t->SEAMLINE_HIGHLIGHTED_COLOR : t->SEAMLINE_NORMAL_COLOR;
        look.colour = ColorRgb(c);
        look.alpha = c.w;
        break;
    }
    case ThickParametricLine::THICK_LINE_STITCH:
        ApplyThemeGroup(highlighted ? kTopstitchHighlighted : kTopstitchNormal, SELECTED_NONE,
                        look);
        break;
    case ThickParametricLine::THICK_LINE_SEAM_LINE:
        if (highlighted)
            look.width = 3.0f;
        break;
    case ThickParametricLine::THICK_LINE_SEAMLINE_STITCH:
        ApplyThemeGroup(highlighted ? kSeamLineTopstitchHighlighted : kSeamLineTopstitchNormal,
                        SELECTED_NONE, look);
        break;
    case ThickParametricLine::THICK_LINE_STITCH_PREVIEW:
        ApplyThemeGroup(kTopstitchPreview, SELECTED_NONE, look);
        break;
    case ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING:
        ApplyThemeGroup(highlighted ? kPuckeringHighlighted : kPuckeringNormal, SELECTED_NONE,
                        look);
        break;
    case ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING:
        ApplyThemeGroup(highlighted ? kSeamLinePuckeringHighlighted : kSeamLinePuckeringNormal,
                        SELECTED_NONE, look);
        break;
    case ThickParametricLine::THICK_LINE_PUCKERING_PREVIEW:
        ApplyThemeGroup(kPuckeringPreview, SELECTED_NONE, look);
        break;
    case ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE:
        look.alpha = 0.0f;
        break;
    default:
        break;
    }
}

bool DrawsWithPuckeringLook(int kind)
{
    return kind == ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING ||
           kind == ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING ||
           kind == ThickParametricLine::THICK_LINE_PUCKERING_PREVIEW;
}

} // namespace

void ThickParametricLine::RenderLine(bool drawRegions, bool drawLine)
{
    RenderLine(drawRegions, drawLine, static_cast<SelectedType>(GetSelectionState()));
}

void ThickParametricLine::RenderLine(bool drawRegions, bool drawLine, SelectedType selected)
{
    RenderLine(drawRegions, drawLine, selected, true, true);
}

void ThickParametricLine::RenderLine(bool drawRegions, bool drawLine, SelectedType s,
                                     bool drawStart, bool drawEnd)
{
    if (!GetConstShape2D() || !IsShowOnListWidget())
        return;
    if (drawRegions) {
        for (ThickRegion* region : m_ThickRegionList) {
            if (region)
                region->Render(true, true);
        }
    }
    if (!drawLine || !m_bShow)
        return;
    glLoadName(GLuint(GetID().toInt()));

    ThickLineLook look;
    look.colour = GetColor();
    look.startSize = StartSelected(s) ? 8.0f : 6.0f;
    look.endSize = EndSelected(s) ? 8.0f : 6.0f;
    look.width = s == SELECTED_ALL ? 4.0f : 2.0f;
    const int kind = GetThickLineType();
    if (m_bOverlapped) {
        const float n = float(m_OverlappedStackNumber);
        look.startSize = look.endSize = 3.0f * n;
        look.width = 2.0f * n;
        look.startColour = look.endColour = look.colour;
        look.alpha = 1.0f;
    } else if (!m_bActivate) {
        look.colour = ColorRgb(ColorAndStyle::GetInstance()->DEACTIVATED_COLOR);
        look.width = 2.0f;
    } else if (s != SELECTED_NONE) {
        SelectedLook(kind, s, look);
        if (kind == THICK_LINE_OUTER_SEAM_ALLOWANCE && s != SELECTED_ALL) {
            // Only the selected end shows, as a point of size 8.
            const bool atStart = s == SELECTED_START;
            RenderPoint(8.0f, atStart ? look.startColour : look.endColour, 1.0f, atStart);
        }
    } else {
        Element* style = DrawsWithPuckeringLook(kind)
                             ? static_cast<Element*>(GetPuckeringProperty())
                             : m_pTopStitchStyleProperty;
        look.startSize = look.endSize = 6.0f;
        look.width = 2.0f;
        UnselectedLook(kind, style && style->IsSelected(), look);
    }
    Render(look.startSize, look.endSize, look.startColour, look.endColour, look.width, look.colour,
           look.alpha, drawStart, drawEnd);
}

void ThickParametricLine::RenderLineLength(Camera* camera)
{
    RenderLengthLabel(camera);
}

} // namespace Tessaline
