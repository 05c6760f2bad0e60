// Time of the anti-aliased scenes: S2's lines anti-aliased and screens of anti-aliased text.
#include "AAScenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

using bench::Run;

BENCHMARK(Run<bench::SceneS2AA>)->Name("SceneS2/1000LinesAA");
#if ORVANE_BENCH_AA_FONTS
BENCHMARK(Run<bench::TextAA2>)->Name("TextScreen/AA2");
BENCHMARK(Run<bench::TextAA4>)->Name("TextScreen/AA4");
BENCHMARK(Run<bench::TextAA4Trans>)->Name("TextScreen/AA4Trans");
BENCHMARK(Run<bench::TextDoubleRes>)->Name("TextScreen/DoubleRes");
#endif

BENCHMARK_MAIN();
