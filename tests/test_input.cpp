// Input stores: the touch filter's one-sample delay, the key buffer and the pending key
// message, board keys through the execution step, and the PS/2 packet decoder.
#include "WmTest.h"

#include "44blib.h"
#include "Board.h"

#include <climits>
#include <vector>

using namespace wmtest;

namespace {

struct State {
  int x, y, Pressed;
  bool operator==(const State &o) const { return x == o.x && y == o.y && Pressed == o.Pressed; }
};
std::ostream &operator<<(std::ostream &os, const State &s) {
  return os << "(" << s.x << "," << s.y << (s.Pressed ? ",pressed)" : ",released)");
}

constexpr State kNothing = {-7, -7, 0};   // a pointer state no store writes

void setPointer(State s) {
  GUI_HID_STATE h = {s.x, s.y, (U8)s.Pressed};
  GUI_HID_StoreState(&h);
}

State pointer() {
  GUI_HID_STATE h;
  GUI_HID_GetState(&h);
  return {h.x, h.y, h.Pressed};
}

// What one touch sample publishes as pointer state; kNothing when it publishes nothing.
State publishedBy(int x, int y) {
  setPointer(kNothing);
  GUI_TOUCH_StoreState(x, y);
  return pointer();
}

// Key messages a window received, as (key, pressed count).
std::vector<std::pair<int, int>> keys;
void _cbKeys(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_KEY) {
    const WM_KEY_INFO *p = (const WM_KEY_INFO *)pMsg->Data.p;
    keys.push_back({p->Key, p->PressedCnt});
    return;   // consumed
  }
  WM_DefaultProc(pMsg);
}

class InputTest : public WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    GUI_TOUCH_StoreState(-1, -1);   // the filter's previous sample: pen up
    setPointer({0, 0, 0});
    WM_HandleHID();
    GUI_ClearKeyBuffer();
    while (GUI_PollKeyMsg()) {
    }
    keys.clear();
    Port_Init();
  }
  void TearDown() override {
    WM__hWinFocus = 0;
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    GUI_Exec1();   // lets the execution step see the keys go
    WmTest::TearDown();
  }
};

}  // namespace

TEST_F(InputTest, TouchFilterPublishesThePreviousSampleOnChange) {
  struct Case {
    std::vector<std::pair<int, int>> samples;
    std::vector<State> published;
  };
  constexpr State kUp = {-1, -1, 0};
  // Every case starts after a pen-up sample, so its first sample publishes the released
  // (-1, -1): the state it publishes is the previous sample, and the samples differ.
  const Case Cases[] = {
      // the second sample would be the first pressed state, but it equals the previous one
      {{{100, 50}, {100, 50}, {-1, -1}}, {kUp, kNothing, {100, 50, 0}}},
      {{{100, 50}, {101, 50}, {-1, -1}}, {kUp, {100, 50, 1}, {101, 50, 0}}},
      // a touch counts from its second sample; the release comes where the pen last was
      {{{10, 20}, {11, 20}, {12, 21}, {-1, -1}, {-1, -1}}, {kUp, {10, 20, 1}, {11, 20, 1}, {12, 21, 0}, kNothing}},
  };
  for (const Case &c : Cases) {
    std::vector<State> got;
    for (auto [x, y] : c.samples) got.push_back(publishedBy(x, y));
    EXPECT_EQ(got, c.published);
  }
  // The touch store keeps what the filter worked out, published or not.
  GUI_TOUCH_StoreState(100, 50);
  GUI_HID_STATE t;
  EXPECT_EQ(GUI_TOUCH_GetState(&t), 0);
  GUI_TOUCH_StoreState(100, 50);
  EXPECT_EQ(GUI_TOUCH_GetState(&t), 1);
  EXPECT_EQ((State{t.x, t.y, t.Pressed}), (State{100, 50, 1}));
  GUI_TOUCH_StoreState(-1, -1);
}

