// The press in the pattern window: after the begin-of-event step, the current edit mode
// decides what a mouse press means: pick and select, start a shape being drawn, or hand the
// press to the mode's tool.

#include "editor/PatternEditor.h"

#include "core/system/MessageBox.h"
#include "core/ui/MouseBindings.h"
#include "geometry2d/Point.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "scenegraph/Camera.h"
#include "sewingstyle/InstructionLine.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <QtCore/QObject>
#include <QtCore/QSize>

#include <vector>

namespace Tessaline {

namespace {

constexpr unsigned int kButtonDownShiftBit = 0x02000000;
constexpr unsigned int kButtonDownPickPixels = 6;
// Pick masks of the presses: points with curve control points; lines; lines and the inside.
constexpr int kPressPickCurvePoints = 3;
constexpr int kPressPickLines = 4;
constexpr int kPressPickLinesAndInside = 20;
// The tolerance of picks on a given pattern, in pattern units.
constexpr float kPatternPickTolerance = 10.0f;
constexpr int kPlainGhostType = 0;

// Cursors of the presses.
constexpr CursorType2 kCursorBackground = static_cast<CursorType2>(12);
constexpr CursorType2 kCursorPaste = static_cast<CursorType2>(13);
constexpr CursorType2 kCursorRectanglePattern = static_cast<CursorType2>(16);
constexpr CursorType2 kCursorInnerRectangle = static_cast<CursorType2>(17);
constexpr CursorType2 kCursorTrace = static_cast<CursorType2>(35);
constexpr CursorType2 kCursorInsertPrintTexture = static_cast<CursorType2>(23);
constexpr CursorType2 kCursorCurvePointOnNothing = static_cast<CursorType2>(26);
constexpr CursorType2 kCursorCirclePattern = static_cast<CursorType2>(27);
constexpr CursorType2 kCursorInnerCircle = static_cast<CursorType2>(28);
constexpr CursorType2 kCursorSeamTapingOnNothing = static_cast<CursorType2>(44);
constexpr CursorType2 kCursorSubLayer = static_cast<CursorType2>(122);

const QSize kDefaultMessageSize(-1, -1);

std::vector<SelectedElement> SelectionAtPress()
{
    std::vector<SelectedElement> selection;
    Library::GetInstance()->GetSelectedElementList(selection);
    return selection;
}

// The modes whose press goes to the current tool alone.
bool IsToolPressMode(const PatternEditor& editor)
{
    const PATTERN_EDIT_MODE mode = editor.GetMainMode();
    return editor.IsCurrentModeMultiplePinning() || editor.IsCurrentModeMultipleSelection() ||
           editor.IsCurrentModeButtonEditing() || editor.IsCurrentModeRoundCorner() ||
           editor.IsCurrentModePleatsFold() || editor.IsCurrentModePleatsSewing() ||
           editor.IsCurrentModeBrush() || mode == ADD_ANNOTATION || mode == ADD_ANNOTATION_SYMBOL ||
           mode == TRANSFORM_ANNOTATION || editor.IsCurrentModeTack() ||
           editor.IsCurrentModeOuterSeamAllowance() || editor.IsCurrentModeEditNotch() ||
           mode == EDIT_GRADING || mode == FOLD_DART || mode == MIRROR_LINE;
}

} // namespace

bool PatternEditor::IsAltMine()
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    return IsMouseLeftDownWithAlt() && (mode == EDIT_PATTERN || mode == EDIT_CURVE_POINT) &&
           (GetPickedShape() || GetHoverShape());
}

