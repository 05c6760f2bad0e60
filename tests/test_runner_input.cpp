// The window's input without a window: key and pen edges queued in order and held until the
// program can see them, on the queue alone and against the board's own key polling; and the
// window's size on screens of every size.
#include "BoardTest.h"
#include "Input.h"
#include "Zoom.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sim::frontend;

namespace {

constexpr uint64_t kMs = 1'000'000;

}  // namespace

TEST(RunnerInput, ATapIsHeldUntilTheProgramHasLookedAtTheKeyPort) {
  InputQueue q;
  q.keyDown(2);
  q.keyUp(2);   // both arrived in one look at the window's events
  q.apply(0, 10);
  EXPECT_EQ(q.keys(), 2u) << "pressed";
  q.apply(300 * kMs, 10);
  EXPECT_EQ(q.keys(), 2u) << "still held: the program has not read the port";
  q.apply(301 * kMs, 11);
  EXPECT_EQ(q.keys(), 2u) << "one read may be the debounce read of a look that began before";
  q.apply(302 * kMs, 12);
  EXPECT_EQ(q.keys(), 0u) << "released after a whole look, two reads";
  // A key held while the program reads goes up when it is let go.
  q.keyDown(1);
  q.apply(400 * kMs, 20);
  q.apply(900 * kMs, 25);
  EXPECT_EQ(q.keys(), 1u);
  q.keyUp(1);
  q.apply(901 * kMs, 25);
  EXPECT_EQ(q.keys(), 0u);
  // A program that does not look at the keys for a second misses the tap, as on the board.
  q.keyDown(3);
  q.keyUp(3);
  q.apply(2000 * kMs, 30);
  q.apply(2000 * kMs + InputQueue::kMaxTapWaitNs - 1, 30);
  EXPECT_EQ(q.keys(), 4u);
  q.apply(2000 * kMs + InputQueue::kMaxTapWaitNs, 30);
  EXPECT_EQ(q.keys(), 0u);
}

TEST(RunnerInput, TwoQuickTapsComeOneAfterTheOther) {
  InputQueue q;
  q.keyDown(1);
  q.keyUp(1);
  q.keyDown(3);
  q.keyUp(3);
  std::vector<unsigned> seen;
  uint64_t reads = 0;
  for (int i = 0; i < 4; i++) {
    q.apply((uint64_t)i * kMs, reads);
    seen.push_back(q.keys());
    reads += InputQueue::kReadsPerKeyLook;   // the program looks at the keys between two hook calls
  }
  EXPECT_EQ(seen, (std::vector<unsigned>{1u, 4u, 0u, 0u})) << "never both keys at once";
}

TEST(RunnerInput, KeyboardAndButtonHoldTheSameKey) {
  InputQueue q;
  q.keyDown(4);   // the keyboard
  q.keyDown(4);   // and the button
  q.keyUp(4);     // the keyboard lets go
  q.apply(0, 0);
  q.apply(kMs, 2);
  EXPECT_EQ(q.keys(), 8u) << "the button still holds it";
  q.keyUp(4);
  q.apply(2 * kMs, 2);
  EXPECT_EQ(q.keys(), 0u);
}

TEST(RunnerInput, APenClickTouchesForTwoSamplesAndMovesInOrder) {
  InputQueue q;
  q.penAt(10, 20);
  q.penAt(11, 21);
  q.penLift();
  q.penAt(50, 60);   // a second click behind the first
  q.penLift();
  q.apply(1000 * kMs, 0);
  EXPECT_TRUE(q.penDown());
  EXPECT_EQ(q.penX(), 11);
  EXPECT_EQ(q.penY(), 21);
  q.apply(1000 * kMs + InputQueue::kMinPenContactNs - 1, 0);
  EXPECT_TRUE(q.penDown()) << "shorter than two touch samples";
  q.apply(1000 * kMs + InputQueue::kMinPenContactNs, 0);
  EXPECT_TRUE(q.penDown()) << "lifted and put down again at once";
  EXPECT_EQ(q.penX(), 50);
  q.apply(1000 * kMs + 2 * InputQueue::kMinPenContactNs, 0);
  EXPECT_FALSE(q.penDown());
  static_assert(InputQueue::kMinPenContactNs > 2 * 80 * kMs, "two samples of the 80 ms touch timer");
}

