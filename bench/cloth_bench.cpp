// Drapes a garment-sized sheet (about 20,000 vertices) over a body-sized collision mesh for
// 3 simulated seconds at 1/30 s per step, with the default cotton-like fabric.
//
// Reported per run: ms_per_step, cg_iterations (mean per step), max_strain (largest stretch
// at the end) and penetrations (vertices inside the body's skin at the end).

#include "mathsim/Mesh.h"
#include "mathsim/solver/DeforTessal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSheetCells = 140; // 141 x 141 = 19,881 vertices
constexpr float kSheetSize = 1000.0f;
constexpr int kSteps = 90; // 3 s at 1/30 s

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

void Sheet(std::vector<vec3>& positions, std::vector<unsigned>& triangles)
{
    const float spacing = kSheetSize / kSheetCells;
    for (int j = 0; j <= kSheetCells; ++j)
        for (int i = 0; i <= kSheetCells; ++i)
            positions.emplace_back(-kSheetSize / 2 + spacing * i, 360.0f,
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
    Sheet(sheetPositions, sheetTriangles);
    Mesh body;
    body.Create(bodyPositions, bodyTriangles);
    double msPerStep = 0.0, cgIterations = 0.0, maxStrain = 0.0, penetrations = 0.0;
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
        unsigned iterations = 0;
        for (int step = 0; step < kSteps; ++step) {
            solver->Simulation(DeforTessal::kModeDraping);
            iterations += solver->GetLastCGIterationCount();
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        state.PauseTiming();
        msPerStep = ms / kSteps;
        cgIterations = double(iterations) / kSteps;
        maxStrain = solver->ComputeMaxStrain();
        penetrations = solver->CountPenetrations(0.05f);
        state.ResumeTiming();
    }
    state.counters["vertices"] = double(sheetPositions.size());
    state.counters["ms_per_step"] = msPerStep;
    state.counters["cg_iterations"] = cgIterations;
    state.counters["max_strain"] = maxStrain;
    state.counters["penetrations"] = penetrations;
}

} // namespace

BENCHMARK(BM_DrapeSheetOverBody)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
