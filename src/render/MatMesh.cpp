#include "render/MatMesh.h"

namespace Tessaline {

MatMesh::MatMesh()
{
    Initialize();
}

MatMesh::~MatMesh() = default;

void MatMesh::Initialize()
{
    SetElementType(static_cast<ElementType>(23));
}

} // namespace Tessaline
