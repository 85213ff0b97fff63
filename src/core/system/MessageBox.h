#pragma once
// Every user-facing message goes through these four functions (one modal dialog each).
// Answers: 0 accept, 1 the second choice, 2 cancel, 3 overwrite, 4 save under another
// name. With message boxes switched off in the registry every call answers 0.

#include "core/system/TSMessageType.h"

#include <QtCore/QSize>
#include <QtCore/QString>

namespace Tessaline {

int ShowMessageBox(const QString& message, QSize size);
int ShowMessageBox(const QString& message, TS_MessageType type, QSize size);
int ShowMessageBox(const QString& message, TS_MessageType type, const QString& key, QSize size);
int ShowMessageBox(const QString& message, TS_MessageType type, QString code, QString reportPath,
                   QSize size);

} // namespace Tessaline
