#include "core/containers/ZipExtraction.h"

#include "core/files/PathText.h"
#include "core/files/TemporaryFolder.h"
#include "core/containers/ZipDestinationFolder.h"
#include "core/containers/ZipEntryInfo.h"
#include "core/containers/ZipLimits.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include <unzip.h>

namespace Tessaline {

namespace {

constexpr int kExtractChunkBytes = 1024;

// Everything one extraction walk works with.
struct Extraction {
    unzFile archive;
    ZipDestinationFolder& target;
    const QString& destination;
    const ZipReadLimits& limits;
    QStringList& files;
    QString& log;
    std::uint64_t writtenBytes = 0;
    bool result = true;
};

enum class EntryStep { Next, Stop };
enum class CopyOutcome { Complete, Failed, RefusedNext, RefusedStop };

// Names in notes stay readable: a NUL would cut the log short wherever it is used as
// a C string.
QString NoteName(const QString& name)
{
    QString shown = name;
    return shown.replace(QChar(0), QLatin1Char('?'));
}

void Note(Extraction& extraction, const char* note, const QString& value)
{
    extraction.log += QString::fromLatin1(note).arg(value);
    extraction.result = false;
}

void Note(Extraction& extraction, const char* note, std::int64_t value)
{
    extraction.log += QString::fromLatin1(note).arg(value);
    extraction.result = false;
}

// The name of the folder an extraction beside its archive makes; mkdtemp fills in the
// "X" characters.
const char* const kBesideFolderTemplate = "unzip-XXXXXX";
// Numbered unpacking folders tried before giving up, should other processes take them.
constexpr int kTemporaryFolderAttempts = 16;

// A new folder inside the archive's folder, made by mkdtemp (mode 0700, a name no other
// entry has), with trailing "/"; empty when it cannot be made.
QString MakeFolderBeside(const QString& archive, QString& log)
{
    QString parent;
    ExtractFolderPath(archive, parent);
    QByteArray path = QFile::encodeName(parent + QLatin1String(kBesideFolderTemplate));
    if (::mkdtemp(path.data()))
        return QFile::decodeName(path) + QLatin1Char('/');
    log += QStringLiteral("[Create temp folder fail=%1],").arg(QFile::decodeName(path));
    return QString();
}

// A new numbered unpacking folder of the process, made here with mode 0700: mkdir fails
// on an entry that is already there instead of taking it over. A failure is told to the
// user ("E12014"), as CreateUniqueTemporaryFolder does.
QString MakeTemporaryFolder(QString& log)
{
    const QString root = GetTmpDirPath(true);
    QString folder;
    for (int attempt = 0; !root.isEmpty() && attempt < kTemporaryFolderAttempts; ++attempt) {
        folder = GetIncreaseCurrentFolderNumber(root);
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return folder;
        if (errno != EEXIST)
            break;
    }
    ReportNoReadWritePermission(folder, QStringLiteral("[mkdir fail],"));
    log += QStringLiteral("[Create temp folder fail=%1],").arg(folder);
    return QString();
}

// Every extraction gets a folder of its own, made for it and entered by this user alone,
// so no entry ever meets a file that was there before: not the archive, not a
// same-named file beside it, not a planted link.
QString ChooseDestination(const QString& archive, bool toTemporaryFolder, QString& log)
{
    return toTemporaryFolder ? MakeTemporaryFolder(log) : MakeFolderBeside(archive, log);
}

bool MoveToNextEntry(Extraction& extraction)
{
    const int result = unzGoToNextFile(extraction.archive);
    if (result == UNZ_OK)
        return true;
    // The end of the list is the normal end; anything else is a damaged directory.
    if (result != UNZ_END_OF_LIST_OF_FILE)
        Note(extraction, "[unzGoToNextFile ret=%1],", result);
    return false;
}

EntryStep ExtractFolderEntry(Extraction& extraction, const ZipEntryInfo& entry)
{
    switch (extraction.target.MakeFolder(entry.name)) {
    case ZipDestinationFolder::Outcome::Done:
        return EntryStep::Next;
    case ZipDestinationFolder::Outcome::Link:
        Note(extraction, "[link in path=%1],", NoteName(extraction.destination + entry.name));
        return EntryStep::Next;
    default:
        extraction.result = false;
        return EntryStep::Stop;
    }
}

CopyOutcome CopyEntry(Extraction& extraction, const ZipEntryInfo& entry, FILE* output)
{
    const ZipReadLimits& limits = extraction.limits;
    char buffer[kExtractChunkBytes];
    std::uint64_t entryBytes = 0;
    for (;;) {
        const int length = unzReadCurrentFile(extraction.archive, buffer, sizeof buffer);
        if (length == 0)
            return CopyOutcome::Complete;
        if (length < 0) {
            Note(extraction, "[len=%1],", length);
            return CopyOutcome::Failed;
        }
        // The declared sizes were checked before; these hold even if they lied.
        if (std::uint64_t(length) > limits.maxTotalUncompressedBytes - extraction.writtenBytes) {
            Note(extraction, "[total size limit=%1],", NoteName(entry.name));
            return CopyOutcome::RefusedStop;
        }
        entryBytes += std::uint64_t(length);
        if (ZipEntryInfo::ExceedsCompressionRatio(entryBytes, entry.compressedSize, limits)) {
            Note(extraction, "[compression ratio limit=%1],", NoteName(entry.name));
            return CopyOutcome::RefusedNext;
        }
        if (std::fwrite(buffer, 1, size_t(length), output) != size_t(length)) {
            Note(extraction, "[fwrite len=%1],", length);
            return CopyOutcome::Failed;
        }
        extraction.writtenBytes += std::uint64_t(length);
    }
}

// Why an output file could not be made, as the walk's next step.
EntryStep RefuseOutput(Extraction& extraction, ZipDestinationFolder::Outcome outcome,
                       const QString& output)
{
    if (outcome == ZipDestinationFolder::Outcome::Link) {
        Note(extraction, "[link in path=%1],", NoteName(output));
        return EntryStep::Next;
    }
    if (outcome == ZipDestinationFolder::Outcome::Protected) {
        Note(extraction, "[overwrites archive=%1],", NoteName(output));
        return EntryStep::Next;
    }
    extraction.log += QStringLiteral("[!fout],");
    extraction.result = false;
    return EntryStep::Stop;
}

EntryStep ExtractFileEntry(Extraction& extraction, const ZipEntryInfo& entry)
{
    const ZipReadLimits& limits = extraction.limits;
    if (ZipEntryInfo::ExceedsCompressionRatio(entry.uncompressedSize, entry.compressedSize,
                                              limits)) {
        Note(extraction, "[compression ratio limit=%1],", NoteName(entry.name));
        return EntryStep::Next;
    }
    if (entry.uncompressedSize > limits.maxTotalUncompressedBytes - extraction.writtenBytes) {
        Note(extraction, "[total size limit=%1],", NoteName(entry.name));
        return EntryStep::Stop;
    }
    const int opened = unzOpenCurrentFile(extraction.archive);
    if (opened != UNZ_OK) {
        Note(extraction, "[unzOpenCurrentFile ret=%1],", opened);
        return EntryStep::Stop;
    }
    const QString output = extraction.destination + entry.name;
    FILE* stream = nullptr;
    const ZipDestinationFolder::Outcome created = extraction.target.CreateFile(entry.name, stream);
    if (created != ZipDestinationFolder::Outcome::Done) {
        unzCloseCurrentFile(extraction.archive);
        return RefuseOutput(extraction, created, output);
    }
    const CopyOutcome copied = CopyEntry(extraction, entry, stream);
    if (std::fclose(stream) != 0)
        Note(extraction, "[fclose fail=%1],", NoteName(output));
    if (copied == CopyOutcome::RefusedNext || copied == CopyOutcome::RefusedStop) {
        // What a refused entry left is not a file of the archive.
        unzCloseCurrentFile(extraction.archive);
        extraction.target.RemoveFile(entry.name);
        return copied == CopyOutcome::RefusedStop ? EntryStep::Stop : EntryStep::Next;
    }
    extraction.files << output;
    // After a complete read the close checks the CRC of the entry.
    const int closed = unzCloseCurrentFile(extraction.archive);
    if (copied == CopyOutcome::Complete && closed != UNZ_OK)
        Note(extraction, "[unzCloseCurrentFile ret=%1],", closed);
    return EntryStep::Next;
}

EntryStep ExtractEntry(Extraction& extraction, const ZipEntryInfo& entry)
{
    if (!ZipDestinationFolder::IsSafeEntryName(entry.name)) {
        Note(extraction, "[unsafe entry name=%1],", NoteName(entry.name));
        return EntryStep::Next;
    }
    if (entry.IsSymbolicLink()) {
        Note(extraction, "[link entry=%1],", NoteName(entry.name));
        return EntryStep::Next;
    }
    if (entry.IsFolder())
        return ExtractFolderEntry(extraction, entry);
    return ExtractFileEntry(extraction, entry);
}

void ExtractEntries(Extraction& extraction)
{
    std::uint64_t count = 0;
    do {
        ZipEntryInfo entry;
        const int read = ZipEntryInfo::ReadCurrent(extraction.archive, entry);
        if (read != UNZ_OK) {
            Note(extraction, "[unzGetCurrentFileInfo ret=%1],", read);
            return;
        }
        if (++count > extraction.limits.maxEntryCount) {
            Note(extraction, "[too many entries=%1],", std::int64_t(count));
            return;
        }
        if (!entry.IsSkipped() && ExtractEntry(extraction, entry) == EntryStep::Stop)
            return;
    } while (MoveToNextEntry(extraction));
}

// More entries than the cap, as the archive's directory counts them.
bool HasTooManyEntries(unzFile archive, const ZipReadLimits& limits, QString& log)
{
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive, &global) != UNZ_OK ||
        global.number_entry <= limits.maxEntryCount)
        return false;
    log += QStringLiteral("[too many entries=%1],").arg(global.number_entry);
    return true;
}

} // namespace

