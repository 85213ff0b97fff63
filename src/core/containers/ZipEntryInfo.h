#pragma once
// One entry of an open zip archive as the readers see it: the name read whole, whatever
// its length, the declared sizes and what kind of entry it is.

#include <QtCore/QString>

#include <cstdint>

namespace Tessaline {

struct ZipReadLimits;

struct ZipEntryInfo {
    // Decoded with the local 8-bit encoding; a NUL byte in the stored name stays in it.
    QString name;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    unsigned long externalAttributes = 0;

    // Reads the record of the archive's current entry (an unzFile). Returns minizip's code,
    // UNZ_OK on success; on failure the entry is left empty.
    static int ReadCurrent(void* archive, ZipEntryInfo& entry);
    // Whether uncompressed bytes made of compressed bytes break the limits' ratio cap.
    static bool ExceedsCompressionRatio(std::uint64_t uncompressed, std::uint64_t compressed,
                                        const ZipReadLimits& limits);

    // Named exactly "__MACOSX/" or ".DS_Store": left out by every reader.
    bool IsSkipped() const;
    // External attributes 1 (the folder entries this program writes), or a name that ends
    // with "/" (the folder entries of other zip tools).
    bool IsFolder() const;
    // A Unix symbolic link: S_IFLNK in the file mode kept in the high 16 bits of the
    // external attributes.
    bool IsSymbolicLink() const;
};

} // namespace Tessaline
