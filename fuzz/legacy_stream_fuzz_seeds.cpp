// Writes the seed corpus of legacy_stream_fuzz into the folder given as the only argument:
// point lists written by PointList::Save, and line lists and shapes whose point lists and
// transforms are written by PointList::Save and Transformer2D::Save. The program writes no
// legacy line or shape values any more, so those fields are laid out here as the readers
// take them: raw 32-bit counts and indices, floats and flag bytes.

#include "FuzzSeedFile.h"

#include "LegacyStreamVersions.h"

#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "scene/Transformer2D.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace LegacyStreamFuzz;
using namespace Tessaline;

// The stream as a writer leaves it in a temporary file.
template <typename Write> std::vector<unsigned char> Written(Write write)
{
    std::FILE* file = std::tmpfile();
    std::vector<unsigned char> bytes;
    if (!file || !write(file))
        return bytes;
    bytes.resize(std::size_t(std::ftell(file)));
    std::rewind(file);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        bytes.clear();
    std::fclose(file);
    return bytes;
}

template <typename T> void Put(std::vector<unsigned char>& bytes, T value)
{
    const auto* raw = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

std::vector<unsigned char> Points()
{
    PointList points(true);
    points.push_back(new Point(vec2(0.f, 0.f), false));
    points.push_back(new Point(vec2(10.f, 0.f), false, std::vector<vec2>{{11.f, 0.f}}));
    points.push_back(new Point(vec2(10.f, 20.f), false));
    points.push_back(new Point(vec2(0.f, 20.f), false));
    return Written([&](std::FILE* file) { return points.Save(file); });
}

// Straight lines around the four points: kind, id, start and end index, then the fields
// of the record's tail left zero.
std::vector<unsigned char> Lines(int count, int tailBytes)
{
    std::vector<unsigned char> bytes;
    Put(bytes, int32_t(count));
    for (int i = 0; i < count; ++i) {
        Put(bytes, int32_t(0));
        Put(bytes, uint32_t(i + 1));
        Put(bytes, uint32_t(i % 4));
        Put(bytes, uint32_t((i + 1) % 4));
        bytes.insert(bytes.end(), std::size_t(tailBytes), 0);
    }
    return bytes;
}

std::vector<unsigned char> Shape(int lineTailBytes, int tailBlocks)
{
    std::vector<unsigned char> bytes;
    bytes.push_back(0); // hole
    bytes.push_back(1); // rendered folded
    Put(bytes, 1.0f);   // inner scale
    Put(bytes, 0.0f);   // rest sine angle
    Put(bytes, int32_t(0));
    Transformer2D transform;
    const std::vector<unsigned char> matrix =
        Written([&](std::FILE* file) { return transform.Save(file); });
    bytes.insert(bytes.end(), matrix.begin(), matrix.end());
    const std::vector<unsigned char> points = Points();
    bytes.insert(bytes.end(), points.begin(), points.end());
    const std::vector<unsigned char> lines = Lines(4, lineTailBytes);
    bytes.insert(bytes.end(), lines.begin(), lines.end());
    for (int i = 0; i < tailBlocks; ++i)
        Put(bytes, uint32_t(0));
    return bytes;
}

bool WriteSeed(const std::string& path, Reader reader, unsigned version,
               const std::vector<unsigned char>& stream)
{
    std::vector<unsigned char> bytes = {static_cast<unsigned char>(reader), VersionByte(version)};
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return QorFuzz::WriteSeedFile(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool written = !Points().empty();
    for (unsigned version : {90u, 300u})
        written = written && WriteSeed(folder + "points-" + std::to_string(version), READ_POINTS,
                                       version, Points());
    for (unsigned version : {64u, 91u, 300u}) {
        for (int tail : {0, 16, 64})
            written = written && WriteSeed(folder + "lines-" + std::to_string(version) + "-" +
                                               std::to_string(tail),
                                           READ_LINES, version, Lines(4, tail));
    }
    for (unsigned version : {53u, 91u, 300u})
        written = written && WriteSeed(folder + "shape-" + std::to_string(version), READ_SHAPE,
                                       version, Shape(16, 8));
    return written ? 0 : 1;
}
