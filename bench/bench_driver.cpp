// Time of the frame-buffer driver's primitives, fast path against the pixel-by-pixel reference.
#include "Scenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Run;

using Fast = bench::DriverWork<&LCD_L0_APIList>;
using Ref = bench::DriverWork<&LCD_L0_RefAPIList>;

}  // namespace

// Each primitive runs twice through the same DriverWork template, once on LCD_L0_APIList and once
// on LCD_L0_RefAPIList. The drawing work is the same in both, so the gap between a /fast time and
// its /reference time comes from the driver functions. Keep the two in pairs.
BENCHMARK(Run<Fast::FullScreenFill>)->Name("FullScreenFill/fast");
BENCHMARK(Run<Ref::FullScreenFill>)->Name("FullScreenFill/reference");
BENCHMARK(Run<Fast::HLines>)->Name("HLine320x240/fast");
BENCHMARK(Run<Ref::HLines>)->Name("HLine320x240/reference");
BENCHMARK(Run<Fast::VLines>)->Name("VLine240x320/fast");
BENCHMARK(Run<Ref::VLines>)->Name("VLine240x320/reference");
BENCHMARK(Run<Fast::Rows1bpp>)->Name("Bitmap1bpp320x240/fast");
BENCHMARK(Run<Ref::Rows1bpp>)->Name("Bitmap1bpp320x240/reference");
BENCHMARK(Run<Fast::Rows8bpp>)->Name("Bitmap8bpp320x240/fast");
BENCHMARK(Run<Ref::Rows8bpp>)->Name("Bitmap8bpp320x240/reference");
// The scenes have no reference twin, as they are not instantiated on an API list here.
BENCHMARK(Run<bench::SceneS1>)->Name("SceneS1");
BENCHMARK(Run<bench::SceneS4>)->Name("SceneS4");

BENCHMARK_MAIN();
