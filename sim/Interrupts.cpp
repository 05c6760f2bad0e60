// The interrupt controller in non-vectored and vectored mode, and the processor's entry into
// its IRQ and FIQ handlers through the handler table.
#include "Peripherals.h"
#include "SimBus.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

// Handler-table slots of the processor's IRQ and FIQ entries and of interrupt source 0.
constexpr int kSlotIrq = 6, kSlotFiq = 7, kSlotSource0 = 8;
// A handler that never clears its pending bit keeps the CPU in the handler for ever; stop the
// simulation with a message rather than hang.
constexpr int kMaxBackToBackEntries = 1'000'000;

int lowestBit(uint32_t v) {
  int n = 0;
  while (!(v & 1)) {
    v >>= 1;
    n++;
  }
  return n;
}

}  // namespace

void InterruptController::reset() {
  chip_.setReg(kINTCON, 0x7);         // IRQ and FIQ off, non-vectored
  chip_.setReg(kINTMOD, 0);
  chip_.setReg(kINTMSK, 0x07FFFFFF);  // every source and the global bit masked
  pending_ = 0;
  cpuIrq_ = cpuFiq_ = false;
  inIrq_ = inFiq_ = false;
}

uint32_t InterruptController::irqPending() const {
  return pending_ & ~chip_.reg(kINTMSK) & ~chip_.reg(kINTMOD) & kSourceBits;
}

uint32_t InterruptController::fiqPending() const {
  return pending_ & ~chip_.reg(kINTMSK) & chip_.reg(kINTMOD) & kSourceBits;
}

uint32_t InterruptController::onRead(uint32_t a, uint32_t stored) {
  switch (a) {
    case kINTPND: return pending_;
    case kISPR: return irqPending();
    case kFISPR: return fiqPending();
    default: return stored;
  }
}

void InterruptController::onWrite(uint32_t a, uint32_t v) {
  if (a == kISPC || a == kFISPC) {
    pending_ &= ~v;
  }
}

// Takes one exception if the line is asserted and the CPU accepts it; true when it did.
bool InterruptController::take(bool fiq) {
  const uint32_t con = chip_.reg(kINTCON);
  const bool enabledByController = !(con & (fiq ? 1u : 2u));
  const bool cpuAccepts = fiq ? cpuFiq_ && !inFiq_ : cpuIrq_ && !inIrq_ && !inFiq_;
  const uint32_t sources = fiq ? fiqPending() : irqPending();
  if (!enabledByController || !cpuAccepts || (chip_.reg(kINTMSK) & kGlobalBit) || !sources) {
    return false;
  }
  // Non-vectored: the exception vector jumps through pISR_IRQ / pISR_FIQ, whose dispatcher
  // finds the source. Vectored IRQ: the controller branches to the source's own entry.
  const bool vectored = !fiq && !(con & 4u);
  const int slot = vectored ? kSlotSource0 + lowestBit(sources) : fiq ? kSlotFiq : kSlotIrq;
  (fiq ? inFiq_ : inIrq_) = true;   // the CPU masks further entries while in the handler
  sim_call_isr(*chip_.isrSlot(slot));
  chip_.commit();                   // the handler's last register write lands before it returns
  (fiq ? inFiq_ : inIrq_) = false;
  return true;
}

void InterruptController::poll() {
  for (int entries = 0; take(true) || take(false);) {
    if (++entries > kMaxBackToBackEntries) {
      std::fprintf(stderr, "sim: interrupt pending 0x%08x is never cleared by its handler\n",
                   (unsigned)(irqPending() | fiqPending()));
      std::abort();
    }
  }
}

}  // namespace sim

extern "C" {

void sim_cpu_enable_interrupts(int Irq, int Fiq) {
  sim::board().interrupts.setCpuEnables(Irq != 0, Fiq != 0);
}

void sim_call_isr(uintptr_t Handler) {
  if (!Handler) {
    std::fprintf(stderr, "sim: jump through an empty handler-table entry\n");
    std::abort();
  }
  reinterpret_cast<void (*)(void)>(Handler)();
}

}
