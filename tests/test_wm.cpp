// The window manager: visible rectangles, clipping of drawing to the visible parts of a window
// tree through the real frame buffer, creation order and deletion, invalidation and the paint
// pass, hidden windows, stale handles and the paint message's rectangle.
#include "OrvaneTest.h"
#include "WM_Intern.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Rect {
  int x0, y0, x1, y1;
  bool operator==(const Rect &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

std::ostream &operator<<(std::ostream &os, const Rect &r) {
  return os << "(" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1 << ")";
}

Rect toRect(const GUI_RECT &r) { return {r.x0, r.y0, r.x1, r.y1}; }

struct Event {
  WM_HWIN hWin;
  int MsgId;
  Rect paintRect;   // WM_PAINT from the paint pass: the rectangle the message points at
  bool operator==(const Event &o) const { return hWin == o.hWin && MsgId == o.MsgId; }
};

std::vector<Event> events;
U16 statusAtCreate;

// Windows made by the tests carry their fill colour in their extra bytes.
int &colourOf(WM_HWIN h) { return *(int *)((U8 *)WM_H2P(h) + sizeof(WM_Obj)); }

void _cbFill(WM_MESSAGE *pMsg) {
  Rect r{-1, -1, -1, -1};
  if (pMsg->MsgId == WM_PAINT) {
    if (pMsg->Data.p) r = toRect(*(const GUI_RECT *)pMsg->Data.p);
    GUI_SetBkColorIndex(colourOf(pMsg->hWin));
    GUI_Clear();
  }
  if (pMsg->MsgId == WM_CREATE) statusAtCreate = WM_H2P(pMsg->hWin)->Status;
  events.push_back({pMsg->hWin, pMsg->MsgId, r});
  WM_DefaultProc(pMsg);
}

WM_HWIN makeWin(int x0, int y0, int w, int h, WM_HWIN hParent, U16 style, int colour) {
  WM_HWIN hWin = WM_CreateWindowAsChild(x0, y0, w, h, hParent, style, _cbFill, (int)sizeof(int));
  if (hWin) colourOf(hWin) = colour;
  return hWin;
}

std::vector<Rect> visibleRects(WM_HWIN h, const GUI_RECT *pMax = nullptr) {
  std::vector<Rect> v;
  WM_SelectWindow(h);
  WM_ITERATE_START(pMax) {
    v.push_back(toRect(GUI_Context.ClipRect));
  } WM_ITERATE_END();
  return v;
}

std::vector<WM_HWIN> linList() {
  std::vector<WM_HWIN> v;
  for (WM_HWIN h = WM__FirstWin; h; h = WM_H2P(h)->hNextLin) v.push_back(h);
  return v;
}

std::vector<WM_HWIN> children(WM_HWIN h) {
  std::vector<WM_HWIN> v;
  for (WM_HWIN c = WM_H2P(h)->hFirstChild; c; c = WM_H2P(c)->hNext) v.push_back(c);
  return v;
}

// Every test starts with no window but the desktop and must end with the heap as it found it.
class WmTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    WM_Exec();
    events.clear();
    usedMem = GUI_GetUsedMem();
    freeBytes = GUI_ALLOC_GetNumFreeBytes();
    usedBlocks = GUI_ALLOC.NumUsedBlocks;
    ASSERT_EQ(WM__NumWindows, 1);
  }
  void TearDown() override {
    while (WM_H2P(WM__FirstWin)->hFirstChild) WM_DeleteWindow(WM_H2P(WM__FirstWin)->hFirstChild);
    WM_SetDesktopColor(GUI_INVALID_COLOR);
    WM_SetUserClipRect(nullptr);
    WM_Exec();
    EXPECT_EQ(WM__NumWindows, 1);
    EXPECT_EQ(WM__NumInvalidWindows, 0);
    EXPECT_EQ(GUI_GetUsedMem(), usedMem);
    EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeBytes);
    EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, usedBlocks);
  }
  int usedMem = 0, freeBytes = 0, usedBlocks = 0;
};

// Which window owns each screen pixel, worked out by drawing the tree bottom to top, every window
// clipped to its ancestors: an independent account of what the iterator must deliver.
struct Model {
  static constexpr int W = 120, H = 90;
  std::vector<WM_HWIN> owner = std::vector<WM_HWIN>(W * H, 0);

  void paint(WM_HWIN h, GUI_RECT clip) {
    const WM_Obj *p = WM_H2P(h);
    if (!(p->Status & WM_SF_ISVIS)) return;
    GUI__IntersectRect(&clip, &p->Rect);
    for (int y = std::max<int>(clip.y0, 0); y <= std::min<int>(clip.y1, H - 1); y++)
      for (int x = std::max<int>(clip.x0, 0); x <= std::min<int>(clip.x1, W - 1); x++) owner[y * W + x] = h;
    for (WM_HWIN c : children(h)) paint(c, clip);
  }
  static Model of(WM_HWIN root) {
    Model m;
    m.paint(root, WM_H2P(root)->Rect);
    return m;
  }
};

