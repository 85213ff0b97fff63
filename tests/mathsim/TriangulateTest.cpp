#include "mathsim/triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTriangulatePi = 3.14159265358979323846;

struct XY {
    double x, y;
};

// A planar straight-line graph as the callers build it, with its polygons kept for the checks.
struct Graph {
    std::vector<XY> points;
    std::vector<int> pointMarkers;
    std::vector<int> segments; // index pairs from zero
    std::vector<int> segmentMarkers;
    std::vector<XY> holes;
    std::vector<XY> outline;                // the outer polygon
    std::vector<std::vector<XY>> holeRings; // the hole polygons
    std::vector<bool> boundarySegment;      // per segment: on the outline or a hole

    int AddPoint(XY p, int marker)
    {
        points.push_back(p);
        pointMarkers.push_back(marker);
        return int(points.size()) - 1;
    }

    void AddSegment(int a, int b, int marker, bool boundary)
    {
        segments.insert(segments.end(), {a, b});
        segmentMarkers.push_back(marker);
        boundarySegment.push_back(boundary);
    }

    // A closed ring of points joined by segments.
    void AddRing(const std::vector<XY>& ring, int segmentMarker, int pointMarker)
    {
        const int first = int(points.size());
        for (const XY& p : ring)
            AddPoint(p, pointMarker);
        for (int k = 0; k < int(ring.size()); ++k)
            AddSegment(first + k, first + (k + 1) % int(ring.size()), segmentMarker, true);
    }
};

// Samples a quadratic Bezier from a to b with control c into pieces no longer than about step
// (the end point b is left to the next piece).
void SampleCurve(std::vector<XY>& ring, XY a, XY c, XY b, double step)
{
    const double length = std::hypot(c.x - a.x, c.y - a.y) + std::hypot(b.x - c.x, b.y - c.y);
    const int pieces = std::max(1, int(std::ceil(length / step)));
    for (int k = 0; k < pieces; ++k) {
        const double t = double(k) / pieces, s = 1.0 - t;
        ring.push_back({s * s * a.x + 2 * s * t * c.x + t * t * b.x,
                        s * s * a.y + 2 * s * t * c.y + t * t * b.y});
    }
}

void SampleLine(std::vector<XY>& ring, XY a, XY b, double step)
{
    SampleCurve(ring, a, {(a.x + b.x) / 2, (a.y + b.y) / 2}, b, step);
}

// A bodice front of about 240 x 460 mm: straight hem, side seam and shoulder, a curved armhole
// and neckline; one round hole (marker -3) and an inner line with a right-angled corner (marker
// 2, point marker 7). No two segments meet at less than 60 degrees.
Graph Bodice(double step)
{
    Graph g;
    std::vector<XY> ring;
    SampleLine(ring, {0, 0}, {220, 0}, step);
    SampleLine(ring, {220, 0}, {240, 300}, step);
    SampleCurve(ring, {240, 300}, {190, 320}, {180, 420}, step);
    SampleLine(ring, {180, 420}, {90, 460}, step);
    SampleCurve(ring, {90, 460}, {60, 400}, {0, 400}, step);
    SampleLine(ring, {0, 400}, {0, 0}, step);
    g.outline = ring;
    g.AddRing(ring, 1, 0);

    std::vector<XY> hole;
    for (int k = 0; k < 16; ++k)
        hole.push_back({160 + 25 * std::cos(2 * kTriangulatePi * k / 16),
                        150 + 25 * std::sin(2 * kTriangulatePi * k / 16)});
    g.holeRings.push_back(hole);
    g.AddRing(hole, -3, 0);
    g.holes.push_back({160, 150});

    std::vector<XY> line;
    SampleLine(line, {60, 100}, {60, 250}, step);
    SampleLine(line, {60, 250}, {110, 250}, step);
    line.push_back({110, 250});
    int previous = -1;
    for (const XY& p : line) {
        const int at = g.AddPoint(p, 7);
        if (previous >= 0)
            g.AddSegment(previous, at, 2, false);
        previous = at;
    }
    return g;
}

