// Window-manager work shared by the timed benchmarks and the instruction counts: a stack of
// overlapping windows, the repaint of the bottom one, and the visible-rectangle iteration alone.
#pragma once

#include "GUI_Protected.h"

#include <vector>

namespace bench {

// The visible rectangles of a window, without drawing.
inline int CountVisibleRects(WM_HWIN hWin) {
  WM_SelectWindow(hWin);
  int n = 0;
  WM_ITERATE_START(NULL) {
    n++;
  } WM_ITERATE_END();
  return n;
}

struct WindowStack {
  std::vector<WM_HWIN> Windows;   // bottom first

  static void _cbFill(WM_MESSAGE *pMsg) {
    if (pMsg->MsgId == WM_PAINT) {
      GUI_SetBkColorIndex(1 + pMsg->hWin % 14);
      GUI_Clear();
    }
  }

  // n windows of 100 x 80 scattered over the screen so that later ones cover parts of earlier ones.
  void Build(int n) {
    Clear();
    for (int i = 0; i < n; i++) {
      Windows.push_back(WM_CreateWindow(10 + (i * 37) % 200, 10 + (i * 23) % 140, 100, 80, WM_CF_SHOW,
                                        _cbFill, 0));
    }
    WM_Exec();
  }
  void Clear() {
    for (WM_HWIN h : Windows) WM_DeleteWindow(h);
    Windows.clear();
    WM_Exec();
  }

  // Repaint of the bottom window, the one with the most obstacles.
  void RepaintBottom() {
    WM_InvalidateWindow(Windows.front());
    WM_Exec();
  }

  int CountBottomRects() { return CountVisibleRects(Windows.front()); }
};

// A full-screen parent with k x k small children in a grid: the parent's visible region falls
// into many rectangles while the number of windows stays moderate.
struct WindowGrid {
  WM_HWIN hParent = 0;

  void Build(int k) {
    Clear();
    hParent = WM_CreateWindow(0, 0, 320, 240, WM_CF_SHOW, WindowStack::_cbFill, 0);
    for (int j = 0; j < k; j++)
      for (int i = 0; i < k; i++)
        WM_CreateWindowAsChild(8 + i * 300 / k, 8 + j * 220 / k, 300 / k - 16, 220 / k - 16, hParent, WM_CF_SHOW,
                               WindowStack::_cbFill, 0);
    WM_Exec();
  }
  void Clear() {
    WM_DeleteWindow(hParent);
    hParent = 0;
    WM_Exec();
  }
  int CountParentRects() { return CountVisibleRects(hParent); }
};

inline WindowGrid &Grid() {
  static WindowGrid g;
  return g;
}

template <int K> void BuildGrid() { Grid().Build(K); }
inline void IterateGrid() { Grid().CountParentRects(); }

inline WindowStack &Stack() {
  static WindowStack s;
  return s;
}

template <int N> void BuildStack() { Stack().Build(N); }
inline void RepaintBottom() { Stack().RepaintBottom(); }
inline void IterateBottom() { Stack().CountBottomRects(); }

}  // namespace bench
