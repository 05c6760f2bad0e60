// Time of memory devices: one scene drawn directly and through banding, in the largest bands
// the heap holds and in bands of 6 and 30 lines, with and without usage bitmaps.
#include "MemdevScenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

using bench::Run;

BENCHMARK(Run<bench::MemdevDirect>)->Name("Memdev/Direct");
BENCHMARK(Run<bench::MemdevBands<0, GUI_MEMDEV_NOTRANS>>)->Name("Memdev/LargestBands/Opaque");
BENCHMARK(Run<bench::MemdevBands<0, GUI_MEMDEV_HASTRANS>>)->Name("Memdev/LargestBands/Transparent");
BENCHMARK(Run<bench::MemdevBands<6, GUI_MEMDEV_NOTRANS>>)->Name("Memdev/Bands6/Opaque");
BENCHMARK(Run<bench::MemdevBands<6, GUI_MEMDEV_HASTRANS>>)->Name("Memdev/Bands6/Transparent");
BENCHMARK(Run<bench::MemdevBands<30, GUI_MEMDEV_NOTRANS>>)->Name("Memdev/Bands30/Opaque");
BENCHMARK(Run<bench::MemdevBands<30, GUI_MEMDEV_HASTRANS>>)->Name("Memdev/Bands30/Transparent");

BENCHMARK_MAIN();
