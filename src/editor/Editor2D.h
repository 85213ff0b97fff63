#pragma once
// The state every 2D editor shares: its place in the scene tree (a 2D node), its garment
// (the garment item lists), the host's main window it works with, and the pivots of the
// bounding rectangle around its selection. The pattern editor (ElementType::PatternEditor)
// and the sketch editor derive from it.
//
// This holds what the undo commands use of an editor and the storage of the document's
// undo stack; modes and input handling come with the pattern editor, which also runs the
// stack.

#include "core/ui/ModeNames.h"
#include "editor/ClothItems.h"
#include "mathsim/vec2.h"
#include "scene/TransformType.h"
#include "scene/Transformer2D.h"
#include "shape/BoundingRectangle.h"
#include "shape/Shape2DList.h"

#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

enum MaterialFaceType : int;

class MainFrameBase;
class Shape2D;
class ShapePointLine;
class UnReFunction;
class UnReMultipleOperations;

class Editor2D : public Transformer2D, public ClothItems {
  public:
    // Named "2D Editor"; no main frame; both pivots at (0, 0).
    Editor2D();
    ~Editor2D() override;

    // Whether this editor is the pattern editor (and not, say, the sketch editor).
    bool IsPatternEditor() const { return GetElementType() == ElementType::PatternEditor; }

    // The host's main window (not owned); null until the editor is bound to its view.
    MainFrameBase* GetMainFrame() const { return m_pMainFrame; }
    void SetMainFrame(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }

    // The bounding rectangle's pivots: where it is drawn, and what rotations and scalings
    // turn about.
    vec2 GetBRRenderingPivotPoint() const { return m_BRRenderingPivot; }
    void SetBRRenderingPivotPoint(const vec2& pivot) { m_BRRenderingPivot = pivot; }
    vec2 GetBREffectivePivotPoint() const { return m_BREffectivePivot; }
    void SetBREffectivePivotPoint(const vec2& pivot) { m_BREffectivePivot = pivot; }

    // The editor's main 2D mode (the tool of the window); EDIT_PATTERN to begin with.
    PATTERN_EDIT_MODE GetMainMode() const { return m_MainMode; }
    void SetMainMode(PATTERN_EDIT_MODE mode) { m_MainMode = mode; }
    bool IsCurrentModeAddPoint() const { return m_MainMode == ADD_RP; }

    // Tells the 3D view which garment items changed their selection; nothing here.
    virtual void UpdateSelectionChangedElementListOn3D();

    // Abandons the operation under way and resets the interaction state; run after every
    // undo and redo. The interaction state comes with the editor's input handling: here
    // there is none to reset yet.
    virtual void StartOverOperation();

  private:
    MainFrameBase* m_pMainFrame = nullptr;
    vec2 m_BRRenderingPivot{0.0f, 0.0f};
    vec2 m_BREffectivePivot{0.0f, 0.0f};
    PATTERN_EDIT_MODE m_MainMode = EDIT_PATTERN;

    // Undo stack (Editor2DUndo.cpp)
  public:
    // editor state: the number of records, undone ones included; the index of the newest
    // (-1 for an empty stack); the index of the record whose effect is the current state
    // (-1 when none is applied); the record at an index (null out of range).
    int GetUnReCount() const { return static_cast<int>(m_UnReStack.size()); }
    int GetStackTopIndex() const { return GetUnReCount() - 1; }
    int GetUnReStackPos() const { return m_UnReStackPos; }
    UnReFunction* GetUnReFunction(int index) const;
    // Writes "stack size: <n>, curStackPos: <position>", then each record as "[<index>] "
    // followed by its own log lines. Nothing for a null file.
    void SaveUnReStackLogFile(FILE* file) const;

    // Push, undo, redo and trimming of the redo branch; nothing here: the pattern editor
    // runs the stack, and code that holds only an editor reaches it through these.
    virtual void PushBackUnReStack(UnReFunction* record);
    virtual void Undo();
    virtual void Redo();
    virtual void ClearUnReStackAboveStackPointer();

  protected:
    // editor state: the records, oldest first, owned; and the stack pointer.
    std::vector<std::unique_ptr<UnReFunction>> m_UnReStack;
    int m_UnReStackPos = -1;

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

    // The ghost shapes of the gesture under way (not owned) and the index of the picked
    // shape's ghost (-1 for none).
    Shape2DList& GetGhostShapeList() { return m_GhostShapeList; }
    bool IsMakeGhost() const { return !m_GhostShapeList.empty(); }
    int GetPickedGhostShapeIndex() const { return m_PickedGhostShapeIndex; }
    void SetPickedGhostShapeIndex(int index) { m_PickedGhostShapeIndex = index; }
    // The ghost copies are made by the pattern editor; nothing here.
    virtual void MakeGhost() {}

    // The segments drawn while a constraint holds, two points each.
    const std::vector<vec2>& GetAxisGuidePoints() const { return m_AxisGuidePoints; }
    void ClearAxisGuidePoints() { m_AxisGuidePoints.clear(); }

    // The ghost tool's current moving point (world); set by the gesture's moves.
    const vec2& GetGhostMovingPoint() const { return m_GhostMovingPoint; }
    void SetGhostMovingPoint(const vec2& point) { m_GhostMovingPoint = point; }

    // editor state
    BoundingRectangle& GetBoundingRectangle() { return m_BoundingRectangle; }
    Shape2D* GetPickedShape() const { return m_pPickedShape; }
    void SetPickedShape(Shape2D* shape) { m_pPickedShape = shape; }
    const vec2& GetButtonDownPosition() const { return m_ButtonDownPosition; }
    void SetButtonDownPosition(const vec2& position) { m_ButtonDownPosition = position; }
    bool IsShowTransformPointAndLineGuide() const { return m_bShowTransformPointAndLineGuide; }
    void SetShowTransformPointAndLineGuide(bool show) { m_bShowTransformPointAndLineGuide = show; }
    bool GetActivateGrid() const { return m_bActivateGrid; }
    void SetActivateGrid(bool active) { m_bActivateGrid = active; }
    float GetGridSize() const { return m_GridSize; }
    void SetGridSize(float size) { m_GridSize = size; }

  private:
    Shape2DList m_GhostShapeList{false};
    int m_PickedGhostShapeIndex = -1;
    std::vector<vec2> m_AxisGuidePoints;
    vec2 m_GhostMovingPoint{0.0f, 0.0f};
    // editor state
    BoundingRectangle m_BoundingRectangle;
    Shape2D* m_pPickedShape = nullptr;
    vec2 m_ButtonDownPosition{0.0f, 0.0f};
    bool m_bShowTransformPointAndLineGuide = false;
    bool m_bActivateGrid = false;
    float m_GridSize = 10.0f;
};

} // namespace Tessaline
