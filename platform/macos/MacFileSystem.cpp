#include "macos/MacFileSystem.h"

#include <QtCore/QDebug>

#include <cstring>
#include <fts.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr qint64 kBytesPerGibibyte = qint64(1) << 30;

bool HasAccess(const char* path, int mode)
{
    return path && *path && ::access(path, mode) == 0;
}

const char* PrintablePath(const char* path)
{
    return path ? path : "";
}

// The relative path of a tree entry below the walked folder, for the log.
const char* RelativeEntryPath(const FTSENT* entry, std::size_t folderLength)
{
    const char* relative = entry->fts_path + folderLength;
    while (*relative == '/')
        ++relative;
    return relative;
}

} // namespace

bool IsReadablePathOnMac(const char* path)
{
    const bool readable = HasAccess(path, R_OK);
    qDebug("%s %s", readable ? "readable!" : "not readable!", PrintablePath(path));
    return readable;
}

bool IsWritablePathOnMac(const char* path)
{
    const bool writable = HasAccess(path, W_OK);
    qDebug("%s %s", writable ? "writable!" : "not writable!", PrintablePath(path));
    return writable;
}

bool IsReadableWritablePathOnMac(const char* path)
{
    // Indexed by [readable][writable].
    static constexpr const char* kVerdicts[2][2] = {
        {"not readable & not writable!", "not readable & writable!"},
        {"readable & not writable!", "readable & writable!"}};
    qDebug("%s", PrintablePath(path));
    const bool readable = HasAccess(path, R_OK);
    const bool writable = HasAccess(path, W_OK);
    qDebug("%s %s", kVerdicts[readable][writable], PrintablePath(path));
    return readable && writable;
}

qint64 getStorageFreeSpace()
{
    struct statvfs volume;
    if (::statvfs("/", &volume) != 0)
        return 0;
    const qint64 freeBytes = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    qDebug("free disk space: %lldGB", static_cast<long long>(freeBytes / kBytesPerGibibyte));
    return freeBytes;
}

quint64 getFileSize(const char* path)
{
    struct stat status;
    if (!path || ::stat(path, &status) != 0) {
        qDebug("File not exist");
        return 0;
    }
    qDebug("File exist");
    const quint64 size = quint64(status.st_size);
    qDebug("File size: %llu bytes", static_cast<unsigned long long>(size));
    return size;
}

qint64 getFolderSizeIncludingSubFolder(const char* folder)
{
    qDebug("%s", PrintablePath(folder));
    if (!folder || !*folder)
        return 0;
    // fts wants writable pointers; it does not change the text.
    char* roots[] = {const_cast<char*>(folder), nullptr};
    FTS* tree = ::fts_open(roots, FTS_PHYSICAL | FTS_COMFOLLOW | FTS_NOCHDIR, nullptr);
    if (!tree)
        return 0;
    const std::size_t folderLength = std::strlen(folder);
    qint64 total = 0;
    while (const FTSENT* entry = ::fts_read(tree)) {
        if (entry->fts_level == FTS_ROOTLEVEL || entry->fts_info == FTS_DP)
            continue;
        qDebug("%s", RelativeEntryPath(entry, folderLength));
        if (entry->fts_info == FTS_F)
            total += qint64(entry->fts_statp->st_size);
    }
    ::fts_close(tree);
    qDebug("Total File size: %llu bytes", static_cast<unsigned long long>(total));
    return total;
}
