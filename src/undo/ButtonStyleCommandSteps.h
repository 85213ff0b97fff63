#pragma once
// The steps the button style commands share: the redraw of the 3D view, the selection
// they put back, the property panel of that selection and the renewal of the style list
// widgets of the kinds they recorded.

#include <vector>

namespace Tessaline {

class Editor2D;
class SelectedElement;

namespace ButtonStyleCommandSteps {

// The 3D view of the main frame of the editor repaints; nothing without either.
void RedrawView3D(Editor2D* editor);
// Clears the registry's selection and selects the records in order.
void RestoreSelection(const std::vector<SelectedElement>& selection);
// Shows the first record's element (no element for an empty selection) on the editor's
// main frame; nothing without editor or main frame.
void RefreshProperty(Editor2D* editor, const std::vector<SelectedElement>& selection);
// Renews the editor's main frame's head list when heads were recorded and its hole list
// when holes were recorded.
void RenewListWidgets(Editor2D* editor, bool heads, bool holes);

} // namespace ButtonStyleCommandSteps

} // namespace Tessaline
