// Press, drag and release in the plain editing modes of the pattern window: picking and
// selecting, previewing the move on ghosts and applying it to the garment as one undo step.

#include "editor/PatternEditor.h"

#include "core/ui/MouseBindings.h"
#include "editor/EditorKeyCodes.h"
#include "geometry2d/Line.h"
#include "core/system/MessageBox.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/ElementType.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/TransformerList.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"
#include "shape/ShapePointLine.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

// Cursor codes of the translation handlers.
constexpr CursorType2 kCursorSelection = static_cast<CursorType2>(13);
constexpr CursorType2 kCursorTransformShape = static_cast<CursorType2>(30);
constexpr CursorType2 kCursorUVGuide = static_cast<CursorType2>(124);
constexpr CursorType2 kCursorGrading = static_cast<CursorType2>(145);
constexpr CursorType2 kCursorPivot = static_cast<CursorType2>(11);
constexpr CursorType2 kCursorCurvePoint = static_cast<CursorType2>(26);

// Pick masks of the press: lines only, points, lines and insides, and the whole-shape mask.
constexpr int kPickLines = 4;
constexpr int kPickEditing = 13;
constexpr int kPickGrading = 21;
constexpr int kPickWholeShape = 29;
constexpr int kPickPivotTarget = 21;

// The registry's modifier bit of Alt.
constexpr unsigned int kAltModifier = 0x08000000;

// Points closer than this (world units) join lines into one chain.
constexpr float kLinkedLineJoin = 1.0f;

bool IsPivotHandle(TransformType type)
{
    return type == TRANSFORM_PIVOT;
}

bool IsRotation(TransformType type)
{
    return type == TRANSFORM_ROTATE || type == TRANSFORM_ROTATE_WITH_GUIDE;
}

// The direction of v in degrees in [0, 360) from the +x axis.
float DirectionDegrees(vec2 v)
{
    v.normalize();
    const float a = std::acos(std::max(-1.0f, std::min(1.0f, v.x))) * 180.0f / 3.1415927f;
    return v.y < 0.0f ? 360.0f - a : a;
}

// An angle snapped to the nearest multiple of 45 degrees within tolerance.
float ComputeAngleForSnap(float angle, float tolerance)
{
    const float r = 45.0f * std::round(angle / 45.0f);
    return std::fabs(angle - r) < tolerance ? r : angle;
}

std::vector<SelectedElement> CurrentSelection()
{
    std::vector<SelectedElement> selection;
    Library::GetInstance()->GetSelectedElementList(selection);
    return selection;
}

// Both flag lists name the same selection.
bool SameFlags(const std::vector<bool>& a, const std::vector<bool>& b)
{
    return a.size() == b.size() && a == b;
}

// The cursor of the main mode when nothing is under the press.
CursorType2 CursorOfMode(PATTERN_EDIT_MODE mode)
{
    switch (mode) {
    case TRANSFORM_SHAPE:
        return kCursorTransformShape;
    case EDIT_UV_GUIDE:
        return kCursorUVGuide;
    case EDIT_GRADING:
        return kCursorGrading;
    default:
        return kCursorSelection;
    }
}

void PushOrDelete(PatternEditor& editor, UnReMultipleOperations* group)
{
    if (group->Size() > 0)
        editor.PushBackUnReStack(group);
    else
        delete group;
}

} // namespace

bool IsSameBeforeAndAfterSelection(std::vector<SelectedElement>& before,
                                   std::vector<SelectedElement>& after)
{
    if (before.size() != after.size())
        return false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const SelectedElement& a = before[i];
        const SelectedElement& b = after[i];
        if (a.GetElement() != b.GetElement() || !SameFlags(a.GetPointFlags(), b.GetPointFlags()) ||
            !SameFlags(a.GetLineFlags(), b.GetLineFlags()) ||
            a.GetControlPointFlags() != b.GetControlPointFlags() ||
            !SameFlags(a.GetSewingAreaFlags(), b.GetSewingAreaFlags()) ||
            a.GetPickedVertices() != b.GetPickedVertices())
            return false;
        if (!a.GetFirstIndexList().empty() && !b.GetFirstIndexList().empty() &&
            a.GetFirstIndexList().front() != b.GetFirstIndexList().front())
            return false;
        if (!a.GetSecondIndexList().empty() && !b.GetSecondIndexList().empty() &&
            a.GetSecondIndexList().front() != b.GetSecondIndexList().front())
            return false;
    }
    return true;
}

