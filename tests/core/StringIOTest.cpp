#include "core/text/StringIO.h"

#include "mathsim/TSVariant.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A read-only stream over a copy of text; closed by the test.
struct MemoryStream {
    explicit MemoryStream(const std::string& text)
        : bytes(text), stream(fmemopen(bytes.empty() ? nullptr : &bytes[0], text.size(), "r"))
    {
        if (bytes.empty())
            stream = fmemopen(nullptr, 1, "w+");
    }
    ~MemoryStream()
    {
        if (stream)
            std::fclose(stream);
    }
    std::string Rest()
    {
        std::string rest;
        for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
            rest += static_cast<char>(c);
        return rest;
    }

    std::string bytes;
    FILE* stream;
};

// A non-seekable stream that yields text and then its end.
FILE* PipeStream(const std::string& text)
{
    int fds[2];
    if (pipe(fds) != 0)
        return nullptr;
    const bool written = write(fds[1], text.data(), text.size()) == ssize_t(text.size());
    close(fds[1]);
    if (!written) {
        close(fds[0]);
        return nullptr;
    }
    return fdopen(fds[0], "r");
}

std::string StreamBytes(FILE* stream)
{
    std::rewind(stream);
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        bytes += static_cast<char>(c);
    return bytes;
}

} // namespace

TEST(StringIOTest, LengthPrefixedStringBytesAndRoundTrip)
{
    struct Case {
        QString text;
        std::string bytes;
    };
    const Case cases[] = {
        {QString(), std::string("\0\0\0\0", 4)},
        {QString("abc"), std::string("\x03\0\0\0abc", 7)},
        {QString(300, QChar('x')), std::string("\x2c\x01\0\0", 4) + std::string(300, 'x')},
    };
    for (const Case& c : cases) {
        FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        EXPECT_TRUE(Tessaline::WriteString(stream, c.text));
        EXPECT_EQ(StreamBytes(stream), c.bytes);

        std::rewind(stream);
        QString read = "stale";
        EXPECT_TRUE(Tessaline::ReadString(stream, read));
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(std::fgetc(stream), EOF);
        std::fclose(stream);
    }
}

TEST(StringIOTest, LengthPrefixedStringsFollowEachOther)
{
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    const QString texts[] = {"first", "", QString("Gr") + QChar(0xFC) + QChar(0xDF) + "e"};
    for (const QString& text : texts)
        ASSERT_TRUE(Tessaline::WriteString(stream, text));
    std::rewind(stream);
    for (const QString& text : texts) {
        QString read;
        EXPECT_TRUE(Tessaline::ReadString(stream, read));
        EXPECT_EQ(read, text);
    }
    QString read = "stale";
    EXPECT_FALSE(Tessaline::ReadString(stream, read));
    EXPECT_EQ(read, QString("stale"));
    std::fclose(stream);
}

TEST(StringIOTest, ReadStringRefusesCountsTheStreamCannotHold)
{
    const std::string inputs[] = {
        std::string("\x0a\0\0\0ab", 6), // count past the end
        std::string(4, '\xff') + "abc", // huge count
        std::string("\x03\0", 2),       // truncated count
        std::string(),
    };
    for (const std::string& input : inputs) {
        MemoryStream memory(input);
        ASSERT_NE(memory.stream, nullptr);
        QString text = "unchanged";
        EXPECT_FALSE(Tessaline::ReadString(memory.stream, text));
        EXPECT_EQ(text, QString("unchanged"));

        FILE* pipe = PipeStream(input);
        ASSERT_NE(pipe, nullptr);
        EXPECT_FALSE(Tessaline::ReadString(pipe, text));
        EXPECT_EQ(text, QString("unchanged"));
        std::fclose(pipe);
    }
}

TEST(StringIOTest, ReadStringFromNonSeekableStream)
{
    FILE* pipe = PipeStream(std::string("\x03\0\0\0abcdef", 10));
    ASSERT_NE(pipe, nullptr);
    QString text;
    EXPECT_TRUE(Tessaline::ReadString(pipe, text));
    EXPECT_EQ(text, QString("abc"));
    EXPECT_EQ(std::fgetc(pipe), 'd');
    std::fclose(pipe);
}

TEST(StringIOTest, WriteStringReportsFailedWrite)
{
    MemoryStream readOnly("read only");
    ASSERT_NE(readOnly.stream, nullptr);
    EXPECT_FALSE(Tessaline::WriteString(readOnly.stream, "abc"));
}

TEST(StringIOTest, GetStringReadsTheFirstQuotedPart)
{
    struct Case {
        std::string input;
        QString text;
        std::string rest;
    };
    const Case cases[] = {
        {"name \"Front Body\" \"Back\"\n", "Front Body", " \"Back\"\n"},
        {"\"\"x", "", "x"},
        {"no quote at all", "", ""},
        {"open \"quote only", "quote only", ""},
        {std::string(3000, 'x'), "", std::string(3000 - 2048, 'x')},
        {"\"" + std::string(3000, 'y'), QString(2047, QChar('y')), std::string(3000 - 2047, 'y')},
    };
    for (const Case& c : cases) {
        MemoryStream memory(c.input);
        ASSERT_NE(memory.stream, nullptr);
        QString text = "stale";
        Tessaline::GetString(memory.stream, text);
        EXPECT_EQ(text, c.text) << c.input.substr(0, 40);
        EXPECT_EQ(memory.Rest(), c.rest) << c.input.substr(0, 40);
    }
}