// The frame buffer against the model, pixel by pixel, with colour(owner) for every pixel.
void expectScreen(const Model &m, const std::function<int(WM_HWIN)> &colour) {
  int wrong = 0;
  for (int y = 0; y < Model::H; y++)
    for (int x = 0; x < Model::W; x++) {
      int want = colour(m.owner[y * Model::W + x]);
      int got = (int)LCD_L0_GetPixelIndex(x, y);
      if (got != want && wrong++ < 5) ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << got << ", want " << want;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace

TEST_F(WmTest, ParentWithOneChildYieldsTheVisibleRectangles) {
  static const GUI_RECT userClip = {0, 0, 49, 49};
  struct Case {
    const char *name;
    U16 childStyle;
    const GUI_RECT *pUserClip;
    std::vector<Rect> rects;
  };
  const Case cases[] = {
      {"opaque child", WM_CF_SHOW, nullptr,
       {{0, 0, 99, 29}, {0, 30, 19, 49}, {40, 30, 99, 49}, {0, 50, 99, 99}}},
      {"transparent child", WM_CF_SHOW | WM_CF_HASTRANS, nullptr, {{0, 0, 99, 99}}},
      {"hidden child", WM_CF_HIDE, nullptr, {{0, 0, 99, 99}}},
      {"user clip rectangle", WM_CF_SHOW, &userClip, {{0, 0, 49, 29}, {0, 30, 19, 49}, {40, 30, 49, 49}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WM_HWIN hParent = WM_CreateWindow(0, 0, 100, 100, WM_CF_SHOW, nullptr, 0);
    WM_HWIN hChild = WM_CreateWindowAsChild(20, 30, 20, 20, hParent, c.childStyle, nullptr, 0);
    WM_SelectWindow(hParent);
    WM_SetUserClipRect(c.pUserClip);
    EXPECT_EQ(visibleRects(hParent), c.rects);
    // The same rectangles limit what the parent draws.
    GUI_SetBkColorIndex(9);
    GUI_Clear();
    WM_SetUserClipRect(nullptr);
    for (int y = 0; y < 110; y++)
      for (int x = 0; x < 110; x++) {
        bool in = std::any_of(c.rects.begin(), c.rects.end(),
                              [&](const Rect &r) { return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1; });
        ASSERT_EQ(LCD_L0_GetPixelIndex(x, y), in ? 9u : 0u) << x << "," << y;
      }
    WM_DeleteWindow(hParent);
    EXPECT_FALSE(WM_IsWindow(hChild));
    GUI_SetBkColorIndex(0);
    GUI_Clear();   // the desktop is active again: clears the screen for the next case
  }
}

// Nested drawing runs once with the outer clip rectangle; a deactivated manager (a memory device
// selected) leaves every call to run once with the device's clipping.
TEST_F(WmTest, IterationNestsAndStepsAsideWhenDeactivated) {
  WM_HWIN hParent = WM_CreateWindow(0, 0, 100, 100, WM_CF_SHOW, nullptr, 0);
  WM_CreateWindowAsChild(20, 30, 20, 20, hParent, WM_CF_SHOW, nullptr, 0);
  std::vector<Rect> outer, inner;
  WM_SelectWindow(hParent);
  WM_ITERATE_START(nullptr) {
    outer.push_back(toRect(GUI_Context.ClipRect));
    WM_ITERATE_START(nullptr) {
      inner.push_back(toRect(GUI_Context.ClipRect));
    } WM_ITERATE_END();
  } WM_ITERATE_END();
  EXPECT_EQ(outer.size(), 4u);
  EXPECT_EQ(inner, outer);
  WM_Deactivate();
  GUI_RECT clip = {5, 6, 7, 8};
  LCD_SetClipRectEx(&clip);
  EXPECT_EQ(visibleRects(hParent), (std::vector<Rect>{{0, 0, 99, 99}}));   // selection clips to the window
  LCD_SetClipRectEx(&clip);
  int runs = 0;
  WM_ITERATE_START(nullptr) {
    runs++;
    EXPECT_EQ(toRect(GUI_Context.ClipRect), (Rect{5, 6, 7, 8}));
  } WM_ITERATE_END();
  EXPECT_EQ(runs, 1);
  WM_Activate();
  EXPECT_EQ(visibleRects(hParent).size(), 4u);   // the nesting count came back to 0
}

// A tree of overlapping windows, painted by WM_Exec in list order, must show on screen exactly
// what drawing bottom to top shows; so must drawing into one window outside any callback, and
// the repaint after a deletion.
TEST_F(WmTest, OverlappingWindowsDrawOnlyTheirVisibleParts) {
  WM_SetDesktopColor(GUI_GRAY);
  WM_HWIN a = makeWin(10, 10, 60, 40, 0, WM_CF_SHOW, 3);
  WM_HWIN a1 = makeWin(5, 5, 20, 20, a, WM_CF_SHOW, 4);
  makeWin(40, 20, 40, 30, a, WM_CF_SHOW, 5);   // reaches out of a: clipped there
  WM_HWIN c = makeWin(0, 40, 30, 30, 0, WM_CF_SHOW | WM_CF_STAYONTOP, 7);
  WM_HWIN b = makeWin(40, 25, 50, 40, 0, WM_CF_SHOW, 6);
  makeWin(2, 2, 6, 6, a1, WM_CF_SHOW, 10);
  makeWin(30, 0, 10, 10, b, WM_CF_SHOW, 11);
  ASSERT_EQ(children(WM__FirstWin), (std::vector<WM_HWIN>{a, b, c}));   // b goes below c
  const int grey = GUI_Color2Index(GUI_GRAY);
  auto colour = [&](WM_HWIN h) { return h == WM__FirstWin ? grey : colourOf(h); };
  EXPECT_EQ(WM_Exec(), 1);
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  EXPECT_EQ(WM_Exec(), 0);
  Model m = Model::of(WM__FirstWin);
  expectScreen(m, colour);

  WM_SelectWindow(a);
  GUI_SetBkColorIndex(12);
  GUI_Clear();
  expectScreen(m, [&](WM_HWIN h) { return h == a ? 12 : colour(h); });
  WM_InvalidateWindow(a);
  EXPECT_EQ(WM_Exec(), 1);
  expectScreen(m, colour);

  WM_DeleteWindow(b);
  EXPECT_EQ(WM_Exec(), 1);
  expectScreen(Model::of(WM__FirstWin), colour);
}

TEST_F(WmTest, CreationOrdersTheListsAndDeletionRemovesChildrenFirst) {
  WM_HWIN p = makeWin(100, 50, 200, 100, 0, WM_CF_SHOW, 1);
  WM_HWIN c1 = makeWin(10, 20, 0, 0, p, WM_CF_SHOW, 2);
  EXPECT_EQ(toRect(WM_H2P(c1)->Rect), (Rect{110, 70, 309, 169}));   // size 0 takes the parent's
  WM_HWIN s = makeWin(0, 0, 10, 10, p, WM_CF_SHOW | WM_CF_STAYONTOP | WM_CF_HASTRANS | WM_CF_MEMDEV, 3);
  EXPECT_EQ(statusAtCreate & (WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV), 0);
  EXPECT_EQ(WM_H2P(s)->Status & (WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV),
            WM_SF_STAYONTOP | WM_SF_HASTRANS | WM_SF_MEMDEV);
  WM_HWIN c2 = makeWin(0, 0, 10, 10, p, WM_CF_SHOW, 4);
  WM_HWIN g = makeWin(0, 0, 5, 5, c2, WM_CF_SHOW, 5);
  WM_HWIN s2 = makeWin(0, 0, 10, 10, p, WM_CF_SHOW | WM_CF_STAYONTOP, 6);
  EXPECT_EQ(children(p), (std::vector<WM_HWIN>{c1, c2, s, s2}));
  EXPECT_EQ(linList(), (std::vector<WM_HWIN>{WM__FirstWin, s2, g, c2, s, c1, p}));
  EXPECT_EQ(WM__NumWindows, 7);
  WM_Exec();
  events.clear();

  WM_DeleteWindow(p);
  std::vector<Event> deletes;
  for (const Event &e : events)
    if (e.MsgId == WM_DELETE) deletes.push_back(e);
  EXPECT_EQ(deletes, (std::vector<Event>{{c1, WM_DELETE, {}}, {g, WM_DELETE, {}}, {c2, WM_DELETE, {}},
                                         {s, WM_DELETE, {}}, {s2, WM_DELETE, {}}, {p, WM_DELETE, {}}}));
  for (WM_HWIN h : {p, c1, s, c2, g, s2}) EXPECT_FALSE(WM_IsWindow(h)) << h;
  EXPECT_EQ(linList(), (std::vector<WM_HWIN>{WM__FirstWin}));
  // The uncovered area is left to the desktop to repaint.
  const WM_Obj *pDesk = WM_H2P(WM__FirstWin);
  EXPECT_TRUE(pDesk->Status & WM_SF_INVALID);
  EXPECT_EQ(toRect(pDesk->InvalidRect), (Rect{100, 50, 309, 169}));   // c1 reached beyond p
  EXPECT_EQ(GUI_GetUsedMem(), usedMem);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeBytes);

  WM_DeleteWindow(WM_HBKWIN);   // the desktop lives for the whole run
  EXPECT_TRUE(WM_IsWindow(WM_HBKWIN));
  EXPECT_EQ(WM__NumWindows, 1);
}

TEST_F(WmTest, InvalidationMergesAndTheExecPassPaintsInListOrder) {
  WM_HWIN w1 = makeWin(0, 0, 20, 10, 0, WM_CF_SHOW, 1);
  WM_HWIN w2 = makeWin(30, 0, 20, 10, 0, WM_CF_SHOW, 2);
  WM_HWIN w3 = makeWin(60, 0, 20, 10, 0, WM_CF_SHOW, 3);
  WM_Exec();
  WM_SelectWindow(w2);
  GUI_SetBkColorIndex(0);
  GUI_Clear();
  events.clear();
  GUI_RECT far = {25, 0, 30, 5};
  WM_InvalidateRect(w2, &far);   // outside w2: nothing
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  GUI_RECT r1 = {1, 1, 2, 2}, r2 = {10, 5, 12, 6};
  WM_InvalidateRect(w2, &r1);
  WM_InvalidateRect(w2, &r2);
  EXPECT_EQ(WM__NumInvalidWindows, 1);
  EXPECT_EQ(toRect(WM_H2P(w2)->InvalidRect), (Rect{1, 1, 12, 6}));
  WM_InvalidateWindow(w3);
  GUI_RECT abs = {5, 3, 6, 4};
  WM_InvalidateBWinAbs(w1, &abs);
  EXPECT_EQ(WM__NumInvalidWindows, 3);

  std::vector<Event> paints;
  int steps = 0;
  while (WM_Exec1()) {
    steps++;
    ASSERT_LE(steps, 10);
  }
  for (const Event &e : events)
    if (e.MsgId == WM_PAINT) paints.push_back(e);
  EXPECT_EQ(steps, 3);   // one window per step
  ASSERT_EQ(paints.size(), 3u);
  EXPECT_EQ(paints[0].hWin, w3);
  EXPECT_EQ(paints[1].hWin, w2);
  EXPECT_EQ(paints[2].hWin, w1);
  EXPECT_EQ(paints[0].paintRect, (Rect{0, 0, 19, 9}));
  EXPECT_EQ(paints[1].paintRect, (Rect{1, 1, 12, 6}));
  EXPECT_EQ(paints[2].paintRect, (Rect{5, 3, 6, 4}));
  // Painting is limited to the invalid rectangle: w2 filled only 1..12 x 1..6.
  EXPECT_EQ(region(30, 0, 14, 8), picture({
      "..............",
      ".222222222222.",
      ".222222222222.",
      ".222222222222.",
      ".222222222222.",
      ".222222222222.",
      ".222222222222.",
      ".............."}));
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  EXPECT_EQ(WM_Exec(), 0);
}

// Hidden windows draw nothing, from a callback or from outside; a child created shown under a
// hidden parent ends hidden, and one shown there later draws nothing while the parent is hidden.
TEST_F(WmTest, HiddenWindowsDrawNothing) {
  WM_HWIN hidden = makeWin(10, 10, 30, 20, 0, WM_CF_HIDE, 9);
  WM_HWIN child = makeWin(0, 0, 10, 10, hidden, WM_CF_SHOW, 9);
  EXPECT_FALSE(WM_H2P(child)->Status & WM_SF_ISVIS);
  WM_HWIN shown = makeWin(15, 5, 10, 10, hidden, WM_CF_HIDE, 9);
  WM_ShowWindow(shown);
  EXPECT_TRUE(WM_H2P(shown)->Status & WM_SF_ISVIS);
  WM_InvalidateWindow(hidden);
  struct Case {
    const char *name;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"paint pass", [] { WM_Exec(); }},
      {"WM_Paint", [&] { WM_Paint(hidden); }},
      {"WM_Paint of the child", [&] { WM_Paint(child); }},
      {"WM_Paint of the child shown under the hidden parent", [&] { WM_Paint(shown); }},
      {"outside a callback", [&] { WM_SelectWindow(hidden); GUI_SetBkColorIndex(9); GUI_Clear(); }},
      {"outside a callback, the shown child", [&] { WM_SelectWindow(shown); GUI_SetBkColorIndex(9); GUI_Clear(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    c.draw();
    EXPECT_EQ(region(10, 10, 30, 20), region(100, 100, 30, 20));   // still the cleared screen
    EXPECT_EQ(LCD_L0_GetPixelIndex(10, 10), 0u);
  }
  WM_ShowWindow(hidden);   // the children keep their own flags
  WM_Exec();
  EXPECT_EQ(LCD_L0_GetPixelIndex(39, 29), 9u);
  EXPECT_FALSE(WM_H2P(child)->Status & WM_SF_ISVIS);
  GUI_SetColorIndex(0);
  LCD_SetClipRectMax();
  LCD_FillRect(0, 0, 319, 239);   // below the window manager: the whole screen
  WM_Paint(shown);   // with the parent shown, the child draws
  EXPECT_EQ(region(24, 14, 12, 12), picture({
      "............",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      ".9999999999.",
      "............"}));
}

// After deletion the handle may name a block of another kind; nothing may read or write it as a
// window. The block here is filled with 0xFF, so a window record read from it would have every
// status bit set and a wild callback.
TEST_F(WmTest, StaleHandlesReachNothing) {
  WM_HWIN h = makeWin(10, 10, 30, 30, 0, WM_CF_SHOW, 1);
  WM_Exec();
  WM_DeleteWindow(h);
  WM_Exec();
  events.clear();
  GUI_HMEM other = GUI_ALLOC_Alloc((int)sizeof(WM_Obj) + 16);
  ASSERT_EQ(other, h);
  const int size = (int)sizeof(WM_Obj) + 16;
  memset(GUI_ALLOC_h2p(other), 0xFF, (size_t)size);
  U16 invalid = WM__NumInvalidWindows;
  WM_MESSAGE msg = {};
  msg.MsgId = WM_USER;
  GUI_RECT r = {0, 0, 5, 5};
  const std::function<void()> ops[] = {
      [&] { WM_SendMessage(h, &msg); },
      [&] { WM__SendMessage(h, &msg); },
      [&] { WM__SendMessageNoPara(h, WM_USER); },
      [&] { WM_SendToParent(h, &msg); },
      [&] { WM_InvalidateWindow(h); },
      [&] { WM_InvalidateRect(h, &r); },
      [&] { WM_ValidateWindow(h); },
      [&] { WM_ValidateRect(h, &r); },
      [&] { WM_Paint(h); },
      [&] { WM_ShowWindow(h); },
      [&] { WM_HideWindow(h); },
      [&] { WM_SetHasTrans(h); },
      [&] { WM_ClrHasTrans(h); },
      [&] { WM_EnableMemdev(h); },
      [&] { WM_DisableMemdev(h); },
      [&] { EXPECT_EQ(WM_SetCallback(h, _cbFill), nullptr); },
      [&] { WM_DeleteWindow(h); },
      [&] { WM_SelectWindow(h); EXPECT_EQ(WM_GetActiveWindow(), 0); },
      [&] { EXPECT_EQ(WM_CreateWindowAsChild(0, 0, 5, 5, h, WM_CF_SHOW, _cbFill, 0), 0); },
  };
  for (size_t i = 0; i < sizeof ops / sizeof ops[0]; i++) {
    ops[i]();
    const U8 *p = (const U8 *)GUI_ALLOC_h2p(other);
    EXPECT_TRUE(std::all_of(p, p + size, [](U8 b) { return b == 0xFF; })) << "operation " << i;
    EXPECT_TRUE(events.empty()) << "operation " << i;
    EXPECT_EQ(WM__NumInvalidWindows, invalid) << "operation " << i;
    EXPECT_EQ(WM__NumWindows, 1);
  }
  WM_SelectWindow(0);
  EXPECT_EQ(WM_GetActiveWindow(), WM__FirstWin);
  GUI_ALLOC_Free(other);
}

// A callback that deletes its own window while it is being deleted, or a child that deletes its
// parent from its own deletion message, must not start the deletion over.
TEST_F(WmTest, DeletionFromInsideADeletionIsIgnored) {
  static int deletes;
  deletes = 0;
  auto cbSelf = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_DELETE) {
      deletes++;
      WM_DeleteWindow(pMsg->hWin);
    }
  };
  auto cbParent = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_DELETE) {
      deletes++;
      WM_DeleteWindow(WM_H2P(pMsg->hWin)->hParent);
    }
  };
  WM_HWIN self = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, cbSelf, 0);
  WM_DeleteWindow(self);
  EXPECT_EQ(deletes, 1);
  EXPECT_FALSE(WM_IsWindow(self));

  deletes = 0;
  WM_HWIN p = WM_CreateWindow(0, 0, 10, 10, WM_CF_SHOW, cbSelf, 0);
  WM_HWIN c1 = WM_CreateWindowAsChild(0, 0, 5, 5, p, WM_CF_SHOW, cbParent, 0);
  WM_HWIN c2 = WM_CreateWindowAsChild(5, 5, 5, 5, p, WM_CF_SHOW, cbParent, 0);
  WM_DeleteWindow(c1);   // c1 deletes p, which deletes c2 (whose own attempt is ignored)
  EXPECT_EQ(deletes, 3);
  for (WM_HWIN h : {p, c1, c2}) EXPECT_FALSE(WM_IsWindow(h)) << h;
}

