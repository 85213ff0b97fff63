// Meshing of a garment piece by triangulate: a bodice front of about 240 x 460 mm with a curved
// armhole and neckline, a round hole and an inner line with a corner, every boundary sampled at
// the particle distance d as the pattern's boundary points are. Three switch strings: the pattern
// meshing one ("pa%fzenYYQ" with the area of the equilateral triangle of side d) and quality
// ones with a 28 degree bound and the same area, with segments kept whole (YY) and without. d is
// chosen for about 5,000 and 50,000 triangles. Counters: the triangle count, triangles per second,
// and the mean and the smallest of the triangles' minimum angles (an equilateral lattice has 60
// everywhere), and the smallest of those without a corner on the piece's points (with YY, the
// triangles that touch no segment).
//
// Beside it, CGAL's own 2D Delaunay mesher (refine_Delaunay_mesh_2) on the same piece at the same
// minimum angle (CGAL's shape bound is the squared sine of the smallest angle), with its longest
// edge held to kCgalEdgeFactor d so that its triangle count matches ours: both in one run, so
// that the rates compare fairly on a loaded machine.

#include "mathsim/triangulate.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kQualityAngle = 28.0;   // degrees, of the quality switch strings and of CGAL's run
constexpr double kCgalEdgeFactor = 1.35; // CGAL's longest edge, in d (see above)

struct Piece {
    std::vector<double> points;
    std::vector<int> segments;
    std::vector<double> holes;
};

// Samples a quadratic Bezier from a to b with control c at about step; the end is left out.
void Sample(std::vector<double>& ring, const double* a, const double* c, const double* b,
            double step)
{
    const double length =
        std::hypot(c[0] - a[0], c[1] - a[1]) + std::hypot(b[0] - c[0], b[1] - c[1]);
    const int pieces = std::max(1, int(std::ceil(length / step)));
    for (int k = 0; k < pieces; ++k) {
        const double t = double(k) / pieces, s = 1.0 - t;
        ring.push_back(s * s * a[0] + 2 * s * t * c[0] + t * t * b[0]);
        ring.push_back(s * s * a[1] + 2 * s * t * c[1] + t * t * b[1]);
    }
}

void AddPolyline(Piece& piece, const std::vector<double>& xy, bool closed)
{
    const int first = int(piece.points.size() / 2);
    const int count = int(xy.size() / 2);
    piece.points.insert(piece.points.end(), xy.begin(), xy.end());
    for (int k = 0; k + 1 < count + (closed ? 1 : 0); ++k)
        piece.segments.insert(piece.segments.end(), {first + k, first + (k + 1) % count});
}

Piece Bodice(double d)
{
    // Outline corners and the control points of the curves (a straight line has its midpoint).
    const double outline[][3][2] = {
        {{0, 0}, {110, 0}, {220, 0}},         {{220, 0}, {230, 150}, {240, 300}},
        {{240, 300}, {190, 320}, {180, 420}}, {{180, 420}, {135, 440}, {90, 460}},
        {{90, 460}, {60, 400}, {0, 400}},     {{0, 400}, {0, 200}, {0, 0}},
    };
    Piece piece;
    std::vector<double> ring;
    for (const auto& curve : outline)
        Sample(ring, curve[0], curve[1], curve[2], d);
    AddPolyline(piece, ring, true);

    ring.clear();
    const int holePoints = std::max(8, int(std::ceil(2 * kPi * 25 / d)));
    for (int k = 0; k < holePoints; ++k) {
        ring.push_back(160 + 25 * std::cos(2 * kPi * k / holePoints));
        ring.push_back(150 + 25 * std::sin(2 * kPi * k / holePoints));
    }
    AddPolyline(piece, ring, true);
    piece.holes = {160, 150};

    ring.clear();
    const double line[][2] = {{60, 100}, {60, 250}, {110, 250}};
    const double middle0[2] = {60, 175}, middle1[2] = {85, 250};
    Sample(ring, line[0], middle0, line[1], d);
    Sample(ring, line[1], middle1, line[2], d);
    ring.insert(ring.end(), {line[2][0], line[2][1]});
    AddPolyline(piece, ring, false);
    return piece;
}

template <class T> T* MallocCopy(const std::vector<T>& values)
{
    T* copy = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
    std::memcpy(copy, values.data(), values.size() * sizeof(T));
    return copy;
}

struct Angles {
    double mean = 0, smallest = 180;
    double interior = 180; // smallest over the triangles with no input point as a corner
};

