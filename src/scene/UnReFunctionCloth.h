#pragma once
// The base of the commands on the 2D garment (kind 1). Besides its change, a cloth
// command carries the pattern editor's bounding-rectangle pivot of the moment it was
// made and swaps it with the editor's on every Undo and Redo, so the pivot travels with
// the history. Commands whose Undo and Redo are the same operation in two directions
// implement Execute once and call it from both.

#include "mathsim/vec2.h"
#include "scene/UnReFunction.h"

namespace Tessaline {

class UnReFunctionCloth : public UnReFunction {
  public:
    UnReFunctionCloth(Editor2D* editor, const QString& name);
    explicit UnReFunctionCloth(Editor2D* editor);
    ~UnReFunctionCloth() override;

    // Swap the recorded pivot with the editor's (UndoPivot, RedoPivot).
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The base line, then "- Cloth".
    void SaveLogFile(FILE* file) override;

    // One body for both directions; nothing here.
    virtual void Execute(Editor2D* editor, bool undo);
    // Swaps the recorded pivot with the pattern editor's rendering pivot, setting the
    // editor's rendering and effective pivots to the recorded value. Nothing without an
    // editor or for an editor that is not the pattern editor. Both directions are the
    // same swap: a second swap puts the other value back.
    virtual void UndoPivot(Editor2D* editor);
    virtual void RedoPivot(Editor2D* editor);

    // Records the editor's rendering pivot, or (0, 0) without an editor.
    void Create(Editor2D* editor);

    vec2 m_Pivot;

  private:
    void SwapPivot(Editor2D* editor);
};

} // namespace Tessaline
