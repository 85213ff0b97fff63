#pragma once
// The state every 2D editor shares: its garment (the garment item lists), its place in the
// scene tree (a 2D node), the edit mode, the document's undo stack, the interaction state of
// mouse and keyboard (picked shape, drag box, lasso, ghost shapes, arrow-key movement), the
// camera backup, the smart-panning switches and the grid settings, which live with the
// snapping base of the pattern-window tools. The pattern editor (ElementType::PatternEditor)
// and the sketch editor derive from it.
//
// The main mode is not kept here: it is the mode of the current tool of the 2D view.
//
// Members by source file:
//   Editor2D.cpp      construction, Initialize, Clear, modes, StartOverOperation, settings,
//                     smart panning, grid, undo-stack storage and the virtual defaults
//   Editor2DGhost.cpp ghost transforms, constraints and keys
//   Editor2DBeginEvent.cpp  the begin-of-event handling and the mode questions it asks

#include "core/ui/ModeNames.h"
#include "editor/ClothItems.h"
#include "geometry2d/LineList.h"
#include "mathsim/vec2.h"
#include "scene/TransformType.h"
#include "scene/Transformer2D.h"
#include "scenegraph/Camera.h"
#include "shape/BoundingRectangle.h"
#include "shape/Shape2DList.h"
#include "tool/CursorType2.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

enum MaterialFaceType : int;

class Line;
class MainFrameBase;
class ParametricLine;
class Pattern;
class PatternWindowGhostBase;
class Point;
class Ruler2D;
class SeamLinePairGroup;
class Shape2D;
class ShapePointLine;
class TransformerList;
class UnReFunction;
class UnReMultipleOperations;
class View2DBase;

// The variant of the polygon-creating tool: 0 plain drawing; 1 mirrored about the line
// through the first point perpendicular to the first segment; 2 about the horizontal line
// through the first point; 3 about the vertical line through it.
enum CreatePolygonType : int32_t {
    CREATE_POLYGON_PLAIN = 0,
    CREATE_POLYGON_MIRROR_PERPENDICULAR = 1,
    CREATE_POLYGON_MIRROR_HORIZONTAL = 2,
    CREATE_POLYGON_MIRROR_VERTICAL = 3,
};

class Editor2D : public ClothItems, public Transformer2D {
  public:
    // Constructs the bases and members, then Initialize.
    Editor2D();
    // Clear, then the members and bases.
    ~Editor2D() override;

    // Named "2D Editor"; every default of the state; the arrow-key distance from the
    // settings. The undo stack must be empty.
    void Initialize();
    // Frees the display list, empties the ghost shapes and deletes every undo record; the
    // editor is then fit only for destruction.
    void Clear();

    // Whether this editor is the pattern editor (and not, say, the sketch editor).
    bool IsPatternEditor() const { return GetElementType() == ElementType::PatternEditor; }

    // The host's main window (not owned); null until the editor is bound to its view.
    MainFrameBase* GetMainFrame() const { return m_pMainFrame; }
    void SetMainFrame(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }
    // The program's 2D view: the one of this editor's main frame, else the registry's main
    // frame's; null when there is none.
    View2DBase* GetView2DOfMainFrame() const;

    // ---- modes ----
    // The mode of the 2D view's current tool; EDIT_MODE_UNKNOWN without view or tool.
    virtual PATTERN_EDIT_MODE GetMainMode() const;
    // Sets the mode on the current tool; nothing without one.
    virtual void SetMainMode(PATTERN_EDIT_MODE mode);
    PATTERN_EDIT_MODE GetSubMode() const { return static_cast<PATTERN_EDIT_MODE>(m_SubMode); }
    void SetSubMode(PATTERN_EDIT_MODE mode) { m_SubMode = static_cast<int16_t>(mode); }

