// PWM timers 0..5, the watchdog and the clock generator: everything that counts CPU clocks.
#include "Peripherals.h"

#include "option.h"

namespace sim {

namespace {

constexpr uint32_t kTCFG0 = 0x01d50000, kTCFG1 = 0x01d50004, kTCON = 0x01d50008;
constexpr uint32_t kTCNTB0 = 0x01d5000c;   // then TCMPB, TCNTO; 12 bytes per timer
constexpr uint32_t kWTCON = 0x01d30000, kWTDAT = 0x01d30004, kWTCNT = 0x01d30008;
constexpr uint32_t kPLLCON = 0x01d80000, kCLKCON = 0x01d80004, kCLKSLOW = 0x01d80008;
constexpr uint32_t kBitTimer[6] = {1u << 13, 1u << 12, 1u << 11, 1u << 10, 1u << 9, 1u << 8};
constexpr uint32_t kBitWdt = 1u << 15;
constexpr uint32_t kSleepBits = 0x5;   // rCLKCON: IDLE (bit 2) and STOP (bit 0)
constexpr uint64_t kGiga = 1'000'000'000ull;

// rTCON bits of each timer: start, manual update, auto-reload (timer 0 has its dead zone in
// bit 4, timer 5 no output inverter).
constexpr int kStartBit[6] = {0, 8, 12, 16, 20, 24};
constexpr int kReloadBit[6] = {3, 11, 15, 19, 23, 26};

uint32_t tcntb(int n) { return kTCNTB0 + 12u * (uint32_t)n; }
uint32_t tcnto(int n) { return n == 5 ? 0x01d5004c : tcntb(n) + 8; }

// Counts down one counter by the ticks in acc; returns how often it passed zero. The counter
// reloads at the tick it reaches zero, so one period is `reload` ticks.
uint64_t countDown(uint32_t &count, uint64_t &acc, uint64_t hz, uint64_t elapsedNs, bool autoReload,
                   uint32_t reload) {
  if (count == 0 || hz == 0) {
    acc = 0;
    return 0;
  }
  acc += elapsedNs * hz;
  uint64_t ticks = acc / kGiga;
  acc %= kGiga;
  if (ticks < count) {
    count -= (uint32_t)ticks;
    return 0;
  }
  ticks -= count;
  if (!autoReload || reload == 0) {
    count = 0;
    return 1;
  }
  count = reload - (uint32_t)(ticks % reload);
  return 1 + ticks / reload;
}

uint64_t nsUntilZero(uint32_t count, uint64_t acc, uint64_t hz, uint64_t lastNs) {
  if (count == 0 || hz == 0) return kNoEvent;
  return lastNs + ((uint64_t)count * kGiga - acc + hz - 1) / hz;
}

}  // namespace

// ---- PWM timers

void Timers::reset() {
  for (Timer &t : t_) t = Timer{};
  lastNs_ = 0;
}

uint64_t Timers::tickHz(int n) const {
  const uint32_t prescaler = (chip_.reg(kTCFG0) >> (8 * (n / 2))) & 0xFF;
  const uint32_t mux = (chip_.reg(kTCFG1) >> (4 * n)) & 0xF;
  if (mux > 4) return 0;   // external clock inputs are not connected
  return chip_.cpuHz() / (prescaler + 1) / (2u << mux);
}

uint32_t Timers::countBuffer(int n) const { return chip_.reg(tcntb(n)) & 0xFFFF; }

void Timers::onWrite(uint32_t a, uint32_t v) {
  if (a != kTCON) return;
  advance(chip_.nowNs());
  for (int n = 0; n < 6; n++) {
    Timer &t = t_[n];
    if ((v >> (kStartBit[n] + 1)) & 1) {   // manual update: load the count buffer
      t.count = countBuffer(n);
      t.acc = 0;
    }
    const bool start = (v >> kStartBit[n]) & 1;
    if (start && !t.running) t.acc = 0;
    t.running = start;
    t.autoReload = (v >> kReloadBit[n]) & 1;
  }
}

// A count observation shows the count at this moment, not at the last event.
uint32_t Timers::onRead(uint32_t a, uint32_t stored) {
  for (int n = 0; n < 6; n++) {
    if (a == tcnto(n)) {
      advance(chip_.nowNs());
      return t_[n].count;
    }
  }
  return stored;
}

void Timers::advance(uint64_t nowNs) {
  const uint64_t elapsed = nowNs > lastNs_ ? nowNs - lastNs_ : 0;
  lastNs_ = nowNs;
  for (int n = 0; n < 6; n++) {
    Timer &t = t_[n];
    if (t.running && countDown(t.count, t.acc, tickHz(n), elapsed, t.autoReload, countBuffer(n))) {
      ic_.request(kBitTimer[n]);
    }
  }
}

uint64_t Timers::nextEventNs() const {
  uint64_t next = kNoEvent;
  for (int n = 0; n < 6; n++) {
    const Timer &t = t_[n];
    if (!t.running) continue;
    const uint64_t at = nsUntilZero(t.count, t.acc, tickHz(n), lastNs_);
    if (at < next) next = at;
  }
  return next;
}

// ---- Watchdog

void Watchdog::reset() {
  chip_.setReg(kWTCON, 0x8021);   // running, with reset, after power-up
  chip_.setReg(kWTDAT, 0x8000);
  count_ = 0x8000;
  acc_ = 0;
  lastNs_ = 0;
}

bool Watchdog::running() const { return (chip_.reg(kWTCON) >> 5) & 1; }

uint64_t Watchdog::tickHz() const {
  const uint32_t con = chip_.reg(kWTCON);
  return chip_.cpuHz() / (((con >> 8) & 0xFF) + 1) / (16u << ((con >> 3) & 3));
}

void Watchdog::onWrite(uint32_t a, uint32_t v) {
  if (a == kWTCNT) {
    count_ = v & 0xFFFF;
    acc_ = 0;
  }
}

uint32_t Watchdog::onRead(uint32_t a, uint32_t stored) {
  if (a == kWTCNT) {
    advance(chip_.nowNs());
    return count_;
  }
  return stored;
}

void Watchdog::advance(uint64_t nowNs) {
  const uint64_t elapsed = nowNs > lastNs_ ? nowNs - lastNs_ : 0;
  lastNs_ = nowNs;
  if (!running()) {
    acc_ = 0;
    return;
  }
  if (countDown(count_, acc_, tickHz(), elapsed, true, chip_.reg(kWTDAT) & 0xFFFF) &&
      (chip_.reg(kWTCON) & 4)) {
    ic_.request(kBitWdt);
  }
}

uint64_t Watchdog::nextEventNs() const {
  return running() ? nsUntilZero(count_, acc_, tickHz(), lastNs_) : kNoEvent;
}

// ---- Clock generator

void ClockGen::reset() {
  // The setting of the reset handler, which the chip's clock starts from (kResetCpuHz).
  chip_.setReg(kPLLCON, 0x48032);
  chip_.setReg(kCLKCON, 0x7FF8);
  chip_.setReg(kCLKSLOW, 9);
}

void ClockGen::applyClock() {
  const uint32_t slow = chip_.reg(kCLKSLOW);
  if ((slow >> 4) & 1) {   // slow mode: the crystal divided by 2 x SLOW_VAL
    const uint32_t val = slow & 0xF;
    chip_.setCpuHz(val ? FIN / (2 * val) : FIN);
    return;
  }
  const uint32_t pll = chip_.reg(kPLLCON);
  const uint64_t mdiv = (pll >> 12) & 0xFF, pdiv = (pll >> 4) & 0x3F, sdiv = pll & 3;
  chip_.setCpuHz((mdiv + 8) * FIN / ((pdiv + 2) << sdiv));
}

void ClockGen::onWrite(uint32_t a, uint32_t v) {
  if (a == kPLLCON || a == kCLKSLOW) {
    applyClock();
  } else if (a == kCLKCON && (v & kSleepBits)) {
    // IDLE or STOP: the CPU sleeps until an interrupt request; the chip clears the bits.
    const uint64_t before = ic_.requests();
    while (ic_.requests() == before) {
      chip_.spendCycles(chip_.cpuHz() / 1000);
    }
    chip_.setReg(kCLKCON, v & ~kSleepBits);
  }
}

}  // namespace sim
