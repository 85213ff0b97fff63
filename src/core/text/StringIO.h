#pragma once
// Strings to and from C streams, variant trees and text files; whole-file buffers.
//
// Binary streams hold a string as a 32-bit byte count in the machine's byte order
// followed by the text's local 8-bit bytes, without a terminating zero.
// In the line readers a line ends at any run of carriage returns and line feeds, and a
// blank is a white-space character other than those two.

#include <QtCore/QString>

#include <cstddef>
#include <cstdio>
#include <string>

class TSVariant;
class TSVariantList;
class TSVariantMap;

namespace Tessaline {

// Writes the length-prefixed form. False when a write fails (a buffered stream may only
// report its error when the caller flushes or closes it).
bool WriteString(FILE* stream, const QString& text);
// Reads the length-prefixed form into text. A count larger than what the stream still
// holds, or a short read, is refused: false, and text stays unchanged.
bool ReadString(FILE* stream, QString& text);

// Variant trees hold a string as a byte value of its local 8-bit bytes (not a text value).
// Adds the text under the key (an earlier value under it is replaced).
void WriteString(TSVariantMap& map, const std::string& key, const QString& text);
// Leaves text unchanged when the key holds no valid value; a value without bytes (or of
// a kind other than bytes) gives the empty string.
void ReadString(const TSVariantMap& map, const std::string& key, QString& text);
// Appends the text's byte value to the list.
void WriteString(TSVariantList& list, const QString& text);
// As the map form, for one value.
void ReadString(const TSVariant& value, QString& text);

// Clears text and collects the characters between the first two double quotes. Reading
// stops after the closing quote, at the end of the stream or after 2048 characters in all
// (skipped and quote characters count); without any quote the text is empty.
void GetString(FILE* stream, QString& text);

// Reads up to and over the end of the current line; the next read starts on the next line.
void SkipLine(FILE* stream);

// Reads the rest of the line without its leading and trailing blanks into buffer, always
// zero-terminated. A line longer than bufferSize - 1 characters is cut to fit; the rest of
// it is read over, so the next read starts on the next line.
void GetSpaceIncludedString(FILE* stream, char* buffer, std::size_t bufferSize = 1024);

// Reads one token into buffer, always zero-terminated. The first character is kept even
// when it is a blank; a blank after it ends the token, is kept as its last character, and
// the result is false (more tokens follow on the line). A line break or the end of the
// stream ends the token without being stored, and the result is true; the line break is
// read over. A token longer than bufferSize - 1 characters is cut to fit and the rest of
// it is read over, up to the blank or line break that ends it.
bool GetUnitString(FILE* stream, char* buffer, std::size_t bufferSize = 1024);

// Reads the whole file into a buffer allocated with malloc, which the caller frees with
// free. Returns the size, or -1 after printing "File error", "Memory error" or
// "Reading error" on the standard error stream, with buffer set to null.
int ReadFileToBuffer(const char* path, unsigned char*& buffer);

// Writes length bytes to the file at path, replacing it whole or not at all
// (AtomicFileSave). False when the file cannot be opened or a write, flush or close
// fails; the old file then stays as it was.
bool WriteFileFromBuffer(QString path, const unsigned char* data, int length);

// The position and size of the content of a document container held in memory (the
// 32-bit values at offsets 32 and 36). False when the position is 0 (size untouched) or
// the size is 0. The bytes must hold at least 40 bytes; prefer the overload with length.
bool GetContentsPosAndSizeFromTSFileUCArray(const unsigned char* bytes, unsigned int& position,
                                            unsigned int& size);
// As above; false with both outputs untouched when bytes holds fewer than 40 bytes.
bool GetContentsPosAndSizeFromTSFileUCArray(const unsigned char* bytes, std::size_t length,
                                            unsigned int& position, unsigned int& size);

} // namespace Tessaline