    // Predicates of the main mode; the forms with an argument test the value given.
    bool IsCurrentModeAddPoint() const { return GetMainMode() == ADD_RP; }
    bool IsCurrentModePleatsFold() const { return GetMainMode() == PLEATS_FOLD; }
    bool IsCurrentModePleatsSewing() const { return GetMainMode() == PLEATS_SEWING; }
    bool IsCurrentModeRoundCorner() const { return GetMainMode() == EDIT_ROUND_CORNER; }
    bool IsCurrentModeOuterSeamAllowance() const
    {
        return GetMainMode() == EDIT_OUTER_SEAM_ALLOWANCE;
    }
    bool IsCurrentModeUVGuide() const { return GetMainMode() == EDIT_UV_GUIDE; }
    bool IsCurrentModeTextureEdit() const { return GetMainMode() == EDIT_TEXTURE; }
    bool IsCurrentModeEditNotch() const { return GetMainMode() == EDIT_NOTCH; }
    bool IsCurrentModeNeedToShowGrainLine() const;
    bool IsCurrentModeMultiplePinning() const
    {
        return IsCurrentModeMultiplePinning(GetMainMode());
    }
    static bool IsCurrentModeMultiplePinning(PATTERN_EDIT_MODE mode);
    bool IsCurrentModeMultipleSelection() const
    {
        return IsCurrentModeMultipleSelection(GetMainMode());
    }
    static bool IsCurrentModeMultipleSelection(PATTERN_EDIT_MODE mode);
    bool IsCurrentModeButtonEditing() const { return IsCurrentModeButtonEditing(GetMainMode()); }
    static bool IsCurrentModeButtonEditing(PATTERN_EDIT_MODE mode);
    bool IsCurrentModePaste() const { return IsPasteMode(GetMainMode()); }
    static bool IsPasteMode(PATTERN_EDIT_MODE mode);
    bool IsCurrentModeBrush() const;
    bool IsCurrentModeTack() const { return IsCurrentModeTack(GetMainMode()); }
    static bool IsCurrentModeTack(PATTERN_EDIT_MODE mode);
    bool IsCurrentModeLineTack() const { return IsCurrentModeLineTack(GetMainMode()); }
    static bool IsCurrentModeLineTack(PATTERN_EDIT_MODE mode);
    static bool IsSeamLineMode(PATTERN_EDIT_MODE mode);

    // ---- undo stack storage (the records are owned, oldest first) ----
    // The number of records, and the index of the top one (-1 when empty).
    int GetUnReCount() const { return static_cast<int>(m_UnReStack.size()); }
    int GetStackTopIndex() const { return GetUnReCount() - 1; }
    int GetUnReStackSize() const { return GetUnReCount(); }
    // The index of the last executed record; -1 when nothing can be undone.
    int GetUnReStackPosition() const { return m_UnReStackPosition; }
    // The record at an index; null out of range.
    UnReFunction* GetUnReFunction(int index) const;
    // Writes "stack size: <n>, curStackPos: <position>", then each record as "[<index>] "
    // and its own log line.
    void SaveUnReStackLogFile(FILE* file) const;
    // Keeps only the avatar work of the stack for a new file; lastSavePosition follows the
    // removals. The host is told of every removed entry, then to refresh its history.
    void InitializeForNewFile(int& lastSavePosition);
    // Removes the avatar work of the stack, with the same bookkeeping.
    void ClearAvatarRelatedUnReStack(int& lastSavePosition);

    // ---- interaction state ----
    bool IsWindowSelecting() const { return m_bDragBoxSelecting; }
    void SetWindowSelectingFlag(bool on) { m_bDragBoxSelecting = on; }
    bool IsLassoSelecting() const { return m_bLassoSelecting; }
    void SetLassoSelecting(bool on) { m_bLassoSelecting = on; }
    // Starts the drag box at a press position (both corners there).
    void InitDragSelecting(const vec2& position);
    // Stops the drag box and starts the lasso.
    void InitLassoSelecting();
    void SetSelectionWndPos0(const vec2& corner) { m_DragBoxCorners[0] = corner; }
    void SetSelectionWndPos1(const vec2& corner) { m_DragBoxCorners[1] = corner; }
    const vec2& GetSelectionWndPos0() const { return m_DragBoxCorners[0]; }
    const vec2& GetSelectionWndPos1() const { return m_DragBoxCorners[1]; }

    // Copies the camera of the 2D view here, and back; nothing without a view.
    void BackUpCamera();
    void RestoreCamera();
    const Camera& GetCameraBackup() const { return m_CameraBackup; }

    bool IsShowTransformPointAndLineGuide() const { return m_bShowTransformPointAndLineGuide; }
    void SetShowTransformPointAndLineGuide(bool show) { m_bShowTransformPointAndLineGuide = show; }

