// Drapes a garment-sized sheet (about 20,000 vertices) over a body-sized collision mesh for
// 3 simulated seconds at 1/30 s per step, with the default cotton-like fabric.
//
// Arguments: threads, and lift_mm, how much higher than 360 mm (10 mm above the body) the sheet
// starts (0, 2, 5, 10). The environment variable CLOTH_BENCH_STEPS runs fewer steps (for
// instruction counts under callgrind).
//
// Reported per run: ms_per_step; threads_used (mean per step: the solver runs fewer threads
// than asked for on a busy machine); the conjugate-gradient iterations per step (mean, median,
// 95th percentile, largest, and the share of steps that hit the iteration cap); at the end
// the weft, warp and bias stretch (per cent) and the shear angle (degrees), each as the
// largest and the 99th percentile over the triangles; penetrations (vertices inside the
// body's skin at the end).

#include "mathsim/Mesh.h"
#include "mathsim/solver/DeforTessal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSheetCells = 140; // 141 x 141 = 19,881 vertices
constexpr float kSheetSize = 1000.0f;
constexpr int kSteps = 90;             // 3 s at 1/30 s
constexpr float kStartHeight = 360.0f; // the sheet at lift 0: 10 mm above the body

int StepCount()
{
    const char* text = std::getenv("CLOTH_BENCH_STEPS");
    const int steps = text ? std::atoi(text) : 0;
    return steps > 0 ? steps : kSteps;
}

// An ellipsoid torso: 360 mm wide, 700 mm tall, 240 mm deep, centred at the origin.
void Body(std::vector<vec3>& positions, std::vector<unsigned>& triangles)
{
    const int slices = 64, stacks = 48;
    const float kPi = 3.14159265f;
    for (int j = 0; j <= stacks; ++j) {
        const float phi = kPi * float(j) / stacks;
        for (int i = 0; i < slices; ++i) {
            const float theta = 2.0f * kPi * float(i) / slices;
            positions.emplace_back(180.0f * std::sin(phi) * std::cos(theta), 350.0f * std::cos(phi),
                                   120.0f * std::sin(phi) * std::sin(theta));
        }
    }
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const unsigned a = unsigned(j * slices + i),
                           b = unsigned(j * slices + (i + 1) % slices);
            const unsigned c = a + unsigned(slices), d = b + unsigned(slices);
            if (j > 0)
                triangles.insert(triangles.end(), {a, b, c});
            if (j < stacks - 1)
                triangles.insert(triangles.end(), {b, d, c});
        }
}

void Sheet(float height, std::vector<vec3>& positions, std::vector<unsigned>& triangles)
{
    const float spacing = kSheetSize / kSheetCells;
    for (int j = 0; j <= kSheetCells; ++j)
        for (int i = 0; i <= kSheetCells; ++i)
            positions.emplace_back(-kSheetSize / 2 + spacing * i, height,
                                   -kSheetSize / 2 + spacing * j);
    for (int j = 0; j < kSheetCells; ++j)
        for (int i = 0; i < kSheetCells; ++i) {
            const unsigned a = unsigned(j * (kSheetCells + 1) + i), b = a + 1;
            const unsigned c = a + unsigned(kSheetCells + 1), d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
}

void BM_DrapeSheetOverBody(benchmark::State& state)
{
    std::vector<vec3> bodyPositions, sheetPositions;
    std::vector<unsigned> bodyTriangles, sheetTriangles;
    Body(bodyPositions, bodyTriangles);
    Sheet(kStartHeight + float(state.range(1)), sheetPositions, sheetTriangles);
    Mesh body;
    body.Create(bodyPositions, bodyTriangles);
    const int steps = StepCount();
    const unsigned cap = DeforTessalProperty().m_uiCGIterationCount;
    double msPerStep = 0.0, penetrations = 0.0;
    std::vector<unsigned> iterations;
    double threadSum = 0.0;
    ClothPhysics::StrainSummary strain;
    for (auto _ : state) {
        state.PauseTiming();
        auto solver = std::make_unique<DeforTessal>();
        solver->CreateSimple(unsigned(sheetPositions.size()), sheetPositions.data(),
                             unsigned(sheetTriangles.size() / 3), sheetTriangles.data(), {&body},
                             unsigned(state.range(0)));
        DeforTessalProperty settings;
        settings.m_bGroundCollision = false;
        solver->SetDeforTessalProperty(settings);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        iterations.clear();
        threadSum = 0.0;
        for (int step = 0; step < steps; ++step) {
            solver->Simulation(DeforTessal::kModeDraping);
            iterations.push_back(solver->GetLastCGIterationCount());
            threadSum += solver->GetLastThreadCount();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.PauseTiming();
        msPerStep = ms / steps;
        strain = solver->SummarizeStrain();
        penetrations = solver->CountPenetrations(0.05f);
        state.ResumeTiming();
    }
    state.counters["vertices"] = double(sheetPositions.size());
    state.counters["ms_per_step"] = msPerStep;
    std::vector<unsigned> sorted = iterations;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0, capped = 0.0;
    for (unsigned count : sorted) {
        sum += count;
        capped += count >= cap ? 1.0 : 0.0;
    }
    const double total = double(std::max<std::size_t>(sorted.size(), 1));
    auto rank = [&](double share) { return double(sorted[std::size_t(share * (total - 1))]); };
    state.counters["threads_used"] = threadSum / total;
    state.counters["cg_mean"] = sum / total;
    state.counters["cg_p50"] = rank(0.5);
    state.counters["cg_p95"] = rank(0.95);
    state.counters["cg_max"] = sorted.back();
    state.counters["cg_cap_pct"] = 100.0 * capped / total;
    const char* names[ClothPhysics::kMeasureCount] = {"weft", "warp", "bias", "shear_deg"};
    for (int m = 0; m < ClothPhysics::kMeasureCount; ++m) {
        const double unit = m == ClothPhysics::kShearAngle ? 1.0 : 100.0;
        state.counters[std::string(names[m]) + "_max"] = unit * strain.maximum[m];
        state.counters[std::string(names[m]) + "_p99"] = unit * strain.percentile99[m];
    }
    state.counters["penetrations"] = penetrations;
}

} // namespace

BENCHMARK(BM_DrapeSheetOverBody)
    ->ArgNames({"threads", "lift_mm"})
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 2})
    ->Args({8, 5})
    ->Args({8, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
