#pragma once

#include <string>
#include <vector>

struct TriangulateSwitches;

// The input of the mesher, checked by triangulate(): finite coordinates, segment indices from
// zero and in range, at least three points.
struct TriangulateMesherInput {
    const double* points = nullptr;    // x, y pairs
    const int* pointMarkers = nullptr; // or null
    int pointCount = 0;
    const int* segments = nullptr;       // index pairs from zero
    const int* segmentMarkers = nullptr; // or null
    int segmentCount = 0;
    const double* holes = nullptr; // x, y pairs
    int holeCount = 0;
    const double* regions = nullptr; // x, y, attribute, maximum area
    int regionCount = 0;
};

// What the mesher produced, indices from zero. addedPoints follow the input points.
struct TriangulateMesherOutput {
    std::vector<double> addedPoints;
    std::vector<int> pointMarkers; // one per output point
    std::vector<int> triangles;
    std::vector<int> neighbours;
    std::vector<int> segments;
    std::vector<int> segmentMarkers;
    std::vector<int> edges;
    std::vector<int> edgeMarkers;
};

// Constrained Delaunay triangulation with refinement (the only source file that sees CGAL).
// false with error set when the input is refused, when refinement reaches its limit of added
// points, when the output would pass kTriangulateMaxTriangles, or when memory runs out.
class TriangulateMesher {
  public:
    static bool Run(const TriangulateSwitches& switches, const TriangulateMesherInput& input,
                    TriangulateMesherOutput& output, std::string& error);
};
