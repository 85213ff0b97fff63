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
    for (std::size_t i = 0; i < m_Materials.size() && i < values.size(); ++i)
        m_Materials[i]->TakeValues(values[i]);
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
