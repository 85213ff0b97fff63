#include "core/containers/PacRecord.h"

#include "core/containers/ZipEntryInfo.h"
#include "core/containers/ZipLimits.h"

#include "mathsim/TSVariantMap.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstring>

#include <unzip.h>

namespace Tessaline {

namespace {

constexpr int kRecordChunkBytes = 1024;
constexpr std::int32_t kRecordMinFirstValue = 1000;
constexpr std::int32_t kRecordRefusedSecondValue = 3;

bool IsRecordEntry(const ZipEntryInfo& entry)
{
    return entry.name.endsWith(QLatin1String(".pac"), Qt::CaseInsensitive) ||
           entry.name.endsWith(QLatin1String(".blo"), Qt::CaseInsensitive);
}

// Appends the bytes of the current entry; false when it could not be opened or read.
bool AppendEntry(unzFile archive, const ZipEntryInfo& entry, std::uint64_t& total,
                 std::vector<char>& bytes)
{
    const ZipReadLimits limits;
    if (ZipEntryInfo::ExceedsCompressionRatio(entry.uncompressedSize, entry.compressedSize,
                                              limits) ||
        entry.uncompressedSize > limits.maxTotalUncompressedBytes - total)
        return false;
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    char buffer[kRecordChunkBytes];
    for (;;) {
        const int length = unzReadCurrentFile(archive, buffer, sizeof buffer);
        if (length <= 0)
            return length == 0;
        if (std::uint64_t(length) > limits.maxTotalUncompressedBytes - total)
            return false;
        bytes.insert(bytes.end(), buffer, buffer + length);
        total += std::uint64_t(length);
    }
}

} // namespace

void GetPacBinary(const QString& archive, std::vector<char>& bytes)
{
    unzFile zip = unzOpen64(archive.toLocal8Bit().constData());
    if (!zip)
        return;
    std::uint64_t total = 0;
    std::uint64_t count = 0;
    int moved = unzGoToFirstFile(zip);
    while (moved == UNZ_OK && ++count <= kZipMaxEntryCount) {
        ZipEntryInfo entry;
        if (ZipEntryInfo::ReadCurrent(zip, entry) != UNZ_OK)
            break;
        if (!entry.IsSkipped() && IsRecordEntry(entry)) {
            const bool read = AppendEntry(zip, entry, total, bytes);
            unzCloseCurrentFile(zip);
            if (!read)
                break;
        }
        moved = unzGoToNextFile(zip);
    }
    unzCloseCurrentFile(zip);
    unzClose(zip);
}

bool GetRootMapFromPacBinary(const std::vector<char>& bytes, TSVariantMap& map)
{
    if (bytes.size() < 2 * sizeof(std::int32_t))
        return false;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::memcpy(&first, bytes.data(), sizeof first);
    std::memcpy(&second, bytes.data() + sizeof first, sizeof second);
    if (first < kRecordMinFirstValue || second == kRecordRefusedSecondValue)
        return false;
    return map.readFromData(bytes);
}

} // namespace Tessaline
