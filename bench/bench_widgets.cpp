// Time of the widgets: the full repaint of scene S6's message box, buttons, check boxes and slider.
#include "BenchRun.h"
#include "WidgetScenes.h"

namespace {

void RepaintS6(benchmark::State &state) {
  bench::InitScreen();
  bench::BuildWidgetsS6();
  for (auto _ : state) {
    bench::RepaintWidgetsS6();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(RepaintS6)->Name("Widgets/S6");

BENCHMARK_MAIN();
