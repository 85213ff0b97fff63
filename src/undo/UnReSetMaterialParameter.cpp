#include "undo/UnReSetMaterialParameter.h"

#include "fabric/Fabric.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReSetMaterialParameter::UnReSetMaterialParameter(Editor2D* editor,
                                                   const std::vector<Material*>& materials,
                                                   const std::vector<Material>& before,
                                                   ModificationMode mode)
    : UnReFunctionCloth(editor,
                        QCoreApplication::translate("UnReSetMaterialParameter", "Material")),
      m_Materials(materials), m_Before(before), m_ModifMode(mode)
{
    for (Material* material : m_Materials)
        m_After.push_back(material->GetMaterialByVal());
}

UnReSetMaterialParameter::~UnReSetMaterialParameter()
{
    m_Before.clear();
    m_After.clear();
    if (Library::HasInstance())
        Library::GetInstance()->ClearDanglingAllTextureRelated();
}

void UnReSetMaterialParameter::Apply(const std::vector<Material>& values)
{
    for (std::size_t i = 0; i < m_Materials.size() && i < values.size(); ++i) {
        // The values go into a material others hold: assignment would reset its reference
        // count, so the name and the count it had are kept.
        const QString name = m_Materials[i]->GetName();
        const unsigned int references = m_Materials[i]->GetReferCount();
        *m_Materials[i] = values[i];
        m_Materials[i]->SetName(name);
        for (unsigned int k = 0; k < references; ++k)
            m_Materials[i]->PlusRefer();
    }
    for (const std::shared_ptr<Fabric>& fabric : Library::GetInstance()->GetFabricLibrary()) {
        if (fabric)
            fabric->UpdateThumbnailImage();
    }
}

void UnReSetMaterialParameter::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    Apply(m_Before);
}

void UnReSetMaterialParameter::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    Apply(m_After);
}

} // namespace Tessaline