    // The arrow-key move distance in millimetres; setting stores max(0.1, distance) and
    // writes it to the settings at once.
    double GetKeyMoveUnitDistance() const { return m_KeyMoveUnitDistance; }
    void SetKeyMoveUnitDistance(double distance);

    // The mouse buttons between a press and its release.
    bool IsSelectingWithMouse() const { return m_bSelectingWithMouse; }
    void SetSelectingWithMouse(bool on) { m_bSelectingWithMouse = on; }
    bool IsPanningWithMouse() const { return m_bPanningWithMouse; }
    void SetPanningWithMouse(bool on) { m_bPanningWithMouse = on; }
    bool IsPopupButtonDown() const { return m_bPopupButtonDown; }
    void SetPopupButtonDown(bool on) { m_bPopupButtonDown = on; }

    // Paste options: mirrored about the copied data's centre, the further option Paste
    // reads with them, and symmetric paste.
    bool IsMirroredPaste() const { return m_bMirroredPaste; }
    void SetMirroredPaste(bool on) { m_bMirroredPaste = on; }
    bool GetPasteOption() const { return m_bPasteOption; }
    void SetPasteOption(bool on) { m_bPasteOption = on; }
    bool IsSymmetricPaste() const { return m_bSymmetricPaste; }
    void SetSymmetricPaste(bool on) { m_bSymmetricPaste = on; }

    // The element picked by the last press (as a rule a shape); not owned.
    Shape2D* GetPickedShape() const { return m_pPickedShape; }
    void SetPickedShape(Shape2D* shape) { m_pPickedShape = shape; }

    bool GetActivateSnapping() const { return m_bActivateSnapping; }
    void SetActivateSnapping(bool on) { m_bActivateSnapping = on; }
    bool GetAutoDistanceByZoom() const { return m_bAutoDistanceByZoom; }
    void SetAutoDistanceByZoom(bool on) { m_bAutoDistanceByZoom = on; }

    bool IsLassoPress() const { return m_bLassoPress; }
    void SetLassoPress(bool on) { m_bLassoPress = on; }
    const vec2& GetButtonDownPosition() const { return m_ButtonDownPosition; }
    void SetButtonDownPosition(const vec2& position) { m_ButtonDownPosition = position; }

    // Ghost indices recorded while a Bezier curve is drawn: handles that sit on their
    // anchor, and anchors whose handles are not kept in line.
    std::vector<int32_t>& GetBoundHandleList() { return m_BoundHandleList; }
    std::vector<int32_t>& GetCornerAnchorList() { return m_CornerAnchorList; }

    // The shape under the cursor and its line data, set on moves by the line tools.
    Shape2D* GetHoverShape() const { return m_pHoverShape; }
    void SetHoverShape(Shape2D* shape) { m_pHoverShape = shape; }
    Line* GetHoverLine() const { return m_pHoverLine; }
    void SetHoverLine(Line* line) { m_pHoverLine = line; }
    Point* GetHoverPoint() const { return m_pHoverPoint; }
    void SetHoverPoint(Point* point) { m_pHoverPoint = point; }
    int32_t GetHoverIndex() const { return m_HoverIndex; }
    void SetHoverIndex(int32_t index) { m_HoverIndex = index; }

    // The picked sewing and parametric line, kept by element id and looked up in the
    // identity registry; null when none or gone.
    SeamLinePairGroup* GetPickedSLPGroup() const;
    void SetPickedSLPGroup(SeamLinePairGroup* group);
    void ClearPickedSLPGroup() { m_PickedSeamLinePairGroupId = 0; }
    ParametricLine* GetPickedParamLine() const;
    void SetPickedParamLine(ParametricLine* line);
    void ClearPickedParamLine() { m_PickedParametricLineId = 0; }

    // Where the next split of a line of the picked shape adds points (its local
    // coordinates), and the connected lines chosen for splitting in ADD_RP.
    std::vector<vec2>& GetSplitPositionList() { return m_SplitPositionList; }
    const std::vector<vec2>& GetSplitPositionList() const { return m_SplitPositionList; }
    LineList& GetSplitLineChain() { return m_SplitLineChain; }
    const LineList& GetSplitLineChain() const { return m_SplitLineChain; }

