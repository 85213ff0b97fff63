#pragma once
// A read STL model: its position list and its mesh parts. The STL reader fills it.

#include "exchange/StlMesh.h"
#include "mathsim/vec3.h"

#include <vector>

namespace Tessaline {

struct StlLoader {
    std::vector<vec3> m_PositionList;
    std::vector<StlMesh> m_MeshList;
};

} // namespace Tessaline