// The smallest angle of the triangle with corners p[0], p[1], p[2], in degrees.
double SmallestAngle(const double p[3][2])
{
    double smallest = 180;
    for (int j = 0; j < 3; ++j) {
        const double* o = p[j];
        const double* a = p[(j + 1) % 3];
        const double* b = p[(j + 2) % 3];
        const double cross = (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
        const double dot = (a[0] - o[0]) * (b[0] - o[0]) + (a[1] - o[1]) * (b[1] - o[1]);
        smallest = std::min(smallest, std::atan2(std::fabs(cross), dot) * 180 / kPi);
    }
    return smallest;
}

void Add(Angles& angles, double smallest)
{
    angles.mean += smallest;
    angles.smallest = std::min(angles.smallest, smallest);
}

// inputPoints: the points of the piece, which come first in the output (with YY the only
// points on segments).
Angles MinimumAngles(const triangulateio& out, int inputPoints)
{
    Angles angles;
    for (int t = 0; t < out.numberoftriangles; ++t) {
        double p[3][2];
        bool interior = true;
        for (int j = 0; j < 3; ++j) {
            const int corner = out.trianglelist[3 * t + j];
            p[j][0] = out.pointlist[2 * corner];
            p[j][1] = out.pointlist[2 * corner + 1];
            interior = interior && corner >= inputPoints;
        }
        const double smallest = SmallestAngle(p);
        Add(angles, smallest);
        if (interior)
            angles.interior = std::min(angles.interior, smallest);
    }
    if (out.numberoftriangles > 0)
        angles.mean /= out.numberoftriangles;
    return angles;
}

void SetCounters(benchmark::State& state, int triangles, const Angles& angles)
{
    state.counters["triangles"] = triangles;
    state.counters["triangles_per_second"] =
        benchmark::Counter(triangles, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["mean_min_angle"] = angles.mean;
    state.counters["min_angle"] = angles.smallest;
    if (angles.interior < 180)
        state.counters["interior_min_angle"] = angles.interior;
}

// range(0): particle distance in hundredths of a millimetre; range(1): 0 pattern, 1 quality with
// whole segments, 2 quality with segments that may be split.
void BM_Triangulate(benchmark::State& state)
{
    const float d = float(state.range(0)) / 100.0f;
    const Piece piece = Bodice(d);
    const double area = double(d * (d * 0.43301272f));
    char switches[512] = {};
    const char* forms[] = {"pa%fzenYYQ", "pq%ga%fzenYYQ", "pq%ga%fzenQ"};
    if (state.range(1) == 0)
        std::snprintf(switches, sizeof switches, forms[0], area);
    else
        std::snprintf(switches, sizeof switches, forms[state.range(1)], kQualityAngle, area);
    triangulateio in;
    InitializeMesh(in);
    in.pointlist = MallocCopy(piece.points);
    in.numberofpoints = int(piece.points.size() / 2);
    in.segmentlist = MallocCopy(piece.segments);
    in.numberofsegments = int(piece.segments.size() / 2);
    in.holelist = MallocCopy(piece.holes);
    in.numberofholes = 1;

    int triangles = 0;
    Angles angles;
    for (auto _ : state) {
        triangulateio out;
        InitializeMesh(out);
        if (!triangulate(switches, &in, &out, nullptr)) {
            state.SkipWithError("triangulate refused the piece");
            break;
        }
        triangles = out.numberoftriangles;
        state.PauseTiming();
        angles = MinimumAngles(out, in.numberofpoints);
        out.holelist = nullptr;
        out.regionlist = nullptr;
        ClearMesh(out);
        state.ResumeTiming();
    }
    ClearMesh(in);
    SetCounters(state, triangles, angles);
}

using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalVertexBase = CGAL::Delaunay_mesh_vertex_base_2<CgalKernel>;
using CgalFaceBase = CGAL::Delaunay_mesh_face_base_2<CgalKernel>;
using CgalStructure = CGAL::Triangulation_data_structure_2<CgalVertexBase, CgalFaceBase>;
using CgalCdt = CGAL::Constrained_Delaunay_triangulation_2<CgalKernel, CgalStructure>;
using CgalCriteria = CGAL::Delaunay_mesh_size_criteria_2<CgalCdt>;

// CGAL's mesh: the piece's points and segments, the hole seed outside the domain, refined to
// the minimum angle (CGAL's shape bound is the squared sine of the smallest angle) and a longest
// edge of kCgalEdgeFactor d. Returns the triangles of the domain.
int CgalMesh(const Piece& piece, double d, Angles& angles)
{
    CgalCdt cdt;
    std::vector<CgalCdt::Vertex_handle> vertices;
    vertices.reserve(piece.points.size() / 2);
    for (std::size_t i = 0; i + 1 < piece.points.size(); i += 2)
        vertices.push_back(cdt.insert(CgalCdt::Point(piece.points[i], piece.points[i + 1])));
    for (std::size_t k = 0; k + 1 < piece.segments.size(); k += 2)
        cdt.insert_constraint(vertices[std::size_t(piece.segments[k])],
                              vertices[std::size_t(piece.segments[k + 1])]);
    const std::vector<CgalCdt::Point> seeds = {CgalCdt::Point(piece.holes[0], piece.holes[1])};
    const double sine = std::sin(kQualityAngle * kPi / 180);
    CGAL::refine_Delaunay_mesh_2(cdt, seeds.begin(), seeds.end(),
                                 CgalCriteria(sine * sine, kCgalEdgeFactor * d), false);
    int triangles = 0;
    angles = Angles();
    for (const CgalCdt::Face_handle f : cdt.finite_face_handles()) {
        if (!f->is_in_domain())
            continue;
        double p[3][2];
        for (int j = 0; j < 3; ++j) {
            p[j][0] = f->vertex(j)->point().x();
            p[j][1] = f->vertex(j)->point().y();
        }
        Add(angles, SmallestAngle(p));
        ++triangles;
    }
    if (triangles > 0)
        angles.mean /= triangles;
    return triangles;
}

// range(0): particle distance in hundredths of a millimetre.
void BM_CgalMesher(benchmark::State& state)
{
    const double d = double(float(state.range(0)) / 100.0f);
    const Piece piece = Bodice(d);
    int triangles = 0;
    Angles angles;
    for (auto _ : state)
        triangles = CgalMesh(piece, d, angles);
    SetCounters(state, triangles, angles);
}

// About 5,000 and 50,000 triangles for each switch string.
BENCHMARK(BM_Triangulate)
    ->ArgNames({"d_centi_mm", "quality"})
    ->Args({710, 0})
    ->Args({225, 0})
    ->Args({710, 1})
    ->Args({225, 1})
    ->Args({710, 2})
    ->Args({225, 2})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CgalMesher)
    ->ArgNames({"d_centi_mm"})
    ->Arg(710)
    ->Arg(225)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
