#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class Side { Front = 1, Back = 2 };

// One value of every kind, under keys named by kind.
TSVariantMap everyKind()
{
    float nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    TSVariantMap inner;
    inner.addKeyVal("i", 1);
    TSVariantList list;
    list.appendVal(2);
    TSVariantMap map;
    map.addKeyVal("b", true);
    map.addKeyVal("i", -4);
    map.addKeyVal("ui", 4u);
    map.addKeyVal("f", 0.25f);
    map.addKeyVal("d", 0.125);
    map.addKeyVal("v2", vec2(1, 2));
    map.addKeyVal("v3", vec3(1, 2, 3));
    map.addKeyVal("v4", vec4(1, 2, 3, 4));
    map.addKeyVal("m3", mat3(nine));
    map.addKeyVal("m4", mat4());
    map.addKeyVal("s", std::string("text"));
    map.addKeyVal("ba", TSVariant("bytes", 5));
    map.addKeyVal("uca", std::vector<unsigned char>{1, 2});
    map.addKeyVal("list", list);
    map.addKeyVal("map", inner);
    map.addKeyVal("arr", TSVariantArray(std::vector<float>{1.0f}));
    return map;
}

// A reader applied to a key: whether it answered true and whether its target changed.
struct ReaderOutcome {
    bool answered;
    bool changed;
};

using Reader = std::function<ReaderOutcome(const TSVariantMap&, const std::string&)>;

template <typename T, typename Read> Reader reader(T initial, Read read)
{
    return [initial, read](const TSVariantMap& map, const std::string& key) {
        T target = initial;
        const bool answered = read(map, key, target);
        return ReaderOutcome{answered, !(target == initial)};
    };
}

} // namespace

TEST(TSVariantMap, AddKeyValReplacesAndKeepsFirstInsertionOrder)
{
    TSVariantMap map;
    map.addKeyVal("a", 1);
    map.addKeyVal("b", 2);
    map.addKeyVal("c", 3);
    map.addKeyVal("a", std::string("replaced"));
    ASSERT_EQ(map.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map["a"].toString(), "replaced");
    // A value taken from the map itself can be stored under another key.
    map.addKeyVal("d", map["b"]);
    EXPECT_EQ(map["d"].toInt(), 2);
}

TEST(TSVariantMap, MissingKeysGiveAnInvalidValue)
{
    TSVariantMap map;
    map.addKeyVal("present", 1);
    map.addKeyVal("invalid", TSVariant());
    EXPECT_TRUE(map.isValid("present"));
    EXPECT_FALSE(map.isValid("absent"));
    EXPECT_FALSE(map.isValid("invalid"));
    EXPECT_FALSE(map["absent"].isValid());
    EXPECT_FALSE(map.getVal("absent").isValid());
    // The same static value each time, not a temporary.
    EXPECT_EQ(&map["absent"], &map["other"]);
    EXPECT_EQ(map.getVal("present").toInt(), 1);
}

TEST(TSVariantMap, TypedReadersAnswerOnlyForTheirKindAndKeepTargetsOtherwise)
{
    const TSVariantMap map = everyKind();
    float nines[16];
    std::fill(nines, nines + 16, 9.0f);
    TSVariantList oneNine;
    oneNine.appendVal(9);
    TSVariantMap keepMap;
    keepMap.addKeyVal("keep", 9);
    // Matrices and containers go through a variant, which compares them by content.
    const struct {
        const char* key; // the key whose value this reader must accept
        Reader read;
    } readers[] = {
        {"b", reader(false, [](auto& m, auto& k, bool& t) { return m.toBool(k, t); })},
        {"i", reader(int32_t(7), [](auto& m, auto& k, int32_t& t) { return m.toInt(k, t); })},
        {"ui", reader(uint32_t(7), [](auto& m, auto& k, uint32_t& t) { return m.toUInt(k, t); })},
        {"f", reader(7.0f, [](auto& m, auto& k, float& t) { return m.toFloat(k, t); })},
        {"d", reader(7.0, [](auto& m, auto& k, double& t) { return m.toDouble(k, t); })},
        {"v2", reader(vec2(7, 7), [](auto& m, auto& k, vec2& t) { return m.toVec2(k, t); })},
        {"v3", reader(vec3(7, 7, 7), [](auto& m, auto& k, vec3& t) { return m.toVec3(k, t); })},
        {"v4", reader(vec4(7, 7, 7, 7), [](auto& m, auto& k, vec4& t) { return m.toVec4(k, t); })},
        {"m3", reader(TSVariant(mat3(nines)),
                      [](auto& m, auto& k, TSVariant& t) {
                          mat3 out = t.toMat3();
                          const bool ok = m.toMat3(k, out);
                          t = TSVariant(out);
                          return ok;
                      })},
        {"m4", reader(TSVariant(mat4(nines)),
                      [](auto& m, auto& k, TSVariant& t) {
                          mat4 out = t.toMat4();
                          const bool ok = m.toMat4(k, out);
                          t = TSVariant(out);
                          return ok;
                      })},
        {"s", reader(std::string("keep"),
                     [](auto& m, auto& k, std::string& t) { return m.toString(k, t); })},
        {"ba", reader(std::string("keep"),
                      [](auto& m, auto& k, std::string& t) { return m.toByteArray(k, t); })},
        {"uca", reader(std::vector<unsigned char>{9},
                       [](auto& m, auto& k, std::vector<unsigned char>& t) {
                           return m.toUCharArray(k, t);
                       })},
        {"list", reader(TSVariant(oneNine),
                        [](auto& m, auto& k, TSVariant& t) {
                            TSVariantList out = t.toList();
                            const bool ok = m.toList(k, out);
                            t = TSVariant(out);
                            return ok;
                        })},
        {"map", reader(TSVariant(keepMap),
                       [](auto& m, auto& k, TSVariant& t) {
                           TSVariantMap out = t.toMap();
                           const bool ok = m.toMap(k, out);
                           t = TSVariant(out);
                           return ok;
                       })},
        {"arr", reader(TSVariant(TSVariantArray(std::vector<int32_t>{9})),
                       [](auto& m, auto& k, TSVariant& t) {
                           TSVariantArray out = t.toArray();
                           const bool ok = m.toArray(k, out);
                           t = TSVariant(out);
                           return ok;
                       })},
    };
    std::vector<std::string> keys{"absent"};
    for (const auto& entry : map)
        keys.push_back(entry.key);
    for (const auto& r : readers) {
        for (const std::string& key : keys) {
            const ReaderOutcome outcome = r.read(map, key);
            const bool own = key == r.key;
            EXPECT_EQ(outcome.answered, own) << r.key << " reading " << key;
            // Every stored value differs from the reader's initial target.
            EXPECT_EQ(outcome.changed, own) << r.key << " reading " << key;
        }
    }
}