    // Shapes shown while being created or transformed; the list owns nothing.
    Shape2DList& GetGhostShapeList() { return m_GhostShapeList; }
    const Shape2DList& GetGhostShapeList() const { return m_GhostShapeList; }
    bool IsMakeGhost() const { return !m_GhostShapeList.empty(); }

    // The rectangle around the selection and its two pivots: where it is drawn, and what
    // rotations and scalings turn about.
    BoundingRectangle& GetBoundingRectangle() { return m_BoundingRectangle; }
    const BoundingRectangle& GetBoundingRectangle() const { return m_BoundingRectangle; }
    vec2 GetBRRenderingPivotPoint() const { return m_BoundingRectangle.GetRenderingPivotPos(); }
    void SetBRRenderingPivotPoint(const vec2& pivot)
    {
        m_BoundingRectangle.SetRenderingPivotPos(pivot);
    }
    vec2 GetBREffectivePivotPoint() const { return m_BoundingRectangle.GetEffectivePivotPos(); }
    void SetBREffectivePivotPoint(const vec2& pivot)
    {
        m_BoundingRectangle.SetEffectivePivotPos(pivot);
    }

    // Pivot state of the bounding rectangle.
    const vec2& GetPivotAtPress() const { return m_PivotAtPress; }
    void SetPivotAtPress(const vec2& pivot) { m_PivotAtPress = pivot; }
    bool IsPivotDragging() const { return m_bPivotDragging; }
    void SetPivotDragging(bool on) { m_bPivotDragging = on; }
    bool IsPivotAtCenter() const { return m_bPivotAtCenter; }
    void SetPivotAtCenter(bool on) { m_bPivotAtCenter = on; }
    // A request that the next render moves both pivots to the rectangle's centre.
    bool IsResetPivotRequested() const { return m_bResetPivotRequest; }
    void SetResetPivotRequest(bool on) { m_bResetPivotRequest = on; }
    bool IsPivotFixed() const { return m_bPivotFixed; }
    void SetPivotFixed(bool on) { m_bPivotFixed = on; }
    bool IsPivotHovered() const { return m_bPivotHovered; }
    void SetPivotHovered(bool on) { m_bPivotHovered = on; }

    // An OpenGL display-list name (0 for none), freed by Clear.
    uint32_t GetDisplayList() const { return m_DisplayList; }
    void SetDisplayList(uint32_t list) { m_DisplayList = list; }

    // Arrow-key movement.
    bool IsKeyDown() const { return m_bKeyDown; }
    void SetKeyDown(bool on) { m_bKeyDown = on; }
    const vec2& GetKeyDownPosition() const { return m_KeyDownPosition; }
    void SetKeyDownPosition(const vec2& position) { m_KeyDownPosition = position; }
    const vec2& GetMovingKeyPosition() const { return m_MovingKeyPosition; }
    void SetMovingKeyPosition(const vec2& position) { m_MovingKeyPosition = position; }

    int32_t GetPickedGhostShapeIndex() const { return m_PickedGhostShapeIndex; }
    void SetPickedGhostShapeIndex(int32_t index) { m_PickedGhostShapeIndex = index; }

    const vec2& GetLastMovingPosition() const { return m_LastMovingPosition; }
    void SetLastMovingPosition(const vec2& position) { m_LastMovingPosition = position; }
    bool IsDragging() const { return m_bDragging; }
    void SetDragging(bool on) { m_bDragging = on; }
    bool IsModifierKeyHeld() const { return m_bModifierKeyHeld; }
    void SetModifierKeyHeld(bool on) { m_bModifierKeyHeld = on; }

    // The axis guide line drawn by the axis-guide renderer.
    std::vector<vec2>& GetAxisGuidePoints() { return m_AxisGuidePoints; }
    const std::vector<vec2>& GetAxisGuidePoints() const { return m_AxisGuidePoints; }
    const vec2& GetLastZoomPosition() const { return m_LastZoomPosition; }
    void SetLastZoomPosition(const vec2& position) { m_LastZoomPosition = position; }

