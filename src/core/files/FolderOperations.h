#pragma once
// Folder trees: creating, emptying, removing, copying and listing them.
//
// Symbolic links inside a tree are entries of the tree, never followed: listings do not
// descend into them, removal removes the link and leaves its target, and copies recreate
// a link that does not lead to a file as a link with the same target text (a link to a
// file is copied as the file's content).

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

// Where a recursive listing puts each folder. Any other value lists the files (and
// links) of the folder only, without descending.
enum GetFileListFlags : int {
    FolderAfterContents = 0,         // every folder after everything inside it (deletion order)
    FolderBeforeContents = 0x2000000 // every folder before its contents
};

// Walks up from path and appends every missing folder, innermost first, until it meets
// an existing one, an empty path, "/", a root folder or a path that is its own parent.
void CheckNotExistParentFolder(QString& path, QStringList& missing);
// Creates the folder with all missing parents; whether it exists afterwards.
bool CreateFolder(const QString& path);
// Removes the folder with its contents if it exists (a link to a folder: the link only),
// then creates that one folder, whose parent must exist. Leaves an empty folder.
bool MakeDir(const QString& path);
// Makes the missing folders of path from the outermost in. Nothing for an empty path,
// "/" or a path without "/". Always true.
bool RecursiveMakeDir(const QString& path);
// Removes the folder and everything in it; a link to a folder (also as path itself) is
// removed as a link. False for an empty path or one that is not a folder, and when any
// removal fails; a failure does not stop the others.
bool RecursiveRemoveDir(const QString& path);
// Copies a file, or a folder with everything in it (hidden and system entries too).
// The folder `from` itself is followed when it is a link. False when `to` is a root
// folder; stops at the first failure. A file copy fails when `to` exists.
bool CopyRecursively(const QString& from, const QString& to);
// Copies the non-hidden files and the sub-folders of `from` into the existing folder
// `to`. An existing target is replaced when replace is true, else left as it is.
// False at the first failed copy, removal or folder creation.
bool copy_dir_recursive(QString from, QString to, bool replace);

// Appends the entries below the absolute folder (files, folders, hidden and system
// entries; by name ignoring case) as folder + "/" + name, folders placed by flags.
// The caller's list is not cleared. Returns true.
bool GetRecursiveFileList(QString folder, QStringList& list, GetFileListFlags flags);
// The files of the absolute folder matching the name filters, as folder + "/" + name.
QStringList GetFileList(QString folder, const QStringList& nameFilters);
// The absolute paths of the files of the folder matching the name filters.
QStringList GetFileListWithExtension(const QString& folder, const QStringList& nameFilters);

} // namespace Tessaline