float PatternEditor::PixelsToWorld(unsigned int pixels)
{
    Camera* camera = GetCamera();
    return camera ? camera->PixelToReal(pixels) : 0.0f;
}

void PatternEditor::MouseDownTranslation(PATTERN_EDIT_MODE mode, const vec2& pos,
                                         const vec2& /*pickPos*/, Pattern* pattern,
                                         CursorType2& cursor, bool addToSelection, bool lassoPress)
{
    Library* library = Library::GetInstance();
    auto* group =
        new UnReMultipleOperations(this, QCoreApplication::translate("Tessaline", "Selection"));
    std::vector<SelectedElement> before = CurrentSelection();

    View2DBase* view = GetView2DOfMainFrame();
    Camera* camera = GetCamera();
    const bool wholeShape = mode == TRANSFORM_SHAPE;
    int mask = kPickEditing;
    if (mode == ADD_INSTRUCTION_LINE)
        mask = kPickLines;
    else if (wholeShape)
        mask = kPickWholeShape;
    Shape2D* picked = nullptr;
    if (pattern) {
        library->ClearSelection();
        picked = dynamic_cast<Shape2D*>(pattern->Pick(pos, 10.0f, wholeShape, mask, camera, false));
    } else if (!IsLassoSelecting()) {
        if (mode == EDIT_GRADING)
            mask = kPickGrading;
        picked = Pick(pos, PixelsToWorld(6), wholeShape, mask, camera, false);
    }
    // A pattern block is moved whole: its points and lines are not picked here.
    if (picked && picked->GetElementType() == ElementType::PatternBlock &&
        (picked->GetPickedPoint() || picked->GetPickedLine()))
        picked = nullptr;
    SetPickedShape(picked);

    BoundingRectangle& box = GetBoundingRectangle();
    const TransformType type = GetTransformType();
    if (picked) {
        const int node = box.GetPickedNode();
        if (node < 0 || node > 9)
            picked->SelectAfterPicking(addToSelection, lassoPress);
        SetWindowSelectingFlag(false);
        box.SetSelectedNode(node);
        if (IsPivotHandle(type)) {
            if (lassoPress) {
                SetPivotFixed(!IsPivotFixed());
            } else if (IsPivotFixed()) {
                SetPivotDragging(true);
                SetPivotAtPress(GetBRRenderingPivotPoint());
            }
        } else if (IsScalingHandleTransform(type)) {
            vec2 pivot = GetBRRenderingPivotPoint();
            if (!IsPivotFixed())
                GetPivotOfBR_Fixed(type, box.GetMin(), box.GetMax(), pivot);
            SetBREffectivePivotPoint(pivot);
        } else if (IsRotation(type)) {
            SetBREffectivePivotPoint(GetBRRenderingPivotPoint());
        }
        if (PatternWindowSnappingBase::IsGridActivated() && picked->GetPickedPoint() &&
            type == TRANSFORM_MOVE) {
            const vec2 at = picked->GetLtoW() * picked->GetPickedPoint()->GetPosition();
            SetButtonDownPosition(at);
            SetLastMovingPosition(at);
            if (auto* tool = dynamic_cast<PatternWindowGhostBase*>(view ? view->GetCurrentAction()
                                                                        : nullptr))
                tool->SetCurrentMovingPoint(at);
        }
        if (IsPivotHandle(type))
            cursor = kCursorPivot;
        else
            MouseCursorUpdateOnPickedShape(picked, cursor);
    } else {
        if (!addToSelection)
            library->ClearSelection();
        if (lassoPress)
            InitLassoSelecting();
        if (!IsLassoSelecting())
            InitDragSelecting(pos);
        cursor = CursorOfMode(GetMainMode());
    }

    std::vector<SelectedElement> after = CurrentSelection();
    if (IsBrokenSymmetricPatternSelectedSimultaneously()) {
        library->ClearSelection();
        for (SelectedElement& record : before)
            record.Select();
    } else {
        const bool same = IsSameBeforeAndAfterSelection(before, after);
        if (same && !after.empty()) {
            if (MainFrameBase* frame = library->GetMainFrameBase())
                frame->UpdateSelection(after.front().GetElement());
        } else if (!same) {
            group->PushUndoFunction(new UnReSelection(this, before, after));
            if (IsLassoSelecting())
                SetLassoSelecting(false);
        }
        if (after.empty())
            library->ClearSelection();
    }

    if (!GetSymmetricEditFlag() || type != TRANSFORM_MOVE)
        InitializeForSymmetricEdit();
    else
        ProcessSymmetricEdit(0, addToSelection);
    PushOrDelete(*this, group);
}

