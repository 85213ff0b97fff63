#include "core/text/TextScrambler.h"

namespace {

constexpr char kPlainDigits[] = "0123456789abcdef";
// A fixed one-to-one mapping of the sixteen digits among themselves.
constexpr char kSubstitutedDigits[] = "7c0e94fa2d6b1385";
constexpr int kDigitCount = 16;

constexpr int kKeyLength = 20;
constexpr int kKey[kKeyLength] = {3, 11, 7, 1, 14, 5, 9, 2, 13, 6, 0, 12, 4, 8, 15, 10, 1, 7, 5, 3};

QChar MapDigit(QChar c, const char* from, const char* to)
{
    for (int i = 0; i < kDigitCount; ++i) {
        if (c == QLatin1Char(from[i]))
            return QLatin1Char(to[i]);
    }
    return c;
}

void Exchange(QString& text, int i)
{
    const int length = text.size();
    const int j = (i + kKey[i % kKeyLength]) % length;
    const QChar held = text[i];
    text[i] = text[j];
    text[j] = held;
}

} // namespace

namespace Tessaline {

void Encrypt(const QString& plain, QString& scrambled)
{
    scrambled.clear();
    scrambled.reserve(plain.size() * 4);
    for (const QChar unit : plain)
        scrambled += QString::number(unit.unicode(), 16).rightJustified(4, QLatin1Char('0'));

    for (QChar& c : scrambled)
        c = MapDigit(c, kPlainDigits, kSubstitutedDigits);
    for (int i = 0; i < scrambled.size(); ++i)
        Exchange(scrambled, i);
}

void Decrypt(const QString& scrambled, QString& plain)
{
    plain.clear();
    QString digits = scrambled;
    for (int i = digits.size() - 1; i >= 0; --i)
        Exchange(digits, i);
    for (QChar& c : digits)
        c = MapDigit(c, kSubstitutedDigits, kPlainDigits);

    plain.reserve(digits.size() / 4);
    for (int i = 0; i + 4 <= digits.size(); i += 4) {
        bool ok = false;
        const ushort unit = digits.mid(i, 4).toUShort(&ok, 16);
        plain += QChar(ok ? unit : ushort(0));
    }
}

} // namespace Tessaline