void PatternEditor::ButtonDown(const vec2& windowPosition, vec2 position, CursorType2& cursor,
                               bool lassoPress, Pattern* pattern, vec2 scPosition)
{
    SetResetPivotRequest(true);
    if (BeginButtonDown(windowPosition, position, cursor, lassoPress))
        return;
    Library* library = Library::GetInstance();
    // The placement and UV-editor tools of the texture modes take every press; they come
    // with the editor's texture-mode tools, so the press ends here.
    if (library->IsTextureModeIn2D())
        return;
    m_bShiftHeldAtPress = (library->GetKeyModifierFlag() & kButtonDownShiftBit) != 0;

    const PATTERN_EDIT_MODE mode = GetMainMode();
    const PATTERN_EDIT_MODE subMode = GetSubMode();
    PatternWindowAction* tool = m_pView2D ? m_pView2D->GetCurrentAction() : nullptr;
    if ((mode == EDIT_PATTERN && subMode == EDIT_MODE_UNKNOWN) || subMode == EDIT_PATTERN ||
        mode == TRANSFORM_SHAPE) {
        // The arrangement ghost the 3D garment shows for a press on a given pattern comes
        // with the garment controller's display.
        MouseDownTranslation(mode, position, scPosition, pattern, cursor, m_bShiftHeldAtPress,
                             lassoPress);
    } else if ((mode == EDIT_CURVE_POINT && subMode == EDIT_MODE_UNKNOWN) ||
               subMode == EDIT_CURVE_POINT) {
        CurvePointButtonDown(position, cursor, lassoPress, pattern);
    } else if (mode == TRACE_SHAPE) {
        cursor = kCursorTrace;
        TraceButtonDown(position, lassoPress);
    } else if (mode == CREATE_RECTANGLE_PATTERN || mode == CREATE_INNER_RECTANGLE) {
        if (mode == CREATE_INNER_RECTANGLE && !IsPressWithinPattern())
            return;
        cursor = mode == CREATE_RECTANGLE_PATTERN ? kCursorRectanglePattern : kCursorInnerRectangle;
        StartGhostAtPress(position, 4);
    } else if (mode == CREATE_CIRCLE_PATTERN || mode == CREATE_INNER_CIRCLE) {
        if (mode == CREATE_INNER_CIRCLE && !IsPressWithinPattern())
            return;
        cursor = mode == CREATE_CIRCLE_PATTERN ? kCursorCirclePattern : kCursorInnerCircle;
        StartGhostAtPress(GetButtonDownPosition(), 1);
    } else if (mode == CREATE_RECTANGLE_TEXTURE) {
        StartGhostAtPress(position, 4);
    } else if (mode == CREATE_INNER_DART) {
        if (IsPressWithinPattern())
            StartGhostAtPress(position, 2);
    } else if (IsStitchMode() || IsPuckeringMode()) {
        if (tool) {
            tool->SetSCPosition(scPosition);
            ToolButtonDown(position, lassoPress, cursor);
        }
    } else if (mode == INSERT_PRINT_TEXTURE) {
        cursor = kCursorInsertPrintTexture;
    } else if (IsCurrentModePaste()) {
        cursor = kCursorPaste;
    } else if (mode == SET_SUBLAYER) {
        ToolButtonDown(position, lassoPress, cursor);
        cursor = kCursorSubLayer;
    } else if (mode == EDIT_SEAM_TAPING) {
        SeamTapingButtonDown(position, cursor, lassoPress, pattern);
    } else if (mode == ADD_INSTRUCTION_LINE) {
        if (tool)
            InstructionLineButtonDown(position, cursor, lassoPress, pattern, scPosition);
    } else if (mode == BACKGROUND_2D) {
        if (tool) {
            cursor = kCursorBackground;
            ToolButtonDown(position, lassoPress, cursor);
        }
    } else if (IsToolPressMode(*this)) {
        ToolButtonDown(position, lassoPress, cursor);
    }
}

Shape2D* PatternEditor::PickAtPress(const vec2& position, int flags, Pattern* pattern)
{
    if (pattern)
        return dynamic_cast<Shape2D*>(pattern->Shape2D::Pick(position, kPatternPickTolerance, false,
                                                             flags, GetCamera(), false));
    Camera* camera = GetCamera();
    const float tolerance = camera ? camera->PixelToReal(kButtonDownPickPixels) : 0.0f;
    return Pick(position, tolerance, false, flags, camera, false);
}

