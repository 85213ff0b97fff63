#pragma once
// The per-draw record a shape hands to its lines and points: the render flags and how
// points and lines are drawn in each selection state.

#include "geometry2d/DisplayStatePointLine.h"

namespace Tessaline {

class DisplayState2D {
  public:
    // Render-flag bits read by the drawing of points, lines and shapes.
    static constexpr int kDrawPoints = 0x4;
    static constexpr int kShowCurvePoints = 0x8;
    static constexpr int kCurvePointsInSelectionColours = 0x10;
    static constexpr int kFabricHighlight = 0x20;
    static constexpr int kNoRubberBandColour = 0x20;
    static constexpr int kDrawLines = 0x200;
    static constexpr int kDrawBezierHandles = 0x800;
    static constexpr int kDrawLinesToo = 0x1000;
    static constexpr int kKeepColourWhenSelected = 0x80000;
    static constexpr int kGradingView = 0x40000000;

    DisplayState2D() = default;
    DisplayState2D(const DisplayState2D& other) = default;
    DisplayState2D& operator=(const DisplayState2D& other) = default;
    virtual ~DisplayState2D();

    int flags = 0;
    DisplayStatePointLine point;
    DisplayStatePointLine line;
};

} // namespace Tessaline