    // Smart panning: switched on only while the registry's option is on; switching off
    // clears both pauses. A pause is set only while smart panning is in use.
    void SetUseSmartPanning(bool on);
    void SetPauseSmartPanningBy2DMenu(bool on);
    void SetPauseSmartPanningByFocus(bool on);
    bool DoesUseSmartPanning() const { return m_bUseSmartPanning; }
    bool DoesPauseSmartPanning() const
    {
        return m_bPauseSmartPanningBy2DMenu || m_bPauseSmartPanningByFocus;
    }

    // The lasso polygon being drawn (owned); null when none.
    Shape2D* GetLassoShape() const { return m_pLassoShape.get(); }
    void SetLassoShape(std::unique_ptr<Shape2D> shape);

    // The length of the selected 2D lines, recomputed while the renderer shows it.
    float GetSelectedLineLength() const { return m_SelectedLineLength; }
    void SetSelectedLineLength(float length) { m_SelectedLineLength = length; }

    CreatePolygonType GetCreatePolygonType() const { return m_CreatePolygonType; }
    void SetCreatePolygonType(CreatePolygonType type) { m_CreatePolygonType = type; }

    // ---- grid: the class-wide settings of the pattern-window snapping base ----
    static float GetGridSize();
    static bool IsShowGrid();
    static void SetShowGrid(bool show);
    static bool GetActivateGrid();
    static void SetActivateGrid(bool on);
    static void ActivateGrid(bool on);
    // The grid size in the display unit, converted from and to millimetres.
    void SetGridSizeByProperty(float size);
    float GetGridSizeByProperty() const;

    // ---- virtual interface ----
    // Abandons every gesture under way and resets the interaction state; run after every
    // undo and redo.
    virtual void StartOverOperation();
    virtual bool IsOnTransformPrintTextureShapeMove() { return false; }
    // Tells the 3D view which garment items changed their selection; nothing here.
    virtual void UpdateSelectionChangedElementListOn3D();
    virtual void PushBackUnReStack(UnReFunction*) {}
    virtual void Undo() {}
    virtual void Redo() {}
    virtual void ClearUnReStackAboveStackPointer() {}
    virtual bool ChangeGradingSize(const QString&, unsigned, bool) { return false; }
    virtual void GetSelectedShape2DList(std::vector<Shape2D*>&, bool) {}
    virtual void CreateShape(Shape2D*, bool) {}
    virtual void GetSelectedTransformerList(TransformerList&) {}
    virtual void MakeGhost() {}
    virtual void MouseCursorUpdateOnPickedShape(const Shape2D*, CursorType2&) {}
    virtual void MarkAllSelectedAsSelecting() {}
    virtual void UpdateSelectingMark(const vec2&, CursorType2&, bool) {}
    virtual void SelectFromDragBox(bool) {}
    virtual bool SplitPickedShapeLine() { return false; }
    virtual void SetSizeComboBox(std::vector<QString>&) {}
    virtual void GetSnappingOnPattern(Shape2D*, const vec2&, vec2&, bool) {}
    virtual int Trace(bool, bool, bool, UnReMultipleOperations*) { return 0; }
    virtual bool IsAltMine() { return false; }
    virtual void SetShowRuler(bool) {}
    virtual void SetShowRulerLine(bool) {}
    virtual void SetLockRulerLine(bool) {}
    virtual bool IsShowRuler() const { return false; }
    virtual bool IsShowRulerLine() const { return false; }
    virtual bool IsLockRulerLine() const { return false; }
    virtual Ruler2D* GetRuler2D() const { return nullptr; }
    virtual int GetGradingDefaultSize(Pattern*) { return 0; }

  protected:
    // The undo records for the push, undo and redo operations of the derived editors.
    std::vector<std::unique_ptr<UnReFunction>>& UnReStack() { return m_UnReStack; }
    void SetUnReStackPosition(int position) { m_UnReStackPosition = position; }

  private:
    // Removes the record at an index (deleting it), moving both positions down when they
    // are at or above it, and tells the host.
    void RemoveUnReRecord(int index, int& lastSavePosition);

