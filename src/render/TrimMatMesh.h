#pragma once
// The material mesh of a trim, of an imported object marked as a trim and of a loaded trim
// mesh: a plain material mesh of the trim kind, which counts as a garment mesh and may be
// moved with the joints.

#include "render/MatMesh.h"

namespace Tessaline {

class TrimMatMesh : public MatMesh {
  public:
    // The kind only, for loading.
    TrimMatMesh();
    TrimMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material);

    // The trim kind.
    void Initialize();
};

} // namespace Tessaline
