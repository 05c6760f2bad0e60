// The window tree: the desktop, creation and deletion, the list of all windows, selection of the
// active window and the message sending family with its default handling.
#include "GUI_Protected.h"
#include "WM_Intern.h"

#include <string.h>

extern "C" {

U16 WM__NumWindows;
U16 WM__NumInvalidWindows;
WM_HWIN WM__FirstWin;
U8 WM_IsActive;
U16 WM__CreateFlags;
void (*WM__pfDeleteWindowHook)(WM_HWIN hWin);
GUI_COLOR WM__BkColor = GUI_INVALID_COLOR;
WM_HWIN WM__hCapture;
WM_HWIN WM__hWinFocus;
U8 WM__CaptureReleaseAuto;
int (*WM_pfHandleHID)(void);

}  // extern "C"

WM_HWIN NextDrawWin;
U8 IsInCallback;

namespace {

U8 _IsInited;

void _cbBackWin(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    if (WM__BkColor != GUI_INVALID_COLOR) {
      GUI_SetBkColor(WM__BkColor);
      GUI_Clear();
    }
    break;
  case WM_KEY: {
    const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
    if (pInfo && pInfo->PressedCnt == 0) {
      GUI_StoreKey(pInfo->Key);
    }
    break;
  }
  default:
    WM_DefaultProc(pMsg);
  }
}

// Stay-on-top siblings stay at the end of the list; an ordinary window goes below them.
void _InsertSibling(WM_HWIN hWin, WM_HWIN hParent) {
  WM_Obj *pWin = WM_H2P(hWin);
  WM_Obj *pParent = WM_H2P(hParent);
  bool OnTop = (pWin->Status & WM_SF_STAYONTOP) != 0;
  WM_HWIN hFirst = pParent->hFirstChild;
  if (!hFirst || (!OnTop && (WM_H2P(hFirst)->Status & WM_SF_STAYONTOP))) {
    pWin->hNext = hFirst;
    pParent->hFirstChild = hWin;
    return;
  }
  WM_HWIN h = hFirst;
  for (;;) {
    WM_Obj *p = WM_H2P(h);
    WM_HWIN hNext = p->hNext;
    if (!hNext || (!OnTop && (WM_H2P(hNext)->Status & WM_SF_STAYONTOP))) {
      pWin->hNext = hNext;
      p->hNext = hWin;
      return;
    }
    h = hNext;
  }
}

void _UnlinkSibling(WM_HWIN hWin) {
  WM_Obj *pWin = WM_H2P(hWin);
  if (!pWin->hParent) {
    return;
  }
  WM_Obj *pParent = WM_H2P(pWin->hParent);
  if (pParent->hFirstChild == hWin) {
    pParent->hFirstChild = pWin->hNext;
    return;
  }
  WM_HWIN hPrev = WM__GetPrevSibling(hWin);
  if (hPrev) {
    WM_H2P(hPrev)->hNext = pWin->hNext;
  }
}

void _RemoveFromLinList(WM_HWIN hWin) {
  WM_HWIN hNextLin = WM_H2P(hWin)->hNextLin;
  if (WM__FirstWin == hWin) {
    WM__FirstWin = hNextLin;
    return;
  }
  for (WM_HWIN h = WM__FirstWin; h; h = WM_H2P(h)->hNextLin) {
    WM_Obj *p = WM_H2P(h);
    if (p->hNextLin == hWin) {
      p->hNextLin = hNextLin;
      return;
    }
  }
}

}  // namespace

