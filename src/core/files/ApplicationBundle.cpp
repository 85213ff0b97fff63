#include "core/files/ApplicationBundle.h"

#include "macos/MacBundle.h"
#include "macos/MacFileSystem.h"
#include "macos/MacUserFolders.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace {

constexpr char kResourcesFolder[] = "/Contents/Resources/";
constexpr char kFrameworksFolder[] = "/Contents/Frameworks/";

// Operating-system codes by macOS minor version 0 to 14; minor 15 and above give 0.
constexpr int kOSCodeByMinor[] = {2201, 2201, 2201, 2201, 2201, 2201, 2201, 2202,
                                  2203, 2204, 2205, 2206, 2207, 2208, 2209};
constexpr int kOSCodeOlder = 2201;
constexpr int kOSCodeNewer = 0;
constexpr int kOSMinorCount = int(sizeof(kOSCodeByMinor) / sizeof(kOSCodeByMinor[0]));

QString CreatedFolder(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace

namespace Tessaline {

QString getMacApplicationBundlePath()
{
    const QString path = getMacAppBundlePath();
    return path.isEmpty() ? QString() : path;
}

QString GetBundleResourcesFolderPath()
{
    return getMacApplicationBundlePath() + QLatin1String(kResourcesFolder);
}

QString GetExecutableFolderPath()
{
    return GetBundleResourcesFolderPath();
}

QString GetShaderFolderPath()
{
    return GetBundleResourcesFolderPath();
}

QString GetLocalFontPath()
{
    return GetBundleResourcesFolderPath();
}

QString GetFrameworksFolderPath()
{
    return getMacApplicationBundlePath() + QLatin1String(kFrameworksFolder);
}

QString GetWritableFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + '/';
}

QString GetUserDocumentsPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return CreatedFolder(documents) + '/';
}

QString GetPublicPath()
{
    return CreatedFolder(getPublicShareFolderPath());
}

int GetOSInfo()
{
    // This system has no macOS version to read.
    return GetOSInfoFromVersionText(QString());
}

int GetOSInfoFromVersionText(const QString& version)
{
    if (version.isEmpty())
        return kOSCodeUnknown;
    const QStringList parts = version.split('.', Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2)
        return kOSCodeUnknown;
    const int minor = parts[1].toInt(); // not a number reads as 0
    if (minor < 0)
        return kOSCodeOlder;
    if (minor >= kOSMinorCount)
        return kOSCodeNewer;
    return kOSCodeByMinor[minor];
}

QString GetOSXPath(QUrl url)
{
    return url.toLocalFile();
}

qint64 GetDiskFreeSpaceOnTemporaryFolderDrive()
{
    return getStorageFreeSpace() / (qint64(1) << 30);
}

} // namespace Tessaline
