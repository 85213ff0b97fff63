#include "render/ButtonHeadMatMesh.h"

namespace Tessaline {

ButtonHeadMatMesh::ButtonHeadMatMesh(MatShape* shape, ButtonHead* head, IndexedMesh* mesh,
                                     Material* material)
    : MatMesh(shape, mesh, material)
{
    Initialize();
    SetButtonHead(head);
}

void ButtonHeadMatMesh::Initialize()
{
    SetType(MATMESH_BUTTON_HEAD);
    m_ButtonHead = nullptr;
}

} // namespace Tessaline
