#pragma once
// The record of a zipped garment or block: the variant-map bytes that the document's zip
// holds in its ".pac" entry (garments, modular templates) or ".blo" entry (block
// libraries).

#include <vector>

class QString;
class TSVariantMap;

namespace Tessaline {

// Appends to bytes the bytes of every entry whose name ends with ".pac" or ".blo" (any
// letter case), in the archive's order ("__MACOSX/" and ".DS_Store" left out). Stops at
// the first entry that cannot be read; bytes keeps what was appended. An entry beyond
// the caps of core/containers/ZipLimits.h is not read.
void GetPacBinary(const QString& archive, std::vector<char>& bytes);

// Reads the root map of record bytes. Refused without parsing: fewer than 8 bytes, a
// first 32-bit value (machine byte order) below 1000, or a second one equal to 3.
bool GetRootMapFromPacBinary(const std::vector<char>& bytes, TSVariantMap& map);

} // namespace Tessaline
