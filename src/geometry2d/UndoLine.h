#pragma once
// The undo record of one line's kind and control points. The line is named by its shape
// and its index in the shape's line list, so the record stays valid while the line object
// is replaced. A record made with Set carries one companion per linked copy of the shape
// (its instance ring), so that one Swap restores every copy. Each swap exchanges the
// remembered state with the line's current one: the first restores the old state (undo),
// the next the edited one (redo), and so on.

#include "geometry2d/PointList.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

namespace Tessaline {

class Line;
class Shape2D;

class UndoLine : public Instance, public Symmetry {
  public:
    UndoLine();
    UndoLine(Line* line, Shape2D* shape);
    // Deletes the points of the new control point list and the companions.
    ~UndoLine() override;

    void Initialize();
    // Records the line and a companion for the same line of every linked shape.
    void Set(Line* line, Shape2D* shape);
    // Finds the line's index by renumbering the shape's line list.
    void SetWithoutLinked(Line* line, Shape2D* shape);
    void SetWithoutLinked(Line* line, Shape2D* shape, unsigned index);
    // The control points curve fitting made for this line; the record deletes them.
    void SetNewControlPointsWithoutLinked(PointList& points);
    // SwapWithoutLinked on this record and every companion; with reflect each shape is
    // refreshed afterwards.
    void Swap(bool reflect);
    void SwapWithoutLinked(bool reflect);

    Shape2D* GetShape2D() const { return m_pShape; }
    Line* GetLine() const;
    int GetPreLineType() const { return m_PreLineType; }

  private:
    int m_PreLineType = 0;
    PointList m_ControlPointList{true};
    PointList m_NewControlPointList{false};
    Shape2D* m_pShape = nullptr;
    unsigned m_LineIndex = 0;
};

} // namespace Tessaline
