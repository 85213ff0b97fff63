#include "core/files/FileEntry.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessaline {

namespace {

bool StatEntry(const QString& path, struct stat& status)
{
    if (path.isEmpty())
        return false;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// The open flags of an fopen mode this file supports, or -1.
int OpenFlagsOfMode(const char* mode)
{
    if (!mode)
        return -1;
    if (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0)
        return O_RDONLY;
    if (std::strcmp(mode, "w") == 0 || std::strcmp(mode, "wb") == 0)
        return O_WRONLY | O_CREAT | O_TRUNC;
    return -1;
}

} // namespace

bool DoesEntryExist(const QString& path)
{
    struct stat status;
    return StatEntry(path, status);
}

bool IsSymbolicLinkEntry(const QString& path)
{
    struct stat status;
    return StatEntry(path, status) && S_ISLNK(status.st_mode);
}

bool CopySymbolicLink(const QString& from, const QString& to)
{
    struct stat status;
    if (!StatEntry(from, status) || !S_ISLNK(status.st_mode) || to.isEmpty())
        return false;
    const QByteArray source = QFile::encodeName(from);
    // The size lstat reports may be stale or 0 for some file systems: grow until it fits.
    std::vector<char> target(status.st_size > 0 ? status.st_size + 1 : 256);
    while (true) {
        const ssize_t length = ::readlink(source.constData(), target.data(), target.size());
        if (length < 0)
            return false;
        if (static_cast<size_t>(length) < target.size()) {
            target[length] = '\0';
            break;
        }
        target.resize(target.size() * 2);
    }
    return ::symlink(target.data(), QFile::encodeName(to).constData()) == 0;
}

FILE* OpenFileNoFollow(const QString& path, const char* mode)
{
    const int flags = OpenFlagsOfMode(mode);
    if (flags < 0 || path.isEmpty())
        return nullptr;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    FILE* stream = ::fdopen(descriptor, mode);
    if (!stream)
        ::close(descriptor);
    return stream;
}

} // namespace Tessaline
