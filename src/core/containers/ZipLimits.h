#pragma once
// Caps that every read of a zip archive applies, so that a hostile or broken archive
// cannot fill the disk or memory. They are generous: no archive the program writes
// comes near them.

#include <cstdint>

namespace Tessaline {

// Bytes written out of one archive, all entries together.
constexpr std::uint64_t kZipMaxTotalUncompressedBytes = std::uint64_t(64) << 30; // 64 GiB
// Entries of one archive; an archive that lists more is not read at all.
constexpr std::uint64_t kZipMaxEntryCount = 1000000;
// Uncompressed bytes per compressed byte of one entry. Deflate itself reaches about 1030
// on a run of one repeated byte, so only such degenerate entries are refused, and only
// when they are larger than kZipRatioCheckMinBytes.
constexpr std::uint64_t kZipMaxEntryCompressionRatio = 1000;
// Entries up to this many uncompressed bytes are never refused for their ratio.
constexpr std::uint64_t kZipRatioCheckMinBytes = std::uint64_t(64) << 20; // 64 MiB

// The caps as one value, so that a reader can be run with smaller ones.
struct ZipReadLimits {
    std::uint64_t maxTotalUncompressedBytes = kZipMaxTotalUncompressedBytes;
    std::uint64_t maxEntryCount = kZipMaxEntryCount;
    std::uint64_t maxEntryCompressionRatio = kZipMaxEntryCompressionRatio;
    std::uint64_t ratioCheckMinBytes = kZipRatioCheckMinBytes;
};

} // namespace Tessaline
