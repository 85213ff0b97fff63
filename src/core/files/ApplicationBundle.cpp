#include "core/files/ApplicationBundle.h"

#include "macos/MacBundle.h"
#include "macos/MacFileSystem.h"
#include "macos/MacUserFolders.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace ApplicationBundle {

constexpr char RESOURCES_FOLDER[] = "/Contents/Resources/";
constexpr char FRAMEWORKS_FOLDER[] = "/Contents/Frameworks/";

// Operating-system codes by macOS minor version 0 to 14; minor 15 and above give 0.
constexpr int OS_CODE_BY_MINOR[] = {2201, 2201, 2201, 2201, 2201, 2201, 2201, 2202,
                                    2203, 2204, 2205, 2206, 2207, 2208, 2209};
constexpr int OS_CODE_OLDER = 2201;
constexpr int OS_CODE_NEWER = 0;
constexpr int OS_MINOR_COUNT = int(sizeof(OS_CODE_BY_MINOR) / sizeof(OS_CODE_BY_MINOR[0]));

QString CreatedFolder(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace ApplicationBundle

namespace Tessaline {

QString getMacApplicationBundlePath()
{
    const QString path = getMacAppBundlePath();
    return path.isEmpty() ? QString() : path;
}

QString GetBundleResourcesFolderPath()
{
    return getMacApplicationBundlePath() + QLatin1String(ApplicationBundle::RESOURCES_FOLDER);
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
    return getMacApplicationBundlePath() + QLatin1String(ApplicationBundle::FRAMEWORKS_FOLDER);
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
    return ApplicationBundle::CreatedFolder(documents) + '/';
}

QString GetPublicPath()
{
    return ApplicationBundle::CreatedFolder(getPublicShareFolderPath());
}

int GetOSInfo()
{
    // This system has no macOS version to read.
    return GetOSInfoFromVersionText(QString());
}

int GetOSInfoFromVersionText(const QString& version)
{
    if (version.isEmpty())
        return OS_CODE_UNKNOWN;
    const QStringList parts = version.split('.', Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2)
        return OS_CODE_UNKNOWN;
    const int minor = parts[1].toInt(); // not a number reads as 0
    if (minor < 0)
        return ApplicationBundle::OS_CODE_OLDER;
    if (minor >= ApplicationBundle::OS_MINOR_COUNT)
        return ApplicationBundle::OS_CODE_NEWER;
    return ApplicationBundle::OS_CODE_BY_MINOR[minor];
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
