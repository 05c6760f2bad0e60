// The window's timing rules without a window: virtual time paced to the wall clock, and the
// pen's jitter, which must make every two successive touch samples of a still pen differ.
#include "Pacing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace sim::frontend;

namespace {
constexpr uint64_t kMs = 1'000'000;
}

TEST(RunnerPacing, WaitsWhileVirtualTimeIsAheadAndNeverMakesUpMoreThanTheLag) {
  // One run: each row is a hook call (virtual time, wall time) and the wait it must get.
  struct Call {
    uint64_t virtualMs, wallMs, waitMs;
  } calls[] = {
      {5, 1000, 0},      // the first call sets the start: virtual 5 ms = wall 1000 ms
      {25, 1010, 10},    // 20 ms of virtual time after 10 ms of wall time
      {25, 1020, 0},     // on time
      {35, 1070, 0},     // 40 ms behind: allowed
      {45, 1200, 0},     // 160 ms behind: the start moves so that the lag is 100 ms
      {195, 1200, 50},   // hence 150 ms of virtual time later it is 50 ms ahead (not 10 behind)
      {395, 1400, 50},
      {2, 2000, 0},      // virtual time began again (a reset): a new start
      {12, 2000, 10},
  };
  Pacer pacer;
  for (const Call &c : calls) {
    EXPECT_EQ(pacer.aheadNs(c.virtualMs * kMs, c.wallMs * kMs), c.waitMs * kMs) << c.virtualMs << " " << c.wallMs;
  }
}

TEST(RunnerPacing, SuccessiveTouchSamplesOfAStillPenDiffer) {
  // The hook comes every `hookNs` of virtual time (the board: every millisecond); the timer
  // samples every 80 ms from `firstSampleNs` and sees what the last hook before it set.
  struct Case {
    uint64_t hookNs, firstSampleNs;
    int penX;
  } cases[] = {
      {1 * kMs, 500'000, 100}, {1 * kMs, 79'999'000, 100}, {1 * kMs, 12'345'678, 319},
      {5 * kMs, 3 * kMs + 1, 0}, {16 * kMs, 40 * kMs, 200}, {40 * kMs, 1, 319},
  };
  for (const Case &c : cases) {
    PenJitter jitter;
    std::vector<int> seen;
    int current = -1;
    uint64_t hook = 0;
    for (uint64_t sample = c.firstSampleNs; seen.size() < 200; sample += PenJitter::kTouchSamplePeriodNs) {
      for (; hook < sample; hook += c.hookNs) current = jitter.x(c.penX, hook);
      seen.push_back(current);
    }
    for (size_t i = 0; i < seen.size(); i++) {
      // Within a pixel of the pen, on the screen.
      ASSERT_LE(std::abs(seen[i] - c.penX), 1) << i;
      ASSERT_GE(seen[i], 0);
      ASSERT_LT(seen[i], 320);
      if (i > 0) {
        ASSERT_NE(seen[i], seen[i - 1]) << "hook every " << c.hookNs << " ns, sample " << i;
      }
    }
  }
}
