// Pattern lines: 2D lengths and nearest-position queries on 4,000 mixed lines (straight,
// quadratic, spline, cubic Bezier and arc) spread over a 2 m square, the nearest line to a
// point found by asking every line beside the same queries answered through an edge grid
// over the lines' draw segments.

#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryClosestPoints.h"
#include "meshing/Edge.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Tessaline;

constexpr int kLineCount = 4000;
constexpr int kQueryCount = 2000;
constexpr float kArea = 2000.0f;
constexpr float kCell = 20.0f;

struct Drawing {
    std::vector<std::unique_ptr<Point>> points;
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<vec2> queries;
};

const Drawing& TheDrawing()
{
    static const Drawing kDrawing = [] {
        Drawing d;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> where(0.0f, kArea);
        std::uniform_real_distribution<float> size(20.0f, 120.0f);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> bend(-0.4f, 0.4f);
        for (int i = 0; i < kLineCount; ++i) {
            const vec2 a(where(random), where(random));
            const float length = size(random);
            const float angle = turn(random);
            const vec2 dir(std::cos(angle), std::sin(angle));
            const vec2 side(-dir.y, dir.x);
            const vec2 b = a + length * dir;
            d.points.push_back(std::make_unique<Point>(a, false));
            Point* start = d.points.back().get();
            d.points.push_back(std::make_unique<Point>(b, false));
            Point* end = d.points.back().get();
            const auto at = [&](float along, float off) {
                return a + (along * length) * dir + (off * length) * side;
            };
            const int kind = i % 5;
            std::vector<vec2> controls;
            if (kind == LINE_TYPE_QUADRATIC || kind == LINE_TYPE_ARC)
                controls = {at(0.5f, bend(random) + (kind == LINE_TYPE_ARC ? 0.45f : 0.0f))};
            else if (kind == LINE_TYPE_SPLINE)
                controls = {at(0.3f, bend(random)), at(0.7f, bend(random))};
            else if (kind == LINE_TYPE_BEZIER)
                controls = {at(0.25f, bend(random)), at(0.75f, bend(random))};
            if (controls.empty())
                d.lines.push_back(
                    std::make_unique<Line>(start, end, nullptr, false, CombinationGID()));
            else
                d.lines.push_back(std::make_unique<Line>(start, end, nullptr, controls, kind, false,
                                                         CombinationGID(), CombinationGID()));
        }
        for (int q = 0; q < kQueryCount; ++q)
            d.queries.emplace_back(where(random), where(random));
        return d;
    }();
    return kDrawing;
}

// The edge grid over every draw segment (the chord of a straight line), each edge knowing
// its line.
struct LineGrid {
    EdgeVoxel grid;
    std::vector<Edge> edges;
    std::vector<const Line*> owner;
};

void BuildGrid(const Drawing& d, LineGrid& g)
{
    g.edges.clear();
    g.owner.clear();
    for (const auto& line : d.lines) {
        const PointList& draw = line->GetDrawCurvePoints();
        std::vector<vec2> polyline;
        if (line->GetLineType() != LINE_TYPE_STRAIGHT && !draw.empty())
            for (const Point* p : draw)
                polyline.push_back(p->GetPosition());
        else
            polyline = {line->GetStartPt()->GetPosition(), line->GetEndPt()->GetPosition()};
        for (size_t i = 0; i + 1 < polyline.size(); ++i) {
            g.edges.emplace_back(polyline[i], polyline[i + 1], unsigned(g.edges.size()));
            g.edges.back().UpdateCornerXY(0.0f);
            g.owner.push_back(line.get());
        }
    }
    g.grid.Clear();
    g.grid.Create(unsigned(2 * g.edges.size()), 10);
    g.grid.SetVoxelLength(kCell);
    g.grid.RegisterEdge(g.edges);
}

const LineGrid& TheGrid()
{
    static const LineGrid kGrid = [] {
        LineGrid g;
        BuildGrid(TheDrawing(), g);
        return g;
    }();
    return kGrid;
}

// The nearest line by asking every line.
const Line* BruteForceNearest(const Drawing& d, const vec2& q, float& best)
{
    best = FLT_MAX;
    const Line* found = nullptr;
    for (const auto& line : d.lines) {
        vec2 closest;
        float alpha = 0.0f;
        const float distance = line->GetClosestPositionAndAlpha(q, closest, alpha);
        if (distance < best) {
            best = distance;
            found = line.get();
        }
    }
    return found;
}

