#include "undo/UnReAddCoordination.h"

#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReAddCoordination::UnReAddCoordination(Editor2D* editor, const ColorWay& colourwaysBefore,
                                         unsigned int previousIndex,
                                         const Coordination& coordination,
                                         const std::vector<SelectedElement>& before,
                                         const std::vector<SelectedElement>& after)
    : UnReSelection(editor, QCoreApplication::translate("UnReAddCoordination", "Add Colorway"),
                    before, after),
      m_ColorWayBefore(colourwaysBefore), m_PreviousIndex(previousIndex),
      m_Coordination(coordination)
{
}

UnReAddCoordination::~UnReAddCoordination() = default;

void UnReAddCoordination::Undo(Editor2D* editor)
{
    UnReSelection::Undo(editor);
    Library* library = Library::GetInstance();
    library->EraseCoordination(m_Coordination.GetIndex());
    library->GetColorWay() = m_ColorWayBefore;
    library->SetCurrentCoordination(m_PreviousIndex, false, true);
    library->UpdateColorWay(true);
}

void UnReAddCoordination::Redo(Editor2D* editor)
{
    UnReSelection::Redo(editor);
    Library* library = Library::GetInstance();
    const unsigned int index = m_Coordination.GetIndex();
    library->GetColorWay().InsertCoordination(index, m_Coordination);
    library->InsertCoordination(index, m_Coordination);
    library->SetCurrentCoordination(index, false, true);
    library->UpdateColorWay(true);
}

} // namespace Tessaline
