#include "mathsim/TSVariantCodec.h"

#include "mathsim/TSVariant.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

namespace {

constexpr bool kHostIsLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Payload bytes of the kinds whose payload has a fixed size, by kind code; 0 for the rest.
constexpr std::size_t kFixedPayload[TSVariant::kLastType + 1] = {
    0,  // Invalid
    1,  // Bool
    4,  // UInt
    4,  // Float
    4,  // Int
    8,  // Double
    8,  // Vec2
    12, // Vec3
    16, // Vec4
    36, // Mat3
    64, // Mat4
    0,  // String
    0,  // ByteArray
    0,  // UCharArray
    0,  // List
    0,  // Map
    0,  // Array
};

// Smallest encoding of a map entry (empty key, invalid value) and of a list element.
constexpr std::size_t kMinEntryBytes = 2;
constexpr std::size_t kMinElementBytes = 1;

uint32_t loadU32(const unsigned char* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint64_t loadU64(const unsigned char* at)
{
    return uint64_t(loadU32(at)) | uint64_t(loadU32(at + 4)) << 32;
}

void storeU32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

// Sizes

std::size_t TSVariantCodec::varintSize(uint64_t value)
{
    std::size_t bytes = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

std::size_t TSVariantCodec::encodedSize(const TSVariantMap& map)
{
    uint64_t total = kHeaderSize;
    if (!addMapSize(map, 0, total) || total > SIZE_MAX)
        return 0;
    return static_cast<std::size_t>(total);
}

bool TSVariantCodec::addMapSize(const TSVariantMap& map, int depth, uint64_t& total)
{
    total += varintSize(map.size());
    for (const TSVariantMap::Entry& entry : map) {
        total += varintSize(entry.key.size()) + entry.key.size();
        if (!addValueSize(entry.value, depth, total))
            return false;
    }
    return true;
}

bool TSVariantCodec::addValueSize(const TSVariant& value, int depth, uint64_t& total)
{
    const TSVariant::Type type = value.type();
    total += 1 + kFixedPayload[type];
    switch (type) {
    case TSVariant::String:
    case TSVariant::ByteArray:
    case TSVariant::UCharArray:
        total += varintSize(value.bytesSize()) + value.bytesSize();
        return true;
    case TSVariant::List: {
        if (depth + 1 > kMaxDepth)
            return false;
        const TSVariantList& list = value.boxed<TSVariantList>();
        total += varintSize(list.size());
        for (const TSVariant& element : list)
            if (!addValueSize(element, depth + 1, total))
                return false;
        return true;
    }
    case TSVariant::Map:
        return depth + 1 <= kMaxDepth && addMapSize(value.boxed<TSVariantMap>(), depth + 1, total);
    case TSVariant::Array: {
        const TSVariantArray& array = value.boxed<TSVariantArray>();
        total += 1 + varintSize(array.size()) + array.words().size() * sizeof(uint32_t);
        return true;
    }
    default:
        return true;
    }
}

// Writing

void TSVariantCodec::putByte(Sink& sink, unsigned char value)
{
    *sink.at++ = value;
}

void TSVariantCodec::putVarint(Sink& sink, uint64_t value)
{
    while (value >= 0x80) {
        *sink.at++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *sink.at++ = static_cast<unsigned char>(value);
}

void TSVariantCodec::putWords(Sink& sink, const void* words, std::size_t count)
{
    if (count == 0)
        return;
    if (kHostIsLittleEndian) {
        std::memcpy(sink.at, words, count * 4);
        sink.at += count * 4;
        return;
    }
    const unsigned char* from = static_cast<const unsigned char*>(words);
    for (std::size_t i = 0; i < count; ++i, from += 4, sink.at += 4) {
        uint32_t word;
        std::memcpy(&word, from, 4);
        storeU32(sink.at, word);
    }
}

void TSVariantCodec::putU64(Sink& sink, uint64_t value)
{
    storeU32(sink.at, static_cast<uint32_t>(value));
    storeU32(sink.at + 4, static_cast<uint32_t>(value >> 32));
    sink.at += 8;
}

void TSVariantCodec::putBytes(Sink& sink, const void* bytes, std::size_t count)
{
    putVarint(sink, count);
    if (count == 0)
        return;
    std::memcpy(sink.at, bytes, count);
    sink.at += count;
}

void TSVariantCodec::encode(const TSVariantMap& map, unsigned char* out, std::size_t size)
{
    Sink sink{out};
    storeU32(sink.at, kFormatVersion);
    storeU32(sink.at + 4, kMagic);
    sink.at += 8;
    putU64(sink, size - kHeaderSize);
    putMap(sink, map);
    assert(sink.at == out + size);
}

void TSVariantCodec::putMap(Sink& sink, const TSVariantMap& map)
{
    putVarint(sink, map.size());
    for (const TSVariantMap::Entry& entry : map) {
        putBytes(sink, entry.key.data(), entry.key.size());
        putValue(sink, entry.value);
    }
}

void TSVariantCodec::putValue(Sink& sink, const TSVariant& value)
{
    const TSVariant::Type type = value.type();
    putByte(sink, static_cast<unsigned char>(type));
    switch (type) {
    case TSVariant::Invalid:
        return;
    case TSVariant::Bool:
        putByte(sink, value.toBool() ? 1 : 0);
        return;
    case TSVariant::UInt:
    case TSVariant::Float:
    case TSVariant::Int:
    case TSVariant::Vec2:
    case TSVariant::Vec3:
    case TSVariant::Vec4:
        putWords(sink, value.m_data.raw, kFixedPayload[type] / 4);
        return;
    case TSVariant::Double: {
        uint64_t bits;
        std::memcpy(&bits, value.m_data.raw, sizeof(bits));
        putU64(sink, bits);
        return;
    }
    case TSVariant::Mat3:
        putWords(sink, value.boxed<mat3>().data(), 9);
        return;
    case TSVariant::Mat4:
        putWords(sink, value.boxed<mat4>().data(), 16);
        return;
    case TSVariant::String:
    case TSVariant::ByteArray:
    case TSVariant::UCharArray:
        putBytes(sink, value.bytesData(), value.bytesSize());
        return;
    case TSVariant::List: {
        const TSVariantList& list = value.boxed<TSVariantList>();
        putVarint(sink, list.size());
        for (const TSVariant& element : list)
            putValue(sink, element);
        return;
    }
    case TSVariant::Map:
        putMap(sink, value.boxed<TSVariantMap>());
        return;
    case TSVariant::Array:
        putArray(sink, value.boxed<TSVariantArray>());
        return;
    }
}

void TSVariantCodec::putArray(Sink& sink, const TSVariantArray& array)
{
    putByte(sink, static_cast<unsigned char>(array.elementType()));
    putVarint(sink, array.size());
    putWords(sink, array.words().data(), array.words().size());
}

// Reading

bool TSVariantCodec::readHeader(const unsigned char* data, std::size_t size, uint64_t& totalSize)
{
    if (size < kHeaderSize)
        return false;
    const uint32_t version = loadU32(data);
    const uint32_t magic = loadU32(data + 4);
    const uint64_t bodySize = loadU64(data + 8);
    if (version < kOldestFormatVersion || version > kFormatVersion || magic != kMagic)
        return false;
    if (bodySize > UINT64_MAX - kHeaderSize)
        return false;
    totalSize = bodySize + kHeaderSize;
    return true;
}

bool TSVariantCodec::decode(const unsigned char* data, std::size_t size, TSVariantMap& out)
{
    uint64_t total = 0;
    if (!data || !readHeader(data, size, total) || total > size)
        return false;
    const std::size_t bodySize = static_cast<std::size_t>(total) - kHeaderSize;
    Source source{data + kHeaderSize, data + total, bodySize};
    return getMap(source, 0, out) && source.at == source.end;
}

bool TSVariantCodec::readEncoding(FILE* stream, uint64_t limit, std::vector<unsigned char>& bytes)
{
    unsigned char header[kHeaderSize];
    if (limit < kHeaderSize || std::fread(header, 1, kHeaderSize, stream) != kHeaderSize)
        return false;
    uint64_t total = 0;
    if (!readHeader(header, kHeaderSize, total) || total > limit || total > SIZE_MAX)
        return false;
    bytes.assign(header, header + kHeaderSize);
    // Grow with what has arrived, so a corrupt length cannot make us allocate beyond the
    // stream's real size by more than a factor of two.
    std::size_t got = kHeaderSize;
    while (got < total) {
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<uint64_t>(total - got, std::max<std::size_t>(got, 1 << 16)));
        bytes.resize(got + chunk);
        if (std::fread(bytes.data() + got, 1, chunk, stream) != chunk)
            return false;
        got += chunk;
    }
    return true;
}

bool TSVariantCodec::getByte(Source& source, unsigned char& value)
{
    if (source.at == source.end)
        return false;
    value = *source.at++;
    return true;
}

bool TSVariantCodec::getVarint(Source& source, uint64_t& value)
{
    uint64_t result = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (source.at == source.end)
            return false;
        const unsigned char byte = *source.at++;
        // The tenth byte may carry one bit only.
        if (shift == 63 && byte > 1)
            return false;
        result |= uint64_t(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            value = result;
            return true;
        }
    }
    return false;
}

bool TSVariantCodec::getCount(Source& source, std::size_t minBytesEach, std::size_t& count)
{
    uint64_t value = 0;
    if (!getVarint(source, value))
        return false;
    // Buffers are far below 2^60 bytes, so the product cannot overflow once value fits.
    const std::size_t remaining = source.remaining();
    if (value > remaining || value * minBytesEach > remaining)
        return false;
    count = static_cast<std::size_t>(value);
    return true;
}

bool TSVariantCodec::getWords(Source& source, void* words, std::size_t count)
{
    if (count > source.remaining() / 4)
        return false;
    if (count == 0)
        return true;
    if (kHostIsLittleEndian) {
        std::memcpy(words, source.at, count * 4);
        source.at += count * 4;
        return true;
    }
    unsigned char* to = static_cast<unsigned char*>(words);
    for (std::size_t i = 0; i < count; ++i, to += 4, source.at += 4) {
        const uint32_t word = loadU32(source.at);
        std::memcpy(to, &word, 4);
    }
    return true;
}

bool TSVariantCodec::allowReserve(Source& source, std::size_t count)
{
    if (count > source.reserveBudget)
        return false;
    source.reserveBudget -= count;
    return true;
}

bool TSVariantCodec::getMap(Source& source, int depth, TSVariantMap& map)
{
    std::size_t count = 0;
    if (!getCount(source, kMinEntryBytes, count))
        return false;
    if (count >= UINT32_MAX)
        return false;
    if (allowReserve(source, count))
        map.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t keySize = 0;
        if (!getCount(source, 1, keySize))
            return false;
        std::string key(reinterpret_cast<const char*>(source.at), keySize);
        source.at += keySize;
        TSVariant value;
        if (!getValue(source, depth, value) || !map.insertNew(std::move(key), std::move(value)))
            return false;
    }
    return true;
}

bool TSVariantCodec::getValue(Source& source, int depth, TSVariant& value)
{
    unsigned char type = 0;
    if (!getByte(source, type) || type > TSVariant::kLastType)
        return false;
    switch (type) {
    case TSVariant::Invalid:
        value = TSVariant();
        return true;
    case TSVariant::String:
    case TSVariant::ByteArray:
    case TSVariant::UCharArray:
        return getBytes(source, type, value);
    case TSVariant::List:
        return depth + 1 <= kMaxDepth && getList(source, depth + 1, value);
    case TSVariant::Map: {
        if (depth + 1 > kMaxDepth)
            return false;
        TSVariantMap map;
        if (!getMap(source, depth + 1, map))
            return false;
        value = TSVariant(std::move(map));
        return true;
    }
    case TSVariant::Array:
        return getArray(source, value);
    default:
        return getFixed(source, type, value);
    }
}

bool TSVariantCodec::getFixed(Source& source, int type, TSVariant& value)
{
    const std::size_t size = kFixedPayload[type];
    if (size > source.remaining())
        return false;
    if (type == TSVariant::Bool) {
        const unsigned char byte = *source.at++;
        if (byte > 1)
            return false;
        value = TSVariant(byte == 1);
        return true;
    }
    if (type == TSVariant::Double) {
        const uint64_t bits = loadU64(source.at);
        source.at += 8;
        double number;
        std::memcpy(&number, &bits, sizeof(number));
        value = TSVariant(number);
        return true;
    }
    float floats[16];
    getWords(source, floats, size / 4);
    switch (type) {
    case TSVariant::UInt: {
        uint32_t number;
        std::memcpy(&number, floats, 4);
        value = TSVariant(number);
        return true;
    }
    case TSVariant::Int: {
        int32_t number;
        std::memcpy(&number, floats, 4);
        value = TSVariant(number);
        return true;
    }
    case TSVariant::Float:
        value = TSVariant(floats[0]);
        return true;
    case TSVariant::Vec2:
        value = TSVariant(vec2(floats));
        return true;
    case TSVariant::Vec3:
        value = TSVariant(vec3(floats));
        return true;
    case TSVariant::Vec4:
        value = TSVariant(vec4(floats));
        return true;
    case TSVariant::Mat3:
        value = TSVariant(mat3(floats));
        return true;
    case TSVariant::Mat4:
        value = TSVariant(mat4(floats));
        return true;
    default:
        return false;
    }
}

bool TSVariantCodec::getBytes(Source& source, int type, TSVariant& value)
{
    std::size_t size = 0;
    if (!getCount(source, 1, size))
        return false;
    const char* bytes = reinterpret_cast<const char*>(source.at);
    source.at += size;
    switch (type) {
    case TSVariant::String:
        value = TSVariant(std::string(bytes, size));
        return true;
    case TSVariant::ByteArray:
        value = TSVariant(bytes, size);
        return true;
    default:
        value = TSVariant(reinterpret_cast<const unsigned char*>(bytes), size);
        return true;
    }
}

bool TSVariantCodec::getList(Source& source, int depth, TSVariant& value)
{
    std::size_t count = 0;
    if (!getCount(source, kMinElementBytes, count))
        return false;
    TSVariantList list;
    if (allowReserve(source, count))
        list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TSVariant element;
        if (!getValue(source, depth, element))
            return false;
        list.appendVal(std::move(element));
    }
    value = TSVariant(std::move(list));
    return true;
}

bool TSVariantCodec::getArray(Source& source, TSVariant& value)
{
    unsigned char elementType = 0;
    std::size_t count = 0;
    if (!getByte(source, elementType))
        return false;
    const TSVariant::Type kind = static_cast<TSVariant::Type>(elementType);
    const bool open = kind == TSVariant::Invalid;
    if (!open && !TSVariantArray::isElementType(kind))
        return false;
    const std::size_t width = TSVariantArray::wordsPerElement(kind);
    if (!getCount(source, 4 * width, count) || (open && count != 0))
        return false;
    TSVariantArray array;
    array.m_elementType = kind;
    array.m_words.resize(count * width);
    if (!getWords(source, array.m_words.data(), array.m_words.size()))
        return false;
    value = TSVariant(std::move(array));
    return true;
}
