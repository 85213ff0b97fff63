#include "undo/FabricReassignment.h"

#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "material/MaterialFaceType.h"
#include "registry/Library.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"

#include <utility>

namespace Tessaline {

namespace {

constexpr MaterialFaceType kFabricFaces[] = {MATERIAL_FACE_FRONT, MATERIAL_FACE_BACK,
                                             MATERIAL_FACE_SIDE};

} // namespace

FabricReassignment::FabricReassignment(const std::vector<unsigned int>& oldIndices,
                                       const std::vector<unsigned int>& newIndices,
                                       const std::vector<FabricShape2D*>& shapes)
    : m_OldIndices(oldIndices), m_NewIndices(newIndices), m_Shapes(shapes)
{
}

void FabricReassignment::Exchange()
{
    std::swap(m_OldIndices, m_NewIndices);
    Library* library = Library::GetInstance();
    for (std::size_t i = 0; i < m_Shapes.size() && i < m_NewIndices.size(); ++i) {
        // kNotFound becomes -1, which the registry answers with no fabric.
        const std::shared_ptr<Fabric> fabric = library->GetFabric(int(m_NewIndices[i]));
        if (!fabric || !m_Shapes[i])
            continue;
        m_Shapes[i]->SetFabric(fabric);
        RefreshFaces(m_Shapes[i]);
    }
}

void FabricReassignment::RefreshFaces(FabricShape2D* shape)
{
    if (!shape)
        return;
    for (const MaterialFaceType face : kFabricFaces) {
        shape->UpdateNormalizedTextureCoord(face);
        MatShape* render = shape->GetMatShape();
        MatMesh* mesh = render ? render->GetRealMatMesh(face) : nullptr;
        if (!mesh)
            continue;
        mesh->SetMaterial(shape->GetMaterial(face));
        shape->UpdateTexCoordOnMatMesh(face);
    }
}

} // namespace Tessaline
