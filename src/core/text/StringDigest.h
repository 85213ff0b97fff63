#pragma once
// MD5 digests of strings, and integers written as text in a base.

#include <QtCore/QString>

namespace Tessaline {

// The MD5 digest of the text's Latin-1 bytes (up to the first zero byte) as 32 lower-case
// hexadecimal digits. Characters that Latin-1 cannot hold are hashed as "?".
QString strToMD5(const QString& text);

} // namespace Tessaline

// Write value in base 2..36 into out, most significant digit first, zero-terminated, and
// return out. Digits from 10 on are lower-case letters. A negative value is written with
// a "-" in base 10, and in any other base as its 32-bit two's-complement pattern read as
// unsigned (-1 in base 16 is "ffffffff"). out must hold 33 bytes for base 2. A base
// outside 2..36 writes the empty string.
char* qor_itoa(int value, char* out, unsigned int base);

// As qor_itoa for a long. A negative value in a base other than 10 is written as its
// two's-complement pattern of the width of long (64 bits here) read as unsigned, so out
// must hold 65 bytes for base 2; -1 in base 16 is sixteen "f".
char* qor_ltoa(long value, char* out, unsigned int base);
