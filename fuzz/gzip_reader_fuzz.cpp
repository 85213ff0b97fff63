// Fuzz target of the gzip reader of old garment files. Every input is written to a file
// and opened with DecompressFile under small caps (1 MiB in all, 100 times the file beyond
// 64 KiB). The promises checked: a file that is no gzip stream comes back itself, unchanged;
// an inflated one comes back as the target, holding what zlib inflates from the input, and
// within the caps; a refused one leaves no target. A broken promise aborts.

#include "core/containers/GzipFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>
#include <zlib.h>

namespace GzipReaderFuzz {

constexpr std::uint64_t kMaxTotalBytes = std::uint64_t(1) << 20;
constexpr std::uint64_t kMaxRatio = 100;
constexpr std::uint64_t kRatioCheckMinBytes = std::uint64_t(64) << 10;

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "gzip_reader_fuzz: %s\n", what);
    std::abort();
}

QByteArray ReadStream(FILE* stream)
{
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, int(read));
    return bytes;
}

// What zlib itself inflates from the file, up to one byte past the total cap.
QByteArray ZlibInflated(const QString& path)
{
    gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
    QByteArray bytes;
    char buffer[4096];
    int read = 0;
    while (in && std::uint64_t(bytes.size()) <= kMaxTotalBytes &&
           (read = gzread(in, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, read);
    if (in)
        gzclose(in);
    return bytes;
}

} // namespace GzipReaderFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/qor-gzip-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        GzipReaderFuzz::Fail("cannot make the work folder");
    GzipReaderFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(GzipReaderFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace GzipReaderFuzz;
    const QString source = g_Folder + QStringLiteral("garment.pac");
    const QString target = g_Folder + QStringLiteral("inflated.pac");
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        Fail("cannot write the input");
    file.close();
    QFile::remove(target);

    Tessaline::ZipReadLimits limits;
    limits.maxTotalUncompressedBytes = kMaxTotalBytes;
    limits.maxEntryCompressionRatio = kMaxRatio;
    limits.ratioCheckMinBytes = kRatioCheckMinBytes;
    bool compressed = false;
    FILE* opened = Tessaline::DecompressFile(source, target, compressed, limits);
    const bool gzip = size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    if (!opened) {
        if (!gzip || QFile::exists(target))
            Fail("a refused file left a target, or a plain file was refused");
        return 0;
    }
    const QByteArray read = ReadStream(opened);
    std::fclose(opened);
    if (compressed != gzip)
        Fail("the gzip magic was not told");
    if (!gzip) {
        if (read != input)
            Fail("a plain file came back changed");
        return 0;
    }
    if (std::uint64_t(read.size()) > kMaxTotalBytes)
        Fail("inflated past the total cap");
    if (read != ZlibInflated(source))
        Fail("inflated bytes differ from zlib's");
    return 0;
}
