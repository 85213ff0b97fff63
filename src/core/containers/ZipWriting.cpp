#include "core/containers/ZipWriting.h"

#include "core/system/Assertion.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileOperations.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/text/TimeTextUtility.h"
#include "core/containers/ZipExtraction.h"
#include "material/Image.h"
#include "material/ImageFileKind.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QSize>

#include <cstdint>

#include <zip.h>

namespace Tessaline {

namespace {

// Not 4096: the chunk the program has always copied with.
constexpr size_t kCopyChunkBytes = 4086;
constexpr int kEntryMemoryLevel = 8;
constexpr uLong kFileEntryAttributes = 0;
constexpr uLong kFolderEntryAttributes = 1;
// Files from this size on need the zip64 entry format.
constexpr qint64 kZip64EntryBytes = 0xFFFFFFFFLL;
constexpr int kReadFailed = -1;

const char* const kAddFileFailure =
    "Failed to save. AddFiletoZip(). err=%1, read size=%2, free disk space=%3";
const char* const kWriteDataFailure =
    "Failed to save. WriteFileDataInZipFile(). err=%1, read size=%2, free disk space=%3";
const char* const kCopyFailureCode = "E12016";

zip_fileinfo EntryRecord(const QDateTime& time, uLong attributes)
{
    zip_fileinfo record{};
    const QDateTime local = time.toLocalTime();
    record.tmz_date.tm_year = uInt(local.date().year());
    record.tmz_date.tm_mon = uInt(local.date().month() - 1);
    record.tmz_date.tm_mday = uInt(local.date().day());
    record.tmz_date.tm_hour = uInt(local.time().hour());
    record.tmz_date.tm_min = uInt(local.time().minute());
    record.tmz_date.tm_sec = uInt(local.time().second());
    record.dosDate = 0; // minizip computes it from the fields
    record.internal_fa = 0;
    record.external_fa = attributes;
    return record;
}

int OpenEntry(void* zip, const QString& name, const zip_fileinfo& record, bool zip64)
{
    return zipOpenNewFileInZip3_64(zip, name.toLocal8Bit().constData(), &record, nullptr, 0,
                                   nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0,
                                   -MAX_WBITS, kEntryMemoryLevel, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   zip64 ? 1 : 0);
}

// Closes an archive that cannot be finished; the handle is null afterwards.
void GiveUpArchive(void*& zip)
{
    zipClose(zip, nullptr);
    zip = nullptr;
}

void ReportCopyFailure(const char* message, int error, size_t readSize)
{
    tsError(QString::fromLatin1(message).arg(error).arg(readSize).arg(GetStringUnitSpace()),
            QString::fromLatin1(kCopyFailureCode), __FILE__, __LINE__);
}

// Copies the rest of source into the open entry: 0 when complete, kReadFailed after a
// failed read (what it brought is still written), or the negative result of a failed
// write. Failures are reported with message.
int CopyIntoEntry(FILE* source, void* zip, const char* message)
{
    char buffer[kCopyChunkBytes];
    for (;;) {
        const size_t read = std::fread(buffer, 1, sizeof buffer, source);
        const bool readFailed = read < sizeof buffer && !std::feof(source);
        if (readFailed)
            ReportCopyFailure(message, 0, read);
        if (read > 0) {
            const int written = zipWriteInFileInZip(zip, buffer, unsigned(read));
            if (written < 0) {
                ReportCopyFailure(message, written, read);
                return written;
            }
        }
        // After a failed read the stream is in error: reading on would only fail again.
        if (readFailed)
            return kReadFailed;
        if (read < sizeof buffer)
            return ZIP_OK;
    }
}

bool AddFolderEntry(void*& zip, const QString& folder, const QString& name)
{
    const zip_fileinfo record =
        EntryRecord(QFileInfo(folder).lastModified(), kFolderEntryAttributes);
    if (OpenEntry(zip, name, record, false) != ZIP_OK) {
        GiveUpArchive(zip);
        return false;
    }
    return zipCloseFileInZip(zip) == ZIP_OK;
}

// minizip's stream functions for the temporary file of an AtomicFileSave: the archive
// writes into that stream, and closing the archive only flushes it, since the save
// finishes it.
voidpf ZCALLBACK OpenGivenStream(voidpf opaque, const void*, int)
{
    return opaque;
}

int ZCALLBACK FlushGivenStream(voidpf, voidpf stream)
{
    return std::fflush(static_cast<FILE*>(stream)) == 0 ? 0 : -1;
}

// Creates the archive in the save's temporary file; null when that is not open.
void* CreateArchive(const QString& archive, AtomicFileSave& file)
{
    if (!file.Stream())
        return nullptr;
    zlib_filefunc64_def functions;
    fill_fopen64_filefunc(&functions);
    functions.zopen64_file = OpenGivenStream;
    functions.zclose_file = FlushGivenStream;
    functions.opaque = file.Stream();
    return zipOpen2_64(archive.toLocal8Bit().constData(), APPEND_STATUS_CREATE, nullptr,
                       &functions);
}

// Closes the archive (unless it was given up), checks what was written and puts it in
// place of the file at the path. A failed or invalid archive is abandoned: the file at
// the path stays as it was.
bool FinishArchive(void*& zip, bool added, AtomicFileSave& file)
{
    bool closed = false;
    if (zip) {
        closed = zipClose(zip, nullptr) == ZIP_OK;
        zip = nullptr;
    }
    if (!added || !closed || !CheckVaildZipFile(file.TemporaryPath()))
        return false;
    return file.Commit();
}

// Of several paths with one file name, the first in the set's order.
bool AddDistinctFiles(void*& zip, const std::set<QString>& files)
{
    QSet<QString> names;
    for (const QString& path : files) {
        const QString name = GetOnlyFileName(path);
        if (names.contains(name))
            continue;
        names.insert(name);
        if (!AddFiletoZip(zip, path, QString()))
            return false;
    }
    return true;
}

bool IsStorableImageFile(const Image& image, const QString& file)
{
    if (image.IsAIFile() && file == image.GetAIFilePath())
        return ImageFileKind::IsArtworkFile(file);
    return ImageFileKind::IsImageFile(file);
}

QString SourcePath(const Image& image)
{
    return image.IsAIFile() ? image.GetAIFilePath() : image.GetBitmapFilePath();
}

// One image per source path, null images left out, in the set's order.
std::vector<const Image*> DistinctImages(const std::set<Image*>& images)
{
    std::vector<const Image*> kept;
    QSet<QString> sources;
    for (const Image* image : images) {
        if (!image || sources.contains(SourcePath(*image)))
            continue;
        sources.insert(SourcePath(*image));
        kept.push_back(image);
    }
    return kept;
}

// The path whose file name names the entry of a duplicated image stored from file.
QString DuplicatedImageNameSource(const Image& image, const QString& file,
                                  const std::vector<const Image*>& kept, UseDuplicateFileName rule)
{
    if (rule == USE_SAVE_NAME_WHEN_DUPLICATED)
        return image.GetSaveFilePath();
    if (rule != USE_SAVE_NAME_WHEN_COLLIDING)
        return file;
    const QString name = GetOnlyFileName(file);
    for (const Image* other : kept) {
        if (other != &image && GetOnlyFileName(SourcePath(*other)) == name)
            return image.GetSaveFilePath();
    }
    return file;
}

bool AddImages(void*& zip, const std::set<Image*>& images, UseDuplicateFileName rule,
               bool bitmapPaths)
{
    const std::vector<const Image*> kept = DistinctImages(images);
    for (const Image* image : kept) {
        const QString file = bitmapPaths ? image->GetBitmapFilePath() : SourcePath(*image);
        // Only picture files (or an artwork image's artwork) go into an archive: a path
        // read from a document must not carry any other file of the machine along.
        if (!QFile::exists(file) || !IsStorableImageFile(*image, file))
            continue;
        const QString nameSource = image->IsDuplicatedFileName()
                                       ? DuplicatedImageNameSource(*image, file, kept, rule)
                                       : file;
        if (!AddFiletoZip(zip, file, nameSource, QString()))
            return false;
    }
    return true;
}

} // namespace

bool MakeZipFile(const QString& archive, std::set<QString>& files, std::set<Image*>& images,
                 UseDuplicateFileName rule, bool bitmapPaths)
{
    AtomicFileSave file(archive);
    void* zip = CreateArchive(archive, file);
    if (!zip)
        return false;
    const bool added = AddDistinctFiles(zip, files) && AddImages(zip, images, rule, bitmapPaths);
    return FinishArchive(zip, added, file);
}

bool MakeZipFile(const QString& archive, std::set<QString>& files)
{
    std::set<Image*> noImages;
    return MakeZipFile(archive, files, noImages, USE_SAVE_NAME_WHEN_COLLIDING, false);
}

bool MakeZipFile(const QString& archive, const QString& folder, bool withFolderEntry)
{
    AtomicFileSave file(archive);
    void* zip = CreateArchive(archive, file);
    if (!zip)
        return false;
    const bool added = AddFolderToZip(zip, folder, QString(), withFolderEntry);
    return FinishArchive(zip, added, file);
}

bool AddFolderToZip(void*& zip, const QString& folder, const QString& prefix, bool withFolderEntry)
{
    if (!zip)
        return false;
    QString contentPrefix = prefix;
    if (withFolderEntry) {
        contentPrefix = prefix + QDir(folder).dirName() + QLatin1Char('/');
        if (!AddFolderEntry(zip, folder, contentPrefix))
            return false;
    }
    for (const QString& name : QDir(folder).entryList()) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo entry(path);
        bool added = true;
        // A link to a folder is not followed: a link back up the tree would never end.
        if (entry.isDir() && !entry.isSymLink())
            added = AddFolderToZip(zip, path, contentPrefix, true);
        else if (entry.isFile())
            added = AddFiletoZip(zip, path, contentPrefix);
        if (!added)
            return false;
    }
    return true;
}