void PatternEditor::EmptyPress(const vec2& position, bool lassoPress)
{
    if (!m_bShiftHeldAtPress)
        Library::GetInstance()->ClearSelection();
    if (lassoPress)
        InitLassoSelecting();
    if (!IsLassoSelecting())
        InitDragSelecting(position);
}

UnReSelection* PatternEditor::MakeSelectionRecord(std::vector<SelectedElement>& before,
                                                  bool notifyUnchanged)
{
    std::vector<SelectedElement> after = SelectionAtPress();
    // A press may not select one half of a symmetric pair whose halves differ: the
    // selection goes back to what it was.
    if (IsBrokenSymmetricPatternSelectedSimultaneously()) {
        Library::GetInstance()->ClearSelection();
        for (SelectedElement& element : before)
            element.Select();
        return nullptr;
    }
    if (IsSameBeforeAndAfterSelection(before, after)) {
        MainFrameBase* frame = Library::GetInstance()->GetMainFrameBase();
        if (notifyUnchanged && !after.empty() && frame)
            frame->UpdateSelection(after.front().GetElement());
        return nullptr;
    }
    return new UnReSelection(this, before, after);
}

void PatternEditor::ToolButtonDown(const vec2& position, bool lassoPress, CursorType2& cursor)
{
    PatternWindowAction* tool = m_pView2D ? m_pView2D->GetCurrentAction() : nullptr;
    if (tool)
        tool->OnButtonDown(position, lassoPress, Library::GetInstance()->GetKeyModifierFlag(),
                           cursor);
}

bool PatternEditor::IsPressWithinPattern()
{
    Camera* camera = GetCamera();
    const float tolerance = camera ? camera->PixelToReal(kButtonDownPickPixels) : 0.0f;
    if (Pick(GetButtonDownPosition(), tolerance, false, kPressPickLinesAndInside, camera, false))
        return true;
    ShowMessageBox(QObject::tr("Please click within a Pattern."), kDefaultMessageSize);
    StartOverOperation();
    return false;
}

PatternWindowGhostBase* PatternEditor::GetPressGhostTool() const
{
    return dynamic_cast<PatternWindowGhostBase*>(m_pView2D ? m_pView2D->GetCurrentAction()
                                                           : nullptr);
}

void PatternEditor::StartGhostAtPress(const vec2& position, int count)
{
    auto* ghost =
        dynamic_cast<PatternWindowGhostBase*>(m_pView2D ? m_pView2D->GetCurrentAction() : nullptr);
    if (!ghost)
        return;
    ghost->Reset();
    for (int i = 0; i < count; ++i) {
        ghost->AddGhostPoint(position);
        ghost->AddGhostTypes(kPlainGhostType);
    }
}

