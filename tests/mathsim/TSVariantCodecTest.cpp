#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantCodec.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

double doubleFromBits(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// A tree holding every kind and the values most likely to be mangled by an encoding.
TSVariantMap sampleTree()
{
    float sixteen[16];
    for (int i = 0; i < 16; ++i)
        sixteen[i] = -1.5f * float(i) + 0.1f;
    const std::string withZeros("a\0b\xff\xc3\xa9\0", 7);

    TSVariantMap deepest;
    deepest.addKeyVal("sLeaf", std::string("\xe6\x97\xa5\xe6\x9c\xac"));
    TSVariantMap middle;
    middle.addKeyVal("mapDeepest", deepest);
    middle.addKeyVal("listEmpty", TSVariantList());
    TSVariantList mixed;
    mixed.appendVal(-7);
    mixed.appendVal(middle);
    mixed.appendVal(TSVariant());
    mixed.appendVal(TSVariant(withZeros.data(), withZeros.size()));
    mixed.appendVal(TSVariantList());

    TSVariantMap map;
    map.addKeyVal("bTrue", true);
    map.addKeyVal("bFalse", false);
    map.addKeyVal("iMin", INT_MIN);
    map.addKeyVal("iMax", INT_MAX);
    map.addKeyVal("iNegative", -1);
    map.addKeyVal("uiMax", UINT_MAX);
    map.addKeyVal("fInf", floatFromBits(0x7f800000u));
    map.addKeyVal("fNegInf", floatFromBits(0xff800000u));
    map.addKeyVal("fQuietNaN", floatFromBits(0x7fc00000u));
    map.addKeyVal("fNaNPayload", floatFromBits(0xffa00001u));
    map.addKeyVal("fNegZero", -0.0f);
    map.addKeyVal("fDenormal", floatFromBits(0x00000001u));
    map.addKeyVal("fMax", FLT_MAX);
    map.addKeyVal("dMax", DBL_MAX);
    map.addKeyVal("dNegMin", -DBL_MIN);
    map.addKeyVal("dNaNPayload", doubleFromBits(0x7ff0000000000123ull));
    map.addKeyVal("v2", vec2(-1.25f, 3e-39f));
    map.addKeyVal("v3", vec3(1, -2, 3));
    map.addKeyVal("v4", vec4(0.5f, 0.25f, -0.125f, 1));
    map.addKeyVal("m3", mat3(sixteen));
    map.addKeyVal("m4", mat4(sixteen));
    map.addKeyVal("sEmpty", std::string());
    map.addKeyVal("sText", std::string("Vorderteil \xc3\xa4\xc3\xb6\xc3\xbc"));
    map.addKeyVal("qsBytes", TSVariant(withZeros.data(), withZeros.size()));
    map.addKeyVal("baEmpty", TSVariant("", 0));
    map.addKeyVal("ucaImagedata", std::vector<unsigned char>{0, 0x89, 'P', 'N', 'G', 0xff});
    map.addKeyVal("listMixed", mixed);
    map.addKeyVal("mapMiddle", middle);
    map.addKeyVal("arrUInt", TSVariantArray(std::vector<uint32_t>{0, 1, UINT_MAX}));
    map.addKeyVal("arrInt", TSVariantArray(std::vector<int32_t>{-1, INT_MIN, 5}));
    map.addKeyVal("arrFloat",
                  TSVariantArray(std::vector<float>{floatFromBits(0x7fc00001u), -0.0f}));
    map.addKeyVal("arrVec2", TSVariantArray(std::vector<vec2>{{1, 2}, {3, 4}}));
    map.addKeyVal("arrEmptyFloat", TSVariantArray(TSVariant::Float));
    map.addKeyVal("arrUntyped", TSVariantArray());
    map.addKeyVal("invalid", TSVariant());
    map.addKeyVal(withZeros, 1);
    return map;
}

std::vector<char> encode(const TSVariantMap& map)
{
    std::vector<char> bytes;
    EXPECT_TRUE(map.writeToMemory(bytes));
    return bytes;
}

// A map readers must leave exactly as it was when they refuse.
TSVariantMap sentinel()
{
    TSVariantMap map;
    map.addKeyVal("sSentinel", std::string("unchanged"));
    return map;
}

std::vector<char> streamBytes(FILE* stream)
{
    std::vector<char> bytes;
    std::rewind(stream);
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

FILE* streamOf(const std::vector<char>& bytes)
{
    FILE* stream = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::rewind(stream);
    return stream;
}

std::string tempPath(const std::string& name)
{
    return testing::TempDir() + "TSVariantCodecTest_" + name;
}

void appendU32(std::vector<char>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void appendVarint(std::vector<char>& bytes, uint64_t value)
{
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
}

// A header in our format in front of a hand-made body.
std::vector<char> withHeader(const std::vector<char>& body, uint64_t claimedBodySize)
{
    std::vector<char> bytes;
    appendU32(bytes, TSVariantCodec::kFormatVersion);
    appendU32(bytes, TSVariantCodec::kMagic);
    appendU32(bytes, static_cast<uint32_t>(claimedBodySize));
    appendU32(bytes, static_cast<uint32_t>(claimedBodySize >> 32));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::vector<char> withHeader(const std::vector<char>& body)
{
    return withHeader(body, body.size());
}

// Reads through a buffer of exactly the given bytes, so that any read past its end is a
// heap overflow the sanitizer reports.
bool readExact(const std::vector<char>& bytes, std::size_t length, TSVariantMap& map)
{
    std::vector<char> exact(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    return map.readFromMemory(exact.data(), exact.size());
}

struct IoForm {
    const char* name;
    bool (*roundTrip)(const TSVariantMap& in, TSVariantMap& out);
};

const IoForm kIoForms[] = {
    {"Path",
     [](const TSVariantMap& in, TSVariantMap& out) {
         const std::string path = tempPath("path.dat");
         const bool ok = in.writeToFile(path) && out.readFromFile(path);
         std::remove(path.c_str());
         return ok;
     }},
    {"Stream",
     [](const TSVariantMap& in, TSVariantMap& out) {
         FILE* stream = std::tmpfile();
         const bool written = in.writeToFile(stream);
         std::rewind(stream);
         const bool ok = written && out.readFromFile(stream);
         std::fclose(stream);
         return ok;
     }},
    {"StreamRegionAtOffset",
     [](const TSVariantMap& in, TSVariantMap& out) {
         // The map sits inside a larger file, between foreign bytes, as container content.
         FILE* stream = std::tmpfile();
         std::fputs("container header of 37 bytes.........", stream);
         const long start = std::ftell(stream);
         const bool written = in.writeToFile(stream);
         const long size = std::ftell(stream) - start;
         std::fputs("trailing foreign bytes", stream);
         std::fseek(stream, start, SEEK_SET);
         const bool ok = written && out.readFromFile(stream, static_cast<unsigned>(size)) &&
                         std::ftell(stream) == start + size;
         std::fclose(stream);
         return ok;
     }},
    {"Memory",
     [](const TSVariantMap& in, TSVariantMap& out) {
         std::vector<char> bytes;
         return in.writeToMemory(bytes) && out.readFromMemory(bytes.data(), bytes.size());
     }},
    {"ByteArray",
     [](const TSVariantMap& in, TSVariantMap& out) {
         unsigned char* data = nullptr;
         int size = 0;
         const bool ok = in.writeToByteArray(&data, &size) && out.readFromByteArray(data, size);
         std::free(data);
         return ok;
     }},
    {"DataOfFile",
     [](const TSVariantMap& in, TSVariantMap& out) {
         FILE* stream = std::tmpfile();
         const bool written = in.writeToFile(stream);
         const std::vector<char> bytes = streamBytes(stream);
         std::fclose(stream);
         return written && out.readFromData(bytes);
     }},
};

void PrintTo(const IoForm& form, std::ostream* out)
{
    *out << form.name;
}

class TSVariantCodecForm : public testing::TestWithParam<IoForm> {};

TEST_P(TSVariantCodecForm, RoundTripsEveryKindExactly)
{
    const TSVariantMap tree = sampleTree();
    TSVariantMap read = sentinel();
    ASSERT_TRUE(GetParam().roundTrip(tree, read));
    EXPECT_EQ(read, tree); // bit-exact values, same keys in the same order
    EXPECT_FALSE(read.isValid("sSentinel"));

    // A few values checked on their own, independently of the equality operator.
    float payload = 0.0f;
    ASSERT_TRUE(read.toFloat("fNaNPayload", payload));
    uint32_t bits;
    std::memcpy(&bits, &payload, sizeof(bits));
    EXPECT_EQ(bits, 0xffa00001u);
    std::string bytes;
    ASSERT_TRUE(read.toByteArray("qsBytes", bytes));
    EXPECT_EQ(bytes, std::string("a\0b\xff\xc3\xa9\0", 7));
    int32_t minimum = 0;
    EXPECT_TRUE(read.toInt("iMin", minimum));
    EXPECT_EQ(minimum, INT_MIN);

    TSVariantMap empty;
    TSVariantMap emptyRead = sentinel();
    ASSERT_TRUE(GetParam().roundTrip(empty, emptyRead));
    EXPECT_EQ(emptyRead.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllForms, TSVariantCodecForm, testing::ValuesIn(kIoForms),
                         [](const testing::TestParamInfo<IoForm>& info) {
                             return std::string(info.param.name);
                         });

TEST(TSVariantCodec, EqualityUsedByTheRoundTripsSeesEveryChange)
{
    const TSVariantMap tree = sampleTree();
    for (const auto& entry : tree) {
        TSVariantMap changed = tree;
        changed.addKeyVal(entry.key,
                          entry.value.type() == TSVariant::Int ? TSVariant(2) : TSVariant(1));
        EXPECT_NE(changed, tree) << entry.key;
    }
    TSVariantMap reordered;
    for (auto it = tree.end(); it != tree.begin();) {
        --it;
        reordered.addKeyVal(it->key, it->value);
    }
    EXPECT_NE(reordered, tree);
}

TEST(TSVariantCodec, AllFormsWriteTheSameBytes)
{
    const TSVariantMap tree = sampleTree();
    const std::vector<char> memory = encode(tree);
    FILE* stream = std::tmpfile();
    ASSERT_TRUE(tree.writeToFile(stream));
    EXPECT_EQ(streamBytes(stream), memory);
    std::fclose(stream);
    unsigned char* data = nullptr;
    int size = 0;
    ASSERT_TRUE(tree.writeToByteArray(&data, &size));
    EXPECT_EQ(std::vector<char>(data, data + size), memory);
    std::free(data);
}

TEST(TSVariantCodec, FileBeginsWithVersionAtLeast1000AndASecondWordOtherThan3)
{
    FILE* stream = std::tmpfile();
    ASSERT_TRUE(sampleTree().writeToFile(stream));
    std::rewind(stream);
    unsigned char words[8];
    ASSERT_EQ(std::fread(words, 1, 8, stream), 8u);
    std::fclose(stream);
    const uint32_t first = words[0] | words[1] << 8 | words[2] << 16 | uint32_t(words[3]) << 24;
    const uint32_t second = words[4] | words[5] << 8 | words[6] << 16 | uint32_t(words[7]) << 24;
    EXPECT_GE(first, 1000u);
    EXPECT_GE(static_cast<int32_t>(first), 1000); // read as a signed word too
    EXPECT_NE(second, 3u);
}

TEST(TSVariantCodec, LegacyAndForeignDataAreRefusedWithoutSideEffects)
{
    const std::vector<char> good = encode(sampleTree());
    auto header = [&](uint32_t first, uint32_t second) {
        std::vector<char> bytes = good;
        std::vector<char> words;
        appendU32(words, first);
        appendU32(words, second);
        std::copy(words.begin(), words.end(), bytes.begin());
        return bytes;
    };
    std::vector<char> sequential; // a legacy record: version 219, then a counted string
    appendU32(sequential, 219);
    appendU32(sequential, 3);
    sequential.insert(sequential.end(), {'a', 'b', 'c'});
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"legacy version 219", sequential},
        {"legacy version 999", header(999, TSVariantCodec::kMagic)},
        {"version 1000 with second word 3", header(1000, 3)},
        {"future format version",
         header(TSVariantCodec::kFormatVersion + 1, TSVariantCodec::kMagic)},
        {"wrong magic", header(TSVariantCodec::kFormatVersion, 0x12345678)},
        {"empty", {}},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!'}},
    };
    for (const auto& c : cases) {
        TSVariantMap map = sentinel();
        EXPECT_FALSE(map.readFromMemory(c.bytes)) << c.name;
        EXPECT_FALSE(map.readFromData(c.bytes)) << c.name;
        FILE* stream = streamOf(c.bytes);
        EXPECT_FALSE(map.readFromFile(stream)) << c.name;
        // The caller may read its older form from where it stood.
        EXPECT_EQ(std::ftell(stream), 0) << c.name;
        std::fclose(stream);
        EXPECT_EQ(map, sentinel()) << c.name;
    }
    TSVariantMap map = sentinel();
    EXPECT_FALSE(map.readFromFile(tempPath("does-not-exist")));
    EXPECT_EQ(map, sentinel());
}

TEST(TSVariantCodec, TruncatedInputIsRefusedAtEveryLength)
{
    const std::vector<char> bytes = encode(sampleTree());
    FILE* whole = streamOf(bytes);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        TSVariantMap map = sentinel();
        EXPECT_FALSE(readExact(bytes, length, map)) << length;
        // The region form must not read beyond its size even though the stream goes on.
        std::rewind(whole);
        EXPECT_FALSE(map.readFromFile(whole, static_cast<unsigned>(length))) << length;
        EXPECT_EQ(std::ftell(whole), 0) << length;
        FILE* cut = streamOf(std::vector<char>(bytes.begin(), bytes.begin() + long(length)));
        EXPECT_FALSE(map.readFromFile(cut)) << length;
        std::fclose(cut);
        ASSERT_EQ(map, sentinel()) << length;
    }
    std::fclose(whole);
    TSVariantMap map;
    EXPECT_TRUE(readExact(bytes, bytes.size(), map));
}

TEST(TSVariantCodec, CorruptedBytesAreRefusedOrDecodeToAValidMap)
{
    TSVariantMap small;
    small.addKeyVal("i", -3);
    small.addKeyVal("qs", TSVariant("ab\0c", 4));
    small.addKeyVal("v3", vec3(1, 2, 3));
    TSVariantList list;
    list.appendVal(TSVariantMap());
    list.appendVal(2.5);
    small.addKeyVal("list", list);
    small.addKeyVal("arr", TSVariantArray(std::vector<vec2>{{1, 2}}));
    const std::vector<char> bytes = encode(small);
    int refused = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (unsigned mask : {0x01u, 0x10u, 0x80u, 0xFFu}) {
            std::vector<char> corrupt = bytes;
            corrupt[at] = static_cast<char>(corrupt[at] ^ mask);
            TSVariantMap map = sentinel();
            if (!readExact(corrupt, corrupt.size(), map)) {
                ++refused;
                EXPECT_EQ(map, sentinel()) << at;
                continue;
            }
            // Whatever was decoded is a well-formed tree: it encodes and reads back equal.
            TSVariantMap again;
            ASSERT_TRUE(again.readFromMemory(encode(map))) << at;
            EXPECT_EQ(again, map) << at;
        }
        if (at < 16) { // any change to the header words or the length is caught
            EXPECT_EQ(refused, int(4 * (at + 1))) << at;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(TSVariantCodec, HugeOrInconsistentCountsAreRefusedWithoutAllocating)
{
    auto body = [](std::initializer_list<uint64_t> varints, std::vector<char> tail = {}) {
        std::vector<char> bytes;
        for (uint64_t v : varints)
            appendVarint(bytes, v);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    std::vector<char> duplicate =
        body({2, 1}, {'k', TSVariant::Invalid, 1, 'k', TSVariant::Invalid});
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"root map of 4 billion entries", withHeader(body({4000000000ull}, {0, 0}))},
        {"key of 4 GB", withHeader(body({1, 4000000000ull}, {'k'}))},
        {"list of 2^40 values", withHeader(body({1, 0, TSVariant::List, 1ull << 40}, {0}))},
        {"text of 2^62 bytes", withHeader(body({1, 0, TSVariant::String, 1ull << 62}, {'x'}))},
        {"vec2 array of 2^61 elements",
         withHeader(body({1, 0, TSVariant::Array, TSVariant::Vec2, 1ull << 61}, {0, 0, 0, 0}))},
        {"varint beyond 64 bits", withHeader(std::vector<char>(11, static_cast<char>(0xFF)))},
        {"unknown kind", withHeader(body({1, 0, 17}))},
        {"bool other than 0 or 1", withHeader(body({1, 0, TSVariant::Bool, 2}))},
        {"array of bools",
         withHeader(body({1, 0, TSVariant::Array, TSVariant::Bool, 1}, {1, 0, 0, 0}))},
        {"untyped array with an element",
         withHeader(body({1, 0, TSVariant::Array, 0, 1}, {1, 0, 0, 0}))},
        {"duplicate key", withHeader(duplicate)},
        {"body longer than its map", withHeader(body({0}, {0}))},
        {"body length beyond the data", withHeader(body({0}), 1ull << 40)},
        {"body length of 2^64 - 1", withHeader(body({0}), UINT64_MAX)},
    };
    for (const auto& c : cases) {
        TSVariantMap map = sentinel();
        EXPECT_FALSE(readExact(c.bytes, c.bytes.size(), map)) << c.name;
        FILE* stream = streamOf(c.bytes);
        EXPECT_FALSE(map.readFromFile(stream)) << c.name;
        std::fclose(stream);
        EXPECT_EQ(map, sentinel()) << c.name;
    }
    // Nested lists, each claiming as many elements as bytes remain: every claim is
    // plausible on its own, and the reader must not reserve for all of them at once.
    std::vector<char> nested;
    for (int level = 0; level < 60; ++level) {
        nested.push_back(TSVariant::List);
        appendVarint(nested, 60000);
    }
    nested.resize(nested.size() + 60000, 0);
    std::vector<char> root = body({1, 0});
    root.insert(root.end(), nested.begin(), nested.end());
    TSVariantMap map;
    EXPECT_FALSE(map.readFromMemory(withHeader(root)));
}

TEST(TSVariantCodec, NestingDepthIsBoundedForWritersAndReaders)
{
    // A chain of maps exactly as deep as readers accept, and one deeper.
    auto maps = [](int depth) {
        TSVariantMap node;
        node.addKeyVal("i", depth);
        for (int level = 0; level < depth; ++level) {
            TSVariantMap parent;
            parent.addKeyVal("map", node);
            node = parent;
        }
        return node;
    };
    const TSVariantMap deepest = maps(TSVariantCodec::kMaxDepth);
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(encode(deepest)));
    EXPECT_EQ(read, deepest);

    const TSVariantMap tooDeep = maps(TSVariantCodec::kMaxDepth + 1);
    std::vector<char> bytes{'x'};
    EXPECT_FALSE(tooDeep.writeToMemory(bytes));
    EXPECT_EQ(bytes, std::vector<char>{'x'});
    unsigned char* data = reinterpret_cast<unsigned char*>(&bytes);
    int size = 5;
    EXPECT_FALSE(tooDeep.writeToByteArray(&data, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);
    FILE* stream = std::tmpfile();
    EXPECT_FALSE(tooDeep.writeToFile(stream));
    EXPECT_EQ(std::ftell(stream), 0);
    std::fclose(stream);

    // The same tree made by hand: lists nested one level deeper than allowed.
    std::vector<char> body{1, 0};
    for (int level = 0; level <= TSVariantCodec::kMaxDepth; ++level)
        body.insert(body.end(), {TSVariant::List, 1});
    body.push_back(TSVariant::Invalid);
    TSVariantMap map = sentinel();
    EXPECT_FALSE(map.readFromMemory(withHeader(body)));
    EXPECT_EQ(map, sentinel());
}

TEST(TSVariantCodec, StreamReaderReadsExactlyOneMapFromTheCurrentPosition)
{
    TSVariantMap first;
    first.addKeyVal("i", 1);
    TSVariantMap second = sampleTree();
    FILE* stream = std::tmpfile();
    const char prefix[40] = "a container header before the content";
    std::fwrite(prefix, 1, sizeof(prefix), stream);
    ASSERT_TRUE(first.writeToFile(stream));
    ASSERT_TRUE(second.writeToFile(stream));
    const long end = std::ftell(stream);

    std::fseek(stream, sizeof(prefix), SEEK_SET);
    TSVariantMap read;
    ASSERT_TRUE(read.readFromFile(stream));
    EXPECT_EQ(read, first);
    ASSERT_TRUE(read.readFromFile(stream));
    EXPECT_EQ(read, second);
    EXPECT_EQ(std::ftell(stream), end);
    EXPECT_FALSE(read.readFromFile(stream));
    EXPECT_EQ(read, second);

    // A region too small for the map is refused and the position kept.
    const long firstSize = long(encode(first).size());
    std::fseek(stream, sizeof(prefix), SEEK_SET);
    EXPECT_FALSE(read.readFromFile(stream, static_cast<unsigned>(firstSize - 1)));
    EXPECT_EQ(std::ftell(stream), long(sizeof(prefix)));
    EXPECT_TRUE(read.readFromFile(stream, static_cast<unsigned>(firstSize)));
    EXPECT_EQ(read, first);
    std::fclose(stream);
}

TEST(TSVariantCodec, WritersReportEveryFailure)
{
    const TSVariantMap tree = sampleTree();
    const std::string readOnlyPath = tempPath("read-only.dat");
    ASSERT_TRUE(tree.writeToFile(readOnlyPath));
    FILE* readOnly = std::fopen(readOnlyPath.c_str(), "rb");
    EXPECT_FALSE(tree.writeToFile(readOnly));
    std::fclose(readOnly);
    std::remove(readOnlyPath.c_str());

    FILE* full = std::fopen("/dev/full", "wb");
    if (full) {
        EXPECT_FALSE(tree.writeToFile(full));
        std::fclose(full);
    }
    EXPECT_FALSE(tree.writeToFile(static_cast<FILE*>(nullptr)));
    EXPECT_FALSE(tree.writeToFile(tempPath("missing-folder/file.dat")));
    EXPECT_FALSE(tree.writeToByteArray(nullptr, nullptr));

    TSVariantMap map = sentinel();
    EXPECT_FALSE(map.readFromFile(static_cast<FILE*>(nullptr)));
    EXPECT_FALSE(map.readFromByteArray(nullptr, 10));
    EXPECT_FALSE(map.readFromByteArray(reinterpret_cast<const unsigned char*>("x"), -1));
    EXPECT_EQ(map, sentinel());
}

TEST(TSVariantCodec, LargeTreesRoundTripAndStaySearchable)
{
    TSVariantMap tree;
    std::vector<float> positions(600000);
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = float(i) * 0.5f;
    tree.addKeyVal("arrPositions", TSVariantArray(positions));
    TSVariantList patterns;
    for (int i = 0; i < 3000; ++i) {
        TSVariantMap pattern;
        pattern.addKeyVal("iIndex", i);
        pattern.addKeyVal("qsName", TSVariant("piece", 5));
        patterns.appendVal(pattern);
        tree.addKeyVal("k" + std::to_string(i), i);
    }
    tree.addKeyVal("listPattern", patterns);

    std::vector<char> bytes;
    ASSERT_TRUE(tree.writeToMemory(bytes));
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(bytes));
    EXPECT_EQ(read, tree);
    for (int i = 0; i < 3000; i += 7)
        EXPECT_EQ(read["k" + std::to_string(i)].toInt(), i);
    TSVariantArray array;
    ASSERT_TRUE(read.toArray("arrPositions", array));
    std::vector<float> back;
    ASSERT_TRUE(array.toVector(back));
    EXPECT_EQ(back, positions);
}

} // namespace
