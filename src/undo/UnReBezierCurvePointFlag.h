#pragma once
// The common body of the undo records of a Bezier flag of one point (the handle connection
// of an outline point, the bound flag of a handle): Undo and Redo both flip the flag of the
// recorded point and give its instances and symmetric twin the same value. Level 0.

#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class Point;

class UnReBezierCurvePointFlag : public UnReFunctionCloth {
  public:
    using Getter = bool (Point::*)() const;
    using Setter = void (Point::*)(bool);

    ~UnReBezierCurvePointFlag() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Execute(Editor2D* editor, bool undo) override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

  protected:
    // The point must be given (not owned).
    UnReBezierCurvePointFlag(Editor2D* editor, Point* point, Getter get, Setter set);

  private:
    Point* m_pPoint;
    Getter m_Get;
    Setter m_Set;
};

} // namespace Tessaline