extern "C" {

/* Validity: a handle names a window only while it is in the list of all windows. A freed block's
   handle may already belong to another object, so no record is read before this test. */

int WM__IsWindow(WM_HWIN hWin) {
  if (hWin <= 0) {
    return 0;
  }
  for (WM_HWIN h = WM__FirstWin; h; h = WM_H2P(h)->hNextLin) {
    if (h == hWin) {
      return 1;
    }
  }
  return 0;
}

int WM_IsWindow(WM_HWIN hWin) { return WM__IsWindow(hWin); }

/* Start-up */

void WM_Init(void) {
  if (_IsInited) {
    return;
  }
  WM__FirstWin = 0;
  NextDrawWin = 0;
  WM__NumInvalidWindows = 0;
  WM__NumWindows = 0;
  GUI_Context.WM__pUserClipRect = NULL;
  WM_HWIN hDesktop = WM_CreateWindow(0, 0, 4095, 4095, WM_CF_SHOW, _cbBackWin, 0);
  WM_SelectWindow(hDesktop);
  WM_Activate();
  _IsInited = 1;
}

WM_HWIN WM_GetDesktopWindow(void) { return WM__FirstWin; }

U16 WM_SetCreateFlags(U16 Flags) {
  U16 Old = WM__CreateFlags;
  WM__CreateFlags = Flags;
  return Old;
}

WM_CALLBACK *WM_SetCallback(WM_HWIN hWin, WM_CALLBACK *cb) {
  if (!WM__IsWindow(hWin)) {
    return NULL;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  WM_CALLBACK *Old = pWin->cb;
  pWin->cb = cb;
  return Old;
}

/* Creation and deletion */

WM_HWIN WM_CreateWindowAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, U16 Style,
                               WM_CALLBACK *cb, int NumExtraBytes) {
  Style = (U16)(Style | WM__CreateFlags);
  if (!hParent && WM__NumWindows) {
    hParent = WM__FirstWin;
  }
  if (hParent && !WM__IsWindow(hParent)) {
    return 0;
  }
  long long x = x0, y = y0;   // the sums below keep their 16 bits, however far they reach
  if (hParent) {
    // A parent callback that leaves the query unanswered leaves the parent's whole rectangle.
    GUI_RECT r = WM_H2P(hParent)->Rect;
    WM_MESSAGE Msg = {};
    Msg.MsgId = WM_GETCLIENTRECT_ABS;
    Msg.Data.p = &r;
    WM__SendMessage(hParent, &Msg);
    x = x0 + (long long)r.x0;
    y = y0 + (long long)r.y0;
    if (xsize == 0) {
      xsize = r.x1 - r.x0 + 1;
    }
    if (ysize == 0) {
      ysize = r.y1 - r.y0 + 1;
    }
  }
  if (NumExtraBytes < 0) {
    return 0;
  }
  WM_HWIN hWin = WM_ALLOC((int)sizeof(WM_Obj) + NumExtraBytes);
  if (!hWin) {
    return 0;
  }
  WM__NumWindows++;
  WM_Obj *pWin = WM_H2P(hWin);
  memset(pWin, 0, sizeof(WM_Obj));
  pWin->Rect.x0 = (I16)x;
  pWin->Rect.y0 = (I16)y;
  pWin->Rect.x1 = (I16)(x + xsize - 1);
  pWin->Rect.y1 = (I16)(y + ysize - 1);
  pWin->Status = WM_SF_INUSE;
  pWin->cb = cb;
  pWin->hParent = hParent;
  if (hParent) {
    // The stay-on-top bit decides the insertion point; it is cleared again until creation ends.
    pWin->Status |= Style & WM_SF_STAYONTOP;
    _InsertSibling(hWin, hParent);
    pWin->Status &= (U16)~WM_SF_STAYONTOP;
  }
  if (!WM__FirstWin) {
    WM__FirstWin = hWin;
  } else {
    WM_Obj *pFirst = WM_H2P(WM__FirstWin);
    pWin->hNextLin = pFirst->hNextLin;
    pFirst->hNextLin = hWin;
  }
  if (Style & WM_CF_ACTIVATE) {
    WM_SelectWindow(hWin);
  }
  WM__SendMsgNoData(hWin, WM_CREATE);
  if (!WM__IsWindow(hWin)) {
    return 0;   // the callback deleted its own window
  }
  if (Style & WM_CF_SHOW) {
    WM_ShowWindow(hWin);
  }
  if (hParent && !(WM_H2P(hParent)->Status & WM_SF_ISVIS)) {
    WM_HideWindow(hWin);
  }
  WM_H2P(hWin)->Status |= Style & (WM_CF_HASTRANS | WM_CF_MEMDEV | WM_CF_STAYONTOP);
  return hWin;
}

WM_HWIN WM_CreateWindow(int x0, int y0, int xsize, int ysize, U16 Style, WM_CALLBACK *cb,
                        int NumExtraBytes) {
  return WM_CreateWindowAsChild(x0, y0, xsize, ysize, 0, Style, cb, NumExtraBytes);
}

// Children go first, depth first; the record is re-read after every callback because a
// callback may allocate and move it. The desktop lives for the whole run.
void WM_DeleteWindow(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin) || hWin == WM__FirstWin || (WM_H2P(hWin)->Status & WM_SF_DELETING)) {
    return;
  }
  WM_H2P(hWin)->Status |= WM_SF_DELETING;
  NextDrawWin = 0;
  if (WM__hWinFocus == hWin) {
    WM__hWinFocus = 0;
  }
  if (WM__hCapture == hWin) {
    WM__hCapture = 0;
  }
  for (WM_HWIN hChild; (hChild = WM_H2P(hWin)->hFirstChild) != 0;) {
    WM_DeleteWindow(hChild);
    if (WM__IsWindow(hChild)) {
      break;   // cannot be deleted: leave the rest rather than loop
    }
  }
  _UnlinkSibling(hWin);
  WM__SendMsgNoData(hWin, WM_DELETE);
  if (WM__pfDeleteWindowHook) {
    WM__pfDeleteWindowHook(hWin);
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (pWin->Status & WM_SF_INVALID) {
    WM__NumInvalidWindows--;
  }
  _RemoveFromLinList(hWin);
  GUI_RECT r = pWin->Rect;
  WM_InvalidateArea(&r);
  WM__NumWindows--;
  pWin = WM_H2P(hWin);
  pWin->Status = 0;
  pWin->cb = NULL;
  WM_FREE(hWin);
  WM_SelectWindow(WM__FirstWin);
}

