// Fuzz target of the zip reader. Every input is written to a file and extracted, into a
// new temporary folder or into the archive's own folder; then what extraction promises
// is checked: every file it lists lies inside its destination and is a regular file,
// nothing appeared beside the sandbox, no symbolic link exists anywhere in it, the
// archive is unchanged, and success comes without failure notes. A broken promise aborts.

#include "FuzzTemporaryFolder.h"

#include "core/containers/ZipExtraction.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <ftw.h>
#include <sys/stat.h>

namespace ZipReaderFuzz {

// One folder per process. Each input gets the sandbox "box" inside it, so that an entry
// that climbs out of the sandbox lands beside "box", where it is seen.
QString g_Outer;

[[noreturn]] void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "zip_reader_fuzz: %s: %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return std::remove(path);
}

void RemoveTree(const QString& path)
{
    nftw(QFile::encodeName(path).constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

int RefuseLink(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_SL || type == FTW_SLN)
        Fail("symbolic link in the sandbox", QFile::decodeName(path));
    return 0;
}

bool IsRegularFile(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CheckPromises(const QString& box, const QString& archive, const QByteArray& input,
                   bool extracted, const QStringList& files, const QString& folder,
                   const QString& log)
{
    if (extracted && !log.isEmpty())
        Fail("success with notes", log);
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const QString& file : files) {
        if (!QDir::cleanPath(file).startsWith(root))
            Fail("file outside the destination", file);
        if (!IsRegularFile(file))
            Fail("listed entry is not a regular file", file);
    }
    const QStringList beside = QDir(g_Outer).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    if (beside != QStringList(QStringLiteral("box")))
        Fail("entry beside the sandbox", beside.join(QLatin1Char(',')));
    nftw(QFile::encodeName(box).constData(), RefuseLink, 16, FTW_PHYS);
    if (ReadAll(archive) != input)
        Fail("archive changed", archive);
}

} // namespace ZipReaderFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char name[] = "/tmp/qor-zip-fuzz-XXXXXX";
    if (!mkdtemp(name))
        ZipReaderFuzz::Fail("cannot make the sandbox", QString::fromLocal8Bit(name));
    ZipReaderFuzz::g_Outer = QFile::decodeName(name) + QLatin1Char('/');
    // After a crash the sandbox stays for inspection; a normal end removes it.
    std::atexit([] { ZipReaderFuzz::RemoveTree(ZipReaderFuzz::g_Outer); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ZipReaderFuzz;
    const QString box = g_Outer + QStringLiteral("box/");
    RemoveTree(box);
    if (!QDir().mkpath(box))
        Fail("cannot make the sandbox", box);
    const QString archive = box + QStringLiteral("input.zip");
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        Fail("cannot write the input", archive);
    file.close();
    QorFuzz::SetTemporaryRoot(box + QStringLiteral("unpacked/"));

    QStringList files;
    QString folder;
    QString log;
    // Both destinations, chosen by the input: a new folder, or the archive's own.
    const bool toTemporaryFolder = size % 2 == 0;
    const bool extracted =
        Tessaline::ExtractFromZipFile(archive, files, folder, log, toTemporaryFolder);
    Tessaline::CheckVaildZipFile(archive);
    CheckPromises(box, archive, input, extracted, files, folder, log);
    RemoveTree(box);
    return 0;
}
