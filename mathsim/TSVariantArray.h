#pragma once

#include "mathsim/TSVariant.h"
#include "mathsim/vec2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A homogeneous array of unsigned or signed 32-bit integers, floats or vec2 values, kept as
// packed 32-bit words so that mesh-sized arrays are stored and encoded in bulk. The element
// kind is fixed by construction or by the first append; an append of another kind is refused.
class TSVariantArray {
  public:
    TSVariantArray() = default;
    // An empty array of the given element kind (UInt, Int, Float or Vec2; anything else
    // leaves the kind open).
    explicit TSVariantArray(TSVariant::Type elementType);
    explicit TSVariantArray(const std::vector<uint32_t>& values);
    explicit TSVariantArray(const std::vector<int32_t>& values);
    explicit TSVariantArray(const std::vector<float>& values);
    explicit TSVariantArray(const std::vector<vec2>& values);
    TSVariantArray(const uint32_t* values, std::size_t count);
    TSVariantArray(const int32_t* values, std::size_t count);
    TSVariantArray(const float* values, std::size_t count);
    TSVariantArray(const vec2* values, std::size_t count);

    // False (nothing appended) when the array already holds another element kind.
    bool appendVal(uint32_t value);
    bool appendVal(int32_t value);
    bool appendVal(float value);
    bool appendVal(const vec2& value);

    // UInt, Int, Float or Vec2; Invalid while the kind is still open.
    TSVariant::Type elementType() const { return m_elementType; }
    std::size_t size() const { return m_words.size() / wordsPerElement(m_elementType); }
    bool empty() const { return m_words.empty(); }
    void clear() { m_words.clear(); }
    void reserve(std::size_t count);

    // Element at index: false (out unchanged) past the end or for another element kind.
    bool toUInt(std::size_t index, uint32_t& out) const;
    bool toInt(std::size_t index, int32_t& out) const;
    bool toFloat(std::size_t index, float& out) const;
    bool toVec2(std::size_t index, vec2& out) const;

    // Bulk copies out: false (out unchanged) for another element kind. An array whose kind
    // is still open is empty and copies out as empty for every kind.
    bool toVector(std::vector<uint32_t>& out) const;
    bool toVector(std::vector<int32_t>& out) const;
    bool toVector(std::vector<float>& out) const;
    bool toVector(std::vector<vec2>& out) const;
    // Into a caller buffer of capacity elements: false (buffer untouched) for another element
    // kind or when the array holds more elements than fit; a shorter array leaves the rest
    // of the buffer zero, so the buffer never keeps stale values.
    bool copyTo(uint32_t* out, std::size_t capacity) const;
    bool copyTo(int32_t* out, std::size_t capacity) const;
    bool copyTo(float* out, std::size_t capacity) const;
    bool copyTo(vec2* out, std::size_t capacity) const;

    bool operator==(const TSVariantArray& other) const;
    bool operator!=(const TSVariantArray& other) const { return !(*this == other); }

    static std::size_t wordsPerElement(TSVariant::Type elementType)
    {
        return elementType == TSVariant::Vec2 ? 2 : 1;
    }
    static bool isElementType(TSVariant::Type type);

    // The packed words (host order) for the codec.
    const std::vector<uint32_t>& words() const { return m_words; }

  private:
    friend class TSVariantCodec;

    bool adopt(TSVariant::Type elementType);
    bool holds(TSVariant::Type elementType) const;
    void assign(TSVariant::Type elementType, const void* values, std::size_t count);
    bool readElement(TSVariant::Type elementType, std::size_t index, void* out) const;
    bool copyAll(TSVariant::Type elementType, void* out, std::size_t capacity) const;
    template <typename T> bool toVectorOf(TSVariant::Type elementType, std::vector<T>& out) const;

    TSVariant::Type m_elementType = TSVariant::Invalid;
    std::vector<uint32_t> m_words;
};
