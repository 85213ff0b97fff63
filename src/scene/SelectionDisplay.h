#pragma once
// How the selection and mode commands show a selection they put back: the selection
// itself, the 3D view's picked items and property panel that follow it, and the main
// frame's refreshes of the panels that mark selected items, run in a fixed order.

#include <vector>

namespace Tessaline {

class Editor2D;
class MainFrameBase;
class SelectedElement;

// Applies every record, in order; stale records are skipped.
void SelectRecords(const std::vector<SelectedElement>& selection);
// The editor tells the 3D view what changed its selection, and the registry's main frame
// shows the first record's element (clears the panel for an empty selection or a first
// element that no longer exists). Each step is skipped without its editor or main frame.
void ShowSelection(Editor2D* editor, const std::vector<SelectedElement>& selection);

// The four selection-panel refreshes, in their order.
void RefreshSelectionPanels(MainFrameBase& mainFrame);
// The first of the four alone.
void RefreshFirstSelectionPanel(MainFrameBase& mainFrame);
// The two further refreshes that follow the four when a selection command is made.
void RefreshPanelsOfNewSelection(MainFrameBase& mainFrame);

} // namespace Tessaline
