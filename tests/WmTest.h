// Helpers of the window-manager tests: windows that fill themselves with a colour kept in their
// extra bytes and log their messages, the lists read back, a fixture that requires the heap to
// end as it started, and a model of which window owns each pixel.
#pragma once

#include "OrvaneTest.h"
#include "WM_Intern.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace wmtest {

struct Rect {
  int x0, y0, x1, y1;
  bool operator==(const Rect &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

inline std::ostream &operator<<(std::ostream &os, const Rect &r) {
  return os << "(" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1 << ")";
}

inline Rect toRect(const GUI_RECT &r) { return {r.x0, r.y0, r.x1, r.y1}; }

struct Event {
  WM_HWIN hWin;
  int MsgId;
  Rect paintRect;   // WM_PAINT from the paint pass: the rectangle the message points at
  bool operator==(const Event &o) const { return hWin == o.hWin && MsgId == o.MsgId; }
};

inline std::vector<Event> events;
inline U16 statusAtCreate;

// Windows made by the tests carry their fill colour in their extra bytes.
inline int &colourOf(WM_HWIN h) { return *(int *)((U8 *)WM_H2P(h) + sizeof(WM_Obj)); }

inline void _cbFill(WM_MESSAGE *pMsg) {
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

inline WM_HWIN makeWin(int x0, int y0, int w, int h, WM_HWIN hParent, U16 style, int colour) {
  WM_HWIN hWin = WM_CreateWindowAsChild(x0, y0, w, h, hParent, style, _cbFill, (int)sizeof(int));
  if (hWin) colourOf(hWin) = colour;
  return hWin;
}

inline std::vector<Rect> visibleRects(WM_HWIN h, const GUI_RECT *pMax = nullptr) {
  std::vector<Rect> v;
  WM_SelectWindow(h);
  WM_ITERATE_START(pMax) {
    v.push_back(toRect(GUI_Context.ClipRect));
  } WM_ITERATE_END();
  return v;
}

inline std::vector<WM_HWIN> linList() {
  std::vector<WM_HWIN> v;
  for (WM_HWIN h = WM__FirstWin; h; h = WM_H2P(h)->hNextLin) v.push_back(h);
  return v;
}

inline std::vector<WM_HWIN> children(WM_HWIN h) {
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
inline void expectScreen(const Model &m, const std::function<int(WM_HWIN)> &colour) {
  int wrong = 0;
  for (int y = 0; y < Model::H; y++)
    for (int x = 0; x < Model::W; x++) {
      int want = colour(m.owner[y * Model::W + x]);
      int got = (int)LCD_L0_GetPixelIndex(x, y);
      if (got != want && wrong++ < 5) ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << got << ", want " << want;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace wmtest
