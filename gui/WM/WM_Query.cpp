// Queries on a window: its parent, its size, and what it answers about its colour and identifier.
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

// A window without callback answers through the default handling instead of leaving the
// caller's record as it was.
WM_MESSAGE _Query(WM_HWIN hWin, int MsgId) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = MsgId;
  WM__SendMessage(hWin, &Msg);
  return Msg;
}

const GUI_RECT *_RectOrActive(WM_HWIN hWin) {
  if (!hWin) {
    hWin = GUI_Context.hAWin;
  }
  return WM__IsWindow(hWin) ? &WM_H2P(hWin)->Rect : nullptr;
}

}  // namespace

extern "C" {

WM_HWIN WM_GetParent(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->hParent : 0; }

GUI_COLOR WM_GetBkColor(WM_HWIN hWin) {
  return WM__IsWindow(hWin) ? _Query(hWin, WM_GET_BKCOLOR).Data.Color : GUI_INVALID_COLOR;
}

int WM_GetId(WM_HWIN hWin) { return WM__IsWindow(hWin) ? _Query(hWin, WM_GET_ID).Data.v : 0; }

int WM_GetWindowSizeX(WM_HWIN hWin) {
  const GUI_RECT *pRect = _RectOrActive(hWin);
  return pRect ? pRect->x1 - pRect->x0 + 1 : 0;
}

int WM_GetWindowSizeY(WM_HWIN hWin) {
  const GUI_RECT *pRect = _RectOrActive(hWin);
  return pRect ? pRect->y1 - pRect->y0 + 1 : 0;
}

}  // extern "C"
