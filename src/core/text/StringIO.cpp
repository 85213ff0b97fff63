#include "core/text/StringIO.h"

#include "core/files/AtomicFileSave.h"
#include "mathsim/TSVariant.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Longest string a length prefix may announce: what one QByteArray can hold.
constexpr std::uint32_t kMaxStringBytes = static_cast<std::uint32_t>(INT_MAX) - 64;
// Unit of reading when the stream cannot tell how much it still holds.
constexpr std::uint32_t kStreamReadChunk = 64 * 1024;
constexpr int kMaxQuotedStringChars = 2048;
constexpr std::size_t kContentsPositionOffset = 32;
constexpr std::size_t kContentsSizeOffset = 36;
constexpr std::size_t kContainerHeaderBytes = 40;

bool IsLineBreak(int c)
{
    return c == '\r' || c == '\n';
}

bool IsBlankInLine(int c)
{
    return c != EOF && !IsLineBreak(c) && std::isspace(c);
}

// Called after a line break has been read: reads over the rest of the run of line breaks
// and leaves the first other character as the next one to read.
void ReadOverLineBreaks(FILE* stream)
{
    int c;
    do {
        c = std::fgetc(stream);
    } while (IsLineBreak(c));
    if (c != EOF)
        std::ungetc(c, stream);
}

// A caller's char buffer filled within its size and always terminated.
class BoundedText {
  public:
    BoundedText(char* buffer, std::size_t size) : buffer(buffer), size(size) {}

    // False, storing nothing, when the buffer has no room left before its terminator.
    bool Append(char c)
    {
        if (length + 1 >= size)
            return false;
        buffer[length++] = c;
        return true;
    }
    void TerminateAt(std::size_t at)
    {
        if (size > 0)
            buffer[std::min(at, size - 1)] = '\0';
    }
    std::size_t Length() const { return length; }

  private:
    char* buffer;
    std::size_t size;
    std::size_t length = 0;
};

// False when the stream can tell that fewer than count bytes remain. Streams that cannot
// seek give no answer (true, known false); their reads are bounded by ReadBytes.
bool StreamMayHold(FILE* stream, std::uint32_t count, bool& known)
{
    known = false;
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return true;
    const long end = std::ftell(stream);
    if (std::fseek(stream, position, SEEK_SET) != 0)
        return false; // lost our place: read nothing
    if (end < position)
        return true;
    known = true;
    return static_cast<unsigned long>(end - position) >= count;
}

// Reads count bytes in chunks, so that a wrong count on a stream of unknown length stops
// at its end instead of allocating the whole count first.
bool ReadBytes(FILE* stream, std::uint32_t count, QByteArray& bytes)
{
    while (static_cast<std::uint32_t>(bytes.size()) < count) {
        const int done = bytes.size();
        const int part = static_cast<int>(std::min(count - done, kStreamReadChunk));
        bytes.resize(done + part);
        if (std::fread(bytes.data() + done, 1, part, stream) != static_cast<std::size_t>(part))
            return false;
    }
    return true;
}

