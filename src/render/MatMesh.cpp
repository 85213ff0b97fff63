#include "render/MatMesh.h"

namespace Tessaline {

MatMesh::MatMesh()
{
    Initialize();
}

MatMesh::~MatMesh() = default;

void MatMesh::Initialize()
{
    SetElementType(ElementType::MatMesh);
}

} // namespace Tessaline