// The board's key wait samples the port every Delay(1000), 100 ms at 40 MHz, and does not wait
// for the release. A tap arriving at any moment of that cycle is seen exactly once; a key held
// for half a second is seen again on every sample, as on the board.
namespace {

struct TapFeeder {
  std::vector<std::pair<uint64_t, uint64_t>> taps;   // press and release, virtual ns
  size_t next = 0;
  InputQueue queue;
  unsigned boardKeys = 0;

  static void hook(uint64_t now, void *ctx) {
    TapFeeder &f = *static_cast<TapFeeder *>(ctx);
    // Both edges of a short tap arrive together, as from one look at the window's events.
    for (; f.next < f.taps.size() && f.taps[f.next].first <= now; f.next++) {
      f.queue.keyDown(1);
      if (f.taps[f.next].second - f.taps[f.next].first < 50 * kMs) f.queue.keyUp(1);
    }
    for (const auto &t : f.taps) {
      if (t.second - t.first >= 50 * kMs && t.second <= now && t.second + kMs > now) f.queue.keyUp(1);
    }
    f.queue.apply(now, sim::keyPortReads());
    if (f.queue.keys() != f.boardKeys) sim::setKey(1, f.queue.keys() & 1);
    f.boardKeys = f.queue.keys();
  }
};

int KeyPressesSeenUntil(uint64_t endNs) {
  int seen = 0;
  while (sim::nowNs() < endNs) {
    if (GetKey() != 0xFF) seen++;
  }
  return seen;
}

}  // namespace

TEST_F(BoardTest, EveryTapIsSeenOnceWhereverItFallsInTheKeyWait) {
  Port_Init();
  TapFeeder feeder;
  const uint64_t start = 200 * kMs;
  int taps = 0;
  for (uint64_t phase = 0; phase < 110 * kMs; phase += 7 * kMs, taps++) {
    const uint64_t at = start + (uint64_t)taps * 400 * kMs + phase;
    feeder.taps.push_back({at, at + 20 * kMs});
  }
  sim::setTimeHook(TapFeeder::hook, &feeder);
  EXPECT_EQ(KeyPressesSeenUntil(start + (uint64_t)taps * 400 * kMs + 200 * kMs), taps);
}

TEST_F(BoardTest, AHeldKeyIsSeenOnEverySampleAsOnTheBoard) {
  Port_Init();
  TapFeeder feeder;
  feeder.taps.push_back({200 * kMs, 700 * kMs});
  sim::setTimeHook(TapFeeder::hook, &feeder);
  const int seen = KeyPressesSeenUntil(1000 * kMs);
  EXPECT_GE(seen, 4);
  EXPECT_LE(seen, 6);
}

TEST(RunnerZoom, TheWindowNeverStartsLargerThanTheScreen) {
  struct Case {
    int scale, screenW, screenH;
    WindowSize want;
  } cases[] = {
      {2, 1920, 1032, {640, 544}},   // as asked
      {4, 1920, 1032, {960, 816}},    // 4 would be 1088 high
      {4, 1280, 700, {640, 544}},    // 3 would be 816 high
      {8, 1024, 560, {640, 544}},
      {2, 639, 600, {320, 272}},
      {2, 300, 500, {300, 255}},     // not even one: the board's shape, scaled down
      {2, 800, 200, {235, 200}},
      {3, 0, 0, {960, 816}},         // an unknown screen: as asked
  };
  for (const Case &c : cases) {
    const WindowSize got = fitWindow(320, 272, c.scale, c.screenW, c.screenH);
    EXPECT_EQ(got.w, c.want.w) << c.scale << " on " << c.screenW << "x" << c.screenH;
    EXPECT_EQ(got.h, c.want.h) << c.scale << " on " << c.screenW << "x" << c.screenH;
    if (c.screenW > 0) {
      EXPECT_LE(got.w, c.screenW);
      EXPECT_LE(got.h, c.screenH);
    }
  }
}
