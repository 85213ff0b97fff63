#pragma once
// Pattern pieces built from position and point-kind tables, for the pattern tests (and the
// meshing and seam-allowance tests that need realistic pieces), with an independent
// reference: the outline sampled finely here, from the table alone, so that lengths and
// areas can be checked against what the production code builds.
//
// Tables use point kinds 0 (a vertex) and 3 (a cubic Bezier handle; two handles between
// two vertices make one Bezier line). Positions are in millimetres, counter-clockwise.

#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace PatternFixtures {

using Tessaline::Pattern;
using Tessaline::Shape2D;

struct OutlineTable {
    std::string name;
    std::vector<vec2> points;
    std::vector<int> kinds;
};

// A plain rectangle with its lower left corner at corner.
inline OutlineTable Rectangle(float width, float height, const vec2& corner = vec2(0, 0))
{
    return {
        "rectangle",
        {corner, corner + vec2(width, 0), corner + vec2(width, height), corner + vec2(0, height)},
        {0, 0, 0, 0}};
}

// A bodice front panel: straight hem, side seam and shoulder, the armhole and the
// neckline as cubic Bezier curves, centre front straight.
inline OutlineTable CurvedFrontPanel()
{
    return {"curved front panel",
            {{0, 0},
             {250, 0},
             {270, 400},
             {230, 420},
             {200, 470},
             {190, 560},
             {80, 590},
             {70, 520},
             {30, 480},
             {0, 470}},
            {0, 0, 0, 3, 3, 0, 0, 3, 3, 0}};
}

// A skirt panel with a waist dart: the dart's legs run from the waist down to its apex.
inline OutlineTable DartedSkirtPanel()
{
    return {"darted skirt panel",
            {{0, 0}, {300, 0}, {300, 600}, {190, 600}, {150, 480}, {110, 600}, {0, 600}},
            {0, 0, 0, 0, 0, 0, 0}};
}

// The straight pocket opening cut out of the darted skirt panel.
inline OutlineTable PocketHole()
{
    return Rectangle(100, 60, vec2(100, 200));
}

// A round hole of four cubic Bezier quarters (handles at 0.5523 of the radius), starting at
// the rightmost point.
inline OutlineTable RoundHole(const vec2& centre, float radius)
{
    const float k = 0.5523f * radius;
    const float r = radius;
    const std::vector<vec2> offsets = {{r, 0},  {r, k},   {k, r},   {0, r},  {-k, r}, {-r, k},
                                       {-r, 0}, {-r, -k}, {-k, -r}, {0, -r}, {k, -r}, {r, -k}};
    OutlineTable table{"round hole", {}, {0, 3, 3, 0, 3, 3, 0, 3, 3, 0, 3, 3}};
    for (const vec2& offset : offsets)
        table.points.push_back(centre + offset);
    return table;
}

// Both coordinates within tolerance.
inline void ExpectNear(const vec2& actual, const vec2& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline vec2 CubicBezier(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, double t)
{
    const double s = 1.0 - t;
    const double a = s * s * s;
    const double b = 3.0 * t * s * s;
    const double c = 3.0 * t * t * s;
    const double d = t * t * t;
    return vec2(float(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                float(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
}

// The closed outline of a table as a polygon: vertices as they are, each Bezier line
// sampled at stepsPerCurve even parameter steps. The polygon does not repeat its first
// point at the end.
inline std::vector<vec2> SampleOutline(const OutlineTable& table, int stepsPerCurve = 2000)
{
    const size_t n = table.points.size();
    std::vector<vec2> polygon;
    for (size_t i = 0; i < n; ++i) {
        if (table.kinds[i] == 0) {
            polygon.push_back(table.points[i]);
            continue;
        }
        if (table.kinds[i] != 3 || i + 2 > n || table.kinds[i + 1] != 3 || i == 0)
            throw std::invalid_argument("fixture tables hold vertices and pairs of handles");
        const vec2& p0 = table.points[i - 1];
        const vec2& p3 = table.points[(i + 2) % n];
        for (int k = 1; k < stepsPerCurve; ++k)
            polygon.push_back(CubicBezier(p0, table.points[i], table.points[i + 1], p3,
                                          double(k) / stepsPerCurve));
        ++i;
    }
    return polygon;
}

inline double ClosedPolygonLength(const std::vector<vec2>& polygon)
{
    double length = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % polygon.size()];
        length += std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    }
    return length;
}

// Positive for a counter-clockwise polygon.
inline double SignedPolygonArea(const std::vector<vec2>& polygon)
{
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return 0.5 * twice;
}

// A pattern piece built from its outline table, with holes attached as its inner shapes.
// The holes are let go before they are destroyed (a piece does not free its children).
class PieceWithHoles {
  public:
    explicit PieceWithHoles(const OutlineTable& outline) : m_Piece(outline.points, outline.kinds) {}
    PieceWithHoles(const PieceWithHoles&) = delete;
    PieceWithHoles& operator=(const PieceWithHoles&) = delete;
    ~PieceWithHoles() { m_Piece.DetachAllChildren(); }

    // The hole's table is in the outline's coordinates: its points are taken into the
    // piece's own frame, so that the hole lies where the table puts it.
    Shape2D& AddHole(const OutlineTable& hole)
    {
        const mat3 toPiece = m_Piece.GetWtoL();
        std::vector<vec2> points;
        for (const vec2& p : hole.points)
            points.push_back(toPiece * p);
        m_Holes.push_back(
            std::make_unique<Shape2D>(points, hole.kinds, nullptr, true, true, false));
        m_Piece.AddChild(m_Holes.back().get());
        return *m_Holes.back();
    }

    Pattern& Piece() { return m_Piece; }
    const std::vector<std::unique_ptr<Shape2D>>& Holes() const { return m_Holes; }

  private:
    Pattern m_Piece;
    std::vector<std::unique_ptr<Shape2D>> m_Holes;
};

// The darted skirt panel with its pocket opening.
inline std::unique_ptr<PieceWithHoles> DartedSkirtWithPocket()
{
    auto piece = std::make_unique<PieceWithHoles>(DartedSkirtPanel());
    piece->AddHole(PocketHole());
    return piece;
}

} // namespace PatternFixtures