bool AddFolderEntryToZip(void*& zip, const QString& path, const QString& name)
{
    return zip && AddFolderEntry(zip, path, name);
}

bool AddFiletoZip(void*& zip, const QString& path, const QString& prefix)
{
    return AddFiletoZip(zip, path, path, prefix);
}

bool AddFiletoZip(void*& zip, const QString& path, const QString& nameSource, const QString& prefix)
{
    if (!zip)
        return false;
    QString fileName;
    FILE* source = OpenSourceFile(path, fileName);
    if (!source)
        return false;
    const QFileInfo info(path);
    const zip_fileinfo record = EntryRecord(info.lastModified(), kFileEntryAttributes);
    const QString name = prefix + GetOnlyFileName(nameSource);
    if (OpenEntry(zip, name, record, info.size() >= kZip64EntryBytes) != ZIP_OK) {
        std::fclose(source);
        GiveUpArchive(zip);
        ShowMessageBox(QObject::tr("Failed to save. AddFiletoZip()."), QSize(-1, -1));
        return false;
    }
    const int copied = CopyIntoEntry(source, zip, kAddFileFailure);
    const bool entryClosed = zipCloseFileInZip(zip) == ZIP_OK;
    std::fclose(source);
    return copied == ZIP_OK && entryClosed;
}

