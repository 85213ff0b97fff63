#include "core/files/FileOperations.h"

#include "core/files/FileChecks.h"
#include "core/files/FileEntry.h"
#include "core/files/FolderOperations.h"
#include "core/files/PathText.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace Tessaline {

namespace {

// The steps before the write shared by both buffer kinds; the open stream or null.
FILE* OpenForSave(const QString& path)
{
    const QString folder = GetParentFolderPath(path);
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        RecursiveMakeDir(folder);
    if (!IsWritableFilePath(path))
        return nullptr;
    if (DoesEntryExist(path) && !DeleteFile(path))
        return nullptr;
    return OpenFileNoFollow(path, "w");
}

bool SaveBytes(const QString& path, const char* data, size_t size)
{
    if (path.isEmpty())
        return false;
    FILE* stream = OpenForSave(path);
    if (!stream)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, stream) == size;
    const bool clean = !std::ferror(stream);
    // fclose flushes the buffered rest: a full disk may only show here.
    const bool closed = std::fclose(stream) == 0;
    return written && clean && closed;
}

} // namespace

FILE* FileOpen(const QString* path, const char* mode)
{
    if (!path || !mode)
        return nullptr;
    return std::fopen(path->toLocal8Bit().constData(), mode);
}

int UnLink(const QString* path)
{
    if (!path)
        return -1;
    return std::remove(path->toLocal8Bit().constData());
}

bool DeleteFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat status;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return false;
    return ::unlink(name.constData()) == 0;
}

bool RenameFile(const QString& from, const QString& to)
{
    if (!QFile::exists(from))
        return false;
    return QFile::rename(from, to);
}

bool RenameFolder(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir())
        return false;
    return QDir().rename(from, to);
}

bool FileSaveViaQByteArray(QString path, QByteArray* bytes)
{
    if (!bytes)
        return false;
    return SaveBytes(path, bytes->constData(), static_cast<size_t>(bytes->size()));
}

bool FileSaveViaString(QString path, std::string* text)
{
    if (!text)
        return false;
    return SaveBytes(path, text->data(), text->size());
}

} // namespace Tessaline
