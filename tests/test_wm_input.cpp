// Pointer dispatch: the window under the pointer, the capture, the messages to a window the
// pointer leaves, deletion of the target from its own callback, and bad pointer input.
#include "WmTest.h"

#include <climits>
#include <vector>

using namespace wmtest;

namespace {

struct Touch {
  WM_HWIN hWin;
  bool null;   // Data.p was null: the pointer left the window while pressed
  int x, y, Pressed;
  bool operator==(const Touch &o) const {
    return hWin == o.hWin && null == o.null && (null || (x == o.x && y == o.y && Pressed == o.Pressed));
  }
};
std::ostream &operator<<(std::ostream &os, const Touch &t) {
  if (t.null) return os << "{" << t.hWin << " left}";
  return os << "{" << t.hWin << " " << t.x << "," << t.y << (t.Pressed ? " pressed}" : " released}");
}
Touch left(WM_HWIN h) { return {h, true, 0, 0, 0}; }

std::vector<Touch> touches;
std::vector<WM_HWIN> captureReleased;
WM_HWIN hDeleteOnPress;   // deleted by its own callback on a pressed state
WM_HWIN hCaptureOnPress;  // takes the capture (released automatically) on a pressed state

void _cbTouch(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_TOUCH) {
    const GUI_HID_STATE *p = (const GUI_HID_STATE *)pMsg->Data.p;
    touches.push_back(p ? Touch{pMsg->hWin, false, p->x, p->y, p->Pressed} : left(pMsg->hWin));
    if (p && p->Pressed && pMsg->hWin == hCaptureOnPress) WM_SetCapture(pMsg->hWin, 1);
    if (p && p->Pressed && pMsg->hWin == hDeleteOnPress) WM_DeleteWindow(pMsg->hWin);
    return;
  }
  if (pMsg->MsgId == WM_CAPTURE_RELEASED) captureReleased.push_back(pMsg->hWin);
  WM_DefaultProc(pMsg);
}

WM_HWIN makeTouchWin(int x0, int y0, int w, int h, WM_HWIN hParent = 0) {
  return WM_CreateWindowAsChild(x0, y0, w, h, hParent, WM_CF_SHOW, _cbTouch, 0);
}

// One pointer state, dispatched; the result of the pointer handler.
int pointerAt(int x, int y, int pressed) {
  GUI_HID_STATE s = {x, y, (U8)pressed};
  GUI_HID_StoreState(&s);
  return WM_HandleHID();
}

class DispatchTest : public WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    ASSERT_EQ(WM_GetDesktopWindow(), WM_HBKWIN);
    pointerAt(0, 0, 0);
    desktop = WM_SetCallback(WM_HBKWIN, _cbTouch);   // the desktop's touches are logged too
    touches.clear();
    captureReleased.clear();
    hDeleteOnPress = hCaptureOnPress = 0;
  }
  void TearDown() override {
    pointerAt(0, 0, 0);
    WM_ReleaseCapture();
    WM_SetCallback(WM_HBKWIN, desktop);
    WmTest::TearDown();
  }
  WM_CALLBACK *desktop = nullptr;
};

}  // namespace

TEST_F(DispatchTest, PressAndReleaseReachTheWindowUnderThePenInItsCoordinates) {
  WM_HWIN a = makeTouchWin(50, 40, 100, 60);
  WM_HWIN b = makeTouchWin(120, 50, 60, 30);      // above a where they overlap
  WM_HWIN c = makeTouchWin(10, 5, 20, 10, b);     // child of b at (130, 55)
  EXPECT_EQ(WM_Screen2hWin(60, 45), a);
  EXPECT_EQ(WM_Screen2hWin(125, 52), b);
  EXPECT_EQ(WM_Screen2hWin(135, 60), c);
  EXPECT_EQ(WM_Screen2hWin(400, 300), WM_HBKWIN);
  EXPECT_EQ(WM_Screen2hWin(-1, 0), 0);

  EXPECT_EQ(pointerAt(135, 60, 1), 1);
  EXPECT_EQ(pointerAt(135, 60, 1), 0) << "the same state twice is dispatched once";
  EXPECT_EQ(pointerAt(136, 61, 1), 1);
  EXPECT_EQ(pointerAt(136, 61, 0), 1);
  EXPECT_EQ(pointerAt(10, 10, 0), 0) << "a released pointer that moves is not dispatched";
  EXPECT_EQ(touches, (std::vector<Touch>{{c, false, 5, 5, 1}, {c, false, 6, 6, 1}, {c, false, 6, 6, 0}}));
  WM_HideWindow(b);
  EXPECT_EQ(WM_Screen2hWin(135, 60), a) << "a hidden window and its children are not hit";
}

TEST_F(DispatchTest, DraggingOutTellsTheWindowItLostThePen) {
  WM_HWIN b = makeTouchWin(100, 100, 40, 20);
  pointerAt(110, 105, 1);
  pointerAt(150, 105, 1);   // onto the desktop
  pointerAt(160, 106, 1);
  pointerAt(160, 106, 0);
  EXPECT_EQ(touches, (std::vector<Touch>{{b, false, 10, 5, 1}, left(b), {WM_HBKWIN, false, 150, 105, 1},
                                         {WM_HBKWIN, false, 160, 106, 1}, {WM_HBKWIN, false, 160, 106, 0}}));
  touches.clear();

  // Released outside: the window that had the pen gets the release in screen coordinates.
  WM_HWIN a = makeTouchWin(0, 0, 50, 50);
  pointerAt(10, 10, 1);
  pointerAt(110, 105, 0);   // released over b, which never had the pen
  EXPECT_EQ(touches, (std::vector<Touch>{{a, false, 10, 10, 1}, {a, false, 110, 105, 0}, {b, false, 10, 5, 0}}));
}

