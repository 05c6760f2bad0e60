// The simulator's front-end inputs: script events with their times and line numbers, script
// errors with the line that is wrong, the command line, and the order in which a run applies
// events, takes snapshots and stops.
#include "Options.h"
#include "Schedule.h"
#include "Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sim::frontend;

namespace {

// An event as one line of text, so that a whole parse compares at once.
std::string describe(const ScriptEvent &e) {
  // The time is printed as raw nanoseconds, not rounded seconds, so an error of one nanosecond
  // already makes the compared strings differ.
  std::string s = std::to_string(e.atNs) + "ns line " + std::to_string(e.line) + ": ";
  switch (e.kind) {
    case ScriptEvent::Kind::Pen: return s + "pen " + std::to_string(e.x) + "," + std::to_string(e.y);
    case ScriptEvent::Kind::PenUp: return s + "pen up";
    case ScriptEvent::Kind::KeyDown: return s + "key " + std::to_string(e.key) + " down";
    case ScriptEvent::Kind::KeyUp: return s + "key " + std::to_string(e.key) + " up";
    case ScriptEvent::Kind::KeyTap: return s + "key " + std::to_string(e.key) + " tap";
    // The text is written as decimal byte values, so a carriage return shows as 13 instead of
    // breaking the line. Reading each char as unsigned keeps bytes above 127 from printing as
    // negative numbers.
    case ScriptEvent::Kind::Serial: {
      s += "serial";
      for (unsigned char c : e.text) s += " " + std::to_string(c);
      return s;
    }
  }
  // Reached only by a kind that has no case above. It gives the function a result on that path
  // too, and the "?" makes the comparison fail visibly.
  return s + "?";
}

// Keeps the order of the events, so comparing the result also checks the order in which the parser
// delivered them.
std::vector<std::string> describeAll(const std::vector<ScriptEvent> &events) {
  std::vector<std::string> out;
  for (const ScriptEvent &e : events) out.push_back(describe(e));
  return out;
}

}  // namespace

