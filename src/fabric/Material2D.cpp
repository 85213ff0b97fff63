#include "fabric/Material2D.h"

#include "material/FaceMaterial.h"

namespace Tessaline {

Material2D::Material2D()
{
    m_Faces[MATERIAL_FACE_FRONT] = std::make_unique<FaceMaterial>();
}

Material2D::~Material2D() = default;

void Material2D::Copy(const Material2D* source, bool)
{
    if (!source || source == this)
        return;
    for (int face = 0; face < kFaceCount; ++face) {
        const FaceMaterial* from = source->m_Faces[face].get();
        if (!from) {
            if (face != MATERIAL_FACE_FRONT)
                m_Faces[face].reset();
            continue;
        }
        if (!m_Faces[face])
            m_Faces[face] = std::make_unique<FaceMaterial>();
        const QString name = m_Faces[face]->GetName();
        static_cast<Material&>(*m_Faces[face]) = *from;
        m_Faces[face]->SetName(name);
    }
}

void Material2D::CopyMaterialName(const Material2D* source)
{
    if (!source)
        return;
    for (int face = 0; face < kFaceCount; ++face) {
        if (m_Faces[face] && source->m_Faces[face])
            m_Faces[face]->SetName(source->m_Faces[face]->GetName());
    }
}

FaceMaterial* Material2D::GetFaceMaterial(const MaterialFaceType& face) const
{
    if (face < 0 || face >= kFaceCount)
        return nullptr;
    return m_Faces[face].get();
}

FaceMaterial* Material2D::CreateFaceMaterial(const MaterialFaceType& face)
{
    if (face < 0 || face >= kFaceCount)
        return nullptr;
    if (!m_Faces[face]) {
        m_Faces[face] = std::make_unique<FaceMaterial>();
        static_cast<Material&>(*m_Faces[face]) = *m_Faces[MATERIAL_FACE_FRONT];
    }
    return m_Faces[face].get();
}

} // namespace Tessaline
