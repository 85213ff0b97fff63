#pragma once
// Small builders for the line tests: points owned by the fixture, lines of each kind.

#include "geometry2d/Line.h"
#include "geometry2d/Point.h"

#include <memory>
#include <vector>

namespace LineTestSupport {

using Tessaline::CombinationGID;
using Tessaline::Line;
using Tessaline::Point;

// Owns the end points and lines it makes; lines are destroyed before the points.
class LineBuilder {
  public:
    ~LineBuilder()
    {
        m_Lines.clear();
        m_Points.clear();
    }

    Point* MakePoint(const vec2& position)
    {
        m_Points.push_back(std::make_unique<Point>(position, false));
        return m_Points.back().get();
    }

    Line* Straight(const vec2& a, const vec2& b) { return Straight(MakePoint(a), MakePoint(b)); }
    Line* Straight(Point* a, Point* b)
    {
        m_Lines.push_back(std::make_unique<Line>(a, b, nullptr, false, CombinationGID()));
        return m_Lines.back().get();
    }

    Line* Curve(const vec2& a, const std::vector<vec2>& controls, const vec2& b, int kind)
    {
        return Curve(MakePoint(a), controls, MakePoint(b), kind);
    }
    Line* Curve(Point* a, const std::vector<vec2>& controls, Point* b, int kind)
    {
        m_Lines.push_back(std::make_unique<Line>(a, b, nullptr, controls, kind, false,
                                                 CombinationGID(), CombinationGID()));
        return m_Lines.back().get();
    }

  private:
    std::vector<std::unique_ptr<Point>> m_Points;
    std::vector<std::unique_ptr<Line>> m_Lines;
};

// The length of a polyline.
inline float PolylineLength(const std::vector<vec2>& p)
{
    float length = 0.0f;
    for (size_t i = 1; i < p.size(); ++i)
        length += (p[i] - p[i - 1]).norm();
    return length;
}

} // namespace LineTestSupport
