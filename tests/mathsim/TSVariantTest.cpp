#include "mathsim/TSVariant.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Mode { Flat = 0, Curved = 7 };
enum Plain { PlainA = 3, PlainB = 9 };

float floatFromBitPattern(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace

TEST(TSVariant, RemembersItsKindWithStableCodes)
{
    float nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    TSVariantMap map;
    const struct {
        TSVariant value;
        TSVariant::Type type;
    } cases[] = {
        {TSVariant(), TSVariant::Invalid},
        {TSVariant(true), TSVariant::Bool},
        {TSVariant(-5), TSVariant::Int},
        {TSVariant(5u), TSVariant::UInt},
        {TSVariant(1.5f), TSVariant::Float},
        {TSVariant(1.5), TSVariant::Double},
        {TSVariant(vec2(1, 2)), TSVariant::Vec2},
        {TSVariant(vec3(1, 2, 3)), TSVariant::Vec3},
        {TSVariant(vec4(1, 2, 3, 4)), TSVariant::Vec4},
        {TSVariant(mat3(nine)), TSVariant::Mat3},
        {TSVariant(mat4()), TSVariant::Mat4},
        {TSVariant(std::string("text")), TSVariant::String},
        {TSVariant("literal"), TSVariant::String},
        {TSVariant("ab", 2), TSVariant::ByteArray},
        {TSVariant(std::vector<char>{'x'}), TSVariant::ByteArray},
        {TSVariant(reinterpret_cast<const unsigned char*>("\x01\x02"), 2), TSVariant::UCharArray},
        {TSVariant(TSVariantList()), TSVariant::List},
        {TSVariant(map), TSVariant::Map},
        {TSVariant(TSVariantArray()), TSVariant::Array},
        {TSVariant(Mode::Curved), TSVariant::Int},
        {TSVariant(PlainB), TSVariant::Int},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.type(), c.type);
        EXPECT_EQ(c.value.isValid(), c.type != TSVariant::Invalid);
    }
    // Callers test the integer kind by its number.
    EXPECT_EQ(TSVariant(42).type(), 4);
}

TEST(TSVariant, ReadersAcceptOnlyTheirOwnKind)
{
    const TSVariant values[] = {
        TSVariant(),      TSVariant(true), TSVariant(7),          TSVariant(7u),
        TSVariant(7.0f),  TSVariant(7.0),  TSVariant(vec2(7, 7)), TSVariant(std::string("7")),
        TSVariant("7", 1)};
    for (const TSVariant& value : values) {
        bool b = false;
        int32_t i = -1;
        uint32_t u = 99;
        float f = -1.0f;
        double d = -1.0;
        vec2 v(-1, -1);
        std::string s = "keep";
        std::vector<char> bytes{'k'};
        EXPECT_EQ(value.toBool(b), value.type() == TSVariant::Bool);
        EXPECT_EQ(value.toInt(i), value.type() == TSVariant::Int);
        EXPECT_EQ(value.toUInt(u), value.type() == TSVariant::UInt);
        EXPECT_EQ(value.toFloat(f), value.type() == TSVariant::Float);
        EXPECT_EQ(value.toDouble(d), value.type() == TSVariant::Double);
        EXPECT_EQ(value.toVec2(v), value.type() == TSVariant::Vec2);
        EXPECT_EQ(value.toString(s), value.type() == TSVariant::String);
        EXPECT_EQ(value.toByteArray(bytes), value.type() == TSVariant::ByteArray);
        EXPECT_EQ(b, value.type() == TSVariant::Bool);
        EXPECT_EQ(i, value.type() == TSVariant::Int ? 7 : -1);
        EXPECT_EQ(u, value.type() == TSVariant::UInt ? 7u : 99u);
        EXPECT_EQ(f, value.type() == TSVariant::Float ? 7.0f : -1.0f);
        EXPECT_EQ(d, value.type() == TSVariant::Double ? 7.0 : -1.0);
        EXPECT_EQ(v, value.type() == TSVariant::Vec2 ? vec2(7, 7) : vec2(-1, -1));
        EXPECT_EQ(s, value.type() == TSVariant::String ? "7" : "keep");
        EXPECT_EQ(bytes, value.type() == TSVariant::ByteArray ? std::vector<char>{'7'}
                                                              : std::vector<char>{'k'});
    }
}

