#include "undo/UnReSetCurrentFabric.h"

#include "fabric/Fabric.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

UnReSetCurrentFabric::UnReSetCurrentFabric(Editor2D* editor, const std::shared_ptr<Fabric>& before)
    : UnReFunctionCloth(editor, QCoreApplication::translate("UnReSetCurrentFabric", "Fabric")),
      m_pFabric(before)
{
}

UnReSetCurrentFabric::~UnReSetCurrentFabric() = default;

void UnReSetCurrentFabric::Swap()
{
    Library* library = Library::GetInstance();
    std::shared_ptr<Fabric> current = library->GetCurrentFabric();
    library->SetCurrentFabric(m_pFabric, false);
    m_pFabric = current;
}

void UnReSetCurrentFabric::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    Swap();
}

void UnReSetCurrentFabric::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    Swap();
}

} // namespace Tessaline
