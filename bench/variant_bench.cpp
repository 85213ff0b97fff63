#include <benchmark/benchmark.h>
// Filled in by the variant-tree work.
static void BM_Placeholder(benchmark::State& state) { for (auto _ : state) benchmark::DoNotOptimize(state.iterations()); }
BENCHMARK(BM_Placeholder);
BENCHMARK_MAIN();
