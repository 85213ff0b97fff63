#include "undo/UnReDeleteFabricList.h"

#include "fabric/Fabric.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReDeleteFabricList::UnReDeleteFabricList(Editor2D* editor, const FabricLibrary& fabrics,
                                           const std::vector<bool>& shownBefore,
                                           const std::vector<SelectedElement>& before,
                                           const std::vector<SelectedElement>& after)
    : UnReSelection(editor, QCoreApplication::translate("UnReDeleteFabricList", "Delete Fabric"),
                    before, after),
      m_Fabrics(fabrics), m_ShownBefore(shownBefore)
{
}

UnReDeleteFabricList::~UnReDeleteFabricList() = default;

void UnReDeleteFabricList::Apply(bool undo)
{
    for (std::size_t i = 0; i < m_Fabrics.size(); ++i) {
        if (!m_Fabrics[i])
            continue;
        const bool shown = undo && i < m_ShownBefore.size() && m_ShownBefore[i];
        m_Fabrics[i]->SetShowStatusOnListWidget(shown);
    }
    Library* library = Library::GetInstance();
    library->UpdateColorWayRelatedFabric();
    library->RenewFabricListWidget(true);
}

void UnReDeleteFabricList::Undo(Editor2D* editor)
{
    UnReSelection::Undo(editor);
    Apply(true);
}

void UnReDeleteFabricList::Redo(Editor2D* editor)
{
    UnReSelection::Redo(editor);
    Apply(false);
}

} // namespace Tessaline
