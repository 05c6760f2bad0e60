/*
 * Holds the simulated memory and registers and keeps the virtual time on which the peripheral
 * models run. access() hands the program a plain pointer into the register file, so a write
 * through it is noticed only afterwards, when commit() compares the word with the value handed out
 * and tells the model that claims it. Register accesses and spendCycles() move time forward, and
 * runModels() then lets the models catch up and take interrupts.
 */
#include "Chip.h"

#include "SimBus.h"

#include <algorithm>
#include <cstring>

extern "C" const uint8_t orvane_hzk16_table[], orvane_hzk16_table_end[];   // sim/Hzk16Table.S

namespace sim {

// attachBoardModels() gets the chip as an argument, because calling get() there would re-enter
// this unfinished static initialisation. powerUp() follows and resets the models again, since it
// clears the registers their first reset had set.
Chip &Chip::get() {
  static Chip *chip = [] {
    static Chip instance;
    attachBoardModels(instance);
    instance.powerUp();
    return &instance;
  }();
  return *chip;
}

// The models are reset last, because a reset may write start values into the registers cleared
// here.
void Chip::powerUp() {
  sdram_.fill(0);
  io_.fill(0);
  isr_.fill(0);
  pending_ = false;
  nowNs_ = 0;
  nsRemainder_ = 0;
  cpuHz_ = kResetCpuHz;
  // The flash holds the GB2312 glyph table at 1 MB, as the board is delivered.
  const size_t hzk16 = (size_t)(orvane_hzk16_table_end - orvane_hzk16_table);
  std::memcpy(&flash_[0x00100000], orvane_hzk16_table, std::min(hzk16, flash_.size() - 0x00100000));
  checkNs_ = 0;
  cacheTags_.fill(0);
  for (int i = 0; i < numModels_; i++) {
    models_[(size_t)i]->reset();
  }
}

void Chip::attach(Peripheral *model) {
  if (numModels_ < (int)models_.size()) {
    models_[(size_t)numModels_++] = model;
    model->reset();
  }
}

void Chip::detach(Peripheral *model) {
  commit();
  for (int i = 0; i < numModels_; i++) {
    if (models_[(size_t)i] == model) {
      for (int j = i + 1; j < numModels_; j++) models_[(size_t)j - 1] = models_[(size_t)j];
      models_[(size_t)--numModels_] = nullptr;
      return;
    }
  }
}

Peripheral *Chip::modelFor(uint32_t wordAddr) const {
  for (int i = 0; i < numModels_; i++) {
    if (models_[(size_t)i]->claims(wordAddr)) {
      return models_[(size_t)i];
    }
  }
  return nullptr;
}

void Chip::commit() {
  if (!pending_) {
    return;
  }
  // Cleared first, so that an onWrite() leading back into commit() cannot deliver the same write
  // twice.
  pending_ = false;
  uint32_t value = word(pendingAddr_);
  if (Peripheral *model = modelFor(pendingAddr_)) {
    // An ordinary register rewritten with the value it already held looks like a read, so its
    // model is not told.
    if (model->isWriteOnly(pendingAddr_) || model->isLatch(pendingAddr_) || value != pendingValue_) {
      model->onWrite(pendingAddr_, value);
    }
  }
}

volatile void *Chip::access(uint32_t busAddr) {
  commit();
  // Every access costs the CPU a few cycles, so that polling loops see time pass.
  addTime(kAccessCycles);
  if (nowNs_ >= checkNs_) {
    runModels();
  }
  if (busAddr < kIoBase || busAddr >= kIoBase + kIoSize) {
    static uint32_t unmapped;   // the bus ignores writes and reads 0 outside the registers
    unmapped = 0;
    return &unmapped;
  }
  uint32_t wordAddr = busAddr & ~3u;
  if (Peripheral *model = modelFor(wordAddr)) {
    word(wordAddr) = model->isWriteOnly(wordAddr) ? 0 : model->onRead(wordAddr, word(wordAddr));
  }
  // Recorded only after runModels(), since an interrupt handler run there may make register
  // accesses of its own.
  pending_ = true;
  pendingAddr_ = wordAddr;
  pendingValue_ = word(wordAddr);
  return &io_[busAddr - kIoBase];
}

uint32_t Chip::reg(uint32_t wordAddr) const { return word(wordAddr); }
void Chip::setReg(uint32_t wordAddr, uint32_t value) { word(wordAddr) = value; }

void *Chip::hostPtr(uint32_t busAddr, uint32_t size) {
  auto inRegion = [&](uint32_t base, uint32_t regionSize) {
    // Comparing offsets avoids the wrap-around that busAddr + size could have: 16 bytes at
    // 0x0C7FFFF0 just fit in SDRAM, at 0x0C7FFFF4 they do not.
    return busAddr >= base && size <= regionSize && busAddr - base <= regionSize - size;
  };
  if (inRegion(kSdramBase, kSdramSize)) return &sdram_[busAddr - kSdramBase];
  if (inRegion(kFlashBase, kFlashSize)) return &flash_[busAddr - kFlashBase];
  if (inRegion(kCacheTagBase, kCacheTagSize)) return &cacheTags_[busAddr - kCacheTagBase];
  return nullptr;
}

uint32_t Chip::busAddr(const volatile void *p) const {
  auto q = reinterpret_cast<uintptr_t>(p);
  auto sdram = reinterpret_cast<uintptr_t>(sdram_.data());
  auto flash = reinterpret_cast<uintptr_t>(flash_.data());
  if (q >= sdram && q < sdram + kSdramSize) return kSdramBase + (uint32_t)(q - sdram);
  if (q >= flash && q < flash + kFlashSize) return kFlashBase + (uint32_t)(q - flash);
  return 0;
}

void Chip::addTime(uint64_t cycles) {
  // Whole seconds first, so that long waits cannot overflow the products.
  nowNs_ += cycles / cpuHz_ * 1'000'000'000ull;
  // The remainder carries over so that short steps lose no time: at 66 MHz, 4 cycles give 60 ns
  // and leave 40,000,000, and the next 4 give 61 ns.
  uint64_t scaled = cycles % cpuHz_ * 1'000'000'000ull + nsRemainder_;
  nowNs_ += scaled / cpuHz_;
  nsRemainder_ = scaled % cpuHz_;
}

// The fewest cycles after which the time is at least ns (at least one cycle).
uint64_t Chip::cyclesUntil(uint64_t ns) const {
  if (ns <= nowNs_) {
    return 1;
  }
  uint64_t need = (ns - nowNs_) * cpuHz_ - nsRemainder_;   // ns - now is at most one step
  // Rounds up: at 40 MHz an event 30 ns away needs 1.2 cycles and gets 2.
  uint64_t cycles = (need + 999'999'999ull) / 1'000'000'000ull;
  return cycles ? cycles : 1;
}

uint64_t Chip::nextEvent() const {
  uint64_t next = kNoEvent;
  for (int i = 0; i < numModels_; i++) {
    uint64_t t = models_[(size_t)i]->nextEventNs();
    if (t < next) next = t;
  }
  return next;
}

void Chip::runModels() {
  for (int i = 0; i < numModels_; i++) {
    models_[(size_t)i]->advance(nowNs_);
  }
  for (int i = 0; i < numModels_; i++) {
    models_[(size_t)i]->poll();
  }
  // Asked after the polls, because a handler may have moved the time or changed the next event.
  uint64_t next = nextEvent();
  checkNs_ = next < nowNs_ + kPollNs ? next : nowNs_ + kPollNs;
}

void Chip::spendCycles(uint64_t cycles) {
  commit();
  // Time that interrupt handlers use is not taken from cycles, so it lengthens the wait.
  while (cycles > 0) {
    uint64_t limit = nowNs_ + kMaxStepNs;
    uint64_t next = nextEvent();
    if (next < limit) limit = next;
    uint64_t step = cyclesUntil(limit);
    if (step > cycles) step = cycles;
    addTime(step);
    cycles -= step;
    runModels();
  }
}

}  // namespace sim

extern "C" {

volatile void *sim_io(uint32_t BusAddr) { return sim::Chip::get().access(BusAddr); }
void *sim_host_ptr(uint32_t BusAddr, uint32_t Size) { return sim::Chip::get().hostPtr(BusAddr, Size); }
uint32_t sim_bus_addr(const volatile void *p) { return sim::Chip::get().busAddr(p); }
volatile uintptr_t *sim_isr_slot(int Index) {
  static volatile uintptr_t outside;   // a slot beyond the table goes nowhere
  if (Index < 0 || Index >= sim::kIsrSlots) return &outside;
  return sim::Chip::get().isrSlot(Index);
}
void sim_spend_cycles(unsigned long long Cycles) { sim::Chip::get().spendCycles(Cycles); }

}
