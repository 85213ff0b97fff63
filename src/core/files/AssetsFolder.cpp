#include "core/files/AssetsFolder.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/FileEntry.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderOperations.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSize>
#include <QtCore/QTextStream>

#include <cstdio>

namespace Tessaline {

namespace {

constexpr char kFolderPrefix[] = "Assets_ver_";
constexpr char kDownloadList[] = "assets_download_list.csv";
constexpr char kLogSwitch[] = "enable_log.txt";
constexpr char kLogFile[] = "assets_log.txt";
constexpr char kExpectedFiles[] = "assets.txt";
constexpr char kBundleAssets[] = "/Contents/Assets";
// Older assets folders below this version carry nothing over.
constexpr char kOldestCarryOverVersion[] = "5.0.92";
constexpr int kJSONMaxLength = 4194303;

struct Category {
    const char* name;
    const char* folder;
};
constexpr Category kCategories[] = {
    {"Garment", "Garment"},
    {"Avatar", "Avatar/Avatar"},
    {"Hanger", "Avatar/Hanger"},
    {"Fabric", "Materials/Fabric"},
    {"Hardware and Trims", "Materials/Hardware_and_Trims"},
    {"Washing Texture", "Materials/Washing_Texture"},
};

QString RunningVersionText()
{
    const ProductInfo* info = ProductInfo::GetInstance();
    return QStringLiteral("%1.%2.%3")
        .arg(info->getMajorVersion())
        .arg(info->getMinorVersion())
        .arg(info->getPatchVersion());
}

// A path of the download list must name something below its folder: not absolute, no
// ".." part (either separator counts, so no system reads one differently).
bool IsSafeRelativePath(const QString& relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) ||
        relative.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList parts = relative.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

// Whether the existing path, with every link resolved, lies inside the existing root.
bool IsInsideFolder(const QString& path, const QString& root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonicalPath.isEmpty())
        return false;
    if (canonicalPath == canonicalRoot)
        return true;
    const QString prefix =
        canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

// The path itself or its nearest ancestor that exists.
QString NearestExistingPath(const QString& path)
{
    QString current = path;
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        const QString parent = GetParentFolderPath(current);
        if (parent == current)
            break;
        current = parent;
    }
    return current;
}

// Makes the target's folder inside the root; false when the folder, or what a link
// among its existing parts leads to, is not inside the root.
bool PrepareTargetFolder(const QString& target, const QString& root)
{
    const QString folder = GetParentFolderPath(target);
    if (!CreateFolder(root) || !IsInsideFolder(NearestExistingPath(folder), root))
        return false;
    RecursiveMakeDir(folder);
    return QFileInfo(folder).isDir() && IsInsideFolder(folder, root);
}

void CopyRecord(const QString& relative, const QString& folder)
{
    const QString source = folder + QLatin1Char('/') + relative;
    const QString root = GetAssetsFolderPath();
    const QString target = root + relative;
    if (!QFileInfo::exists(source)) {
        PutAssetsLog(QStringLiteral("org is not exists : %1").arg(source));
        return;
    }
    if (!IsInsideFolder(source, folder)) {
        PutAssetsLog(QStringLiteral("refused, outside the assets folder : %1").arg(source));
        return;
    }
    // A link left at the target counts as a file there: it is neither replaced nor
    // written through.
    if (DoesEntryExist(target)) {
        PutAssetsLog(QStringLiteral("aleady exists : %1").arg(target));
        return;
    }
    if (!PrepareTargetFolder(target, root)) {
        PutAssetsLog(QStringLiteral("refused, outside the assets folder : %1").arg(target));
        return;
    }
    const bool copied = QFile::copy(source, target);
    const QString text =
        copied ? QStringLiteral("file copy success : %1") : QStringLiteral("file copy fail : %1");
    PutAssetsLog(text.arg(target));
}

// Hands every line of the folder's download list to CopyFileToRecentAssetsFolder.
void CopyDownloadList(const QString& folder)
{
    QFile list(folder + QLatin1Char('/') + QLatin1String(kDownloadList));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        PutAssetsLog(QStringLiteral("cannot read %1").arg(list.fileName()));
        return;
    }
    QTextStream stream(&list);
    while (!stream.atEnd())
        CopyFileToRecentAssetsFolder(stream.readLine(), folder);
}

bool ReportAssetsCopyFailure(const QString& from, const QString& to)
{
    ShowMessageBox(QStringLiteral("Failed to copy the default assets from %1 to %2.").arg(from, to),
                   QSize(-1, -1));
    return false;
}

} // namespace

QString GetAssetsFolderPrefixPath()
{
    return QDir::homePath() + QStringLiteral("/Documents/qor/");
}

