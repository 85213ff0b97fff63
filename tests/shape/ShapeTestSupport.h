#pragma once
// Small builders for the shape tests: outlines from positions and kinds, and links between
// shapes that are undone before the shapes go.

#include "geometry2d/Line.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <memory>
#include <vector>

namespace ShapeTestSupport {

using Tessaline::Shape2D;

inline std::vector<vec2> Square(float size)
{
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

inline std::vector<vec2> Rectangle(float width, float height)
{
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

inline std::vector<vec2> Offset(std::vector<vec2> points, const vec2& by)
{
    for (vec2& p : points)
        p = p + by;
    return points;
}

// A mirror across the y axis, placed 100 to the right: the placement of a test's twin.
inline mat3 MirrorPlacement()
{
    mat3 m;
    m[0] = -1.0f;
    m[6] = 100.0f;
    return m;
}

// The drag of a shape's current selection turned into displacements: the moving vertices
// (none in a curvature edit, mode 1), the selection and the moving control points.
struct SelectionDrag {
    SelectionDrag(Shape2D& shape, const vec2& drag, int mode)
    {
        shape.GetMovingPointListAndDVList(drag, mode, vertices, points, moving, controls, lines,
                                          dvs);
    }
    Tessaline::PointList vertices{false};
    Tessaline::PointList points{false};
    Tessaline::PointList controls{false};
    Tessaline::LineList lines;
    Tessaline::PointList moving{false};
    std::vector<vec2> dvs;
};

// A thick line of the kind over part of one line of the shape (ratios from and to), kept
// in the shape's list of that kind and freed with the shape.
inline Tessaline::ThickParametricLine* AddThickLine(Shape2D& shape, int kind, size_t lineIndex,
                                                    float from = 0.25f, float to = 0.75f)
{
    auto* thick = new Tessaline::ThickParametricLine(false);
    Tessaline::Line* base = shape.GetLineList()[lineIndex];
    thick->Create(&shape, base, base, from, to, true);
    thick->SetThickLineType(Tessaline::ThickParametricLine::ThickLineType(kind));
    shape.InsertThickParametricLineList(thick, kind);
    shape.AddToOwnedList(thick, kind);
    return thick;
}

// The current thick lines of a kind, in order.
inline std::vector<Tessaline::ThickParametricLine*> ThickLinesOf(const Shape2D& shape, int kind)
{
    Tessaline::ThickParametricLineList list;
    shape.GetThickParametricLineList(list, kind);
    return std::vector<Tessaline::ThickParametricLine*>(list.begin(), list.end());
}

// Shapes that the test links as instances or symmetric twins; the links are taken apart
// before the shapes are destroyed (links are never undone by a destructor).
class LinkedShapes {
  public:
    ~LinkedShapes()
    {
        for (auto& shape : m_Shapes) {
            shape->LinkSymmetry(nullptr);
            shape->DeleteInstance();
        }
    }

    Shape2D* Add(const std::vector<vec2>& positions, const std::vector<int>& kinds, bool closed)
    {
        m_Shapes.push_back(
            std::make_unique<Shape2D>(positions, kinds, nullptr, closed, false, false));
        return m_Shapes.back().get();
    }

  private:
    std::vector<std::unique_ptr<Shape2D>> m_Shapes;
};

} // namespace ShapeTestSupport
