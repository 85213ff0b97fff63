#pragma once
// MD5 digests and small text encodings of strings.

#include <QtCore/QString>

namespace Tessaline {

// The MD5 digest of the text's Latin-1 bytes as 32 lower-case hexadecimal digits.
QString strToMD5(const QString& text);

} // namespace Tessaline
