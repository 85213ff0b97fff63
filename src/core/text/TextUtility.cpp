#include "core/text/TextUtility.h"

#include "core/system/ProductInfo.h"
#include "macos/MacUnicode.h"

#include <cstring>

namespace {

struct NumberedName {
    QString stem;
    int number = 0;
};

bool IsAsciiDigit(QChar c)
{
    const char latin1 = c.toLatin1();
    return latin1 >= '0' && latin1 <= '9';
}

NumberedName SplitTrailingNumber(const QString& name)
{
    int start = name.size();
    while (start > 0 && IsAsciiDigit(name.at(start - 1)))
        --start;
    NumberedName result;
    result.stem = name.left(start);
    bool fits = false;
    const int number = name.mid(start).toInt(&fits, 10);
    result.number = fits ? number : 0;
    return result;
}

// The position of the first "[" and of the first "]" after it, or false without such a pair.
bool FindBracketedCode(const QString& text, int& open, int& close)
{
    open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return false;
    close = text.indexOf(QLatin1Char(']'), open + 1);
    return close >= 0;
}

} // namespace

namespace Tessaline {

bool CompareQString(const QString& a, const QString& b)
{
    const NumberedName left = SplitTrailingNumber(a);
    const NumberedName right = SplitTrailingNumber(b);
    if (left.stem == right.stem)
        return left.number < right.number;
    return QString::localeAwareCompare(left.stem, right.stem) < 0;
}

QString stringTrimmedAndDeleteBackSpace(const char* text)
{
    if (!text)
        return QString();
    return QString::fromLatin1(text).trimmed().remove(QLatin1Char(' '));
}

bool DeleteLineFeedInCharArray(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return true;
    const void* zero = std::memchr(buffer, '\0', std::size_t(size));
    if (!zero)
        return true;
    const int end = int(static_cast<const char*>(zero) - buffer);
    if (end == 0)
        return true;
    char& last = buffer[end - 1];
    if (last != '\r' && last != '\n')
        return true;
    last = '\0';
    std::memset(buffer + end, 0, std::size_t(size - end));
    return true;
}

QString ExtractName(const QString& text)
{
    int open = 0;
    int close = 0;
    if (!FindBracketedCode(text, open, close))
        return text;
    QString rest = text.mid(close + 1);
    const int next = rest.indexOf(QLatin1Char(']'));
    if (next >= 0)
        rest.truncate(next);
    return text.left(open) + rest;
}

QString ExtractCode(const QString& text)
{
    int open = 0;
    int close = 0;
    if (!FindBracketedCode(text, open, close))
        return QString();
    return text.mid(open + 1, close - open - 1);
}

std::string ConvertNFCtoNFD(const std::string& utf8)
{
    if (utf8.empty())
        return utf8;
    const std::string normalized = NormalizeUTF8ToNFC(utf8);
    return normalized.substr(0, normalized.find('\0'));
}

QString ConvertBufferToUnocodeString(std::string utf8)
{
    if (utf8.empty())
        return QString();
    const std::string normalized = ConvertNFCtoNFD(utf8);
    return QString::fromUtf8(normalized.data(), int(normalized.size())).trimmed();
}

QString ConvertStringToUnocodeQString(std::string bytes)
{
    return QString::fromLatin1(bytes.c_str());
}

QString GetModuleName(const QString& module)
{
    if (module == QLatin1String("PI_ANI_EDITOR"))
        return QStringLiteral("Animation Editor");
    return ProductInfo::GetInstance()->getName();
}

} // namespace Tessaline
