// Time of the 2D graphics: lines, wide lines, filled circles and polygons.
#include "Gfx2dScenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

using bench::Run;

BENCHMARK(Run<bench::SceneS2>)->Name("SceneS2/1000Lines");
BENCHMARK(Run<bench::Pen5Lines>)->Name("Lines100/Pen5");
BENCHMARK(Run<bench::FilledCircle<10>>)->Name("FillCircle/r10");
BENCHMARK(Run<bench::FilledCircle<50>>)->Name("FillCircle/r50");
BENCHMARK(Run<bench::FilledCircle<100>>)->Name("FillCircle/r100");
BENCHMARK(Run<bench::SceneS5>)->Name("SceneS5/10Circles");
BENCHMARK(Run<bench::Polygon20>)->Name("FillPolygon/20Points");

BENCHMARK_MAIN();
