#include "core/files/FolderOperations.h"

#include "core/files/FileEntry.h"
#include "core/files/FileOperations.h"
#include "core/files/PathText.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Tessaline {

namespace {

constexpr QDir::Filters kEveryEntry =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// folder + "/" + name, without doubling the "/" of the root folder.
QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// The path without trailing "/" (a trailing "/" makes the system resolve a link).
QString WithoutTrailingSlash(const QString& path)
{
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// A real folder, not a link to one.
bool IsTreeFolder(const QString& path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isDir();
}

// A link that does not lead to a file: recreated as a link when copied.
bool IsLinkToCopyAsLink(const QString& path)
{
    return IsSymbolicLinkEntry(path) && !QFileInfo(path).isFile();
}

bool CopyTree(const QString& from, const QString& to);

// One entry inside a tree being copied: links are not followed into folders.
bool CopyTreeEntry(const QString& from, const QString& to)
{
    if (IsLinkToCopyAsLink(from))
        return CopySymbolicLink(from, to);
    if (QFileInfo(from).isDir())
        return CopyTree(from, to);
    return QFile::copy(from, to);
}

bool CopyTree(const QString& from, const QString& to)
{
    if (!CreateFolder(to))
        return false;
    const QStringList names = QDir(from).entryList(kEveryEntry);
    for (const QString& name : names) {
        if (!CopyTreeEntry(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

enum class TargetAction { Copy, Keep, Fail };

// The replace rule for one target: copy onto a free place, keep an existing target, or
// remove it first (a failed removal fails the copy).
TargetAction PrepareTarget(const QString& target, bool exists, bool replace)
{
    if (!exists)
        return TargetAction::Copy;
    if (!replace)
        return TargetAction::Keep;
    return DeleteFile(target) ? TargetAction::Copy : TargetAction::Fail;
}

} // namespace

void CheckNotExistParentFolder(QString& path, QStringList& missing)
{
    QString folder = path;
    while (!folder.isEmpty() && folder != QLatin1String("/") && !QFileInfo(folder).isDir() &&
           !QDir(folder).isRoot()) {
        missing.append(folder);
        const QString parent = GetParentFolderPath(folder);
        if (parent == folder)
            break;
        folder = parent;
    }
}

bool CreateFolder(const QString& path)
{
    QString folder = path;
    QStringList missing;
    CheckNotExistParentFolder(folder, missing);
    for (int i = missing.size() - 1; i >= 0; --i)
        QDir().mkdir(missing[i]);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool MakeDir(const QString& path)
{
    const QString folder = WithoutTrailingSlash(path);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        RecursiveRemoveDir(folder);
    return !path.isEmpty() && QDir().mkdir(path);
}

bool RecursiveMakeDir(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String("/") || !path.contains(QLatin1Char('/')))
        return true;
    if (!QFileInfo(path).isDir()) {
        RecursiveMakeDir(GetParentFolderPath(path));
        MakeDir(path);
    }
    return true;
}

bool RecursiveRemoveDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = WithoutTrailingSlash(path);
    if (!QFileInfo(folder).isDir())
        return false;
    if (IsSymbolicLinkEntry(folder))
        return DeleteFile(folder);

    QStringList entries;
    GetRecursiveFileList(folder, entries, FolderAfterContents);
    entries.append(folder);
    bool removedAll = true;
    for (const QString& entry : entries) {
        const bool removed = IsTreeFolder(entry) ? QDir().rmdir(entry) : DeleteFile(entry);
        removedAll = removed && removedAll;
    }
    return removedAll;
}

bool CopyRecursively(const QString& from, const QString& to)
{
    if (QDir(to).isRoot())
        return false;
    if (QFileInfo(from).isDir())
        return CopyTree(from, to);
    return QFile::copy(from, to);
}

bool copy_dir_recursive(QString from, QString to, bool replace)
{
    if (!QFileInfo(to).isDir())
        return false;
    from += QDir::separator();
    to += QDir::separator();
    const QDir source(from);

    const QStringList files = source.entryList(QDir::Files);
    for (const QString& name : files) {
        const QString target = to + name;
        const TargetAction action = PrepareTarget(target, QFile::exists(target), replace);
        if (action == TargetAction::Fail)
            return false;
        if (action == TargetAction::Copy && !QFile::copy(from + name, target))
            return false;
    }

    const QStringList folders = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : folders) {
        const QString sourceFolder = from + name;
        const QString target = to + name;
        if (IsLinkToCopyAsLink(sourceFolder)) {
            const TargetAction action = PrepareTarget(target, DoesEntryExist(target), replace);
            if (action == TargetAction::Fail)
                return false;
            if (action == TargetAction::Copy && !CopySymbolicLink(sourceFolder, target))
                return false;
            continue;
        }
        if (!QDir().mkpath(target) || !copy_dir_recursive(sourceFolder, target, replace))
            return false;
    }
    return true;
}

bool GetRecursiveFileList(QString folder, QStringList& list, GetFileListFlags flags)
{
    const QString absolute = QDir(folder).absolutePath();
    const QStringList names = QDir(absolute).entryList(kEveryEntry, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString path = JoinPath(absolute, name);
        if (!IsTreeFolder(path)) {
            list.append(path);
            continue;
        }
        if (flags == FolderBeforeContents) {
            list.append(path);
            GetRecursiveFileList(path + QLatin1Char('/'), list, flags);
        } else if (flags == FolderAfterContents) {
            GetRecursiveFileList(path + QLatin1Char('/'), list, flags);
            list.append(path);
        }
    }
    return true;
}

QStringList GetFileList(QString folder, const QStringList& nameFilters)
{
    const QString absolute = QDir(folder).absolutePath();
    QDir dir(absolute);
    dir.setNameFilters(nameFilters);
    QStringList files;
    const QStringList names = dir.entryList();
    for (const QString& name : names) {
        const QString path = JoinPath(absolute, name);
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

QStringList GetFileListWithExtension(const QString& folder, const QStringList& nameFilters)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(nameFilters, QDir::Files);
    for (const QFileInfo& entry : entries)
        files.append(entry.absoluteFilePath());
    return files;
}

} // namespace Tessaline
