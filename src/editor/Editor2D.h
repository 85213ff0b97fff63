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

#include <QtCore/QString>

#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaline {

enum MaterialFaceType : int;

class MainFrameBase;
class ShapePointLine;
class UnReFunction;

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
};

} // namespace Tessaline
