// Time of the bitmap paths: scene S4, the compressed pictures whole and in bands, a BMP file,
// and the screen written out as a BMP file.
#include "Scenes.h"

#include <benchmark/benchmark.h>

namespace {

const bench::Work kWork[] = {
    {"S4/8bpp320x240/palette", nullptr, bench::SceneS4},
    {"RLE8/320x240", nullptr, bench::SceneRle8},
    {"RLE4/320x240", nullptr, bench::SceneRle4},
    {"RLE8/320x240/8bands", nullptr, bench::SceneRle8Bands},
    {"BMP/8bpp320x240", nullptr, bench::SceneBmp8},
    {"StreamBMP/320x240", nullptr, bench::SceneStreamBMP},
};

}  // namespace

int main(int argc, char **argv) {
  for (const bench::Work &w : kWork) {
    benchmark::RegisterBenchmark(w.Name, [&w](benchmark::State &state) {
      bench::InitScreen();
      if (w.pfSetUp) w.pfSetUp();
      for (auto _ : state) {
        w.pfDraw();
        benchmark::ClobberMemory();
      }
    });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