// Owns a record whose arrays were allocated by malloc; the output form drops the hole and
// region lists first, which belong to the input.
struct Record {
    triangulateio io;
    bool output;
    explicit Record(bool isOutput = false) : output(isOutput) { InitializeMesh(io); }
    ~Record()
    {
        if (output) {
            io.holelist = nullptr;
            io.regionlist = nullptr;
        }
        ClearMesh(io);
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
};

template <class T> T* MallocArray(const std::vector<T>& values)
{
    if (values.empty())
        return nullptr;
    T* array = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
    std::memcpy(array, values.data(), values.size() * sizeof(T));
    return array;
}

void Fill(const Graph& g, triangulateio& in, bool withMarkers = true)
{
    std::vector<double> xy, holes;
    for (const XY& p : g.points)
        xy.insert(xy.end(), {p.x, p.y});
    for (const XY& p : g.holes)
        holes.insert(holes.end(), {p.x, p.y});
    in.pointlist = MallocArray(xy);
    in.numberofpoints = int(g.points.size());
    in.segmentlist = MallocArray(g.segments);
    in.numberofsegments = int(g.segments.size() / 2);
    if (withMarkers) {
        in.pointmarkerlist = MallocArray(g.pointMarkers);
        in.segmentmarkerlist = MallocArray(g.segmentMarkers);
    }
    in.holelist = MallocArray(holes);
    in.numberofholes = int(g.holes.size());
}

XY PointOf(const triangulateio& out, int i)
{
    return {out.pointlist[2 * i], out.pointlist[2 * i + 1]};
}

double Cross(XY o, XY a, XY b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double PolygonArea(const std::vector<XY>& ring)
{
    double twice = 0;
    for (std::size_t k = 0; k < ring.size(); ++k)
        twice += Cross({0, 0}, ring[k], ring[(k + 1) % ring.size()]);
    return std::fabs(twice) / 2;
}

bool InsidePolygon(const std::vector<XY>& ring, XY p)
{
    bool inside = false;
    for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
        const XY& a = ring[k];
        const XY& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double MinimumAngle(XY a, XY b, XY c)
{
    const auto angle = [](XY o, XY p, XY q) {
        return std::atan2(std::fabs(Cross(o, p, q)),
                          (p.x - o.x) * (q.x - o.x) + (p.y - o.y) * (q.y - o.y));
    };
    return std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)}) * 180 / kTriangulatePi;
}

