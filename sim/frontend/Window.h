// The simulator window: the LCD at an integer scale, the four board keys as buttons, the
// LEDs and the beeper, the mouse as the pen, with virtual time paced to the wall clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sim::frontend {

class Window {
 public:
  // Null, with the reason in `why`, where there is no display or SDL cannot open a window.
  static std::unique_ptr<Window> open(const std::string &title, int scale, std::string &why);
  virtual ~Window() = default;

  // Called from the time hook: sleeps while virtual time is ahead of the wall clock, handles
  // input and presents about 60 frames a second; the keys the script holds are shown as well.
  // False once the window has been closed.
  virtual bool pump(uint64_t nowNs, unsigned scriptKeys) = 0;

  // Board keys held in the window (keyboard 1-4 or the buttons): bit k-1 for key k.
  virtual unsigned heldKeys() const = 0;
};

}  // namespace sim::frontend
