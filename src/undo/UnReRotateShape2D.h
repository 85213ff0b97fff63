#pragma once
// The undo record of a whole-shape rotation made by linking patterns (symmetry,
// instances): it keeps the shape, the centre and the angle, and turns the shape back on
// Undo and again on Redo, swapping the editor's pivot each time. Named "Rotate"; level 0.

#include "mathsim/vec2.h"
#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class Shape2D;

class UnReRotateShape2D : public UnReFunctionCloth {
  public:
    // Degrees counter-clockwise about the world centre; linked turns the shape's links too.
    UnReRotateShape2D(Editor2D* editor, Shape2D* shape, vec2 centre, float angle, bool linked);
    ~UnReRotateShape2D() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

  private:
    Shape2D* m_pShape;
    vec2 m_Centre;
    float m_Angle;
    bool m_bLinked;
};

} // namespace Tessaline