using EdgeKey = std::pair<int, int>;
EdgeKey Key(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// Triangles per edge of the output.
std::map<EdgeKey, int> EdgeUse(const triangulateio& out)
{
    std::map<EdgeKey, int> use;
    for (int t = 0; t < out.numberoftriangles; ++t)
        for (int j = 0; j < 3; ++j)
            ++use[Key(out.trianglelist[3 * t + j], out.trianglelist[3 * t + (j + 1) % 3])];
    return use;
}

// The output points on input segment k, in order from its first end.
std::vector<int> PointsAlong(const Graph& g, const triangulateio& out, int k)
{
    const XY a = g.points[g.segments[2 * k]], b = g.points[g.segments[2 * k + 1]];
    const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    std::vector<std::pair<double, int>> along;
    for (int i = 0; i < out.numberofpoints; ++i) {
        const XY p = PointOf(out, i);
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length2;
        if (t < -1e-12 || t > 1 + 1e-12 || std::fabs(Cross(a, b, p)) > 1e-9 * length2)
            continue;
        along.emplace_back(t, i);
    }
    std::sort(along.begin(), along.end());
    std::vector<int> indices;
    for (const auto& entry : along) {
        // A repeated point is the same mesh vertex: keep its first index.
        const XY p = PointOf(out, entry.second);
        if (!indices.empty() && PointOf(out, indices.back()).x == p.x &&
            PointOf(out, indices.back()).y == p.y)
            continue;
        indices.push_back(entry.second);
    }
    return indices;
}

struct Expect {
    double maxArea = -1;  // every triangle at most this large
    double minAngle = -1; // every angle at least this, in degrees
    int splitAllowed = 0; // 0: no segment split, 1: inner segments only, 2: any
    bool markers = true;
};

// The promises every output of a bodice-like graph has to keep.
void CheckMesh(const Graph& g, const triangulateio& out, const Expect& expect)
{
    const int n = int(g.points.size());
    ASSERT_GE(out.numberofpoints, n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(out.pointlist[2 * i], g.points[i].x) << "point " << i;
        EXPECT_EQ(out.pointlist[2 * i + 1], g.points[i].y) << "point " << i;
    }
    ASSERT_EQ(out.numberofcorners, 3);
    ASSERT_GT(out.numberoftriangles, 0);

    double area = 0, smallestAngle = 180, largestArea = 0;
    int outside = 0;
    for (int t = 0; t < out.numberoftriangles; ++t) {
        const int* c = out.trianglelist + 3 * t;
        for (int j = 0; j < 3; ++j)
            ASSERT_TRUE(c[j] >= 0 && c[j] < out.numberofpoints) << "triangle " << t;
        const XY a = PointOf(out, c[0]), b = PointOf(out, c[1]), d = PointOf(out, c[2]);
        const double triangleArea = Cross(a, b, d) / 2;
        EXPECT_GT(triangleArea, 0) << "triangle " << t << " is not counter-clockwise";
        area += triangleArea;
        largestArea = std::max(largestArea, triangleArea);
        smallestAngle = std::min(smallestAngle, MinimumAngle(a, b, d));
        const XY centre{(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
        bool in = InsidePolygon(g.outline, centre);
        for (const auto& hole : g.holeRings)
            in = in && !InsidePolygon(hole, centre);
        outside += in ? 0 : 1;
    }
    EXPECT_EQ(outside, 0) << "triangles outside the outline or inside a hole";
    double expectedArea = PolygonArea(g.outline);
    for (const auto& hole : g.holeRings)
        expectedArea -= PolygonArea(hole);
    EXPECT_NEAR(area, expectedArea, 1e-9 * expectedArea) << "the mesh does not fill the piece";
    if (expect.maxArea > 0) {
        EXPECT_LE(largestArea, expect.maxArea);
    }
    if (expect.minAngle > 0) {
        EXPECT_GE(smallestAngle, expect.minAngle);
    }

    // Every segment is a chain of mesh edges, split only where allowed.
    const std::map<EdgeKey, int> use = EdgeUse(out);
    for (int k = 0; k < int(g.segments.size() / 2); ++k) {
        const std::vector<int> chain = PointsAlong(g, out, k);
        ASSERT_GE(chain.size(), 2u) << "segment " << k;
        for (std::size_t j = 1; j < chain.size(); ++j)
            EXPECT_TRUE(use.count(Key(chain[j - 1], chain[j]))) << "segment " << k << " missing";
        const bool mayBeSplit =
            expect.splitAllowed == 2 || (expect.splitAllowed == 1 && !g.boundarySegment[k]);
        if (!mayBeSplit) {
            EXPECT_EQ(chain.size(), 2u) << "segment " << k << " was split";
        }
        for (std::size_t j = 1; j + 1 < chain.size(); ++j)
            EXPECT_GE(chain[j], n) << "an input point lies on segment " << k;
    }

    // Neighbours: the triangle across the edge opposite each corner, -1 on the boundary.
    if (out.neighborlist) {
        for (int t = 0; t < out.numberoftriangles; ++t) {
            for (int j = 0; j < 3; ++j) {
                const int u = out.trianglelist[3 * t + (j + 1) % 3];
                const int v = out.trianglelist[3 * t + (j + 2) % 3];
                const int other = out.neighborlist[3 * t + j];
                if (other < 0) {
                    EXPECT_EQ(use.at(Key(u, v)), 1) << "triangle " << t;
                    continue;
                }
                const int* o = out.trianglelist + 3 * other;
                EXPECT_TRUE(std::count(o, o + 3, u) == 1 && std::count(o, o + 3, v) == 1)
                    << "triangle " << t << " corner " << j;
            }
        }
    }
    // The edge list holds every edge once.
    if (out.edgelist) {
        std::set<EdgeKey> listed;
        for (int e = 0; e < out.numberofedges; ++e)
            listed.insert(Key(out.edgelist[2 * e], out.edgelist[2 * e + 1]));
        EXPECT_EQ(int(listed.size()), out.numberofedges);
        EXPECT_EQ(listed.size(), use.size());
    }

    if (!expect.markers)
        return;
    // Input markers stay; output segments carry the marker of the input segment they lie on.
    ASSERT_NE(out.pointmarkerlist, nullptr);
    for (int i = 0; i < n; ++i)
        if (g.pointMarkers[i] != 0) {
            EXPECT_EQ(out.pointmarkerlist[i], g.pointMarkers[i]) << "point " << i;
        }
    std::map<EdgeKey, int> markerOf;
    for (int k = 0; k < int(g.segments.size() / 2); ++k) {
        const std::vector<int> chain = PointsAlong(g, out, k);
        for (std::size_t j = 1; j < chain.size(); ++j)
            markerOf[Key(chain[j - 1], chain[j])] = g.segmentMarkers[k];
    }
    ASSERT_EQ(out.numberofsegments, int(markerOf.size()));
    ASSERT_NE(out.segmentmarkerlist, nullptr);
    for (int s = 0; s < out.numberofsegments; ++s) {
        const EdgeKey key = Key(out.segmentlist[2 * s], out.segmentlist[2 * s + 1]);
        ASSERT_TRUE(markerOf.count(key)) << "output segment " << s << " is no input segment";
        EXPECT_EQ(out.segmentmarkerlist[s], markerOf[key]) << "output segment " << s;
    }
}

bool Triangulate(const char* switches, triangulateio& in, triangulateio& out)
{
    std::string text = switches;
    return triangulate(&text[0], &in, &out, nullptr);
}

// The area bound of pattern meshing: an equilateral triangle of side d, in single precision.
double PatternArea(float d)
{
    return double(d * (d * 0.43301272f));
}

std::string PatternSwitches(double area)
{
    char buffer[512] = {};
    std::snprintf(buffer, sizeof buffer, "pa%fzenYYQ", area);
    return buffer;
}

TEST(Triangulate, PatternMeshingFillsThePieceWithoutSplittingASegment)
{
    const Graph g = Bodice(10.0);
    Record in, out(true);
    Fill(g, in.io);
    const double area = PatternArea(10.0f);
    std::string switches = PatternSwitches(area);
    EXPECT_EQ(switches, "pa43.301273zenYYQ");
    ASSERT_TRUE(Triangulate(switches.c_str(), in.io, out.io));
    Expect expect;
    expect.maxArea = area;
    CheckMesh(g, out.io, expect);
    EXPECT_GT(out.io.numberofpoints, int(g.points.size()) + 500) << "the inside was not filled";
    EXPECT_EQ(out.io.holelist, in.io.holelist);
    EXPECT_EQ(out.io.numberofholes, 1);
    EXPECT_EQ(out.io.regionlist, in.io.regionlist);
    // The generator's boundary marker for outline points that had none.
    EXPECT_EQ(out.io.pointmarkerlist[0], 1);
}

TEST(Triangulate, QualitySwitchesMeetAngleAndAreaBounds)
{
    struct Case {
        const char* switches;
        double minAngle;
        double maxArea;
        int splitAllowed;
    };
    const Case cases[] = {
        {"pq28a100zen", 28, 100, 2}, // segments may be split anywhere
        {"pzq20a60enY", -1, 60, 1},  // boundary segments whole, inner ones may split
        {"pzq", 20, -1, 2},          // angle only, default 20 degrees
        {"pq25zenYY", -1, -1, 0},    // nothing split
        // Fine enough that split points on the straight, collinearly sampled lines of the
        // outline lie next to their neighbours within rounding.
        {"pq28a21.828171zen", 28, 21.828171, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches);
        const Graph g = Bodice(c.maxArea > 0 && c.maxArea < 30 ? 7.1 : 12.0);
        Record in, out(true);
        Fill(g, in.io);
        ASSERT_TRUE(Triangulate(c.switches, in.io, out.io));
        Expect expect;
        expect.minAngle = c.minAngle;
        expect.maxArea = c.maxArea;
        expect.splitAllowed = c.splitAllowed;
        CheckMesh(g, out.io, expect);
    }
}

TEST(Triangulate, SmallInputAnglesEndRefinement)
{
    // Corners of about 3 and 7 degrees: no mesh can meet the angle bound there. Refinement
    // must stop on its own (no "refinement stopped" note) and keep every other promise.
    Graph g;
    std::vector<XY> ring;
    SampleLine(ring, {0, 100}, {490, 0}, 30);
    SampleLine(ring, {490, 0}, {100, 100}, 30);
    SampleLine(ring, {100, 100}, {0, 940}, 30);
    SampleLine(ring, {0, 940}, {0, 100}, 30);
    g.outline = ring;
    g.AddRing(ring, 1, 0);
    const char* cases[] = {"pq28zen", "pq25a400zenY", "pq20a400zenYY"};
    for (const char* switches : cases) {
        SCOPED_TRACE(switches);
        Record in, out(true);
        Fill(g, in.io);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Triangulate(switches, in.io, out.io));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_LT(out.io.numberofpoints, 20000);
        Expect expect;
        expect.splitAllowed = std::strchr(switches, 'Y') ? 0 : 2;
        expect.maxArea = std::strchr(switches, 'a') ? 400 : -1;
        CheckMesh(g, out.io, expect);
    }
}

TEST(Triangulate, ShapeInteriorWithoutOutputSegments)
{
    // "pzYP": an L-shaped outline alone, holes and regions cleared by the caller.
    Graph g;
    g.outline = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 50}, {0, 50}};
    g.AddRing(g.outline, 0, 0);
    Record in, out(true);
    Fill(g, in.io, false);
    ASSERT_TRUE(Triangulate("pzYP", in.io, out.io));
    EXPECT_EQ(out.io.numberofpoints, int(g.points.size()));
    EXPECT_EQ(out.io.numberofsegments, 0);
    EXPECT_EQ(out.io.segmentlist, nullptr);
    Expect expect;
    expect.markers = false;
    CheckMesh(g, out.io, expect);
}

