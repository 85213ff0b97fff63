#include "core/files/FileChecks.h"

#include "core/files/FileEntry.h"
#include "core/files/FileOperations.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "registry/TSFileInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSize>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>

namespace Tessaline {

namespace {

struct PermissionLetter {
    QFile::Permission permission;
    char letter;
};

constexpr PermissionLetter kPermissionLetters[] = {
    {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
    {QFile::ReadUser, 'r'},  {QFile::WriteUser, 'w'},  {QFile::ExeUser, 'x'},
    {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
    {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'},
};

const char* const kProbeFileName = "checkpermissions.txt";
const char* const kProbeText = "read/write";
// The probe holds a few bytes; a longer length read back is a corrupted file, not a
// reason to allocate that much.
constexpr std::uint32_t kProbeLengthLimit = 65536;

void AppendReason(QString* log, const char* reason)
{
    if (log)
        log->append(QLatin1String(reason));
}

// Steps 1 to 3: the length-prefixed probe text. The reason of a failure, or null.
const char* WriteProbe(const QString& probePath)
{
    FILE* stream = OpenFileNoFollow(probePath, "w");
    if (!stream)
        return "write file open fail,";
    const QByteArray text = QString::fromLatin1(kProbeText).toLocal8Bit();
    const std::uint32_t length = static_cast<std::uint32_t>(text.size());
    const char* reason = nullptr;
    if (std::fwrite(&length, sizeof length, 1, stream) != 1 || std::ferror(stream))
        reason = "Error Writing unsigned int,";
    else if (std::fwrite(text.constData(), 1, text.size(), stream) !=
                 static_cast<size_t>(text.size()) ||
             std::ferror(stream))
        reason = "Error Writing,";
    std::fclose(stream);
    return reason;
}

// Steps 4 to 6: the text read back into text. The reason of a failure, or null.
const char* ReadProbe(const QString& probePath, QByteArray& text)
{
    FILE* stream = OpenFileNoFollow(probePath, "r");
    if (!stream)
        return "read file open fail,";
    const char* reason = nullptr;
    std::uint32_t length = 0;
    if (std::fread(&length, sizeof length, 1, stream) != 1) {
        reason = "unsigned int reading error,";
    } else if (length > kProbeLengthLimit) {
        reason = "reading error,";
    } else {
        text.resize(static_cast<int>(length));
        if (std::fread(text.data(), 1, length, stream) != length)
            reason = "reading error,";
    }
    std::fclose(stream);
    return reason;
}

} // namespace

bool DoesFileExist(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool IsValidFile(const QString& path)
{
    return DoesFileExist(path) && QFileInfo(path).size() > 0;
}

bool IsInvalidFile(const QString& path)
{
    if (IsValidFile(path))
        return false;
    const QString message =
        DoesFileExist(path)
            ? QCoreApplication::translate("Tessaline", "Failed to load. Corrupted File.")
            : QCoreApplication::translate("Tessaline", "Failed to load. Invalid file path.");
    ShowMessageBox(message, QSize(-1, -1));
    return true;
}

bool IsValidFolderPath(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool ExistFolder(const QString& path)
{
    return IsValidFolderPath(path);
}

bool IsSameFile(const TSFileInfo& info, const QFileInfo& fileInfo)
{
    return fileInfo.exists() && fileInfo.fileName() == info.fileName() &&
           fileInfo.size() == info.size() && fileInfo.lastModified() == info.lastModified();
}

int GetFileIndex(const TSFileInfo& info, const QStringList& paths)
{
    for (int i = 0; i < paths.size(); ++i) {
        if (QFileInfo(paths[i]).fileName() == info.fileName())
            return i;
    }
    return paths.size();
}

QString GetPermissions(const QString& path)
{
    const QFile::Permissions permissions = QFile::permissions(path);
    QString text;
    for (const PermissionLetter& entry : kPermissionLetters)
        text += QLatin1Char(permissions.testFlag(entry.permission) ? entry.letter : '-');
    return text;
}

bool CheckReadWritePermissions(QString& folder, QString* log)
{
    const QString probePath = folder + QLatin1String(kProbeFileName);
    if (const char* reason = WriteProbe(probePath)) {
        AppendReason(log, reason);
        return false;
    }
    QByteArray text;
    if (const char* reason = ReadProbe(probePath, text)) {
        AppendReason(log, reason);
        return false;
    }
    DeleteFile(probePath);
    if (text != QString::fromLatin1(kProbeText).toLocal8Bit()) {
        AppendReason(log, "write/read data not equal,");
        return false;
    }
    return true;
}

bool IsWritableFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    QString folder = GetOnlyPath(path);
    if (folder.isEmpty())
        return false;
    const QFileInfo file(path);
    if (file.exists()) {
        const QFileInfo folderInfo(folder);
        return folderInfo.isDir() && file.isWritable() && folderInfo.isWritable();
    }
    QString log;
    return CheckReadWritePermissions(folder, &log);
}

bool IsWritableFilePath2(const QString& path)
{
    if (path.isEmpty())
        return false;
    QString folder = GetOnlyPath(path);
    QString log;
    return CheckReadWritePermissions(folder, &log);
}

bool IsReadableFilePath(QString path, QString& log)
{
    log += QStringLiteral("[IsReadableFilePath=%1],").arg(path);
    if (path.isEmpty()) {
        log += QLatin1String("path is empty,");
        return false;
    }
    const QFileInfo info(path);
    if (!(info.exists() && info.isFile())) {
        log += QLatin1String("file_info.exists() && file_info.isFile() is false,");
        return false;
    }
    FILE* stream = FileOpen(&path, "rb");
    if (!stream) {
        log += QLatin1String("testfile is null,");
        return false;
    }
    std::fclose(stream);
    return true;
}

} // namespace Tessaline
