// Internal to the simulator: the models of the board's peripherals behind the register file.
// Each owns the registers of one unit of the S3C44B0X and sees only what its registers and
// pins say; the board (Board.cpp) wires them together and to the outside world.
#pragma once

#include "Chip.h"

#include <cstdint>
#include <deque>

namespace sim {

// Interrupt controller and the processor's side of it: the IRQ and FIQ enable bits of the
// CPU and the exception entry, which jumps through the handler table.
class InterruptController : public Peripheral {
 public:
  explicit InterruptController(Chip &chip) : chip_(chip) {}
  bool claims(uint32_t a) const override { return a >= 0x01e00000 && a < 0x01e00040; }
  bool isWriteOnly(uint32_t a) const override { return a == kISPC || a == kFISPC; }
  void onWrite(uint32_t a, uint32_t v) override;
  uint32_t onRead(uint32_t a, uint32_t stored) override;
  void poll() override;
  void reset() override;

  // A source raises its request (bit numbers as in rINTPND); it stays pending until cleared.
  void request(uint32_t bits) {
    pending_ |= bits & kSourceBits;
    requests_++;
  }
  uint64_t requests() const { return requests_; }   // how many requests so far
  uint32_t irqPending() const;   // what rI_ISPR shows
  uint32_t fiqPending() const;   // what rF_ISPR shows
  void setCpuEnables(bool irq, bool fiq) { cpuIrq_ = irq; cpuFiq_ = fiq; }
  bool inHandler() const { return inIrq_ || inFiq_; }

 private:
  static constexpr uint32_t kINTCON = 0x01e00000, kINTPND = 0x01e00004, kINTMOD = 0x01e00008,
                            kINTMSK = 0x01e0000c, kISPR = 0x01e00020, kISPC = 0x01e00024,
                            kFISPR = 0x01e00038, kFISPC = 0x01e0003c;
  static constexpr uint32_t kSourceBits = 0x03FFFFFF, kGlobalBit = 1u << 26;
  bool take(bool fiq);

  Chip &chip_;
  uint32_t pending_ = 0;
  uint64_t requests_ = 0;
  bool cpuIrq_ = false, cpuFiq_ = false;   // the CPSR's I and F bits, inverted
  bool inIrq_ = false, inFiq_ = false;
};

// Something outside the chip that watches the levels of a port's pins.
class PinListener {
 public:
  virtual ~PinListener() = default;
  virtual void pinsChanged(uint32_t levels) = 0;
};

// I/O ports A to G: configuration, data latch and pull-ups; input pins read what the outside
// world drives, else their pull-up (1) or 0 when the pull-up is off.
class Ports : public Peripheral {
 public:
  enum Port { A, B, C, D, E, F, G, kPorts };
  explicit Ports(Chip &chip) : chip_(chip) {}
  bool claims(uint32_t a) const override { return a >= 0x01d20000 && a < 0x01d20058; }
  bool isLatch(uint32_t a) const override;
  void onWrite(uint32_t a, uint32_t v) override;
  uint32_t onRead(uint32_t a, uint32_t stored) override;
  void reset() override;

  void drive(Port p, int pin, bool level);
  void release(Port p, int pin);
  // Drives a pin low until the program has read the port's data register `reads` more times,
  // then releases it: the read that ends the count still sees the pin low.
  void tap(Port p, int pin, int reads);
  uint32_t levels(Port p) const;   // every pin as it is now
  void listen(Port p, PinListener *l) { listener_[p] = l; }
  // How often the program has looked at a port's data register (reads and read-modify-writes).
  uint64_t dataAccesses(Port p) const { return dataAccesses_[p]; }

 private:
  enum class Mode { Input, Output, Function };
  Mode mode(Port p, int pin) const;
  void notify(Port p);

  Chip &chip_;
  uint32_t latch_[kPorts] = {};
  uint32_t drivenMask_[kPorts] = {};
  uint32_t drivenLevel_[kPorts] = {};
  PinListener *listener_[kPorts] = {};
  uint64_t dataAccesses_[kPorts] = {};
  int tapReads_[kPorts][32] = {};   // reads left before a tapped pin is released
};

// One UART: 8-bit characters timed by the baud-rate divisor, a transmit holding register in
// front of the shifter, and the receive line fed from outside.
class Uart : public Peripheral {
 public:
  using Sink = void (*)(char c, void *ctx);
  Uart(Chip &chip, InterruptController &ic, int channel);
  bool claims(uint32_t a) const override { return a >= base_ && a < base_ + 0x2c; }
  bool isWriteOnly(uint32_t a) const override { return a == base_ + kUTXH; }
  void onWrite(uint32_t a, uint32_t v) override;
  uint32_t onRead(uint32_t a, uint32_t stored) override;
  void advance(uint64_t nowNs) override;
  uint64_t nextEventNs() const override { return shifting_ ? shiftEndNs_ : kNoEvent; }
  void reset() override;

