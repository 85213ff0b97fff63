#pragma once
// Connecting and disconnecting a Qt signal in one call, for code that switches a link on
// and off with a flag.

class QObject;

namespace Tessaline {

// connect true: QObject::connect of the four with the automatic connection type;
// otherwise QObject::disconnect of the four. signal and slot are the texts of the
// toolkit's SIGNAL and SLOT macros. Returns the toolkit's answer.
bool TSConnectSingnalSlot(const QObject* sender, const char* signal, const QObject* receiver,
                          const char* slot, bool connect);

} // namespace Tessaline
