// The board's delay, its bump allocator and the library's view of the board's flash.
#include "44b.h"
#include "44blib.h"
#include "GUI_X.h"

#ifndef ORVANE_SIM
extern "C" char __bss_end__[];   // end of the zero-initialised data, from the linker script
#endif

namespace {

// The allocator area starts after the program's data; on the host no program image occupies
// the simulated SDRAM, so it starts at the SDRAM's base.
U32 _AreaStart() {
#ifdef ORVANE_SIM
  return SDRAM_START;
#else
  return BUS_ADDR(__bss_end__);
#endif
}

U32 mallocPt;   // bus address of the next free byte; 0 until the first request

U8 *_HostPtr(U32 BusAddr, U32 NumBytes) {
#ifdef ORVANE_SIM
  return (U8 *)sim_host_ptr(BusAddr, NumBytes);
#else
  (void)NumBytes;
  return (U8 *)(uintptr_t)BusAddr;
#endif
}

}  // namespace

extern "C" {

void Delay(int time) {
  if (time <= 0) {
    return;
  }
#ifdef ORVANE_SIM
  sim_spend_cycles((unsigned long long)time * DELAY_CYCLES_PER_UNIT);
#else
  for (; time > 0; time--) {
    for (volatile int i = 0; i < DELAY_LOOP_TURNS; i++) {
    }
  }
#endif
}

void Board_Spin(int turns) {
  if (turns <= 0) {
    return;
  }
#ifdef ORVANE_SIM
  sim_spend_cycles((unsigned long long)turns * (DELAY_CYCLES_PER_UNIT / DELAY_LOOP_TURNS));
#else
  for (volatile int i = 0; i < turns; i++) {
  }
#endif
}

void *Board_malloc(unsigned nbyte) {
  if (!mallocPt) {
    mallocPt = (_AreaStart() + 3) & ~3u;
  }
  U32 Avail = HEAPEND - mallocPt;
  // Checked before rounding, so that rounding a huge request cannot wrap around.
  if (nbyte > Avail || ((nbyte + 3) & ~3u) > Avail) {
    return 0;
  }
  U8 *p = _HostPtr(mallocPt, 1);
  mallocPt += (nbyte + 3) & ~3u;
  return p;
}

#ifndef ORVANE_SIM
// The C library's own heap would grow from the end of the data, over the board allocator's
// area; it gets no memory (nothing the system calls from it needs any).
void *_sbrk(int) { return (void *)-1; }
#endif

// The library's port hook for the glyph table in flash (GUI_X.h)
const void *GUI_X_GetFlashData(unsigned Addr, unsigned NumBytes) { return _HostPtr(Addr, NumBytes); }

void Board_free(void *pt) {
  if (!pt || !mallocPt) {
    return;
  }
  U32 Addr = BUS_ADDR(pt);
  if (Addr < _AreaStart() || Addr >= mallocPt) {
    return;   // not from this allocator, or already released
  }
  mallocPt = Addr;
}

}
