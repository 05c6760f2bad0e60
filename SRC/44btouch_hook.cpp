// The touch-sampling handler until the touch driver links in its own Timer3_TouchExe:
// it acknowledges the tick and writes the serial heartbeat, without reading the panel.
#include "44b.h"
#include "44blib.h"

extern "C" __attribute__((weak)) void Timer3_TouchExe(void) {
  rI_ISPC = BIT_TIMER3;
  WrUTXH0('+');
}
