#include "core/text/TextEncoding.h"

#include <QtCore/QByteArray>

#include <array>

namespace {

constexpr char kBase64UrlAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::array<int, 256> MakeDecodeTable()
{
    std::array<int, 256> table;
    table.fill(-1);
    for (int value = 0; value < 64; ++value)
        table[static_cast<unsigned char>(kBase64UrlAlphabet[value])] = value;
    return table;
}

char Rot13Char(char c)
{
    if ((c >= 'A' && c <= 'M') || (c >= 'a' && c <= 'm'))
        return static_cast<char>(c + 13);
    if ((c >= 'N' && c <= 'Z') || (c >= 'n' && c <= 'z'))
        return static_cast<char>(c - 13);
    return c;
}

} // namespace

namespace Tessaline {

std::string Base64URLEncode(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    unsigned int buffer = 0;
    int bits = -6;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 0) {
            text += kBase64UrlAlphabet[(buffer >> bits) & 0x3F];
            bits -= 6;
        }
    }
    if (bits > -6)
        text += kBase64UrlAlphabet[(buffer << 8 >> (bits + 8)) & 0x3F];
    return text;
}

std::string Base64URLDecode(const std::string& text)
{
    static const std::array<int, 256> kTable = MakeDecodeTable();
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned int buffer = 0;
    int bits = -8;
    for (const char c : text) {
        const int value = kTable[static_cast<unsigned char>(c)];
        if (value < 0)
            break;
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 0) {
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return bytes;
}

QString ROT13(QString text)
{
    QByteArray bytes = text.toLatin1();
    for (char& c : bytes)
        c = Rot13Char(c);
    return QString::fromLatin1(bytes);
}

} // namespace Tessaline
