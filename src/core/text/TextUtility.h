#pragma once
// Text helpers: natural ordering of numbered names, trimming, line-feed removal, names
// with a bracketed code, Unicode normalisation and the module name.

#include <QtCore/QString>

#include <string>

namespace Tessaline {

// True when a sorts before b. A name splits into a stem and its trailing run of ASCII
// digits (read as an int; a run that does not fit reads as 0, no run as 0). Equal stems
// order by the number (Pattern2 before Pattern10; Sleeve and Sleeve0 rank the same);
// different stems by the locale-aware comparison.
bool CompareQString(const QString& a, const QString& b);

// The text (Latin-1) without white space at either end and without any space left inside.
// A null pointer gives the empty string.
QString stringTrimmedAndDeleteBackSpace(const char* text);

// Removes one trailing carriage return or line feed from the zero-terminated text in a
// buffer of size bytes and zeroes the rest of the buffer after it. Without a zero byte in
// the buffer, or with an empty text, nothing changes. Always true.
bool DeleteLineFeedInCharArray(char* buffer, int size);

// Item names may carry a code in square brackets: "[F01]Front". ExtractName gives the name
// without the bracketed code ("Front"), ExtractCode the code ("F01"). A text without a "["
// followed later by a "]" has no code: the name is the whole text and the code is empty.
QString ExtractName(const QString& text);
QString ExtractCode(const QString& text);

// The UTF-8 text in Unicode Normalization Form C (composed characters), up to its first
// zero byte, however long. Text that is not valid UTF-8 comes back unchanged.
std::string ConvertNFCtoNFD(const std::string& utf8);

// The UTF-8 text normalised by ConvertNFCtoNFD, decoded, without white space at either end.
QString ConvertBufferToUnocodeString(std::string utf8);

// The bytes up to the first zero byte, decoded as Latin-1.
QString ConvertStringToUnocodeQString(std::string bytes);

// "Animation Editor" for the module "PI_ANI_EDITOR"; the product name for any other.
QString GetModuleName(const QString& module);

} // namespace Tessaline
