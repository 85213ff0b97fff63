#pragma once

#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

class TSVariantArray;
class TSVariantList;
class TSVariantMap;

// One value of a typed key/value tree. A variant remembers its kind; readers ask for a kind
// and get false (target unchanged) for any other. Large payloads (matrices, text, bytes and
// containers) are held immutable and shared, so copying a variant never copies a subtree.
class TSVariant {
  public:
    // Kind codes. They are stored in encoded trees and callers test them by number (the
    // signed 32-bit integer is 4), so the values must never change.
    enum Type : int {
        Invalid = 0,
        Bool = 1,
        UInt = 2,
        Float = 3,
        Int = 4,
        Double = 5,
        Vec2 = 6,
        Vec3 = 7,
        Vec4 = 8,
        Mat3 = 9,
        Mat4 = 10,
        String = 11,     // std::string text value
        ByteArray = 12,  // bytes and a count (strings in the local 8-bit encoding, packed data)
        UCharArray = 13, // unsigned bytes (whole image files)
        List = 14,
        Map = 15,
        Array = 16,
    };
    static constexpr int kLastType = Array;

    TSVariant() noexcept;
    TSVariant(bool value) noexcept;
    TSVariant(int32_t value) noexcept;
    TSVariant(uint32_t value) noexcept;
    TSVariant(float value) noexcept;
    TSVariant(double value) noexcept;
    TSVariant(const vec2& value) noexcept;
    TSVariant(const vec3& value) noexcept;
    TSVariant(const vec4& value) noexcept;
    TSVariant(const mat3& value);
    TSVariant(const mat4& value);
    TSVariant(std::string text);
    TSVariant(const char* text);
    // Byte value made from bytes and a count.
    TSVariant(const char* data, std::size_t count);
    TSVariant(std::vector<char> bytes);
    // Unsigned-byte array.
    TSVariant(const unsigned char* data, std::size_t count);
    TSVariant(std::vector<unsigned char> bytes);
    TSVariant(TSVariantList list);
    TSVariant(TSVariantMap map);
    TSVariant(TSVariantArray array);
    // Enumerations are stored as signed 32-bit integers and read back with toEnum.
    template <typename E, typename = std::enable_if_t<std::is_enum<E>::value>>
    TSVariant(E value) noexcept : TSVariant(static_cast<int32_t>(value))
    {
    }
    // A pointer would otherwise turn silently into a bool.
    template <typename T> TSVariant(const T*) = delete;

    // Copies share the payload; moves leave the source invalid. Inline because trees copy
    // and move their values by the hundred thousand.
    TSVariant(const TSVariant& other) noexcept { copyFrom(other); }
    TSVariant(TSVariant&& other) noexcept { moveFrom(other); }
    TSVariant& operator=(const TSVariant& other) noexcept;
    TSVariant& operator=(TSVariant&& other) noexcept
    {
        // Payloads are immutable, so other cannot be a part of this value's own payload.
        if (this != &other) {
            release();
            moveFrom(other);
        }
        return *this;
    }
    ~TSVariant() { release(); }

    Type type() const { return m_type; }
    bool isValid() const { return m_type != Invalid; }

    // Readers: true and out set when the variant holds that kind; else false, out unchanged.
    bool toBool(bool& out) const;
    bool toInt(int32_t& out) const;
    bool toUInt(uint32_t& out) const;
    bool toFloat(float& out) const;
    bool toDouble(double& out) const;
    bool toVec2(vec2& out) const;
    bool toVec3(vec3& out) const;
    bool toVec4(vec4& out) const;
    bool toMat3(mat3& out) const;
    bool toMat4(mat4& out) const;
    bool toString(std::string& out) const;
    bool toByteArray(std::vector<char>& out) const;
    bool toByteArray(std::string& out) const;
    bool toUCharArray(std::vector<unsigned char>& out) const;
    bool toList(TSVariantList& out) const;
    bool toMap(TSVariantMap& out) const;
    bool toArray(TSVariantArray& out) const;

    // Value forms: the stored value, or a default (zero, identity, empty) for another kind.
    bool toBool() const;
    int32_t toInt() const;
    uint32_t toUInt() const;
    float toFloat() const;
    double toDouble() const;
    vec2 toVec2() const;
    vec3 toVec3() const;
    vec4 toVec4() const;
    mat3 toMat3() const;
    mat4 toMat4() const;
    std::string toString() const;
    std::vector<char> toByteArray() const;
    std::vector<unsigned char> toUCharArray() const;
    TSVariantList toList() const;
    TSVariantMap toMap() const;
    TSVariantArray toArray() const;

    // An integer value goes into out (true). An invalid value answers false silently; any
    // other kind also prints the conversion warning on standard output. out is unchanged
    // whenever the answer is false.
    template <typename T> bool toEnum(T& out) const
    {
        if (m_type == Int) {
            out = static_cast<T>(inlineValue<int32_t>());
            return true;
        }
        if (m_type != Invalid)
            printEnumConversionWarning();
        return false;
    }

    // Same kind and same content; floating-point values compare by bit pattern, so NaN
    // payloads and signed zeros count as different values; maps compare in entry order.
    bool operator==(const TSVariant& other) const;
    bool operator!=(const TSVariant& other) const { return !(*this == other); }

    // The bytes of a text, byte or unsigned-byte value without copying them (null and 0
    // for other kinds).
    const char* bytesData() const;
    std::size_t bytesSize() const;

  private:
    friend class TSVariantCodec;

    static constexpr std::size_t kInlineSize = 16;
    static bool isBoxed(Type type) { return type >= Mat3; }
    static void printEnumConversionWarning();

    template <typename T> void setInline(Type type, const T& value) noexcept;
    template <typename T> T inlineValue() const noexcept
    {
        T value;
        std::memcpy(&value, m_data.raw, sizeof(T));
        return value;
    }
    template <typename T> const T& boxed() const noexcept
    {
        return *static_cast<const T*>(m_data.box.get());
    }
    template <typename T> void setBoxed(Type type, T&& value);
    void release() noexcept
    {
        if (isBoxed(m_type))
            m_data.box.~shared_ptr();
        m_type = Invalid;
    }
    void copyFrom(const TSVariant& other) noexcept
    {
        if (isBoxed(other.m_type))
            new (&m_data.box) std::shared_ptr<const void>(other.m_data.box);
        else
            std::memcpy(m_data.raw, other.m_data.raw, kInlineSize);
        m_type = other.m_type;
    }
    void moveFrom(TSVariant& other) noexcept
    {
        if (isBoxed(other.m_type)) {
            new (&m_data.box) std::shared_ptr<const void>(std::move(other.m_data.box));
            other.m_data.box.~shared_ptr();
        } else {
            std::memcpy(m_data.raw, other.m_data.raw, kInlineSize);
        }
        m_type = other.m_type;
        other.m_type = Invalid;
    }

    union Storage {
        alignas(8) unsigned char raw[kInlineSize];
        std::shared_ptr<const void> box;
        Storage() noexcept {}
        ~Storage() {}
    };

    Type m_type = Invalid;
    Storage m_data;
};
