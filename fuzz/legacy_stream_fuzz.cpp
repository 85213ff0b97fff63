// Fuzz target of the legacy sequential readers of old garment files: a point list, a line
// list over four points, and a whole shape. The first byte chooses the reader, the second
// the file version (from the versions where the record's form changes); the rest is the
// stream. The promises checked: a reader never reads past the stream's end, every line it
// reads runs between points of the list it was given, and a shape's lines between the
// shape's own points. A broken promise aborts.

#include "LegacyStreamVersions.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "shape/Shape2D.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace LegacyStreamFuzz {

using namespace Tessaline;

[[noreturn]] void Fail(const char* what, unsigned version)
{
    std::fprintf(stderr, "legacy_stream_fuzz: %s (version %u)\n", what, version);
    std::abort();
}

bool Holds(const PointList& points, const Point* point)
{
    return std::find(points.begin(), points.end(), point) != points.end();
}

void CheckLines(const LineList& lines, const PointList& points, unsigned version)
{
    for (const Line* line : lines) {
        if (!line || !Holds(points, line->GetStartPt()) || !Holds(points, line->GetEndPt()))
            Fail("a line runs between points not in its list", version);
    }
}

void ReadLines(FILE* stream, unsigned version)
{
    PointList points(true);
    for (int i = 0; i < 4; ++i)
        points.push_back(new Point(vec2(float(i), float(i % 2)), false));
    points.UpdateIndex();
    LineList lines;
    lines.SetOwnsElements(true);
    if (lines.LoadPac(stream, version, points, 1u))
        CheckLines(lines, points, version);
}

void ReadShape(FILE* stream, unsigned version)
{
    Shape2D shape;
    QString folder;
    std::vector<TopStitchStyleProperty*> styles;
    if (shape.LoadPac(stream, version, nullptr, folder, 0, styles))
        CheckLines(shape.GetLineList(), shape.GetPointList(), version);
}

} // namespace LegacyStreamFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace LegacyStreamFuzz;
    if (size < 2)
        return 0;
    const unsigned reader = data[0] % READER_COUNT;
    const unsigned version = kVersions[data[1] % kVersionCount];
    std::FILE* stream = std::tmpfile();
    if (!stream || std::fwrite(data + 2, 1, size - 2, stream) != size - 2)
        Fail("cannot write the input stream", version);
    std::rewind(stream);
    if (reader == READ_POINTS) {
        PointList points(true);
        points.Load(stream, version, nullptr);
    } else if (reader == READ_LINES) {
        ReadLines(stream, version);
    } else {
        ReadShape(stream, version);
    }
    const long position = std::ftell(stream);
    std::fclose(stream);
    if (position < 0 || std::size_t(position) > size - 2)
        Fail("read past the stream's end", version);
    return 0;
}
