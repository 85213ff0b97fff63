#include "core/containers/ZipEntryInfo.h"

#include "core/containers/ZipLimits.h"

#include <QtCore/QByteArray>

#include <unzip.h>

namespace Tessaline {

namespace {

// File-type bits of a Unix mode as zip tools store it (the values of <sys/stat.h>).
constexpr unsigned long kUnixFileTypeMask = 0170000;
constexpr unsigned long kUnixSymbolicLink = 0120000;
constexpr unsigned long kProgramFolderAttributes = 1;

} // namespace

int ZipEntryInfo::ReadCurrent(void* archive, ZipEntryInfo& entry)
{
    entry = ZipEntryInfo();
    unz_file_info64 info;
    // First the record alone, for the length of the name: a name never has to fit a
    // fixed buffer, so it is never cut or left without its terminating zero.
    int result = unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK)
        return result;
    QByteArray name(int(info.size_filename) + 1, '\0');
    result = unzGetCurrentFileInfo64(archive, &info, name.data(), uLong(name.size()), nullptr, 0,
                                     nullptr, 0);
    if (result != UNZ_OK)
        return result;
    // With its length given, the decoding keeps a NUL byte, which makes the name unsafe,
    // instead of cutting the name there.
    entry.name = QString::fromLocal8Bit(name.constData(), int(info.size_filename));
    entry.compressedSize = info.compressed_size;
    entry.uncompressedSize = info.uncompressed_size;
    entry.externalAttributes = info.external_fa;
    return UNZ_OK;
}

bool ZipEntryInfo::ExceedsCompressionRatio(std::uint64_t uncompressed, std::uint64_t compressed,
                                           const ZipReadLimits& limits)
{
    if (uncompressed <= limits.ratioCheckMinBytes)
        return false;
    if (compressed == 0)
        return true;
    return uncompressed / compressed > limits.maxEntryCompressionRatio;
}

bool ZipEntryInfo::IsSkipped() const
{
    return name == QLatin1String("__MACOSX/") || name == QLatin1String(".DS_Store");
}

bool ZipEntryInfo::IsFolder() const
{
    return externalAttributes == kProgramFolderAttributes || name.endsWith(QLatin1Char('/'));
}

bool ZipEntryInfo::IsSymbolicLink() const
{
    return ((externalAttributes >> 16) & kUnixFileTypeMask) == kUnixSymbolicLink;
}

} // namespace Tessaline