void PatternEditor::MouseMoveTranslation(PATTERN_EDIT_MODE mode, const vec2& pos,
                                         CursorType2& cursor, TranslatePointLineMode /*tplMode*/,
                                         bool shift, bool /*control*/, bool patternOnly,
                                         bool firstDragMove)
{
    const bool altMine = IsAltMine();
    if (mode == ADD_INSTRUCTION_LINE || (!altMine && !IsOnSelectionWithMouse())) {
        if (mode == ADD_INSTRUCTION_LINE && IsWindowSelecting())
            SetSelectionWndPos1(pos);
        if (!IsLassoSelecting()) {
            UpdateSelectingMark(pos, cursor, shift);
            if (IsPivotHovered())
                cursor = kCursorPivot;
        }
        if (mode == EDIT_CURVE_POINT || GetSubMode() == EDIT_CURVE_POINT) {
            Shape2D* hover = GetHoverShape();
            Line* line = hover ? hover->GetPickedLine() : nullptr;
            if (line && line->IsClosestAllPoint(hover->GetLtoW(), hover->GetPickedLineParam()))
                SetHoverShape(nullptr);
            cursor = kCursorCurvePoint;
        }
        return;
    }
    if (patternOnly && !(mode == EDIT_PATTERN && IsSelectedOnlyPattern()))
        return;

    const TransformType type = GetTransformType();
    PatternWindowGhostBase* tool = GetGhostTool();
    BoundingRectangle& box = GetBoundingRectangle();
    if (IsPivotHandle(type)) {
        if (!IsPivotDragging() || !tool)
            return;
        const vec2 m = tool->GetCurrentMovingPoint();
        if ((m - GetButtonDownPosition()).norm() <= PixelsToWorld(2))
            return;
        Camera* camera = GetCamera();
        if (camera && box.IsNearCenter(camera, m)) {
            const vec2 centre = (box.GetMax() + box.GetMin()) * 0.5f;
            SetBRRenderingPivotPoint(centre);
            SetBREffectivePivotPoint(centre);
            SetPivotAtCenter(true);
            return;
        }
        SetPivotAtCenter(false);
        SetPivotFixed(true);
        Pick(pos, PixelsToWorld(6), true, kPickPivotTarget, camera, false);
        box.SetPickedNode(9);
        SetBRRenderingPivotPoint(tool->GetCurrentMovingPoint());
        SetBREffectivePivotPoint(tool->GetCurrentMovingPoint());
        return;
    }
    Shape2D* picked = GetPickedShape();
    if (firstDragMove && picked)
        MakeGhost();
    if (IsMakeGhost() && picked && tool) {
        vec2 amount = tool->GetCurrentMovingPoint() - GetButtonDownPosition();
        TransformGhostShapeList(type, GetTranslatePointLineMode(), amount);
        // The ghosts' own displacement until the snapping of the moving ghosts refines it,
        // so that a release never applies the vector of an earlier gesture.
        SetSnappedMoveVector(amount);
        SetResetPivotRequest(false);
    } else if (IsWindowSelecting()) {
        SetSelectionWndPos1(pos);
    }
}

