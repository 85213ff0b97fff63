#pragma once
// The fuzz targets' own unpacking folders. The program's CreateUniqueTemporaryFolder
// (core/files/TemporaryFolder.h) needs the document registry; the targets link this one
// instead, which makes numbered folders below a root the target chooses.

#include <QtCore/QString>

namespace QorFuzz {

// Folders are made below root (ending with "/") from now on.
void SetTemporaryRoot(const QString& root);

} // namespace QorFuzz
