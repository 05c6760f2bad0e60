// Window operations after creation: hiding, moving, resizing and restacking repaint what they
// uncover (checked on screen against the model of the tree), the queries answered by callbacks
// and read from the record, and the depth-first dialog item search.
#include "WmTest.h"

using namespace wmtest;

namespace {

const int kDesktopGrey = 8;

int colourOrDesktop(WM_HWIN h) { return h == WM__FirstWin ? GUI_Color2Index(GUI_GRAY) : colourOf(h); }

void expectScreenShowsTheTree() {
  EXPECT_EQ(WM_Exec(), 1);
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  expectScreen(Model::of(WM__FirstWin), colourOrDesktop);
}

std::vector<Event> eventsOf(int MsgId) {
  std::vector<Event> v;
  for (const Event &e : events)
    if (e.MsgId == MsgId) v.push_back(e);
  return v;
}

}  // namespace

// The parent was created before its child, so it comes after it in the list of all windows:
// hiding the child must still repaint the parent where the child was.
TEST_F(WmTest, HidingRepaintsWhatLayBelowAndHidesTheChildren) {
  WM_SetDesktopColor(GUI_GRAY);
  ASSERT_EQ(GUI_Color2Index(GUI_GRAY), kDesktopGrey);
  WM_HWIN p = makeWin(10, 10, 80, 60, 0, WM_CF_SHOW, 3);
  WM_HWIN c = makeWin(10, 10, 40, 30, p, WM_CF_SHOW, 9);
  WM_HWIN g = makeWin(5, 5, 10, 10, c, WM_CF_SHOW, 12);
  WM_HWIN later = makeWin(100, 0, 10, 10, 0, WM_CF_SHOW, 5);
  expectScreenShowsTheTree();

  WM_HideWindow(c);
  EXPECT_FALSE(WM_H2P(c)->Status & WM_SF_ISVIS);
  EXPECT_FALSE(WM_H2P(g)->Status & WM_SF_ISVIS);
  EXPECT_TRUE(WM_H2P(p)->Status & WM_SF_INVALID);
  EXPECT_FALSE(WM_H2P(later)->Status & WM_SF_INVALID);   // elsewhere on screen
  expectScreenShowsTheTree();
  EXPECT_EQ(LCD_L0_GetPixelIndex(25, 25), 3u);

  WM_HideWindow(c);   // already hidden: nothing to repaint
  EXPECT_EQ(WM__NumInvalidWindows, 0);

  WM_ShowWindow(c);   // the grandchild keeps the flag the hiding cleared
  expectScreenShowsTheTree();
  EXPECT_FALSE(WM_H2P(g)->Status & WM_SF_ISVIS);
  EXPECT_EQ(LCD_L0_GetPixelIndex(25, 25), 9u);

  WM_HideWindow(p);
  expectScreenShowsTheTree();
  EXPECT_EQ(LCD_L0_GetPixelIndex(25, 25), (unsigned)kDesktopGrey);
}

// Every descendant moves by the same amount and gets its own WM_MOVE; old and new areas repaint.
TEST_F(WmTest, MovingCarriesTheDescendantsAndRepaintsBothAreas) {
  WM_SetDesktopColor(GUI_GRAY);
  WM_HWIN h = makeWin(50, 60, 40, 20, 0, WM_CF_SHOW, 3);
  WM_HWIN c = makeWin(5, 5, 10, 10, h, WM_CF_SHOW, 9);
  WM_HWIN g = makeWin(2, 3, 4, 4, c, WM_CF_SHOW, 12);
  WM_HWIN hidden = makeWin(20, 0, 5, 5, h, WM_CF_HIDE, 1);
  expectScreenShowsTheTree();
  events.clear();

  WM_MoveTo(h, 0, 0);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{0, 0, 39, 19}));
  EXPECT_EQ(toRect(WM_H2P(c)->Rect), (Rect{5, 5, 14, 14}));
  EXPECT_EQ(toRect(WM_H2P(g)->Rect), (Rect{7, 8, 10, 11}));
  EXPECT_EQ(toRect(WM_H2P(hidden)->Rect), (Rect{20, 0, 24, 4}));
  EXPECT_EQ(eventsOf(WM_MOVE), (std::vector<Event>{{h, WM_MOVE, {}}, {c, WM_MOVE, {}}, {g, WM_MOVE, {}},
                                                  {hidden, WM_MOVE, {}}}));
  expectScreenShowsTheTree();
  EXPECT_EQ(LCD_L0_GetPixelIndex(89, 79), (unsigned)kDesktopGrey);

  WM_HideWindow(h);
  WM_Exec();
  WM_MoveTo(h, 50, 60);   // hidden: uncovers and covers nothing
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  WM_ShowWindow(h);
  WM_ShowWindow(c);
  WM_ShowWindow(g);

  WM_MoveWindow(h, 30, 25);
  EXPECT_EQ(WM_GetWindowOrgX(g), 87);
  EXPECT_EQ(WM_GetWindowOrgY(g), 93);
  expectScreenShowsTheTree();
}