TEST(TSVariant, ByteValuesKeepEveryByte)
{
    const char raw[] = {'a', '\0', '\xff', '\xe9', '\n', '\0'};
    const TSVariant value(raw, sizeof(raw));
    std::string asString;
    ASSERT_TRUE(value.toByteArray(asString));
    EXPECT_EQ(asString, std::string(raw, sizeof(raw)));
    EXPECT_EQ(value.bytesSize(), sizeof(raw));
    EXPECT_EQ(std::memcmp(value.bytesData(), raw, sizeof(raw)), 0);
    // A null text or byte pointer gives an empty value rather than a crash.
    EXPECT_EQ(TSVariant(static_cast<const char*>(nullptr)).toString(), "");
    EXPECT_TRUE(TSVariant(static_cast<const char*>(nullptr), 5).toByteArray().empty());
}

TEST(TSVariant, EnumAcceptsIntegersAndWarnsForOtherKinds)
{
    const struct {
        TSVariant value;
        bool accepted;
        bool warns;
    } cases[] = {
        {TSVariant(7), true, false},
        {TSVariant(), false, false},
        {TSVariant(7u), false, true},
        {TSVariant(7.0f), false, true},
        {TSVariant(std::string("7")), false, true},
        {TSVariant(TSVariantMap()), false, true},
    };
    for (const auto& c : cases) {
        Mode mode = Mode::Flat;
        testing::internal::CaptureStdout();
        const bool accepted = c.value.toEnum(mode);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(mode, c.accepted ? Mode::Curved : Mode::Flat);
        EXPECT_EQ(printed, c.warns ? "Wrong type-conversion : toEnum() \n" : "");
    }
}

TEST(TSVariant, CopiesAreIndependentValuesAndMovesLeaveInvalid)
{
    TSVariantMap map;
    map.addKeyVal("i", 1);
    const TSVariant held(map);
    map.addKeyVal("i", 2);
    EXPECT_EQ(held.toMap()["i"].toInt(), 1);

    TSVariant copy = held;
    TSVariant moved = std::move(copy);
    EXPECT_FALSE(copy.isValid());
    EXPECT_EQ(moved, held);

    TSVariant target(std::string("old"));
    target = moved;
    EXPECT_EQ(target.toMap()["i"].toInt(), 1);
    target = target; // self-assignment keeps the value
    EXPECT_EQ(target.toMap()["i"].toInt(), 1);
}

TEST(TSVariant, ContainerReaderMayOverwriteTheContainerThatHoldsIt)
{
    // Walks down a chain of maps, each step reading the child into the node itself.
    TSVariantMap node;
    node.addKeyVal("i", 3);
    for (int level = 2; level >= 0; --level) {
        TSVariantMap parent;
        parent.addKeyVal("i", level);
        parent.addKeyVal("mapChild", node);
        node = parent;
    }
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(node["i"].toInt(), level);
        ASSERT_TRUE(node.toMap("mapChild", node));
    }
    EXPECT_EQ(node["i"].toInt(), 3);
    EXPECT_FALSE(node.toMap("mapChild", node));

    TSVariantList list;
    list.appendVal(TSVariantList());
    TSVariantList outer;
    outer.appendVal(list);
    ASSERT_TRUE(outer[0].toList(outer));
    EXPECT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].type(), TSVariant::List);
}

TEST(TSVariant, EqualityComparesBitPatterns)
{
    const float quietNaN = floatFromBitPattern(0x7fc00000u);
    EXPECT_EQ(TSVariant(quietNaN), TSVariant(quietNaN));
    EXPECT_NE(TSVariant(quietNaN), TSVariant(floatFromBitPattern(0x7fc00001u)));
    EXPECT_NE(TSVariant(0.0f), TSVariant(-0.0f));
    EXPECT_NE(TSVariant(1), TSVariant(1u));
    EXPECT_NE(TSVariant("a", 1), TSVariant(std::string("a")));
    EXPECT_NE(TSVariant(true), TSVariant(false));
    EXPECT_EQ(TSVariant(), TSVariant());
}
