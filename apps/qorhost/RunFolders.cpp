#include "RunFolders.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateMode = S_IRWXU;

// The environment variable and the folder below the run's root it names.
struct RunVariable {
    const char* name;
    const char* folder;
};

constexpr RunVariable kRunVariables[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"TMPDIR", "tmp"},
};

// The parent of the run's root: the user's own runtime folder when it is private, else
// the system's temporary folder (the root itself is private and randomly named).
QByteArray RootParent()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && RunFolders::IsPrivateFolder(QFile::decodeName(runtime)))
        return runtime;
    return QFile::encodeName(QDir::tempPath());
}

} // namespace

RunFolders::RunFolders()
{
    QByteArray pattern = RootParent() + "/qorhost-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        m_Error = QStringLiteral("cannot make a private run folder: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_Root = QFile::decodeName(pattern);
    for (const RunVariable& variable : kRunVariables) {
        const QString path = m_Root + QLatin1Char('/') + QLatin1String(variable.folder);
        if (!MakeFolder(path))
            return;
        qputenv(variable.name, QFile::encodeName(path));
    }
}

RunFolders::~RunFolders()
{
    if (!m_Root.isEmpty())
        QDir(m_Root).removeRecursively();
}

bool RunFolders::MakeFolder(const QString& path)
{
    if (!QDir().mkpath(path) || !MakePrivate(path)) {
        m_Error = QStringLiteral("cannot make the private folder %1").arg(path);
        return false;
    }
    return true;
}

bool RunFolders::IsPrivateFolder(const QString& path)
{
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool RunFolders::MakePrivate(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    return chmod(QFile::encodeName(path).constData(), kPrivateMode) == 0;
}