TEST_F(DispatchTest, TheCaptureGetsEveryStateUntilItIsReleased) {
  WM_HWIN frame = makeTouchWin(100, 100, 50, 30);
  WM_HWIN other = makeTouchWin(0, 0, 50, 50);
  hCaptureOnPress = frame;
  pointerAt(110, 110, 1);
  EXPECT_TRUE(WM_HasCaptured(frame));
  pointerAt(20, 20, 1);    // over the other window: the capture still gets it
  pointerAt(-30, 300, 1);  // off the screen too
  pointerAt(-30, 300, 0);
  EXPECT_EQ(touches, (std::vector<Touch>{{frame, false, 10, 10, 1}, {frame, false, -80, -80, 1},
                                         {frame, false, -130, 200, 1}, {frame, false, -130, 200, 0}}));
  EXPECT_EQ(captureReleased, (std::vector<WM_HWIN>{frame})) << "released automatically";
  EXPECT_FALSE(WM_HasCaptured(frame));
  touches.clear();
  pointerAt(20, 20, 1);
  pointerAt(20, 20, 0);
  EXPECT_EQ(touches, (std::vector<Touch>{{other, false, 20, 20, 1}, {other, false, 20, 20, 0}}));

  // Taking the capture from another window releases it there first.
  captureReleased.clear();
  WM_SetCapture(other, 0);
  WM_SetCapture(frame, 0);
  EXPECT_EQ(captureReleased, (std::vector<WM_HWIN>{other}));
  WM_ReleaseCapture();
  EXPECT_EQ(captureReleased, (std::vector<WM_HWIN>{other, frame}));
}

// The window that gets a press may delete itself, and the heap may give its handle to a new
// window at once (a press that closes one dialog and opens another). The next pointer change
// must not message the old handle, which now names the new window.
TEST_F(DispatchTest, TargetDeletedOnPressIsForgotten) {
  WM_HWIN dialog = makeTouchWin(0, 0, 100, 100);
  hDeleteOnPress = dialog;
  pointerAt(10, 10, 1);
  EXPECT_FALSE(WM_IsWindow(dialog));
  WM_HWIN next = makeTouchWin(200, 0, 100, 100);
  ASSERT_EQ(next, dialog) << "the heap hands out the freed handle again";
  pointerAt(20, 20, 1);
  pointerAt(20, 20, 0);
  EXPECT_EQ(touches, (std::vector<Touch>{{dialog, false, 10, 10, 1}, {WM_HBKWIN, false, 20, 20, 1},
                                         {WM_HBKWIN, false, 20, 20, 0}}))
      << "the new window under the same handle heard nothing";
}

// Bad pointer input has defined results: none of these crashes, leaks or messages a window
// that is not under the pointer.
TEST_F(DispatchTest, HarmlessPointerInput) {
  WM_HWIN a = makeTouchWin(0, 0, 50, 50);
  struct Case {
    int x, y, pressed;
    int handled;
    std::vector<Touch> expect;
  } Cases[] = {
      {100000, 100000, 1, 1, {}},   // far outside every window, the desktop included
      {INT_MIN, INT_MAX, 1, 1, {}},
      {-1, -1, 1, 1, {}},           // pressed with the pen-up coordinates
      {10, 10, 1, 1, {{a, false, 10, 10, 1}}},
      {-1, -1, 1, 1, {left(a)}},
      {-1, -1, 0, 1, {}},
  };
  for (const Case &c : Cases) {
    touches.clear();
    EXPECT_EQ(pointerAt(c.x, c.y, c.pressed), c.handled) << c.x << "," << c.y;
    EXPECT_EQ(touches, c.expect) << c.x << "," << c.y;
  }

  // A window deleted while it holds the capture: the pointer goes to the window under it.
  hCaptureOnPress = a;
  pointerAt(10, 10, 1);
  ASSERT_TRUE(WM_HasCaptured(a));
  WM_DeleteWindow(a);
  EXPECT_FALSE(WM_HasCaptured(a));
  touches.clear();
  pointerAt(11, 11, 1);
  pointerAt(11, 11, 0);
  EXPECT_EQ(touches, (std::vector<Touch>{{WM_HBKWIN, false, 11, 11, 1}, {WM_HBKWIN, false, 11, 11, 0}}));
  WM_SetCapture(a, 1);   // a handle that names no window takes nothing
  EXPECT_FALSE(WM_HasCaptured(a));
  EXPECT_EQ(WM__hCapture, 0);
}

namespace {
std::vector<std::pair<WM_HWIN, int>> notes;
void _cbParent(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_NOTIFY_PARENT) notes.push_back({pMsg->hWinSrc, pMsg->Data.v});
  WM_DefaultProc(pMsg);
}
}  // namespace

TEST_F(DispatchTest, NotifyParentNamesTheChild) {
  WM_HWIN p = WM_CreateWindow(0, 0, 50, 50, WM_CF_SHOW, _cbParent, 0);
  WM_HWIN c = makeTouchWin(0, 0, 10, 10, p);
  notes.clear();
  WM_NotifyParent(c, 7);
  WM_NotifyParent(p, 8);   // to the desktop, which does not log notifications
  WM_NotifyParent(0, 9);
  EXPECT_EQ(notes, (std::vector<std::pair<WM_HWIN, int>>{{c, 7}}));
}
