#include "undo/UnReSetCurrentCoordination.h"

#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReSetCurrentCoordination::UnReSetCurrentCoordination(Editor2D* editor, unsigned int previousIndex)
    : UnReFunctionCloth(editor,
                        QCoreApplication::translate("UnReSetCurrentCoordination", "Colorway")),
      m_Index(previousIndex)
{
}

UnReSetCurrentCoordination::~UnReSetCurrentCoordination() = default;

void UnReSetCurrentCoordination::Swap()
{
    Library* library = Library::GetInstance();
    const unsigned int current = library->GetCurrentCoordinationIndex();
    if (library->SetCurrentCoordination(m_Index, false, true))
        m_Index = current;
}

void UnReSetCurrentCoordination::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    Swap();
}

void UnReSetCurrentCoordination::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    Swap();
}

} // namespace Tessaline
