#pragma once
// One mesh part of an STL model: its polygon sizes and its position indices, one per
// polygon corner. The STL reader fills it.

#include <vector>

namespace Tessaline {

struct StlMesh {
    std::vector<unsigned int> m_PolygonSizeList;
    std::vector<unsigned int> m_PositionIndexList;
};

} // namespace Tessaline
