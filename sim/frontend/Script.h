// Input scripts for the simulator front ends: pen, key and serial events at virtual times,
// and the decimal-seconds times the command line uses as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim::frontend {

struct ScriptEvent {
  enum class Kind { Pen, PenUp, KeyDown, KeyUp, KeyTap, Serial };
  uint64_t atNs = 0;
  Kind kind = Kind::PenUp;
  int x = 0, y = 0;    // Pen: screen pixel
  int key = 0;         // KeyDown, KeyUp, KeyTap: board key 1..4
  std::string text;    // Serial: bytes the program receives on UART 0
  int line = 0;        // where the event was written, for messages
};

// Seconds written as decimal digits with an optional fraction ("2", "0.25"), exact to the
// nanosecond so that runs do not depend on floating-point rounding. Digits beyond nanoseconds
// are ignored; false for anything else (signs, exponents, more than a million seconds).
bool parseSeconds(const std::string &text, uint64_t &ns);

// One event a line: a time, then `pen X Y`, `pen up`, `key N down`, `key N up`, `key N tap`
// (pressed until the program has read the keys once) or `serial "TEXT"`. Blank lines and comments from '#' are skipped; times must not decrease.
// On failure `error` reads "NAME:LINE: what is wrong" and `events` is left empty.
bool parseScript(const std::string &text, const std::string &name, std::vector<ScriptEvent> &events,
                 std::string &error);

// Reads the file and parses it; a file that cannot be read is an error as well.
bool loadScript(const std::string &path, std::vector<ScriptEvent> &events, std::string &error);

}  // namespace sim::frontend
