// The forgiving JSON reader and the fixed-layout writer.
#include "fileformat/TSJson.h"

#include <gtest/gtest.h>

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <cmath>
#include <limits>

using Tessaline::TSJson;

namespace {

TEST(TSJsonTest, NumbersAreTypedByTheirForm)
{
    bool ok = false;
    const QVariantList list =
        TSJson::parse(
            QStringLiteral("[1, -2, 3.5, 4294967296, -10000000000, 18446744073709551616]"), ok)
            .toList();
    ASSERT_TRUE(ok);
    ASSERT_EQ(list.size(), 6);
    const QMetaType::Type types[] = {QMetaType::UInt,      QMetaType::Int,      QMetaType::Double,
                                     QMetaType::ULongLong, QMetaType::LongLong, QMetaType::QString};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list[i].userType(), int(types[i])) << i;
    EXPECT_EQ(list[5].toString(), QStringLiteral("18446744073709551616"));
    EXPECT_EQ(TSJson::parse(QStringLiteral("1e5")), QVariant(QStringLiteral("1e5")));
    EXPECT_EQ(TSJson::parse(QStringLiteral("1.0e5")).toDouble(), 100000.0);
}

TEST(TSJsonTest, ReadingTable)
{
    const struct {
        const char* text;
        bool ok;
        QVariant value;
    } cases[] = {
        {"", true, QVariant()},
        {"   ", false, QVariant()},
        {"null", true, QVariant()},
        {"nul", false, QVariant()},
        {"true tail", true, true},
        {"\"a\\qb\"", true, QStringLiteral("ab")},
        {"\"\\u0041\\n\"", true, QStringLiteral("A\n")},
        {"\"open", false, QVariant()},
        {"\"\\u00\"", false, QVariant()},
        {"{\"a\": 1, \"a\": 2}", true, QVariantMap{{QStringLiteral("a"), 2u}}},
        // Commas may be missing or repeated.
        {"[,1 2,,]", true, QVariantList{1u, 2u}},
        {"{\"a\" 1}", false, QVariantMap()},
        {"[1, {\"b\": [true, false, null]}", false, QVariantList()},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        const QVariant value = TSJson::parse(QString::fromUtf8(c.text), ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(TSJsonTest, NestingDeeperThanTheLimitIsRefused)
{
    const auto nested = [](int depth) {
        return QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
    };
    bool ok = false;
    TSJson::parse(nested(TSJson::kMaxNestingDepth), ok);
    EXPECT_TRUE(ok);
    TSJson::parse(nested(TSJson::kMaxNestingDepth + 1), ok);
    EXPECT_FALSE(ok);
    // Deep enough to exhaust the stack of an unbounded reader.
    TSJson::parse(QString(1000000, QLatin1Char('{')), ok);
    EXPECT_FALSE(ok);
}

TEST(TSJsonTest, WritingLayout)
{
    const struct {
        const char* what;
        QVariant value;
        const char* text;
    } cases[] = {
        {"empty map", QVariantMap(), "{\n\n}"},
        {"empty list", QVariantList(), "[  ]"},
        {"list", QVariantList{1, QStringLiteral("x")}, "[ 1, \"x\" ]"},
        {"map in a list", QVariantList{QVariantMap{{QStringLiteral("k"), true}}},
         "[ {\n\"k\" : true\n} ]"},
        {"map members in key order",
         QVariantMap{{QStringLiteral("b"), QVariant()}, {QStringLiteral("a"), 1.5}},
         "{\n\"a\" : 1.5,\n\"b\" : null\n}"},
        {"double 2", 2.0, "2.0"},
        {"double 1e21", 1e21, "1e+21"},
        {"double 1.2 million", 1200000.0, "1.2e+06"},
        {"float", 2.0f, "2"},
        {"negative 64-bit", qlonglong(-5000000000LL), "-5000000000"},
        {"unsigned 64-bit", qulonglong(18446744073709551615ULL), "18446744073709551615"},
        {"escapes", QStringLiteral("a\"b\\\t"), "\"a\\\"b\\\\\\t\""},
        {"UTF-8", QStringLiteral("\u00e9"), "\"\xc3\xa9\""},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(TSJson::serialize(c.value, ok), QByteArray(c.text)) << c.what;
        EXPECT_TRUE(ok) << c.what;
    }
}

TEST(TSJsonTest, AFailingValueAnywhereFailsTheWholeText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QVariant& value :
         {QVariant(nan), QVariant(QVariantList{1, nan}),
          QVariant(QVariantMap{{QStringLiteral("a"), std::numeric_limits<double>::infinity()}})}) {
        bool ok = true;
        EXPECT_TRUE(TSJson::serialize(value, ok).isNull());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(TSJson::serializeToQString(value, ok).isEmpty());
    }
}

TEST(TSJsonTest, WrittenTextReadsBack)
{
    const QVariantMap value{{QStringLiteral("name"), QStringLiteral("Tee \"front\"")},
                            {QStringLiteral("sizes"), QVariantList{36u, 38u, -1}},
                            {QStringLiteral("ease"), 2.5},
                            {QStringLiteral("lined"), false}};
    bool ok = false;
    EXPECT_EQ(TSJson::parse(TSJson::serializeToQString(value), ok), QVariant(value));
    EXPECT_TRUE(ok);
}

} // namespace
