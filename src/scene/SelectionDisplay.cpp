#include "scene/SelectionDisplay.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"

#include <cstddef>

namespace Tessaline {

namespace {

using Refresh = void (MainFrameBase::*)();

// The lists whose rows show what is selected or in use.
constexpr Refresh kSelectionPanels[] = {
    &MainFrameBase::UpdateAllButtonHeadStyleListWidgetItemStatus,
    &MainFrameBase::UpdateAllButtonHoleStyleListWidgetItemStatus,
    &MainFrameBase::RenewTopStitchStyleListWidgetStyleSheet,
    &MainFrameBase::UpdateAllFabricListWidgetItemStatus,
};

constexpr Refresh kNewSelectionPanels[] = {
    &MainFrameBase::RenewPuckeringStyleListWidgetStyleSheet,
    &MainFrameBase::UpdateAllGradingRuleTableTreeItemStatus,
};

template <std::size_t N> void Run(MainFrameBase& mainFrame, const Refresh (&refreshes)[N])
{
    for (const Refresh refresh : refreshes)
        (mainFrame.*refresh)();
}

} // namespace

void SelectRecords(const std::vector<SelectedElement>& selection)
{
    for (SelectedElement record : selection)
        record.Select();
}

void ShowSelection(Editor2D* editor, const std::vector<SelectedElement>& selection)
{
    if (editor)
        editor->UpdateSelectionChangedElementListOn3D();
    MainFrameBase* const mainFrame = Library::GetInstance()->GetMainFrameBase();
    if (!mainFrame)
        return;
    Element* const first = selection.empty() ? nullptr : selection.front().GetElement();
    if (first)
        mainFrame->UpdateSelection(first);
    else
        mainFrame->UpdateProperty(nullptr);
}

void RefreshSelectionPanels(MainFrameBase& mainFrame)
{
    Run(mainFrame, kSelectionPanels);
}

void RefreshFirstSelectionPanel(MainFrameBase& mainFrame)
{
    (mainFrame.*kSelectionPanels[0])();
}

void RefreshPanelsOfNewSelection(MainFrameBase& mainFrame)
{
    Run(mainFrame, kNewSelectionPanels);
}

} // namespace Tessaline
