#include "core/image/ThumbnailFile.h"

#include "core/system/Assertion.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileChecks.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderOperations.h"
#include "core/containers/GzipFile.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/files/TemporaryFolder.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipEntryInfo.h"
#include "core/containers/ZipExtraction.h"
#include "core/containers/ZipWriting.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QFileInfoList>
#include <QtCore/QSet>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>

#include <cstdio>
#include <memory>

#include <unzip.h>
#include <zip.h>

namespace Tessaline {

namespace {

const char* const kZipDocumentExtensions[] = {"zprj", "avt", "zpac"};
const char* const kThumbnailImageExtensions[] = {"zprj", "zpac", "zblc"};
const char* const kLoadFailedText = QT_TRANSLATE_NOOP("Tessaline", "Failed to load the file.");
const char* const kUnzipErrorText = ". Unzip error - %1, log=%2, free disk space=%3";
const char* const kUnzipErrorCode = "W14009";
const char* const kSaveFailedText = QT_TRANSLATE_NOOP("Tessaline", "Failed to save file.");
const char* const kBoundaryErrorText =
    "Boundary Error for parameters while saving thumbnail image - file path:";
const char* const kBoundaryErrorCode = "E12019";
constexpr qint32 kPrefixedFormMark = 1000;
constexpr int kMinThumbnailSide = 1;
constexpr int kMaxThumbnailSide = 4096;

template <std::size_t N> bool IsOneOf(const QString& extension, const char* const (&list)[N])
{
    for (const char* candidate : list) {
        if (extension == QLatin1String(candidate))
            return true;
    }
    return false;
}

QString TranslatedThumbnailText(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

// The whole file; false when it cannot be read whole. An empty file gives an empty,
// not a null, array: a null array would be streamed as the null marker, not as length 0.
bool ReadWhole(QFile& file, QByteArray& bytes)
{
    bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes.size() == file.size();
}

// The thumbnail-prefixed form of the two files.
QByteArray PrefixedForm(const QByteArray& thumbnail, const QByteArray& document)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << kPrefixedFormMark << qint64(thumbnail.size()) << qint64(document.size()) << thumbnail
           << document;
    return stream.status() == QDataStream::Ok ? bytes : QByteArray();
}

bool SaveThumbnailPrefixedDocument(const QString& document, const QString& thumbnail)
{
    QFile documentFile(document);
    QFile thumbnailFile(thumbnail);
    if (!documentFile.open(QIODevice::ReadOnly) || !thumbnailFile.open(QIODevice::ReadOnly))
        return false;
    QByteArray documentBytes;
    QByteArray thumbnailBytes;
    const bool read =
        ReadWhole(documentFile, documentBytes) && ReadWhole(thumbnailFile, thumbnailBytes);
    documentFile.close();
    thumbnailFile.close();
    if (!read)
        return false;
    const QByteArray prefixed = PrefixedForm(thumbnailBytes, documentBytes);
    return !prefixed.isEmpty() && AtomicFileSave::Save(document, prefixed);
}

// Whether the document can be opened (a gzip stream is inflated into a temporary file,
// which is removed again).
bool CanOpenDocument(const QString& document)
{
    QString target;
    GetTmpFilePath(document, target);
    bool compressed = false;
    FILE* stream = DecompressFile(document, target, compressed);
    if (stream)
        std::fclose(stream);
    if (compressed)
        UnLink(&target);
    const QString targetFolder = GetOnlyPath(target);
    if (!targetFolder.isEmpty())
        QDir().rmdir(targetFolder);
    return stream != nullptr;
}

// Unpacks the document into a new temporary folder; files receives the paths of the
// unpacked files. A failed unpacking is reported.
bool UnpackDocument(const QString& document, QString& folder, QStringList& files)
{
    if (!CanOpenDocument(document))
        return false;
    QString log;
    if (ExtractFromZipFile(document, files, folder, log, true))
        return true;
    tsError(TranslatedThumbnailText(kLoadFailedText) +
                QString::fromLatin1(kUnzipErrorText).arg(folder, log, GetStringUnitSpace()),
            QString::fromLatin1(kUnzipErrorCode), __FILE__, __LINE__);
    return false;
}

// The thumbnail at the root of the unpacked tree under its own file name.
bool PlaceThumbnail(const QString& thumbnail, const QString& folder, QString& entryName)
{
    entryName = GetOnlyFileName(thumbnail);
    if (entryName.isEmpty() || !DoesFileExist(thumbnail))
        return false;
    const QString placed = folder + entryName;
    if (QFileInfo(placed).isDir())
        return false;
    DeleteFile(placed);
    return QFile::copy(thumbnail, placed);
}

// The names of the archive's entries, read whole and decoded as the extraction decodes
// them; empty when it cannot be read.
QSet<QString> ArchiveEntryNames(const QString& archive)
{
    QSet<QString> names;
    unzFile zip = unzOpen64(archive.toLocal8Bit().constData());
    if (!zip)
        return names;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        ZipEntryInfo entry;
        if (ZipEntryInfo::ReadCurrent(zip, entry) != UNZ_OK)
            break;
        names.insert(entry.name);
    }
    unzClose(zip);
    return names;
}

// Whether the written archive holds every unpacked file at its place and the thumbnail:
// a document must never lose an entry to its thumbnail.
bool HoldsEveryEntry(const QString& archive, const QString& folder, const QStringList& files,
                     const QString& thumbnailName)
{
    const QSet<QString> names = ArchiveEntryNames(archive);
    if (!names.contains(thumbnailName))
        return false;
    for (const QString& file : files) {
        if (!file.startsWith(folder) || !names.contains(file.mid(folder.size())))
            return false;
    }
    return true;
}

// Adds the tree below folder (ending with "/") with entry names beginning with prefix:
// every entry, hidden ones ("." names) included, each folder as a folder entry before its
// contents. The extraction makes no links; one found here is not followed.
bool AddTreeToZip(void*& zip, const QString& folder, const QString& prefix)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        bool added = true;
        if (entry.isDir()) {
            const QString name = prefix + entry.fileName() + QLatin1Char('/');
            added = AddFolderEntryToZip(zip, entry.filePath(), name) &&
                    AddTreeToZip(zip, entry.filePath() + QLatin1Char('/'), name);
        } else if (entry.isFile()) {
            added = AddFiletoZip(zip, entry.filePath(), prefix);
        }
        if (!added)
            return false;
    }
    return true;
}

