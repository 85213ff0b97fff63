#pragma once
// Writes one file of a seed corpus, whole: false when it cannot be written completely.

#include <cstddef>
#include <cstdio>
#include <string>

namespace QorFuzz {

inline bool WriteSeedFile(const std::string& path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Any contiguous container of bytes (std::vector, std::string).
template <typename Bytes> bool WriteSeedFile(const std::string& path, const Bytes& bytes)
{
    return WriteSeedFile(path, bytes.data(), bytes.size());
}

} // namespace QorFuzz
