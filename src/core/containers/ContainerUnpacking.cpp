#include "core/containers/ContainerUnpacking.h"

#include "core/system/Assertion.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileChecks.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderOperations.h"
#include "core/containers/GzipFile.h"
#include "core/files/PathText.h"
#include "core/files/TemporaryFolder.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipExtraction.h"
#include "fileformat/TSFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <cstdio>
#include <zlib.h>

namespace Tessaline {

namespace {

// The kinds DecompressPacFile reports.
constexpr int kPlainKind = 0;
constexpr int kGzipKind = 2;
constexpr int kZipKind = 3;
constexpr int kUnreadKind = 4;

const char* const kUnzipFailureCode = "W14009";

bool HasMagic(const unsigned char* magic, unsigned char first, unsigned char second)
{
    return magic[0] == first && magic[1] == second;
}

void ReportUnzipFailure(const char* message, const QString& folder, const QString& log)
{
    tsError(QString::fromLatin1(message).arg(folder, log, GetStringUnitSpace()),
            QString::fromLatin1(kUnzipFailureCode), __FILE__, __LINE__);
}

// Inflates the gzip file source into target, which is replaced whole or not at all.
bool InflateGzipFile(const QString& source, const QString& target)
{
    gzFile in = gzopen(source.toLocal8Bit().constData(), "r");
    if (!in)
        return false;
    AtomicFileSave out(target);
    const bool copied = out.IsOpen() && gz_decompress(in, out.Stream());
    gzclose(in);
    return copied && out.Commit();
}

// Checks that contentPath can be written: an existing file must be writable, a new one
// needs a folder that can be written and read.
bool CanWriteContent(const QString& contentPath, QString& log)
{
    if (DoesFileExist(contentPath)) {
        if (IsWritableFilePath(contentPath))
            return true;
        log += QStringLiteral("[IsWritableFilePath fail #1=%1],").arg(contentPath);
        return false;
    }
    QString folder = GetOnlyPath(contentPath);
    return CheckReadWritePermissions(folder, &log);
}

bool WriteContainerContent(TSFile& container, const QString& contentPath, QString& log)
{
    AtomicFileSave out(contentPath);
    if (!out.IsOpen()) {
        log += QStringLiteral("[isOpen fail=%1],").arg(contentPath);
        RecursiveRemoveDir(contentPath);
        return false;
    }
    QByteArray content;
    if (!container.GetFileContent(&content)) {
        log += QStringLiteral("[GetFileContent fail=%1],").arg(contentPath);
        return false;
    }
    if (out.Write(content.constData(), std::size_t(content.size())) && out.Commit())
        return true;
    log += QStringLiteral("[write fail=%1],").arg(contentPath);
    return false;
}

bool CopyOldVersionFile(const QString& path, const QString& contentPath, QString& log)
{
    log += QStringLiteral("[old version file],");
    if (QFile::copy(path, contentPath))
        return true;
    log += QStringLiteral("[copy fail=%1],").arg(contentPath);
    return false;
}

} // namespace

bool DecompressPacFile(const QString& source, const QString& target, int& kind, QStringList& files,
                       QString& folder, bool toTemporaryFolder)
{
    unsigned char magic[2] = {0, 0};
    if (!GetMagicCode(source, magic))
        return false;
    kind = kPlainKind;
    if (HasMagic(magic, 's', 'a')) {
        kind = kUnreadKind;
        return false;
    }
    if (HasMagic(magic, 'P', 'K')) {
        kind = kZipKind;
        QString log;
        if (ExtractFromZipFile(source, files, folder, log, toTemporaryFolder))
            return true;
        ReportUnzipFailure(
            "Failed to read the pac file. Unzip error - %1, log=%2, free disk space=%3", folder,
            log);
        return false;
    }
    if (HasMagic(magic, 0x1F, 0x8B)) {
        kind = kGzipKind;
        return InflateGzipFile(source, target);
    }
    return true;
}

bool IsGerberZipFile(const QString& path)
{
    if (path.right(4).compare(QLatin1String(".zip"), Qt::CaseInsensitive) != 0)
        return false;
    QStringList files;
    QString folder;
    QString log;
    if (!ExtractFromZipFile(path, files, folder, log, true)) {
        ReportUnzipFailure(
            "Failed to read the Gerber zip file. Unzip error - %1, log=%2, free disk space=%3",
            folder, log);
        return false;
    }
    for (const QString& file : files) {
        if (GetFileExtension(file).compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool GetContentsFilePath(QString path, unsigned int kind, unsigned int version,
                         const QString& unused, QString& contentPath, bool& done, QString& log)
{
    static_cast<void>(version); // the container reads its version from the file
    static_cast<void>(unused);
    contentPath = path;
    done = false;
    if (!DoesFileExist(path)) {
        log += QStringLiteral("[Not exist=%1],").arg(path);
        return false;
    }
    if (!IsReadableFilePath(path, log)) {
        log += QStringLiteral("[IsReadableFilePath fail=%1],").arg(path);
        return false;
    }
    // The content is read whole, so the container is always read through QFile.
    TSFile container(path, TSFILE_USING_QFILE, kind, QStringLiteral("r"));
    contentPath = GetFilePathForMakeContentToFile(path);
    if (contentPath.isEmpty()) {
        log += QStringLiteral("[GetFilePathForMakeContentToFile fail=%1],").arg(contentPath);
        return false;
    }
    if (!CanWriteContent(contentPath, log))
        return false;
    const bool written = container.HasHeader() ? WriteContainerContent(container, contentPath, log)
                                               : CopyOldVersionFile(path, contentPath, log);
    done = written;
    return written;
}

} // namespace Tessaline
