#include "core/text/CHash.h"

#include "core/text/StringDigest.h"

#include <md5.h>

#include <cctype>

namespace {

std::string DigestDigits(const unsigned char (&digest)[MD5_DIGEST_LENGTH])
{
    std::string digits;
    digits.reserve(2 * MD5_DIGEST_LENGTH);
    for (const unsigned char byte : digest) {
        char pair[3];
        qor_itoa(byte, pair, 16);
        if (byte < 16)
            digits += '0';
        digits += pair;
    }
    return digits;
}

} // namespace

int CHash::SetHashFormat(int value)
{
    format = (value >= LowerDigits && value <= UpperPairs) ? value : LowerDigits;
    return format;
}

int CHash::SetHashOperation(int value)
{
    operation = (value == HashOfString || value == HashOfFile) ? value : HashOfString;
    return operation;
}

void CHash::SetSHA2Strength(int value)
{
    sha2Strength = (value == 256 || value == 384 || value == 512) ? value : 256;
}

std::string CHash::MD5Hash()
{
    if (operation == HashOfFile) {
        if (hashFile.empty())
            return std::string();
        // MD5File already writes the 32 lower-case digits.
        char digits[MD5_DIGEST_STRING_LENGTH];
        if (!MD5File(hashFile.c_str(), digits))
            return std::string();
        return std::string(digits);
    }

    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(hashString.data()), hashString.size());
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    return DigestDigits(digest);
}

std::string CHash::DoHash()
{
    result.clear();
    const std::string digits = MD5Hash();
    const bool pairs = format == LowerPairs || format == UpperPairs;
    const bool upper = format == UpperDigits || format == UpperPairs;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(digits[i]);
        result += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        if (pairs && i % 2 == 1)
            result += ' ';
    }
    return result;
}
