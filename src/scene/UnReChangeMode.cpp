#include "scene/UnReChangeMode.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/SelectionDisplay.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

// Indexed by play mode; null where a mode has no name.
constexpr const char* kPlayModeNames[] = {
    "animation",           // 0
    "simulation",          // 1
    "sketch",              // 2
    "placement_on_fabric", // 3
    "colorway",            // 4
    nullptr,               // 5
    "modular_design",      // 6
    nullptr,               // 7
    "uv_editor",           // 8
    "brush",               // 9
};

constexpr unsigned int kPlayModeCount = sizeof(kPlayModeNames) / sizeof(kPlayModeNames[0]);

} // namespace

UnReChangeMode::UnReChangeMode(Editor2D* editor, unsigned int playMode,
                               const std::vector<SelectedElement>& before,
                               const std::vector<SelectedElement>& after)
    : UnReFunctionCloth(editor, QCoreApplication::translate("UnReChangeMode", "Switch Mode")),
      m_uiPlayMode(playMode), m_Before(before), m_After(after)
{
}

UnReChangeMode::~UnReChangeMode() = default;

QString UnReChangeMode::GetPlayModeName(unsigned int playMode)
{
    if (playMode >= kPlayModeCount || !kPlayModeNames[playMode])
        return QString();
    return QString::fromLatin1(kPlayModeNames[playMode]);
}

void UnReChangeMode::Undo(Editor2D* editor)
{
    Switch(editor, m_Before);
}

void UnReChangeMode::Redo(Editor2D* editor)
{
    Switch(editor, m_After);
}

void UnReChangeMode::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeMode::Switch(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    Library* const library = Library::GetInstance();
    const unsigned int leaving = static_cast<unsigned int>(library->GetPlayMode());
    MainFrameBase* const mainFrame = editor ? editor->GetMainFrame() : nullptr;
    if (mainFrame)
        mainFrame->TitleBarToolButtonClicked(GetPlayModeName(m_uiPlayMode), false);
    m_uiPlayMode = leaving;

    // Added to what the switch left selected: the registry's selection is not cleared.
    SelectRecords(selection);
    if (mainFrame) {
        Element* const first = selection.empty() ? nullptr : selection.front().GetElement();
        mainFrame->UpdateProperty(first);
        RefreshFirstSelectionPanel(*mainFrame);
        RefreshSelectionPanels(*mainFrame);
    }
    library->RefreshRenderers();
}

} // namespace Tessaline
