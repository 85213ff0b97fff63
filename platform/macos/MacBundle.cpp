#include "macos/MacBundle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <mutex>

namespace {

constexpr char kBundlePathVariable[] = "QORSCENE_BUNDLE_PATH";
constexpr char kExecutableFolderInBundle[] = "/Contents/MacOS";

std::mutex& OverrideMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The path given to setMacAppBundlePath; it may be empty (the root folder) while set.
struct BundleOverride {
    bool isSet = false;
    QString path;
};

BundleOverride& Override()
{
    static BundleOverride value;
    return value;
}

// Absolute, cleaned, without trailing slash; the root folder becomes empty, so that the
// folders built on it ("/Contents/...") are not written with a double slash.
QString NormalizeBundlePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    return clean == QLatin1String("/") ? QString() : clean;
}

QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // No application object (tools, tests): the kernel knows the executable.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return executable.isEmpty() ? QString() : QFileInfo(executable).absolutePath();
}

QString ResolveBundlePath()
{
    {
        const std::lock_guard<std::mutex> lock(OverrideMutex());
        if (Override().isSet)
            return Override().path;
    }
    const QString fromEnvironment = qEnvironmentVariable(kBundlePathVariable);
    if (!fromEnvironment.isEmpty())
        return NormalizeBundlePath(fromEnvironment);
    return getMacAppBundlePathForExecutableFolder(ExecutableFolder());
}

} // namespace

QString getMacAppBundlePath()
{
    const QString path = ResolveBundlePath();
    qDebug().noquote() << QStringLiteral("macPath:[%1]").arg(path);
    qDebug().noquote() << QStringLiteral("length:[%1]").arg(path.size());
    return path;
}

void setMacAppBundlePath(const QString& path)
{
    const std::lock_guard<std::mutex> lock(OverrideMutex());
    Override().isSet = !path.isEmpty();
    Override().path = NormalizeBundlePath(path);
}

QString getMacAppBundlePathForExecutableFolder(const QString& folder)
{
    const QString clean = NormalizeBundlePath(folder);
    if (clean.endsWith(QLatin1String(kExecutableFolderInBundle)))
        return clean.left(clean.size() - int(sizeof(kExecutableFolderInBundle) - 1));
    return clean;
}
