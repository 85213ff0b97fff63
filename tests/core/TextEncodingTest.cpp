#include "core/text/TextEncoding.h"
#include "core/text/TextScrambler.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextEncodingTest, Base64UrlRfc4648Vectors)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"},
        // Values 62 and 63 use "-" and "_" in place of "+" and "/".
        {"\xfb\xff\xbf", "-_-_"},
        {std::string("\0\0", 2), "AAA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::Base64URLEncode(c.bytes), c.text) << c.text;
        EXPECT_EQ(Tessaline::Base64URLDecode(c.text), c.bytes) << c.text;
    }
}

TEST(TextEncodingTest, Base64UrlDecodingStopsAtFirstForeignCharacter)
{
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"Zg==", "f"},       {"Zm8=", "fo"},       {"Zm9vYg==", "foob"},
        {"Zm9v+/+/", "foo"}, {"Zm9v Zm9v", "foo"}, {"=Zm9v", ""},
        {"Z", ""}, // six bits make no byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::Base64URLDecode(c.text), c.bytes) << c.text;
}

TEST(TextEncodingTest, Base64UrlRoundTripsEveryByteValue)
{
    std::string all;
    for (int value = 0; value < 256; ++value)
        all += static_cast<char>(value);
    for (std::size_t length = 0; length <= all.size(); length += 1 + length / 3) {
        const std::string bytes = all.substr(all.size() - length);
        const std::string text = Tessaline::Base64URLEncode(bytes);
        EXPECT_EQ(text.size(), (length * 4 + 2) / 3);
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(Tessaline::Base64URLDecode(text), bytes) << length;
    }
    EXPECT_EQ(Tessaline::Base64URLDecode(Tessaline::Base64URLEncode(all)), all);
}

TEST(TextEncodingTest, Rot13)
{
    const QString text = "Hello, World! 0123456789 az AZ mn MN";
    const QString rotated = Tessaline::ROT13(text);
    EXPECT_EQ(rotated, QString("Uryyb, Jbeyq! 0123456789 nm NM za ZA"));
    EXPECT_EQ(Tessaline::ROT13(rotated), text);
    EXPECT_EQ(Tessaline::ROT13(QString()), QString());
    EXPECT_EQ(Tessaline::ROT13(QString("a") + QChar(0x20AC)), QString("n?"));
    EXPECT_EQ(Tessaline::ROT13(QString(QChar(0xE9))), QString(QChar(0xE9)));
}

TEST(TextEncodingTest, ScramblerRoundTrips)
{
    const QString texts[] = {
        QString(),
        QString("a"),
        QString("proxy-user@example.org"),
        QString("a long text, longer than the twenty entries of the key, to wrap it"),
        QString(QChar(0xFF)) + QChar(0x100) + QChar(0x4E2D) + QChar(0xFFFF) + QChar(0),
        QString::fromUtf8("\xF0\x9F\x98\x80 surrogates"),
    };
    for (const QString& text : texts) {
        QString scrambled = "stale";
        Tessaline::Encrypt(text, scrambled);
        EXPECT_EQ(scrambled.size(), text.size() * 4);
        for (const QChar c : scrambled)
            EXPECT_TRUE(QString("0123456789abcdef").contains(c)) << scrambled.toStdString();

        QString plain = "stale";
        Tessaline::Decrypt(scrambled, plain);
        EXPECT_EQ(plain, text) << text.toStdString();
    }
}

TEST(TextEncodingTest, ScramblerHidesTheCodeUnits)
{
    const QString text = "password";
    QString scrambled;
    Tessaline::Encrypt(text, scrambled);
    QString plainHex;
    for (const QChar unit : text)
        plainHex += QString::number(unit.unicode(), 16).rightJustified(4, '0');
    EXPECT_NE(scrambled, plainHex);
}

TEST(TextEncodingTest, DecryptIgnoresTrailingPartialGroup)
{
    QString plain = "stale";
    Tessaline::Decrypt(QString(), plain);
    EXPECT_TRUE(plain.isEmpty());
    Tessaline::Decrypt("0123456", plain);
    EXPECT_EQ(plain.size(), 1);
}
