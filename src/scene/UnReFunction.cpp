#include "scene/UnReFunction.h"

#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>

#include <typeinfo>

namespace Tessaline {

namespace {

// Play modes in which every command without a recorded menu action is an "Edit".
constexpr int kPlayModeSimulation = 1;
constexpr int kPlayModePlacementOnFabric = 3;
constexpr int kPlayModeUVEditor = 8;

} // namespace

UnReFunction::UnReFunction(Editor2D* /*editor*/, UnReType kind, const QString& name)
    : m_UnReType(kind)
{
    Library* const library = Library::GetInstance();
    m_PlayMode = library->GetPlayMode();

    if (QAction* const recent = library->GetRecentAction()) {
        m_pAction = recent;
        m_Name = recent->iconText();
        // The recorded action names this command only.
        library->InitRecentAction();
        m_Icon = recent->icon();
        if (m_Icon.isNull() && m_PlayMode == kPlayModeSimulation) {
            if (QAction* const tool = library->GetToolAction())
                m_Icon = tool->icon();
        }
        return;
    }
    if (m_PlayMode == kPlayModePlacementOnFabric || m_PlayMode == kPlayModeUVEditor) {
        m_Name = QCoreApplication::translate("UnReFunction", "Edit");
        return;
    }
    m_Name = name;
    m_pAction = library->GetToolAction();
    if (!m_pAction)
        return;
    m_Icon = m_pAction->icon();
    if (name.isEmpty())
        m_Name = m_pAction->iconText();
}

UnReFunction::~UnReFunction() = default;

void UnReFunction::Undo(Editor2D* /*editor*/) {}

void UnReFunction::Redo(Editor2D* /*editor*/) {}

ModificationMode UnReFunction::GetModifMode()
{
    return 0;
}

ModificationMode UnReFunction::UpdateModifMode()
{
    return GetModifMode();
}

bool UnReFunction::CanRestoreState()
{
    return true;
}

void UnReFunction::SaveLogFile(FILE* file)
{
    if (!file)
        return;
    std::fprintf(file, "O %s\n", typeid(*this).name());
}

} // namespace Tessaline