FILE* OpenSourceFile(QString path, QString& fileName)
{
    fileName = QFileInfo(path).fileName();
    return FileOpen(&path, "r");
}

int WriteFileDataInZipFile(FILE* source, void*& zip, QString entryName,
                           std::vector<QDateTime>& times, size_t index)
{
    if (!source || !zip || index >= times.size())
        return ZIP_PARAMERROR;
    const zip_fileinfo record = EntryRecord(times[index], kFileEntryAttributes);
    const int opened = OpenEntry(zip, entryName, record, false);
    if (opened != ZIP_OK) {
        GiveUpArchive(zip);
        ShowMessageBox(QObject::tr("Failed to save. WriteFileDataInZipFile()."), QSize(-1, -1));
        return opened < 0 ? opened : ZIP_INTERNALERROR;
    }
    return CopyIntoEntry(source, zip, kWriteDataFailure);
}

bool CompressOBJWithTexture(QString objPath, QStringList& files, std::set<QString>& textures,
                            std::set<Image*>& images)
{
    std::set<QString> paths(textures.begin(), textures.end());
    paths.insert(objPath);
    paths.insert(files.begin(), files.end());
    const QString archive = ChangeFileExtension(objPath, QStringLiteral("zip"));
    if (!MakeZipFile(archive, paths, images, USE_SAVE_NAME_WHEN_DUPLICATED, true))
        return false;
    UnLink(&objPath);
    for (const QString& file : files)
        UnLink(&file);
    return true;
}

} // namespace Tessaline