TEST_F(InputTest, KeyBufferKeepsTheFirstKeyAndMessagesTheLast) {
  GUI_StoreKey(5);
  GUI_StoreKey(6);
  EXPECT_EQ(GUI_GetKey(), 5);
  EXPECT_EQ(GUI_GetKey(), 0);

  // No focused window: a pressed message ends in the buffer, a released one does not.
  GUI_StoreKeyMsg('a', 1);
  GUI_StoreKeyMsg('b', 1);   // replaces the pending one
  EXPECT_EQ(GUI_PollKeyMsg(), 1);
  EXPECT_EQ(GUI_PollKeyMsg(), 0);
  EXPECT_EQ(GUI_GetKey(), 'b');
  GUI_StoreKeyMsg('c', 0);
  EXPECT_EQ(GUI_PollKeyMsg(), 1);
  EXPECT_EQ(GUI_GetKey(), 0);

  // A focused window that passes keys on: they climb to the desktop, which keeps released ones.
  WM_HWIN h = makeWin(0, 0, 10, 10, 0, WM_CF_SHOW, 1);
  WM_HWIN child = makeWin(0, 0, 5, 5, h, WM_CF_SHOW, 2);
  WM__hWinFocus = child;
  GUI_SendKeyMsg('d', 1);
  EXPECT_EQ(GUI_GetKey(), 0);
  GUI_SendKeyMsg('e', 0);
  EXPECT_EQ(GUI_GetKey(), 'e');
  EXPECT_EQ(WM_OnKey('f', 0), 1);
  EXPECT_EQ(GUI_GetKey(), 'f');
  WM__hWinFocus = 0;
  EXPECT_EQ(WM_OnKey('g', 0), 0) << "no focused window";
  GUI_SendKeyMsg('h', 1);   // no focus: kept as the pending message
  EXPECT_EQ(GUI_GetKey(), 0);
  EXPECT_EQ(GUI_PollKeyMsg(), 1);
  EXPECT_EQ(GUI_GetKey(), 'h');
}

TEST_F(InputTest, BoardKeysBecomeKeyMessagesThroughTheExecutionStep) {
  WM_HWIN h = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, _cbKeys, 0);
  WM__hWinFocus = h;
  const int Codes[] = {GUI_KEY_LEFT, GUI_KEY_RIGHT, GUI_KEY_TAB, GUI_KEY_ENTER};
  for (int k = 1; k <= 4; k++) {
    keys.clear();
    sim::setKey(k, true);
    GUI_Exec1();
    GUI_Exec1();   // a held key repeats its message
    sim::setKey(k, false);
    EXPECT_EQ(GUI_Exec(), 1) << "the release goes out";
    EXPECT_EQ(GUI_Exec(), 0) << "nothing left to do once the key is up";
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{Codes[k - 1], 1}, {Codes[k - 1], 1}, {Codes[k - 1], 0}})) << k;
  }
  sim::setKey(1, true);
  sim::setKey(2, true);   // two keys at once are no key
  keys.clear();
  GUI_Exec1();
  EXPECT_TRUE(keys.empty());
  WM_DeleteWindow(h);
}

// A key in the buffer survives execution steps without board keys (a button's identifier
// waits there for GUI_WaitKey); the release of a board key that was down empties it.
TEST_F(InputTest, KeyBufferIsEmptiedOnlyWhenABoardKeyIsReleased) {
  GUI_StoreKey(42);
  GUI_Exec();
  GUI_Exec1();
  EXPECT_EQ(GUI_WaitKey(), 42);

  sim::setKey(3, true);
  GUI_Exec1();   // no focused window: the held key's message ends in the buffer
  GUI_StoreKey(43);
  EXPECT_EQ(GUI_GetKey(), GUI_KEY_TAB);
  GUI_Exec1();
  sim::setKey(3, false);
  GUI_Exec1();
  EXPECT_EQ(GUI_GetKey(), 0) << "emptied when the key went up";

  // A focused window that takes key presses but passes releases on (an edit field): the board
  // key's release climbs to the desktop, so GUI_WaitKey sees the board's Enter.
  WM_HWIN h = makeWin(0, 0, 10, 10, 0, WM_CF_SHOW, 1);
  WM__hWinFocus = h;
  sim::setKey(4, true);
  GUI_Exec1();
  GUI_Exec1();
  EXPECT_EQ(GUI_GetKey(), 0) << "presses do not reach the buffer through a focused window";
  sim::setKey(4, false);
  EXPECT_EQ(GUI_WaitKey(), GUI_KEY_ENTER);
}

