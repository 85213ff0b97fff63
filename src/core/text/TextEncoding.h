#pragma once
// Reversible text encodings: URL-safe Base64 without padding, and ROT13.

#include <QtCore/QString>

#include <string>

namespace Tessaline {

// Bytes to the URL-safe Base64 alphabet ("A".."Z", "a".."z", "0".."9", "-", "_") with
// no "=" padding: 1, 2 and 3 bytes give 2, 3 and 4 characters.
std::string Base64URLEncode(const std::string& bytes);

// The inverse of Base64URLEncode. Decoding stops at the first character outside the
// alphabet ("=" padding, blanks, "+" and "/"); left-over bits are dropped. Bad input is
// not reported.
std::string Base64URLDecode(const std::string& text);

// Rotates the ASCII letters by 13 places. The text goes through Latin-1, so characters
// outside it come back as "?".
QString ROT13(QString text);

} // namespace Tessaline
