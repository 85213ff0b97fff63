#include "core/files/TemporaryFolder.h"

#include "core/system/Assertion.h"
#include "core/files/FileChecks.h"
#include "core/files/FileDialog.h"
#include "core/files/FolderOperations.h"
#include "core/files/FileEntry.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"
#include "core/system/RunningProcesses.h"
#include "core/text/TimeTextUtility.h"
#include "registry/Library.h"
#include "registry/TSFileInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QFileDialog>

#include <unistd.h>

namespace Tessaline {

namespace {

const char* const kAccessDeniedText =
    QT_TRANSLATE_NOOP("Tessaline", "Access denied to the temporary folder path. Please select "
                                   "another folder to save the temporary files. A temporary "
                                   "folder is required for the program to run properly.");
const char* const kCopyDeniedText =
    QT_TRANSLATE_NOOP("Tessaline", "Failed to copy to the temporary folder. Access denied.");
const char* const kNoPermissionText =
    "There is no read/write permission in - %1, log=%2, free disk space=%3";
const char* const kNoPermissionCode = "E12014";
const char* const kChosenFolderSuffix = "/.temp/";
// The copy folder inside the temporary root: every running copy of the user finds it there.
const char* const kCopyFolderName = "Tmp_Copy";

QString Translated(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

// The application-data folder, absolute, without trailing "/"; empty when the system
// names none (an empty path would stand for the current folder).
QString ApplicationDataFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return location.isEmpty() ? QString() : QDir(location).absolutePath();
}

// Creates the folder when missing and tests it; the reason of a failure goes to log.
bool IsUsableFolder(QString& folder, QString& log)
{
    if (!CreateFolder(folder)) {
        log += QLatin1String("[CreateFolder fail],");
        return false;
    }
    return CheckReadWritePermissions(folder, &log);
}

// Makes the folder readable, writable and searchable by its owner only, and checks that
// the owner is this user: a folder someone else made there is not used.
bool IsPrivateFolder(const QString& folder)
{
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(folder, ownerOnly))
        return false;
    const QFileInfo info(folder);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid() &&
           (info.permissions() & others) == 0;
}

} // namespace

QString GetTmpDirPath(bool ensure)
{
    const QString root = Library::GetInstance()->GetTemporaryFolderPath();
    QString folder = root.isEmpty() ? QString()
                                    : root + QString::number(ProductInfo::GetInstance()->getPID()) +
                                          QLatin1Char('/');
    if (!ensure)
        return folder;
    QString log;
    if (!folder.isEmpty() && IsUsableFolder(folder, log))
        return folder;
    return SetTempFolderPath(QString());
}

QString GetDefaultTempFolderPath()
{
    const QString folder = ApplicationDataFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QString SetTempFolderPath(QString startFolder)
{
    const QString warning = Translated(kAccessDeniedText);
    // Without message boxes nobody is there to answer a folder dialog: the request fails
    // with the reason instead of waiting.
    if (!Library::GetInstance()->IsShowMessageBox()) {
        tsError(warning, QString::fromLatin1(kNoPermissionCode), __FILE__, __LINE__);
        return QString();
    }
    // The program cannot run without a temporary folder: ask until the user gives one.
    for (;;) {
        if (ShowMessageBox(warning, TS_MESSAGE_WARNING_OK_CANCEL, QSize(-1, -1)) != 0)
            continue;
        const QString chosen = TSFileDialogGetExistingDirectory(
            nullptr, QStringLiteral("Temp Folder"), startFolder, QFileDialog::ShowDirsOnly, true);
        if (chosen.isEmpty())
            continue;
        QString folder = chosen + QLatin1String(kChosenFolderSuffix);
        QString log;
        if (IsUsableFolder(folder, log))
            return folder;
    }
}

QString GetIncreaseCurrentFolderNumber(const QString& parent)
{
    Library* library = Library::GetInstance();
    // Any entry of that name counts as taken: a link there could lead out of the folder.
    QString folder;
    do {
        folder = parent + QString::number(library->IncreaseCurrentFolderNumber());
    } while (DoesEntryExist(folder));
    return folder + QLatin1Char('/');
}

bool CreateUniqueTemporaryFolder(QString& folder)
{
    const QString root = GetTmpDirPath(true);
    folder.clear();
    if (root.isEmpty())
        return false;
    QString candidate = GetIncreaseCurrentFolderNumber(root);
    QString log;
    if (!IsUsableFolder(candidate, log)) {
        ReportNoReadWritePermission(candidate, log);
        return false;
    }
    folder = candidate;
    return true;
}

void ReportNoReadWritePermission(const QString& folder, const QString& log)
{
    tsError(QString::fromLatin1(kNoPermissionText).arg(folder, log, GetStringUnitSpace()),
            QString::fromLatin1(kNoPermissionCode), __FILE__, __LINE__);
}

QString GetUniqueTemporaryFolder()
{
    QString folder;
    CreateUniqueTemporaryFolder(folder);
    return folder;
}

void GetTmpFilePath(const QString& name, QString& out)
{
    const QString folder = GetUniqueTemporaryFolder();
    out = (folder.isEmpty() ? name : folder + GetOnlyFileName(name)) + QLatin1String(".tmp");
}

void GetTmpPath(const QString& name, QString& out)
{
    out = GetUniqueTemporaryFolder() + GetOnlyFileName(name);
}

QString GetFilePathForMakeContentToFile(const QString& path)
{
    const QString folder = GetUniqueTemporaryFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1String("contents.") + GetFileExtension(path);
}

bool IsSavedFile(TSFileInfo info)
{
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("zpac"), Qt::CaseInsensitive) != 0 &&
        suffix.compare(QLatin1String("pac"), Qt::CaseInsensitive) != 0)
        return false;
    const QString folder = info.path() + QLatin1Char('/');
    if (folder.compare(GetTmpDirPath(true), Qt::CaseInsensitive) == 0)
        return false;
    return folder != QLatin1String("./");
}

bool RemoveTempFolder()
{
    const QString root = Library::GetInstance()->GetTemporaryFolderPath();
    ProcessFolders folders;
    if (!GetProcessFolders(root, folders))
        return false;
    bool removedAll = true;
    for (const QString& name : folders.ended)
        removedAll = RecursiveRemoveDir(root + name) && removedAll;
    return removedAll;
}

QString GetCopyTmpPath()
{
    const QString root = Library::GetInstance()->GetTemporaryFolderPath();
    if (root.isEmpty())
        return QString();
    return root + QLatin1String(kCopyFolderName) + QLatin1Char('/');
}

void ClearCopyTmp()
{
    RecursiveRemoveDir(GetCopyTmpPath());
}

bool CreateCopyTmp()
{
    QString folder = GetCopyTmpPath();
    QString log;
    if (!folder.isEmpty() && !IsSymbolicLinkEntry(folder.chopped(1)) &&
        IsUsableFolder(folder, log) && IsPrivateFolder(folder))
        return true;
    ShowMessageBox(Translated(kCopyDeniedText), QSize(-1, -1));
    return false;
}

} // namespace Tessaline
