#pragma once
// Fixed-size values in the sequential file forms: each value's raw bytes in the machine's
// byte order (little-endian on every supported platform), one after the other.

#include <cstdio>

namespace Tessaline {

// False on a short read; value is then unspecified.
template <typename T> bool ReadRawField(FILE* file, T& value)
{
    return std::fread(&value, sizeof(T), 1, file) == 1;
}

// False when the bytes could not all be written.
template <typename T> bool WriteRawField(FILE* file, const T& value)
{
    return std::fwrite(&value, sizeof(T), 1, file) == 1;
}

} // namespace Tessaline