// The paint pass restores the context it saved; when the callback deleted the window that was
// active, the desktop becomes active instead of the stale handle.
TEST_F(WmTest, PaintPassDoesNotRestoreADeletedActiveWindow) {
  static WM_HWIN victim;
  victim = makeWin(0, 0, 10, 10, 0, WM_CF_SHOW, 1);
  WM_HWIN killer = WM_CreateWindow(20, 0, 10, 10, WM_CF_SHOW, [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_PAINT) WM_DeleteWindow(victim);
  }, 0);
  WM_Exec();
  victim = makeWin(0, 0, 10, 10, 0, WM_CF_SHOW, 1);
  WM_Exec();
  WM_SelectWindow(victim);
  WM_InvalidateWindow(killer);
  WM_Exec();
  EXPECT_FALSE(WM_IsWindow(victim));
  EXPECT_EQ(WM_GetActiveWindow(), WM__FirstWin);
}

// The paint message must not point into the window's block: a callback that allocates can move
// that block. Here the heap is arranged so that the allocation slides the window down.
TEST_F(WmTest, PaintRectangleSurvivesAMovingAllocation) {
  std::vector<GUI_HMEM> fillers;
  const int unit = 1 << GUI_BLOCK_ALIGN;
  while (GUI_ALLOC_GetMaxSize() >= unit) {
    fillers.push_back(GUI_ALLOC_Alloc(std::min(1000, GUI_ALLOC_GetMaxSize() & ~(unit - 1))));
    ASSERT_NE(fillers.back(), 0);
  }
  ASSERT_GE(fillers.size(), 3u);
  auto byOff = [](GUI_HMEM x, GUI_HMEM y) { return aBlock[x].Off < aBlock[y].Off; };
  GUI_HMEM top = *std::max_element(fillers.begin(), fillers.end(), byOff);
  GUI_ALLOC_Free(top);
  fillers.erase(std::find(fillers.begin(), fillers.end(), top));
  static WM_HWIN hWin;
  static GUI_HMEM hGrown;
  static bool armed, moved, same;
  armed = false;
  hWin = WM_CreateWindow(50, 50, 40, 40, WM_CF_SHOW, [](WM_MESSAGE *pMsg) {
    if (!armed || pMsg->MsgId != WM_PAINT || !pMsg->Data.p) return;
    const GUI_RECT *p = (const GUI_RECT *)pMsg->Data.p;
    GUI_RECT before = *p;
    int off = aBlock[hWin].Off;
    hGrown = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize() + 4);
    moved = aBlock[hWin].Off != off;
    same = toRect(*p) == toRect(before);
  }, 0);
  ASSERT_NE(hWin, 0);
  GUI_HMEM low = *std::min_element(fillers.begin(), fillers.end(), byOff);
  ASSERT_LT(aBlock[low].Off, aBlock[hWin].Off);
  GUI_ALLOC_Free(low);
  fillers.erase(std::find(fillers.begin(), fillers.end(), low));
  WM_Exec();
  GUI_RECT part = {3, 4, 20, 30};
  WM_InvalidateRect(hWin, &part);
  armed = true;
  WM_Exec();
  ASSERT_NE(hGrown, 0);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(same);
  GUI_ALLOC_Free(hGrown);
  for (GUI_HMEM f : fillers) GUI_ALLOC_Free(f);
}

