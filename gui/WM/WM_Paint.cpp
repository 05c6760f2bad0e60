// Invalidation and validation, the execution step and the paint pass: windows are marked invalid
// and repainted later, one window per step, in the order of the list of all windows.
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

// One window, rectangle already in its coordinates and inside it; no passing on.
void _InvalidateRectRaw(WM_HWIN hWin, const GUI_RECT *r) {
  WM_Obj *pWin = WM_H2P(hWin);
  if (pWin->Status & WM_SF_INVALID) {
    GUI_MergeRect(&pWin->InvalidRect, &pWin->InvalidRect, r);
  } else {
    pWin->InvalidRect = *r;
    pWin->Status |= WM_SF_INVALID;
    WM__NumInvalidWindows++;
  }
}

void _InvalidateRect(WM_HWIN hWin, const GUI_RECT *pRect) {
  WM_Obj *pWin = WM_H2P(hWin);
  GUI_RECT r;
  WM__GetClientRectWin(pWin, &r);
  if (pRect) {
    GUI__IntersectRect(&r, pRect);
  }
  if (!WM__RectIsNZ(&r)) {
    return;
  }
  _InvalidateRectRaw(hWin, &r);
  if (!(pWin->Status & WM_SF_HASTRANS)) {
    return;
  }
  // A transparent window shows what lies below: the windows painted before it repaint too.
  NextDrawWin = 0;
  WM__Client2Screen(pWin, &r);
  for (WM_HWIN h = WM__FirstWin; h && h != hWin; h = WM_H2P(h)->hNextLin) {
    WM_Obj *p = WM_H2P(h);
    GUI_RECT rPart;
    if (GUI__IntersectRects(&rPart, &r, &p->Rect)) {
      WM__Screen2Client(p, &rPart);
      _InvalidateRectRaw(h, &rPart);
    }
  }
}

// A window painted through banding: the message is sent once per band.
struct MemdevPaint {
  WM_HWIN hWin;
  WM_MESSAGE *pMsg;
  GUI_CONTEXT Start;   // the attributes the paint began with
};

// Every band starts from the same attributes, so that each draws its part of the same picture;
// only the device and its clipping stay as the banding set them. The window is active again
// afterwards: the band goes to its visible parts.
void _PaintBand(void *p) {
  MemdevPaint *pPaint = (MemdevPaint *)p;
  GUI_CONTEXT c = pPaint->Start;
  c.ClipRect = GUI_Context.ClipRect;
  c.pClipRect_HL = GUI_Context.pClipRect_HL;
  c.pDeviceAPI = GUI_Context.pDeviceAPI;
  c.hDevData = GUI_Context.hDevData;
  c.ClipRectPrev = GUI_Context.ClipRectPrev;
  GUI_Context = c;
  WM_SendMessage(pPaint->hWin, pPaint->pMsg);
  GUI_Context.hAWin = pPaint->hWin;
}

// Windows created with WM_CF_MEMDEV paint flicker-free: their invalid rectangle is drawn band by
// band into a memory device and each band copied to the screen (directly when the heap has no
// room for a device).
void _PaintThroughMemdev(WM_HWIN hWin, WM_MESSAGE *pMsg) {
  MemdevPaint Paint = {hWin, pMsg, GUI_Context};
  GUI_RECT r = *(const GUI_RECT *)pMsg->Data.p;
  WM__Client2Screen(WM_H2P(hWin), &r);
  GUI_MEMDEV_Draw(&r, _PaintBand, &Paint, 0, 0);
}

void _Paint1(WM_HWIN hWin) {
  WM_Obj *pWin = WM_H2P(hWin);
  // The paint message points at a copy of the invalid rectangle: painting may allocate (memory
  // devices) and move the window's block, which would leave a pointer into it dangling.
  GUI_RECT rInvalid = pWin->InvalidRect;
  bool UseMemdev = (pWin->Status & WM_SF_MEMDEV) != 0;
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_PAINT;
  Msg.Data.p = &rInvalid;
  WM_SelectWindow(hWin);
  WM_SetDefault();
  if (UseMemdev) {
    _PaintThroughMemdev(hWin, &Msg);
  } else {
    WM_SendMessage(hWin, &Msg);
  }
}

// The callback may have deleted the window that was active before: the desktop takes its place.
void _RestoreContext(const GUI_CONTEXT *pContext) {
  GUI_RestoreContext(pContext);
  if (!WM__IsWindow(GUI_Context.hAWin)) {
    WM_SelectWindow(WM__FirstWin);
  }
}

// Paints the next invalid, visible window with a callback; invalid windows passed on the way
// that are hidden or have no callback are simply validated. The context is restored afterwards.
void _DrawNext() {
  GUI_CONTEXT ContextOld;
  GUI_SaveContext(&ContextOld);
  WM_HWIN h = NextDrawWin ? NextDrawWin : WM__FirstWin;
  while (h) {
    WM_Obj *pWin = WM_H2P(h);
    WM_HWIN hNext = pWin->hNextLin;
    if (pWin->Status & WM_SF_INVALID) {
      pWin->Status &= (U16)~WM_SF_INVALID;
      WM__NumInvalidWindows--;
      if (pWin->cb && (pWin->Status & WM_SF_ISVIS)) {
        // Set before the callback runs, so that a deletion inside it restarts the search.
        NextDrawWin = hNext;
        _Paint1(h);
        _RestoreContext(&ContextOld);
        return;
      }
    }
    h = hNext;
  }
  NextDrawWin = 0;
  _RestoreContext(&ContextOld);
}

}  // namespace

