// What every mouse event of a 2D editor goes through first, and the questions about the
// current mode that it and the tools ask.

#include "editor/Editor2D.h"

#include "annotation/Ruler2D.h"
#include "core/ui/AVPreset.h"
#include "core/ui/MouseBindings.h"
#include "geometry2d/Point.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace Tessaline {

namespace {

bool IsBeginEventModeIn(PATTERN_EDIT_MODE mode, std::initializer_list<PATTERN_EDIT_MODE> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

constexpr unsigned int kBeginEventShiftBit = 0x02000000;
constexpr unsigned int kBeginEventControlBit = 0x04000000;
constexpr unsigned int kBeginEventAltBit = 0x08000000;
constexpr unsigned int kBeginEventRightButton = 2;
constexpr int kCurvePointKind = 3;
constexpr int kPlainPointKind = 0;
// Pop-up press picks: by lines, and by points, lines and the inside.
constexpr int kPopupPickLines = 4;
constexpr int kPopupPickPointsLinesInside = 21;
constexpr unsigned int kPopupPickPixels = 6;
constexpr float kPopupPickFloor = 0.1f;
constexpr unsigned int kSeamLinePickPixels = 18;
// A zoom drag zooms by this many steps per pixel, times the preset's increment.
constexpr float kZoomStepsPerPixel = 4.0f;

bool IsKeyHeld(unsigned int bit)
{
    return (Library::GetInstance()->GetKeyModifierFlag() & bit) != 0;
}

float PixelsToWorld(const Camera* camera, unsigned int pixels)
{
    return camera ? camera->PixelToReal(pixels) : 0.0f;
}

// The zoom steps of a drag by moved pixels: the larger component (the vertical one on a
// tie), scaled by the preset and turned by its zoom direction, cut to a 16-bit count.
short ZoomStepsOfDrag(const vec2& moved, const AVPreset* preset)
{
    float steps = std::fabs(moved.x) > std::fabs(moved.y) ? moved.x : moved.y;
    steps *= kZoomStepsPerPixel * (preset ? preset->GetZoomIncrement() : 1.0f);
    if (preset && preset->GetZoomDirection() == 0)
        steps = -steps;
    const float limit = static_cast<float>(std::numeric_limits<short>::max());
    return static_cast<short>(std::max(-limit, std::min(limit, std::trunc(steps))));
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

bool Editor2D::IsRulerGuideMode() const
{
    return GetRuler2D() && IsBeginEventModeIn(GetMainMode(), {TRANSFORM_SHAPE, EDIT_PATTERN});
}

Camera* Editor2D::GetBeginEventCamera() const
{
    View2DBase* view = GetView2DOfMainFrame();
    return view ? view->GetCamera() : nullptr;
}

void Editor2D::SetBeginEventMovingPoint(const vec2& position)
{
    if (PatternWindowGhostBase* tool = GetGhostTool())
        tool->SetCurrentMovingPoint(position);
}

vec2 Editor2D::ToClosestGridPoint(const vec2& position) const
{
    const View2DBase* view = GetView2DOfMainFrame();
    const auto* snapping =
        view ? dynamic_cast<const PatternWindowSnappingBase*>(view->GetCurrentAction()) : nullptr;
    return snapping ? snapping->ConvertToClosestGridPoint(position) : position;
}

bool Editor2D::BeginButtonDown(const vec2& screenPosition, vec2& position, CursorType2& cursor,
                               bool lassoPress)
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    // The sub-mode of the press follows what the pointer hovers.
    Shape2D* hover = GetHoverShape();
    if (hover && (mode == EDIT_PATTERN || mode == EDIT_CURVE_POINT)) {
        if (const Point* point = hover->GetPickedPoint()) {
            if (point->GetPointType() == kCurvePointKind)
                SetSubMode(EDIT_CURVE_POINT);
            else if (point->GetPointType() == kPlainPointKind)
                SetSubMode(EDIT_MODE_UNKNOWN);
        } else if (hover->GetPickedLine() && IsKeyHeld(kBeginEventAltBit)) {
            SetSubMode(EDIT_CURVATURE);
        }
    }

    // While Alt edits the item under the pointer, the view bindings are ignored.
    const bool altMine = IsAltMine();
    if (!altMine) {
        if ((mode == SELECT_ROTATE_AXIS || mode == SELECT_ROTATE_LINE) && IsPopupMenu())
            return true;
        if (IsPopupMenu() && !IsSelectingWithMouse())
            return BeginPopupButtonDown(position);
        if (IsOnPanningWithMouse()) {
            cursor = CURSOR_TYPE_PAN;
            SetPanningWithMouse(true);
            return true;
        }
        if (IsOnZoomWithMouse()) {
            SetLastZoomPosition(screenPosition);
            if (!Library::GetInstance()->IsSelectedElement())
                cursor = CURSOR_TYPE_ZOOM;
            return true;
        }
    }
    if (mode != FOLD_DART && mode != MIRROR_LINE && !altMine && !IsOnSelectionWithMouse())
        return true;

    // The selecting press.
    SetSelectingWithMouse(true);
    SetLassoPress(lassoPress);
    const bool shift = IsKeyHeld(kBeginEventShiftBit);
    if (GetActivateGrid() &&
        (IsCreatePolyMode() || IsCreateTackMode() || IsCreateClosedInternalShapeMode()))
        position = ToClosestGridPoint(position);
    const PatternWindowGhostBase* ghost = GetGhostTool();
    if (IsCreatePolyMode() && ghost && !ghost->GetGhostPoints().empty() && shift) {
        const vec2 last = ghost->GetGhostPoints().back();
        position = last + ComputeMovingVecOnAxis(last);
    }
    SetButtonDownPosition(position);
    SetLastMovingPosition(position);
    SetBeginEventMovingPoint(position);
    return false;
}

bool Editor2D::BeginPopupButtonDown(const vec2& position)
{
    SetPopupButtonDown(true);
    const PATTERN_EDIT_MODE mode = GetMainMode();
    Camera* camera = GetBeginEventCamera();
    const float radius = std::max(PixelsToWorld(camera, kPopupPickPixels), kPopupPickFloor);
    if (IsSeamLineMode()) {
        float distance = 0.0f;
        SetPickedShape(dynamic_cast<Shape2D*>(PickClosest(
            position, PixelsToWorld(camera, kSeamLinePickPixels), distance, false, camera)));
    } else if (mode == EDIT_ROUND_CORNER || mode == FOLD_DART || mode == PASTE_BASTING ||
               mode == MIRROR_LINE) {
        return false;
    } else if (mode == ADD_RP || mode == EDIT_NOTCH) {
        SetPickedShape(
            dynamic_cast<Shape2D*>(Pick(position, radius, false, kPopupPickLines, camera, false)));
    } else if (mode != EDIT_TEXTURE) {
        Shape2D* picked = dynamic_cast<Shape2D*>(
            Pick(position, radius, false, kPopupPickPointsLinesInside, camera, false));
        if (mode == TRANSFORM_PRINT_TEXTURE && dynamic_cast<Pattern*>(picked))
            picked = nullptr;
        SetPickedShape(picked);
    }
    return !(IsCurrentModeButtonEditing() || mode == SLASH_AND_SPREAD || IsStitchMode() ||
             IsPuckeringMode());
}

bool Editor2D::BeginMouseMove(const vec2& screenPosition, vec2& position, const vec2& delta,
                              unsigned int buttons, CursorType2& cursor, bool& firstDrag,
                              TranslatePointLineMode& translateMode, vec2& movingDelta)
{
    const bool altMine = IsAltMine();
    SetSelectingWithMouse(IsOnSelectionWithMouse());
    if (altMine) {
        SetPanningWithMouse(false);
        SetPopupButtonDown(false);
    } else {
        SetPopupButtonDown(IsPopupMenu());
        SetPanningWithMouse(IsOnPanningWithMouse());
        Camera* camera = GetBeginEventCamera();
        if (IsOnZoomWithMouse()) {
            const short steps = ZoomStepsOfDrag(screenPosition - GetLastZoomPosition(),
                                                Library::GetInstance()->GetAVPreset());
            if (camera)
                camera->Zoom2D(steps);
            cursor = CURSOR_TYPE_ZOOM;
            SetLastZoomPosition(screenPosition);
            return true;
        }
        if (IsPopupButtonDown())
            return false;
        if (IsPanningWithMouse()) {
            cursor = CURSOR_TYPE_PAN;
            if (camera)
                camera->Move(vec3(-delta.x, -delta.y, 0.0f));
            return true;
        }
    }

    const bool shift = IsKeyHeld(kBeginEventShiftBit);
    const bool control = IsKeyHeld(kBeginEventControlBit);
    translateMode = GetTranslatePointLineMode();
    firstDrag = buttons != 0 && !IsDragging();
    if (buttons != 0)
        SetDragging(true);
    const bool drawing =
        IsCreatePolyMode() || IsCreateTackMode() || IsCreateClosedInternalShapeMode();
    if (GetActivateGrid() &&
        (drawing || (buttons != 0 && IsOnPointOrLineMove() && !shift && !control)))
        position = ToClosestGridPoint(position);
    SetBeginEventMovingPoint(position);
    movingDelta = GetGhostMovingPoint() - GetLastMovingPosition();
    SetLastMovingPosition(position);
    return false;
}

bool Editor2D::BeginButtonUp(const vec2& /*position*/, ElementType& pickedType,
                             TranslatePointLineMode& translateMode, vec2& movingDelta)
{
    const bool altMine = IsAltMine();
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (IsRulerGuideMode())
        GetRuler2D()->Clear();
    if (!altMine && IsOnPanningWithMouse()) {
        SetPanningWithMouse(false);
        pickedType = static_cast<ElementType>(0);
        return true;
    }
    if (!IsCurrentModeButtonEditing() && mode != ADD_ANNOTATION) {
        if (mode == PASTE_BASTING)
            return false;
        if (!altMine && IsPopupMenu()) {
            SetPopupButtonDown(false);
            Library* library = Library::GetInstance();
            if (IsSelectingWithMouse() || (IsOnZoomWithMouse() && library->IsSelectedElement()) ||
                (mode == ADD_RP && GetPickedShape())) {
                library->SetMouseButtonFlag(library->GetMouseButtonFlag() ^ kBeginEventRightButton);
                pickedType = static_cast<ElementType>(0);
                return true;
            }
        } else {
            SetSelectingWithMouse(false);
        }
        translateMode = GetTranslatePointLineMode();
    }
    movingDelta = GetGhostMovingPoint() - GetButtonDownPosition();
    return false;
}

} // namespace Tessaline
