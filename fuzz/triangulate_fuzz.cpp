// Fuzz target of the triangulator. An input is a random polygon: the first bytes pick the
// switch string (those of the callers, and quality forms), the area bound and how many of the
// points make the outline; the rest are points of 16-bit coordinates. The outline is closed,
// optionally made star-shaped by ordering its points by angle; the remaining points form a
// closed hole ring with a hole point at their centroid. After each call the promises of
// triangulate are checked: refused input leaves the output empty; otherwise the output points
// begin with the input points, every corner index is in range (from one without z), triangles turn
// counter-clockwise, no triangle exceeds the area bound, neighbours are mutual, and with "pzYY" a
// point is added only where two segments cross. A broken promise aborts.

#include "mathsim/triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace TriangulateFuzz {

[[noreturn]] void Fail(const char* what, const char* switches)
{
    std::fprintf(stderr, "triangulate_fuzz: %s (switches %s)\n", what, switches);
    std::abort();
}

template <class T> T* MallocCopy(const std::vector<T>& values)
{
    if (values.empty())
        return nullptr;
    T* copy = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
    std::memcpy(copy, values.data(), values.size() * sizeof(T));
    return copy;
}

constexpr const char* kSwitches[] = {"pa%fzenYYQ",  "pzYY",         "pzYP",          "pzaqFYeBPQ",
                                     "pq28a%fzenQ", "pq25a%fzenYQ", "pq20a%fzenYYQ", "pa%fenQ"};
constexpr std::size_t kHeader = 3;
constexpr std::size_t kMaxPoints = 400;

struct Input {
    std::vector<double> points;
    std::vector<int> segments;
    std::vector<double> holes;
};

void AddRing(Input& input, std::vector<double> ring, bool star)
{
    const int count = int(ring.size() / 2);
    if (star && count > 2) {
        double cx = 0, cy = 0;
        for (int k = 0; k < count; ++k) {
            cx += ring[2 * k] / count;
            cy += ring[2 * k + 1] / count;
        }
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return std::atan2(ring[2 * a + 1] - cy, ring[2 * a] - cx) <
                   std::atan2(ring[2 * b + 1] - cy, ring[2 * b] - cx);
        });
        std::vector<double> sorted;
        for (int k : order)
            sorted.insert(sorted.end(), {ring[2 * k], ring[2 * k + 1]});
        ring = sorted;
    }
    const int first = int(input.points.size() / 2);
    input.points.insert(input.points.end(), ring.begin(), ring.end());
    for (int k = 0; k < count && count > 1; ++k)
        input.segments.insert(input.segments.end(), {first + k, first + (k + 1) % count});
}

double Cross(const double* o, const double* a, const double* b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

double SquaredDistanceToSegment(const double* p, const double* a, const double* b)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0
                         ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2, 0.0, 1.0)
                         : 0.0;
    const double ex = a[0] + t * dx - p[0], ey = a[1] + t * dy - p[1];
    return ex * ex + ey * ey;
}

// How many input segments pass within distance of p.
int SegmentsThrough(const triangulateio& in, const double* p, double distance, int first)
{
    int count = 0;
    for (int k = 0; k < in.numberofsegments; ++k) {
        const double* a = in.pointlist + 2 * (in.segmentlist[2 * k] - first);
        const double* b = in.pointlist + 2 * (in.segmentlist[2 * k + 1] - first);
        count += SquaredDistanceToSegment(p, a, b) <= distance * distance ? 1 : 0;
    }
    return count;
}