void PatternEditor::MouseUpTranslation(PATTERN_EDIT_MODE mode, const vec2& pos, vec2& moveVec,
                                       TranslatePointLineMode tplMode, CursorType2& /*cursor*/,
                                       bool patternOnly, bool shift, bool control)
{
    Library* library = Library::GetInstance();
    if (patternOnly && !(mode == EDIT_PATTERN && IsSelectedOnlyPattern())) {
        StartOverOperation();
        return;
    }
    auto* group = new UnReMultipleOperations(this, QString());
    Shape2D* picked = GetPickedShape();
    const TransformType type = GetTransformType();
    const bool lassoPress = IsLassoPress();
    if (!picked) {
        if (IsWindowSelecting() || IsLassoSelecting()) {
            SelectFromDragBox(shift);
            if (GetSymmetricEditFlag()) {
                if (CurrentSelection().empty())
                    InitializeForSymmetricEdit();
                else if (type == TRANSFORM_MOVE)
                    ProcessSymmetricEdit(tplMode, shift);
            }
        }
    } else if (moveVec.x == 0.0f && moveVec.y == 0.0f) {
        if (IsPivotHandle(type)) {
            SetPivotDragging(false);
            StartOverOperation();
            delete group;
            return;
        }
        CursorType2 scratch = kCursorSelection;
        UpdateSelectingMark(pos, scratch, shift);
        if (!shift && !lassoPress) {
            std::vector<SelectedElement> before = CurrentSelection();
            library->ClearSelection();
            if (Point* point = picked->GetPickedPoint()) {
                point->Select();
                if (point->GetPointType() > 0)
                    for (Line* line : picked->GetLineList())
                        for (Point* control : line->GetControlPointList())
                            if (control == point)
                                line->SelectControlPointOnly();
            } else if (Line* line = picked->GetPickedLine()) {
                line->Select();
            } else {
                picked->Select();
            }
            std::vector<SelectedElement> after = CurrentSelection();
            const bool same = IsSameBeforeAndAfterSelection(before, after);
            if (same && !after.empty()) {
                if (MainFrameBase* frame = library->GetMainFrameBase())
                    frame->UpdateSelection(after.front().GetElement());
                UpdateSelectionChangedElementListOn3D();
            } else if (!same) {
                group->PushUndoFunction(new UnReSelection(this, before, after));
            }
            for (Pattern* p : patternList)
                p->ClearSelecting();
            RefreshRenderer();
        }
    } else {
        vec2 pivot = GetBRRenderingPivotPoint();
        BoundingRectangle& box = GetBoundingRectangle();
        PatternWindowGhostBase* tool = GetGhostTool();
        const vec2 moving =
            tool ? tool->GetCurrentMovingPoint() : GetButtonDownPosition() + moveVec;
        bool keepCentre = false;
        if (type == TRANSFORM_MOVE) {
            moveVec = moving - GetButtonDownPosition();
            if (shift) {
                const bool onPart = picked->GetPickedPoint() || picked->GetPickedLine();
                const vec2 base = onPart ? picked->GetLtoW() * picked->GetPickedPosition()
                                         : GetButtonDownPosition();
                moveVec = ComputeMovingVecOnAxis(base);
            } else if (control) {
                Point* point = picked->GetPickedPoint();
                if (mode == EDIT_PATTERN ||
                    (mode == EDIT_CURVE_POINT && point && point->GetPointType() == 0))
                    moveVec = ComputeMovingVecOnSlope();
            }
            if (GetActivateSnapping() || PatternWindowSnappingBase::IsSmartGuideActivated())
                moveVec = GetSnappedMoveVector();
        } else if (IsRotation(type)) {
            pivot = GetBREffectivePivotPoint();
            moveVec.x = DirectionDegrees(moving - pivot) -
                        DirectionDegrees(GetButtonDownPosition() - pivot);
            if (shift)
                moveVec.x = ComputeAngleForSnap(moveVec.x, 8.0f);
        } else if (IsPivotHandle(type)) {
            SetPivotAtCenter(false);
        } else if (IsScalingHandleTransform(type)) {
            moveVec = box.GetScaleValue(type, moveVec);
            keepCentre =
                (GetBRRenderingPivotPoint() - (box.GetMin() + box.GetMax()) * 0.5f).norm() < 0.005f;
            if (!IsPivotFixed())
                pivot = GetBREffectivePivotPoint();
        }
        std::vector<ShapePointLine> list;
        GetShapePointLineList(type, list, moveVec, tplMode, pivot);
        MakeShapePointLineListForSymmetricEdit(moveVec, tplMode, list);
        if (list.empty()) {
            StartOverOperation();
            delete group;
            return;
        }
        const vec2 extent = box.GetMax() - box.GetMin();
        const vec2 ratio(extent.x != 0.0f ? (pivot.x - box.GetMin().x) / extent.x : 0.0f,
                         extent.y != 0.0f ? (pivot.y - box.GetMin().y) / extent.y : 0.0f);
        SetTransformShape2DList(type, tplMode, list, true, group);
        if (type == TRANSFORM_MOVE || keepCentre) {
            std::vector<Shape2D*> shapes;
            for (const ShapePointLine& record : list)
                shapes.push_back(record.GetShape2D());
            box.Update(shapes, IsShowTransformPointAndLineGuide());
            const vec2 placed = keepCentre
                                    ? (box.GetMin() + box.GetMax()) * 0.5f
                                    : box.GetMin() + vec2(extent.x * ratio.x, extent.y * ratio.y);
            SetBRRenderingPivotPoint(placed);
            SetBREffectivePivotPoint(placed);
        }
        if (mode == TRANSFORM_SHAPE && IsRotation(type))
            for (Pattern* p : patternList)
                if (p->IsSelected())
                    p->UpdateABCD();
    }
    PushOrDelete(*this, group);
    if (!IsLassoSelecting() && !lassoPress)
        StartOverOperation();
}