// The default handling answers the queries from the window record; a key climbs to the parent
// with the child as its source; a window without callback still answers through
// WM__SendMessage; a broadcast reaches every window in list order.
TEST_F(WmTest, DefaultHandlingAnswersQueriesAndPassesKeysUp) {
  WM_HWIN p = makeWin(100, 50, 60, 40, 0, WM_CF_SHOW, 1);
  WM_HWIN c = WM_CreateWindowAsChild(5, 6, 20, 10, p, WM_CF_SHOW, nullptr, 0);
  GUI_RECT r = {};
  GUI_POINT pt = {};
  struct Case {
    int MsgId;
    void *p;
    int v;       // answer in Data.v
    Rect rect;   // what *Data.p holds afterwards, for the rectangle queries
  };
  const Case cases[] = {
      {WM_GETCLIENTRECT, &r, 0, {0, 0, 19, 9}},
      {WM_GETCLIENTRECT_ABS, &r, 0, {105, 56, 124, 65}},
      {WM_GETORG, &pt, 0, {}},
      {WM_GET_CLIENT_WINDOW, nullptr, c, {}},
      {WM_GET_ID, nullptr, 0, {}},
      {WM_SET_FOCUS, nullptr, 0, {}},   // refused
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.MsgId);
    WM_MESSAGE msg = {};
    msg.MsgId = k.MsgId;
    if (k.p) msg.Data.p = k.p;
    else msg.Data.v = 77;
    WM__SendMessage(c, &msg);
    EXPECT_EQ(msg.hWin, c);
    EXPECT_EQ(msg.Data.v, k.v);
    if (k.p == &r) {
      EXPECT_EQ(toRect(r), k.rect);
    }
  }
  EXPECT_EQ(pt.x, 105);
  EXPECT_EQ(pt.y, 56);
  WM_MESSAGE bk = {};
  bk.MsgId = WM_GET_BKCOLOR;
  WM__SendMessage(c, &bk);
  EXPECT_EQ(bk.Data.Color, (GUI_COLOR)GUI_INVALID_COLOR);

  WM_MESSAGE plain = {};
  plain.MsgId = WM_GETCLIENTRECT;
  plain.Data.p = &r;
  r = {1, 2, 3, 4};
  WM_SendMessage(c, &plain);   // no callback, no default handling
  EXPECT_EQ(toRect(r), (Rect{1, 2, 3, 4}));

  events.clear();
  WM_KEY_INFO key = {'a', 1};
  WM_MESSAGE km = {};
  km.MsgId = WM_KEY;
  km.Data.p = &key;
  WM__SendMessage(c, &km);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].hWin, p);
  EXPECT_EQ(events[0].MsgId, WM_KEY);
  EXPECT_EQ(km.hWinSrc, p);   // p passed it on to the desktop in turn

  WM_HWIN q = makeWin(0, 0, 5, 5, 0, WM_CF_SHOW, 2);
  events.clear();
  WM_MESSAGE user = {};
  user.MsgId = WM_USER;
  EXPECT_EQ(WM_BroadcastMessage(&user), 0);
  EXPECT_EQ(events, (std::vector<Event>{{q, WM_USER, {}}, {p, WM_USER, {}}}));
}

