#pragma once
// The outer seam allowance around an outline: per outline line the offset strip outside
// it, joined to its neighbour's strip at a linked corner by the corner kind both hold, and
// cut at an unlinked end by its end kind. All positions are in one coordinate frame (the
// pattern window's for a shape).
//
// A line that is degenerate (no length, or turning straight back on itself), or whose
// strip would cross itself (a notch narrower than the allowance), gets no allowance, and
// its neighbours treat it as a line without an allowance.

#include "mathsim/vec2.h"
#include "sewingstyle/OuterSeamAllowanceType.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Tessaline {

class Shape2D;
class ThickParametricLine;

class OuterSeamAllowanceOutline {
  public:
    // One outline line, in outline order.
    struct Side {
        std::vector<vec2> outline; // its points from start to end
        float width = 0.0f;        // the allowance in mm; 0 or less: none on this line
        TS_OuterSeamAllowanceType startKind = TS_OSA_END_ALONG_NEIGHBOUR;
        TS_OuterSeamAllowanceType endKind = TS_OSA_END_ALONG_NEIGHBOUR;
    };

    // closed: the last line meets the first.
    void Build(std::vector<Side> sides, bool closed);
    // Every valid allowance line of the shape, all of the width, on the shape's outline in
    // world coordinates; the kinds each allowance line ends up with are written back to
    // it (both sides of a corner alike).
    void Build(Shape2D& shape, float width);
    // The same with each allowance line's own width (the offset of its one region).
    void Build(Shape2D& shape);

    std::size_t GetSideCount() const { return m_Sides.size(); }
    bool HasAllowance(std::size_t side) const;
    // The strip's outer edge; withEnds adds the outline's end points where the strip is not
    // joined to a neighbour (unlinked ends and corner kind 8). Empty without an allowance.
    std::vector<vec2> GetPolyline(std::size_t side, bool withEnds) const;
    TS_OuterSeamAllowanceType GetStartKind(std::size_t side) const;
    TS_OuterSeamAllowanceType GetEndKind(std::size_t side) const;
    bool IsCounterClockwise() const { return m_bCounterClockwise; }

    // No length, or a point where the line turns straight back.
    static bool IsDegenerate(const std::vector<vec2>& outline);
    // The counter-clockwise angle in degrees from a to b, in [0, 360).
    static float GetAngle(const vec2& a, const vec2& b);

  private:
    void BuildOnShape(Shape2D& shape,
                      const std::function<float(const ThickParametricLine&)>& widthOf);

    struct Strip {
        Side side;
        bool present = false;
        std::vector<vec2> chain;
    };

    void NormaliseKinds();
    void BuildChain(Strip& strip) const;
    void JoinCorner(Strip& first, Strip& second, int kind);
    bool JoinRightAngled(Strip& first, Strip& second, int kind);
    bool JoinByCrossing(Strip& first, Strip& second);
    bool JoinByRays(Strip& first, Strip& second);
    void FitStart(Strip& strip, const Strip& neighbour, bool mirror);
    void FitEnd(Strip& strip, const Strip& neighbour, bool mirror);
    // The outward unit normal of a direction.
    vec2 Outward(const vec2& direction) const;
    const Strip* Previous(std::size_t side) const;
    const Strip* Next(std::size_t side) const;

    std::vector<Strip> m_Sides;
    bool m_bClosed = true;
    bool m_bCounterClockwise = true;
};

} // namespace Tessaline
