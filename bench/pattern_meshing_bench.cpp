// Pattern meshing: a 1 m x 1.5 m pattern with curved sides and a round hole meshed at 5 mm
// and at 2.5 mm by the whole road (Pattern::Meshing: triangulator input, triangulation, 2D
// mesh, 3D placement, point-location grid, edge tables) beside the bare triangulate call on
// the same boundary, in the same run. Both report triangles per second.

#include "support/PatternMeshingPreparation.h"

#include "mathsim/triangulate.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace Tessaline;

// Counter-clockwise, millimetres: kinds 0 a vertex, 3 a cubic Bezier handle.
const std::vector<vec2> kOutline = {{0, 0},       {1000, 0}, {1080, 500}, {1080, 1000},
                                    {1000, 1500}, {0, 1500}, {-80, 1000}, {-80, 500}};
const std::vector<int> kOutlineKinds = {0, 0, 3, 3, 0, 0, 3, 3};
constexpr float kHoleRadius = 120.0f;
const vec2 kHoleCentre(500.0f, 750.0f);

std::vector<vec2> RoundHole()
{
    const float r = kHoleRadius;
    const float k = 0.5523f * r;
    const std::vector<vec2> offsets = {{r, 0},  {r, k},   {k, r},   {0, r},  {-k, r}, {-r, k},
                                       {-r, 0}, {-r, -k}, {-k, -r}, {0, -r}, {k, -r}, {r, -k}};
    std::vector<vec2> points;
    for (const vec2& offset : offsets)
        points.push_back(kHoleCentre + offset);
    return points;
}

// The pattern prepared for meshing at one particle distance, and the bare triangulator input
// of the same boundary.
struct PreparedPattern {
    explicit PreparedPattern(float distance) : pattern(kOutline, kOutlineKinds)
    {
        const mat3 toPiece = pattern.GetWtoL();
        std::vector<vec2> holePoints;
        for (const vec2& p : RoundHole())
            holePoints.push_back(toPiece * p);
        hole = std::make_unique<Shape2D>(holePoints,
                                         std::vector<int>{0, 3, 3, 0, 3, 3, 0, 3, 3, 0, 3, 3},
                                         nullptr, true, true, false);
        pattern.AddChild(hole.get());
        pattern.SetParticleDistance(distance);
        QorTestSupport::PatternMeshingPreparation(pattern).Prepare(distance);
        pattern.Meshing(false, false);
        MakeBareInput();
        const float area = distance * (distance * 0.43301272f);
        std::snprintf(switches, sizeof(switches), "pa%fzenYYQ", double(area));
    }
    ~PreparedPattern()
    {
        ClearMesh(input);
        pattern.DetachAllChildren();
    }

    // The valid points as Meshing numbered them, the segments and the hole point.
    void MakeBareInput()
    {
        InitializeMesh(input);
        unsigned valid = 0;
        for (const UBP* ubp : pattern.GetUBPList())
            valid += ubp->IsValid() ? 1u : 0u;
        unsigned segments = 0;
        pattern.GetSegmentCountFromAllUBPOnSegmentList(segments);
        input.pointlist = static_cast<double*>(std::malloc(sizeof(double) * 2 * valid));
        input.segmentlist = static_cast<int*>(std::malloc(sizeof(int) * 2 * segments));
        std::vector<int> tags(segments);
        unsigned pointCount = 0;
        unsigned segmentCount = 0;
        int shapeNumber = 1;
        pattern.FillPointAndSegmentFromUBPAndUBPOnSegment(pointCount, segmentCount, input.pointlist,
                                                          input.segmentlist, tags.data(),
                                                          shapeNumber, false);
        input.numberofpoints = int(pointCount);
        input.numberofsegments = int(segmentCount);
        const vec2 inside = hole->GetHolePositionFromSegment(true);
        input.holelist = static_cast<double*>(std::malloc(sizeof(double) * 2));
        input.holelist[0] = double(inside.x);
        input.holelist[1] = double(inside.y);
        input.numberofholes = 1;
    }

    Pattern pattern;
    std::unique_ptr<Shape2D> hole;
    triangulateio input;
    char switches[512] = {};
};

// Made once and kept to the end of the process (never destroyed after the application).
PreparedPattern& Prepared(float distance)
{
    static PreparedPattern* const at5 = new PreparedPattern(5.0f);
    static PreparedPattern* const at2_5 = new PreparedPattern(2.5f);
    return distance > 4.0f ? *at5 : *at2_5;
}

float DistanceOf(const benchmark::State& state)
{
    return float(state.range(0)) / 10.0f;
}

void BM_PatternMeshing(benchmark::State& state)
{
    PreparedPattern& p = Prepared(DistanceOf(state));
    for (auto _ : state) {
        p.pattern.InitializeMeshingFlag();
        p.pattern.Meshing(false, false);
        benchmark::DoNotOptimize(p.pattern.GetPosition2DArray());
    }
    if (p.pattern.IsMeshingFailed())
        state.SkipWithError("the pattern failed to mesh");
    state.counters["triangles"] = double(p.pattern.GetTriangleCount2D());
    state.counters["triangles_per_s"] = benchmark::Counter(
        double(p.pattern.GetTriangleCount2D()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BareTriangulate(benchmark::State& state)
{
    PreparedPattern& p = Prepared(DistanceOf(state));
    int triangles = 0;
    for (auto _ : state) {
        triangulateio output;
        InitializeMesh(output);
        if (!triangulate(p.switches, &p.input, &output, nullptr))
            state.SkipWithError("triangulate failed");
        triangles = output.numberoftriangles;
        output.holelist = nullptr;
        output.regionlist = nullptr;
        ClearMesh(output);
    }
    state.counters["triangles"] = double(triangles);
    state.counters["triangles_per_s"] =
        benchmark::Counter(double(triangles), benchmark::Counter::kIsIterationInvariantRate);
}

// Particle distances in tenths of a millimetre.
BENCHMARK(BM_PatternMeshing)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTriangulate)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
