// Questions about windows: those a window's callback answers (colour, client window,
// identifier, inside rectangle, scroll state, enabled state) and those read from the window
// record and the tree (parent, children, position and size).
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

// The message goes out with Data preset to the answer of a window that does not reply.
WM_MESSAGE _Ask(WM_HWIN hWin, int MsgId, WM_MESSAGE Msg) {
  Msg.MsgId = MsgId;
  WM_SendMessage(hWin, &Msg);
  return Msg;
}

WM_MESSAGE _WithV(int v) {
  WM_MESSAGE Msg = {};
  Msg.Data.v = v;
  return Msg;
}

WM_MESSAGE _WithP(const void *p) {
  WM_MESSAGE Msg = {};
  Msg.Data.p = p;
  return Msg;
}

const WM_Obj *_WinOrActive(WM_HWIN hWin) {
  if (!hWin) {
    hWin = GUI_Context.hAWin;
  }
  return WM__IsWindow(hWin) ? WM_H2P(hWin) : nullptr;
}

}  // namespace

extern "C" {

/* Answered by the window's callback */

GUI_COLOR WM_GetBkColor(WM_HWIN hWin) {
  if (!hWin) {
    return GUI_INVALID_COLOR;
  }
  WM_MESSAGE Msg = {};
  Msg.Data.Color = GUI_INVALID_COLOR;
  return _Ask(hWin, WM_GET_BKCOLOR, Msg).Data.Color;
}

// A plain window is its own client window.
WM_HWIN WM_GetClientWindow(WM_HWIN hWin) {
  return (WM_HWIN)_Ask(hWin, WM_GET_CLIENT_WINDOW, _WithV(hWin)).Data.v;
}

int WM_GetId(WM_HWIN hWin) { return _Ask(hWin, WM_GET_ID, _WithV(0)).Data.v; }

void WM_GetInsideRect(WM_HWIN hWin, GUI_RECT *pRect) { _Ask(hWin, WM_GET_INSIDE_RECT, _WithP(pRect)); }

void WM_GetScrollState(WM_HWIN hWin, WM_SCROLL_STATE *pScrollState) {
  _Ask(hWin, WM_GET_SCROLL_STATE, _WithP(pScrollState));
}

void WM_SetScrollState(WM_HWIN hWin, const WM_SCROLL_STATE *pScrollState) {
  if (hWin) {
    _Ask(hWin, WM_SET_SCROLL_STATE, _WithP(pScrollState));
  }
}

// Widgets keep the enabled state; plain windows ignore it.
void WM_SetEnableState(WM_HWIN hWin, int State) { _Ask(hWin, WM_SET_ENABLE, _WithV(State != 0)); }
void WM_EnableWindow(WM_HWIN hWin) { WM_SetEnableState(hWin, 1); }
void WM_DisableWindow(WM_HWIN hWin) { WM_SetEnableState(hWin, 0); }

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
  const WM_Obj *pWin = _WinOrActive(hWin);
  return pWin ? pWin->Rect.x1 - pWin->Rect.x0 + 1 : 0;
}

int WM_GetWindowSizeY(WM_HWIN hWin) {
  const WM_Obj *pWin = _WinOrActive(hWin);
  return pWin ? pWin->Rect.y1 - pWin->Rect.y0 + 1 : 0;
}

void WM_GetWindowRect(GUI_RECT *pRect) {
  const WM_Obj *pWin = _WinOrActive(0);
  if (pRect && pWin) {
    *pRect = pWin->Rect;
  }
}

}  // extern "C"