void PatternEditor::CurvePointButtonDown(const vec2& position, CursorType2& cursor, bool lassoPress,
                                         Pattern* pattern)
{
    auto* operations = new UnReMultipleOperations(this, QString());
    std::vector<SelectedElement> before = SelectionAtPress();
    const bool pick = pattern || !IsLassoSelecting();
    if (pick)
        SetPickedShape(PickAtPress(position, kPressPickCurvePoints, pattern));
    if (Shape2D* picked = GetPickedShape()) {
        picked->SelectAfterCurvePointPicking(m_bShiftHeldAtPress, false);
        picked->SelectBindedHandleAfterPointPicking(picked->GetPickedPoint());
        // With the grid on, a point is grabbed where it is, not at the snapped press.
        if (PatternWindowSnappingBase::IsGridActivated() && picked->GetPickedPoint() &&
            GetTransformType() == TRANSFORM_MOVE) {
            const vec2 world = picked->GetLtoW() * picked->GetPickedPoint()->GetPosition();
            SetButtonDownPosition(world);
            SetLastMovingPosition(world);
            if (PatternWindowGhostBase* tool = GetPressGhostTool())
                tool->SetCurrentMovingPoint(world);
        }
        MouseCursorUpdateOnPickedShape(picked, cursor);
        if (UnReSelection* record = MakeSelectionRecord(before, false))
            operations->PushUndoFunction(record);
    } else {
        if (pick)
            SetPickedShape(PickAtPress(position, kPressPickLines, pattern));
        cursor = kCursorCurvePointOnNothing;
        Shape2D* onLine = GetPickedShape();
        if (onLine && onLine->GetPickedLine() && onLine->IsEditableShape()) {
            // A press on an editable line inserts a curve point there, which comes with the
            // drawing of curves; the selection stays as it is.
            delete operations;
            return;
        }
        if (!m_bShiftHeldAtPress)
            Library::GetInstance()->ClearSelection();
        if (UnReSelection* record = MakeSelectionRecord(before, false))
            operations->PushUndoFunction(record);
        EmptyPress(position, lassoPress);
    }
    if (operations->Size() != 0)
        PushBackUnReStack(operations);
    else
        delete operations;
}

void PatternEditor::TraceButtonDown(const vec2& position, bool lassoPress)
{
    std::vector<SelectedElement> before = SelectionAtPress();
    if (!IsLassoSelecting())
        SetPickedShape(PickLine(position, false));
    if (Shape2D* picked = GetPickedShape()) {
        if (lassoPress)
            SelectAllLinkedLines(picked);
        else
            picked->SelectAfterPicking(m_bShiftHeldAtPress, false);
        SetWindowSelectingFlag(false);
    } else {
        EmptyPress(position, lassoPress);
    }
    if (UnReSelection* record = MakeSelectionRecord(before, true))
        PushBackUnReStack(record);
}

void PatternEditor::InstructionLineButtonDown(const vec2& position, CursorType2& cursor,
                                              bool lassoPress, Pattern* pattern,
                                              const vec2& scPosition)
{
    if (!m_bShiftHeldAtPress) {
        MouseDownTranslation(ADD_INSTRUCTION_LINE, position, scPosition, pattern, cursor, false,
                             lassoPress);
        ToolButtonDown(position, lassoPress, cursor);
        return;
    }
    // With Shift the tool goes first; a selected instruction line keeps the press.
    ToolButtonDown(position, lassoPress, cursor);
    for (const SelectedElement& selected : SelectionAtPress())
        if (dynamic_cast<InstructionLine*>(selected.GetElement()))
            return;
    MouseDownTranslation(ADD_INSTRUCTION_LINE, position, scPosition, pattern, cursor, true,
                         lassoPress);
}

void PatternEditor::SeamTapingButtonDown(const vec2& position, CursorType2& cursor, bool lassoPress,
                                         Pattern* pattern)
{
    Library* library = Library::GetInstance();
    std::vector<SelectedElement> before = SelectionAtPress();
    if (pattern) {
        library->ClearSelection();
        pattern->UnselectRecursive();
        SetPickedShape(PickAtPress(position, kPressPickLines, pattern));
    } else if (!IsLassoSelecting()) {
        SetPickedShape(PickAtPress(position, kPressPickLines, nullptr));
    }
    if (Shape2D* picked = GetPickedShape()) {
        const TransformType type = GetTransformType();
        if (static_cast<int>(type) < 0 || static_cast<int>(type) == 10)
            picked->SelectAfterPicking(m_bShiftHeldAtPress, lassoPress);
        SetWindowSelectingFlag(false);
        MouseCursorUpdateOnPickedShape(picked, cursor);
    } else {
        EmptyPress(position, lassoPress);
        cursor = kCursorSeamTapingOnNothing;
    }
    if (!library->IsSelectedElement())
        library->ClearSelection();
    if (UnReSelection* record = MakeSelectionRecord(before, true))
        PushBackUnReStack(record);
}

} // namespace Tessaline