TEST(Triangulate, OutlineCheckAddsAPointOnlyWhereTheHoleCrossesTheOutline)
{
    // "pzYY" on the outline and the hole: as many points out as in, unless the hole is moved
    // across the outline's hem (y = 0), which adds its two crossings.
    for (const double shift : {0.0, -140.0}) {
        SCOPED_TRACE(shift);
        Graph g = Bodice(15.0);
        const std::size_t holeStart = g.outline.size();
        for (std::size_t i = holeStart; i < holeStart + g.holeRings[0].size(); ++i)
            g.points[i].y += shift;
        Record in, out(true);
        Fill(g, in.io, false);
        ASSERT_TRUE(Triangulate("pzYY", in.io, out.io));
        EXPECT_EQ(out.io.numberofpoints, in.io.numberofpoints + (shift == 0.0 ? 0 : 2));
    }
}

TEST(Triangulate, BlockSwitchesGiveTrianglesWithoutMarkersOrSegments)
{
    // "pzaqFYeBPQ" with point and segment markers 0, no holes, no regions.
    Graph g;
    for (int k = 0; k < 7; ++k)
        g.outline.push_back({100 * std::cos(2 * kTriangulatePi * k / 7),
                             60 * std::sin(2 * kTriangulatePi * k / 7)});
    g.AddRing(g.outline, 0, 0);
    Record in, out(true);
    Fill(g, in.io);
    ASSERT_TRUE(Triangulate("pzaqFYeBPQ", in.io, out.io));
    EXPECT_EQ(out.io.pointmarkerlist, nullptr);
    EXPECT_EQ(out.io.edgemarkerlist, nullptr);
    EXPECT_EQ(out.io.segmentlist, nullptr);
    EXPECT_GT(out.io.numberofedges, 0);
    Expect expect;
    expect.markers = false;
    CheckMesh(g, out.io, expect);
}

