#include "core/files/BugReportFile.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessaline {
namespace {

constexpr int kMaxNameAttempts = 1000;

QString ProductFolderName()
{
    QString name = ProductInfo::GetInstance()->getName();
    if (name.isEmpty())
        return QStringLiteral("QorScene");
    // The name is one path component, whatever the host called its product.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name;
}

QString StateHomePath()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir::cleanPath(state);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// The folder exists as a real directory of this user with no access for anyone else.
bool MakePrivateDirectory(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// Makes the state home (as any folder) and the product and report folders below it
// (private ones).
bool EnsureReportFolder()
{
    const QString state = StateHomePath();
    if (!QDir().mkpath(state))
        return false;
    const QString product = state + QLatin1Char('/') + ProductFolderName();
    return MakePrivateDirectory(QFile::encodeName(product)) &&
           MakePrivateDirectory(QFile::encodeName(GetBugReportFolderPath()));
}

QString ReportPathWithSuffix(const QString& stem, int attempt)
{
    if (attempt == 0)
        return stem + QStringLiteral(".txt");
    return stem + QStringLiteral("_%1.txt").arg(attempt);
}

std::FILE* OpenDescriptor(int descriptor, const char* mode)
{
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, mode);
    if (!file)
        ::close(descriptor);
    return file;
}

} // namespace

QString GetBugReportFolderPath()
{
    return StateHomePath() + QLatin1Char('/') + ProductFolderName() + QStringLiteral("/BugReports");
}

std::FILE* CreateBugReportFile(QString& path)
{
    const QString stem =
        GetBugReportFolderPath() + QStringLiteral("/BugReport_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    path = ReportPathWithSuffix(stem, 0);
    if (!EnsureReportFolder())
        return nullptr;

    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QString candidate = ReportPathWithSuffix(stem, attempt);
        const int descriptor = ::open(QFile::encodeName(candidate).constData(), kFlags, 0600);
        if (descriptor >= 0) {
            path = candidate;
            return OpenDescriptor(descriptor, "w");
        }
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

std::FILE* OpenBugReportForAppend(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    return OpenDescriptor(::open(QFile::encodeName(path).constData(), kFlags, 0600), "a");
}

} // namespace Tessaline