// Writes the unpacked tree, whole, as a new archive at target (the save's own temporary
// file, which the caller drops on failure).
bool WriteTreeArchive(const QString& target, const QString& folder)
{
    zlib_filefunc64_def functions;
    fill_fopen64_filefunc(&functions);
    void* zip =
        zipOpen2_64(target.toLocal8Bit().constData(), APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip)
        return false;
    const bool added = AddTreeToZip(zip, folder, QString());
    // A handle given up by a failed entry is already closed.
    const bool closed = zip && zipClose(zip, nullptr) == ZIP_OK;
    return added && closed && CheckVaildZipFile(target);
}

// Writes the unpacked tree as the new archive and moves it over the document once it is
// complete and holds every entry. The archive is made at the save's own temporary file,
// checked there, and committed; a failure drops it and leaves the document as it was.
bool RepackDocument(const QString& document, const QString& folder, const QStringList& files,
                    const QString& thumbnailName)
{
    AtomicFileSave save(document);
    const QString finished = save.TemporaryPath();
    const bool written = !finished.isEmpty() && WriteTreeArchive(finished, folder) &&
                         HoldsEveryEntry(finished, folder, files, thumbnailName) && save.Commit();
    if (!written) {
        save.Abandon();
        ShowMessageBox(TranslatedThumbnailText(kSaveFailedText), QSize(-1, -1));
    }
    return written;
}

bool SaveThumbnailIntoZipDocument(const QString& document, QString& thumbnail)
{
    QString folder;
    QStringList files;
    QString entryName;
    const bool saved = UnpackDocument(document, folder, files) &&
                       PlaceThumbnail(thumbnail, folder, entryName) &&
                       RepackDocument(document, folder, files, entryName);
    if (!folder.isEmpty())
        RecursiveRemoveDir(folder);
    // The thumbnail goes only once it is in the document; otherwise the caller keeps it.
    if (saved)
        UnLink(&thumbnail);
    return saved;
}

void ReportBoundaryError(const QString& path, int width, int height)
{
    const QString message = QString::fromLatin1(kBoundaryErrorText) + path +
                            QLatin1String(", width: ") + QString::number(width) +
                            QLatin1String(", height: ") + QString::number(height);
    tsError(message, QString::fromLatin1(kBoundaryErrorCode), __FILE__, __LINE__);
}

bool IsThumbnailSide(int side)
{
    return side >= kMinThumbnailSide && side <= kMaxThumbnailSide;
}

bool EncodePng(const QPixmap& pixmap, QByteArray& png)
{
    QBuffer buffer(&png);
    return buffer.open(QIODevice::WriteOnly) && pixmap.save(&buffer, "PNG");
}

} // namespace

bool SaveThumbnailFile(QString document, QString thumbnail)
{
    if (document.isEmpty())
        return false;
    if (IsOneOf(GetFileExtension(document).toLower(), kZipDocumentExtensions))
        return SaveThumbnailIntoZipDocument(document, thumbnail);
    return SaveThumbnailPrefixedDocument(document, thumbnail);
}

bool SaveThumbnailImage(QString& document, int width, int height)
{
    if (document.isEmpty() ||
        !IsOneOf(GetFileExtension(document).toLower(), kThumbnailImageExtensions))
        return false;
    return SaveThumbnail(ChangeFileExtension(document, QStringLiteral("png")), width, height);
}

bool SaveThumbnail(QString pngPath, int width, int height)
{
    if (!IsThumbnailSide(width) || !IsThumbnailSide(height)) {
        ReportBoundaryError(pngPath, width, height);
        return false;
    }
    if (pngPath.isEmpty())
        return false;
    // The probe file is the path itself + "checkpermissions.txt", beside it.
    QString probePlace = pngPath;
    QString log;
    if (!CheckReadWritePermissions(probePlace, &log))
        return false;
    MainFrameBase* mainFrame = Library::GetInstance()->GetMainFrameBase();
    if (!mainFrame)
        return false;
    const std::unique_ptr<QPixmap> pixmap(mainFrame->CaptureThumbnail(QSize(width, height), false));
    if (!pixmap)
        return false;
    QByteArray png;
    return EncodePng(*pixmap, png) && AtomicFileSave::Save(pngPath, png);
}

} // namespace Tessaline
