#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

class TSVariant;
class TSVariantArray;
class TSVariantList;
class TSVariantMap;

// The byte encoding of variant trees, shared by the file, memory and byte-array forms.
//
//   header  u32 format version (1000; every later revision of the layout increases it)
//           u32 magic "QSVM" (never 3, unlike the second word of a legacy file)
//           u64 length of the body in bytes
//   body    the root map
//
// All fixed-size numbers are little-endian whatever the host. Counts and lengths inside the
// body are unsigned LEB128 varints. A map is its entry count followed by (key length, key
// bytes, value) per entry; a value is a one-byte kind code (TSVariant::Type) and its payload:
// bool 1 byte, 32-bit kinds 4 bytes, double 8, vectors and matrices their floats, text and
// bytes a length and the bytes, a list a count and values, an array its element kind code,
// a count and the packed elements.
//
// The decoder checks every count against the bytes that remain before it allocates, bounds
// the nesting depth and refuses duplicate keys, unknown kinds and a body whose decoded length
// differs from the header's.
class TSVariantCodec {
  public:
    static constexpr uint32_t kFormatVersion = 1000;
    // Record readers take the first word as a version and expect 1000 or more of a map.
    static constexpr uint32_t kOldestFormatVersion = 1000;
    static constexpr uint32_t kMagic = 0x4D565351; // the bytes "QSVM"
    static constexpr std::size_t kHeaderSize = 16;
    // Containers nested below the root map; writers refuse deeper trees, readers too.
    static constexpr int kMaxDepth = 64;

    // Size of the whole encoding (header included), or 0 when the tree nests too deeply.
    static std::size_t encodedSize(const TSVariantMap& map);
    // Writes the encoding into out, which holds exactly encodedSize(map) bytes.
    static void encode(const TSVariantMap& map, unsigned char* out, std::size_t size);
    // Decodes the encoding at the start of data into out (a new, empty map). Bytes after
    // the encoding are ignored.
    static bool decode(const unsigned char* data, std::size_t size, TSVariantMap& out);
    // Reads one whole encoding of at most limit bytes from the stream's position into bytes,
    // allocating no more than the stream actually delivers.
    static bool readEncoding(FILE* stream, uint64_t limit, std::vector<unsigned char>& bytes);

  private:
    struct Sink {
        unsigned char* at;
    };
    struct Source {
        const unsigned char* at;
        const unsigned char* end;
        // Elements that may still be reserved ahead of decoding; keeps corrupt counts in
        // nested containers from reserving more than the input could ever fill.
        std::size_t reserveBudget;
        std::size_t remaining() const { return static_cast<std::size_t>(end - at); }
    };

    static bool readHeader(const unsigned char* data, std::size_t size, uint64_t& totalSize);

    static std::size_t varintSize(uint64_t value);
    static bool addMapSize(const TSVariantMap& map, int depth, uint64_t& total);
    static bool addValueSize(const TSVariant& value, int depth, uint64_t& total);

    static void putByte(Sink& sink, unsigned char value);
    static void putVarint(Sink& sink, uint64_t value);
    static void putWords(Sink& sink, const void* words, std::size_t count);
    static void putU64(Sink& sink, uint64_t value);
    static void putBytes(Sink& sink, const void* bytes, std::size_t count);
    static void putMap(Sink& sink, const TSVariantMap& map);
    static void putValue(Sink& sink, const TSVariant& value);
    static void putArray(Sink& sink, const TSVariantArray& array);

    static bool getByte(Source& source, unsigned char& value);
    static bool getVarint(Source& source, uint64_t& value);
    static bool getCount(Source& source, std::size_t minBytesEach, std::size_t& count);
    static bool getWords(Source& source, void* words, std::size_t count);
    static bool getMap(Source& source, int depth, TSVariantMap& map);
    static bool getValue(Source& source, int depth, TSVariant& value);
    static bool getFixed(Source& source, int type, TSVariant& value);
    static bool getBytes(Source& source, int type, TSVariant& value);
    static bool getList(Source& source, int depth, TSVariant& value);
    static bool getArray(Source& source, TSVariant& value);
    static bool allowReserve(Source& source, std::size_t count);
};
