#include "editor/Editor2D.h"

#include "editor/EditorKeyCodes.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowGhostBase.h"

namespace Tessaline {

namespace {

// The picked position of the picked shape in pattern space, or fallback when it has
// neither a picked point nor a picked line.
vec2 PickedWorldPosition(const Shape2D* picked, const vec2& fallback)
{
    if (!picked || (!picked->GetPickedPoint() && !picked->GetPickedLine()))
        return fallback;
    return picked->GetLtoW() * picked->GetPickedPosition();
}

} // namespace

void Editor2D::PressedTheArrowKeys(unsigned int key, vec2& step, bool editOnly)
{
    SetResetPivotRequest(false);
    auto* shape = dynamic_cast<Shape2D*>(GetYoungestSelected());
    if (!shape)
        return;
    if (shape->IsLockStateOfAllLinesAndPoints()) {
        SetKeyDownPosition(shape->GetCenter());
        SetMovingKeyPosition(shape->GetCenter());
        return;
    }
    if (editOnly && (IsSelectedOnlyPattern() || GetMainMode() != EDIT_PATTERN))
        return;
    if (!IsKeyDown()) {
        SetKeyDownPosition(shape->GetCenter());
        SetMovingKeyPosition(shape->GetCenter());
        MakeGhost();
        SetPickedShape(shape);
    }
    const double d = GetKeyMoveUnitDistance();
    vec2 moving = GetMovingKeyPosition();
    switch (key) {
    case kEditorKeyLeft:
        moving.x = static_cast<float>(static_cast<double>(moving.x) - d);
        step.x = static_cast<float>(-d);
        break;
    case kEditorKeyRight:
        moving.x = static_cast<float>(static_cast<double>(moving.x) + d);
        step.x = static_cast<float>(d);
        break;
    case kEditorKeyUp:
        moving.y = static_cast<float>(static_cast<double>(moving.y) + d);
        step.y = static_cast<float>(d);
        break;
    case kEditorKeyDown:
        moving.y = static_cast<float>(static_cast<double>(moving.y) - d);
        step.y = static_cast<float>(-d);
        break;
    default:
        return;
    }
    SetMovingKeyPosition(moving);
}

void Editor2D::KeyDown(unsigned int key, bool editOnly)
{
    std::vector<Shape2D*> ghosts(GetGhostShapeList().begin(), GetGhostShapeList().end());
    if (IsEditorArrowKey(key)) {
        vec2 step(0.0f, 0.0f);
        PressedTheArrowKeys(key, step, editOnly);
        if (!IsCurrentModeButtonEditing() && GetMainMode() != EDIT_GRADING) {
            RestoreGhostPatternMatrix(TRANSFORM_MOVE);
            const vec2 v = GetMovingKeyPosition() - GetKeyDownPosition();
            for (Shape2D* ghost : GetGhostShapeList()) {
                if (ghost->IsSelectedAllPointLine(true))
                    ghost->TranslateShape(v, false);
                else
                    ghost->TranslatePoint(v, GetTranslatePointLineMode(), false);
            }
        }
        SetKeyDown(true);
        return;
    }
    if (key == kEditorKeyControl) {
        if (IsCreatePolyMode()) {
            SetModifierKeyHeld(true);
        } else if (IsOnPointOrLineMove()) {
            RestoreGhostPatternMatrix(TRANSFORM_MOVE);
            SetTransformGhostShape2DList(TRANSFORM_MOVE, 0, ghosts, ComputeMovingVecOnSlope(),
                                         vec2(0.0f, 0.0f), false);
        }
        return;
    }
    if (key == kEditorKeyShift) {
        if (IsOnPointOrLineMove() && GetMainMode() != EDIT_CURVATURE) {
            const vec2 base = PickedWorldPosition(GetPickedShape(), vec2(1.0f, 0.0f));
            RestoreGhostPatternMatrix(TRANSFORM_MOVE);
            SetTransformGhostShape2DList(TRANSFORM_MOVE, 0, ghosts, ComputeMovingVecOnAxis(base),
                                         vec2(0.0f, 0.0f), false);
        }
        return;
    }
    if ((key == kEditorKeyReturn || key == kEditorKeyEnter) && GetMainMode() == TRACE_SHAPE)
        Trace(false, false, false, nullptr);
}

void Editor2D::KeyUp(unsigned int key)
{
    PatternWindowGhostBase* tool = GetGhostTool();
    if (!tool)
        return;
    std::vector<Shape2D*> ghosts(GetGhostShapeList().begin(), GetGhostShapeList().end());
    if (key == kEditorKeyControl) {
        if (IsCreatePolyMode()) {
            SetModifierKeyHeld(false);
            return;
        }
        if (IsOnPointOrLineMove()) {
            const vec2 v = tool->GetCurrentMovingPoint() -
                           PickedWorldPosition(GetPickedShape(), GetButtonDownPosition());
            RestoreGhostPatternMatrix(TRANSFORM_MOVE);
            SetTransformGhostShape2DList(TRANSFORM_MOVE, 0, ghosts, v, vec2(0.0f, 0.0f), false);
        }
        GetAxisGuidePoints().clear();
        return;
    }
    if (key != kEditorKeyShift)
        return;
    if (IsOnPointOrLineMove()) {
        RestoreGhostPatternMatrix(TRANSFORM_MOVE);
        SetTransformGhostShape2DList(TRANSFORM_MOVE, 0, ghosts,
                                     tool->GetCurrentMovingPoint() - GetButtonDownPosition(),
                                     vec2(0.0f, 0.0f), false);
        GetAxisGuidePoints().clear();
        return;
    }
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if ((IsCreatePolyMode() && !tool->GetGhostPoints().empty()) || mode == EDIT_CURVE_POINT ||
        mode == TRANSFORM_SHAPE || mode == EDIT_PATTERN)
        GetAxisGuidePoints().clear();
}

float Editor2D::GetKeyMoveUnitDistanceByProperty() const
{
    return Library::GetInstance()->ToDisplayUnit(static_cast<float>(GetKeyMoveUnitDistance()));
}

void Editor2D::SetKeyMoveUnitDistanceByProperty(double distance)
{
    SetKeyMoveUnitDistance(Library::GetInstance()->ToSystemUnit(static_cast<float>(distance)));
}

} // namespace Tessaline
