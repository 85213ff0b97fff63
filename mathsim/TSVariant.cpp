#include "mathsim/TSVariant.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <cstring>

static_assert(sizeof(vec4) <= 16 && sizeof(double) <= 16, "inline kinds fit the inline storage");

template <typename T> void TSVariant::setInline(Type type, const T& value) noexcept
{
    static_assert(sizeof(T) <= kInlineSize && std::is_trivially_copyable<T>::value,
                  "inline values are small plain data");
    m_type = type;
    std::memset(m_data.raw, 0, kInlineSize);
    std::memcpy(m_data.raw, &value, sizeof(T));
}

template <typename T> void TSVariant::setBoxed(Type type, T&& value)
{
    using Payload = std::decay_t<T>;
    new (&m_data.box)
        std::shared_ptr<const void>(std::make_shared<Payload>(std::forward<T>(value)));
    m_type = type;
}

TSVariant::TSVariant() noexcept {}
TSVariant::TSVariant(bool value) noexcept
{
    setInline(Bool, value);
}
TSVariant::TSVariant(int32_t value) noexcept
{
    setInline(Int, value);
}
TSVariant::TSVariant(uint32_t value) noexcept
{
    setInline(UInt, value);
}
TSVariant::TSVariant(float value) noexcept
{
    setInline(Float, value);
}
TSVariant::TSVariant(double value) noexcept
{
    setInline(Double, value);
}
TSVariant::TSVariant(const vec2& value) noexcept
{
    setInline(Vec2, value);
}
TSVariant::TSVariant(const vec3& value) noexcept
{
    setInline(Vec3, value);
}
TSVariant::TSVariant(const vec4& value) noexcept
{
    setInline(Vec4, value);
}
TSVariant::TSVariant(const mat3& value)
{
    setBoxed(Mat3, mat3(value));
}
TSVariant::TSVariant(const mat4& value)
{
    setBoxed(Mat4, mat4(value));
}
TSVariant::TSVariant(std::string text)
{
    setBoxed(String, std::move(text));
}
TSVariant::TSVariant(const char* text)
{
    setBoxed(String, std::string(text ? text : ""));
}

TSVariant::TSVariant(const char* data, std::size_t count)
{
    setBoxed(ByteArray, data ? std::vector<char>(data, data + count) : std::vector<char>());
}

TSVariant::TSVariant(std::vector<char> bytes)
{
    setBoxed(ByteArray, std::move(bytes));
}

TSVariant::TSVariant(const unsigned char* data, std::size_t count)
{
    setBoxed(UCharArray,
             data ? std::vector<unsigned char>(data, data + count) : std::vector<unsigned char>());
}

TSVariant::TSVariant(std::vector<unsigned char> bytes)
{
    setBoxed(UCharArray, std::move(bytes));
}
TSVariant::TSVariant(TSVariantList list)
{
    setBoxed(List, std::move(list));
}
TSVariant::TSVariant(TSVariantMap map)
{
    setBoxed(Map, std::move(map));
}
TSVariant::TSVariant(TSVariantArray array)
{
    setBoxed(Array, std::move(array));
}

TSVariant& TSVariant::operator=(const TSVariant& other) noexcept
{
    if (this == &other)
        return *this;
    // other may live inside this value's own payload: keep that payload alive meanwhile.
    TSVariant copy(other);
    release();
    moveFrom(copy);
    return *this;
}

void TSVariant::printEnumConversionWarning()
{
    std::fputs("Wrong type-conversion : toEnum() \n", stdout);
}

bool TSVariant::toBool(bool& out) const
{
    if (m_type != Bool)
        return false;
    out = inlineValue<bool>();
    return true;
}

bool TSVariant::toInt(int32_t& out) const
{
    if (m_type != Int)
        return false;
    out = inlineValue<int32_t>();
    return true;
}

bool TSVariant::toUInt(uint32_t& out) const
{
    if (m_type != UInt)
        return false;
    out = inlineValue<uint32_t>();
    return true;
}

bool TSVariant::toFloat(float& out) const
{
    if (m_type != Float)
        return false;
    out = inlineValue<float>();
    return true;
}

bool TSVariant::toDouble(double& out) const
{
    if (m_type != Double)
        return false;
    out = inlineValue<double>();
    return true;
}

bool TSVariant::toVec2(vec2& out) const
{
    if (m_type != Vec2)
        return false;
    out = inlineValue<vec2>();
    return true;
}

bool TSVariant::toVec3(vec3& out) const
{
    if (m_type != Vec3)
        return false;
    out = inlineValue<vec3>();
    return true;
}

bool TSVariant::toVec4(vec4& out) const
{
    if (m_type != Vec4)
        return false;
    out = inlineValue<vec4>();
    return true;
}

bool TSVariant::toMat3(mat3& out) const
{
    if (m_type != Mat3)
        return false;
    out = boxed<mat3>();
    return true;
}

bool TSVariant::toMat4(mat4& out) const
{
    if (m_type != Mat4)
        return false;
    out = boxed<mat4>();
    return true;
}

bool TSVariant::toString(std::string& out) const
{
    if (m_type != String)
        return false;
    out = boxed<std::string>();
    return true;
}

bool TSVariant::toByteArray(std::vector<char>& out) const
{
    if (m_type != ByteArray)
        return false;
    out = boxed<std::vector<char>>();
    return true;
}