TEST(Triangulate, OneBasedIndicesWithoutZ)
{
    Graph g;
    g.outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    g.AddRing(g.outline, 0, 0);
    for (int& index : g.segments)
        ++index;
    Record in, out(true);
    Fill(g, in.io, false);
    ASSERT_TRUE(Triangulate("pnQ", in.io, out.io));
    ASSERT_EQ(out.io.numberoftriangles, 2);
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(out.io.trianglelist[k] >= 1 && out.io.trianglelist[k] <= 4);
    // Each of the two triangles has the other as its one neighbour, numbered from one.
    EXPECT_EQ(std::count(out.io.neighborlist, out.io.neighborlist + 3, 2), 1);
    EXPECT_EQ(std::count(out.io.neighborlist + 3, out.io.neighborlist + 6, 1), 1);
    EXPECT_EQ(std::count(out.io.neighborlist, out.io.neighborlist + 6, -1), 4);
}

TEST(Triangulate, SegmentThroughAnInputPointIsSplitThereWithoutNewPoints)
{
    // The square's bottom and top segments run through the ends of an inner segment (5, 0) to
    // (5, 10), and the right side is given twice: no crossing, nothing to add.
    Graph g;
    g.outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    g.AddRing(g.outline, 1, 0);
    const int bottom = g.AddPoint({5, 0}, 0), top = g.AddPoint({5, 10}, 0);
    g.AddSegment(bottom, top, 2, false);
    g.AddSegment(1, 2, 1, true);
    Record in, out(true);
    Fill(g, in.io);
    ASSERT_TRUE(Triangulate("pzenYY", in.io, out.io));
    EXPECT_EQ(out.io.numberofpoints, 6);
    EXPECT_EQ(out.io.numberoftriangles, 4);
    const std::map<EdgeKey, int> use = EdgeUse(out.io);
    EXPECT_TRUE(use.count(Key(0, bottom)) && use.count(Key(bottom, 1)));
    EXPECT_TRUE(use.count(Key(bottom, top)));
    EXPECT_FALSE(use.count(Key(0, 1)));
}

