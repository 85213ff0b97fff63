// What every mouse event of a 2D editor goes through first, and the questions about the
// current mode that it and the tools ask.

#include "editor/Editor2D.h"

#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <initializer_list>

namespace Tessaline {

namespace {

bool IsBeginEventModeIn(PATTERN_EDIT_MODE mode, std::initializer_list<PATTERN_EDIT_MODE> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

bool Editor2D::IsSeamLineMode() const
{
    return IsBeginEventModeIn(GetMainMode(), {SEGMENT_SEWING, ONE_TO_N_SEGMENT_SEWING, FREE_SEWING,
                                              ONE_TO_N_FREE_SEWING, EDIT_SEAMLINE});
}

bool Editor2D::IsStitchMode() const
{
    return IsBeginEventModeIn(GetMainMode(), {SEGMENT_STITCHING, FREE_STITCHING, EDIT_STITCHING,
                                              FREE_HEM, SEAMLINE_STITCHING});
}

bool Editor2D::IsPuckeringMode() const
{
    return IsBeginEventModeIn(GetMainMode(),
                              {EDIT_PUCKERING, SEGMENT_PUCKERING, SEAMLINE_PUCKERING});
}

bool Editor2D::IsCreatePolyMode() const
{
    return IsBeginEventModeIn(GetMainMode(),
                              {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON, CREATE_POLY_PEN});
}

bool Editor2D::IsCreateTackMode() const
{
    return GetMainMode() == CREATE_TACK;
}

bool Editor2D::IsCreateClosedInternalShapeMode() const
{
    return IsBeginEventModeIn(GetMainMode(), {CREATE_INNER_DART, CREATE_INNER_RECTANGLE,
                                              CREATE_INNER_CIRCLE, CREATE_RECTANGLE_TEXTURE});
}

bool Editor2D::IsShapeMode() const
{
    return IsCreatePolyMode() ||
           IsBeginEventModeIn(GetMainMode(),
                              {EDIT_PATTERN, ADD_RP, EDIT_CURVATURE, EDIT_CURVE_POINT,
                               TRANSFORM_SHAPE, EDIT_ROUND_CORNER});
}

bool Editor2D::IsTextureMode() const
{
    return IsBeginEventModeIn(GetMainMode(),
                              {EDIT_GRAINLINE, TRANSFORM_PRINT_TEXTURE, INSERT_PRINT_TEXTURE});
}

bool Editor2D::IsDrawCurvePointMode() const
{
    return IsBeginEventModeIn(GetMainMode(),
                              {CREATE_POLYGON_PATTERN, CREATE_RECTANGLE_PATTERN, CREATE_INNER_DART,
                               CREATE_INNER_POLYGON, CREATE_INNER_RECTANGLE, EDIT_CURVE_POINT,
                               CREATE_CIRCLE_PATTERN, CREATE_INNER_CIRCLE});
}

bool Editor2D::IsBezierCurveEditMode() const
{
    return IsBeginEventModeIn(GetMainMode(), {CREATE_POLYGON_PATTERN, CREATE_INNER_POLYGON,
                                              EDIT_CURVE_POINT, EDIT_PATTERN});
}

bool Editor2D::IsSubLayerMode() const
{
    return GetMainMode() == SET_SUBLAYER;
}

bool Editor2D::IsPatternAnnotationMode() const
{
    return IsBeginEventModeIn(GetMainMode(), {ADD_ANNOTATION, ADD_ANNOTATION_SYMBOL,
                                              ADD_INSTRUCTION_LINE, TRANSFORM_ANNOTATION});
}

bool Editor2D::IsOnShapeMove()
{
    Shape2D* picked = GetPickedShape();
    return IsBeginEventModeIn(GetMainMode(),
                              {EDIT_PATTERN, EDIT_CURVE_POINT, EDIT_CURVATURE, TRANSFORM_SHAPE}) &&
           picked && GetTransformType() == TRANSFORM_MOVE && IsMakeGhost() &&
           picked->IsSelectedAllPointLine(true);
}

bool Editor2D::IsOnPointOrLineMove()
{
    Shape2D* picked = GetPickedShape();
    return IsBeginEventModeIn(GetMainMode(), {EDIT_PATTERN, EDIT_CURVE_POINT, EDIT_CURVATURE}) &&
           picked && GetTransformType() == TRANSFORM_MOVE && IsMakeGhost() &&
           !picked->IsSelectedAllPointLine(true);
}

bool Editor2D::IsOnShapeRotation()
{
    Shape2D* picked = GetPickedShape();
    return IsBeginEventModeIn(GetMainMode(), {EDIT_PATTERN, TRANSFORM_SHAPE}) && picked &&
           GetTransformType() == TRANSFORM_ROTATE && IsMakeGhost() &&
           picked->IsSelectedAllPointLine(true);
}

bool Editor2D::IsOnPointOrLineRotation()
{
    return IsBeginEventModeIn(GetMainMode(), {EDIT_PATTERN, TRANSFORM_SHAPE}) && GetPickedShape() &&
           GetTransformType() == TRANSFORM_ROTATE_WITH_GUIDE && IsMakeGhost();
}

TranslatePointLineMode Editor2D::GetTranslatePointLineMode() const
{
    if (m_SubMode == EDIT_CURVE_POINT)
        return 2;
    if (GetMainMode() == EDIT_CURVATURE || m_SubMode == EDIT_CURVATURE)
        return 1;
    return 0;
}

bool Editor2D::IsShowSelectedLineLength() const
{
    return IsBeginEventModeIn(GetMainMode(), {EDIT_PATTERN, EDIT_CURVATURE, EDIT_CURVE_POINT}) &&
           !IsMakeGhost();
}

float Editor2D::GetSelected2DLineLength()
{
    float length = 0.0f;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        length += pattern->GetSelected2DLineLength(false);
        for (Shape2D* inner : pattern->GetInnerShapeList())
            length += inner->GetSelected2DLineLength(false);
    }
    return length;
}

void Editor2D::UpdateSelected2DLineLength()
{
    if (IsShowSelectedLineLength())
        m_SelectedLineLength = GetSelected2DLineLength();
}

} // namespace Tessaline
