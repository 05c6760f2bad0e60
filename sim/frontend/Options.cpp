/*
 * Turns the command line into an Options value in one pass, then checks what depends on several
 * options together. Each argument is split into name and value, flags are settled first, and the
 * other options take their value from after the equals sign or from the next argument. The first
 * mistake ends parsing with a message in error.
 */
#include "Options.h"

#include "Script.h"

namespace sim::frontend {

namespace {

// Must stay below 10, since parseScale accepts a single digit.
constexpr int kMaxScale = 8;   // 2560x1920 and more: beyond any screen

// Leaves scale untouched on failure; "0", "9", "02" and "2x" are all refused.
bool parseScale(const std::string &text, int &scale) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale) return false;
  scale = text[0] - '0';
  return true;
}

}  // namespace

// After a failure, options may hold the arguments parsed before the wrong one, so callers should
// use it only when this returns true.
bool parseOptions(int argc, const char *const *argv, Options &options, std::string &error) {
  options = Options{};
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    std::string name = arg, value;
    bool hasValue = false;
    // Only arguments starting with two dashes are split, so "-h=1" stays whole and is reported as
    // unknown.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    if (name == "--headless" || name == "--help" || name == "-h" || name == "--version") {
      if (hasValue) {
        error = name + " takes no value";
        return false;
      }
      (name == "--headless" ? options.headless : name == "--version" ? options.version : options.help) = true;
      continue;
    }
    if (name != "--until" && name != "--snap" && name != "--script" && name != "--serial" && name != "--scale") {
      error = "unknown argument '" + arg + "'";
      return false;
    }
    if (!hasValue) {
      if (i + 1 >= argc) {
        error = name + " needs a value";
        return false;
      }
      // The next argument is taken as it is, even if it looks like an option: "--script
      // --headless" names a file "--headless".
      value = argv[++i];
    }
    if (name == "--until") {
      if (!parseSeconds(value, options.untilNs)) {
        error = "--until needs seconds of virtual time, not '" + value + "'";
        return false;
      }
      options.hasUntil = true;
    } else if (name == "--snap") {
      // The time ends at the first colon; the file name may hold further colons.
      size_t colon = value.find(':');
      Snapshot snap;
      // The missing colon is tested first, as the later tests rely on its position. "2:a:b.png"
      // gives 2 seconds and the file a:b.png; "2:" is refused for its empty name.
      if (colon == std::string::npos || !parseSeconds(value.substr(0, colon), snap.atNs) || colon + 1 == value.size()) {
        error = "--snap needs SECONDS:FILE.png, not '" + value + "'";
        return false;
      }
      snap.path = value.substr(colon + 1);
      options.snaps.push_back(snap);
    } else if (name == "--scale") {
      if (!parseScale(value, options.scale)) {
        error = "--scale needs a whole number 1 to " + std::to_string(kMaxScale) + ", not '" + value + "'";
        return false;
      }
    } else if (value.empty()) {
      // An empty path in Options means the option was not given, so "--serial=" has to be an
      // error.
      error = name + " needs a file name";
      return false;
    } else {
      (name == "--script" ? options.scriptPath : options.serialPath) = value;
    }
  }
  // Checked after the loop so that --snap and --until may come in either order. A snapshot due
  // exactly at the end time is accepted.
  if (options.hasUntil) {
    for (const Snapshot &snap : options.snaps) {
      if (snap.atNs > options.untilNs) {
        error = "the snapshot " + snap.path + " is due after --until and would never be taken";
        return false;
      }
    }
  }
  return true;
}

// The scale range and default are written out in the text, so they must be changed along with
// kMaxScale and Options::scale.
std::string usage(const std::string &program) {
  return "usage: " + program +
         " [--headless] [--until SECONDS] [--snap SECONDS:FILE.png]... [--script FILE]\n"
         "       [--serial FILE] [--scale N] [--help] [--version]\n"
         "Runs the program on the simulated board, in a window where a display is available.\n"
         "  --headless          no window, even where a display is available\n"
         "  --until SECONDS     exit with status 0 at this virtual time\n"
         "  --snap SECONDS:FILE write the LCD as a PNG at this virtual time (repeatable)\n"
         "  --script FILE       pen, key and serial events at virtual times, one a line:\n"
         "                        TIME pen X Y | TIME pen up | TIME key N down | TIME key N up\n"
         "                        | TIME key N tap | TIME serial \"TEXT\"   ('#' starts a comment)\n"
         "  --serial FILE       write everything sent on serial port 0 to FILE\n"
         "  --scale N           window pixels per LCD pixel, 1 to 8 (default 2)\n"
         "  --help              this text\n"
         "  --version           the version of Orvane the program runs on\n";
}

}  // namespace sim::frontend