    std::vector<std::unique_ptr<UnReFunction>> m_UnReStack;
    int32_t m_UnReStackPosition = -1;
    int16_t m_SubMode = EDIT_MODE_UNKNOWN;
    bool m_bDragBoxSelecting = false;
    bool m_bLassoSelecting = false;
    Camera m_CameraBackup;
    bool m_bShowTransformPointAndLineGuide = false;
    double m_KeyMoveUnitDistance = 10.0;
    bool m_bSelectingWithMouse = false;
    bool m_bPanningWithMouse = false;
    bool m_bPopupButtonDown = false;
    bool m_bMirroredPaste = false;
    bool m_bPasteOption = false;
    bool m_bSymmetricPaste = false;
    Shape2D* m_pPickedShape = nullptr;
    bool m_bActivateSnapping = false;
    bool m_bAutoDistanceByZoom = true;
    bool m_bLassoPress = false;
    vec2 m_ButtonDownPosition{0.0f, 0.0f};
    std::vector<int32_t> m_BoundHandleList;
    std::vector<int32_t> m_CornerAnchorList;
    Shape2D* m_pHoverShape = nullptr;
    Line* m_pHoverLine = nullptr;
    Point* m_pHoverPoint = nullptr;
    int32_t m_HoverIndex = 0;
    uint32_t m_PickedSeamLinePairGroupId = 0;
    uint32_t m_PickedParametricLineId = 0;
    std::vector<vec2> m_SplitPositionList;
    LineList m_SplitLineChain;
    Shape2DList m_GhostShapeList{false};
    BoundingRectangle m_BoundingRectangle;
    vec2 m_PivotAtPress{0.0f, 0.0f};
    bool m_bPivotDragging = false;
    bool m_bPivotAtCenter = false;
    bool m_bResetPivotRequest = false;
    bool m_bPivotFixed = false;
    bool m_bPivotHovered = false;
    MainFrameBase* m_pMainFrame = nullptr;
    uint32_t m_DisplayList = 0;
    bool m_bKeyDown = false;
    vec2 m_KeyDownPosition{0.0f, 0.0f};
    vec2 m_MovingKeyPosition{0.0f, 0.0f};
    int32_t m_PickedGhostShapeIndex = -1;
    vec2 m_LastMovingPosition{0.0f, 0.0f};
    bool m_bDragging = false;
    vec2 m_DragBoxCorners[2] = {{0.0f, 0.0f}, {0.0f, 0.0f}};
    bool m_bModifierKeyHeld = false;
    std::vector<vec2> m_AxisGuidePoints;
    vec2 m_LastZoomPosition{0.0f, 0.0f};
    bool m_bUseSmartPanning = false;
    bool m_bPauseSmartPanningBy2DMenu = false;
    bool m_bPauseSmartPanningByFocus = false;
    std::unique_ptr<Shape2D> m_pLassoShape;
    float m_SelectedLineLength = 0.0f;
    CreatePolygonType m_CreatePolygonType = CREATE_POLYGON_PLAIN;

    // Overlays of 2D editing (Editor2DOverlays.cpp)
  public:
    // The grid of the window when it is shown: fine lines where a cell spans more than 10
    // pixels of the viewport's width, every tenth line darker when the grid follows the
    // zoom, and the axes; one cell beyond the visible area on every side.
    void RenderGrid(unsigned int width, unsigned int height);
    // The dashed rectangle of a drag-box selection; always false.
    bool RenderDragBox();
    // The dashed lasso to the pointer, closed when the pointer is back at its start.
    void RenderLasso();
    // The polygon a drawing tool previews, with its open end and, while the tool's dialog
    // is open, the length of the segment the dialog edits.
    void RenderGhostPositionList();
    // The axis guide segments, plain then dashed; with onlyWhenPicked, only while a shape
    // is picked.
    void RenderAxisGuideline(bool onlyWhenPicked);
    // The tool's ghost points with the pointer appended as the rubber band or the handle
    // being placed.
    void GetCurrentGhostPositionList(PatternWindowGhostBase* tool, std::vector<vec2>& points,
                                     std::vector<int>& kinds);
    // A polygon-creation mode with a mirrored create-polygon type.
    bool IsMirrorCreatePolygonMode() const;
    // Unlists every ghost shape (the list owns none).
    void DeleteAllGhostShape();
    // The transform the picked, or the selected, handle of the transform box stands for.
    virtual TransformType GetTransformType();
    TransformType GetTFTypeFromSelectedNodeOfBR() const;
    // Whether the selection, without the trims, print textures and button holes it may
    // hold, is framed by the transform box in the current mode.
    bool DoesShowBoundingRectangle();
    // The ghost points of the window's current tool and their kinds; empty without a
    // ghost tool.
    const std::vector<vec2>& GetGhostPositions() const;
    const std::vector<int>& GetGhostTypes() const;