// A transparent window passes its invalidation on to the windows painted before it (the desktop
// and the newer windows), where they overlap; the older window below is not among them.
TEST_F(WmTest, InvalidatingATransparentWindowInvalidatesThosePaintedBefore) {
  WM_HWIN older = makeWin(0, 0, 50, 50, 0, WM_CF_SHOW, 1);
  WM_HWIN trans = makeWin(20, 20, 40, 40, 0, WM_CF_SHOW | WM_CF_HASTRANS, 2);
  WM_HWIN newer = makeWin(50, 50, 30, 30, 0, WM_CF_SHOW, 3);
  WM_HWIN apart = makeWin(200, 200, 10, 10, 0, WM_CF_SHOW, 4);
  WM_Exec();
  GUI_RECT part = {25, 25, 39, 39};   // screen (45,45)-(59,59)
  WM_InvalidateRect(trans, &part);
  EXPECT_EQ(WM__NumInvalidWindows, 3);
  EXPECT_EQ(toRect(WM_H2P(trans)->InvalidRect), (Rect{25, 25, 39, 39}));
  EXPECT_EQ(toRect(WM_H2P(WM__FirstWin)->InvalidRect), (Rect{45, 45, 59, 59}));
  EXPECT_EQ(toRect(WM_H2P(newer)->InvalidRect), (Rect{0, 0, 9, 9}));
  EXPECT_FALSE(WM_H2P(older)->Status & WM_SF_INVALID);
  EXPECT_FALSE(WM_H2P(apart)->Status & WM_SF_INVALID);
  WM_Exec();
  EXPECT_EQ(WM__NumInvalidWindows, 0);
}