std::uint32_t ReadWord(const unsigned char* bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

TSVariant ByteValue(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return TSVariant(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int FailReadingFile(const char* word, FILE* file, unsigned char*& buffer)
{
    std::fputs(word, stderr);
    if (file)
        std::fclose(file);
    std::free(buffer);
    buffer = nullptr;
    return -1;
}

} // namespace

namespace Tessaline {

bool WriteString(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const std::uint32_t count = static_cast<std::uint32_t>(bytes.size());
    if (std::fwrite(&count, sizeof count, 1, stream) != 1)
        return false;
    if (count > 0 && std::fwrite(bytes.constData(), 1, count, stream) != count)
        return false;
    return std::ferror(stream) == 0;
}

bool ReadString(FILE* stream, QString& text)
{
    std::uint32_t count = 0;
    if (std::fread(&count, sizeof count, 1, stream) != 1)
        return false;
    bool known = false;
    if (count > kMaxStringBytes || !StreamMayHold(stream, count, known))
        return false;

    QByteArray bytes;
    bytes.reserve(static_cast<int>(known ? count : std::min(count, kStreamReadChunk)));
    if (!ReadBytes(stream, count, bytes))
        return false;
    text = QString::fromLocal8Bit(bytes);
    return true;
}

void WriteString(TSVariantMap& map, const std::string& key, const QString& text)
{
    map.addKeyVal(key, ByteValue(text));
}

void ReadString(const TSVariantMap& map, const std::string& key, QString& text)
{
    if (!map.isValid(key))
        return;
    ReadString(map[key], text);
}

void WriteString(TSVariantList& list, const QString& text)
{
    list.appendVal(ByteValue(text));
}

void ReadString(const TSVariant& value, QString& text)
{
    if (!value.isValid())
        return;
    std::string bytes;
    value.toByteArray(bytes); // a value of another kind leaves no bytes
    text = QString::fromLocal8Bit(bytes.data(), static_cast<int>(bytes.size()));
}

void GetString(FILE* stream, QString& text)
{
    text.clear();
    QByteArray collected;
    bool quoted = false;
    for (int read = 0; read < kMaxQuotedStringChars; ++read) {
        const int c = std::fgetc(stream);
        if (c == EOF)
            break;
        if (c == '"') {
            if (quoted)
                break;
            quoted = true;
            continue;
        }
        if (quoted)
            collected.append(static_cast<char>(c));
    }
    text = QString::fromLocal8Bit(collected);
}

void SkipLine(FILE* stream)
{
    int c;
    do {
        c = std::fgetc(stream);
    } while (c != EOF && !IsLineBreak(c));
    if (c != EOF)
        ReadOverLineBreaks(stream);
}

void GetSpaceIncludedString(FILE* stream, char* buffer, std::size_t bufferSize)
{
    BoundedText out(buffer, bufferSize);
    int c = std::fgetc(stream);
    while (IsBlankInLine(c))
        c = std::fgetc(stream);

    std::size_t trailingBlanks = 0;
    for (; c != EOF && !IsLineBreak(c); c = std::fgetc(stream)) {
        if (!out.Append(static_cast<char>(c)))
            continue; // past the buffer: the rest of the line is read over
        trailingBlanks = IsBlankInLine(c) ? trailingBlanks + 1 : 0;
    }
    out.TerminateAt(out.Length() - trailingBlanks);
    if (c != EOF)
        ReadOverLineBreaks(stream);
}

bool GetUnitString(FILE* stream, char* buffer, std::size_t bufferSize)
{
    BoundedText out(buffer, bufferSize);
    int c = std::fgetc(stream);
    if (c != EOF && !IsLineBreak(c)) {
        // The first character is kept even when it is a blank.
        out.Append(static_cast<char>(c));
        for (c = std::fgetc(stream); c != EOF && !IsLineBreak(c); c = std::fgetc(stream)) {
            out.Append(static_cast<char>(c));
            if (IsBlankInLine(c)) {
                out.TerminateAt(out.Length());
                return false;
            }
        }
    }
    out.TerminateAt(out.Length());
    if (c != EOF)
        ReadOverLineBreaks(stream);
    return true;
}

int ReadFileToBuffer(const char* path, unsigned char*& buffer)
{
    buffer = nullptr;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return FailReadingFile("File error", nullptr, buffer);

    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return FailReadingFile("Reading error", file, buffer);
    // The size is returned as an int.
    if (size > INT_MAX)
        return FailReadingFile("Memory error", file, buffer);

    buffer = static_cast<unsigned char*>(std::malloc(size > 0 ? size : 1));
    if (!buffer)
        return FailReadingFile("Memory error", file, buffer);
    const std::size_t wanted = static_cast<std::size_t>(size);
    if (std::fread(buffer, 1, wanted, file) != wanted || std::ferror(file))
        return FailReadingFile("Reading error", file, buffer);
    std::fclose(file);
    return static_cast<int>(size);
}

bool WriteFileFromBuffer(QString path, const unsigned char* data, int length)
{
    if (length < 0 || (length > 0 && !data))
        return false;
    return AtomicFileSave::Save(path, reinterpret_cast<const char*>(data),
                                static_cast<std::size_t>(length));
}

bool GetContentsPosAndSizeFromTSFileUCArray(const unsigned char* bytes, unsigned int& position,
                                            unsigned int& size)
{
    if (!bytes)
        return false;
    position = ReadWord(bytes + kContentsPositionOffset);
    if (position == 0)
        return false;
    size = ReadWord(bytes + kContentsSizeOffset);
    return size != 0;
}

bool GetContentsPosAndSizeFromTSFileUCArray(const unsigned char* bytes, std::size_t length,
                                            unsigned int& position, unsigned int& size)
{
    if (length < kContainerHeaderBytes)
        return false;
    return GetContentsPosAndSizeFromTSFileUCArray(bytes, position, size);
}

} // namespace Tessaline
