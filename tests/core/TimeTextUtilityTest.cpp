#include "core/text/TimeTextUtility.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TimeTextUtilityTest, DisplayTimeTexts)
{
    struct Case {
        float seconds;
        const char* text;
        const char* hours;
        const char* minutes;
        const char* wholeSeconds;
    };
    const Case cases[] = {
        {3725.456f, "1 : 2 : 5.46", "1", "2", "5"},
        {0.0f, "0 : 0 : 0.00", "0", "0", "0"},
        {59.5f, "0 : 0 : 59.50", "0", "0", "59"},
        // The rounding to two decimals carries into the whole seconds first.
        {59.999f, "0 : 1 : 0.00", "0", "1", "0"},
        {3599.996f, "1 : 0 : 0.00", "1", "0", "0"},
        {7322.0f, "2 : 2 : 2.00", "2", "2", "2"},
        // No padding, and hours beyond a day stay hours.
        {90061.25f, "25 : 1 : 1.25", "25", "1", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::GetDisplayTimeString(c.seconds), QString::fromLatin1(c.text))
            << c.seconds;
        EXPECT_EQ(Tessaline::GetDisplayTimeStringList(c.seconds),
                  (QStringList{c.hours, c.minutes, c.wholeSeconds}))
            << c.seconds;
    }
}

TEST(TimeTextUtilityTest, NonNumbersGiveZeroTime)
{
    const float nonNumbers[] = {std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()};
    for (const float value : nonNumbers) {
        EXPECT_EQ(Tessaline::GetDisplayTimeString(value), QStringLiteral("0 : 0 : 0."));
        EXPECT_EQ(Tessaline::GetDisplayTimeStringList(value), (QStringList{"0", "0", "0"}));
    }
}

TEST(TimeTextUtilityTest, FreeSpaceTexts)
{
    struct Case {
        qint64 bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 byte"},
        {999, "999 byte"},
        {1000, "1000 byte"},
        {1001, "1 KB"},
        {999999, "999 KB"},
        {1000000, "1000 KB"},
        {1000001, "1 MB"},
        {999999999, "999 MB"},
        {1000000000, "1000 MB"},
        {1000000001, "1 GB"},
        {2500000000000LL, "2500 GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetStringUnitSpace(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(TimeTextUtilityTest, FreeSpaceOfThisMachineHasAUnit)
{
    const QString text = Tessaline::GetStringUnitSpace();
    const QStringList parts = text.split(QLatin1Char(' '));
    ASSERT_EQ(parts.size(), 2) << text.toStdString();
    bool isNumber = false;
    parts.at(0).toLongLong(&isNumber);
    EXPECT_TRUE(isNumber) << text.toStdString();
    EXPECT_TRUE((QStringList{"GB", "MB", "KB", "byte"}).contains(parts.at(1)))
        << text.toStdString();
}
