// The headless runner end to end, on a small scripted board program: two runs give the same
// PNGs and serial log byte for byte, the script's events reach the program at their times, and
// wrong input stops the run before it starts with a message naming the fault.
#include "RunnerTest.h"

#include <cstdio>

using namespace runnertest;

namespace {

int runProgram(const fs::path &dir, const std::string &args, std::string &err) {
  return runnertest::runProgram(ORVANE_SCRIPTED_PROGRAM, dir, args, err);
}

// The program's boxes: column 0..3 of row 0 for the keys, column 0 of row 2 for the pen.
int boxGrey(const std::vector<uint8_t> &pixels, int column, int row) {
  return pixels[(size_t)((35 + row * 60) * 320 + 35 + column * 60)];
}

// The lines of a serial log, without their line ends and blank lines.
std::vector<std::string> serialLines(const fs::path &path) {
  std::istringstream log(readFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

const char *const kScript =
    "# key 2 pressed, then a tap, then two bytes on the serial line\n"
    "0.35  key 2 down\n"
    "0.75  key 2 up\n"
    "1.0   pen 100 100\n"
    "1.5   pen up\n"
    "1.75  serial \"A\\x10\"\n";

}  // namespace

TEST(RunnerHeadless, TwoRunsAreIdenticalAndFollowTheScript) {
  const fs::path dir = workDir();
  writeFile(dir / "script.txt", kScript);
  for (const char *run : {"a", "b"}) {
    fs::create_directories(dir / run);
    std::string err;
    const std::string args = std::string("--headless --until 2 --script script.txt --serial ") + run +
                             "/serial.txt --snap 0.55:" + run + "/key.png --snap 1.3:" + run +
                             "/pen.png --snap 2:" + run + "/end.png";
    ASSERT_EQ(runProgram(dir, args, err), 0) << err;
  }
  for (const char *file : {"serial.txt", "key.png", "pen.png", "end.png"}) {
    const std::string a = readFile(dir / "a" / file), b = readFile(dir / "b" / file);
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_TRUE(a == b) << file << " differs between the two runs";
  }

  // The serial log reports the events in the script's order.
  EXPECT_EQ(serialLines(dir / "a" / "serial.txt"), (std::vector<std::string>{"scripted program", "key 2 down", "key 2 up", "pen down", "pen up",
                                             "rx 41", "rx 10"}));

  // What the LCD showed at each snapshot: the key box while key 2 was held, the pen box
  // during the tap, and the two received bytes as bars of their values' heights.
  struct Shot {
    const char *file;
    int key2, key1, pen;
  } shots[] = {{"key.png", 255, 0, 0}, {"pen.png", 0, 0, 255}, {"end.png", 0, 0, 0}};
  for (const Shot &s : shots) {
    int w = 0, h = 0;
    std::vector<uint8_t> px = readGreyPng(dir / "a" / s.file, w, h);
    ASSERT_EQ(px.size(), 320u * 240u) << s.file;
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    EXPECT_EQ(boxGrey(px, 1, 0), s.key2) << s.file;
    EXPECT_EQ(boxGrey(px, 0, 0), s.key1) << s.file;
    EXPECT_EQ(boxGrey(px, 0, 2), s.pen) << s.file;
  }
  int w = 0, h = 0;
  std::vector<uint8_t> end = readGreyPng(dir / "a" / "end.png", w, h);
  ASSERT_EQ(end.size(), 320u * 240u);
  auto barTop = [&](int bar) {
    int y = 239;
    while (y >= 0 && end[(size_t)(y * 320 + 201 + bar * 4)] == 255) y--;
    return y + 1;
  };
  EXPECT_EQ(barTop(0), 240 - 0x41);
  EXPECT_EQ(barTop(1), 240 - 0x10);
  EXPECT_EQ(barTop(2), 240);   // nothing more was received
}

TEST(RunnerHeadless, WrongInputStopsTheRunWithAMessage) {
  struct Case {
    const char *script;   // written to taps.txt; null for none
    const char *args;
    int status;
    const char *message;  // a line the program must print on stderr
  } cases[] = {
      {"0 key 1 down\n\n0.5 pen 12\n", "--headless --until 1 --script taps.txt",
       2, "scripted_program: taps.txt:3: pen needs a position X Y or 'up'"},
      {"# fine\n1 key 1 down\n0.5 key 1 up\n", "--headless --until 2 --script taps.txt",
       2, "scripted_program: taps.txt:3: time 0.5 is earlier than the event on line 2"},
      {nullptr, "--headless --until 1 --script missing.txt",
       2, "scripted_program: missing.txt: cannot read the script"},
      {nullptr, "--headless --until", 2, "scripted_program: --until needs a value"},
      {nullptr, "--headless --frames 3", 2, "scripted_program: unknown argument '--frames'"},
      {nullptr, "--headless --until 1 --serial nodir/serial.txt",
       2, "scripted_program: cannot write the serial log nodir/serial.txt"},
      {nullptr, "--headless --until 1 --snap 0.5:nodir/a.png",
       1, "scripted_program: cannot write the snapshot nodir/a.png"},
  };
  const fs::path dir = workDir();
  for (const Case &c : cases) {
    fs::remove(dir / "taps.txt");
    if (c.script) writeFile(dir / "taps.txt", c.script);
    std::string err;
    EXPECT_EQ(runProgram(dir, c.args, err), c.status) << c.args;
    std::istringstream in(err);
    bool found = false;
    for (std::string line; std::getline(in, line);) found = found || line == c.message;
    EXPECT_TRUE(found) << c.args << "\nstderr:\n" << err;
  }
}

// A display that is named but cannot be reached gives no window: SDL's fallback drivers show
// nothing, so the run says so and goes on headless, where its options still hold.
TEST(RunnerHeadless, DisplayThatCannotBeOpenedRunsHeadless) {
  const fs::path dir = workDir();
  const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char *name : names) {
    if (const char *v = std::getenv(name)) saved.emplace_back(name, v);
  }
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  ::setenv("DISPLAY", ":4093", 1);   // no server listens there
  // SDL's start-up leaves a buffer of the system's message-bus library behind, which the
  // sanitizer build's leak check would count against the program.
  const char *asan = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
  std::string err;
  const int status = runProgram(dir, "--until 0.3 --serial serial.txt --snap 0.3:end.png", err);
  for (const char *name : names) ::unsetenv(name);
  for (const auto &[name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(status, 0) << err;
  std::istringstream in(err);
  bool said = false;
  for (std::string line; std::getline(in, line);) said = said || line.rfind("scripted_program: running headless: ", 0) == 0;
  EXPECT_TRUE(said) << "stderr:\n" << err;
  EXPECT_EQ(readFile(dir / "serial.txt").rfind("scripted program", 0), 0u);
  int w = 0, h = 0;
  EXPECT_EQ(readGreyPng(dir / "end.png", w, h).size(), 320u * 240u);
}

// A tap is held until the program has read the keys once: GetKey, which looks every 100 ms,
// sees it exactly once, where a press and release a millisecond apart go unseen.
TEST(RunnerHeadless, ATapIsSeenOnceByAProgramThatLooksRarely) {
  const fs::path dir = workDir();
  struct Case {
    const char *script;
    std::vector<std::string> lines;
  } cases[] = {
      {"0.35 key 3 tap\n", {"scripted program", "key 3 down", "key 3 up"}},
      {"0.35 key 3 down\n0.351 key 3 up\n", {"scripted program"}},
  };
  for (const Case &c : cases) {
    writeFile(dir / "taps.txt", c.script);
    std::string err;
    ASSERT_EQ(runProgram(dir, "--headless --until 1 --script taps.txt --serial serial.txt", err), 0) << err;
    EXPECT_EQ(serialLines(dir / "serial.txt"), c.lines) << c.script;
  }
}
