#include "core/system/ProductInfo.h"
#include "core/text/TextUtility.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

TEST(TextUtilityTest, CompareQStringOrdersByTrailingNumber)
{
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
        bool bFirst;
    };
    const Case cases[] = {
        {"Pattern2", "Pattern10", true, false},
        {"Back", "Front1", true, false},
        {"Sleeve", "Sleeve0", false, false}, // same rank
        {"Sleeve", "Sleeve", false, false},
        {"12", "13", true, false},
        {"Part007", "Part8", true, false},
        // A run too long for an int reads as 0.
        {"Big99999999999", "Big1", true, false},
        // Only ASCII digits count: a full-width digit is part of the stem.
        {"Cuff\xEF\xBC\x91", "Cuff2", false, true},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(Tessaline::CompareQString(a, b), c.aFirst) << c.a << " / " << c.b;
        EXPECT_EQ(Tessaline::CompareQString(b, a), c.bFirst) << c.b << " / " << c.a;
    }

    QStringList names = {"Pattern10", "Pattern2", "Front", "Pattern1", "Back"};
    std::sort(names.begin(), names.end(), Tessaline::CompareQString);
    EXPECT_EQ(names, (QStringList{"Back", "Front", "Pattern1", "Pattern2", "Pattern10"}));
}

TEST(TextUtilityTest, TrimmedTextLosesEverySpace)
{
    EXPECT_EQ(Tessaline::stringTrimmedAndDeleteBackSpace("  Mesa DRI Intel HD  \t\n"),
              QStringLiteral("MesaDRIIntelHD"));
    EXPECT_EQ(Tessaline::stringTrimmedAndDeleteBackSpace("a\tb"), QStringLiteral("a\tb"));
    EXPECT_EQ(Tessaline::stringTrimmedAndDeleteBackSpace(""), QString());
    EXPECT_EQ(Tessaline::stringTrimmedAndDeleteBackSpace(nullptr), QString());
    EXPECT_EQ(Tessaline::stringTrimmedAndDeleteBackSpace("caf\xE9"), QString::fromUtf8("café"));
}

TEST(TextUtilityTest, DeleteLineFeedInCharArray)
{
    struct Case {
        const char* text; // written into an 8-byte buffer filled with 'x' after it
        const char* kept;
    };
    const Case cases[] = {
        {"abc\n", "abc"}, {"abc\r\n", "abc\r"}, {"abc\r", "abc"},
        {"abc", "abc"},   {"\n", ""},           {"", ""},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::memset(buffer, 'x', sizeof(buffer));
        std::memcpy(buffer, c.text, std::strlen(c.text) + 1);
        const bool changes = std::strlen(c.kept) != std::strlen(c.text);
        EXPECT_TRUE(Tessaline::DeleteLineFeedInCharArray(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, c.kept) << c.text;
        // The rest of the buffer is cleared only when a character was removed.
        for (std::size_t i = std::strlen(c.text) + 1; i < sizeof(buffer); ++i)
            EXPECT_EQ(buffer[i], changes ? '\0' : 'x') << c.text << " byte " << i;
    }

    // Without a zero byte nothing changes, not even a line feed at the end.
    char unterminated[4] = {'a', 'b', 'c', '\n'};
    EXPECT_TRUE(Tessaline::DeleteLineFeedInCharArray(unterminated, sizeof(unterminated)));
    EXPECT_EQ(std::string(unterminated, 4), std::string("abc\n"));
    EXPECT_TRUE(Tessaline::DeleteLineFeedInCharArray(nullptr, 10));
}

TEST(TextUtilityTest, BracketedCodes)
{
    struct Case {
        const char* text;
        const char* name;
        const char* code;
    };
    const Case cases[] = {
        {"[F01]Front", "Front", "F01"},
        {"Front", "Front", ""},
        {"Body[B2]Back", "BodyBack", "B2"},
        {"[A]Left]Right", "Left", "A"},
        {"[]Plain", "Plain", ""},
        // Without a "]" after the "[" there is no code.
        {"Open[Code", "Open[Code", ""},
        {"Odd]Order[", "Odd]Order[", ""},
        // Case-sensitive and exact: other brackets are text.
        {"(X)Name", "(X)Name", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::ExtractName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name))
            << c.text;
        EXPECT_EQ(Tessaline::ExtractCode(QString::fromUtf8(c.text)), QString::fromUtf8(c.code))
            << c.text;
    }
}

TEST(TextUtilityTest, UnicodeNormalisation)
{
    const std::string decomposed = "Cafe\xCC\x81"; // e + combining acute accent
    const std::string composed = "Caf\xC3\xA9";    // é
    EXPECT_EQ(Tessaline::ConvertNFCtoNFD(decomposed), composed);
    EXPECT_EQ(Tessaline::ConvertNFCtoNFD(composed), composed);
    EXPECT_EQ(Tessaline::ConvertNFCtoNFD(std::string()), std::string());
    // The result ends at the first zero byte.
    EXPECT_EQ(Tessaline::ConvertNFCtoNFD(std::string("ab\0cd", 5)), "ab");
    // A text far longer than any fixed buffer keeps every character.
    const std::string longText(300000, 'a');
    EXPECT_EQ(Tessaline::ConvertNFCtoNFD(longText + decomposed), longText + composed);

    EXPECT_EQ(Tessaline::ConvertBufferToUnocodeString("  " + decomposed + "\r\n"),
              QString::fromUtf8("Café"));
    EXPECT_EQ(Tessaline::ConvertBufferToUnocodeString(std::string()), QString());
}

TEST(TextUtilityTest, BytesAsLatin1UpToTheFirstZero)
{
    EXPECT_EQ(Tessaline::ConvertStringToUnocodeQString(std::string("caf\xE9\0tail", 9)),
              QString::fromUtf8("café"));
    EXPECT_EQ(Tessaline::ConvertStringToUnocodeQString(std::string()), QString());
}

TEST(TextUtilityTest, ModuleNames)
{
    ProductInfo::GetInstance()->setInfo(1, 2, 3, 4, 5, QStringLiteral("QorSceneModuleTest"), 6);
    EXPECT_EQ(Tessaline::GetModuleName(QStringLiteral("PI_ANI_EDITOR")),
              QStringLiteral("Animation Editor"));
    EXPECT_EQ(Tessaline::GetModuleName(QStringLiteral("pi_ani_editor")),
              QStringLiteral("QorSceneModuleTest"));
    EXPECT_EQ(Tessaline::GetModuleName(QString()), QStringLiteral("QorSceneModuleTest"));
    ProductInfo::DestroyInstance();
}