bool ExtractFromZipFile(const QString& archive, QStringList& files, QString& folder, QString& log,
                        bool toTemporaryFolder)
{
    return ExtractFromZipFile(archive, files, folder, log, toTemporaryFolder, ZipReadLimits());
}

bool ExtractFromZipFile(const QString& archive, QStringList& files, QString& folder, QString& log,
                        bool toTemporaryFolder, const ZipReadLimits& limits)
{
    unzFile zip = unzOpen64(archive.toLocal8Bit().constData());
    if (!zip) {
        log += QStringLiteral("[uf==0],");
        return false;
    }
    if (unzGoToFirstFile(zip) != UNZ_OK || HasTooManyEntries(zip, limits, log)) {
        unzClose(zip);
        return false;
    }
    const QString destination = ChooseDestination(archive, toTemporaryFolder, log);
    if (destination.isEmpty()) {
        log += QStringLiteral("[Failed to create temporary folder.=%1],").arg(destination);
        unzClose(zip);
        return false;
    }
    folder = destination;
    ZipDestinationFolder target(destination);
    target.ProtectFile(archive);
    Extraction extraction{zip, target, destination, limits, files, log};
    ExtractEntries(extraction);
    unzCloseCurrentFile(zip);
    unzClose(zip);
    return extraction.result;
}

bool CheckVaildZipFile(const QString& archive)
{
    unzFile zip = unzOpen64(archive.toLocal8Bit().constData());
    if (!zip)
        return false;
    const bool valid = unzGoToFirstFile(zip) == UNZ_OK;
    unzClose(zip);
    return valid;
}

} // namespace Tessaline
