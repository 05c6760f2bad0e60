// Showing and hiding windows, and the client rectangle of the active window.
#include "GUI_Protected.h"
#include "WM_Intern.h"

extern "C" {

// Children keep their own flag: a child hidden before stays hidden.
void WM_ShowWindow(WM_HWIN hWin) { WM__ChangeStatus(hWin, WM_SF_ISVIS, true); }

// The uncovered area is invalidated in every window, not only in those created after this one:
// windows created earlier can lie below it (its parent, older siblings) and must repaint.
void WM_HideWindow(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (!(pWin->Status & WM_SF_ISVIS)) {
    return;
  }
  pWin->Status &= (U16)~WM_SF_ISVIS;
  GUI_RECT r = pWin->Rect;
  WM_InvalidateArea(&r);
  for (WM_HWIN hChild = WM_H2P(hWin)->hFirstChild; hChild; hChild = WM_H2P(hChild)->hNext) {
    WM_HideWindow(hChild);
  }
}

void WM_GetClientRect(GUI_RECT *pRect) {
  if (!pRect) {
    return;
  }
  WM_HWIN hWin = GUI_Context.hAWin;
  if (WM__IsWindow(hWin)) {
    WM__GetClientRectWin(WM_H2P(hWin), pRect);
  } else {
    GUI_Context.pDeviceAPI->pfGetRect(pRect);
  }
}

}
