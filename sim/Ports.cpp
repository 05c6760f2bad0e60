// I/O ports A to G as the pins see them.
#include "Peripherals.h"

namespace sim {

namespace {

// One row per port, indexed by Ports::Port, so the rows of kLayout must keep the order A to G.
struct Layout {
  uint32_t pcon, pdat, pup;   // register addresses; pup 0 where the port has no pull-ups
  int pins;
  uint32_t pconReset;
};

// Ports A and B configure one bit per pin (0 output, 1 function); C, D, E and G two bits
// (00 input, 01 output, else function); F two bits for pins 0..4 and three for pins 5..8.
constexpr Layout kLayout[Ports::kPorts] = {
    {0x01d20000, 0x01d20004, 0, 10, 0x3FF},
    {0x01d20008, 0x01d2000c, 0, 11, 0x7FF},
    {0x01d20010, 0x01d20014, 0x01d20018, 16, 0xAAAAAAAA},
    {0x01d2001c, 0x01d20020, 0x01d20024, 8, 0},
    {0x01d20028, 0x01d2002c, 0x01d20030, 9, 0},
    {0x01d20034, 0x01d20038, 0x01d2003c, 9, 0},
    {0x01d20040, 0x01d20044, 0x01d20048, 8, 0},
};

// Port A has 10 pins, which gives 0x3FF. The shift needs pin counts below 32.
uint32_t pinMask(Ports::Port p) { return (1u << kLayout[p].pins) - 1; }

}  // namespace

// Outside drives and pending taps are left alone, so a key held across a reset stays held.
void Ports::reset() {
  for (int p = 0; p < kPorts; p++) {
    latch_[p] = 0;
    chip_.setReg(kLayout[p].pcon, kLayout[p].pconReset);
    if (kLayout[p].pup) chip_.setReg(kLayout[p].pup, 0);   // pull-ups on
  }
}

Ports::Mode Ports::mode(Port p, int pin) const {
  const uint32_t con = chip_.reg(kLayout[p].pcon);
  if (p == A || p == B) {
    return (con >> pin) & 1 ? Mode::Function : Mode::Output;
  }
  // Port F's first five pins fill bits 0..9, so pin 5 starts at bit 10 and pin 6 at bit 13.
  const uint32_t field = p == F && pin >= 5 ? (con >> (10 + 3 * (pin - 5))) & 7 : (con >> (2 * pin)) & 3;
  return field == 0 ? Mode::Input : field == 1 ? Mode::Output : Mode::Function;
}

// An output or function pin shows its latch whatever drives it from outside; an input shows the
// outside drive first, then its pull-up.
uint32_t Ports::levels(Port p) const {
  const Layout &l = kLayout[p];
  const uint32_t pullUpOff = l.pup ? chip_.reg(l.pup) : 0;
  uint32_t v = 0;
  for (int pin = 0; pin < l.pins; pin++) {
    bool level;
    if (mode(p, pin) != Mode::Input) {
      level = (latch_[p] >> pin) & 1;
    } else if ((drivenMask_[p] >> pin) & 1) {
      level = (drivenLevel_[p] >> pin) & 1;
    } else {
      // A set pull-up bit means off, so an undriven input then reads low.
      level = !((pullUpOff >> pin) & 1);
    }
    v |= (uint32_t)level << pin;
  }
  return v;
}

void Ports::notify(Port p) {
  if (listener_[p]) listener_[p]->pinsChanged(levels(p));
}

bool Ports::isLatch(uint32_t a) const {
  for (const Layout &l : kLayout) {
    if (a == l.pdat) return true;
  }
  return false;
}

uint32_t Ports::onRead(uint32_t a, uint32_t stored) {
  for (int p = 0; p < kPorts; p++) {
    if (a == kLayout[p].pdat) {
      dataAccesses_[p]++;
      const uint32_t v = levels((Port)p);
      // The level was taken before the countdown, so the last counted read still sees the pin low.
      // With a tap of 2 reads, the second releases the pin and the third finds it undriven.
      for (int pin = 0; pin < 32; pin++) {
        if (tapReads_[p][pin] > 0 && --tapReads_[p][pin] == 0) release((Port)p, pin);
      }
      return v;
    }
  }
  return stored;
}

void Ports::onWrite(uint32_t a, uint32_t v) {
  for (int p = 0; p < kPorts; p++) {
    const Layout &l = kLayout[p];
    // The latch must change before notify, which works out the levels from it.
    if (a == l.pdat) latch_[p] = v & pinMask((Port)p);
    if (a == l.pdat || a == l.pcon || a == l.pup) {
      notify((Port)p);
      return;
    }
  }
}

// The pin is held low until the given number of data register reads; a count of 0 never releases
// it.
void Ports::tap(Port p, int pin, int reads) {
  drive(p, pin, false);
  tapReads_[p][pin] = reads;
}

void Ports::drive(Port p, int pin, bool level) {
  drivenMask_[p] |= 1u << pin;
  drivenLevel_[p] = (drivenLevel_[p] & ~(1u << pin)) | (uint32_t)level << pin;
}

// The old level stays in drivenLevel_ but is ignored once the mask bit is clear.
void Ports::release(Port p, int pin) { drivenMask_[p] &= ~(1u << pin); }

}  // namespace sim
