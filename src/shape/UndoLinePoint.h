#pragma once
// One line's end points and control points as they were before an edit, named by the
// line's index in its shape's line list: the per-line part of a shape's undo record.

#include "geometry2d/PointList.h"

namespace Tessaline {

class Point;

class UndoLinePoint {
  public:
    UndoLinePoint();
    UndoLinePoint(unsigned index, Point* start, Point* end, PointList& controlPoints);
    UndoLinePoint(const UndoLinePoint&) = default;
    UndoLinePoint& operator=(const UndoLinePoint&) = default;
    virtual ~UndoLinePoint() = default;

    // Index 0, no end points, no control points.
    void Initialize();
    void Set(unsigned index, Point* start, Point* end, PointList& controlPoints);

    void SetLineIndex(unsigned index) { m_LineIndex = index; }
    void SetStartEndPoint(Point* start, Point* end);
    void SetPreControlPointList(const PointList& controlPoints);
    unsigned GetLineIndex() const { return m_LineIndex; }
    Point* GetStartPt() const { return m_pStartPoint; }
    Point* GetEndPt() const { return m_pEndPoint; }
    PointList GetPreControlPointList() const { return m_PreControlPointList; }

  private:
    unsigned m_LineIndex = 0;
    Point* m_pStartPoint = nullptr;
    Point* m_pEndPoint = nullptr;
    // Not owning: the points belong to the line's storage.
    PointList m_PreControlPointList{false};
};

} // namespace Tessaline
