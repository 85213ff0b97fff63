#pragma once
// The inputs of legacy_stream_fuzz: byte 0 chooses the reader, byte 1 the file version
// from the table below, the rest is the stream.

#include <cstddef>

namespace LegacyStreamFuzz {

enum Reader : unsigned { READ_POINTS = 0, READ_LINES = 1, READ_SHAPE = 2, READER_COUNT = 3 };

// The versions at which a legacy record changes its form, and one on either side.
constexpr unsigned kVersions[] = {37,  38,  49,  50,  52,  53,  63,  64,  75,  76,
                                  82,  83,  86,  87,  89,  90,  91,  227, 228, 250,
                                  251, 262, 263, 264, 265, 276, 277, 300};
constexpr std::size_t kVersionCount = sizeof kVersions / sizeof kVersions[0];

// The version byte of a version of the table (0 for any other).
constexpr unsigned char VersionByte(unsigned version)
{
    for (std::size_t i = 0; i < kVersionCount; ++i) {
        if (kVersions[i] == version)
            return static_cast<unsigned char>(i);
    }
    return 0;
}

} // namespace LegacyStreamFuzz
