#pragma once
// The fuzz targets' own unpacking folders. The program's temporary folders
// (core/files/TemporaryFolder.h) need the document registry; the targets link these
// instead, which number folders below a root the target chooses.

#include <QtCore/QString>

namespace QorFuzz {

// Folders are made below root (ending with "/") from now on.
void SetTemporaryRoot(const QString& root);

} // namespace QorFuzz
