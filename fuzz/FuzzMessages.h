#pragma once
// The fuzz targets' own message road. The program's message boxes and error reports
// (core/system/MessageBox.h, core/system/Assertion.h) need the document registry and show dialogs;
// the targets link these stand-ins instead, which only count what would have been shown.

namespace QorFuzz {

// Message boxes and error reports since the last reset.
int ShownMessageCount();
void ResetShownMessages();

} // namespace QorFuzz
