// Where a window lies: moving, resizing and its place among its siblings. Every change
// invalidates the screen area it uncovers or covers in all windows, so that what lay below
// repaints as well as the window itself.
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

void _InvalidateScreenRect(GUI_RECT r) { WM_InvalidateArea(&r); }

// The parent's first-child link, or the predecessor, takes over the window's successor.
void _UnlinkFromSiblings(WM_Obj *pWin, WM_HWIN hWin) {
  WM_Obj *pParent = WM_H2P(pWin->hParent);
  if (pParent->hFirstChild == hWin) {
    pParent->hFirstChild = pWin->hNext;
  } else if (WM_HWIN hPrev = WM__GetPrevSibling(hWin)) {
    WM_H2P(hPrev)->hNext = pWin->hNext;
  }
  pWin->hNext = 0;
}

}  // namespace

extern "C" {

// Every descendant gets its own invalidations and WM_MOVE. A WM_MOVE callback may delete the
// window or allocate (and so move records): links are read again after each call.
void WM_MoveWindow(WM_HWIN hWin, int dx, int dy) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  const GUI_RECT rOld = pWin->Rect;
  GUI_MoveRect(&pWin->Rect, dx, dy);
  if (pWin->Status & WM_SF_ISVIS) {
    _InvalidateScreenRect(pWin->Rect);
    _InvalidateScreenRect(rOld);
  }
  WM__SendMsgNoData(hWin, WM_MOVE);
  for (WM_HWIN hChild = WM__IsWindow(hWin) ? WM_H2P(hWin)->hFirstChild : 0; hChild;) {
    WM_MoveWindow(hChild, dx, dy);
    hChild = WM__IsWindow(hChild) ? WM_H2P(hChild)->hNext : 0;
  }
}

void WM_MoveTo(WM_HWIN hWin, int x, int y) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  const WM_Obj *pWin = WM_H2P(hWin);
  WM_MoveWindow(hWin, x - pWin->Rect.x0, y - pWin->Rect.y0);
}

// The area to repaint is the larger of the old and the new rectangle. Children stay put.
void WM_ResizeWindow(WM_HWIN hWin, int dx, int dy) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  GUI_RECT rArea = pWin->Rect;
  if (dx > 0) {
    rArea.x1 = (I16)(rArea.x1 + dx);
  }
  if (dy > 0) {
    rArea.y1 = (I16)(rArea.y1 + dy);
  }
  pWin->Rect.x1 = (I16)(pWin->Rect.x1 + dx);
  pWin->Rect.y1 = (I16)(pWin->Rect.y1 + dy);
  _InvalidateScreenRect(rArea);
  WM__SendMsgNoData(hWin, WM_SIZE);
}

// For a window whose owner repaints it anyway (a frame window's client): the whole new window is
// left as its invalid rectangle for later callbacks to clip to, without asking for a paint.
void WM_SetSize(WM_HWIN hWin, int XSize, int YSize) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  pWin->Rect.x1 = (I16)(pWin->Rect.x0 + XSize - 1);
  pWin->Rect.y1 = (I16)(pWin->Rect.y0 + YSize - 1);
  WM__GetClientRectWin(pWin, &pWin->InvalidRect);
}

// Stacking works in the parent's sibling list and ignores the stay-on-top flag.
void WM_BringToTop(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (!pWin->hParent || !pWin->hNext) {
    return;
  }
  WM_HWIN hLast = WM__GetLastSibling(hWin);
  _UnlinkFromSiblings(pWin, hWin);
  WM_H2P(hLast)->hNext = hWin;
  _InvalidateScreenRect(pWin->Rect);
}

// The desktop has no siblings: there is nothing to reorder.
void WM_BringToBottom(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (!pWin->hParent) {
    return;
  }
  WM_Obj *pParent = WM_H2P(pWin->hParent);
  if (pParent->hFirstChild == hWin) {
    return;
  }
  _UnlinkFromSiblings(pWin, hWin);
  pWin->hNext = pParent->hFirstChild;
  pParent->hFirstChild = hWin;
  _InvalidateScreenRect(pWin->Rect);
}

}  // extern "C"