TEST(Triangulate, RepeatedBoundaryPointIsKeptButNotUsed)
{
    // The outline repeats a point consecutively, with a segment of no length between the two.
    Graph g = Bodice(20.0);
    const int repeated = g.AddPoint(g.points[3], 0);
    g.AddSegment(3, repeated, 1, true);
    Record in, out(true);
    Fill(g, in.io);
    ASSERT_TRUE(Triangulate(PatternSwitches(PatternArea(20.0f)).c_str(), in.io, out.io));
    EXPECT_EQ(out.io.pointlist[2 * repeated], g.points[3].x);
    for (int k = 0; k < 3 * out.io.numberoftriangles; ++k)
        ASSERT_NE(out.io.trianglelist[k], repeated);
    g.segments.resize(g.segments.size() - 2);
    g.segmentMarkers.pop_back();
    g.boundarySegment.pop_back();
    g.points.pop_back();
    g.pointMarkers.pop_back();
    Expect expect;
    expect.maxArea = PatternArea(20.0f);
    CheckMesh(g, out.io, expect);
}

TEST(Triangulate, RegionAreaBoundAppliesInsideItsRegion)
{
    // A square split by an inner segment; the region on the left asks for triangles of 5.
    Graph g;
    g.outline = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    g.AddRing(g.outline, 0, 0);
    const int bottom = g.AddPoint({20, 0}, 0), top = g.AddPoint({20, 40}, 0);
    g.AddSegment(bottom, top, 0, false);
    Record in, out(true);
    Fill(g, in.io);
    in.io.regionlist = static_cast<double*>(std::malloc(4 * sizeof(double)));
    const double region[4] = {10, 20, 0, 5};
    std::memcpy(in.io.regionlist, region, sizeof region);
    in.io.numberofregions = 1;
    ASSERT_TRUE(Triangulate("pzaQ", in.io, out.io));
    int left = 0;
    for (int t = 0; t < out.io.numberoftriangles; ++t) {
        const int* c = out.io.trianglelist + 3 * t;
        const XY a = PointOf(out.io, c[0]), b = PointOf(out.io, c[1]), d = PointOf(out.io, c[2]);
        if ((a.x + b.x + d.x) / 3 < 20) {
            ++left;
            EXPECT_LE(Cross(a, b, d) / 2, 5.0);
        }
    }
    EXPECT_GE(left, 800 / 5);
}

// The output points that lie on the segments that Y (1) or YY (2) keep whole.
std::set<int> PointsOnFixedSegments(const Graph& g, const triangulateio& out, int y)
{
    std::set<int> on;
    for (int k = 0; k < int(g.segments.size() / 2); ++k) {
        if (y < 2 && !g.boundarySegment[k])
            continue;
        for (int i : PointsAlong(g, out, k))
            on.insert(i);
    }
    return on;
}

// The smallest angle of the triangles with no corner on a segment kept whole.
double InteriorMinimumAngle(const Graph& g, const triangulateio& out, int y, int& counted)
{
    const std::set<int> fixed = PointsOnFixedSegments(g, out, y);
    double smallest = 180;
    counted = 0;
    for (int t = 0; t < out.numberoftriangles; ++t) {
        const int* c = out.trianglelist + 3 * t;
        if (fixed.count(c[0]) || fixed.count(c[1]) || fixed.count(c[2]))
            continue;
        ++counted;
        smallest = std::min(
            smallest, MinimumAngle(PointOf(out, c[0]), PointOf(out, c[1]), PointOf(out, c[2])));
    }
    return smallest;
}

// A polygon with corners of about 3 and 7 degrees.
Graph SharpCorners()
{
    Graph g;
    std::vector<XY> ring;
    SampleLine(ring, {0, 100}, {490, 0}, 30);
    SampleLine(ring, {490, 0}, {100, 100}, 30);
    SampleLine(ring, {100, 100}, {0, 940}, 30);
    SampleLine(ring, {0, 940}, {0, 100}, 30);
    g.outline = ring;
    g.AddRing(ring, 1, 0);
    return g;
}