// The table pins both ends of the accepted range: 1000000 seconds, which is 10^15 ns, is taken and
// 1000001 is refused. A digit is needed on at least one side of the point, so ".5" and "3." pass
// and "." does not. Signs, exponents, a decimal comma and a leading blank are refused.
TEST(RunnerScript, SecondsAreExactDecimalNanoseconds) {
  struct Case {
    const char *text;
    bool ok;
    uint64_t ns;
  } cases[] = {
      {"0", true, 0},
      {"2", true, 2'000'000'000},
      {"0.25", true, 250'000'000},
      {".5", true, 500'000'000},
      {"3.", true, 3'000'000'000},
      {"0.1", true, 100'000'000},   // no binary rounding: exactly a tenth
      {"1.000000001", true, 1'000'000'001},
      {"1.0000000019", true, 1'000'000'001},   // below a nanosecond is dropped
      {"1000000", true, 1'000'000ull * 1'000'000'000ull},
      {"1000001", false, 0},
      {"", false, 0},
      {".", false, 0},
      {"-1", false, 0},
      {"+1", false, 0},
      {"1e3", false, 0},
      {"1,5", false, 0},
      {"1.2.3", false, 0},
      {" 1", false, 0},
  };
  for (const Case &c : cases) {
    // Starts at a value that no row expects, so a parse that reports success without storing a
    // result is caught.
    uint64_t ns = 12345;
    EXPECT_EQ(parseSeconds(c.text, ns), c.ok) << c.text;
    // A refused text promises nothing about the output value, so the 0 in those rows is only a
    // filler.
    if (c.ok) {
      EXPECT_EQ(ns, c.ns) << c.text;
    }
  }
}

TEST(RunnerScript, ParsesEveryEventWithItsTimeAndLine) {
  const std::string text =
      "# a tap, a key press and a typed line\n"
      "\n"
      "0     key 2 down\n"
      "0.5   pen 0 0      # top left corner\n"
      "  0.5 pen 319 239\n"
      "1.25\tpen up\n"
      "1.25  key 2 up\r\n"
      "2     serial \"1F\\r\"\n"
      "2     serial \"a #\\\"b\\\\ \\x41\\n\\t\"  # a comment after the text\n"
      "3     key 4 down\n"
      "3.5   key 3 tap\n";
  std::vector<ScriptEvent> events;
  std::string error;
  // Stops the test here on failure, with the parser's message, since comparing the events would
  // then say nothing useful. The name "taps" stands for the script in messages; no file of that
  // name is read.
  ASSERT_TRUE(parseScript(text, "taps", events, error)) << error;
  EXPECT_EQ(describeAll(events), (std::vector<std::string>{
                                     "0ns line 3: key 2 down",
                                     "500000000ns line 4: pen 0,0",
                                     "500000000ns line 5: pen 319,239",
                                     "1250000000ns line 6: pen up",
                                     "1250000000ns line 7: key 2 up",
                                     "2000000000ns line 8: serial 49 70 13",
                                     "2000000000ns line 9: serial 97 32 35 34 98 92 32 65 10 9",
                                     "3000000000ns line 10: key 4 down",
                                     "3500000000ns line 11: key 3 tap",
                                 }));
}

// Messages are compared whole, so changing the wording, the quoting of the offending word or the
// "name:line:" prefix means changing this table too.
TEST(RunnerScript, ABadLineIsReportedWithItsNumber) {
  struct Case {
    const char *line;   // the script's third line, after two good ones
    const char *error;
  } cases[] = {
      {"abc pen 1 2", "taps:3: expected a time in seconds, found 'abc'"},
      {"-1 pen 1 2", "taps:3: expected a time in seconds, found '-1'"},
      {"\"1\" pen 1 2", "taps:3: expected a time in seconds, found a quoted text"},
      {"5", "taps:3: the time has no event after it"},
      {"5 # nothing", "taps:3: the time has no event after it"},
      {"5 tap 1 2", "taps:3: unknown event 'tap' (expected pen, key or serial)"},
      {"5 Pen 1 2", "taps:3: unknown event 'Pen' (expected pen, key or serial)"},
      {"5 pen", "taps:3: pen needs a position X Y or 'up'"},
      {"5 pen 10", "taps:3: pen needs a position X Y or 'up'"},
      {"5 pen x 10", "taps:3: pen needs a position X Y or 'up'"},
      {"5 pen down", "taps:3: pen needs a position X Y or 'up'"},
      {"5 pen 320 0", "taps:3: pen position 320,0 is off the 320x240 screen"},
      {"5 pen 0 240", "taps:3: pen position 0,240 is off the 320x240 screen"},
      {"5 pen -1 5", "taps:3: pen position -1,5 is off the 320x240 screen"},
      {"5 pen 1 2 3", "taps:3: unexpected '3' after the event"},
      {"5 pen up now", "taps:3: unexpected 'now' after the event"},
      {"5 key 0 down", "taps:3: key needs a key number 1 to 4"},
      {"5 key 5 down", "taps:3: key needs a key number 1 to 4"},
      {"5 key down", "taps:3: key needs a key number 1 to 4"},
      {"5 key 1", "taps:3: key 1 needs 'down', 'up' or 'tap'"},
      {"5 key 1 pressed", "taps:3: key 1 needs 'down', 'up' or 'tap'"},
      {"5 key 1 up up", "taps:3: unexpected 'up' after the event"},
      {"5 serial abc", "taps:3: serial needs a text in double quotes"},
      {"5 serial \"abc", "taps:3: the text has no closing '\"'"},
      {"5 serial \"a\\qb\"", "taps:3: unknown escape '\\q'"},
      {"5 serial \"\\x4\"", "taps:3: \\x needs two hexadecimal digits"},
      {"5 serial \"a\" \"b\"", "taps:3: unexpected a quoted text after the event"},
      {"0.5 key 1 up", "taps:3: time 0.5 is earlier than the event on line 2"},
  };
  for (const Case &c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    // The good line before the bad one is at 1 second, which is what makes the row with 0.5 run
    // backwards in time. The good line after it must not hide the error or let the parse succeed.
    const std::string text = std::string("0 key 1 down\n1 pen 5 5\n") + c.line + "\n9 pen up\n";
    EXPECT_FALSE(parseScript(text, "taps", events, error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
    // The two good lines before the error must not be left in the output: a script is taken whole
    // or not at all.
    EXPECT_TRUE(events.empty()) << c.line;
  }
}

// The message carries the path but no line number, because no line was ever read.
TEST(RunnerScript, AMissingScriptFileIsAnError) {
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_FALSE(loadScript("/nonexistent/taps.txt", events, error));
  EXPECT_EQ(error, "/nonexistent/taps.txt: cannot read the script");
}

// Values may follow an option as the next argument or after "=". A snapshot's time ends at the
// first colon, so "0.5:dir/b:c.png" gives the path dir/b:c.png. Snapshots stay in the order given
// here, 1 s before 0.5 s; a snapshot due exactly at the --until time is accepted, one due later is
// refused.
TEST(RunnerOptions, CommandLines) {
  struct Case {
    std::vector<const char *> args;
    const char *error;   // empty when the line is good
    const char *expect;  // the options read, as text
  } cases[] = {
      {{}, "", "window until=- scale=2 script= serial= snaps:"},
      {{"--headless", "--until", "2.5", "--snap", "1:a.png", "--snap=0.5:dir/b:c.png", "--script", "s.txt",
        "--serial=log.txt", "--scale", "3"},
       "",
       "headless until=2500000000 scale=3 script=s.txt serial=log.txt snaps: 1000000000:a.png 500000000:dir/b:c.png"},
      {{"--until=1", "--snap", "1:last.png"}, "", "window until=1000000000 scale=2 script= serial= snaps: 1000000000:last.png"},
      {{"--bogus"}, "unknown argument '--bogus'", ""},
      {{"extra"}, "unknown argument 'extra'", ""},
      {{"--until"}, "--until needs a value", ""},
      {{"--until", "soon"}, "--until needs seconds of virtual time, not 'soon'", ""},
      {{"--snap", "a.png"}, "--snap needs SECONDS:FILE.png, not 'a.png'", ""},
      {{"--snap", "1:"}, "--snap needs SECONDS:FILE.png, not '1:'", ""},
      {{"--snap", "x:a.png"}, "--snap needs SECONDS:FILE.png, not 'x:a.png'", ""},
      {{"--until", "1", "--snap", "1.5:late.png"}, "the snapshot late.png is due after --until and would never be taken", ""},
      {{"--scale", "0"}, "--scale needs a whole number 1 to 8, not '0'", ""},
      {{"--scale", "9"}, "--scale needs a whole number 1 to 8, not '9'", ""},
      {{"--scale=2x"}, "--scale needs a whole number 1 to 8, not '2x'", ""},
      {{"--script="}, "--script needs a file name", ""},
      {{"--headless=yes"}, "--headless takes no value", ""},
      {{"--version=1"}, "--version takes no value", ""},
  };
  for (const Case &c : cases) {
    // The first entry stands for the program name, which the parser has to skip. No null pointer
    // follows the last argument as it would in main, so a missing value, as in a lone "--until",
    // has to be noticed from the count.
    std::vector<const char *> argv{"prog"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Options o;
    std::string error;
    const bool ok = parseOptions((int)argv.size(), argv.data(), o, error);
    // An empty error text in the row means that the line must be accepted.
    EXPECT_EQ(ok, *c.error == 0) << c.error;
    if (!ok) {
      EXPECT_EQ(error, c.error);
      continue;
    }
    // The end time is read only when hasUntil is set; otherwise "-" stands for it. The row with no
    // arguments thereby pins the defaults: a window, scale 2, no end, no files.
    std::string got = std::string(o.headless ? "headless" : "window") + " until=" +
                      (o.hasUntil ? std::to_string(o.untilNs) : "-") + " scale=" + std::to_string(o.scale) +
                      " script=" + o.scriptPath + " serial=" + o.serialPath + " snaps:";
    for (const Snapshot &s : o.snaps) got += " " + std::to_string(s.atNs) + ":" + s.path;
    EXPECT_EQ(got, c.expect);
  }
}

namespace {

// Keeps what the schedule asked for, in order, and fails the snapshots it is told to.
class Recorder : public ScheduleActions {
 public:
  // Snapshots and events share one log, so their order relative to each other can be checked.
  std::vector<std::string> log;
  // The path whose snapshot is to fail. Left empty, it matches none of the named snapshots and all
  // of them succeed.
  std::string failing;
  // The callbacks are not told the time, so a test sets this before each advance if the log is to
  // show it.
  uint64_t now = 0;
  void apply(const ScriptEvent &e) override { log.push_back("@" + std::to_string(now) + " " + describe(e)); }
  bool snap(const std::string &path) override {
    // Logged before the result is decided, so a failed attempt appears in the log as well.
    log.push_back("@" + std::to_string(now) + " snap " + path);
    return path != failing;
  }
};

}  // namespace

// One advance handles everything that has come due since the last one. At 1.2 s both events of
// second 1 are applied first, then both snapshots of second 1, so the pictures show the state
// after the events.
TEST(RunnerSchedule, AppliesDueEventsThenSnapshotsThenStops) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(parseScript("0 key 1 down\n1 pen 10 20\n1 pen up\n2.5 key 1 up\n", "s", events, error)) << error;
  Options options;
  options.hasUntil = true;
  options.untilNs = 3'000'000'000;
  // Listed out of time order on purpose: the schedule has to take them by time, and the two due at
  // 1 s in the order given, b.png before b2.png.
  options.snaps = {{3'000'000'000, "c.png"}, {1'000'000'000, "b.png"}, {1'000'000'000, "b2.png"}, {0, "a.png"}};
  Schedule schedule(events, options);
  Recorder rec;
  // The hook's times: events and snapshots are due at the first time at or after theirs.
  struct Step {
    uint64_t now;
    Schedule::Step expect;
  } steps[] = {
      {0, Schedule::Step::Running},
      {999'999'999, Schedule::Step::Running},
      {1'200'000'000, Schedule::Step::Running},
      {2'999'999'999, Schedule::Step::Running},
      {3'000'000'000, Schedule::Step::Finished},
  };
  for (const Step &s : steps) {
    // Must be set before advance, which calls back into the recorder while it runs.
    rec.now = s.now;
    EXPECT_EQ(schedule.advance(s.now, rec), s.expect) << s.now;
  }
  // The number after "@" is the time of the advance; an event's own time follows it. The event due
  // at 2.5 s is therefore logged at 2999999999, the first step past it. c.png is due at the very
  // time the run ends and is still taken before Finished is returned.
  EXPECT_EQ(rec.log, (std::vector<std::string>{
                         "@0 0ns line 1: key 1 down",
                         "@0 snap a.png",
                         "@1200000000 1000000000ns line 2: pen 10,20",
                         "@1200000000 1000000000ns line 3: pen up",
                         "@1200000000 snap b.png",
                         "@1200000000 snap b2.png",
                         "@2999999999 2500000000ns line 4: key 1 up",
                         "@3000000000 snap c.png",
                     }));
}

// With no end time, 5 s would still be Running, so the Failed result can only come from the
// snapshot.
TEST(RunnerSchedule, WithoutUntilItRunsOnAndAFailedSnapshotStopsIt) {
  Options options;
  options.snaps = {{1'000'000'000, "ok.png"}, {2'000'000'000, "/nonexistent/bad.png"}};
  Schedule schedule({}, options);
  Recorder rec;
  rec.failing = "/nonexistent/bad.png";
  EXPECT_EQ(schedule.advance(1'500'000'000, rec), Schedule::Step::Running);
  // The error text stays empty as long as nothing has failed.
  EXPECT_EQ(schedule.error(), "");
  EXPECT_EQ(schedule.advance(5'000'000'000, rec), Schedule::Step::Failed);
  EXPECT_EQ(schedule.error(), "cannot write the snapshot /nonexistent/bad.png");
  // Both entries say "@0" because this test never sets the recorder's time. ok.png appears once:
  // the second advance does not take it again.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"@0 snap ok.png", "@0 snap /nonexistent/bad.png"}));
}
