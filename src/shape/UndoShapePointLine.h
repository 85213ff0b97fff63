#pragma once
// The undo record of an edit that replaces points, lines or thick lines of a shape: the
// shape's point and line lists and its thick-line lists of kinds 3, 7, 13 and 14 as they
// were, plus per-line records of end points and control points.
// Undo and redo both exchange the record's content with the shape's, so one record serves
// both directions. A record made with Set carries one companion per linked shape (its
// instance ring), so that one Swap restores every linked copy.
//
// The record remembers its shape's identity as well: a shape deleted since the record
// was made is skipped by Swap instead of being touched.

#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/UndoLinePoint.h"

#include <memory>
#include <vector>

namespace Tessaline {

class Shape2D;

class UndoShapePointLine : public Instance, public Symmetry {
  public:
    UndoShapePointLine();
    explicit UndoShapePointLine(Shape2D* shape);
    UndoShapePointLine(const UndoShapePointLine&) = delete;
    UndoShapePointLine& operator=(const UndoShapePointLine&) = delete;
    // Deletes the added points and lines and the child records.
    ~UndoShapePointLine() override;

    // No shape; empty lists; new empty added-point and added-line lists; no children.
    void Initialize();
    // SetWithoutLinked on the shape, then a companion record for every shape linked to it
    // through symmetry and instances, in the instance ring and deleted with this record.
    void Set(Shape2D* shape);
    void SetWithoutLinked(Shape2D* shape);
    void SetUndoLinePoint(UndoLinePoint& record);
    // SwapExceptLinked on every record of the ring, then the shape is refreshed.
    void Swap();
    // Exchanges this record's lists and line records with its shape's.
    void SwapExceptLinked();

    Shape2D* GetShape2D() const { return m_pShape; }
    // The shape still exists (it was not deleted after the record was made).
    bool IsShapeAlive() const;
    PointList& GetPointList() { return m_PointList; }
    LineList& GetLineList() { return m_LineList; }
    // The recorded thick-line list of kind 3, 7, 13 or 14; null for any other kind.
    const ThickParametricLineList* GetThickParametricLineList(int type) const;
    const std::vector<UndoLinePoint>& GetUndoLinePointList() const { return m_LinePoints; }
    PointList& GetAddedPointList() { return *m_pAddedPoints; }
    LineList& GetAddedLineList() { return *m_pAddedLines; }
    // Takes ownership of a record of an inner shape.
    void AddChildRecord(UndoShapePointLine* child) { m_Children.emplace_back(child); }
    size_t GetChildRecordCount() const { return m_Children.size(); }
    UndoShapePointLine* GetChildRecord(size_t index) const { return m_Children[index].get(); }

  private:
    // The records of the ring, this one first.
    std::vector<UndoShapePointLine*> GetRing();

    Shape2D* m_pShape = nullptr;
    unsigned int m_ShapeID = 0;
    PointList m_PointList{false};
    LineList m_LineList;
    // Kinds 3 (decorative stitches), 7 (outline puckering), 13 (outer seam allowances)
    // and 14 (pattern symbols), in that order; not owning.
    ThickParametricLineList m_ThickLineLists[4];
    std::vector<UndoLinePoint> m_LinePoints;
    std::unique_ptr<PointList> m_pAddedPoints;
    std::unique_ptr<LineList> m_pAddedLines;
    std::vector<std::unique_ptr<UndoShapePointLine>> m_Children;
};

} // namespace Tessaline