/* Activation and selection */

void WM_Activate(void) { WM_IsActive = 1; }

void WM_Deactivate(void) {
  WM_IsActive = 0;
  if (WM__FirstWin) {
    LCD_SetClipRectEx(&WM_H2P(WM__FirstWin)->Rect);
  } else {
    LCD_SetClipRectMax();
  }
}

WM_HWIN WM_SelectWindow(WM_HWIN hWin) {
  WM_HWIN hOld = GUI_Context.hAWin;
  if (!hWin) {
    hWin = WM__FirstWin;
  }
  if (!WM__IsWindow(hWin)) {
    hWin = 0;
  }
  GUI_Context.hAWin = hWin;
  if (hWin) {
    LCD_SetClipRectEx(&WM_H2P(hWin)->Rect);
  }
  return hOld;
}

WM_HWIN WM_GetActiveWindow(void) { return GUI_Context.hAWin; }

/* Sending */

void WM_SendMessage(WM_HWIN hWin, WM_MESSAGE *pMsg) {
  if (!pMsg || !WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (pWin->Status == 0 || !pWin->cb) {
    return;
  }
  pMsg->hWin = hWin;
  IsInCallback = 1;
  pWin->cb(pMsg);
  IsInCallback = 0;
}

void WM__SendMessage(WM_HWIN hWin, WM_MESSAGE *pMsg) {
  if (!pMsg || !WM__IsWindow(hWin)) {
    return;
  }
  if (WM_H2P(hWin)->cb) {
    WM_SendMessage(hWin, pMsg);
  } else {
    pMsg->hWin = hWin;
    WM_DefaultProc(pMsg);
  }
}

void WM__SendMsgNoData(WM_HWIN hWin, int MsgId) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = MsgId;
  WM_SendMessage(hWin, &Msg);
}

