#include "render/MatMesh.h"

#include "material/Material.h"

namespace Tessaline {

MatMesh::MatMesh()
{
    Initialize();
}

MatMesh::~MatMesh()
{
    if (m_Material)
        m_Material->MinusRefer();
}

void MatMesh::Initialize()
{
    SetElementType(ElementType::MatMesh);
}

} // namespace Tessaline
