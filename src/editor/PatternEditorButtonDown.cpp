// The press in the pattern window: what a mouse press means in each edit mode.

#include "editor/PatternEditor.h"

#include "core/ui/MouseBindings.h"

namespace Tessaline {

bool PatternEditor::IsAltMine()
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    return IsMouseLeftDownWithAlt() && (mode == EDIT_PATTERN || mode == EDIT_CURVE_POINT) &&
           (GetPickedShape() || GetHoverShape());
}

} // namespace Tessaline
