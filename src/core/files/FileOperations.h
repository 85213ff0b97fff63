#pragma once
// Single files: opening, removing, renaming and saving a buffer.

#include <QtCore/QString>

#include <cstdio>
#include <string>

class QByteArray;

namespace Tessaline {

// fopen on the path in the local 8-bit encoding; null on failure or a null argument.
FILE* FileOpen(const QString* path, const char* mode);
// remove() on the path in the local 8-bit encoding: 0 on success, -1 for a null path.
int UnLink(const QString* path);

// Removes the file entry itself: a symbolic link is removed as a link, never followed,
// and no permission is changed (removal needs only the folder's write right). False for
// an empty path, a missing entry, a folder, or when the removal fails.
bool DeleteFile(const QString& path);
// False when `from` does not exist; else QFile::rename.
bool RenameFile(const QString& from, const QString& to);
// False when the folder `from` does not exist; else QDir::rename.
bool RenameFolder(const QString& from, const QString& to);

// Write the whole buffer to the file at path: its missing parent folders are made, the
// path must be writable (IsWritableFilePath), and the file is replaced whole or not at
// all (AtomicFileSave; a link, device or folder there is refused). False for an empty
// path, a null buffer, or when any step fails; the old file then stays as it was.
bool FileSaveViaQByteArray(QString path, QByteArray* bytes);
bool FileSaveViaString(QString path, std::string* text);

} // namespace Tessaline