TEST(Triangulate, WholeSegmentsKeepTheAngleBoundInside)
{
    struct Case {
        const char* name;
        Graph graph;
        const char* switches;
        double minAngle;
        int y;
    };
    const Case cases[] = {
        {"bodice YY", Bodice(12.0), "pq28zenYYQ", 28, 2},
        {"bodice YY with area", Bodice(7.1), "pq28a21.83zenYYQ", 28, 2},
        {"bodice Y with area", Bodice(12.0), "pq30a100zenYQ", 30, 1},
        {"bodice YY at 20", Bodice(20.0), "pqzenYYQ", 20, 2},
        {"sharp corners YY with area", SharpCorners(), "pq25a300zenYYQ", 25, 2},
        {"sharp corners Y with area", SharpCorners(), "pq28a400zenYQ", 28, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record in, out(true);
        Fill(c.graph, in.io);
        ASSERT_TRUE(Triangulate(c.switches, in.io, out.io));
        int counted = 0;
        EXPECT_GE(InteriorMinimumAngle(c.graph, out.io, c.y, counted), c.minAngle);
        EXPECT_GT(counted, 0);
        Expect expect;
        expect.splitAllowed = 2 - c.y;
        CheckMesh(c.graph, out.io, expect);
    }
}

TEST(Triangulate, CrossingSegmentsAreSplitAtTheirCrossing)
{
    struct Case {
        const char* name;
        std::vector<XY> points;
        std::vector<int> segments;
        int first[2], second[2]; // the two crossing segments
        const char* switches;
    };
    const std::vector<int> square = {0, 1, 1, 2, 2, 3, 3, 0};
    const auto plus = [&square](std::vector<int> inner) {
        inner.insert(inner.begin(), square.begin(), square.end());
        return inner;
    };
    const Case cases[] = {
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, square, {0, 1}, {2, 3}, "pzQ"},
        {"inner cross",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 5}, {8, 5}, {5, 2}, {5, 8}},
         plus({4, 5, 6, 7}),
         {4, 5},
         {6, 7},
         "pzYYQ"},
        {"skew lines",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {1, 1}, {9, 9.5}, {1, 9}, {9.3, 2.7}},
         plus({4, 5, 6, 7}),
         {4, 5},
         {6, 7},
         "pzenYQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g;
        for (const XY& p : c.points)
            g.AddPoint(p, 0);
        g.segments = c.segments;
        Record in, out(true);
        Fill(g, in.io, false);
        ASSERT_TRUE(Triangulate(c.switches, in.io, out.io));
        const int n = int(c.points.size());
        ASSERT_EQ(out.io.numberofpoints, n + 1);
        const XY a = c.points[c.first[0]], b = c.points[c.first[1]];
        const XY p = c.points[c.second[0]], q = c.points[c.second[1]];
        const double t = Cross(p, q, a) / (Cross(p, q, a) - Cross(p, q, b));
        const XY crossing{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        EXPECT_NEAR(PointOf(out.io, n).x, crossing.x, 1e-12);
        EXPECT_NEAR(PointOf(out.io, n).y, crossing.y, 1e-12);
        const std::map<EdgeKey, int> use = EdgeUse(out.io);
        for (const int* segment : {c.first, c.second}) {
            EXPECT_TRUE(use.count(Key(segment[0], n))) << segment[0];
            EXPECT_TRUE(use.count(Key(n, segment[1]))) << segment[1];
            EXPECT_FALSE(use.count(Key(segment[0], segment[1])));
        }
        std::set<EdgeKey> listed;
        for (int k = 0; k < out.io.numberofsegments; ++k)
            listed.insert(Key(out.io.segmentlist[2 * k], out.io.segmentlist[2 * k + 1]));
        EXPECT_TRUE(listed.count(Key(c.first[0], n)) && listed.count(Key(c.second[1], n)));
    }
}

TEST(Triangulate, RepeatedOrOverlappingSegmentsAddOnlyTheCrossings)
{
    // Points 0 to 3 lie exactly on the line y = 3x (10 and 11 repeat 0 and 3), crossed by eight
    // segments whose crossings round off that line. However the line's segments are given, the
    // added points are its crossings and those among the others: as many as with its three
    // pieces each given once. A piece inserted again along its already bent chain of edges
    // once crossed that chain and added points that lie on one segment only.
    const std::vector<XY> points = {
        {-1000, -3000},     {-500, -1500},     {500, 1500},        {1000, 3000},
        {-1792.2, -1734.4}, {644.6, 791.1},    {509.2, -68.1},     {-1519.1, 93.9},
        {571.7, -2733.1},   {-1610, 2277.2},   {-1772.4, 2893.2},  {504.7, 1429.1},
        {1323.9, -2052.2},  {1424.3, -1337.4}, {1399.8, 1355.1},   {-1020, -334.3},
        {-282.8, 389.1},    {-1657.3, -420.7}, {-1011.6, -2487.9}, {479.2, -168.6},
        {-1000, -3000},     {1000, 3000}};
    const auto added = [&points](const std::vector<int>& line) {
        Graph g;
        for (const XY& p : points)
            g.AddPoint(p, 0);
        for (int k = 4; k < 20; k += 2)
            g.segments.insert(g.segments.end(), {k, k + 1});
        g.segments.insert(g.segments.end(), line.begin(), line.end());
        Record in, out(true);
        Fill(g, in.io, false);
        EXPECT_TRUE(Triangulate("pzYYQ", in.io, out.io));
        return out.io.numberofpoints - int(points.size());
    };
    const int pieces = added({0, 1, 1, 2, 2, 3});
    EXPECT_GT(pieces, 0);
    const std::vector<int> lines[] = {{0, 3},         {0, 3, 0, 3}, {0, 3, 3, 0},
                                      {0, 3, 20, 21}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    for (const std::vector<int>& line : lines) {
        std::string given;
        for (int point : line)
            given += std::to_string(point) + " ";
        EXPECT_EQ(added(line), pieces) << given;
    }
}

// A failure leaves the output empty and says why on stderr.
void ExpectFailure(const char* switches, triangulateio& in, const char* reason)
{
    Record out(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Triangulate(switches, in, out.io));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(std::string("triangulate: ") + reason), std::string::npos) << message;
    EXPECT_EQ(out.io.pointlist, nullptr);
    EXPECT_EQ(out.io.trianglelist, nullptr);
    EXPECT_EQ(out.io.numberofpoints, 0);
    EXPECT_EQ(out.io.numberoftriangles, 0);
}

