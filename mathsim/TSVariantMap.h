#pragma once

#include "mathsim/TSVariant.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class TSVariantArray;
class TSVariantList;

// A map from string keys to variants, one value per key, iterated in insertion order.
// Small maps are searched by a scan of key hashes; larger ones keep a hash index.
//
// Whole-map encodings (file, memory, byte array: the same bytes) begin with two 32-bit
// little-endian words, a format version (1000 or more) and a fixed magic word; readers
// refuse anything else, including legacy sequential files, and leave the map unchanged
// whenever they fail.
class TSVariantMap {
  public:
    struct Entry {
        std::string key;
        TSVariant value;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    TSVariantMap() = default;

    // Adds the value under the key, or replaces the value already there.
    void addKeyVal(std::string key, TSVariant value);
    // True when the key holds a valid value.
    bool isValid(std::string_view key) const;
    // The value under the key; an invalid value for a missing key.
    const TSVariant& operator[](std::string_view key) const;
    const TSVariant& getVal(std::string_view key) const { return (*this)[key]; }
    // False when the key is missing.
    bool remove(std::string_view key);
    void clear();
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Typed readers: true and out set when the key holds a value of that kind; false with
    // out unchanged for a missing key and for a value of another kind.
    bool toBool(std::string_view key, bool& out) const;
    bool toInt(std::string_view key, int32_t& out) const;
    bool toUInt(std::string_view key, uint32_t& out) const;
    bool toFloat(std::string_view key, float& out) const;
    bool toDouble(std::string_view key, double& out) const;
    bool toVec2(std::string_view key, vec2& out) const;
    bool toVec3(std::string_view key, vec3& out) const;
    bool toVec4(std::string_view key, vec4& out) const;
    bool toMat3(std::string_view key, mat3& out) const;
    bool toMat4(std::string_view key, mat4& out) const;
    bool toString(std::string_view key, std::string& out) const;
    bool toByteArray(std::string_view key, std::vector<char>& out) const;
    bool toByteArray(std::string_view key, std::string& out) const;
    // Copies a byte value into a caller buffer of size bytes. False (buffer untouched) when
    // the value holds more bytes than fit; a shorter value leaves the rest of the buffer zero.
    bool toByteArray(std::string_view key, void* buffer, std::size_t size) const;
    bool toUCharArray(std::string_view key, std::vector<unsigned char>& out) const;
    bool toList(std::string_view key, TSVariantList& out) const;
    bool toArray(std::string_view key, TSVariantArray& out) const;
    bool toMap(std::string_view key, TSVariantMap& out) const;
    // False (silently) for a missing key; otherwise TSVariant::toEnum.
    template <typename T> bool toEnum(std::string_view key, T& out) const
    {
        const std::size_t index = find(key);
        return index != npos && m_entries[index].value.toEnum(out);
    }

    // Writers answer false whenever a byte could not be written (or the tree nests deeper
    // than readers accept).
    bool writeToFile(FILE* stream) const;
    // Replaces the file at path whole or not at all (AtomicFileWriter).
    bool writeToFile(const std::string& path) const;
    bool writeToMemory(std::vector<char>& out) const;
    // A new buffer from malloc (the caller releases it with free) and its size; on failure
    // *data is null and *size 0.
    bool writeToByteArray(unsigned char** data, int* size) const;

    // Readers of a whole map. The stream readers start at the current position, read exactly
    // the map's bytes and, on failure, put the position back where it was.
    bool readFromFile(FILE* stream);
    // As readFromFile(FILE*), but the map must lie within size bytes from the position.
    bool readFromFile(FILE* stream, unsigned size);
    bool readFromFile(const std::string& path);
    bool readFromData(const std::vector<char>& bytes);
    bool readFromMemory(const char* data, std::size_t size);
    bool readFromMemory(const std::vector<char>& bytes);
    bool readFromByteArray(const unsigned char* data, int size);

    // Same keys with equal values in the same order.
    bool operator==(const TSVariantMap& other) const;
    bool operator!=(const TSVariantMap& other) const { return !(*this == other); }

  private:
    friend class TSVariantCodec;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Up to this many entries a scan of the hashes beats an index.
    static constexpr std::size_t kScanLimit = 16;

    static uint32_t hashKey(std::string_view key);
    std::size_t find(std::string_view key) const;
    std::size_t findHashed(std::string_view key, uint32_t hash) const;
    // Appends an entry known to be new.
    void appendNew(std::string&& key, TSVariant&& value, uint32_t hash);
    // The codec's insert: false for a key that is already there.
    bool insertNew(std::string&& key, TSVariant&& value);
    void reserve(std::size_t count);
    void placeInIndex(std::size_t index);
    void rebuildIndex(std::size_t capacityFor);
    bool readFromStream(FILE* stream, uint64_t limit);
    void swap(TSVariantMap& other) noexcept;

    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_hashes;
    // Open-addressed index of entry positions + 1 (0 = free), used above kScanLimit.
    std::vector<uint32_t> m_slots;
};
