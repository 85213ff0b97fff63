#include "credentials/UserFileCredentials.h"

#include "mathsim/AtomicFileWriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStandardPaths>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderName = "Credentials";
constexpr const char* kFileName = "secrets.json";
constexpr const char* kFormatKey = "format";
constexpr const char* kEntriesKey = "entries";
constexpr int kFormatVersion = 1;
constexpr int kFileMode = 0600;
// Far more than any set of secrets needs; a larger file is not ours.
constexpr qint64 kMaximumFileSize = 1 << 20;

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    void reset(int other = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }

  private:
    int fd;
};

// Only the owner may reach the folder; a looser mode, left by someone else's tool, is
// tightened since the folder is ours.
bool IsPrivateFolder(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0077) != 0 && ::fchmod(fd, 0700) != 0)
        return false;
    return true;
}

enum class FolderState { Open, Missing, Failed };

// Opens the service's folder into folder, making it (mode 0700) and its parents when asked
// to. The folder itself must not be a symbolic link.
FolderState OpenFolder(const QString& service, bool create, Descriptor& folder)
{
    const QString path = UserFileCredentials::FolderPath(service);
    if (path.isEmpty())
        return FolderState::Failed;
    const QByteArray encoded = QFile::encodeName(path);
    if (create) {
        if (!QDir().mkpath(QFileInfo(path).path()))
            return FolderState::Failed;
        if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
            return FolderState::Failed;
    }
    folder.reset(::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen())
        return errno == ENOENT ? FolderState::Missing : FolderState::Failed;
    if (!IsPrivateFolder(folder.get())) {
        folder.reset();
        return FolderState::Failed;
    }
    return FolderState::Open;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadEntries(int folder, QJsonObject& entries)
{
    Descriptor file(::openat(folder, kFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isOpen())
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_size > kMaximumFileSize)
        return ReadResult::Failed;
    if ((info.st_mode & 0077) != 0 && ::fchmod(file.get(), kFileMode) != 0)
        return ReadResult::Failed;
    QByteArray bytes;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(file.get(), buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return ReadResult::Failed;
        if (count == 0)
            break;
        bytes.append(buffer, int(count));
        if (bytes.size() > kMaximumFileSize)
            return ReadResult::Failed;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject() ||
        document.object().value(QLatin1String(kFormatKey)).toInt() != kFormatVersion)
        return ReadResult::Failed;
    entries = document.object().value(QLatin1String(kEntriesKey)).toObject();
    return ReadResult::Read;
}

// Writes a new file beside the old one and renames it into place, so that a reader sees
// either the old or the new content, never a part. The new file is the user's alone
// before any byte is written.
bool WriteEntries(int folder, const QJsonObject& entries)
{
    QJsonObject root;
    root.insert(QLatin1String(kFormatKey), kFormatVersion);
    root.insert(QLatin1String(kEntriesKey), entries);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    AtomicFileWriter file(folder, kFileName, kFileMode);
    return file.Write(bytes.constData(), std::size_t(bytes.size())) && file.Commit();
}

// Holds an exclusive or shared lock on the folder, so that two processes changing entries
// at once do not lose one change.
class FolderLock {
  public:
    FolderLock(int folder, int operation) : folder(folder), locked(::flock(folder, operation) == 0)
    {
    }
    ~FolderLock()
    {
        if (locked)
            ::flock(folder, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool isLocked() const { return locked; }

  private:
    int folder;
    bool locked;
};

// Reads the entries, lets change() edit them and writes them back when it asks to.
template <typename Change> bool UpdateEntries(const QString& service, bool create, Change change)
{
    Descriptor folder;
    const FolderState state = OpenFolder(service, create, folder);
    if (state != FolderState::Open)
        return !create && state == FolderState::Missing;
    const FolderLock lock(folder.get(), LOCK_EX);
    if (!lock.isLocked())
        return false;
    QJsonObject entries;
    // Content that cannot be read is replaced rather than left to block the store for good.
    if (ReadEntries(folder.get(), entries) == ReadResult::Failed)
        entries = QJsonObject();
    if (!change(entries))
        return true;
    return WriteEntries(folder.get(), entries);
}

} // namespace

namespace UserFileCredentials {

QString FolderPath(const QString& service)
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (root.isEmpty())
        return QString();
    return root + QLatin1Char('/') + service + QLatin1Char('/') + QLatin1String(kFolderName);
}

bool Store(const QString& service, const QString& account, const QString& secret)
{
    return UpdateEntries(service, true, [&](QJsonObject& entries) {
        entries.insert(account, secret);
        return true;
    });
}

CredentialStore::Lookup Find(const QString& service, const QString& account, QString& secret)
{
    Descriptor folder;
    const FolderState state = OpenFolder(service, false, folder);
    if (state != FolderState::Open)
        return state == FolderState::Missing ? CredentialStore::Lookup::NotFound
                                             : CredentialStore::Lookup::Unavailable;
    const FolderLock lock(folder.get(), LOCK_SH);
    if (!lock.isLocked())
        return CredentialStore::Lookup::Unavailable;
    QJsonObject entries;
    switch (ReadEntries(folder.get(), entries)) {
    case ReadResult::Missing:
        return CredentialStore::Lookup::NotFound;
    case ReadResult::Failed:
        return CredentialStore::Lookup::Unavailable;
    case ReadResult::Read:
        break;
    }
    const QJsonValue value = entries.value(account);
    if (!value.isString())
        return CredentialStore::Lookup::NotFound;
    secret = value.toString();
    return CredentialStore::Lookup::Found;
}

bool Remove(const QString& service, const QString& account)
{
    return UpdateEntries(service, false, [&](QJsonObject& entries) {
        if (!entries.contains(account))
            return false;
        entries.remove(account);
        return true;
    });
}

} // namespace UserFileCredentials
