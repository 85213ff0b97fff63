#include "mathsim/TSVariantArray.h"

#include <cstring>

static_assert(sizeof(float) == 4 && sizeof(vec2) == 8, "elements are packed 32-bit words");

bool TSVariantArray::isElementType(TSVariant::Type type)
{
    return type == TSVariant::UInt || type == TSVariant::Int || type == TSVariant::Float ||
           type == TSVariant::Vec2;
}

TSVariantArray::TSVariantArray(TSVariant::Type elementType)
{
    if (isElementType(elementType))
        m_elementType = elementType;
}

TSVariantArray::TSVariantArray(const std::vector<uint32_t>& values)
{
    assign(TSVariant::UInt, values.data(), values.size());
}

TSVariantArray::TSVariantArray(const std::vector<int32_t>& values)
{
    assign(TSVariant::Int, values.data(), values.size());
}

TSVariantArray::TSVariantArray(const std::vector<float>& values)
{
    assign(TSVariant::Float, values.data(), values.size());
}

TSVariantArray::TSVariantArray(const std::vector<vec2>& values)
{
    assign(TSVariant::Vec2, values.data(), values.size());
}

TSVariantArray::TSVariantArray(const uint32_t* values, std::size_t count)
{
    assign(TSVariant::UInt, values, values ? count : 0);
}

TSVariantArray::TSVariantArray(const int32_t* values, std::size_t count)
{
    assign(TSVariant::Int, values, values ? count : 0);
}

TSVariantArray::TSVariantArray(const float* values, std::size_t count)
{
    assign(TSVariant::Float, values, values ? count : 0);
}

TSVariantArray::TSVariantArray(const vec2* values, std::size_t count)
{
    assign(TSVariant::Vec2, values, values ? count : 0);
}

void TSVariantArray::assign(TSVariant::Type elementType, const void* values, std::size_t count)
{
    m_elementType = elementType;
    m_words.resize(count * wordsPerElement(elementType));
    if (!m_words.empty())
        std::memcpy(m_words.data(), values, m_words.size() * sizeof(uint32_t));
}

bool TSVariantArray::adopt(TSVariant::Type elementType)
{
    if (m_elementType == TSVariant::Invalid)
        m_elementType = elementType;
    return m_elementType == elementType;
}

void TSVariantArray::reserve(std::size_t count)
{
    m_words.reserve(count * wordsPerElement(m_elementType));
}

bool TSVariantArray::appendVal(uint32_t value)
{
    if (!adopt(TSVariant::UInt))
        return false;
    m_words.push_back(value);
    return true;
}

bool TSVariantArray::appendVal(int32_t value)
{
    if (!adopt(TSVariant::Int))
        return false;
    m_words.push_back(static_cast<uint32_t>(value));
    return true;
}

bool TSVariantArray::appendVal(float value)
{
    if (!adopt(TSVariant::Float))
        return false;
    uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    m_words.push_back(word);
    return true;
}

bool TSVariantArray::appendVal(const vec2& value)
{
    if (!adopt(TSVariant::Vec2))
        return false;
    uint32_t words[2];
    std::memcpy(words, &value, sizeof(words));
    m_words.insert(m_words.end(), words, words + 2);
    return true;
}

bool TSVariantArray::readElement(TSVariant::Type elementType, std::size_t index, void* out) const
{
    if (m_elementType != elementType || index >= size())
        return false;
    const std::size_t width = wordsPerElement(elementType);
    std::memcpy(out, m_words.data() + index * width, width * sizeof(uint32_t));
    return true;
}

bool TSVariantArray::toUInt(std::size_t index, uint32_t& out) const
{
    return readElement(TSVariant::UInt, index, &out);
}

bool TSVariantArray::toInt(std::size_t index, int32_t& out) const
{
    return readElement(TSVariant::Int, index, &out);
}

bool TSVariantArray::toFloat(std::size_t index, float& out) const
{
    return readElement(TSVariant::Float, index, &out);
}

bool TSVariantArray::toVec2(std::size_t index, vec2& out) const
{
    return readElement(TSVariant::Vec2, index, &out);
}

// An array whose kind is still open is empty, and reads as an empty array of any kind.
bool TSVariantArray::holds(TSVariant::Type elementType) const
{
    return m_elementType == elementType || m_elementType == TSVariant::Invalid;
}

template <typename T>
bool TSVariantArray::toVectorOf(TSVariant::Type elementType, std::vector<T>& out) const
{
    if (!holds(elementType))
        return false;
    out.resize(size());
    if (!out.empty())
        std::memcpy(static_cast<void*>(out.data()), m_words.data(),
                    m_words.size() * sizeof(uint32_t));
    return true;
}

bool TSVariantArray::toVector(std::vector<uint32_t>& out) const
{
    return toVectorOf(TSVariant::UInt, out);
}

bool TSVariantArray::toVector(std::vector<int32_t>& out) const
{
    return toVectorOf(TSVariant::Int, out);
}

bool TSVariantArray::toVector(std::vector<float>& out) const
{
    return toVectorOf(TSVariant::Float, out);
}

bool TSVariantArray::toVector(std::vector<vec2>& out) const
{
    return toVectorOf(TSVariant::Vec2, out);
}

bool TSVariantArray::copyAll(TSVariant::Type elementType, void* out, std::size_t capacity) const
{
    if (!holds(elementType) || size() > capacity || (!out && capacity > 0))
        return false;
    const std::size_t elementBytes = wordsPerElement(elementType) * sizeof(uint32_t);
    const std::size_t used = m_words.size() * sizeof(uint32_t);
    if (used > 0)
        std::memcpy(out, m_words.data(), used);
    if (capacity * elementBytes > used)
        std::memset(static_cast<char*>(out) + used, 0, capacity * elementBytes - used);
    return true;
}

bool TSVariantArray::copyTo(uint32_t* out, std::size_t capacity) const
{
    return copyAll(TSVariant::UInt, out, capacity);
}

bool TSVariantArray::copyTo(int32_t* out, std::size_t capacity) const
{
    return copyAll(TSVariant::Int, out, capacity);
}

bool TSVariantArray::copyTo(float* out, std::size_t capacity) const
{
    return copyAll(TSVariant::Float, out, capacity);
}

bool TSVariantArray::copyTo(vec2* out, std::size_t capacity) const
{
    return copyAll(TSVariant::Vec2, out, capacity);
}

bool TSVariantArray::operator==(const TSVariantArray& other) const
{
    return m_elementType == other.m_elementType && m_words == other.m_words;
}
