#pragma once
// Raw values of the old binary fabric and physical-property records: each stored as its
// bytes in the machine's (little-endian) byte order. Every reader answers false on a
// short read, so a record that ends early is noticed.

#include <cstdio>
#include <initializer_list>

namespace Tessaline {
namespace FabricBinaryIO {

template <typename T> bool ReadValue(FILE* stream, T& value)
{
    return std::fread(&value, sizeof(T), 1, stream) == 1;
}

template <typename T> bool WriteValue(FILE* stream, const T& value)
{
    return std::fwrite(&value, sizeof(T), 1, stream) == 1;
}

inline bool ReadFloats(FILE* stream, std::initializer_list<float*> targets)
{
    for (float* target : targets) {
        if (!ReadValue(stream, *target))
            return false;
    }
    return true;
}

inline bool WriteFloats(FILE* stream, std::initializer_list<float> values)
{
    for (float value : values) {
        if (!WriteValue(stream, value))
            return false;
    }
    return true;
}

} // namespace FabricBinaryIO
} // namespace Tessaline