TEST(TSVariantMap, ByteArrayIntoCallerBufferNeverWritesPastItsSize)
{
    TSVariantMap map;
    map.addKeyVal("baTri", TSVariant("\x01\x02\x03\x04", 4));
    map.addKeyVal("i", 1);
    const struct {
        const char* key;
        std::size_t size;
        bool accepted;
        std::vector<unsigned char> expected; // the whole guarded buffer afterwards
    } cases[] = {
        {"baTri", 4, true, {1, 2, 3, 4, 0xAA, 0xAA}},
        {"baTri", 6, true, {1, 2, 3, 4, 0, 0}},                    // the rest is zeroed, not stale
        {"baTri", 3, false, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}}, // too large: refused
        {"absent", 6, false, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"i", 6, false, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> buffer(6, 0xAA);
        EXPECT_EQ(map.toByteArray(c.key, buffer.data(), c.size), c.accepted) << c.key << c.size;
        EXPECT_EQ(buffer, c.expected) << c.key << " " << c.size;
    }
}

TEST(TSVariantMap, EnumReaderIsSilentForMissingKeys)
{
    TSVariantMap map;
    map.addKeyVal("enSide", Side::Back);
    map.addKeyVal("fSide", 2.0f);
    Side side = Side::Front;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(map.toEnum("enMissing", side));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(map.toEnum("fSide", side));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toEnum() \n");
    EXPECT_EQ(side, Side::Front);
    EXPECT_TRUE(map.toEnum("enSide", side));
    EXPECT_EQ(side, Side::Back);
    unsigned raw = 0;
    EXPECT_TRUE(map.toEnum<unsigned>("enSide", raw));
    EXPECT_EQ(raw, 2u);
}

TEST(TSVariantMap, LookupStaysRightAcrossGrowthRemovalAndReplacement)
{
    // Crosses the size at which the map switches from scanning to its hash index, both
    // growing and shrinking.
    const int counts[] = {1, 16, 17, 40, 3000};
    for (int count : counts) {
        TSVariantMap map;
        for (int i = 0; i < count; ++i)
            map.addKeyVal("key" + std::to_string(i), i);
        for (int i = 0; i < count; i += 3)
            map.addKeyVal("key" + std::to_string(i), -i);
        for (int i = 1; i < count; i += 2)
            EXPECT_TRUE(map.remove("key" + std::to_string(i)));
        EXPECT_FALSE(map.remove("key" + std::to_string(count)));
        ASSERT_EQ(map.size(), static_cast<std::size_t>((count + 1) / 2)) << count;
        for (int i = 0; i < count; ++i) {
            const TSVariant& value = map["key" + std::to_string(i)];
            if (i % 2 == 1) {
                EXPECT_FALSE(value.isValid()) << i;
                continue;
            }
            EXPECT_EQ(value.toInt(), i % 3 == 0 ? -i : i) << count << " key" << i;
        }
        // Entries keep their order: the even keys ascending.
        int expected = 0;
        for (const auto& entry : map) {
            EXPECT_EQ(entry.key, "key" + std::to_string(expected));
            expected += 2;
        }
        map.clear();
        EXPECT_EQ(map.size(), 0u);
        EXPECT_FALSE(map.isValid("key0"));
    }
}

TEST(TSVariantMap, KeysMayHoldAnyBytes)
{
    TSVariantMap map;
    const std::string withZero("a\0b", 3);
    map.addKeyVal(withZero, 1);
    map.addKeyVal("a", 2);
    map.addKeyVal("\xc3\xa9t\xc3\xa9", 3);
    map.addKeyVal("", 4);
    EXPECT_EQ(map[withZero].toInt(), 1);
    EXPECT_EQ(map["a"].toInt(), 2);
    EXPECT_EQ(map["\xc3\xa9t\xc3\xa9"].toInt(), 3);
    EXPECT_EQ(map[""].toInt(), 4);
}
