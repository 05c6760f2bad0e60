#include "Runner.h"

#include "Board.h"
#include "Chip.h"
#include "LcdController.h"
#include "Schedule.h"
#include "Window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sim::frontend {

namespace {

// Exit status for a run that could not start or could not write what it was asked to.
constexpr int kUsageStatus = 2;
constexpr int kFailedStatus = 1;
// A script's tap lasts one look of GetKey at the keys: two reads of the port, the second after
// its debounce delay.
constexpr int kReadsPerLook = 2;

class Run : public ScheduleActions {
 public:
  std::string program;
  Schedule schedule;
  std::unique_ptr<Window> window;
  FILE *serialFile = nullptr;
  unsigned scriptKeys = 0;   // bit k-1 for key k
  unsigned boardKeys = 0;    // what the board was told last

  void apply(const ScriptEvent &event) override {
    switch (event.kind) {
      case ScriptEvent::Kind::Pen:
        sim::setPen(event.x, event.y);
        break;
      case ScriptEvent::Kind::PenUp:
        sim::penUp();
        break;
      case ScriptEvent::Kind::KeyDown:
        scriptKeys |= 1u << (event.key - 1);
        break;
      case ScriptEvent::Kind::KeyUp:
        scriptKeys &= ~(1u << (event.key - 1));
        break;
      case ScriptEvent::Kind::KeyTap:
        sim::tapKey(event.key, kReadsPerLook);
        return;   // the board lets the key go by itself
      case ScriptEvent::Kind::Serial:
        for (char c : event.text) sim::receive(0, c);
        break;
    }
    updateKeys();
  }

  bool snap(const std::string &path) override { return writePng(path, scanPanel(Chip::get())); }

  // A key is held while the script or the window holds it.
  void updateKeys() {
    unsigned keys = scriptKeys | (window ? window->heldKeys() : 0);
    for (int k = 1; k <= 4; k++) {
      unsigned bit = 1u << (k - 1);
      if ((keys ^ boardKeys) & bit) sim::setKey(k, keys & bit);
    }
    boardKeys = keys;
  }

  [[noreturn]] void finish(int status) {
    window.reset();
    bool ok = true;
    if (serialFile) {
      ok = !std::ferror(serialFile);
      ok = std::fclose(serialFile) == 0 && ok;   // closed even after a write error
      serialFile = nullptr;
    }
    std::fflush(stdout);
    if (!ok && status == 0) {
      std::fprintf(stderr, "%s: the serial log could not be written\n", program.c_str());
      status = kFailedStatus;
    }
    std::exit(status);
  }
};

// Ctrl-C in a headless run: the next time hook closes the files and exits as the signal would.
// A second signal, with time standing still, ends the program at once.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int sig) { stopSignal = sig; }

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void onSerial(char c, void *ctx) {
  Run &run = *static_cast<Run *>(ctx);
  if (run.serialFile) std::fputc(c, run.serialFile);
  // The terminal shows the line as it comes, the '+' of each touch tick included.
  if (!run.serialFile || run.window) {
    std::fputc(c, stdout);
    std::fflush(stdout);
  }
}

void onTime(uint64_t nowNs, void *ctx) {
  Run &run = *static_cast<Run *>(ctx);
  if (stopSignal) run.finish(128 + stopSignal);
  switch (run.schedule.advance(nowNs, run)) {
    case Schedule::Step::Failed:
      std::fprintf(stderr, "%s: %s\n", run.program.c_str(), run.schedule.error().c_str());
      run.finish(kFailedStatus);
    case Schedule::Step::Finished:
      run.finish(0);
    case Schedule::Step::Running:
      break;
  }
  if (run.window) {
    if (!run.window->pump(nowNs, run.scriptKeys)) run.finish(0);
    run.updateKeys();
  }
}

}  // namespace

int runSimulator(int argc, char **argv) {
  static Run run;
  run.program = argc > 0 && argv[0] ? argv[0] : "orvane";
  if (size_t slash = run.program.rfind('/'); slash != std::string::npos) run.program.erase(0, slash + 1);

  Options options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s: %s\n%s", run.program.c_str(), error.c_str(), usage(run.program).c_str());
    return kUsageStatus;
  }
  if (options.help) {
    std::fputs(usage(run.program).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s on Orvane %s\n", run.program.c_str(), ORVANE_VERSION);
    return 0;
  }
  std::vector<ScriptEvent> events;
  if (!options.scriptPath.empty() && !loadScript(options.scriptPath, events, error)) {
    std::fprintf(stderr, "%s: %s\n", run.program.c_str(), error.c_str());
    return kUsageStatus;
  }
  if (!options.serialPath.empty()) {
    run.serialFile = std::fopen(options.serialPath.c_str(), "wb");
    if (!run.serialFile) {
      std::fprintf(stderr, "%s: cannot write the serial log %s\n", run.program.c_str(), options.serialPath.c_str());
      return kUsageStatus;
    }
  }
  if (!options.headless) {
    std::string why;
    run.window = Window::open("Orvane: " + run.program, options.scale, why);
    if (!run.window) std::fprintf(stderr, "%s: running headless: %s\n", run.program.c_str(), why.c_str());
  }
  if (!run.window) catchStopSignals();   // the window turns Ctrl-C into closing it
  run.schedule = Schedule(std::move(events), options);
  setSerialSink(0, onSerial, &run);
  setTimeHook(onTime, &run);
  // Events at time 0 hold from the first instruction on: a key held at reset is seen by Main.
  onTime(sim::nowNs(), &run);
  sim::resetAndRunMain();
}

}  // namespace sim::frontend
