// The ADS7843 as its serial interface behaves: a control byte clocked in on rising edges after
// the start bit, then the conversion result clocked out most significant bit first on the
// falling edges, one busy clock after the control byte.
#include "Peripherals.h"

namespace sim {

namespace {

constexpr int kCsPin = 5, kDinPin = 6, kDoutPin = 7, kClockPin = 9, kPenPin = 4;
constexpr int kMaxReading = 4095;

// The panel as the touch calibration's defaults describe it: x 0..319 <-> 270..3800,
// y 0..239 <-> 3680..250. Readings round away from the screen's origin so that converting
// back with truncating division gives the same pixel.
constexpr int kAdLeft = 270, kAdRight = 3800, kAdTop = 3680, kAdBottom = 250;
constexpr int kLastX = 319, kLastY = 239;

int ceilDiv(int a, int b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }
int clampReading(int v) { return v < 0 ? 0 : v > kMaxReading ? kMaxReading : v; }

}  // namespace

int Ads7843::rawX(int x) { return clampReading(kAdLeft + ceilDiv(x * (kAdRight - kAdLeft), kLastX)); }
int Ads7843::rawY(int y) { return clampReading(kAdTop - ceilDiv(y * (kAdTop - kAdBottom), kLastY)); }

void Ads7843::reset() {
  selected_ = false;
  clock_ = false;
  commandBits_ = 0;
  clocksAfter_ = 0;
  ports_.release(Ports::C, kDoutPin);
}

void Ads7843::setRaw(int adx, int ady) {
  adx_ = clampReading(adx);
  ady_ = clampReading(ady);
  down_ = true;
  ports_.drive(Ports::C, kPenPin, false);   // PENIRQ pulls the line low while touched
}

void Ads7843::penUp() {
  down_ = false;
  ports_.release(Ports::C, kPenPin);
}

void Ads7843::driveDout(bool level) { ports_.drive(Ports::C, kDoutPin, level); }

void Ads7843::pinsChanged(uint32_t levels) {
  const bool selected = !((levels >> kCsPin) & 1);
  const bool din = (levels >> kDinPin) & 1;
  const bool clock = !((levels >> kClockPin) & 1);   // an inverter sits between C9 and DCLK
  const bool rising = clock && !clock_, falling = !clock && clock_;
  clock_ = clock;
  if (!selected) {
    if (selected_) ports_.release(Ports::C, kDoutPin);   // DOUT goes high-impedance
    selected_ = false;
    commandBits_ = 0;
    return;
  }
  if (!selected_) {
    selected_ = true;
    commandBits_ = 0;
    driveDout(false);
  }
  if (rising) {
    if (commandBits_ == 0) {
      if (din) {   // the start bit; zeros before it are ignored
        command_ = 1;
        commandBits_ = 1;
      }
    } else if (commandBits_ < 8) {
      command_ = (uint8_t)(command_ << 1 | din);
      if (++commandBits_ == 8) {
        // A2..A0 select the input: 001 the X position, 101 the Y position; MODE 1 = 8 bits.
        const int channel = (command_ >> 4) & 7;
        const int reading = !down_ ? 0 : channel == 1 ? adx_ : channel == 5 ? ady_ : 0;
        resultBits_ = (command_ >> 3) & 1 ? 8 : 12;
        result_ = resultBits_ == 8 ? reading >> 4 : reading;
        clocksAfter_ = 0;
      }
    } else {
      clocksAfter_++;
    }
  } else if (falling && commandBits_ == 8) {
    // The falling edge after the busy clock puts out the top bit, then one bit per clock.
    const int bit = resultBits_ - clocksAfter_;
    driveDout(clocksAfter_ >= 1 && bit >= 0 && ((result_ >> bit) & 1));
  }
}

}  // namespace sim
