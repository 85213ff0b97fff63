#include "scene/MortonCode.h"

#include <array>

namespace Tessaline {

namespace {

constexpr int kRadixBits = 6;
constexpr int kRadixPasses = 5;
constexpr std::uint32_t kBucketCount = 1u << kRadixBits;
constexpr std::uint32_t kBucketMask = kBucketCount - 1u;
constexpr float kGridSize = 1024.0f;
constexpr float kLastCell = 1023.0f;

// Leading zero bits of x; 32 for 0, so that two equal codes share more bits than two codes
// that differ in their lowest bit (counting 0 as 1 would make them tie, and a run of equal
// codes would then be split one triangle at a time).
int countLeadingZeros(std::uint32_t x)
{
    return x == 0 ? 32 : __builtin_clz(x);
}

std::uint32_t gridCell(float component)
{
    const float scaled = component * kGridSize;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled > kLastCell)
        return std::uint32_t(kLastCell);
    return std::uint32_t(scaled);
}

void scatterByDigit(const std::vector<MortonPrimitive>& from, std::vector<MortonPrimitive>& to,
                    int shift)
{
    std::array<std::uint32_t, kBucketCount> start{};
    for (const MortonPrimitive& primitive : from)
        ++start[(primitive.code >> shift) & kBucketMask];
    std::uint32_t sum = 0;
    for (std::uint32_t& bucket : start) {
        const std::uint32_t count = bucket;
        bucket = sum;
        sum += count;
    }
    for (const MortonPrimitive& primitive : from)
        to[start[(primitive.code >> shift) & kBucketMask]++] = primitive;
}

} // namespace

std::uint32_t expandBits(std::uint32_t v)
{
    v &= 0x3FFu;
    v = (v * 0x00010001u) & 0xFF0000FFu;
    v = (v * 0x00000101u) & 0x0F00F00Fu;
    v = (v * 0x00000011u) & 0xC30C30C3u;
    v = (v * 0x00000005u) & 0x49249249u;
    return v;
}

std::uint32_t morton3D(const vec3& p)
{
    const std::uint32_t x = expandBits(gridCell(p.x));
    const std::uint32_t y = expandBits(gridCell(p.y));
    const std::uint32_t z = expandBits(gridCell(p.z));
    return x * 4u + y * 2u + z;
}

void RadixSort(std::vector<MortonPrimitive>& primitives)
{
    std::vector<MortonPrimitive> buffer(primitives.size());
    for (int pass = 0; pass < kRadixPasses; ++pass) {
        scatterByDigit(primitives, buffer, pass * kRadixBits);
        primitives.swap(buffer);
    }
}

int findSplit(const std::uint32_t* codes, int first, int last)
{
    const std::uint32_t firstCode = codes[first];
    const std::uint32_t lastCode = codes[last];
    if (firstCode == lastCode)
        return (first + last) >> 1;
    const int common = countLeadingZeros(firstCode ^ lastCode);
    int split = first;
    int step = last - first;
    do {
        step = (step + 1) >> 1;
        const int candidate = split + step;
        if (candidate < last && countLeadingZeros(firstCode ^ codes[candidate]) > common)
            split = candidate;
    } while (step > 1);
    return split;
}

} // namespace Tessaline
