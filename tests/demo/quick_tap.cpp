// A tap lifted between the calibration's look at the pointer state and its look at the raw
// readings: the state still says pressed while the readings are already -1. The calibration
// must not take those readings; it polls on and takes the next real press. The interleaving
// (a sampling interrupt between the two looks) is made here by holding the touch filter at
// "pressed" with the pen up, just before the first target is touched. Afterwards a touch in the
// middle of the screen must convert to the middle of the screen.
#include "Board.h"
#include "GUITouch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string sent;
void _OnSerial(char c, void *) { sent += c; }

// The pen's script: key 1 leaves the logo, the filter is held at pressed without a pen, then
// the two targets and a touch to continue; a touch at (160, 120) after the calibration.
void _OnTime(uint64_t nowNs, void *) {
  const double t = nowNs * 1e-9;
  sim::setKey(1, t >= 1.0 && t < 1.12);
  if (t >= 1.3 && t < 1.6) {
    GUI_TOUCH_StoreState(15, 224);   // two valid samples in a row: pressed
    GUI_TOUCH_StoreState(15, 224);
  }
  const bool atTarget1 = t >= 2.0 && t < 2.4, atTarget2 = t >= 2.8 && t < 3.2;
  const bool toContinue = t >= 3.6 && t < 3.9, inMiddle = t >= 4.5 && t < 4.9;
  if (atTarget1) sim::setPen(15, 224);
  else if (atTarget2) sim::setPen(304, 15);
  else if (toContinue || inMiddle) sim::setPen(160, 120);
  else sim::penUp();
  if (t < 5.0) return;
  // The last coordinate line the sampling printed.
  const size_t at = sent.rfind("\nx=");
  int x = -1, y = -1;
  if (at == std::string::npos || std::sscanf(sent.c_str() + at, "\nx=%d,y=%d", &x, &y) != 2 ||
      std::abs(x - 160) > 2 || std::abs(y - 120) > 2) {
    std::fprintf(stderr, "a touch at (160, 120) after the calibration reads as (%d, %d)\n", x, y);
    std::exit(1);
  }
  std::exit(0);
}

}  // namespace

int main() {
  sim::setSerialSink(0, _OnSerial, nullptr);
  sim::setTimeHook(_OnTime, nullptr);
  sim::resetAndRunMain();
}
