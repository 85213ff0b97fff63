#pragma once
// The convex hull of several render shapes, each placed by its own matrix, as one closed
// triangle mesh. The avatar window's move tool and the farthest-point pick use it.

#include <vector>

class Mesh;
struct mat4;

namespace Tessaline {

class Shape;

// Gathers every position of shape s mapped by matrices[s], builds the hull and fills hull
// with its corners and a fan of triangles per face. Missing matrices count as identity.
void GetConvexHull(const std::vector<Shape*>& shapes, const std::vector<mat4>& matrices,
                   Mesh& hull);

} // namespace Tessaline
