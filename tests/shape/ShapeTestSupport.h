#pragma once
// Small builders for the shape tests: outlines from positions and kinds, and links between
// shapes that are undone before the shapes go.

#include "shape/Shape2D.h"

#include <memory>
#include <vector>

namespace ShapeTestSupport {

using Tessaline::Shape2D;

inline std::vector<vec2> Square(float size)
{
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

inline std::vector<vec2> Offset(std::vector<vec2> points, const vec2& by)
{
    for (vec2& p : points)
        p = p + by;
    return points;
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