  private:
    TransformType TransformTypeOfHandle(int handle) const;

    // Ghost transforms, constraints and keys (Editor2DGhost.cpp)
  public:
    // The moving vector from base to the ghost moving point, held to the nearest of the
    // horizontal, vertical and two diagonal lines through base (earlier on ties) and,
    // with the grid active, rounded to whole grid steps; the axis guides are replaced by
    // those four lines.
    vec2 ComputeMovingVecOnAxis(vec2 base);
    // The same along the slopes of the picked point or line ((1, 0) without either).
    vec2 ComputeMovingVecOnSlope();
    // The same along the given directions; the guides become base +- 10000 x direction.
    vec2 ComputeMovingVecOnSlope(const vec2& base, const std::vector<vec2>& directions);
    // The same along the normal of the shape's line list at its middle and that normal
    // turned by 90 degrees.
    vec2 ComputeMovingVecOnSlope(Shape2D* shape);

    // Puts every ghost shape back as its source shape is: its matrix, or its point
    // positions when only a part moves, with its linked partners once each.
    void RestoreGhostPatternMatrix(TransformType type);
    // Moves, turns or scales the given ghost shapes by amount (the drag, the angle in x,
    // or the factors) about pivot.
    void SetTransformGhostShape2DList(TransformType type, TranslatePointLineMode mode,
                                      std::vector<Shape2D*>& shapes, const vec2& amount,
                                      const vec2& pivot, bool keepShape);
    // Resets the ghosts and transforms them about the effective pivot.
    void TransformGhostShapeList(TransformType type, TranslatePointLineMode mode, vec2& amount);

    // Moves shape i by vectors[i]: as a whole when wholly selected, else its selected
    // points.
    void SetTranslateShape2DList(TranslatePointLineMode mode, std::vector<Shape2D*>& shapes,
                                 const std::vector<vec2>& vectors);
    // Moves every record's shape back (translations only).
    void RestoreTranslateShape2DListForAlign(TransformType type,
                                             std::vector<ShapePointLine>& records);
    // Applies the records' transform to the real shapes and records it for undo: into the
    // given group, or into a group of its own that is pushed when it holds anything.
    void SetTransformShape2DList(TransformType type, TranslatePointLineMode mode,
                                 std::vector<ShapePointLine>& records, bool keepShape,
                                 UnReMultipleOperations* operations);

    // Whether every selected transformer is wholly selected and no plain shape is selected
    // without its pattern (true for an empty selection).
    bool IsSelectedOnlyPattern();
    // Whether more than one curve control point is selected over all patterns and their
    // inner shapes.
    bool IsSelectedCurvePoints();

    // Keys of the 2D window (Qt key codes). Arrow keys move the selection's ghosts by the
    // arrow-key step, accumulated over the presses; Control holds a point or line move to
    // the picked slopes and marks a polygon being drawn, Shift holds it to the axes.
    virtual void KeyDown(unsigned int key, bool editOnly);
    // Releasing Shift or Control puts the ghosts back under the pointer.
    virtual void KeyUp(unsigned int key);
    // One arrow press: starts the key move at the selected shape's centre (making ghosts),
    // then moves the key position and step by the arrow-key distance.
    void PressedTheArrowKeys(unsigned int key, vec2& step, bool editOnly);
    // The arrow-key distance in the display unit, and set from it.
    float GetKeyMoveUnitDistanceByProperty() const;
    void SetKeyMoveUnitDistanceByProperty(double distance);

  protected:
    // The pattern window's current tool when it keeps ghost points; null otherwise.
    PatternWindowGhostBase* GetGhostTool() const;
    // The current ghost tool's moving point; the origin without one.
    vec2 GetGhostMovingPoint() const;