// The nearest line through the grid, ring by ring of cells round the query: after ring r
// every edge within r cell lengths has been seen, so a hit that near is exact. Beyond a ring
// that covers the drawing, every line is asked.
const Line* GridNearest(const Drawing& d, const LineGrid& g, const vec2& q, float& best)
{
    best = FLT_MAX;
    const Line* found = nullptr;
    int cell[2];
    g.grid.GetGridIndex(q, cell);
    const auto visit = [&](int cx, int cy) {
        const unsigned bucket = g.grid.GetBucketIndex(cx, cy);
        const unsigned* items = g.grid.GetHashItems(bucket);
        for (unsigned k = 0; items && k < g.grid.GetHashItemCount(bucket); ++k) {
            const Edge& edge = g.edges[items[k]];
            const float distance =
                GetClosestDistanceOnLine(edge.GetStartPosition(), edge.GetEndPosition(), q);
            if (distance < best) {
                best = distance;
                found = g.owner[items[k]];
            }
        }
    };
    const int maxRing = int(kArea / kCell) + 1;
    for (int r = 0; r <= maxRing; ++r) {
        for (int dx = -r; dx <= r; ++dx) {
            visit(cell[0] + dx, cell[1] - r);
            if (r > 0)
                visit(cell[0] + dx, cell[1] + r);
        }
        for (int dy = -r + 1; dy <= r - 1; ++dy) {
            visit(cell[0] - r, cell[1] + dy);
            visit(cell[0] + r, cell[1] + dy);
        }
        if (best <= float(r) * kCell)
            return found;
    }
    return BruteForceNearest(d, q, best);
}

void BM_Length(benchmark::State& state)
{
    const Drawing& d = TheDrawing();
    for (auto _ : state) {
        float total = 0.0f;
        for (const auto& line : d.lines)
            total += line->Get2DLength(mat3());
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Length)->Unit(benchmark::kMicrosecond);

void BM_CurveRebuild(benchmark::State& state)
{
    const Drawing& d = TheDrawing();
    for (auto _ : state) {
        for (const auto& line : d.lines) {
            line->UpdateCurve();
            line->UpdateCurveAlpha(mat3());
        }
    }
    state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_CurveRebuild)->Unit(benchmark::kMillisecond);

void BM_GridBuild(benchmark::State& state)
{
    const Drawing& d = TheDrawing();
    LineGrid g;
    for (auto _ : state)
        BuildGrid(d, g);
    state.counters["edges"] = double(g.edges.size());
}
BENCHMARK(BM_GridBuild)->Unit(benchmark::kMillisecond);

void BM_NearestBruteForce(benchmark::State& state)
{
    const Drawing& d = TheDrawing();
    for (auto _ : state) {
        for (const vec2& q : d.queries) {
            float best = 0.0f;
            benchmark::DoNotOptimize(BruteForceNearest(d, q, best));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_NearestBruteForce)->Unit(benchmark::kMillisecond);

void BM_NearestGrid(benchmark::State& state)
{
    const Drawing& d = TheDrawing();
    const LineGrid& g = TheGrid();
    for (auto _ : state) {
        for (const vec2& q : d.queries) {
            float best = 0.0f;
            benchmark::DoNotOptimize(GridNearest(d, g, q, best));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_NearestGrid)->Unit(benchmark::kMillisecond);

// The grid must give the brute-force distances; checked once over all queries before timing.
bool NearestAgree()
{
    const Drawing& d = TheDrawing();
    const LineGrid& g = TheGrid();
    int disagreements = 0, nearHits = 0;
    for (const vec2& q : d.queries) {
        float brute = 0.0f, grid = 0.0f;
        BruteForceNearest(d, q, brute);
        GridNearest(d, g, q, grid);
        disagreements += std::fabs(brute - grid) <= 1e-3f ? 0 : 1;
        nearHits += grid <= kCell ? 1 : 0;
    }
    std::printf(
        "line_bench: %d lines, %zu edges; %d of %d nearest distances differ from brute force; "
        "%d within one cell\n",
        kLineCount, g.edges.size(), disagreements, kQueryCount, nearHits);
    return disagreements == 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!NearestAgree())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
