// The window's input as the board gets it, kept apart from SDL so that it can be tested: key
// and pen edges in the order they happened, each held long enough for the program to see it.
#pragma once

#include <cstdint>
#include <deque>

namespace sim::frontend {

// Events are read from the window a few times a frame, so a quick tap arrives as a press and
// its release together; handed to the board as they come, the program would never see it.
// The queue lets edges through one at a time:
// - a key's release waits until the program has read the key port twice since the press: one
//   whole look of GetKey, which samples the port, waits its 100 ms debounce and reads it once
//   more (a press that comes during the debounce is met first by that unused second read). A
//   fixed hold of more than a look would be seen twice, and one below it missed. It waits for
//   at most kMaxTapWaitNs: a program that does not look at the keys for that long would miss
//   the tap on the board too. A key held longer is released when the user lets go, as on the
//   board;
// - the pen's lift waits until it has touched for kMinPenContactNs, so that the touch driver
//   takes at least two samples of it;
// - edges behind a waiting one wait too, so that two quick taps never overlap.
class InputQueue {
 public:
  static constexpr uint64_t kMinPenContactNs = 200'000'000;   // two 80 ms touch samples and a margin
  static constexpr uint64_t kMaxTapWaitNs = 1'000'000'000;
  static constexpr uint64_t kReadsPerKeyLook = 2;   // GetKey's sample and its debounce read

  // A board key (1..4) pressed or released in the window; the keyboard and the on-screen
  // buttons may both hold a key, which goes up when both have let go.
  void keyDown(int key) { keyEdges_.push_back({key, true}); }
  void keyUp(int key) { keyEdges_.push_back({key, false}); }
  // The pen in LCD pixels: down (or moved while down) and lifted.
  void penAt(int x, int y) { penEdges_.push_back({PenEdge::At, x, y}); }
  void penLift() { penEdges_.push_back({PenEdge::Lift, 0, 0}); }

  // Lets through the edges due at virtual time nowNs, given how often the program has read the
  // key port so far.
  void apply(uint64_t nowNs, uint64_t keyPortReads);

  unsigned keys() const { return keys_; }   // what the board holds: bit k-1 for key k
  bool penDown() const { return penDown_; }
  int penX() const { return penX_; }
  int penY() const { return penY_; }

 private:
  struct KeyEdge {
    int key;
    bool down;
  };
  struct PenEdge {
    enum Kind { At, Lift } kind;
    int x, y;
  };
  void applyKeys(uint64_t nowNs, uint64_t keyPortReads);
  void applyPen(uint64_t nowNs);

  std::deque<KeyEdge> keyEdges_;
  std::deque<PenEdge> penEdges_;
  unsigned keys_ = 0;
  int holders_[4] = {};            // keyboard and button holds per key
  uint64_t readsAtPress_[4] = {};  // the program's key port reads when the key went down
  uint64_t pressNs_[4] = {};
  bool penDown_ = false;
  int penX_ = 0, penY_ = 0;
  uint64_t penDownNs_ = 0;
};

}  // namespace sim::frontend
