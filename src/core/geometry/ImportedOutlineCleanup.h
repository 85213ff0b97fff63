#pragma once
// The clean-up of outlines imported from pattern CAD files and vector artwork, which arrive
// as dense polylines: every curve a chain of short straight pieces, points often almost on
// top of each other. It decides which points are corners (type 0) and which lie on a curve
// (type 2), and drops curve points that lie closer together than a tolerance, keeping the
// points that carry meaning (corners, notches, graded points, turn points).
//
// A deletion list runs parallel to a point list: true marks a point the clean-up drops.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

class DXFPoint;

// Detects corners and curves in the outline points (rewriting their types), then appends
// to output every corner and the curve points that survive thinning by the tolerance, in
// input order, and fills deleted with one mark per input point. The output starts with a
// corner; an open outline whose ends lie 0.1 or more apart also ends with one. With pair
// set, two close points alone are thinned too. Returns true.
bool MakeRightPointListAndPointTypeList(std::vector<DXFPoint>& points,
                                        std::vector<DXFPoint>& output, std::vector<bool>& deleted,
                                        bool closed, float tolerance, bool pair);

// The same on parallel position and type lists; the first and the last point count as
// corners. The output lists are replaced. Returns true.
bool MakeRightPointListAndPointTypeList(std::vector<vec2>& points, std::vector<int>& types,
                                        std::vector<vec2>& outputPoints,
                                        std::vector<int>& outputTypes, bool closed, float tolerance,
                                        bool pair);

// Thins one run of points (corner, curve points, corner; more than two points): appends the
// kept points to output and the marks of the run's inner points to deleted.
void DeleteCloseCurvePoint(const std::vector<DXFPoint>& run, std::vector<DXFPoint>& output,
                           std::vector<bool>& deleted, float tolerance, bool pair);

// Marks the points that lie within the tolerance of the last point kept before them (in the
// base size or, with useGrading, in any graded size). The first and the last point are
// always kept. Of two close inner points the later one is dropped, unless neither is
// deletable and only the later one is a turn point. Two points alone are both kept unless
// pair is set.
void GetDeletedList(const std::vector<DXFPoint>& points, std::vector<bool>& deleted,
                    float tolerance, bool pair, bool useGrading);

} // namespace Tessaline