TEST(Triangulate, PointLimitFailsWhenTheBoundsNeedMorePoints)
{
    const Graph g = Bodice(12.0);
    Record in;
    Fill(g, in.io);
    SCOPED_TRACE("limit too low");
    ExpectFailure("pq28a50zenS10Q", in.io, "refinement reached its limit of 10 added points");
    ExpectFailure("pq28a50zenSQ", in.io, "refinement reached its limit of 0 added points");
    SCOPED_TRACE("no point needed");
    Graph square;
    square.outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    square.AddRing(square.outline, 0, 0);
    Record squareIn, squareOut(true);
    Fill(square, squareIn.io);
    ASSERT_TRUE(Triangulate("pzqSQ", squareIn.io, squareOut.io));
    EXPECT_EQ(squareOut.io.numberofpoints, 4);
    SCOPED_TRACE("limit high enough");
    Record out(true);
    ASSERT_TRUE(Triangulate("pq28a50zenS100000Q", in.io, out.io));
    EXPECT_LE(out.io.numberofpoints, int(g.points.size()) + 100000);
    Expect expect;
    expect.minAngle = 28;
    expect.maxArea = 50;
    expect.splitAllowed = 2;
    CheckMesh(g, out.io, expect);
}

TEST(Triangulate, OutputLimitFailsBeforeMeshing)
{
    // 10^6 square millimetres in triangles of 10^-5: 10^11 triangles, past the limit.
    Graph g;
    g.outline = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    g.AddRing(g.outline, 0, 0);
    Record in;
    Fill(g, in.io);
    const std::string reason =
        "the area bound asks for more than " + std::to_string(kTriangulateMaxTriangles);
    ExpectFailure("pza0.00001Q", in.io, reason.c_str());
}

TEST(Triangulate, DegenerateInputIsRefused)
{
    struct Case {
        const char* name;
        std::vector<XY> points;
        std::vector<int> segments;
        const char* switches;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<XY> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<int> ring = {0, 1, 1, 2, 2, 3, 3, 0};
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 0}}, {0, 1}, "pzQ", "fewer than three points"},
        {"not a number", {{0, 0}, {10, 0}, {nan, 10}, {0, 10}}, ring, "pzQ", "not a finite"},
        {"index past the end", square, {0, 1, 1, 2, 2, 3, 3, 4}, "pzQ", "does not exist"},
        {"negative index", square, {0, 1, 1, -1}, "pzQ", "does not exist"},
        {"index 0 counted from one", square, {0, 1}, "pQ", "does not exist"},
        {"all on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, 1, 1, 2}, "pzQ", "one line"},
        {"area zero", square, ring, "pza0Q", "maximum area"},
        {"angle of 60", square, ring, "pzq60Q", "minimum angle"},
        {"unsupported switch", square, ring, "pzrQ", "switch 'r'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g;
        for (const XY& p : c.points)
            g.AddPoint(p, 0);
        g.segments = c.segments;
        Record in, out(true);
        Fill(g, in.io, false);
        testing::internal::CaptureStderr();
        const bool done = Triangulate(c.switches, in.io, out.io);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(done);
        EXPECT_NE(message.find("triangulate: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(out.io.numberofpoints, 0);
        EXPECT_EQ(out.io.pointlist, nullptr);
        EXPECT_EQ(out.io.numberoftriangles, 0);
        EXPECT_EQ(out.io.trianglelist, nullptr);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(triangulate(nullptr, nullptr, nullptr, nullptr));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("triangulate: "), std::string::npos);
}

} // namespace