// Validating part of the invalid rectangle trims a side only where the part covers it across
// the whole height or width; the invalid state ends only when nothing is left.
TEST_F(WmTest, ValidatingARectangleNeverDropsAnInvalidPart) {
  WM_HWIN w = makeWin(0, 0, 100, 100, 0, WM_CF_SHOW, 1);
  WM_Exec();
  struct Case {
    GUI_RECT valid;
    bool stillInvalid;
    Rect left;
  };
  const Case cases[] = {
      {{0, 0, 99, 99}, false, {}},
      {{-5, -5, 200, 200}, false, {}},
      {{0, 0, 29, 99}, true, {30, 0, 99, 99}},      // left strip
      {{70, -1, 99, 120}, true, {0, 0, 69, 99}},    // right strip
      {{0, 0, 99, 9}, true, {0, 10, 99, 99}},       // top strip
      {{0, 90, 99, 99}, true, {0, 0, 99, 89}},      // bottom strip
      {{40, 0, 59, 99}, true, {0, 0, 99, 99}},      // middle strip: both sides still invalid
      {{0, 0, 49, 49}, true, {0, 0, 99, 99}},       // a corner
  };
  for (const Case &c : cases) {
    WM_InvalidateWindow(w);
    WM_ValidateRect(w, &c.valid);
    EXPECT_EQ((WM_H2P(w)->Status & WM_SF_INVALID) != 0, c.stillInvalid) << toRect(c.valid);
    if (c.stillInvalid) {
      EXPECT_EQ(toRect(WM_H2P(w)->InvalidRect), c.left) << toRect(c.valid);
    }
    WM_ValidateWindow(w);
  }
  EXPECT_EQ(WM__NumInvalidWindows, 0);
}