QString GetAssetsFolderPath()
{
    return GetAssetsFolderPrefixPath() + QLatin1String(kFolderPrefix) + RunningVersionText() +
           QLatin1Char('/');
}

std::vector<QStringList>* GetLibraryAssetsList()
{
    auto* list = new std::vector<QStringList>;
    for (const Category& category : kCategories)
        list->push_back({QString::fromLatin1(category.name), QString::fromLatin1(category.folder)});
    return list;
}

void PutAssetsLog(QString text)
{
    const QString folder = GetAssetsFolderPath();
    if (!QFileInfo::exists(folder + QLatin1String(kLogSwitch)))
        return;
    const QString path = folder + QLatin1String(kLogFile);
    FILE* log = FileOpen(&path, "a");
    if (!log)
        return;
    const QByteArray line = text.toLatin1() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), log);
    std::fclose(log);
}

QStringList GetAllAssetsFolderPathList()
{
    PutAssetsLog(QStringLiteral("GetAllAssetsFolderPathList()"));
    const QStringList names =
        QDir(GetAssetsFolderPrefixPath())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList kept;
    for (const QString& name : names) {
        if (!name.contains(QLatin1String(kFolderPrefix)))
            continue;
        PutAssetsLog(name);
        kept.append(name);
    }
    PutAssetsLog(QStringLiteral("GetAllAssetsFolderPathList() size=%1").arg(kept.size()));
    return kept;
}

bool IsAssetsDownloadList(QString folder)
{
    const QString list = folder + QLatin1Char('/') + QLatin1String(kDownloadList);
    PutAssetsLog(QStringLiteral("IsAssetsDownloadList listPath=%1").arg(list));
    return QFileInfo::exists(list);
}

void CopyFileToRecentAssetsFolder(QString record, QString folder)
{
    if (record.isEmpty())
        return;
    const QStringList fields = record.split(QLatin1Char(','));
    if (fields.size() < 2)
        return;
    const QString& name = fields[0];
    const QString& subFolder = fields[1];
    const QString relative = subFolder.isEmpty() ? name : subFolder + QLatin1Char('/') + name;
    if (!IsSafeRelativePath(relative)) {
        PutAssetsLog(
            QStringLiteral("refused, not a path inside the assets folder : %1").arg(relative));
        return;
    }
    CopyRecord(relative, folder);
}

void CopyDownloadedAssets()
{
    PutAssetsLog(QStringLiteral("CopyDownloadedAssets()\n"));
    const QStringList folders = GetAllAssetsFolderPathList();
    const QString running = RunningVersionText();
    const QString oldest = QLatin1String(kOldestCarryOverVersion);
    for (int i = folders.size() - 1; i >= 0; --i) {
        // Version texts compare as strings, character by character.
        const QString version = QString(folders[i]).remove(QLatin1String(kFolderPrefix));
        if (version >= running || version < oldest) {
            PutAssetsLog(QStringLiteral("version=%1 continue").arg(version));
            continue;
        }
        const QString folder = GetAssetsFolderPrefixPath() + folders[i];
        PutAssetsLog(QStringLiteral("path=%1").arg(folder));
        if (!IsAssetsDownloadList(folder)) {
            PutAssetsLog(QStringLiteral("version=%1 not exists csv, continue").arg(version));
            continue;
        }
        PutAssetsLog(QStringLiteral("version=%1 Load Assets Download List!").arg(version));
        CopyDownloadList(folder);
        return;
    }
}

bool CopyAssetsFolder()
{
    const QString from = getMacApplicationBundlePath() + QLatin1String(kBundleAssets);
    const QString to = GetAssetsFolderPath();
    if (!CreateFolder(to) || !QFileInfo(from).isDir())
        return ReportAssetsCopyFailure(from, to);
    // Fills in what is missing; files already in the assets folder stay as they are.
    if (!copy_dir_recursive(from, to.chopped(1), false))
        return ReportAssetsCopyFailure(from, to);
    return true;
}

bool IsExistsAssetsFoler()
{
    QFile list(GetExecutableFolderPath() + QLatin1String(kExpectedFiles));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    const QString folder = GetAssetsFolderPath();
    QTextStream stream(&list);
    QStringList missing;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty() && !QFileInfo::exists(folder + line))
            missing.append(line);
    }
    return missing.isEmpty();
}

bool JsonValidCheck(QString text)
{
    return !text.isEmpty() && text.size() <= kJSONMaxLength && text.startsWith(QLatin1Char('{')) &&
           text.endsWith(QLatin1Char('}'));
}

} // namespace Tessaline
