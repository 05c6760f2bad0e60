// The window's two small rules about time, kept apart from SDL so that they can be tested:
// pacing virtual time to the wall clock, and the pen's jitter between touch samples.
#pragma once

#include "LcdController.h"

#include <cstdint>

namespace sim::frontend {

// Keeps virtual time from running ahead of the wall clock. A program slower than real time
// falls behind by at most kMaxLagNs; after that the wall clock is taken as the new start, so
// that the program is not made to race to catch up.
class Pacer {
 public:
  static constexpr uint64_t kMaxLagNs = 100'000'000;

  // How long to wait at wall time wallNs before virtual time nowNs is due.
  uint64_t aheadNs(uint64_t nowNs, uint64_t wallNs) {
    if (!started_ || nowNs < virtualBase_) {   // the first call, or virtual time began again
      started_ = true;
      virtualBase_ = nowNs;
      wallBase_ = wallNs;
    }
    const uint64_t virtualElapsed = nowNs - virtualBase_;
    if (wallNs - wallBase_ > virtualElapsed + kMaxLagNs) wallBase_ = wallNs - virtualElapsed - kMaxLagNs;
    const uint64_t due = wallBase_ + virtualElapsed;
    return due > wallNs ? due - wallNs : 0;
  }

 private:
  bool started_ = false;
  uint64_t virtualBase_ = 0, wallBase_ = 0;
};

// A pen held still on a resistive panel does not read the same twice, and the pointer filter
// ignores a pen that does not move. Timer 3 samples every 80 ms; the jitter flips whenever a
// sampling period has begun since the last flip. The board calls the time hook every
// millisecond, so two successive samples always see different positions.
class PenJitter {
 public:
  static constexpr uint64_t kTouchSamplePeriodNs = 80'000'000;

  // The x coordinate to report for a pen at x; one pixel inwards at the right edge.
  int x(int penX, uint64_t nowNs) {
    if (nowNs / kTouchSamplePeriodNs != period_) {
      period_ = nowNs / kTouchSamplePeriodNs;
      offset_ ^= 1;
    }
    return penX + (penX >= kPanelWidth - 1 ? -offset_ : offset_);
  }

 private:
  uint64_t period_ = 0;
  int offset_ = 0;
};

}  // namespace sim::frontend