TEST(StringIOTest, SkipLine)
{
    struct Case {
        std::string input;
        std::string rest;
    };
    const Case cases[] = {
        {"abc\r\n\r\ndef", "def"},
        {"abc\ndef\nghi", "def\nghi"},
        {"\n\n x", " x"},
        {"abc\n", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        MemoryStream memory(c.input);
        ASSERT_NE(memory.stream, nullptr);
        Tessaline::SkipLine(memory.stream);
        EXPECT_EQ(memory.Rest(), c.rest) << c.input;
    }
}

TEST(StringIOTest, GetSpaceIncludedString)
{
    struct Case {
        std::string input;
        std::size_t bufferSize;
        std::string text;
        std::string rest;
    };
    const Case cases[] = {
        {"   red wool  \r\nK", 1024, "red wool", "K"},
        {"\t last line \t", 1024, "last line", ""},
        {"\n\nX", 1024, "", "X"},
        {"", 1024, "", ""},
        {"   \n", 1024, "", ""},
        // Longer lines are cut at the buffer and the rest of the line is read over.
        {"abcdefghijkl\r\nN", 8, "abcdefg", "N"},
        {"ab  cdef\nN", 6, "ab  c", "N"},
        {"ab  cdef\nN", 5, "ab", "N"},
        {"abc\nN", 1, "", "N"},
    };
    for (const Case& c : cases) {
        MemoryStream memory(c.input);
        ASSERT_NE(memory.stream, nullptr);
        std::vector<char> buffer(c.bufferSize + 8, '#');
        Tessaline::GetSpaceIncludedString(memory.stream, buffer.data(), c.bufferSize);
        EXPECT_EQ(std::string(buffer.data()), c.text) << c.input;
        EXPECT_EQ(std::string(buffer.begin() + c.bufferSize, buffer.end()), std::string(8, '#'));
        EXPECT_EQ(memory.Rest(), c.rest) << c.input;
    }
}

TEST(StringIOTest, GetUnitStringReadsTokensOfALine)
{
    struct Token {
        std::string text;
        bool endedLine;
    };
    struct Case {
        std::string input;
        std::size_t bufferSize;
        std::vector<Token> tokens;
        std::string rest;
    };
    const Case cases[] = {
        {" 1/2/3 4/5/6\nf", 1024, {{" 1/2/3 ", false}, {"4/5/6", true}}, "f"},
        {" SIM_MESH\r\n\r\ng", 1024, {{" SIM_MESH", true}}, "g"},
        {"\r\nX", 1024, {{"", true}}, "X"},
        {"", 1024, {{"", true}}, ""},
        {"last", 1024, {{"last", true}}, ""},
        {"a  b\n", 1024, {{"a ", false}, {" b", true}}, ""},
        // Longer tokens are cut at the buffer; the rest of the token is read over.
        {"abcdefg hij\nN", 4, {{"abc", false}, {"hij", true}}, "N"},
        {"abcdefg\nN", 4, {{"abc", true}}, "N"},
    };
    for (const Case& c : cases) {
        MemoryStream memory(c.input);
        ASSERT_NE(memory.stream, nullptr);
        for (const Token& token : c.tokens) {
            std::vector<char> buffer(c.bufferSize + 8, '#');
            EXPECT_EQ(Tessaline::GetUnitString(memory.stream, buffer.data(), c.bufferSize),
                      token.endedLine)
                << c.input;
            EXPECT_EQ(std::string(buffer.data()), token.text) << c.input;
            EXPECT_EQ(std::string(buffer.begin() + c.bufferSize, buffer.end()),
                      std::string(8, '#'));
        }
        EXPECT_EQ(memory.Rest(), c.rest) << c.input;
    }
}

TEST(StringIOTest, WholeFileRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string data("bytes\0with\0zeros\r\n", 18);
    const QString path = dir.filePath("data.bin");
    ASSERT_TRUE(Tessaline::WriteFileFromBuffer(
        path, reinterpret_cast<const unsigned char*>(data.data()), int(data.size())));

    unsigned char* buffer = nullptr;
    ASSERT_EQ(Tessaline::ReadFileToBuffer(QFile::encodeName(path).constData(), buffer),
              int(data.size()));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::memcmp(buffer, data.data(), data.size()), 0);
    std::free(buffer);

    // A shorter write replaces the whole file.
    ASSERT_TRUE(Tessaline::WriteFileFromBuffer(path, nullptr, 0));
    buffer = nullptr;
    EXPECT_EQ(Tessaline::ReadFileToBuffer(QFile::encodeName(path).constData(), buffer), 0);
    std::free(buffer);
}