TEST_F(InputTest, Ps2PacketsMoveThePointerWithinTheScreen) {
  GUI_MOUSE_DRIVER_PS2_Init();
  struct Case {
    std::vector<U8> bytes;
    State after;
  };
  // From (0, 0); every case continues from the one before.
  const Case Cases[] = {
      {{0x29, 0x05, 0xFB}, {5, 5, 1}},          // right 5, down 5, left button
      {{0x00, 0x08, 0x00, 0x05}, {5, 0, 0}},    // a stray byte ignored; up 5 stops at row 0
      {{0x18, 0x80, 0x00}, {0, 0, 0}},          // left 128 stops at column 0
      {{0x08, 0xFF, 0x00, 0x08, 0xFF, 0x00}, {319, 0, 0}},   // right 255 twice stops at 319
      {{0x2A, 0x00, 0x01}, {319, 239, 2}},     // down 255 stops at row 239, right button
  };
  GUI_HID_STATE zero = {0, 0, 0};
  GUI_MOUSE_StoreState(&zero);
  for (const Case &c : Cases) {
    for (U8 b : c.bytes) GUI_MOUSE_DRIVER_PS2_OnRx(b);
    EXPECT_EQ(pointer(), c.after);
  }
  // Moving back to (0, 0) released, so that the next test's pointer starts there.
  for (U8 b : {0x18, 0x01, 0x00, 0x18, 0x40, 0x00, 0x08, 0x00, 0xFF}) GUI_MOUSE_DRIVER_PS2_OnRx(b);
  EXPECT_EQ(pointer(), (State{0, 0, 0}));
}

// Key codes outside the table and odd pressed counts are carried as they are: a focused window
// gets them, without one a pressed message ends in the buffer; nothing else happens.
TEST_F(InputTest, HarmlessKeyInput) {
  WM_HWIN h = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, _cbKeys, 0);
  struct Case {
    int key, pressedCnt;
    bool focus;
    int buffered;   // what GUI_GetKey returns afterwards
  } Cases[] = {
      {-5, 1, false, -5},         {INT_MAX, 1, false, INT_MAX}, {INT_MIN, 0, false, 0},
      {0x12345, 7, false, 0},     // a count other than 1 does not go into the buffer
      {0, 1, false, 0},           // 0 is the empty buffer
      {-5, 1, true, 0},           {INT_MAX, -3, true, 0},
  };
  for (const Case &c : Cases) {
    keys.clear();
    WM__hWinFocus = c.focus ? h : 0;
    GUI_StoreKeyMsg(c.key, c.pressedCnt);
    EXPECT_EQ(GUI_PollKeyMsg(), 1) << c.key;
    EXPECT_EQ(GUI_GetKey(), c.buffered) << c.key;
    using Keys = std::vector<std::pair<int, int>>;
    const Keys Expect = c.focus ? Keys{{c.key, c.pressedCnt}} : Keys{};
    EXPECT_EQ(keys, Expect) << c.key;
  }
  // A focused window deleted: its keys go nowhere but the buffer.
  WM__hWinFocus = h;
  WM_DeleteWindow(h);
  EXPECT_EQ(WM__hWinFocus, 0);
  GUI_SendKeyMsg('k', 1);
  EXPECT_EQ(GUI_PollKeyMsg(), 1);
  EXPECT_EQ(GUI_GetKey(), 'k');
}
