// Interrupt dispatch through the handler table, the millisecond time base and the
// touch-sampling timer.
#include "44b.h"
#include "44blib.h"

namespace {

// rTCON fields of timers 3 to 5: start, manual update, output inverter (not timer 5),
// auto-reload.
constexpr U32 kTimer3Control = 0xF0000, kTimer4Control = 0xF00000, kTimer5Control = 0x7000000;
constexpr U32 kTimer3Update = 0x20000, kTimer3StartReload = 0x90000;
constexpr U32 kTimer4Update = 0x200000, kTimer4StartReload = 0x900000;
constexpr U32 kTimer5Update = 0x2000000, kTimer5StartReload = 0x5000000;
constexpr U32 kAllSources = 0x07FFFFFF;   // rINTMSK: the 26 sources and the global bit

// Timers 4 and 5 count MCLK / (39 + 1) / 2: 500 kHz at 40 MHz. Timer 4 interrupts every
// millisecond; timer 5 runs free through 16 bits (at least 79 ms a turn at the chip's clocks)
// as the reference the handler measures elapsed time by, so that milliseconds that pass while
// another handler holds the processor (the touch sampling prints for some 15 ms) are counted
// rather than lost with the merged interrupt.
constexpr U32 kTimeBasePrescaler = 39;
U32 _CountsPerMs;
U32 _LastCount;   // timer 5 at the last update
U32 _Residue;     // counts not yet worth a whole millisecond

// Adds the milliseconds timer 5 has counted since the last update.
void _Account() {
  const U32 Count = rTCNTO5 & 0xFFFF;
  _Residue += (_LastCount - Count) & 0xFFFF;   // timer 5 counts down, wrapping through 0xFFFF
  _LastCount = Count;
  const U32 Ms = _Residue / _CountsPerMs;
  _Residue -= Ms * _CountsPerMs;
  OS_TimeMS = OS_TimeMS + (I32)Ms;
}

}  // namespace

extern "C" {

volatile I32 OS_TimeMS;

// Serves one source per entry: the lowest pending bit has the highest priority. The handler
// clears its own pending bit; the others raise the interrupt again as soon as it returns.
void IsrIRQ(void) {
  U32 Pending = rI_ISPR;
  if (!Pending) {
    return;
  }
  int Source = 0;
  while (!(Pending & 1)) {
    Pending >>= 1;
    Source++;
  }
  const uintptr_t Handler = (&pISR_ADC)[Source];
#ifdef ORVANE_SIM
  sim_call_isr(Handler);
#else
  ((void (*)(void))Handler)();
#endif
}

void Timer4_TimeBase(void) {
  rI_ISPC = BIT_TIMER4;
  _Account();
}

// One millisecond is MCLK / 80,000 counts (400 to 825 at the chip's clocks); timer 4 loads the
// new period at its next reload. What was counted at the old clock is accounted first, and the
// part of a millisecond left over is carried over at the new rate. The time-base interrupt is
// held off meanwhile, since it updates the same state.
void Board_TimeBaseFollowClock(void) {
  const U32 Mask = rINTMSK;
  rINTMSK = Mask | BIT_TIMER4;
  const U32 CountsPerMs = (U32)Board_CpuClock() / ((kTimeBasePrescaler + 1) * 2 * 1000);
  if (_CountsPerMs) {
    _Account();
    _Residue = _Residue * CountsPerMs / _CountsPerMs;
  }
  _CountsPerMs = CountsPerMs;
  rTCNTB4 = CountsPerMs;
  rINTMSK = Mask;
}

// Started by the reset path of both builds, before Main. The other timers keep their settings.
void Board_TimeBase_Init(void) {
  rINTCON = 0x5;   // non-vectored, IRQ on, FIQ off
  rINTMOD = 0x0;   // every source is an IRQ
  pISR_TIMER4 = (uintptr_t)Timer4_TimeBase;
  rTCFG0 = (rTCFG0 & ~0xFF0000u) | kTimeBasePrescaler << 16;   // prescaler of timers 4 and 5
  rTCFG1 = rTCFG1 & ~0xFF0000u;                                // timers 4 and 5: 1/2
  _CountsPerMs = 0;   // nothing counted yet
  Board_TimeBaseFollowClock();
  rTCMPB4 = 0;
  rTCNTB5 = 0xFFFF;
  rTCON = (rTCON & ~(kTimer4Control | kTimer5Control)) | kTimer4Update | kTimer5Update;
  rTCON = (rTCON & ~(kTimer4Control | kTimer5Control)) | kTimer4StartReload | kTimer5StartReload;
  _LastCount = rTCNTO5 & 0xFFFF;
  _Residue = 0;
  rINTMSK = rINTMSK & ~(BIT_GLOBAL | BIT_TIMER4);
}

// Timer 3 at 40 MHz / 16 / 4 = 625 kHz, 50000 counts: an interrupt every 80 ms. The time base
// on timer 4 keeps running, and other sources keep their mask bits.
void Timer3_TouchExe_Init(void) {
  rINTCON = 0x5;
  rINTMOD = 0x0;
  if (!Board_TimedBuild) {
    pISR_TIMER3 = (uintptr_t)Timer3_TouchExe;
  }
  const U32 Mask = rINTMSK & kAllSources;
  rINTMSK = Mask | BIT_GLOBAL;
  if (!Board_TimedBuild) {
    rINTMSK = Mask & ~(BIT_GLOBAL | BIT_TIMER3);
  } else {
    rINTMSK = Mask;
  }
  rTCFG0 = (rTCFG0 & ~0xFF00u) | 0xF00;    // prescaler of timers 2 and 3: 15
  rTCFG1 = (rTCFG1 & ~0xF000u) | 0x1000;   // timer 3: 1/4
  rTCNTB3 = 50000;
  rTCMPB3 = 0;
  rTCON = (rTCON & ~kTimer3Control) | kTimer3Update;
  rTCON = (rTCON & ~kTimer3Control) | kTimer3StartReload;
}

}