TEST(StringIOTest, ReadFileToBufferFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QString path;
        const char* diagnostic;
    };
    const Case cases[] = {
        {dir.filePath("missing.bin"), "File error"},
        // A folder opens but cannot be read; which word depends on the file system.
        {dir.path(), nullptr},
    };
    for (const Case& c : cases) {
        unsigned char* buffer = reinterpret_cast<unsigned char*>(&dir); // not the caller's to keep
        testing::internal::CaptureStderr();
        EXPECT_EQ(Tessaline::ReadFileToBuffer(QFile::encodeName(c.path).constData(), buffer), -1);
        const std::string diagnostic = testing::internal::GetCapturedStderr();
        if (c.diagnostic)
            EXPECT_EQ(diagnostic, c.diagnostic);
        else
            EXPECT_FALSE(diagnostic.empty());
        EXPECT_EQ(buffer, nullptr);
    }
}

TEST(StringIOTest, WriteFileFromBufferReportsFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const unsigned char data[] = {1, 2, 3};

    EXPECT_FALSE(Tessaline::WriteFileFromBuffer(dir.filePath("missing/folder/file"), data, 3));
    EXPECT_FALSE(Tessaline::WriteFileFromBuffer(dir.filePath("negative"), data, -1));
    EXPECT_FALSE(QFile::exists(dir.filePath("negative")));

    if (geteuid() != 0) {
        const QString locked = dir.filePath("locked");
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0500), 0);
        EXPECT_FALSE(Tessaline::WriteFileFromBuffer(locked + "/file", data, 3));
        chmod(QFile::encodeName(locked).constData(), 0700);
    }
    // The device accepts the open but fails every write when it is flushed.
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(Tessaline::WriteFileFromBuffer("/dev/full", data, 3));
    }
}

TEST(StringIOTest, ContentsPositionAndSizeOfContainer)
{
    struct Case {
        unsigned int position;
        unsigned int size;
        bool result;
        unsigned int expectedSize;
    };
    const Case cases[] = {
        {0, 50, false, 777}, // position 0: size untouched
        {100, 0, false, 0},
        {100, 50, true, 50},
    };
    for (const Case& c : cases) {
        unsigned char header[40] = {};
        std::memcpy(header + 32, &c.position, 4);
        std::memcpy(header + 36, &c.size, 4);
        unsigned int position = 555;
        unsigned int size = 777;
        EXPECT_EQ(Tessaline::GetContentsPosAndSizeFromTSFileUCArray(header, position, size),
                  c.result);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(size, c.expectedSize);

        size = 777;
        EXPECT_EQ(Tessaline::GetContentsPosAndSizeFromTSFileUCArray(header, sizeof header, position,
                                                                    size),
                  c.result);
        EXPECT_EQ(size, c.expectedSize);
    }

    unsigned char shortHeader[39] = {};
    shortHeader[32] = 1;
    unsigned int position = 555;
    unsigned int size = 777;
    EXPECT_FALSE(Tessaline::GetContentsPosAndSizeFromTSFileUCArray(shortHeader, sizeof shortHeader,
                                                                   position, size));
    EXPECT_EQ(position, 555u);
    EXPECT_EQ(size, 777u);
}

TEST(StringIOTest, VariantMapStrings)
{
    TSVariantMap map;
    const QString texts[] = {"Front Body", "", QString("Gr") + QChar(0xFC) + QChar(0xDF) + "e"};
    for (const QString& text : texts) {
        Tessaline::WriteString(map, "name", text);
        // Stored as the byte kind of the local 8-bit bytes, not as a text value.
        const TSVariant& value = map["name"];
        EXPECT_EQ(value.type(), TSVariant::ByteArray);
        const QByteArray local = text.toLocal8Bit();
        EXPECT_EQ(value.toByteArray(), std::vector<char>(local.begin(), local.end()));

        QString read = "stale";
        Tessaline::ReadString(map, "name", read);
        EXPECT_EQ(read, text);
    }
    EXPECT_EQ(map.size(), 1u);

    QString read = "unchanged";
    Tessaline::ReadString(map, "missing", read);
    EXPECT_EQ(read, QString("unchanged"));

    // A value of another kind carries no bytes.
    map.addKeyVal("number", TSVariant(int32_t(7)));
    Tessaline::ReadString(map, "number", read);
    EXPECT_EQ(read, QString());
}

TEST(StringIOTest, VariantListAndValueStrings)
{
    TSVariantList list;
    Tessaline::WriteString(list, "first");
    Tessaline::WriteString(list, "");
    ASSERT_EQ(list.size(), 2u);

    QString read = "stale";
    Tessaline::ReadString(list[0], read);
    EXPECT_EQ(read, QString("first"));
    read = "stale";
    Tessaline::ReadString(list[1], read);
    EXPECT_EQ(read, QString());

    read = "unchanged";
    Tessaline::ReadString(TSVariant(), read);
    EXPECT_EQ(read, QString("unchanged"));
}
