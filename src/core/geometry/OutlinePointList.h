#pragma once
// Outline point lists: an outline that does not come from the user's drawing travels to the
// 2D shape code as two parallel lists, the positions of its points and one point type per
// point. Type 0 is a corner (where two lines meet); 1, 2 and 3 are interior points of a
// line of kind 1 (quadratic), 2 (interpolating spline) or 3 (cubic Bezier). A run of
// non-zero points between two corners becomes one line of the kind of its first point.
// A closed outline does not repeat its first point at the end.
//
// The functions that make lists append to their outputs and never clear them.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

// The outline of a circle: 12, 16 or 20 points (radius below 5, below 10, otherwise),
// counter-clockwise from the point straight above the centre. The four points on the axes
// through the centre are corners (type 0), the others spline points (type 2).
void CreateCircleShapeData(const vec2& center, float radius, std::vector<vec2>& points,
                           std::vector<int>& types);

// The outline of an ellipse in the rectangle dragged from p1 to p2, with the point count
// and types of CreateCircleShapeData (the size being half the drag's diagonal). With circle
// set, a circle of radius max(|dx|, |dy|) / 2 in the square whose corner is p1, on the side
// of p2.
void CreateEllipseShapeData(const vec2& p1, const vec2& p2, std::vector<vec2>& points,
                            std::vector<int>& types, bool circle);

// Tidies the ends of an outline: the first point becomes a corner; a last point within 0.1
// of the first closes the outline (closed is set) and is removed with its type and, when
// the counts match, its grading entry, unless it is a control point (type 1 or 3). An
// outline still open afterwards ends in a corner. Empty lists are left alone.
void GetValidPositionList(std::vector<vec2>& points, std::vector<int>& types,
                          std::vector<std::vector<vec2>>& gradingPositions, bool& closed);

// Resamples each run of curve points between two corners into evenly spaced spline points
// (type 2) whose spacing is the run's mean radius of curvature divided by the density
// (clamped to [1, 100]); a run flat enough to need one piece becomes a straight line. The
// corners are kept, except one lying within 0.1 (along the outline) of the corner before
// it; the first point is always kept. A closed outline is walked back to its first point,
// which does not appear again at the end. The input lists must have equal length; they are
// unchanged on return.
void MakeSmoothPointListAndPointTypeList(std::vector<vec2>& inputPoints,
                                         std::vector<int>& inputTypes,
                                         std::vector<vec2>& outputPoints,
                                         std::vector<int>& outputTypes, float density, bool closed);

} // namespace Tessaline