bool PatternEditor::IsBrokenSymmetricPatternSelectedSimultaneously()
{
    std::vector<Pattern*> broken;
    for (Pattern* pattern : patternList) {
        Pattern* partner = LinkedPrimitive::GetSymmetry(pattern, false);
        if (!partner)
            continue;
        if (pattern->GetInnerShapeList().size() != partner->GetInnerShapeList().size() ||
            pattern->GetPointList().size() != partner->GetPointList().size() ||
            pattern->GetLineList().size() != partner->GetLineList().size())
            broken.push_back(pattern);
    }
    if (broken.empty())
        return false;
    ShowMessageBox(QCoreApplication::translate(
                       "Tessaline", "Symmetry has been removed due to an unexpected error."),
                   QSize(-1, -1));
    for (Pattern* pattern : broken) {
        SymmetryPairVector removed;
        pattern->UnlinkSymmetry(removed);
    }
    return true;
}

void PatternEditor::ProcessSymmetricEdit(TranslatePointLineMode mode, bool keep)
{
    std::vector<ShapePointLine> current;
    GetShapePointLineList(TRANSFORM_MOVE, current, vec2(0.0f, 0.0f), mode, vec2(0.0f, 0.0f));
    bool active = false;
    std::vector<ShapePointLine> partner;
    std::vector<ShapePointLine> dragged;
    GetSymmetricEditStatus(active, partner, dragged);
    const auto anySelected = [](const std::vector<ShapePointLine>& set) {
        for (const ShapePointLine& record : set)
            if (record.IsAnyPointLineSelected())
                return true;
        return false;
    };
    bool whole = current.empty();
    for (const ShapePointLine& record : current)
        whole = whole || record.IsSelectedAllPointLine();
    if (whole) {
        InitializeForSymmetricEdit();
        return;
    }
    bool restore = false;
    if (dragged.empty()) {
        if (!partner.empty() && !keep && anySelected(partner)) {
            InitializeForSymmetricEdit();
            partner.clear();
            active = false;
        }
    } else if (!anySelected(dragged)) {
        if (partner.empty() || !anySelected(partner)) {
            InitializeForSymmetricEdit();
            partner.clear();
            dragged.clear();
            active = false;
        } else {
            restore = true;
        }
    }
    if (!active) {
        if (keep || partner.empty()) {
            SetSymmetricEditStatus(false, current, dragged);
            return;
        }
        active = true;
    }
    if (restore)
        partner = dragged;
    SetSymmetricEditStatus(active, partner, current);
}

Shape2D* PatternEditor::PickLine(const vec2& pos, bool flag)
{
    Camera* camera = GetCamera();
    const float tolerance = PixelsToWorld(6);
    if (Shape2D* picked = Pick(pos, tolerance, false, kPickLines, camera, flag)) {
        SetPickedShape(picked);
        return picked;
    }
    return nullptr;
}

