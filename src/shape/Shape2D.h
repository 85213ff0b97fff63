#pragma once
// The editable 2D outline: the ordered point list and line list of a shape, its identity
// record, and its links to a mirrored twin (Symmetry) and to its copies in linked shapes
// (Instance).
//
// This holds what the line code uses of a shape: the lists, appending points, renumbering
// and refreshing the lines after an edit. Drawing, picking, meshing, seam allowances and
// persistence of the shape belong to the shape subsystem and are not here yet.

#include "geometry2d/CombinationGID.h"
#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"
#include "scene/Transformer2D.h"

#include <vector>

namespace Tessaline {

class Shape2D : public Transformer2D, public Symmetry, public Instance {
  public:
    Shape2D();
    ~Shape2D() override;

    // The shape owns its points and lines.
    PointList& GetPointList() { return m_PointList; }
    const PointList& GetPointList() const { return m_PointList; }
    LineList& GetLineList() { return m_LineList; }
    const LineList& GetLineList() const { return m_LineList; }
    const CombinationGID& GetGID() const { return m_GID; }
    void SetGID(const CombinationGID& gid) { m_GID = gid; }

    // Appends the point at the end of the point list.
    void AddPoint(Point* point, bool flag);
    // Renumbers the lines and the points.
    void UpdateIndex();
    // The symmetric twin and the instance copies of the shape, the shape itself excluded.
    void GetLinkedShapes(std::vector<Shape2D*>& out) const;

    using Transformer2D::ReflectShapeModification;
    // Re-evaluates the curves of the lines and the outline's length parameters, on the
    // linked shapes as well when withLinked.
    virtual void ReflectShapeModification(bool withLinked, bool unused);

  private:
    void RefreshLines();

    PointList m_PointList{true};
    LineList m_LineList;
    CombinationGID m_GID;
};

} // namespace Tessaline
