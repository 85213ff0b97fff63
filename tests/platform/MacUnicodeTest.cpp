#include "macos/MacUnicode.h"

#include <gtest/gtest.h>

TEST(MacUnicodeTest, ComposesDecomposedCharacters)
{
    struct Case {
        std::string text;
        std::string normalized;
    };
    const Case cases[] = {
        {"", ""},
        {"plain ascii", "plain ascii"},
        {"Cafe\xCC\x81", "Caf\xC3\xA9"},                          // e + combining acute
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", "\xED\x95\x9C"}, // Hangul jamo to one syllable
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},                           // already composed
        {std::string("a\0b", 3), std::string("a\0b", 3)},         // a zero byte is text too
        {"\xEF\xBB\xBFtext", "\xEF\xBB\xBFtext"},                 // a leading byte-order mark stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeUTF8ToNFC(c.text), c.normalized) << c.text;
}

TEST(MacUnicodeTest, LongTextIsNotCut)
{
    std::string text;
    for (int i = 0; i < 60000; ++i)
        text += "e\xCC\x81"; // 180,000 bytes, more than any fixed buffer of the old form
    const std::string normalized = NormalizeUTF8ToNFC(text);
    ASSERT_EQ(normalized.size(), 120000u);
    EXPECT_EQ(normalized.substr(0, 2), "\xC3\xA9");
    EXPECT_EQ(normalized.substr(normalized.size() - 2), "\xC3\xA9");
}

TEST(MacUnicodeTest, InvalidUtf8IsReturnedUnchanged)
{
    const std::string cases[] = {"bad \xFF byte", "cut \xC3", "e\xCC\x81 \x80"};
    for (const std::string& text : cases)
        EXPECT_EQ(NormalizeUTF8ToNFC(text), text);
}
