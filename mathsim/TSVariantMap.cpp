#include "mathsim/TSVariantMap.h"

#include "mathsim/AtomicFileWriter.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantCodec.h"
#include "mathsim/TSVariantList.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>

uint32_t TSVariantMap::hashKey(std::string_view key)
{
    const std::size_t hash = std::hash<std::string_view>{}(key);
    return static_cast<uint32_t>(hash ^ (static_cast<uint64_t>(hash) >> 32));
}

std::size_t TSVariantMap::find(std::string_view key) const
{
    return m_entries.empty() ? npos : findHashed(key, hashKey(key));
}

std::size_t TSVariantMap::findHashed(std::string_view key, uint32_t hash) const
{
    if (m_slots.empty()) {
        for (std::size_t i = 0; i < m_hashes.size(); ++i)
            if (m_hashes[i] == hash && m_entries[i].key == key)
                return i;
        return npos;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t stored = m_slots[slot];
        if (stored == 0)
            return npos;
        const std::size_t i = stored - 1;
        if (m_hashes[i] == hash && m_entries[i].key == key)
            return i;
    }
}

void TSVariantMap::placeInIndex(std::size_t index)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = m_hashes[index] & mask;
    while (m_slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<uint32_t>(index + 1);
}

// The index keeps at most half of its slots in use, so probes stay short.
void TSVariantMap::rebuildIndex(std::size_t capacityFor)
{
    if (capacityFor <= kScanLimit) {
        m_slots.clear();
        return;
    }
    std::size_t slots = 64;
    while (slots < 2 * capacityFor)
        slots *= 2;
    m_slots.assign(slots, 0);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        placeInIndex(i);
}

void TSVariantMap::reserve(std::size_t count)
{
    m_entries.reserve(count);
    m_hashes.reserve(count);
    if (count > kScanLimit && m_slots.size() < 2 * count)
        rebuildIndex(count);
}

void TSVariantMap::appendNew(std::string&& key, TSVariant&& value, uint32_t hash)
{
    m_entries.push_back(Entry{std::move(key), std::move(value)});
    m_hashes.push_back(hash);
    const std::size_t count = m_entries.size();
    if (m_slots.empty() && count <= kScanLimit)
        return;
    if (m_slots.size() < 2 * count)
        rebuildIndex(count);
    else
        placeInIndex(count - 1);
}

void TSVariantMap::addKeyVal(std::string key, TSVariant value)
{
    const uint32_t hash = hashKey(key);
    const std::size_t index = m_entries.empty() ? npos : findHashed(key, hash);
    if (index != npos) {
        m_entries[index].value = std::move(value);
        return;
    }
    appendNew(std::move(key), std::move(value), hash);
}

bool TSVariantMap::insertNew(std::string&& key, TSVariant&& value)
{
    const uint32_t hash = hashKey(key);
    if (!m_entries.empty() && findHashed(key, hash) != npos)
        return false;
    appendNew(std::move(key), std::move(value), hash);
    return true;
}

bool TSVariantMap::isValid(std::string_view key) const
{
    const std::size_t index = find(key);
    return index != npos && m_entries[index].value.isValid();
}

const TSVariant& TSVariantMap::operator[](std::string_view key) const
{
    static const TSVariant kInvalid;
    const std::size_t index = find(key);
    return index == npos ? kInvalid : m_entries[index].value;
}

bool TSVariantMap::remove(std::string_view key)
{
    const std::size_t index = find(key);
    if (index == npos)
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    m_hashes.erase(m_hashes.begin() + static_cast<std::ptrdiff_t>(index));
    rebuildIndex(m_entries.size());
    return true;
}

void TSVariantMap::clear()
{
    m_entries.clear();
    m_hashes.clear();
    m_slots.clear();
}

bool TSVariantMap::toBool(std::string_view key, bool& out) const
{
    return (*this)[key].toBool(out);
}
bool TSVariantMap::toInt(std::string_view key, int32_t& out) const
{
    return (*this)[key].toInt(out);
}

bool TSVariantMap::toUInt(std::string_view key, uint32_t& out) const
{
    return (*this)[key].toUInt(out);
}

bool TSVariantMap::toFloat(std::string_view key, float& out) const
{
    return (*this)[key].toFloat(out);
}

bool TSVariantMap::toDouble(std::string_view key, double& out) const
{
    return (*this)[key].toDouble(out);
}

bool TSVariantMap::toVec2(std::string_view key, vec2& out) const
{
    return (*this)[key].toVec2(out);
}
bool TSVariantMap::toVec3(std::string_view key, vec3& out) const
{
    return (*this)[key].toVec3(out);
}
bool TSVariantMap::toVec4(std::string_view key, vec4& out) const
{
    return (*this)[key].toVec4(out);
}
bool TSVariantMap::toMat3(std::string_view key, mat3& out) const
{
    return (*this)[key].toMat3(out);
}
bool TSVariantMap::toMat4(std::string_view key, mat4& out) const
{
    return (*this)[key].toMat4(out);
}

