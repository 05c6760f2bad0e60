// Timed text benchmarks: screens of text in the fonts of the catalogue.
#include "TextScenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

using bench::Run;

BENCHMARK(Run<bench::SceneS3>)->Name("SceneS3/Font8x16");
BENCHMARK(Run<bench::String16B>)->Name("StringScreen/Font16B_ASCII");
BENCHMARK(Run<bench::StringHZK16>)->Name("StringScreen/Font_HZK16");

BENCHMARK_MAIN();