// The larger of the old and the new rectangle repaints; the children neither move nor resize.
TEST_F(WmTest, ResizingRepaintsTheLargerRectangle) {
  struct Case {
    int dx, dy;
    Rect rect, area;
  };
  const Case cases[] = {
      {-10, 0, {20, 30, 69, 69}, {20, 30, 79, 69}},
      {10, 5, {20, 30, 89, 74}, {20, 30, 89, 74}},
      {5, -15, {20, 30, 84, 54}, {20, 30, 84, 69}},
  };
  WM_SetDesktopColor(GUI_GRAY);
  for (const Case &k : cases) {
    SCOPED_TRACE(k.dx * 100 + k.dy);
    WM_HWIN h = makeWin(20, 30, 60, 40, 0, WM_CF_SHOW, 3);
    WM_HWIN c = makeWin(50, 30, 10, 10, h, WM_CF_SHOW, 9);
    expectScreenShowsTheTree();
    events.clear();
    WM_ResizeWindow(h, k.dx, k.dy);
    EXPECT_EQ(toRect(WM_H2P(h)->Rect), k.rect);
    EXPECT_EQ(toRect(WM_H2P(WM__FirstWin)->InvalidRect), k.area);
    EXPECT_EQ(toRect(WM_H2P(c)->Rect), (Rect{70, 60, 79, 69}));
    EXPECT_EQ(eventsOf(WM_SIZE), (std::vector<Event>{{h, WM_SIZE, {}}}));
    expectScreenShowsTheTree();
    WM_DeleteWindow(h);
    expectScreenShowsTheTree();
  }
}

TEST_F(WmTest, SettingTheSizeLeavesTheRepaintToTheOwner) {
  WM_HWIN h = makeWin(20, 30, 60, 40, 0, WM_CF_SHOW, 3);
  WM_Exec();
  events.clear();
  WM_SetSize(h, 10, 8);
  EXPECT_EQ(toRect(WM_H2P(h)->Rect), (Rect{20, 30, 29, 37}));
  EXPECT_EQ(toRect(WM_H2P(h)->InvalidRect), (Rect{0, 0, 9, 7}));
  EXPECT_FALSE(WM_H2P(h)->Status & WM_SF_INVALID);
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  EXPECT_TRUE(events.empty());
  WM_SetSize(0, 1, 1);
}

TEST_F(WmTest, RestackingReordersSiblingsAndRepaints) {
  WM_SetDesktopColor(GUI_GRAY);
  WM_HWIN w1 = makeWin(10, 10, 40, 40, 0, WM_CF_SHOW, 1);
  WM_HWIN w2 = makeWin(30, 20, 40, 40, 0, WM_CF_SHOW, 2);
  WM_HWIN w3 = makeWin(50, 30, 40, 40, 0, WM_CF_SHOW, 3);
  WM_HWIN c = makeWin(5, 5, 10, 10, w1, WM_CF_SHOW, 9);
  expectScreenShowsTheTree();
  const std::vector<WM_HWIN> start = {w1, w2, w3};

  WM_BringToTop(w3);   // already last
  WM_BringToBottom(w1);   // already first
  WM_BringToTop(c);   // an only child is first and last
  WM_BringToBottom(c);
  WM_BringToTop(WM_HBKWIN);   // the desktop has no siblings
  WM_BringToBottom(WM_HBKWIN);
  WM_BringToTop(0);
  WM_BringToBottom(0);
  EXPECT_EQ(children(WM__FirstWin), start);
  EXPECT_EQ(WM__NumInvalidWindows, 0);

  WM_BringToTop(w1);
  EXPECT_EQ(children(WM__FirstWin), (std::vector<WM_HWIN>{w2, w3, w1}));
  expectScreenShowsTheTree();
  EXPECT_EQ(LCD_L0_GetPixelIndex(40, 40), 1u);

  WM_BringToBottom(w1);
  EXPECT_EQ(children(WM__FirstWin), start);
  expectScreenShowsTheTree();
  WM_BringToTop(w2);   // from the middle
  EXPECT_EQ(children(WM__FirstWin), (std::vector<WM_HWIN>{w1, w3, w2}));
  WM_BringToBottom(w3);   // from the middle
  EXPECT_EQ(children(WM__FirstWin), (std::vector<WM_HWIN>{w3, w1, w2}));
  expectScreenShowsTheTree();
}