bool TSVariant::toByteArray(std::string& out) const
{
    if (m_type != ByteArray)
        return false;
    const std::vector<char>& bytes = boxed<std::vector<char>>();
    out.assign(bytes.data(), bytes.size());
    return true;
}

bool TSVariant::toUCharArray(std::vector<unsigned char>& out) const
{
    if (m_type != UCharArray)
        return false;
    out = boxed<std::vector<unsigned char>>();
    return true;
}

// The container readers copy through a local handle on the payload, because out may be
// the very container that holds this variant (a walk such as node.toMap(node)).
bool TSVariant::toList(TSVariantList& out) const
{
    if (m_type != List)
        return false;
    const std::shared_ptr<const void> keep = m_data.box;
    out = *static_cast<const TSVariantList*>(keep.get());
    return true;
}

bool TSVariant::toMap(TSVariantMap& out) const
{
    if (m_type != Map)
        return false;
    const std::shared_ptr<const void> keep = m_data.box;
    out = *static_cast<const TSVariantMap*>(keep.get());
    return true;
}

bool TSVariant::toArray(TSVariantArray& out) const
{
    if (m_type != Array)
        return false;
    const std::shared_ptr<const void> keep = m_data.box;
    out = *static_cast<const TSVariantArray*>(keep.get());
    return true;
}

bool TSVariant::toBool() const
{
    bool value = false;
    toBool(value);
    return value;
}

int32_t TSVariant::toInt() const
{
    int32_t value = 0;
    toInt(value);
    return value;
}

uint32_t TSVariant::toUInt() const
{
    uint32_t value = 0;
    toUInt(value);
    return value;
}

float TSVariant::toFloat() const
{
    float value = 0.0f;
    toFloat(value);
    return value;
}

double TSVariant::toDouble() const
{
    double value = 0.0;
    toDouble(value);
    return value;
}

vec2 TSVariant::toVec2() const
{
    vec2 value;
    toVec2(value);
    return value;
}

vec3 TSVariant::toVec3() const
{
    vec3 value;
    toVec3(value);
    return value;
}

vec4 TSVariant::toVec4() const
{
    vec4 value;
    toVec4(value);
    return value;
}

mat3 TSVariant::toMat3() const
{
    mat3 value;
    toMat3(value);
    return value;
}

mat4 TSVariant::toMat4() const
{
    mat4 value;
    toMat4(value);
    return value;
}

std::string TSVariant::toString() const
{
    return m_type == String ? boxed<std::string>() : std::string();
}

std::vector<char> TSVariant::toByteArray() const
{
    return m_type == ByteArray ? boxed<std::vector<char>>() : std::vector<char>();
}

std::vector<unsigned char> TSVariant::toUCharArray() const
{
    return m_type == UCharArray ? boxed<std::vector<unsigned char>>()
                                : std::vector<unsigned char>();
}

TSVariantList TSVariant::toList() const
{
    return m_type == List ? boxed<TSVariantList>() : TSVariantList();
}

TSVariantMap TSVariant::toMap() const
{
    return m_type == Map ? boxed<TSVariantMap>() : TSVariantMap();
}

TSVariantArray TSVariant::toArray() const
{
    return m_type == Array ? boxed<TSVariantArray>() : TSVariantArray();
}

const char* TSVariant::bytesData() const
{
    switch (m_type) {
    case String:
        return boxed<std::string>().data();
    case ByteArray:
        return boxed<std::vector<char>>().data();
    case UCharArray:
        return reinterpret_cast<const char*>(boxed<std::vector<unsigned char>>().data());
    default:
        return nullptr;
    }
}

std::size_t TSVariant::bytesSize() const
{
    switch (m_type) {
    case String:
        return boxed<std::string>().size();
    case ByteArray:
        return boxed<std::vector<char>>().size();
    case UCharArray:
        return boxed<std::vector<unsigned char>>().size();
    default:
        return 0;
    }
}

bool TSVariant::operator==(const TSVariant& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Invalid:
        return true;
    case Bool:
        return inlineValue<bool>() == other.inlineValue<bool>();
    case UInt:
    case Int:
    case Float:
        return std::memcmp(m_data.raw, other.m_data.raw, 4) == 0;
    case Double:
    case Vec2:
        return std::memcmp(m_data.raw, other.m_data.raw, 8) == 0;
    case Vec3:
        return std::memcmp(m_data.raw, other.m_data.raw, 12) == 0;
    case Vec4:
        return std::memcmp(m_data.raw, other.m_data.raw, 16) == 0;
    case Mat3:
        return std::memcmp(boxed<mat3>().data(), other.boxed<mat3>().data(), sizeof(mat3)) == 0;
    case Mat4:
        return std::memcmp(boxed<mat4>().data(), other.boxed<mat4>().data(), sizeof(mat4)) == 0;
    case String:
    case ByteArray:
    case UCharArray:
        return bytesSize() == other.bytesSize() &&
               (bytesSize() == 0 || std::memcmp(bytesData(), other.bytesData(), bytesSize()) == 0);
    case List:
        return boxed<TSVariantList>() == other.boxed<TSVariantList>();
    case Map:
        return boxed<TSVariantMap>() == other.boxed<TSVariantMap>();
    case Array:
        return boxed<TSVariantArray>() == other.boxed<TSVariantArray>();
    }
    return false;
}
