#include "mathsim/AtomicFileWriter.h"

#include <cerrno>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kReplacedPermissionBits = 0777;
constexpr int kUsualNewFileMode = 0666;
constexpr int kTemporaryNameAttempts = 16;
// Room for the dot, the suffix and the separator within the longest entry name.
constexpr std::size_t kTemporaryKeptNameBytes = 200;

// A hidden name beside the target that no other writer picks: ".<name>.<random hex>".
std::string NewTemporaryName(const std::string& name)
{
    static std::random_device device;
    static std::mt19937_64 generator((std::uint64_t(device()) << 32 ^ std::uint64_t(device())) +
                                     std::uint64_t(::getpid()));
    static const char kDigits[] = "0123456789abcdef";
    std::uint64_t value = generator();
    std::string suffix;
    for (int i = 0; i < 12; ++i, value >>= 4)
        suffix += kDigits[value & 0xF];
    return "." + name.substr(0, kTemporaryKeptNameBytes) + "." + suffix;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& target, int mode)
{
    const std::size_t slash = target.rfind('/');
    m_name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : target.substr(0, slash);
    if (m_name.empty() || m_name == "." || m_name == "..")
        return;
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_ownsFolder = m_folder >= 0;
    Open(mode);
}

AtomicFileWriter::AtomicFileWriter(int folder, const std::string& name, int mode)
    : m_folder(folder), m_name(name)
{
    if (m_name.empty() || m_name == "." || m_name == ".." || m_name.find('/') != std::string::npos)
        m_folder = -1;
    Open(mode);
}

AtomicFileWriter::~AtomicFileWriter()
{
    Abandon();
}

void AtomicFileWriter::Open(int mode)
{
    if (m_folder < 0 || !IsAcceptableTarget(mode) || !CreateTemporary(mode))
        Abandon();
}

// A missing entry or a regular file; remembers the permission bits of the latter.
bool AtomicFileWriter::IsAcceptableTarget(int mode)
{
    struct stat info;
    if (::fstatat(m_folder, m_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        m_oldMode = -1;
        return errno == ENOENT;
    }
    if (!S_ISREG(info.st_mode))
        return false;
    m_oldMode = mode == kUsualMode ? int(info.st_mode & kReplacedPermissionBits) : -1;
    return true;
}

bool AtomicFileWriter::CreateTemporary(int mode)
{
    const int createMode = mode == kUsualMode ? kUsualNewFileMode : mode;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
        m_temporaryName = NewTemporaryName(m_name);
        fd = ::openat(m_folder, m_temporaryName.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        m_temporaryName.clear();
        return false;
    }
    // The permissions hold before the first byte: a fixed mode exactly (the umask would
    // only narrow it), or those of the file being replaced.
    const int finalMode = mode != kUsualMode ? mode : m_oldMode;
    if (finalMode >= 0 && ::fchmod(fd, mode_t(finalMode)) != 0) {
        ::close(fd);
        return false;
    }
    m_stream = ::fdopen(fd, "wb");
    if (!m_stream) {
        ::close(fd);
        return false;
    }
    return true;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size)
{
    if (!IsOpen())
        return false;
    if (size > 0 && std::fwrite(data, 1, size, m_stream) != size)
        m_failed = true;
    return !m_failed;
}

// Flushes, syncs and closes the temporary file; false when any of these or an earlier
// write through the stream failed. The stream is closed in every case.
bool AtomicFileWriter::FinishTemporary()
{
    bool ok = !m_failed && !std::ferror(m_stream) && std::fflush(m_stream) == 0 &&
              ::fsync(::fileno(m_stream)) == 0;
    ok = std::fclose(m_stream) == 0 && ok;
    m_stream = nullptr;
    return ok;
}

bool AtomicFileWriter::Commit()
{
    if (!m_stream)
        return false;
    // The target is looked at again: what took its place meanwhile is not replaced.
    const bool ok = FinishTemporary() && IsAcceptableTarget(kUsualMode) &&
                    ::renameat(m_folder, m_temporaryName.c_str(), m_folder, m_name.c_str()) == 0;
    if (!ok) {
        Abandon();
        return false;
    }
    m_temporaryName.clear();
    // The new entry lasts through a crash only once the folder is on disk too; some file
    // systems cannot sync a folder, and the file is in place either way.
    ::fsync(m_folder);
    CloseFolder();
    return true;
}

void AtomicFileWriter::Abandon()
{
    if (m_stream)
        std::fclose(m_stream);
    m_stream = nullptr;
    if (!m_temporaryName.empty())
        ::unlinkat(m_folder, m_temporaryName.c_str(), 0);
    m_temporaryName.clear();
    CloseFolder();
}

void AtomicFileWriter::CloseFolder()
{
    if (m_ownsFolder && m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
    m_ownsFolder = false;
}
