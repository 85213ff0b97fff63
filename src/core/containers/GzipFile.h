#pragma once
// Telling a file's kind by its first bytes, and inflating gzip files (the garment files
// of old releases).

#include "core/containers/ZipLimits.h"

#include <QtCore/QString>

#include <cstdio>
#include <zlib.h>

namespace Tessaline {

// Reads the first two bytes of the file into out (out[0], out[1]; a shorter file leaves
// the missing ones as the caller set them). A file whose extension is "zmdr" or "zblc"
// (any letter case) reads as "PK" whatever it holds. False when the file cannot be opened.
bool GetMagicCode(const QString& path, unsigned char* out);

// Opens source for reading. A gzip file (first bytes 0x1F 0x8B) is inflated into target,
// and target is returned, open for reading and writing at its start; compressed is then
// true. Any other file is returned itself at its start with compressed false. The caller
// closes the stream. Null when a file cannot be opened or the inflation fails; a failed
// inflation removes target. The inflation is held to the zip read caps: a file that would
// inflate past the total or, beyond the ratio threshold, more than the ratio times its own
// size is refused (a gzip bomb fills neither disk nor memory).
FILE* DecompressFile(const QString& source, const QString& target, bool& compressed,
                     const ZipReadLimits& limits = ZipReadLimits());

// Copies the inflated bytes of in to out, 16384 bytes at a time. False on a read error, a
// gzip stream that ends before its end (a truncated file), a short write, or more bytes
// than the zip read caps allow in all. Neither
// stream is opened or closed here.
bool gz_decompress(gzFile in, FILE* out);

} // namespace Tessaline
