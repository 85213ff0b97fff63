#pragma once
// One record taken before lines of a shape are replaced: either one end (start or end) of
// one parametric line together with the line and ratio it had, or one sewing whose seam
// line pairs must be computed again. A plain value: copied into vectors and into the undo
// record of the change, owning nothing.

#include <cstdint>
#include <vector>

namespace Tessaline {

class Line;
class ParametricLine;
class SeamLinePairGroup;

struct ParamDataForShapeModif {
    // What the parametric line belongs to.
    enum Kind : int32_t {
        kSewingSide = 0,
        kSeamLineStitch = 1,
        kSeamLinePuckering = 2,
        kDecorStitch = 3,
        kOuterPuckering = 4,
        kPipingOrBinding = 5,
        kZipperTeeth = 6,
        // No parametric line: a sewing that runs over a changed line without an end on it.
        kCrossingSewing = 8,
    };

    int32_t kind = kSewingSide;
    // Null for kCrossingSewing.
    ParametricLine* parametricLine = nullptr;
    // The sewing to refresh; null for the kinds that belong to no sewing.
    SeamLinePairGroup* sewing = nullptr;
    // The line and ratio of the recorded end before the change (null and 0 for
    // kCrossingSewing); the undo record exchanges them with the current ones.
    Line* line = nullptr;
    float ratio = 0.0f;
    bool isStart = false;

    // Appends the records of one parametric line against the lines, line by line in order:
    // for a line that the start line or the end line is linked to (symmetry and instances),
    // the start when the start line is linked to it, then the end when the end line is.
    // True when a record was appended.
    static bool AppendEnds(std::vector<ParamDataForShapeModif>& records, int32_t kind,
                           ParametricLine* parametricLine, SeamLinePairGroup* sewing,
                           const std::vector<Line*>& lines);
};

} // namespace Tessaline
