// The reset handler's register writes, for the simulated board; on the chip the start-up
// code in 44binit.S does the same before it calls Main.
#ifdef ORVANE_SIM

#include "44b.h"
#include "44blib.h"

extern "C" {

void Board_Reset(void) {
  rWTCON = 0;
  rINTMSK = 0x07FFFFFF;
  rLOCKTIME = 0xFFF;
  rPLLCON = Board_TimedBuild ? 0x18031 : 0x48032;   // 32 or 40 MHz from the 10 MHz crystal
  rCLKCON = 0x7FF8;
  rBDIDES0 = 0x40000000;
  rBDIDES1 = 0x40000000;
  rBWSCON = 0x11111110;
  rBANKCON0 = 0x600;
  rBANKCON1 = 0x7FFC;
  rBANKCON2 = Board_TimedBuild ? 0x7FFC : 0x86FC;
  rBANKCON3 = 0x7FFC;
  rBANKCON4 = 0x7FFC;
  rBANKCON5 = 0x7FFC;
  rBANKCON6 = 0x18000;
  rBANKCON7 = 0x18000;
  rREFRESH = Board_TimedBuild ? 0x86060E : 0xA60591;
  rBANKSIZE = 0x10;
  if (Board_TimedBuild) {
    rMRSRB6 = 0x20;
    rMRSRB7 = 0x20;
  }
  // The mode stacks are the host's; the program runs with IRQ and FIQ enabled.
  sim_cpu_enable_interrupts(1, 1);
  pISR_IRQ = (uintptr_t)IsrIRQ;
  Board_TimeBase_Init();
}

}

#endif
