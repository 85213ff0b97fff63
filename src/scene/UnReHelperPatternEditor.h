#pragma once
// The undo helpers that act on the registry's pattern editor: starting its operation over
// after an undo or redo, and marking every pattern for the coming synchronisation.

#include "scene/UnReFunction.h"

namespace Tessaline {

// The registry's pattern editor abandons its running operation; a pattern editor must
// exist.
void StartOverOperation();
// Every pattern of the registry's pattern editor, with its linked and instance copies, is
// raised to the level (a lower level is never set); nothing without a pattern editor.
void UpdateModifForAllPatterns(ModificationMode mode);

} // namespace Tessaline
