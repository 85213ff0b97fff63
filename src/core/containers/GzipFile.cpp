#include "core/containers/GzipFile.h"

#include "core/files/FileOperations.h"
#include "core/files/PathText.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

namespace Tessaline {

namespace {

constexpr int kGzipChunkBytes = 16384;
constexpr unsigned char kGzipMagic[2] = {0x1F, 0x8B};

bool IsGzipMagic(const unsigned char* bytes)
{
    return bytes[0] == kGzipMagic[0] && bytes[1] == kGzipMagic[1];
}

// Extensions of zip files whose first bytes may be anything.
bool IsZipByExtension(const QString& path)
{
    const QString extension = GetFileExtension(path);
    return extension.compare(QLatin1String("zmdr"), Qt::CaseInsensitive) == 0 ||
           extension.compare(QLatin1String("zblc"), Qt::CaseInsensitive) == 0;
}

// Copies the inflated bytes of in to out under the read caps: the total never passes
// maxTotalUncompressedBytes, and past ratioCheckMinBytes it never passes
// maxEntryCompressionRatio times compressedBytes (0: no ratio check). A stream over a cap
// is refused as a whole, with a warning.
bool Inflate(gzFile in, FILE* out, std::uint64_t compressedBytes, const ZipReadLimits& limits)
{
    char buffer[kGzipChunkBytes];
    std::uint64_t total = 0;
    for (;;) {
        const int length = gzread(in, buffer, sizeof buffer);
        if (length < 0)
            return false;
        if (length == 0) {
            // gzread ends a stream cut short like a complete one; only the error state
            // tells them apart (Z_BUF_ERROR: unexpected end of file).
            int error = Z_OK;
            gzerror(in, &error);
            return error == Z_OK;
        }
        total += std::uint64_t(length);
        if (total > limits.maxTotalUncompressedBytes) {
            qWarning("Gzip file refused: it inflates past %llu bytes",
                     static_cast<unsigned long long>(limits.maxTotalUncompressedBytes));
            return false;
        }
        if (compressedBytes > 0 && total > limits.ratioCheckMinBytes &&
            total / compressedBytes > limits.maxEntryCompressionRatio) {
            qWarning("Gzip file refused: it inflates more than %llu times its size",
                     static_cast<unsigned long long>(limits.maxEntryCompressionRatio));
            return false;
        }
        if (std::fwrite(buffer, 1, size_t(length), out) != size_t(length))
            return false;
    }
}

} // namespace

bool GetMagicCode(const QString& path, unsigned char* out)
{
    FILE* file = FileOpen(&path, "r");
    if (!file)
        return false;
    const size_t read = std::fread(out, 1, 2, file);
    static_cast<void>(read); // a short file keeps the caller's bytes
    std::fclose(file);
    if (IsZipByExtension(path)) {
        out[0] = 'P';
        out[1] = 'K';
    }
    return true;
}

FILE* DecompressFile(const QString& source, const QString& target, bool& compressed,
                     const ZipReadLimits& limits)
{
    FILE* plain = FileOpen(&source, "r");
    if (!plain)
        return nullptr;
    unsigned char magic[2] = {0, 0};
    const size_t read = std::fread(magic, 1, 2, plain);
    if (read < 2 || !IsGzipMagic(magic)) {
        compressed = false;
        std::rewind(plain);
        return plain;
    }
    compressed = true;
    std::fclose(plain);
    gzFile in = gzopen(source.toLocal8Bit().constData(), "r");
    if (!in)
        return nullptr;
    FILE* out = FileOpen(&target, "w+");
    if (!out) {
        gzclose(in);
        UnLink(&target);
        return nullptr;
    }
    const std::uint64_t compressedBytes = std::uint64_t(QFileInfo(source).size());
    const bool copied = Inflate(in, out, compressedBytes, limits) && std::fflush(out) == 0;
    gzclose(in);
    if (!copied) {
        std::fclose(out);
        UnLink(&target);
        return nullptr;
    }
    std::rewind(out);
    return out;
}

bool gz_decompress(gzFile in, FILE* out)
{
    return Inflate(in, out, 0, ZipReadLimits());
}

} // namespace Tessaline
