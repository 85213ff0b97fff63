#include "undo/UnReAssignToNewFabric.h"

#include "fabric/Fabric.h"
#include "fabric/FabricShape2D.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReAssignToNewFabric::UnReAssignToNewFabric(
    Editor2D* editor, const FabricLibrary& currentListBefore,
    const std::shared_ptr<Fabric>& newFabric, const std::shared_ptr<Fabric>& currentBefore,
    const std::vector<std::shared_ptr<Fabric>>& fabricsBefore,
    const std::vector<FabricShape2D*>& shapes, const std::vector<SelectedElement>& before,
    const std::vector<SelectedElement>& after)
    : UnReSelection(editor,
                    QCoreApplication::translate("UnReAssignToNewFabric", "Assign to New Fabric"),
                    before, after),
      m_CurrentListBefore(currentListBefore), m_pNewFabric(newFabric),
      m_pCurrentBefore(currentBefore), m_FabricsBefore(fabricsBefore), m_Shapes(shapes)
{
}

UnReAssignToNewFabric::~UnReAssignToNewFabric() = default;

void UnReAssignToNewFabric::Undo(Editor2D* editor)
{
    UnReSelection::Undo(editor);
    for (std::size_t i = 0; i < m_Shapes.size() && i < m_FabricsBefore.size(); ++i)
        m_Shapes[i]->SetFabric(m_FabricsBefore[i]);
    Library* library = Library::GetInstance();
    FabricLibrary& fabrics = library->GetFabricLibrary();
    fabrics.EraseFabric(fabrics.GetIndex(m_pNewFabric)); // kNotFound is ignored
    library->SetCurrentFabricList(m_CurrentListBefore);
    library->SetCurrentFabric(m_pCurrentBefore, false);
    library->UpdateColorWayRelatedFabric();
    library->RenewFabricListWidget(true);
}

void UnReAssignToNewFabric::Redo(Editor2D* editor)
{
    UnReSelection::Redo(editor);
    Library* library = Library::GetInstance();
    library->GetFabricLibrary().push_back(m_pNewFabric);
    FabricLibrary current = m_CurrentListBefore;
    current.push_back(m_pNewFabric);
    library->SetCurrentFabricList(current);
    for (FabricShape2D* shape : m_Shapes)
        shape->SetFabric(m_pNewFabric);
    library->SetCurrentFabric(m_pNewFabric, false);
    library->UpdateColorWayRelatedFabric();
    library->RenewFabricListWidget(true);
}

} // namespace Tessaline
