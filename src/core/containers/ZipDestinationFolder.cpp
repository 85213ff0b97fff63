#include "core/containers/ZipDestinationFolder.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessaline {

ZipDestinationFolder::ZipDestinationFolder(const QString& folder)
{
    if (!folder.isEmpty())
        m_Folder =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

ZipDestinationFolder::~ZipDestinationFolder()
{
    if (m_Folder >= 0)
        ::close(m_Folder);
}

bool ZipDestinationFolder::IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return false;
    if (name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return false;
    // "a/." names the folder a: as a file it would be written at one path and listed
    // at another.
    if (parts.last() == QLatin1String("."))
        return false;
    // A name of "." and "/" parts alone would be the folder itself.
    return !SplitName(name).isEmpty();
}

void ZipDestinationFolder::ProtectFile(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return;
    m_HasProtected = true;
    m_ProtectedDevice = status.st_dev;
    m_ProtectedInode = status.st_ino;
}

ZipDestinationFolder::Outcome ZipDestinationFolder::MakeFolder(const QString& name)
{
    const QStringList parts = SplitName(name);
    Outcome outcome = Outcome::Failed;
    const int folder = OpenFolder(parts, parts.size(), true, outcome);
    if (folder >= 0)
        ::close(folder);
    return outcome;
}

ZipDestinationFolder::Outcome ZipDestinationFolder::CreateFile(const QString& name, FILE*& stream)
{
    stream = nullptr;
    const QStringList parts = SplitName(name);
    if (parts.isEmpty())
        return Outcome::Failed;
    Outcome outcome = Outcome::Failed;
    const int parent = OpenFolder(parts, parts.size() - 1, true, outcome);
    if (parent < 0)
        return outcome;
    const QByteArray last = QFile::encodeName(parts.last());
    struct stat status;
    if (::fstatat(parent, last.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        const bool isProtected = m_HasProtected && status.st_dev == m_ProtectedDevice &&
                                 status.st_ino == m_ProtectedInode;
        if (S_ISLNK(status.st_mode) || isProtected) {
            ::close(parent);
            return isProtected ? Outcome::Protected : Outcome::Link;
        }
    }
    // O_NOFOLLOW closes the gap between the check above and the open; O_NONBLOCK keeps a
    // planted FIFO from blocking the open, and the type check below refuses it.
    const int file =
        ::openat(parent, last.constData(),
                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (file < 0) {
        outcome = errno == ELOOP ? Outcome::Link : WhyFailed(parent, parts.last());
        ::close(parent);
        return outcome;
    }
    ::close(parent);
    const int flags = ::fcntl(file, F_GETFL);
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(file);
        return Outcome::Failed;
    }
    stream = ::fdopen(file, "w");
    if (!stream) {
        ::close(file);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

bool ZipDestinationFolder::RemoveFile(const QString& name)
{
    const QStringList parts = SplitName(name);
    if (parts.isEmpty())
        return false;
    Outcome outcome = Outcome::Failed;
    const int parent = OpenFolder(parts, parts.size() - 1, false, outcome);
    if (parent < 0)
        return false;
    const bool removed = ::unlinkat(parent, QFile::encodeName(parts.last()).constData(), 0) == 0;
    ::close(parent);
    return removed;
}

QStringList ZipDestinationFolder::SplitName(const QString& name)
{
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

int ZipDestinationFolder::OpenFolder(const QStringList& parts, int count, bool make,
                                     Outcome& outcome) const
{
    outcome = Outcome::Failed;
    if (m_Folder < 0)
        return -1;
    int current = ::fcntl(m_Folder, F_DUPFD_CLOEXEC, 0);
    for (int i = 0; i < count && current >= 0; ++i) {
        const QByteArray part = QFile::encodeName(parts[i]);
        if (make && ::mkdirat(current, part.constData(), 0777) != 0 && errno != EEXIST) {
            outcome = WhyFailed(current, parts[i]);
            ::close(current);
            return -1;
        }
        const int next =
            ::openat(current, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            outcome = WhyFailed(current, parts[i]);
        ::close(current);
        current = next;
    }
    if (current >= 0)
        outcome = Outcome::Done;
    return current;
}

ZipDestinationFolder::Outcome ZipDestinationFolder::WhyFailed(int parent, const QString& part)
{
    struct stat status;
    if (::fstatat(parent, QFile::encodeName(part).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode))
        return Outcome::Link;
    return Outcome::Failed;
}

} // namespace Tessaline