// With the heap full, creation returns 0 and changes nothing: no window, no message beyond the
// parent's size query.
TEST_F(WmTest, CreationFailsCleanlyWhenTheHeapIsFull) {
  WM_HWIN p = makeWin(0, 0, 50, 50, 0, WM_CF_SHOW, 1);
  WM_Exec();
  std::vector<GUI_HMEM> fillers;
  const int unit = 1 << GUI_BLOCK_ALIGN;
  while (GUI_ALLOC_GetNumFreeBytes() - unit >= unit) {
    GUI_HMEM f = GUI_ALLOC_Alloc(std::min(1000, (GUI_ALLOC_GetNumFreeBytes() - unit) & ~(unit - 1)));
    ASSERT_NE(f, 0);
    fillers.push_back(f);
  }
  events.clear();
  U16 windows = WM__NumWindows;
  std::vector<WM_HWIN> list = linList();
  EXPECT_EQ(makeWin(0, 0, 10, 10, p, WM_CF_SHOW, 2), 0);
  EXPECT_EQ(WM__NumWindows, windows);
  EXPECT_EQ(linList(), list);
  EXPECT_TRUE(children(p).empty());
  EXPECT_EQ(events, (std::vector<Event>{{p, WM_GETCLIENTRECT_ABS, {}}}));
  EXPECT_EQ(WM__NumInvalidWindows, 0);
  for (GUI_HMEM f : fillers) GUI_ALLOC_Free(f);
}

// At most 201 rectangles per iteration: two rows of 100 one-pixel children split the parent into
// 101 + 1 + 101 rectangles, and the last two are not drawn.
TEST_F(WmTest, AnIterationDeliversAtMost201Rectangles) {
  WM_HWIN p = WM_CreateWindow(0, 0, 201, 3, WM_CF_SHOW, nullptr, 0);
  for (int row = 0; row < 3; row += 2)
    for (int i = 0; i < 100; i++) ASSERT_NE(WM_CreateWindowAsChild(1 + 2 * i, row, 1, 1, p, WM_CF_SHOW, nullptr, 0), 0);
  std::vector<Rect> rects = visibleRects(p);
  ASSERT_EQ(rects.size(), 201u);
  EXPECT_EQ(rects[100], (Rect{200, 0, 200, 0}));
  EXPECT_EQ(rects[101], (Rect{0, 1, 200, 1}));
  EXPECT_EQ(rects[200], (Rect{196, 2, 196, 2}));
  GUI_SetBkColorIndex(5);
  GUI_Clear();
  EXPECT_EQ(region(194, 0, 7, 3), picture({
      "5.5.5.5",
      "5555555",
      "5.5...."}));   // 198 and 200 would be rectangles 202 and 203
}

