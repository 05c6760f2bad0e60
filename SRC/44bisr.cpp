// Interrupt dispatch through the handler table, and the touch-sampling timer.
#include "44b.h"
#include "44blib.h"

extern "C" {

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

// Timer 3 at 40 MHz / 16 / 4 = 625 kHz, 50000 counts: an interrupt every 80 ms.
void Timer3_TouchExe_Init(void) {
  rINTCON = 0x5;   // non-vectored, IRQ on, FIQ off
  rINTMOD = 0x0;   // every source is an IRQ
  if (!Board_TimedBuild) {
    pISR_TIMER3 = (uintptr_t)Timer3_TouchExe;
  }
  rINTMSK = BIT_GLOBAL;
  if (!Board_TimedBuild) {
    rINTMSK = ~(BIT_GLOBAL | BIT_TIMER3);
  }
  rTCFG0 = 0xF00;     // prescaler of timers 2 and 3: 15
  rTCFG1 = 0x1000;    // timer 3: 1/4
  rTCNTB3 = 50000;
  rTCMPB3 = 0;
  rTCON = 0x20000;    // manual update of timer 3
  rTCON = 0x90000;    // start, auto-reload
}

}
