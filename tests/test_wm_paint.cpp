// Drawing through the window manager: visible rectangles, clipping of drawing to the visible
// parts of a window tree through the real frame buffer, invalidation and the paint pass, hidden
// and transparent windows, validation and the paint message's rectangle.
#include "WmTest.h"

#include <random>

using namespace wmtest;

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
