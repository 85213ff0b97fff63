#pragma once
// Processes and process tables for the tests of the per-process folders: child processes
// that run this program or another one, an id that no process has, and a process table
// of the test's own making.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QorTestSupport {

// A child process that waits until it is killed, when the object goes. It runs this
// program (a fork) or, with `program`, that program (a fork followed by exec); the
// constructor returns once the exec has happened, so the child's program is settled.
class ChildProcess {
  public:
    ChildProcess() : m_pid(::fork())
    {
        if (m_pid == 0) {
            for (;;)
                ::pause();
        }
    }

    ChildProcess(const char* program, const char* argument)
    {
        int sync[2];
        if (::pipe2(sync, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(sync[0]);
            ::execl(program, program, argument, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(sync[1]);
        // The write end closes at the exec (or at the exit of a child that failed).
        char byte;
        while (::read(sync[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(sync[0]);
    }

    ~ChildProcess()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t GetID() const { return m_pid; }
    QString GetIDText() const { return QString::number(m_pid); }

  private:
    pid_t m_pid = -1;
};

// An id that no running process has (highest first, where ids are seldom given out).
inline QString FindEndedProcessID(int skip = 0)
{
    QFile limitFile(QStringLiteral("/proc/sys/kernel/pid_max"));
    int id = 32768;
    if (limitFile.open(QIODevice::ReadOnly))
        id = limitFile.readAll().trimmed().toInt();
    for (--id; id > 1; --id) {
        if (QDir(QStringLiteral("/proc/%1").arg(id)).exists())
            continue;
        if (skip-- == 0)
            return QString::number(id);
    }
    return QString();
}

// A process table laid out like /proc: a "self" link to our own entry, and one folder per
// process with an "exe" link to its program.
class FakeProcessTable {
  public:
    FakeProcessTable(int selfID, const QString& program)
    {
        QFile::link(QString::number(selfID), Path("self"));
        AddProcess(selfID, program);
    }

    QString GetRoot() const { return m_dir.path(); }

    void AddProcess(int id, const QString& program)
    {
        QDir().mkpath(Path(id));
        QFile::link(program, Path(id) + QStringLiteral("/exe"));
    }
    // A process whose program cannot be read ("exe" is no link).
    void AddUnreadableProcess(int id)
    {
        QDir().mkpath(Path(id));
        QFile file(Path(id) + QStringLiteral("/exe"));
        file.open(QIODevice::WriteOnly);
    }
    // A process without a program (a kernel thread).
    void AddProcessWithoutProgram(int id) { QDir().mkpath(Path(id)); }

  private:
    QString Path(int id) const { return Path(QString::number(id).toLatin1().constData()); }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
};

} // namespace QorTestSupport
