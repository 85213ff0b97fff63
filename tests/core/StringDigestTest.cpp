#include "core/text/CHash.h"
#include "core/text/StringDigest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {
const char* const kEmptyTextDigest = "d41d8cd98f00b204e9800998ecf8427e";
const char* const kAbcDigest = "900150983cd24fb0d6963f7d28e17f72";
} // namespace

TEST(StringDigestTest, Rfc1321TestSuite)
{
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", kEmptyTextDigest},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", kAbcDigest},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::strToMD5(QString::fromLatin1(c.text)), QString::fromLatin1(c.digest))
            << c.text;
}

TEST(StringDigestTest, HashesLatin1BytesUpToTheFirstZero)
{
    const QString euro = QString("a") + QChar(0x20AC) + "b";
    EXPECT_EQ(Tessaline::strToMD5(euro), Tessaline::strToMD5("a?b"));

    const QString withZero = QString::fromLatin1("abc\0def", 7);
    EXPECT_EQ(Tessaline::strToMD5(withZero), QString::fromLatin1(kAbcDigest));

    const QString eAcute = QString(QChar(0xE9));
    CHash latin1;
    latin1.SetHashString("\xE9");
    EXPECT_EQ(Tessaline::strToMD5(eAcute), QString::fromStdString(latin1.DoHash()));
}

TEST(StringDigestTest, DoHashFormats)
{
    struct Case {
        const char* text;
        int format;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 1, kAbcDigest},
        {"abc", 2, "90 01 50 98 3c d2 4f b0 d6 96 3f 7d 28 e1 7f 72 "},
        {"abc", 3, "900150983CD24FB0D6963F7D28E17F72"},
        {"", 4, "D4 1D 8C D9 8F 00 B2 04 E9 80 09 98 EC F8 42 7E "},
        {"abc", 9, kAbcDigest}, // an unknown format falls back to 1
    };
    for (const Case& c : cases) {
        CHash hash;
        hash.SetHashString(c.text);
        hash.SetHashFormat(c.format);
        EXPECT_EQ(hash.DoHash(), c.expected) << c.format;
        // The digits themselves do not depend on the format.
        EXPECT_EQ(hash.MD5Hash().size(), 32u);
    }
    CHash empty;
    empty.SetHashFormat(4);
    EXPECT_EQ(empty.DoHash().size(), 48u);
}

TEST(StringDigestTest, DefaultsAndSetterClamping)
{
    CHash hash;
    EXPECT_EQ(hash.GetHashAlgorithm(), 6);
    EXPECT_EQ(hash.GetHashFormat(), 1);
    EXPECT_EQ(hash.GetHashOperation(), 1);
    EXPECT_EQ(hash.GetSHA2Strength(), 256);
    EXPECT_TRUE(hash.GetHashString().empty());
    EXPECT_TRUE(hash.GetHashFile().empty());

    for (int format : {1, 2, 3, 4})
        EXPECT_EQ(hash.SetHashFormat(format), format);
    for (int format : {0, 5, 7, -1}) {
        hash.SetHashFormat(4);
        EXPECT_EQ(hash.SetHashFormat(format), 1);
        EXPECT_EQ(hash.GetHashFormat(), 1);
    }

    EXPECT_EQ(hash.SetHashOperation(2), 2);
    EXPECT_EQ(hash.SetHashOperation(3), 1);
    EXPECT_EQ(hash.GetHashOperation(), 1);

    for (int strength : {384, 512, 256}) {
        hash.SetSHA2Strength(strength);
        EXPECT_EQ(hash.GetSHA2Strength(), strength);
    }
    hash.SetSHA2Strength(512);
    hash.SetSHA2Strength(300);
    EXPECT_EQ(hash.GetSHA2Strength(), 256);

    hash.SetHashAlgorithm(-42);
    EXPECT_EQ(hash.GetHashAlgorithm(), -42);
    hash.SetHashString("text");
    hash.SetHashFile("/some/file");
    EXPECT_EQ(hash.GetHashString(), "text");
    EXPECT_EQ(hash.GetHashFile(), "/some/file");
}

TEST(StringDigestTest, DigestOfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("abc.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("abc"), 3);
    file.close();

    CHash hash;
    hash.SetHashString("ignored for files");
    hash.SetHashOperation(2);
    hash.SetHashFile(QFile::encodeName(path).toStdString());
    EXPECT_EQ(hash.MD5Hash(), kAbcDigest);
    hash.SetHashFormat(3);
    EXPECT_EQ(hash.DoHash(), "900150983CD24FB0D6963F7D28E17F72");

    hash.SetHashFile(QFile::encodeName(dir.filePath("missing.txt")).toStdString());
    EXPECT_EQ(hash.MD5Hash(), "");
    EXPECT_EQ(hash.DoHash(), "");

    hash.SetHashFile("");
    EXPECT_EQ(hash.MD5Hash(), "");
}

TEST(StringDigestTest, IntegerToText)
{
    struct Case {
        int value;
        unsigned int base;
        std::string expected;
    };
    const Case cases[] = {
        {255, 16, "ff"},
        {-5, 10, "-5"},
        {-1, 16, "ffffffff"},
        {0, 10, "0"},
        {0, 2, "0"},
        {0, 36, "0"},
        {35, 36, "z"},
        {10, 2, "1010"},
        {INT_MAX, 10, "2147483647"},
        {INT_MIN, 10, "-2147483648"},
        {INT_MIN, 2, "1" + std::string(31, '0')},
        {-1, 2, std::string(32, '1')},
        {42, 1, ""},
        {42, 37, ""},
    };
    for (const Case& c : cases) {
        char out[40];
        EXPECT_EQ(qor_itoa(c.value, out, c.base), out);
        EXPECT_EQ(std::string(out), c.expected) << c.value << " base " << c.base;
    }
}

TEST(StringDigestTest, LongToText)
{
    struct Case {
        long value;
        unsigned int base;
        std::string expected;
    };
    const Case cases[] = {
        {255, 16, "ff"},
        {-5, 10, "-5"},
        {0, 8, "0"},
        {LONG_MIN, 10, "-9223372036854775808"},
        {-1, 16, std::string(sizeof(long) * 2, 'f')},
        {LONG_MIN, 2, "1" + std::string(sizeof(long) * 8 - 1, '0')},
        {42, 0, ""},
    };
    for (const Case& c : cases) {
        char out[72];
        EXPECT_EQ(qor_ltoa(c.value, out, c.base), out);
        EXPECT_EQ(std::string(out), c.expected) << c.value << " base " << c.base;
    }
}