void Check(const triangulateio& in, const triangulateio& out, bool done, const char* switches,
           double area, bool noPointAdded, int first)
{
    if (!done) {
        if (out.numberofpoints != 0 || out.pointlist || out.numberoftriangles != 0 ||
            out.trianglelist)
            Fail("refused input left an output", switches);
        return;
    }
    if (out.numberofpoints < in.numberofpoints ||
        std::memcmp(out.pointlist, in.pointlist, 2 * sizeof(double) * in.numberofpoints) != 0)
        Fail("the output points do not begin with the input points", switches);
    double extent = 0;
    for (int i = 0; i < 2 * in.numberofpoints; ++i)
        extent = std::max(extent, std::fabs(in.pointlist[i]));
    if (noPointAdded)
        for (int i = in.numberofpoints; i < out.numberofpoints; ++i)
            if (SegmentsThrough(in, out.pointlist + 2 * i, 1e-9 * std::max(extent, 1.0), first) < 2)
                Fail("a point was added away from a crossing of segments", switches);
    for (int t = 0; t < out.numberoftriangles; ++t) {
        int c[3];
        for (int j = 0; j < 3; ++j) {
            c[j] = out.trianglelist[3 * t + j] - first;
            if (c[j] < 0 || c[j] >= out.numberofpoints)
                Fail("corner index out of range", switches);
        }
        const double twice =
            Cross(out.pointlist + 2 * c[0], out.pointlist + 2 * c[1], out.pointlist + 2 * c[2]);
        if (twice < -1e-9 * extent * extent)
            Fail("a triangle turns clockwise", switches);
        if (area > 0 && twice / 2 > area * (1 + 1e-9))
            Fail("a triangle exceeds the area bound", switches);
        if (!out.neighborlist)
            continue;
        for (int j = 0; j < 3; ++j) {
            const int listed = out.neighborlist[3 * t + j];
            const int other = listed < 0 ? -1 : listed - first;
            if (listed < -1 || other < -1 || other >= out.numberoftriangles)
                Fail("neighbour index out of range", switches);
            if (other >= 0 && std::count(out.neighborlist + 3 * other,
                                         out.neighborlist + 3 * other + 3, t + first) != 1)
                Fail("neighbours are not mutual", switches);
        }
    }
}

} // namespace TriangulateFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace TriangulateFuzz;
    if (size < kHeader + 12)
        return 0;
    const char* form = kSwitches[data[0] % (sizeof kSwitches / sizeof kSwitches[0])];
    const std::size_t pointCount = std::min((size - kHeader) / 4, kMaxPoints);
    std::vector<double> coordinates;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (std::size_t k = 0; k < pointCount; ++k) {
        const std::uint8_t* p = data + kHeader + 4 * k;
        const double x = std::int16_t(p[0] | (p[1] << 8)) / 10.0;
        const double y = std::int16_t(p[2] | (p[3] << 8)) / 10.0;
        coordinates.insert(coordinates.end(), {x, y});
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // At most a few thousand triangles of the bounding box.
    // The bound as the switch string carries it (six decimals).
    char printed[64];
    std::snprintf(printed, sizeof printed, "%f",
                  std::max((xmax - xmin) * (ymax - ymin), 1.0) / (16.0 + 8.0 * data[1]));
    const double area = std::atof(printed);
    const std::size_t outline =
        std::max<std::size_t>(3, pointCount * (std::size_t(data[2] & 0x7f) + 1) / 128);
    Input input;
    const std::size_t split = std::min(outline, pointCount);
    AddRing(input, std::vector<double>(coordinates.begin(), coordinates.begin() + 2 * split),
            data[2] & 0x80);
    if (pointCount - split >= 3) {
        std::vector<double> hole(coordinates.begin() + 2 * split, coordinates.end());
        AddRing(input, hole, data[2] & 0x80);
        double cx = 0, cy = 0;
        const double count = double(hole.size() / 2);
        for (std::size_t k = 0; k < hole.size(); k += 2) {
            cx += hole[k] / count;
            cy += hole[k + 1] / count;
        }
        input.holes = {cx, cy};
    }

    const int first = std::strchr(form, 'z') ? 0 : 1;
    if (first == 1)
        for (int& index : input.segments)
            ++index; // counted from one
    char switches[512] = {};
    const bool bounded = std::strstr(form, "%f") != nullptr;
    std::snprintf(switches, sizeof switches, form, area);
    triangulateio in, out;
    InitializeMesh(in);
    InitializeMesh(out);
    in.pointlist = MallocCopy(input.points);
    in.numberofpoints = int(input.points.size() / 2);
    in.segmentlist = MallocCopy(input.segments);
    in.numberofsegments = int(input.segments.size() / 2);
    in.holelist = MallocCopy(input.holes);
    in.numberofholes = int(input.holes.size() / 2);
    const bool done = triangulate(switches, &in, &out, nullptr);
    Check(in, out, done, switches, bounded ? area : -1.0, std::strcmp(form, "pzYY") == 0, first);
    out.holelist = nullptr;
    out.regionlist = nullptr;
    ClearMesh(out);
    ClearMesh(in);
    return 0;
}
