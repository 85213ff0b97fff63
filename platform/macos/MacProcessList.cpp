#include "macos/MacProcessList.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest id a process can have (the kernel's limit is far below it).
constexpr qint64 kMaxProcessID = 0x7fffffff;

// The kernel marks the program of a process whose file was replaced or removed since
// it started; such a process still runs that program.
const char* const kDeletedMark = " (deleted)";

// The target text of a symbolic link; false with errno set when it cannot be read.
bool ReadLink(const QByteArray& path, QByteArray& target)
{
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.constData(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (length < buffer.size()) {
            target = buffer.left(int(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

QByteArray WithoutDeletedMark(const QByteArray& program)
{
    return program.endsWith(kDeletedMark)
               ? program.left(program.size() - int(qstrlen(kDeletedMark)))
               : program;
}

bool EntryExists(const QByteArray& path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0;
}

// What the process with the folder `folder` of the table runs, compared with program.
// False when the process ended while the table was read.
bool ClassifyProcess(const QByteArray& folder, const QByteArray& program,
                     MacProcessList::State& state)
{
    QByteArray runs;
    if (ReadLink(folder + "/exe", runs)) {
        state = WithoutDeletedMark(runs) == program ? MacProcessList::State::SameProgram
                                                    : MacProcessList::State::OtherProgram;
        return true;
    }
    if (errno != ENOENT) {
        state = MacProcessList::State::Unknown;
        return true;
    }
    // No program at all: a kernel thread or a zombie, unless the process is gone.
    state = MacProcessList::State::OtherProgram;
    return EntryExists(folder);
}

// The program to match: our own, or the given one as the kernel would name it.
bool ProgramToMatch(const QByteArray& root, const QString& executable, QByteArray& program)
{
    if (!executable.isEmpty()) {
        const QString canonical = QFileInfo(executable).canonicalFilePath();
        program = QFile::encodeName(canonical.isEmpty() ? executable : canonical);
        return true;
    }
    if (!ReadLink(root + "/self/exe", program))
        return false;
    program = WithoutDeletedMark(program);
    return true;
}

} // namespace

bool MacProcessList::Read(const QString& root, const QString& executable)
{
    m_bRead = false;
    m_SelfID = 0;
    m_States.clear();

    const QByteArray table = QFile::encodeName(root);
    QByteArray self;
    QByteArray program;
    if (table.isEmpty() || !ReadLink(table + "/self", self) ||
        !ProgramToMatch(table, executable, program))
        return false;
    const qint64 selfID = GetIDOfName(self.constData());
    DIR* folder = selfID > 0 ? ::opendir(table.constData()) : nullptr;
    if (!folder)
        return false;

    std::map<qint64, State> states;
    int listingError = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (!entry) {
            listingError = errno;
            break;
        }
        const qint64 id = GetIDOfName(entry->d_name);
        State state = State::Unknown;
        if (id > 0 && ClassifyProcess(table + '/' + entry->d_name, program, state))
            states[id] = state;
    }
    ::closedir(folder);
    // A table read only in part could miss a running copy.
    if (listingError != 0)
        return false;

    m_States.swap(states);
    m_SelfID = selfID;
    m_bRead = true;
    return true;
}

qint64 MacProcessList::GetIDOfName(const char* name)
{
    if (!name || *name < '1' || *name > '9')
        return 0;
    qint64 id = 0;
    for (const char* c = name; *c; ++c) {
        if (*c < '0' || *c > '9')
            return 0;
        id = id * 10 + (*c - '0');
        if (id > kMaxProcessID)
            return 0;
    }
    return id;
}

std::vector<qint64> MacProcessList::GetIDsOfSameProgram() const
{
    std::vector<qint64> ids;
    for (const auto& entry : m_States) {
        if (entry.second == State::SameProgram && entry.first != m_SelfID)
            ids.push_back(entry.first);
    }
    return ids;
}

MacProcessList::State MacProcessList::GetState(qint64 id) const
{
    const auto found = m_States.find(id);
    return found == m_States.end() ? State::NotRunning : found->second;
}
