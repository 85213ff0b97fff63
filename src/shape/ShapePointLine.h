#pragma once
// The working record of one shape in a 2D move of points: which vertices and control
// points move, by how much, where they were before, the selection at the start and the
// local matrices of the shape and its linked shapes. Restoring exchanges the saved
// positions with the current ones, so the same record serves undo and redo.
//
// Whole-shape moves, rotations and scalings (restored through the matrices) are made by
// the transform commands, not here.

#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"
#include "shape/BoundingRectangle.h"
#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec4.h"
#include "scene/TransformType.h"

#include <map>
#include <vector>

namespace Tessaline {

class Line;
class Shape2D;

class ShapePointLine {
  public:
    ShapePointLine(Shape2D* shape, const TransformType& type);
    ShapePointLine(Shape2D* shape, const PointList& moving, const PointList& selected,
                   TransformType type);
    ShapePointLine(Shape2D* shape, const PointList& moving, const PointList& selected,
                   const PointList& movingControlPoints, const PointList& selectedControlPoints,
                   const LineList& selectedLines, const std::vector<vec2>& displacements,
                   const vec2& drag, const vec2& pivot, TransformType type);
    virtual ~ShapePointLine() = default;

    void Create(Shape2D* shape, const PointList& moving, const PointList& selected,
                const PointList& movingControlPoints, const PointList& selectedControlPoints,
                const LineList& selectedLines, const std::vector<vec2>& displacements,
                const vec2& drag, const vec2& pivot, TransformType type);
    // Moves every moving vertex, then every moving control point, by its displacement
    // (world direction, negated when reverse), then refreshes the shape. A record of the
    // whole shape moves the shape by its drag instead (Shape2D::TranslateShape).
    void Translate(bool reverse);
    void SavePrePosition();
    // The local matrix of the shape and of every shape linked to it.
    static void ComputePreMatrix(Shape2D* shape, std::map<Shape2D*, mat3>& out);
    // Puts the moving points back where they were and keeps where they are instead; a
    // record of the whole shape exchanges the matrices instead (RestoreTransformation).
    void RestorePrePosition();
    // Exchanges the saved local matrices with the current ones of the shape and its linked
    // shapes (only the shape itself for a whole pattern moved), so a second call puts the
    // first state back.
    void RestoreTransformation();
    // Whether every point and line of the shape, children included, was selected when the
    // record was made.
    bool IsSelectedAllPointLine() const { return m_bSelectedAllPointLine; }
    // Recomputes the displacements for a new drag at picked.
    void UpdateDV(const vec2& drag, const vec2& picked, TranslatePointLineMode mode);
    // Widens min and max by the world positions of the shape's points.
    void GetMinCornerMaxCorner(vec2& min, vec2& max) const;
    bool IsAnyPointLineSelected() const;
    bool IsSameSelection(const ShapePointLine& other) const;
    void Select();
    // The first selected line of the record or else the first line of the shape owning one
    // of its selected control points; null without either.
    Line* GetLineForSymmetricCoordinate() const;
    // The directions (world) along which a symmetric edit of this record runs: from the
    // first to the last moving vertex, from a single vertex to both its neighbours, or
    // along the record's line (start minus end).
    void GetPointDirList(TranslatePointLineMode mode, std::vector<vec2>& dirs) const;
    // The frames of a symmetric edit on this record and its partner's (other): the best
    // matching unit directions as axes with their normals, and in mode 1 position (in
    // other's local frame) carried into this shape's local frame as mirrored.
    void GetSymmetricCoordinates(TranslatePointLineMode mode, const ShapePointLine& other,
                                 const vec2& position, vec2& mirrored, vec2& axis, vec2& normal,
                                 vec2& otherAxis, vec2& otherNormal) const;

    // How an alignment treats the record: by the shape's bounding rectangle when the whole
    // shape is selected, else by its selected lines, else by its points (no shape: neither
    // the rectangle nor the lines).
    bool ShouldAlignedByBoundingRectangle() const;
    bool ShouldAlignedByLine() const;
    bool ShouldAlignedByPoint() const;
    // The shape's bounding rectangle; an empty one without a shape.
    BoundingRectangle GetBRFromSelectedShape2D() const;

    // Draws the record while its symmetric twin is edited (2D view's context current):
    // the moving vertices (with the flag also the selected control points) as large
    // translucent marks, then in the colour the selected lines and the selected points.
    // Nothing when the whole shape with its children is selected. GL state is restored.
    void RenderForSymmetricEdit(const vec4& colour, bool withControlPoints);

    Shape2D* GetShape2D() const { return m_pShape; }
    const PointList& GetMovingPointList() const { return m_MovingPoints; }
    const PointList& GetMovingControlPointList() const { return m_MovingControlPoints; }
    const std::vector<vec2>& GetDVList() const { return m_DVList; }
    const std::map<Shape2D*, mat3>& GetPreMatrices() const { return m_PreMatrices; }
    TransformType GetTransformType() const { return m_TransformType; }
    // The transform's vector (the drag, the angle in x, or the scale factors) and pivot.
    const vec2& GetDrag() const { return m_Drag; }
    const vec2& GetPivot() const { return m_Pivot; }

  private:
    // The world reference point of a symmetric edit; usedLine tells whether a line gave it.
    vec2 GetSymmetricReference(TranslatePointLineMode mode, bool& usedLine) const;
    // The end of the first selected line with the smaller projection on axis (world).
    vec2 GetSymmetricOrigin(const vec2& axis) const;

    Shape2D* m_pShape = nullptr;
    PointList m_MovingPoints{false};
    PointList m_MovingControlPoints{false};
    PointList m_SelectedPoints{false};
    PointList m_SelectedControlPoints{false};
    LineList m_SelectedLines;
    std::map<Shape2D*, mat3> m_PreMatrices;
    std::vector<vec2> m_PrePositions;
    std::vector<vec2> m_PreControlPositions;
    std::vector<vec2> m_DVList;
    vec2 m_Drag;
    vec2 m_Pivot;
    TransformType m_TransformType = TRANSFORM_MOVE;
    bool m_bSelectedAllPointLine = false;
};

} // namespace Tessaline