extern "C" {

/* Invalidation */

void WM_InvalidateRect(WM_HWIN hWin, const GUI_RECT *pRect) {
  if (WM__IsWindow(hWin)) {
    _InvalidateRect(hWin, pRect);
  }
}

void WM_InvalidateWindow(WM_HWIN hWin) { WM_InvalidateRect(hWin, NULL); }

void WM_InvalidateBWinAbs(WM_HWIN hWin, const GUI_RECT *pRect) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  if (!pRect) {
    WM_InvalidateRect(hWin, NULL);
    return;
  }
  GUI_RECT r = *pRect;
  WM__Screen2Client(WM_H2P(hWin), &r);
  WM_InvalidateRect(hWin, &r);
}

void WM_InvalidateArea(const GUI_RECT *pRect) {
  if (!pRect) {
    return;
  }
  for (WM_HWIN h = WM__FirstWin; h; h = WM_H2P(h)->hNextLin) {
    WM_Obj *p = WM_H2P(h);
    GUI_RECT r;
    if (GUI__IntersectRects(&r, pRect, &p->Rect)) {
      WM__Screen2Client(p, &r);
      _InvalidateRect(h, &r);
    }
  }
}

/* Validation */

void WM_ValidateWindow(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  if (pWin->Status & WM_SF_INVALID) {
    pWin->Status &= (U16)~WM_SF_INVALID;
    WM__NumInvalidWindows--;
  }
}

// Trims a side of the invalid rectangle only where the given one covers it across the whole
// height (or width); whatever is still invalid stays inside the stored rectangle.
void WM_ValidateRect(WM_HWIN hWin, const GUI_RECT *pRect) {
  if (!WM__IsWindow(hWin) || !(WM_H2P(hWin)->Status & WM_SF_INVALID)) {
    return;
  }
  if (!pRect) {
    WM_ValidateWindow(hWin);
    return;
  }
  WM_Obj *pWin = WM_H2P(hWin);
  GUI_RECT &r = pWin->InvalidRect;
  const GUI_RECT &v = *pRect;
  if (v.y0 <= r.y0 && v.y1 >= r.y1) {
    if (v.x0 <= r.x0 && v.x1 >= r.x0) r.x0 = (I16)(v.x1 + 1);
    if (v.x1 >= r.x1 && v.x0 <= r.x1) r.x1 = (I16)(v.x0 - 1);
  }
  if (v.x0 <= r.x0 && v.x1 >= r.x1) {
    if (v.y0 <= r.y0 && v.y1 >= r.y0) r.y0 = (I16)(v.y1 + 1);
    if (v.y1 >= r.y1 && v.y0 <= r.y1) r.y1 = (I16)(v.y0 - 1);
  }
  if (!WM__RectIsNZ(&r)) {
    WM_ValidateWindow(hWin);
  }
}

/* Execution */

int WM_Exec1(void) {
  if (WM_pfHandleHID && WM_pfHandleHID()) {
    return 1;
  }
  if (GUI_PollKeyMsg()) {
    return 1;
  }
  if (WM_IsActive && WM__NumInvalidWindows) {
    _DrawNext();
    return 1;
  }
  return 0;
}

int WM_Exec(void) {
  int r = 0;
  while (WM_Exec1()) {
    r = 1;
  }
  return r;
}

// Paints at once, clipped to the window's last invalid rectangle; h stays the active window.
void WM_Paint(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  WM_SelectWindow(hWin);
  WM_ValidateWindow(hWin);
  WM_SetDefault();
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_PAINT;
  WM_SendMessage(hWin, &Msg);
}

void WM_SetDefault(void) {
  GUI_SetDefault();
  GUI_Context.WM__pUserClipRect = NULL;
}

/* User clip rectangle */

const GUI_RECT *WM_SetUserClipRect(const GUI_RECT *pRect) {
  const GUI_RECT *pOld = GUI_Context.WM__pUserClipRect;
  GUI_Context.WM__pUserClipRect = pRect;
  WM_HWIN hWin = GUI_Context.hAWin;
  if (WM__IsWindow(hWin)) {
    const WM_Obj *pWin = WM_H2P(hWin);
    GUI_RECT r = pWin->Rect;
    if (pRect) {
      r = *pRect;
      WM__Client2Screen(pWin, &r);
    }
    LCD_SetClipRectEx(&r);
  }
  return pOld;
}

/* Transparency, memory-device painting, desktop colour */

void WM_SetHasTrans(WM_HWIN hWin) { WM__ChangeStatus(hWin, WM_SF_HASTRANS, true); }
void WM_ClrHasTrans(WM_HWIN hWin) { WM__ChangeStatus(hWin, WM_SF_HASTRANS, false); }

int WM_GetHasTrans(WM_HWIN hWin) {
  if (!WM__IsWindow(hWin)) {
    return 0;
  }
  return (WM_H2P(hWin)->Status & WM_SF_HASTRANS) ? 1 : 0;
}

void WM_EnableMemdev(WM_HWIN hWin) {
  if (WM__IsWindow(hWin)) {
    WM_H2P(hWin)->Status |= WM_SF_MEMDEV;
  }
}

void WM_DisableMemdev(WM_HWIN hWin) {
  if (WM__IsWindow(hWin)) {
    WM_H2P(hWin)->Status &= (U16)~WM_SF_MEMDEV;
  }
}

GUI_COLOR WM_SetDesktopColor(GUI_COLOR Color) {
  GUI_COLOR Old = WM__BkColor;
  WM__BkColor = Color;
  WM_InvalidateWindow(WM__FirstWin);
  return Old;
}

}  // extern "C"
