#pragma once
// Tests on files and folders: existence, emptiness, identity and permissions.
// The permission checks append the reason of a failure, ending with ",", to the
// caller's log; they never replace earlier text.

#include <QtCore/QString>

class QFileInfo;
class QStringList;

namespace Tessaline {

class TSFileInfo;

// True for a non-empty path that exists and is a file.
bool DoesFileExist(const QString& path);
// True when the file exists and is not empty.
bool IsValidFile(const QString& path);
// False for an existing file of more than 0 bytes. Otherwise tells the user that the
// file is corrupted (empty) or the path invalid (missing) and returns true.
bool IsInvalidFile(const QString& path);
// True for a non-empty path that names an existing folder.
bool IsValidFolderPath(const QString& path);
bool ExistFolder(const QString& path);

// True when fileInfo exists and has the name, size and modification time remembered.
bool IsSameFile(const TSFileInfo& info, const QFileInfo& fileInfo);
// The index of the first path with the remembered file's name; paths.size() when none.
int GetFileIndex(const TSFileInfo& info, const QStringList& paths);

// Twelve characters, r/w/x or "-", for owner, user, group and others (read, write,
// execute each), in the order of QFile::Permission.
QString GetPermissions(const QString& path);

// Writes, reads back and removes folder + "checkpermissions.txt" (folder ends with "/").
// The probe is never opened through a symbolic link of that name.
bool CheckReadWritePermissions(QString& folder, QString* log);
// An existing file: its folder exists and both are writable. A new file: its folder
// passes CheckReadWritePermissions. False for an empty path or one without a folder part.
bool IsWritableFilePath(const QString& path);
// CheckReadWritePermissions on the folder part, whether or not the file exists.
bool IsWritableFilePath2(const QString& path);
// Whether the file can be opened for reading; notes its steps in log.
bool IsReadableFilePath(QString path, QString& log);

} // namespace Tessaline