namespace {

// Answers the queries a widget answers: its identifier (kept in the extra bytes), a background
// colour and a client window (the first child, when there is one); logs the enabled state.
std::vector<int> enableLog;

void _cbAnswer(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_GET_ID:
    pMsg->Data.v = colourOf(pMsg->hWin);
    break;
  case WM_GET_BKCOLOR:
    pMsg->Data.Color = GUI_RED;
    break;
  case WM_GET_CLIENT_WINDOW:
    pMsg->Data.v = WM_GetFirstChild(pMsg->hWin);
    break;
  case WM_GET_INSIDE_RECT: {
    GUI_RECT *p = (GUI_RECT *)pMsg->Data.p;
    *p = {1, 2, 3, 4};
    break;
  }
  case WM_SET_ENABLE:
    enableLog.push_back(pMsg->Data.v);
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

WM_HWIN makeItem(int x0, int y0, WM_HWIN hParent, int Id) {
  WM_HWIN h = WM_CreateWindowAsChild(x0, y0, 20, 10, hParent, WM_CF_SHOW, _cbAnswer, (int)sizeof(int));
  colourOf(h) = Id;
  return h;
}

}  // namespace

TEST_F(WmTest, QueriesAnswerFromTheCallbackOrTheRecord) {
  WM_HWIN item = makeItem(30, 40, 0, 7);
  WM_HWIN client = makeItem(2, 3, item, 0);
  WM_HWIN plain = WM_CreateWindow(100, 110, 50, 40, WM_CF_SHOW, nullptr, 0);
  WM_HWIN filled = makeWin(0, 0, 5, 6, plain, WM_CF_SHOW, 1);

  EXPECT_EQ(WM_GetId(item), 7);
  EXPECT_EQ(WM_GetId(plain), 0);
  EXPECT_EQ(WM_GetBkColor(item), (GUI_COLOR)GUI_RED);
  EXPECT_EQ(WM_GetBkColor(plain), (GUI_COLOR)GUI_INVALID_COLOR);
  EXPECT_EQ(WM_GetBkColor(filled), (GUI_COLOR)GUI_INVALID_COLOR);   // the default handling
  EXPECT_EQ(WM_GetBkColor(0), (GUI_COLOR)GUI_INVALID_COLOR);
  EXPECT_EQ(WM_GetClientWindow(item), client);
  EXPECT_EQ(WM_GetClientWindow(plain), plain);
  EXPECT_EQ(WM_GetClientWindow(filled), filled);
  GUI_RECT inside = {9, 9, 9, 9};
  WM_GetInsideRect(item, &inside);
  EXPECT_EQ(toRect(inside), (Rect{1, 2, 3, 4}));

  EXPECT_EQ(WM_GetParent(client), item);
  EXPECT_EQ(WM_GetParent(WM_HBKWIN), 0);
  EXPECT_EQ(WM_GetParent(0), 0);
  EXPECT_EQ(WM_GetFirstChild(WM_HBKWIN), item);
  EXPECT_EQ(WM_GetNextSibling(item), plain);
  EXPECT_EQ(WM_GetNextSibling(plain), 0);
  EXPECT_EQ(WM_GetWindowOrgX(client), 32);
  EXPECT_EQ(WM_GetWindowOrgY(client), 43);
  EXPECT_EQ(WM_GetWindowSizeX(plain), 50);
  EXPECT_EQ(WM_GetWindowSizeY(plain), 40);

  WM_SelectWindow(plain);   // handle 0 and the argument-less forms mean the active window
  EXPECT_EQ(WM_GetWindowSizeX(0), 50);
  EXPECT_EQ(WM_GetWindowSizeY(0), 40);
  EXPECT_EQ(WM_GetOrgX(), 100);
  EXPECT_EQ(WM_GetOrgY(), 110);
  GUI_RECT r;
  WM_GetWindowRect(&r);
  EXPECT_EQ(toRect(r), (Rect{100, 110, 149, 149}));
  WM_GetClientRect(&r);
  EXPECT_EQ(toRect(r), (Rect{0, 0, 49, 39}));
  WM_GetWindowRect(nullptr);
  WM_GetClientRect(nullptr);

  WM_EnableWindow(item);
  WM_DisableWindow(item);
  WM_SetEnableState(item, 5);
  WM_SetEnableState(item, 0);
  WM_EnableWindow(plain);   // plain windows ignore it
  EXPECT_EQ(enableLog, (std::vector<int>{1, 0, 1, 0}));
  enableLog.clear();
}

// A child's descendants are searched before its next sibling.
TEST_F(WmTest, DialogItemsAreFoundDepthFirst) {
  WM_HWIN dialog = WM_CreateWindow(0, 0, 100, 100, WM_CF_SHOW, nullptr, 0);
  WM_HWIN a = makeItem(0, 0, dialog, 10);
  WM_HWIN nested = makeItem(0, 0, a, 20);
  WM_HWIN deeper = makeItem(0, 0, nested, 30);
  WM_HWIN b = makeItem(0, 0, dialog, 20);
  WM_HWIN c = makeItem(0, 0, dialog, 30);
  EXPECT_EQ(WM_GetDialogItem(dialog, 10), a);
  EXPECT_EQ(WM_GetDialogItem(dialog, 20), nested);
  EXPECT_EQ(WM_GetDialogItem(dialog, 30), deeper);
  EXPECT_EQ(WM_GetDialogItem(a, 10), 0);   // the window itself is not searched
  EXPECT_EQ(WM_GetDialogItem(b, 20), 0);
  EXPECT_EQ(WM_GetDialogItem(dialog, 40), 0);
  EXPECT_EQ(WM_GetDialogItem(0, 10), 0);
  WM_DeleteWindow(deeper);
  EXPECT_EQ(WM_GetDialogItem(dialog, 30), c);
}

namespace {

// Children accept the focus when their extra int says so; the parent answers the focused child
// it remembers, as a frame window's client does, or runs the traversal itself when it is given
// the focus.
WM_HWIN rememberedChild;
std::vector<std::pair<WM_HWIN, int>> focusLog;

void _cbFocusChild(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_SET_FOCUS) {
    focusLog.push_back({pMsg->hWin, pMsg->Data.v});
    if (colourOf(pMsg->hWin)) return;
  }
  WM_DefaultProc(pMsg);
}

void _cbFocusParent(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_GET_FOCUSSED_CHILD:
    pMsg->Data.v = rememberedChild;
    break;
  case WM_SET_FOCUS:
    if (pMsg->Data.v) rememberedChild = WM_SetFocusOnNextChild(pMsg->hWin);
    break;   // accepted
  default:
    WM_DefaultProc(pMsg);
  }
}

