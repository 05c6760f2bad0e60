// Interrupt dispatch through the handler table, the millisecond time base and the
// touch-sampling timer.
#include "44b.h"
#include "44blib.h"

namespace {

// rTCON fields of timers 3 and 4: start, manual update, output inverter, auto-reload.
constexpr U32 kTimer3Control = 0xF0000, kTimer4Control = 0xF00000;
constexpr U32 kTimer3Update = 0x20000, kTimer3StartReload = 0x90000;
constexpr U32 kTimer4Update = 0x200000, kTimer4StartReload = 0x900000;
constexpr U32 kAllSources = 0x07FFFFFF;   // rINTMSK: the 26 sources and the global bit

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
  OS_TimeMS = OS_TimeMS + 1;
}

// Timer 4 counts MCLK / 1 / 2: one millisecond is MCLK / 2000 counts (16,000 to 33,000 at the
// clocks the chip runs at), loaded at the next reload.
void Board_TimeBaseFollowClock(void) { rTCNTB4 = (U32)Board_CpuClock() / 2000; }

// Started by the reset path of both builds, before Main. The other timers keep their settings.
void Board_TimeBase_Init(void) {
  rINTCON = 0x5;   // non-vectored, IRQ on, FIQ off
  rINTMOD = 0x0;   // every source is an IRQ
  pISR_TIMER4 = (uintptr_t)Timer4_TimeBase;
  rTCFG0 = rTCFG0 & ~0xFF0000u;   // prescaler of timers 4 and 5: 0
  rTCFG1 = rTCFG1 & ~0xF0000u;    // timer 4: 1/2
  Board_TimeBaseFollowClock();
  rTCMPB4 = 0;
  rTCON = (rTCON & ~kTimer4Control) | kTimer4Update;
  rTCON = (rTCON & ~kTimer4Control) | kTimer4StartReload;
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
