#pragma once
// A line of a parsed PACX outline: its identity (the line id from the "GID" attribute), its
// kind (0 straight, 1 quadratic, 2 spline, 3 cubic Bezier, 4 arc) and its point entries,
// shared with the outline's point lists (one reference held per entry).

#include "geometry2d/CombinationGID.h"

#include <vector>

namespace Tessaline {

class PointElement;

class LineElement {
  public:
    LineElement() { Initialize(); }
    virtual ~LineElement();

    // Kind 0, no indices, no points (references are not given up: see Clear).
    void Initialize();
    // Gives up the reference on every point, then empties both lists.
    void Clear();
    // Appends a point and takes a reference on it.
    void AddPoint(PointElement* point);

    CombinationGID gid;
    int type = 0;
    std::vector<unsigned> pointIndices;
    std::vector<PointElement*> points;
};

} // namespace Tessaline
