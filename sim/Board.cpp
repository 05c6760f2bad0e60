// The Nebrin board around the chip: which models sit behind the registers, and the outside
// world the front ends play (keys, pen, serial lines, watching time pass).
#include "Board.h"

#include "Peripherals.h"

#include <cstdio>

namespace sim {

namespace {

constexpr int kFirstKeyPin = 4;   // keys 1..4 on G4..G7, low = pressed
// The LEDs hang from the supply through their resistors and the port pins sink their current;
// the beeper's driver transistor conducts while its pin is low. Port_Init drives all of them
// high, so the board starts dark and silent.
constexpr int kLedPins = 1;       // LEDs 1..3 on C1..C3, low = lit
constexpr int kBeeperPin = 5;     // port E, low = sounding

void toStdout(char c, void *) {
  std::putchar(c);
  std::fflush(stdout);
}

// Calls the front end's hook at most once per millisecond of virtual time, outside interrupt
// handlers, after every other model has seen the time.
class TimeWatcher : public Peripheral {
 public:
  TimeWatcher(Chip &chip, InterruptController &ic) : chip_(chip), ic_(ic) {}
  bool claims(uint32_t) const override { return false; }
  uint64_t nextEventNs() const override { return hook_ ? nextNs_ : kNoEvent; }
  void poll() override {
    const uint64_t now = chip_.nowNs();
    if (!hook_ || now < nextNs_ || ic_.inHandler() || calling_) return;
    nextNs_ = (now / kPeriodNs + 1) * kPeriodNs;
    calling_ = true;
    hook_(now, ctx_);
    calling_ = false;
  }
  void reset() override { nextNs_ = 0; }
  void set(TimeHook hook, void *ctx) {
    hook_ = hook;
    ctx_ = ctx;
    nextNs_ = chip_.nowNs();
  }

 private:
  static constexpr uint64_t kPeriodNs = 1'000'000;
  Chip &chip_;
  InterruptController &ic_;
  TimeHook hook_ = nullptr;
  void *ctx_ = nullptr;
  uint64_t nextNs_ = 0;
  bool calling_ = false;   // a hook that lets time pass is not called again from inside
};

TimeWatcher *watcher;
BoardModels *models;

}  // namespace

void attachBoardModels(Chip &chip) {
  static InterruptController interrupts(chip);
  static Ports ports(chip);
  static Uart uart0(chip, interrupts, 0), uart1(chip, interrupts, 1);
  static Timers timers(chip, interrupts);
  static Watchdog watchdog(chip, interrupts);
  static ClockGen clock(chip, interrupts);
  static Ads7843 touch(ports);
  static TimeWatcher timeWatcher(chip, interrupts);
  static BoardModels all{interrupts, ports, uart0, uart1, timers, watchdog, clock, touch};
  // Order matters: the clock first, the counters next, interrupts are taken after every source
  // has seen the time, and the front end's hook comes last.
  chip.attach(&clock);
  chip.attach(&ports);
  chip.attach(&uart0);
  chip.attach(&uart1);
  chip.attach(&timers);
  chip.attach(&watchdog);
  chip.attach(&interrupts);
  chip.attach(&timeWatcher);
  ports.listen(Ports::C, &touch);
  uart0.setSink(toStdout, nullptr);
  uart1.setSink(toStdout, nullptr);
  touch.reset();
  watcher = &timeWatcher;
  models = &all;
}

BoardModels &board() {
  Chip::get();   // the first use powers the chip up, which attaches the models
  return *models;
}

void setKey(int key, bool down) {
  if (key < 1 || key > 4) return;
  Ports &ports = board().ports;
  if (down) {
    ports.drive(Ports::G, kFirstKeyPin + key - 1, false);
  } else {
    ports.release(Ports::G, kFirstKeyPin + key - 1);
  }
}

void tapKey(int key, int reads) {
  if (key < 1 || key > 4 || reads < 1) return;
  board().ports.tap(Ports::G, kFirstKeyPin + key - 1, reads);
}

uint64_t keyPortReads() { return board().ports.dataAccesses(Ports::G); }

void setPen(int x, int y) { board().touch.setPen(x, y); }
void penUp() { board().touch.penUp(); }

// What the pins show includes the program's last write.
int leds() {
  Chip::get().commit();
  return (int)~(board().ports.levels(Ports::C) >> kLedPins) & 7;
}
bool beeperOn() {
  Chip::get().commit();
  return !((board().ports.levels(Ports::E) >> kBeeperPin) & 1);
}

void setSerialSink(int port, SerialSink sink, void *ctx) {
  if (!sink) sink = toStdout;
  if (port == 0 || port == 1) (port ? board().uart1 : board().uart0).setSink(sink, ctx);
}

void receive(int port, char c) {
  if (port == 0 || port == 1) (port ? board().uart1 : board().uart0).receive(c);
}

void setTimeHook(TimeHook hook, void *ctx) {
  board();
  watcher->set(hook, ctx);
}

uint64_t nowNs() { return Chip::get().nowNs(); }

}  // namespace sim
