// Fuzz target of the variant-map readers. Every input is read as a whole-map encoding from
// memory, from a byte array and from a stream (whole, and held to half its length), and
// the promises of the readers are checked: all forms agree, a failed read leaves the map
// and the stream position as they were, a read map writes out and reads back to the same
// encoding. A broken promise aborts.

#include "mathsim/TSVariantMap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace VariantMapFuzz {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "variant_map_fuzz: %s\n", what);
    std::abort();
}

TSVariantMap Sentinel()
{
    TSVariantMap map;
    map.addKeyVal("sentinel", TSVariant(int32_t(7)));
    return map;
}

std::vector<char> Encoded(const TSVariantMap& map)
{
    std::vector<char> bytes;
    if (!map.writeToMemory(bytes))
        Fail("a read map cannot be written");
    return bytes;
}

// Reads the stream form; checks the position promise. The read map, or the sentinel.
bool ReadStream(const uint8_t* data, size_t size, bool halfLimit, TSVariantMap& map)
{
    std::FILE* stream = std::tmpfile();
    if (!stream || std::fwrite(data, 1, size, stream) != size)
        Fail("cannot write the input stream");
    std::rewind(stream);
    const bool read =
        halfLimit ? map.readFromFile(stream, unsigned(size / 2)) : map.readFromFile(stream);
    const long position = std::ftell(stream);
    std::fclose(stream);
    if (!read && position != 0)
        Fail("a failed stream read moved the position");
    if (read && (position <= 0 || std::size_t(position) > (halfLimit ? size / 2 : size)))
        Fail("a stream read took more bytes than it had");
    return read;
}

} // namespace VariantMapFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace VariantMapFuzz;
    const TSVariantMap sentinel = Sentinel();
    TSVariantMap fromMemory = sentinel;
    const bool read = fromMemory.readFromMemory(reinterpret_cast<const char*>(data), size);
    if (!read && fromMemory != sentinel)
        Fail("a failed read changed the map");

    TSVariantMap fromArray = sentinel;
    const bool arrayRead = fromArray.readFromByteArray(data, int(size));
    TSVariantMap fromStream = sentinel;
    const bool streamRead = ReadStream(data, size, false, fromStream);
    if (arrayRead != read || streamRead != read)
        Fail("the reading forms disagree");
    TSVariantMap fromHalf = sentinel;
    if (ReadStream(data, size, true, fromHalf) && !read)
        Fail("a held stream read more than the whole");
    if (!read)
        return 0;
    const std::vector<char> encoded = Encoded(fromMemory);
    if (Encoded(fromArray) != encoded || Encoded(fromStream) != encoded)
        Fail("the reading forms read different maps");
    TSVariantMap again;
    if (!again.readFromMemory(encoded) || Encoded(again) != encoded)
        Fail("a written map does not read back");
    return 0;
}
