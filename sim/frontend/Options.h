// The simulator's command line, shared by the window and the headless runner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim::frontend {

struct Snapshot {
  uint64_t atNs = 0;
  std::string path;
};

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool hasUntil = false;
  uint64_t untilNs = 0;
  std::vector<Snapshot> snaps;   // in command-line order
  std::string scriptPath;
  std::string serialPath;
  int scale = 2;
};

// Accepts "--name value" and "--name=value". On failure `error` says which argument is wrong.
bool parseOptions(int argc, const char *const *argv, Options &options, std::string &error);

// The usage text printed by --help and after a wrong argument.
std::string usage(const std::string &program);

}  // namespace sim::frontend