class FocusTraversalTest : public WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    WM__hWinFocus = 0;
    rememberedChild = 0;
    focusLog.clear();
    parent = WM_CreateWindow(0, 0, 100, 100, WM_CF_SHOW, _cbFocusParent, 0);
  }
  void TearDown() override {
    WM__hWinFocus = 0;
    WmTest::TearDown();
  }
  WM_HWIN child(bool accepts, WM_HWIN hParent = 0) {
    WM_HWIN h = WM_CreateWindowAsChild(0, 0, 10, 10, hParent ? hParent : parent, WM_CF_SHOW, _cbFocusChild,
                                       (int)sizeof(int));
    colourOf(h) = accepts;
    return h;
  }
  WM_HWIN next() { return rememberedChild = WM_SetFocusOnNextChild(parent); }
  WM_HWIN parent = 0;
};

}  // namespace

// Each child after the focused one is offered the focus once; past the last one the traversal
// ends with 0 and the focus where it was, and the next one starts again at the first child.
TEST_F(FocusTraversalTest, EndsAfterTheLastChildAndLeavesTheFocus) {
  WM_HWIN t = child(false), b1 = child(true), b2 = child(true);
  EXPECT_EQ(next(), b1);
  EXPECT_EQ(WM__hWinFocus, b1);
  EXPECT_EQ(next(), b2);
  focusLog.clear();
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(WM__hWinFocus, b2);
  EXPECT_TRUE(focusLog.empty());
  EXPECT_EQ(next(), b1);
  EXPECT_EQ(focusLog, (std::vector<std::pair<WM_HWIN, int>>{{b2, 0}, {t, 1}, {t, 0}, {b1, 1}}));

  WM_HWIN t2 = child(false);   // a refusing child after the last one that accepts
  EXPECT_EQ(next(), b2);
  focusLog.clear();
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(WM__hWinFocus, b2);   // offered back after t2 refused
  EXPECT_EQ(focusLog, (std::vector<std::pair<WM_HWIN, int>>{{b2, 0}, {t2, 1}, {t2, 0}, {b2, 1}}));
}

TEST_F(FocusTraversalTest, NoChildAcceptingLeavesTheFocusWhereItWas) {
  EXPECT_EQ(next(), 0);   // no children at all
  child(false);
  child(false);
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(WM__hWinFocus, 0);
  WM_HWIN outside = child(true, WM_HBKWIN);
  WM_SetFocus(outside);
  EXPECT_EQ(next(), 0);
  EXPECT_EQ(WM__hWinFocus, outside);
  EXPECT_EQ(WM_GetFocussedChild(parent), 0);
  EXPECT_EQ(WM_GetFocussedChild(outside), 0);   // the default handling
  EXPECT_EQ(WM__GetHasFocus(outside), 0);
  EXPECT_EQ(WM__GetHasFocus(0), -1);

  // A parent that runs the traversal while it is being given the focus keeps the focus itself
  // when no child takes it, rather than being offered it again without end.
  EXPECT_EQ(WM_SetFocus(parent), 1);
  EXPECT_EQ(WM__hWinFocus, parent);
}