// The same message: WM_SendMessage puts the handle in before the callback sees it.
void WM__SendMessageNoPara(WM_HWIN hWin, int MsgId) { WM__SendMsgNoData(hWin, MsgId); }

// The next window is read after the callback: it may have deleted or created windows.
int WM_BroadcastMessage(WM_MESSAGE *pMsg) {
  for (WM_HWIN h = WM__FirstWin; h;) {
    WM_SendMessage(h, pMsg);
    h = WM__IsWindow(h) ? WM_H2P(h)->hNextLin : 0;
  }
  return 0;
}

void WM_SendToParent(WM_HWIN hChild, WM_MESSAGE *pMsg) {
  if (!pMsg || !WM__IsWindow(hChild)) {
    return;
  }
  WM_HWIN hParent = WM_H2P(hChild)->hParent;
  if (hParent) {
    pMsg->hWinSrc = hChild;
    WM_SendMessage(hParent, pMsg);
  }
}

void WM_DefaultProc(WM_MESSAGE *pMsg) {
  if (!pMsg) {
    return;
  }
  WM_HWIN hWin = pMsg->hWin;
  if (!WM__IsWindow(hWin)) {
    pMsg->Data.v = 0;
    return;
  }
  const WM_Obj *pWin = WM_H2P(hWin);
  switch (pMsg->MsgId) {
  case WM_KEY:
    WM_SendToParent(hWin, pMsg);
    return;
  case WM_GETCLIENTRECT:
    WM__GetClientRectWin(pWin, (GUI_RECT *)pMsg->Data.p);
    break;
  case WM_GETCLIENTRECT_ABS:
    *(GUI_RECT *)pMsg->Data.p = pWin->Rect;
    break;
  case WM_GETORG: {
    GUI_POINT *pPoint = (GUI_POINT *)pMsg->Data.p;
    pPoint->x = pWin->Rect.x0;
    pPoint->y = pWin->Rect.y0;
    break;
  }
  case WM_GET_CLIENT_WINDOW:
    pMsg->Data.v = hWin;
    return;
  case WM_GET_BKCOLOR:
    pMsg->Data.Color = GUI_INVALID_COLOR;
    return;
  default:
    break;
  }
  pMsg->Data.v = 0;
}

/* Siblings and rectangles */

WM_HWIN WM__GetFirstSibling(WM_HWIN hWin) {
  WM_HWIN hParent = WM_H2P(hWin)->hParent;
  return hParent ? WM_H2P(hParent)->hFirstChild : 0;
}

WM_HWIN WM__GetLastSibling(WM_HWIN hWin) {
  for (WM_HWIN h = hWin; h; h = WM_H2P(h)->hNext) {
    if (!WM_H2P(h)->hNext) {
      return h;
    }
  }
  return 0;
}

WM_HWIN WM__GetPrevSibling(WM_HWIN hWin) {
  for (WM_HWIN h = WM__GetFirstSibling(hWin); h; h = WM_H2P(h)->hNext) {
    if (WM_H2P(h)->hNext == hWin) {
      return h;
    }
  }
  return 0;
}

void WM__Client2Screen(const WM_Obj *pWin, GUI_RECT *pRect) {
  GUI_MoveRect(pRect, pWin->Rect.x0, pWin->Rect.y0);
}

void WM__Screen2Client(const WM_Obj *pWin, GUI_RECT *pRect) {
  GUI_MoveRect(pRect, -pWin->Rect.x0, -pWin->Rect.y0);
}

void WM__GetClientRectWin(const WM_Obj *pWin, GUI_RECT *pRect) {
  pRect->x0 = 0;
  pRect->y0 = 0;
  pRect->x1 = (I16)(pWin->Rect.x1 - pWin->Rect.x0);
  pRect->y1 = (I16)(pWin->Rect.y1 - pWin->Rect.y0);
}

int WM__RectIsNZ(const GUI_RECT *pRect) { return pRect->x1 >= pRect->x0 && pRect->y1 >= pRect->y0; }

}  // extern "C"
