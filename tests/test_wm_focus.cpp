// The focus change and the queries answered by message: who is told what, and what a window
// without callback answers.
#include "WmTest.h"

namespace {

using namespace wmtest;

struct FocusEvent {
  WM_HWIN hWin;
  int v;
  bool operator==(const FocusEvent &o) const { return hWin == o.hWin && v == o.v; }
};
std::vector<FocusEvent> focusEvents;

// Accepts the focus when its colour byte says so; logs every focus message.
void _cbFocus(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_SET_FOCUS) {
    focusEvents.push_back({pMsg->hWin, pMsg->Data.v});
    if (colourOf(pMsg->hWin)) return;   // accepted: Data.v stays as it came
  }
  WM_DefaultProc(pMsg);
}

class WmFocusTest : public WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    focusEvents.clear();
    WM__hWinFocus = 0;
  }
  WM_HWIN make(bool accepts) {
    WM_HWIN h = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, _cbFocus, (int)sizeof(int));
    colourOf(h) = accepts;
    return h;
  }
};

TEST_F(WmFocusTest, TheOldWindowLosesTheFocusBeforeTheNewOneIsOffered) {
  WM_HWIN a = make(true), b = make(false);
  EXPECT_EQ(WM_SetFocus(a), 1);
  EXPECT_EQ(WM_SetFocus(b), 0);   // refused, but the keys now go to b's parent chain
  EXPECT_EQ(WM__hWinFocus, b);
  EXPECT_EQ(focusEvents, (std::vector<FocusEvent>{{a, 1}, {a, 0}, {b, 1}}));
  focusEvents.clear();
  EXPECT_EQ(WM_SetFocus(b), 1);   // nothing to change, nothing sent
  EXPECT_EQ(WM_SetFocus(0), 1);
  EXPECT_TRUE(focusEvents.empty());
  WM_HWIN plain = WM_CreateWindow(0, 0, 5, 5, WM_CF_SHOW, nullptr, 0);
  EXPECT_EQ(WM_SetFocus(plain), 0);   // no callback: the default handling refuses
  EXPECT_EQ(WM__hWinFocus, plain);
}

TEST_F(WmFocusTest, QueriesOfWindowsWithoutAnAnswerGiveTheDefaults) {
  WM_HWIN parent = WM_CreateWindow(30, 40, 50, 20, WM_CF_SHOW, nullptr, 0);
  WM_HWIN child = WM_CreateWindowAsChild(1, 2, 7, 9, parent, WM_CF_SHOW, _cbFocus, (int)sizeof(int));
  EXPECT_EQ(WM_GetParent(child), parent);
  EXPECT_EQ(WM_GetParent(0), 0);
  EXPECT_EQ(WM_GetBkColor(parent), (GUI_COLOR)GUI_INVALID_COLOR);
  EXPECT_EQ(WM_GetBkColor(0), (GUI_COLOR)GUI_INVALID_COLOR);
  EXPECT_EQ(WM_GetId(child), 0);
  EXPECT_EQ(WM_GetWindowSizeX(child), 7);
  EXPECT_EQ(WM_GetWindowSizeY(child), 9);
  WM_SelectWindow(parent);
  EXPECT_EQ(WM_GetWindowSizeX(0), 50);   // 0: the active window
  EXPECT_EQ(WM_GetWindowSizeY(0), 20);
}

}  // namespace