void PatternEditor::SelectAllLinkedLines(Shape2D* shape)
{
    if (!shape || !shape->GetPickedLine())
        return;
    Line* first = shape->GetPickedLine();
    first->Select();
    const mat3 toWorld = shape->GetLtoW();
    vec2 a = toWorld * first->GetStartPt()->GetPosition();
    vec2 b = toWorld * first->GetEndPt()->GetPosition();
    LineList lines;
    std::vector<mat3> matrices;
    GetLineListFromAllShape(lines, matrices);
    const auto near = [](const vec2& p, const vec2& q) { return (p - q).norm() < kLinkedLineJoin; };
    bool grew = true;
    for (std::size_t pass = 0; grew && pass < lines.size(); ++pass) {
        grew = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line* line = lines[i];
            if (line->IsSelected())
                continue;
            const vec2 start = matrices[i] * line->GetStartPt()->GetPosition();
            const vec2 end = matrices[i] * line->GetEndPt()->GetPosition();
            for (vec2* tip : {&b, &a}) {
                if (line->IsSelected())
                    break;
                if (near(start, *tip)) {
                    *tip = end;
                    line->Select();
                    grew = true;
                } else if (near(end, *tip)) {
                    *tip = start;
                    line->Select();
                    grew = true;
                }
            }
        }
    }
}

void PatternEditor::TranslateSelected(const vec2& displacement, UnReMultipleOperations* operations,
                                      TranslatePointLineMode mode)
{
    if (!dynamic_cast<Shape2D*>(GetYoungestSelected()))
        return;
    std::vector<ShapePointLine> list;
    GetShapePointLineList(TRANSFORM_MOVE, list, displacement, mode, vec2(0.0f, 0.0f));
    MakeShapePointLineListForSymmetricEdit(displacement, mode, list);
    auto* group =
        new UnReMultipleOperations(this, QCoreApplication::translate("Tessaline", "Translate"));
    SetTransformShape2DList(TRANSFORM_MOVE, mode, list, true, group);
    if (group->Size() == 0)
        delete group;
    else if (operations)
        operations->PushUndoFunction(group);
    else
        PushBackUnReStack(group);
}

void PatternEditor::KeyUp(unsigned int key)
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    PatternWindowGhostBase* tool = GetGhostTool();
    if (IsCurrentModeButtonEditing())
        return;
    if (IsEditorArrowKey(key)) {
        if (!IsKeyDown())
            return;
        const vec2 d = GetMovingKeyPosition() - GetKeyDownPosition();
        const vec2 pivot = GetBRRenderingPivotPoint();
        TranslateSelected(d, nullptr, GetTranslatePointLineMode());
        StartOverOperation();
        SetBRRenderingPivotPoint(pivot + d);
        if (IsPivotFixed())
            SetBREffectivePivotPoint(pivot + d);
        return;
    }
    std::vector<Shape2D*> ghosts(GetGhostShapeList().begin(), GetGhostShapeList().end());
    const TransformType type = GetTransformType();
    if (key == kEditorKeyShift) {
        if (tool && IsOnPointOrLineMove() && mode != EDIT_CURVATURE) {
            RestoreGhostPatternMatrix(type);
            SetTransformGhostShape2DList(type, 0, ghosts,
                                         tool->GetCurrentMovingPoint() - GetButtonDownPosition(),
                                         vec2(0.0f, 0.0f), true);
        }
        GetAxisGuidePoints().clear();
        return;
    }
    if (key == kEditorKeyControl) {
        if (IsCreatePolyMode()) {
            SetModifierKeyHeld(false);
            return;
        }
        Shape2D* picked = GetPickedShape();
        if (tool && picked && IsOnPointOrLineMove()) {
            RestoreGhostPatternMatrix(type);
            SetTransformGhostShape2DList(type, 0, ghosts,
                                         tool->GetCurrentMovingPoint() -
                                             picked->GetLtoW() * picked->GetPickedPosition(),
                                         vec2(0.0f, 0.0f), false);
        }
        GetAxisGuidePoints().clear();
        return;
    }
    if ((key == kEditorKeyReturn || key == kEditorKeyEnter) && mode == CREATE_INNER_POLYGON &&
        tool && tool->GetGhostPoints().size() >= 2) {
        std::vector<vec2>& points = tool->GetGhostPoints();
        std::vector<int>& kinds = tool->GetGhostTypes();
        std::size_t keep = std::min(points.size(), kinds.size());
        while (keep > 0 && kinds[keep - 1] != 0)
            --keep;
        if (keep < 2)
            return;
        points.resize(keep);
        kinds.resize(keep);
        Shape2D* picked =
            Pick(GetButtonDownPosition(), PixelsToWorld(6), false, 20, GetCamera(), false);
        CreateShape(picked, false);
        StartOverOperation();
    }
}

} // namespace Tessaline
