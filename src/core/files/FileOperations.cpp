#include "core/files/FileOperations.h"

#include "core/files/AtomicFileSave.h"
#include "core/files/FileChecks.h"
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

bool SaveBytes(const QString& path, const char* data, size_t size)
{
    if (path.isEmpty())
        return false;
    const QString folder = GetParentFolderPath(path);
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        RecursiveMakeDir(folder);
    if (!IsWritableFilePath(path))
        return false;
    return AtomicFileSave::Save(path, data, size);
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
