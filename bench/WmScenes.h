// Window-manager work shared by the timed benchmarks and the instruction counts: a stack of
// overlapping windows, the repaint of the bottom one, and the visible-rectangle iteration alone.
#pragma once

#include "GUI_Protected.h"

#include <vector>

namespace bench {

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

  // The visible rectangles of the bottom window, without drawing.
  int CountBottomRects() {
    WM_SelectWindow(Windows.front());
    int n = 0;
    WM_ITERATE_START(NULL) {
      n++;
    } WM_ITERATE_END();
    return n;
  }
};

inline WindowStack &Stack() {
  static WindowStack s;
  return s;
}

template <int N> void BuildStack() { Stack().Build(N); }
inline void RepaintBottom() { Stack().RepaintBottom(); }
inline void IterateBottom() { Stack().CountBottomRects(); }

}  // namespace bench
