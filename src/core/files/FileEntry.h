#pragma once
// Directory entries as themselves: these helpers never follow a symbolic link named by
// the last part of the path. The path functions use them so that removing, replacing
// or probing an entry cannot act on what a link points to.

#include <QtCore/QString>

#include <cstdio>

namespace Tessaline {

// Whether an entry of that name exists, a dangling link included.
bool DoesEntryExist(const QString& path);
// Whether the entry is a symbolic link (dangling or not).
bool IsSymbolicLinkEntry(const QString& path);
// Creates at `to` a symbolic link with the same target text as the link `from`.
// False when `from` is not a link or `to` exists.
bool CopySymbolicLink(const QString& from, const QString& to);
// fopen for mode "r", "rb", "w" or "wb" that refuses a symbolic link as the file
// itself; "w" creates or truncates. Null on failure or for another mode.
FILE* OpenFileNoFollow(const QString& path, const char* mode);

} // namespace Tessaline