// Flags set with WM_SetCreateFlags join every creation's style; WM_CF_ACTIVATE makes the new
// window the active one (already during WM_CREATE), any other creation leaves the active window
// alone. The sibling helpers walk the bottom-to-top list of one parent.
TEST_F(WmTest, CreateFlagsActivationAndSiblings) {
  static WM_HWIN activeAtCreate;
  auto cbCreate = [](WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_CREATE) activeAtCreate = WM_GetActiveWindow();
  };
  WM_HWIN p = makeWin(0, 0, 100, 100, 0, WM_CF_SHOW, 1);
  WM_SelectWindow(p);
  struct Case {
    const char *name;
    U16 createFlags, style;
    bool active, visible, memdev;
  };
  const Case cases[] = {
      {"plain", 0, WM_CF_SHOW, false, true, false},
      {"activate", 0, WM_CF_SHOW | WM_CF_ACTIVATE, true, true, false},
      {"activate from the create flags", WM_CF_ACTIVATE, WM_CF_HIDE, true, false, false},
      {"show and memdev from the create flags", WM_CF_SHOW | WM_CF_MEMDEV, WM_CF_HIDE, false, true, true},
  };
  std::vector<WM_HWIN> made;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WM_SelectWindow(p);
    EXPECT_EQ(WM_SetCreateFlags(c.createFlags), 0);
    activeAtCreate = 0;
    WM_HWIN h = WM_CreateWindowAsChild(1, 1, 5, 5, p, c.style, cbCreate, 0);
    EXPECT_EQ(WM_SetCreateFlags(0), c.createFlags);
    ASSERT_NE(h, 0);
    made.push_back(h);
    EXPECT_EQ(WM_GetActiveWindow(), c.active ? h : p);
    EXPECT_EQ(activeAtCreate, c.active ? h : p);
    EXPECT_EQ((WM_H2P(h)->Status & WM_SF_ISVIS) != 0, c.visible);
    EXPECT_EQ((WM_H2P(h)->Status & WM_SF_MEMDEV) != 0, c.memdev);
  }
  EXPECT_EQ(children(p), made);
  for (size_t i = 0; i < made.size(); i++) {
    EXPECT_EQ(WM__GetFirstSibling(made[i]), made[0]);
    EXPECT_EQ(WM__GetLastSibling(made[i]), made.back());
    EXPECT_EQ(WM__GetPrevSibling(made[i]), i ? made[i - 1] : 0);
  }
  EXPECT_EQ(WM__GetFirstSibling(WM__FirstWin), 0);   // the desktop has no parent
  EXPECT_EQ(WM_SetCallback(made[0], _cbFill), (WM_CALLBACK *)cbCreate);
  EXPECT_EQ(WM_SetCallback(made[0], nullptr), &_cbFill);
}

// Seeded random trees of opaque windows (nested, reaching beyond their parents, some hidden,
// some stay-on-top), changed by deletion, hiding, showing and invalidation: after every
// WM_Exec the screen must show exactly what drawing the tree bottom to top shows.
TEST_F(WmTest, RandomTreesPaintAsTheModel) {
  std::mt19937 rng(31122026);
  auto pick = [&](int lo, int hi) { return lo + (int)(rng() % (unsigned)(hi - lo + 1)); };
  WM_SetDesktopColor(GUI_GRAY);
  const int grey = GUI_Color2Index(GUI_GRAY);
  auto colour = [&](WM_HWIN h) { return h == WM__FirstWin ? grey : colourOf(h); };
  for (int round = 0; round < 25; round++) {
    SCOPED_TRACE(round);
    std::vector<WM_HWIN> wins;
    for (int i = 0; i < 10; i++) {
      WM_HWIN hParent = wins.empty() || pick(0, 2) == 0 ? 0 : wins[(size_t)pick(0, (int)wins.size() - 1)];
      U16 style = (U16)((pick(0, 4) ? WM_CF_SHOW : WM_CF_HIDE) | (pick(0, 4) ? 0 : WM_CF_STAYONTOP));
      int c = 1 + (i % 14);
      WM_HWIN h = makeWin(pick(-10, 90), pick(-10, 70), pick(1, 60), pick(1, 50), hParent, style,
                          c >= grey ? c + 1 : c);
      ASSERT_NE(h, 0);
      wins.push_back(h);
    }
    for (int step = 0; step < 6; step++) {
      WM_Exec();   // hiding a hidden window leaves nothing to do
      EXPECT_EQ(WM__NumInvalidWindows, 0);
      expectScreen(Model::of(WM__FirstWin), colour);
      std::vector<WM_HWIN> live;
      for (WM_HWIN h : wins)
        if (WM_IsWindow(h)) live.push_back(h);
      if (live.empty()) break;
      WM_HWIN h = live[(size_t)pick(0, (int)live.size() - 1)];
      switch (pick(0, 3)) {
      case 0: WM_DeleteWindow(h); break;
      case 1: WM_HideWindow(h); break;
      case 2: WM_ShowWindow(h); WM_InvalidateWindow(h); break;
      default: {
        GUI_RECT r = {(I16)pick(-5, 30), (I16)pick(-5, 30), (I16)pick(0, 60), (I16)pick(0, 60)};
        WM_InvalidateRect(h, &r);
        WM_InvalidateWindow(WM__FirstWin);
      }
      }
    }
    for (WM_HWIN h : wins) WM_DeleteWindow(h);
  }
}

// The desktop clears to its colour when painted, and paints nothing for the invalid colour;
// setting the colour returns the previous one and invalidates the desktop.
TEST_F(WmTest, DesktopPaintsItsColourOrNothing) {
  struct Case {
    GUI_COLOR colour;
    int expect;   // index of every pixel after the repaint, -1: the pattern is left
  };
  const Case cases[] = {{GUI_GRAY, GUI_Color2Index(GUI_GRAY)}, {GUI_INVALID_COLOR, -1}, {GUI_WHITE, 15}};
  GUI_COLOR prev = GUI_INVALID_COLOR;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expect);
    for (int x = 0; x < 320; x++) {
      GUI_SetColorIndex(x % 16);
      LCD_DrawVLine(x, 0, 239);
    }
    EXPECT_EQ(WM_SetDesktopColor(c.colour), prev);
    prev = c.colour;
    EXPECT_TRUE(WM_H2P(WM__FirstWin)->Status & WM_SF_INVALID);
    EXPECT_EQ(WM_Exec(), 1);
    int wrong = 0;
    for (int y = 0; y < 240; y += 7)
      for (int x = 0; x < 320; x++)
        wrong += (int)LCD_L0_GetPixelIndex(x, y) != (c.expect < 0 ? x % 16 : c.expect);
    EXPECT_EQ(wrong, 0);
  }
}
