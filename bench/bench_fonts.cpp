// Time of a screen of text, glyph by glyph, in a monospaced, a proportional and the GB2312 font.
#include "FontScenes.h"
#include "BenchRun.h"

#include <benchmark/benchmark.h>

using bench::Run;

BENCHMARK(Run<bench::SceneS3Glyphs>)->Name("Text8x16Screen");
BENCHMARK(Run<bench::Text16B>)->Name("Text16BScreen");
BENCHMARK(Run<bench::TextHZK16>)->Name("TextHZK16Screen");

BENCHMARK_MAIN();
