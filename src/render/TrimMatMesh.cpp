#include "render/TrimMatMesh.h"

namespace Tessaline {

TrimMatMesh::TrimMatMesh()
{
    Initialize();
}

TrimMatMesh::TrimMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material)
{
    Initialize();
    Create(shape, mesh, material);
}

void TrimMatMesh::Initialize()
{
    SetType(MATMESH_TRIM);
}

} // namespace Tessaline
