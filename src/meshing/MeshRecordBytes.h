#pragma once
// Mesh arrays as the byte arrays of variant-map records: packed in the machine's order,
// and read back into a zeroed array of the stored count, taking at most the bytes stored.

#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessaline {

template <typename T> std::vector<char> MeshRecordBytes(const T* data, size_t count)
{
    std::vector<char> bytes(count * sizeof(T));
    if (data && count)
        std::memcpy(bytes.data(), data, bytes.size());
    return bytes;
}

template <typename T> T* MeshArrayFromRecord(const TSVariantMap& map, const char* key, size_t count)
{
    T* array = new T[count]();
    std::vector<char> bytes;
    if (map.toByteArray(key, bytes))
        std::memcpy(array, bytes.data(), std::min(bytes.size(), count * sizeof(T)));
    return array;
}

} // namespace Tessaline
