// Helpers of the widget tests: a parent window that logs what its children tell it (and can
// delete the child in its reply), the pen through the real dispatch, and a fixture that starts
// with the pen up, no focus, an empty key buffer and the 3D effect.
#pragma once

#include "DIALOG.h"
#include "WmTest.h"

#include <functional>
#include <vector>

namespace widgettest {

using namespace wmtest;

struct Notice {
  int MsgId;   // WM_NOTIFY_PARENT or WM_NOTIFY_CHILD_HAS_FOCUS
  WM_HWIN hWinSrc;
  int v;
  bool operator==(const Notice &o) const { return MsgId == o.MsgId && hWinSrc == o.hWinSrc && v == o.v; }
};

inline std::ostream &operator<<(std::ostream &os, const Notice &n) {
  return os << (n.MsgId == WM_NOTIFY_PARENT ? "notify(" : "focus(") << n.hWinSrc << "," << n.v << ")";
}

inline std::vector<Notice> notices;
inline std::function<void(const WM_MESSAGE *)> onNotice;   // the parent's reply, if any

inline Notice clicked(WM_HWIN h) { return {WM_NOTIFY_PARENT, h, WM_NOTIFICATION_CLICKED}; }
inline Notice released(WM_HWIN h) { return {WM_NOTIFY_PARENT, h, WM_NOTIFICATION_RELEASED}; }
inline Notice movedOut(WM_HWIN h) { return {WM_NOTIFY_PARENT, h, WM_NOTIFICATION_MOVED_OUT}; }
inline Notice valueChanged(WM_HWIN h) { return {WM_NOTIFY_PARENT, h, WM_NOTIFICATION_VALUE_CHANGED}; }
inline Notice gotFocus(WM_HWIN h) { return {WM_NOTIFY_CHILD_HAS_FOCUS, h, 1}; }

// The parent: clears itself to the colour index in its extra bytes and logs its children's
// notices. Everything else gets the default handling, as a plain window's would.
inline void _cbParent(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    GUI_SetBkColorIndex(colourOf(pMsg->hWin));
    GUI_Clear();
    return;
  case WM_NOTIFY_PARENT:
  case WM_NOTIFY_CHILD_HAS_FOCUS:
    notices.push_back({pMsg->MsgId, pMsg->hWinSrc, pMsg->Data.v});
    if (onNotice) onNotice(pMsg);
    break;
  default:
    break;
  }
  WM_DefaultProc(pMsg);
}

// One column of the screen from the top down, as region() writes a row (for vertical widgets).
inline std::string column(int x, int y0, int h) {
  std::string s;
  for (int y = y0; y < y0 + h; y++) s += region(x, y, 1, 1);
  return s;
}

inline void setPen(int x, int y, bool pressed) {
  GUI_HID_STATE s = {x, y, (U8)pressed};
  GUI_HID_StoreState(&s);
  GUI_Exec();
}
inline void press(int x, int y) { setPen(x, y, true); }
inline void lift(int x, int y) { setPen(x, y, false); }

class WidgetTest : public WmTest {
 protected:
  void SetUp() override {
    WmTest::SetUp();
    lift(0, 0);   // the window manager's last pointer state: released
    WM__hWinFocus = 0;
    GUI_ClearKeyBuffer();
    WIDGET_SetDefaultEffect_3D();
    hParent = WM_CreateWindow(0, 0, 160, 120, WM_CF_SHOW, _cbParent, (int)sizeof(int));
    colourOf(hParent) = 3;
    notices.clear();
    onNotice = nullptr;
  }
  void TearDown() override {
    onNotice = nullptr;
    GUI_ClearKeyBuffer();
    WmTest::TearDown();
  }
  // Paints whatever is invalid and returns the screen area as a picture (see region()).
  std::string shown(int x0, int y0, int w, int h) {
    WM_Exec();
    return region(x0, y0, w, h);
  }
  WM_HWIN hParent = 0;
};

}  // namespace widgettest
