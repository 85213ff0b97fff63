#include "core/text/StringDigest.h"

#include "core/text/CHash.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <string>

namespace {

constexpr char kDigitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";

bool IsValidBase(unsigned int base)
{
    return base >= 2 && base <= 36;
}

// Writes magnitude in base, prefixed by "-" when negative is set.
char* WriteUnsigned(unsigned long long magnitude, bool negative, char* out, unsigned int base)
{
    char* p = out;
    if (negative)
        *p++ = '-';
    char* const firstDigit = p;
    do {
        *p++ = kDigitChars[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    *p = '\0';
    std::reverse(firstDigit, p);
    return out;
}

// Base 10 keeps the sign; other bases show the bit pattern of the value's own width.
template <typename Signed, typename Unsigned>
char* WriteSigned(Signed value, char* out, unsigned int base)
{
    if (!IsValidBase(base)) {
        *out = '\0';
        return out;
    }
    if (base == 10 && value < 0) {
        // Negate in unsigned arithmetic so that the most negative value is safe.
        const Unsigned magnitude = Unsigned(0) - static_cast<Unsigned>(value);
        return WriteUnsigned(magnitude, true, out, base);
    }
    return WriteUnsigned(static_cast<Unsigned>(value), false, out, base);
}

} // namespace

namespace Tessaline {

QString strToMD5(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    CHash hash;
    hash.SetHashAlgorithm(5);
    hash.SetHashOperation(CHash::HashOfString);
    hash.SetHashString(std::string(latin1.constData())); // up to the first zero byte
    return QString::fromStdString(hash.DoHash());
}

} // namespace Tessaline

char* qor_itoa(int value, char* out, unsigned int base)
{
    return WriteSigned<int, unsigned int>(value, out, base);
}

char* qor_ltoa(long value, char* out, unsigned int base)
{
    return WriteSigned<long, unsigned long>(value, out, base);
}