    // Begin-of-event handling (Editor2DBeginEvent.cpp)
  public:
    // Whether the main mode belongs to a group of modes.
    bool IsSeamLineMode() const;
    bool IsStitchMode() const;
    bool IsPuckeringMode() const;
    bool IsCreatePolyMode() const;
    bool IsCreateTackMode() const;
    // The inner dart, rectangle and circle and the rectangle texture.
    bool IsCreateClosedInternalShapeMode() const;
    // The polygon modes, editing points, lines and curves, transforming shapes and round
    // corners.
    bool IsShapeMode() const;
    // Grain lines and print textures.
    bool IsTextureMode() const;
    bool IsDrawCurvePointMode() const;
    bool IsBezierCurveEditMode() const;
    bool IsSubLayerMode() const;
    bool IsPatternAnnotationMode() const;

    // Whether a picked shape is being moved or turned as ghosts (transform type 0, or 1
    // and 13 for the rotations): as a whole shape, or by some of its points and lines.
    bool IsOnShapeMove();
    bool IsOnPointOrLineMove();
    bool IsOnShapeRotation();
    bool IsOnPointOrLineRotation();
    // How dragged points and lines move: 2 for curve points (the curve-point mode or
    // sub-mode), 1 for curvature (the curvature mode or sub-mode), else 0.
    TranslatePointLineMode GetTranslatePointLineMode() const;
    // The selected line length is shown while editing points, lines or curves with no
    // ghost shapes.
    bool IsShowSelectedLineLength() const;
    // The summed world length (mm) of the selected lines of every pattern and of every
    // inner shape of each; 0 for an empty garment.
    float GetSelected2DLineLength();
    // Stores that length while it is shown; keeps the stored one otherwise.
    void UpdateSelected2DLineLength();
    // The editor has a ruler and transforms shapes or edits patterns.
    bool IsRulerGuideMode() const;

    // What every mouse event of the window does first; each answers true when it consumed
    // the event. The press and the move snap position in place (to the grid while drawing,
    // to the nearest axis direction from the last ghost point with Shift while drawing a
    // polygon) and hand it to the current tool as its moving point. A press of the pan,
    // zoom or pop-up binding is consumed (the pop-up press picks the item under the
    // pointer first); a selecting press stores the press point and is not. A move of the
    // zoom or pan binding zooms (by the larger pointer movement since the last zoom step)
    // or pans the camera; the move's outputs are the first-drag flag, the translate mode
    // and the moving delta since the last event. The release clears the binding states,
    // and its moving delta runs from the press point.
    bool BeginButtonDown(const vec2& screenPosition, vec2& position, CursorType2& cursor,
                         bool lassoPress);
    bool BeginMouseMove(const vec2& screenPosition, vec2& position, const vec2& delta,
                        unsigned int buttons, CursorType2& cursor, bool& firstDrag,
                        TranslatePointLineMode& translateMode, vec2& movingDelta);
    bool BeginButtonUp(const vec2& position, ElementType& pickedType,
                       TranslatePointLineMode& translateMode, vec2& movingDelta);

  private:
    // The pop-up press: picks the item under the pointer by the mode; answers whether the
    // press is consumed.
    bool BeginPopupButtonDown(const vec2& position);
    // The 2D view's camera.
    Camera* GetBeginEventCamera() const;
    // Hands the pointer position to the current tool when it draws ghosts.
    void SetBeginEventMovingPoint(const vec2& position);
    // The nearest grid point by the current tool's snapping; position without one.
    vec2 ToClosestGridPoint(const vec2& position) const;

  public:
    // Undo records of 2D transforms (Editor2DUndo.cpp)
  public:
    // The undo record of a 2D transform made from the records taken before it: type 0 a
    // translation, 1 a rotation, 2 a scaling of the given face. Any other type is an
    // internal error and gives null. The name is not used: the record is named after the
    // current tool.
    UnReFunction* CreateUnReTransform2DObject(const std::vector<ShapePointLine>& records,
                                              const TransformType& type, const QString& name,
                                              const MaterialFaceType& face);

    // Stepping back in a shape or lasso being drawn (Editor2DGhostStepBack.cpp)
  public:
    // Remove the last ghost point, and the last ghost point kind, of the window's current
    // tool; nothing when the list is empty or there is no ghost tool.
    void DeleteLastGhostPositions();
    void DeleteLastGhostTypes();
};

} // namespace Tessaline
