#include "undo/UnReAddFabric.h"

#include "fabric/Fabric.h"
#include "registry/Library.h"

namespace Tessaline {

UnReAddFabric::UnReAddFabric(Editor2D* editor, const QString& name,
                             const FabricLibrary& currentListBefore, const FabricLibrary& added,
                             const std::shared_ptr<Fabric>& currentBefore,
                             const std::vector<SelectedElement>& before,
                             const std::vector<SelectedElement>& after)
    : UnReSelection(editor, name, before, after), m_CurrentListBefore(currentListBefore),
      m_Added(added), m_pCurrentBefore(currentBefore)
{
}

UnReAddFabric::~UnReAddFabric() = default;

void UnReAddFabric::Undo(Editor2D* editor)
{
    UnReSelection::Undo(editor);
    Library* library = Library::GetInstance();
    FabricLibrary& fabrics = library->GetFabricLibrary();
    // A fabric no longer in the library gives kNotFound, which EraseFabric ignores.
    for (auto it = m_Added.rbegin(); it != m_Added.rend(); ++it)
        fabrics.EraseFabric(fabrics.GetIndex(*it));
    library->SetCurrentFabricList(m_CurrentListBefore);
    library->SetCurrentFabric(m_pCurrentBefore, false);
    library->UpdateColorWayRelatedFabric();
    library->RenewFabricListWidget(true);
}

void UnReAddFabric::Redo(Editor2D* editor)
{
    UnReSelection::Redo(editor);
    Library* library = Library::GetInstance();
    FabricLibrary current;
    library->GetCurrentFabricList(current);
    for (const std::shared_ptr<Fabric>& fabric : m_Added) {
        library->GetFabricLibrary().push_back(fabric);
        current.push_back(fabric);
    }
    library->SetCurrentFabricList(current);
    if (!m_Added.empty())
        library->SetCurrentFabric(m_Added.back(), false);
    library->UpdateColorWayRelatedFabric();
    library->RenewFabricListWidget(true);
}

} // namespace Tessaline
