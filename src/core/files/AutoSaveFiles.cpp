#include "core/files/AutoSaveFiles.h"

#include "core/files/FileChecks.h"
#include "core/files/FolderOperations.h"
#include "core/files/PathText.h"
#include "core/files/PresetPath.h"
#include "core/system/ProductInfo.h"
#include "core/system/RunningProcesses.h"
#include "core/files/TemporaryFolder.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace Tessaline {

namespace {

const char* const kProgramFolder = "QorSceneAutosave/";
// In the order they are offered: a project autosave holds the garment too.
const char* const kAutosaveFileNames[] = {"autosave.ZPrj", "autosave.zpac"};

// The autosave file left in the folder, or the empty string.
QString FindAutosaveFile(const QString& folder)
{
    for (const char* name : kAutosaveFileNames) {
        const QString path = folder + QLatin1String(name);
        if (DoesFileExist(path))
            return path;
    }
    return QString();
}

} // namespace

QString GetAutoSaveRootPath()
{
    return GetSlashAddedFolderPath(GetLoadFileDialogPath(PATH_PRESET_AUTOSAVE)) +
           QLatin1String(kProgramFolder);
}

QString GetAutoSaveDirPath()
{
    const QString folder = GetAutoSaveRootPath() +
                           QString::number(ProductInfo::GetInstance()->getPID()) + QLatin1Char('/');
    if (CreateFolder(folder))
        return folder;
    // Autosave goes on without a folder; the user must know that nothing is being kept.
    ReportNoReadWritePermission(folder, QStringLiteral("[CreateFolder fail],"));
    return QString();
}

bool GetAutoSaveFileList(QStringList& files)
{
    const QString root = GetAutoSaveRootPath();
    ProcessFolders folders;
    if (!GetProcessFolders(root, folders))
        return false;
    for (const QString& name : folders.own)
        RecursiveRemoveDir(root + name);
    for (const QString& name : folders.ended) {
        const QString file = FindAutosaveFile(root + name + QLatin1Char('/'));
        if (file.isEmpty())
            RecursiveRemoveDir(root + name);
        else
            files.append(file);
    }
    if (files.isEmpty())
        return false;
    SortByLastModifiedDate(files);
    return true;
}

void SortByLastModifiedDate(QStringList& files)
{
    std::vector<std::pair<qint64, QString>> keyed;
    keyed.reserve(size_t(files.size()));
    for (const QString& file : files)
        keyed.emplace_back(QFileInfo(file).lastModified().toMSecsSinceEpoch(), file);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    files.clear();
    for (const auto& entry : keyed)
        files.append(entry.second);
}

void DeleteAutosaveFiles()
{
    RecursiveRemoveDir(GetAutoSaveRootPath());
}

} // namespace Tessaline
