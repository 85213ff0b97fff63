// Bounding-volume hierarchy over a 200,000-triangle cloth-like sheet: the build, the refit after
// the sheet moves, and ray picks through the hierarchy beside the same picks by testing every
// triangle. The rays come from a camera-like cloud above the sheet towards random points of it,
// so that most of them hit, as the mouse ray of a brush stroke does.

#include "scene/TSBVH.h"

#include "mathsim/Geometry.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kColumns = 400;
constexpr int kRows = 250; // 400 x 250 squares of two triangles: 200,000 triangles
constexpr float kCell = 2.0f;
constexpr int kRayCount = 1024;
constexpr int kLeafSize = 4;

struct Sheet {
    std::vector<vec3> positions;
    std::vector<unsigned int> indices;

    Tessaline::TSBVH::Mesh View() const
    {
        Tessaline::TSBVH::Mesh mesh;
        mesh.positions = positions.data();
        mesh.vertexCount = int(positions.size());
        mesh.triangleIndices = indices.data();
        mesh.indexCount = int(indices.size());
        return mesh;
    }
};

// A draped sheet: a grid folded into waves in z, in millimetres.
const Sheet& TheSheet()
{
    static const Sheet kSheet = [] {
        Sheet s;
        for (int r = 0; r <= kRows; ++r) {
            for (int c = 0; c <= kColumns; ++c) {
                const float x = c * kCell;
                const float y = r * kCell;
                const float z = 40.0f * std::sin(x * 0.02f) * std::cos(y * 0.015f);
                s.positions.push_back(vec3(x, y, z));
            }
        }
        const auto vertex = [](int c, int r) { return unsigned(r * (kColumns + 1) + c); };
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                s.indices.insert(s.indices.end(),
                                 {vertex(c, r), vertex(c + 1, r), vertex(c + 1, r + 1)});
                s.indices.insert(s.indices.end(),
                                 {vertex(c, r), vertex(c + 1, r + 1), vertex(c, r + 1)});
            }
        }
        return s;
    }();
    return kSheet;
}

const std::vector<Tessaline::TSBVH::Ray>& TheRays()
{
    static const std::vector<Tessaline::TSBVH::Ray> kRays = [] {
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> x(-100.0f, kColumns * kCell + 100.0f);
        std::uniform_real_distribution<float> y(-100.0f, kRows * kCell + 100.0f);
        std::uniform_real_distribution<float> height(300.0f, 900.0f);
        std::vector<Tessaline::TSBVH::Ray> list;
        for (int i = 0; i < kRayCount; ++i) {
            const vec3 origin(x(random), y(random), height(random));
            vec3 direction = vec3(x(random), y(random), 0.0f) - origin;
            direction.normalize();
            list.push_back(Tessaline::TSBVH::Ray{origin, direction});
        }
        return list;
    }();
    return kRays;
}

int BruteForcePick(const Sheet& sheet, const Tessaline::TSBVH::Ray& ray, float& parameter)
{
    parameter = FLT_MAX;
    int closest = -1;
    const int triangles = int(sheet.indices.size() / 3);
    for (int t = 0; t < triangles; ++t) {
        vec3 hit;
        if (DetectCollisionRayToTriangle(sheet.positions.data(), sheet.indices.data(), unsigned(t),
                                         ray.origin, ray.direction, hit) &&
            hit.z < parameter) {
            parameter = hit.z;
            closest = t;
        }
    }
    return closest;
}

void BM_BVHBuild(benchmark::State& state)
{
    const Sheet& sheet = TheSheet();
    for (auto _ : state) {
        Tessaline::TSBVH bvh(sheet.View(), kLeafSize);
        benchmark::DoNotOptimize(bvh.GetNodes());
    }
    state.counters["triangles"] = double(sheet.indices.size() / 3);
}
BENCHMARK(BM_BVHBuild)->Unit(benchmark::kMillisecond);

void BM_BVHRefit(benchmark::State& state)
{
    const Sheet& sheet = TheSheet();
    Tessaline::TSBVH bvh(sheet.View(), kLeafSize);
    for (auto _ : state) {
        bvh.Update();
        benchmark::DoNotOptimize(bvh.GetNodes());
    }
}
BENCHMARK(BM_BVHRefit)->Unit(benchmark::kMillisecond);

void BM_RayPickBVH(benchmark::State& state)
{
    const Sheet& sheet = TheSheet();
    const std::vector<Tessaline::TSBVH::Ray>& rays = TheRays();
    const Tessaline::TSBVH bvh(sheet.View(), kLeafSize);
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        vec2 barycentric;
        float parameter = 0.0f;
        const int triangle = bvh.FindClosestCollidedTriangle(rays[next], barycentric, parameter);
        hits += triangle >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(parameter);
        next = (next + 1) % rays.size();
    }
    state.counters["hit ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RayPickBVH)->Unit(benchmark::kMicrosecond);

void BM_RayPickBruteForce(benchmark::State& state)
{
    const Sheet& sheet = TheSheet();
    const std::vector<Tessaline::TSBVH::Ray>& rays = TheRays();
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        float parameter = 0.0f;
        const int triangle = BruteForcePick(sheet, rays[next], parameter);
        hits += triangle >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(parameter);
        next = (next + 1) % rays.size();
    }
    state.counters["hit ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RayPickBruteForce)->Unit(benchmark::kMicrosecond);

// The hierarchy must give the brute-force answers; checked once over all rays before timing.
bool PicksAgree()
{
    const Sheet& sheet = TheSheet();
    const Tessaline::TSBVH bvh(sheet.View(), kLeafSize);
    int disagreements = 0;
    for (const Tessaline::TSBVH::Ray& ray : TheRays()) {
        vec2 barycentric;
        float parameter = 0.0f;
        float expected = 0.0f;
        const int triangle = bvh.FindClosestCollidedTriangle(ray, barycentric, parameter);
        const int brute = BruteForcePick(sheet, ray, expected);
        const bool same =
            triangle == brute || (triangle >= 0 && brute >= 0 &&
                                  std::fabs(parameter - expected) <= 1e-4f * (1.0f + expected));
        disagreements += same ? 0 : 1;
    }
    std::printf("bvh_bench: %d of %d ray picks differ from brute force\n", disagreements,
                kRayCount);
    return disagreements == 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!PicksAgree())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
