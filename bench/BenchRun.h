// The timing loop every Google Benchmark binary shares: a fresh screen, then one piece of work
// per iteration.
#pragma once

#include "Scenes.h"

#include <benchmark/benchmark.h>

namespace bench {

template <void (*pfDraw)()>
void Run(benchmark::State &state) {
  InitScreen();
  for (auto _ : state) {
    pfDraw();
    benchmark::ClobberMemory();
  }
}

}  // namespace bench
