// Time of the window manager: repainting one window among 1, 10 and 50 overlapping windows, the
// visible-rectangle iteration alone over the same window, and over a parent with a grid of
// children. Counters report the rectangles the iterated window yields.
#include "WmScenes.h"

#include <benchmark/benchmark.h>

namespace {

void Repaint(benchmark::State &state) {
  GUI_Init();
  bench::WindowStack &s = bench::Stack();
  s.Build((int)state.range(0));
  for (auto _ : state) {
    s.RepaintBottom();
    benchmark::ClobberMemory();
  }
  state.counters["rects"] = s.CountBottomRects();
  s.Clear();
}

void Iterate(benchmark::State &state) {
  GUI_Init();
  bench::WindowStack &s = bench::Stack();
  s.Build((int)state.range(0));
  int n = 0;
  for (auto _ : state) {
    n = s.CountBottomRects();
    benchmark::DoNotOptimize(n);
  }
  state.counters["rects"] = n;
  s.Clear();
}

void IterateGrid(benchmark::State &state) {
  GUI_Init();
  bench::WindowGrid &g = bench::Grid();
  g.Build((int)state.range(0));
  int n = 0;
  for (auto _ : state) {
    n = g.CountParentRects();
    benchmark::DoNotOptimize(n);
  }
  state.counters["rects"] = n;
  state.counters["windows"] = (double)(state.range(0) * state.range(0));
  g.Clear();
}

}  // namespace

BENCHMARK(IterateGrid)->Name("WM_Iterate/GridParent")->Arg(1)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(Repaint)->Name("WM_Exec/RepaintBottom")->Arg(1)->Arg(10)->Arg(50);
BENCHMARK(Iterate)->Name("WM_Iterate/BottomWindow")->Arg(1)->Arg(10)->Arg(50);

BENCHMARK_MAIN();
