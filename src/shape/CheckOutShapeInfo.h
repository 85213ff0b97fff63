#pragma once
// One segment of the drawn-outline input of the outline check: which shape, line and
// draw-curve point it comes from and the index of its second point.

namespace Tessaline {

struct CheckOutShapeInfo {
    void SetInfo(int shape, unsigned long line, int curvePoint, int point, bool straight)
    {
        shapeNumber = shape;
        lineIndex = line;
        curvePointIndex = curvePoint;
        pointIndex = point;
        isStraight = straight;
    }

    int shapeNumber = 0;
    unsigned long lineIndex = 0;
    // -1 for a straight line.
    int curvePointIndex = -1;
    int pointIndex = 0;
    // A whole straight line, or the closing end point of an open outline.
    bool isStraight = false;
};

} // namespace Tessaline
