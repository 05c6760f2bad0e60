// Questions about windows: those a window's callback answers (colour, identifier, client window,
// inside rectangle, scroll state, the dialog item search built on the identifier) and those read
// from the window record and the tree (parent, children, position and size).
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

// A window without callback answers through the default handling instead of leaving the
// caller's record as it was.
WM_MESSAGE _Query(WM_HWIN hWin, int MsgId, const void *p = nullptr) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = MsgId;
  Msg.Data.p = p;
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

/* Answered by the window's callback */

GUI_COLOR WM_GetBkColor(WM_HWIN hWin) {
  return WM__IsWindow(hWin) ? _Query(hWin, WM_GET_BKCOLOR).Data.Color : GUI_INVALID_COLOR;
}

int WM_GetId(WM_HWIN hWin) { return WM__IsWindow(hWin) ? _Query(hWin, WM_GET_ID).Data.v : 0; }

// A plain window is its own client window.
WM_HWIN WM_GetClientWindow(WM_HWIN hWin) {
  return WM__IsWindow(hWin) ? (WM_HWIN)_Query(hWin, WM_GET_CLIENT_WINDOW).Data.v : 0;
}

void WM_GetInsideRect(WM_HWIN hWin, GUI_RECT *pRect) { _Query(hWin, WM_GET_INSIDE_RECT, pRect); }

void WM_GetScrollState(WM_HWIN hWin, WM_SCROLL_STATE *pScrollState) {
  _Query(hWin, WM_GET_SCROLL_STATE, pScrollState);
}

void WM_SetScrollState(WM_HWIN hWin, const WM_SCROLL_STATE *pScrollState) {
  _Query(hWin, WM_SET_SCROLL_STATE, pScrollState);
}

// Depth first in sibling order: a child's descendants come before its next sibling.
WM_HWIN WM_GetDialogItem(WM_HWIN hDialog, int Id) {
  if (!WM__IsWindow(hDialog)) {
    return 0;
  }
  for (WM_HWIN hChild = WM_H2P(hDialog)->hFirstChild; hChild; hChild = WM_H2P(hChild)->hNext) {
    if (WM_GetId(hChild) == Id) {
      return hChild;
    }
    if (WM_HWIN hFound = WM_GetDialogItem(hChild, Id)) {
      return hFound;
    }
  }
  return 0;
}

/* Read from the window record */

WM_HWIN WM_GetParent(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->hParent : 0; }
WM_HWIN WM_GetFirstChild(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->hFirstChild : 0; }
WM_HWIN WM_GetNextSibling(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->hNext : 0; }

int WM_GetWindowOrgX(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->Rect.x0 : 0; }
int WM_GetWindowOrgY(WM_HWIN hWin) { return WM__IsWindow(hWin) ? WM_H2P(hWin)->Rect.y0 : 0; }
int WM_GetOrgX(void) { return WM_GetWindowOrgX(GUI_Context.hAWin); }
int WM_GetOrgY(void) { return WM_GetWindowOrgY(GUI_Context.hAWin); }

int WM_GetWindowSizeX(WM_HWIN hWin) {
  const GUI_RECT *pRect = _RectOrActive(hWin);
  return pRect ? pRect->x1 - pRect->x0 + 1 : 0;
}

int WM_GetWindowSizeY(WM_HWIN hWin) {
  const GUI_RECT *pRect = _RectOrActive(hWin);
  return pRect ? pRect->y1 - pRect->y0 + 1 : 0;
}

void WM_GetWindowRect(GUI_RECT *pRect) {
  const GUI_RECT *pActive = _RectOrActive(0);
  if (pRect && pActive) {
    *pRect = *pActive;
  }
}

}  // extern "C"