  void setSink(Sink sink, void *ctx) { sink_ = sink; sinkCtx_ = ctx; }
  void receive(char c);

 private:
  static constexpr uint32_t kULCON = 0x00, kUCON = 0x04, kUTRSTAT = 0x10, kUTXH = 0x20,
                            kURXH = 0x24, kUBRDIV = 0x28;
  uint64_t characterNs() const;
  void startShift(uint8_t c, uint64_t atNs);

  Chip &chip_;
  InterruptController &ic_;
  int channel_;
  uint32_t base_;
  Sink sink_ = nullptr;
  void *sinkCtx_ = nullptr;
  bool holdingFull_ = false;
  uint8_t holding_ = 0;
  bool shifting_ = false;
  uint64_t shiftEndNs_ = 0;
  std::deque<uint8_t> rx_;
  uint8_t lastRx_ = 0;
};

// PWM timers 0 to 5: prescalers and dividers, count buffers, manual update and auto-reload.
class Timers : public Peripheral {
 public:
  Timers(Chip &chip, InterruptController &ic) : chip_(chip), ic_(ic) {}
  bool claims(uint32_t a) const override { return a >= 0x01d50000 && a < 0x01d50050; }
  void onWrite(uint32_t a, uint32_t v) override;
  uint32_t onRead(uint32_t a, uint32_t stored) override;
  void advance(uint64_t nowNs) override;
  uint64_t nextEventNs() const override;
  void reset() override;

 private:
  struct Timer {
    uint32_t count = 0;
    bool running = false;
    bool autoReload = false;
    uint64_t acc = 0;   // ticks x 1e9 not yet counted
  };
  uint64_t tickHz(int n) const;
  uint32_t countBuffer(int n) const;

  Chip &chip_;
  InterruptController &ic_;
  Timer t_[6];
  uint64_t lastNs_ = 0;
};

// The watchdog timer, which the board library uses as a stopwatch. A reset on time-out is not
// modelled (the count reloads); the time-out interrupt is.
class Watchdog : public Peripheral {
 public:
  Watchdog(Chip &chip, InterruptController &ic) : chip_(chip), ic_(ic) {}
  bool claims(uint32_t a) const override { return a >= 0x01d30000 && a < 0x01d3000c; }
  void onWrite(uint32_t a, uint32_t v) override;
  uint32_t onRead(uint32_t a, uint32_t stored) override;
  void advance(uint64_t nowNs) override;
  uint64_t nextEventNs() const override;
  void reset() override;

 private:
  uint64_t tickHz() const;
  bool running() const;

  Chip &chip_;
  InterruptController &ic_;
  uint32_t count_ = 0;
  uint64_t acc_ = 0;
  uint64_t lastNs_ = 0;
};

// Clock generator: the PLL sets the CPU clock, slow mode divides the crystal; the IDLE and STOP
// bits of rCLKCON halt the CPU until an interrupt request.
class ClockGen : public Peripheral {
 public:
  ClockGen(Chip &chip, InterruptController &ic) : chip_(chip), ic_(ic) {}
  bool claims(uint32_t a) const override { return a >= 0x01d80000 && a < 0x01d80010; }
  void onWrite(uint32_t a, uint32_t v) override;
  void reset() override;

 private:
  void applyClock();
  Chip &chip_;
  InterruptController &ic_;
};

// The ADS7843 touch controller on port C: chip select C5, data in C6, data out C7, clock C9
// through an inverter, pen interrupt C4. Readings come from the pen position on the panel.
class Ads7843 : public PinListener {
 public:
  explicit Ads7843(Ports &ports) : ports_(ports) {}
  void pinsChanged(uint32_t levels) override;
  void reset();

  // The panel's fixed linear map from screen pixels to readings.
  static int rawX(int x);
  static int rawY(int y);
  void setPen(int x, int y) { setRaw(rawX(x), rawY(y)); }
  void setRaw(int adx, int ady);
  void penUp();
  bool penDown() const { return down_; }

 private:
  void driveDout(bool level);

  Ports &ports_;
  bool down_ = false;
  int adx_ = 0, ady_ = 0;
  bool selected_ = false, clock_ = false;
  int commandBits_ = 0;   // bits of the control byte received since the start bit
  uint8_t command_ = 0;
  int clocksAfter_ = 0;   // rising clock edges since the control byte was complete
  int result_ = 0, resultBits_ = 12;
};

// The board's models, for the simulator's own code and for tests that play the outside world.
struct BoardModels {
  InterruptController &interrupts;
  Ports &ports;
  Uart &uart0;
  Uart &uart1;
  Timers &timers;
  Watchdog &watchdog;
  ClockGen &clock;
  Ads7843 &touch;
};
BoardModels &board();

}  // namespace sim