bool TSVariantMap::toString(std::string_view key, std::string& out) const
{
    return (*this)[key].toString(out);
}

bool TSVariantMap::toByteArray(std::string_view key, std::vector<char>& out) const
{
    return (*this)[key].toByteArray(out);
}

bool TSVariantMap::toByteArray(std::string_view key, std::string& out) const
{
    return (*this)[key].toByteArray(out);
}

bool TSVariantMap::toByteArray(std::string_view key, void* buffer, std::size_t size) const
{
    const TSVariant& value = (*this)[key];
    if (value.type() != TSVariant::ByteArray)
        return false;
    const std::size_t stored = value.bytesSize();
    if (stored > size || (!buffer && size > 0))
        return false;
    if (stored > 0)
        std::memcpy(buffer, value.bytesData(), stored);
    if (size > stored)
        std::memset(static_cast<char*>(buffer) + stored, 0, size - stored);
    return true;
}

bool TSVariantMap::toUCharArray(std::string_view key, std::vector<unsigned char>& out) const
{
    return (*this)[key].toUCharArray(out);
}

bool TSVariantMap::toList(std::string_view key, TSVariantList& out) const
{
    return (*this)[key].toList(out);
}

bool TSVariantMap::toArray(std::string_view key, TSVariantArray& out) const
{
    return (*this)[key].toArray(out);
}

bool TSVariantMap::toMap(std::string_view key, TSVariantMap& out) const
{
    return (*this)[key].toMap(out);
}

bool TSVariantMap::operator==(const TSVariantMap& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& a = m_entries[i];
        const Entry& b = other.m_entries[i];
        if (a.key != b.key || a.value != b.value)
            return false;
    }
    return true;
}

// Writers

bool TSVariantMap::writeToMemory(std::vector<char>& out) const
{
    const std::size_t size = TSVariantCodec::encodedSize(*this);
    if (size == 0)
        return false;
    std::vector<char> bytes(size);
    TSVariantCodec::encode(*this, reinterpret_cast<unsigned char*>(bytes.data()), size);
    out.swap(bytes);
    return true;
}

bool TSVariantMap::writeToByteArray(unsigned char** data, int* size) const
{
    if (!data || !size)
        return false;
    *data = nullptr;
    *size = 0;
    const std::size_t bytes = TSVariantCodec::encodedSize(*this);
    if (bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX))
        return false;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(bytes));
    if (!buffer)
        return false;
    TSVariantCodec::encode(*this, buffer, bytes);
    *data = buffer;
    *size = static_cast<int>(bytes);
    return true;
}

bool TSVariantMap::writeToFile(FILE* stream) const
{
    if (!stream)
        return false;
    std::vector<char> bytes;
    if (!writeToMemory(bytes))
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return false;
    // Flush so that a full disk shows here rather than at a close nobody checks.
    return std::fflush(stream) == 0;
}

bool TSVariantMap::writeToFile(const std::string& path) const
{
    AtomicFileWriter file(path);
    return writeToFile(file.Stream()) && file.Commit();
}

// Readers: decode into a new map and take it over only when the whole encoding read.

bool TSVariantMap::readFromMemory(const char* data, std::size_t size)
{
    if (!data)
        return false;
    TSVariantMap decoded;
    if (!TSVariantCodec::decode(reinterpret_cast<const unsigned char*>(data), size, decoded))
        return false;
    swap(decoded);
    return true;
}

bool TSVariantMap::readFromMemory(const std::vector<char>& bytes)
{
    return readFromMemory(bytes.data(), bytes.size());
}

bool TSVariantMap::readFromData(const std::vector<char>& bytes)
{
    return readFromMemory(bytes.data(), bytes.size());
}

bool TSVariantMap::readFromByteArray(const unsigned char* data, int size)
{
    if (size < 0)
        return false;
    return readFromMemory(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

bool TSVariantMap::readFromFile(FILE* stream)
{
    return readFromStream(stream, UINT64_MAX);
}
bool TSVariantMap::readFromFile(FILE* stream, unsigned size)
{
    return readFromStream(stream, size);
}

bool TSVariantMap::readFromFile(const std::string& path)
{
    FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream)
        return false;
    const bool read = readFromFile(stream);
    std::fclose(stream);
    return read;
}

bool TSVariantMap::readFromStream(FILE* stream, uint64_t limit)
{
    if (!stream)
        return false;
    const long start = std::ftell(stream);
    std::vector<unsigned char> bytes;
    TSVariantMap decoded;
    if (TSVariantCodec::readEncoding(stream, limit, bytes) &&
        TSVariantCodec::decode(bytes.data(), bytes.size(), decoded)) {
        swap(decoded);
        return true;
    }
    // Leave the stream where the caller had it, so that it can read another form.
    if (start >= 0)
        std::fseek(stream, start, SEEK_SET);
    return false;
}

void TSVariantMap::swap(TSVariantMap& other) noexcept
{
    m_entries.swap(other.m_entries);
    m_hashes.swap(other.m_hashes);
    m_slots.swap(other.m_slots);
}
