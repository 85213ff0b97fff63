#pragma once
// The undo record of a whole-shape move made by linking patterns (symmetry, instances):
// it keeps the shape and the displacement and moves the shape back on Undo and again on
// Redo, swapping the editor's pivot each time. It relies on the shape being as the
// previous step left it. Level 0.

#include "mathsim/vec2.h"
#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class Shape2D;

class UnReTranslateShape2D : public UnReFunctionCloth {
  public:
    // The flag is passed on to the shape's move.
    UnReTranslateShape2D(Editor2D* editor, Shape2D* shape, vec2 displacement, bool flag);
    ~UnReTranslateShape2D() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

  private:
    Shape2D* m_pShape;
    vec2 m_Displacement;
    bool m_bFlag;
};

} // namespace Tessaline
