// The scroll bar: a shaft with an arrow button at each end and a thumb whose length stands for
// the page and whose position for the value. Laid out along the bar; a vertical bar is the same
// bar turned by the widget base.
#include "GUI_Protected.h"
#include "SCROLLBAR.h"
#include "Widget_Intern.h"

#include <cstdint>

namespace {

struct SCROLLBAR_Obj {
  WIDGET Widget;
  GUI_COLOR aBkColor[2];   // shaft, arrow triangles
  GUI_COLOR aColor[2];     // face of the arrow buttons and the thumb; [1] unused
  I32 NumItems;
  I32 v;
  I32 PageSize;
};

// Where the parts lie, in pixels along the bar from its start
struct POSITIONS {
  I32 x1_LeftArrow;    // last pixel of the first arrow button
  I32 x0_Thumb;
  I32 x1_Thumb;
  I32 x0_RightArrow;   // first pixel of the second arrow button
  I32 xSizeMoveable;   // how far the thumb can travel
  I32 ThumbSize;
};

I16 _DefaultWidth = 11;   // thickness of attached bars
constexpr I32 kDefaultNumItems = 100;
constexpr I32 kDefaultPageSize = 10;
constexpr I32 kMinThumbSize = 4;

void _SCROLLBAR_Callback(WM_MESSAGE *pMsg);

SCROLLBAR_Obj *_H2P(SCROLLBAR_Handle hObj) { return WIDGET__H2P<SCROLLBAR_Obj>(hObj, _SCROLLBAR_Callback); }
SCROLLBAR_Obj *_Obj(SCROLLBAR_Handle hObj) { return WIDGET__Obj<SCROLLBAR_Obj>(hObj); }

I32 _Saturate(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (I32)v; }

// The arrow buttons are W / 2 + 5 long, less on a bar too short for that; the thumb's share of
// the room between them is the page's share of the items. Range, page and value may be any
// int, so the sums and products are taken in 64 bits and the positions held at the ends of I32.
POSITIONS _CalcPositions(const SCROLLBAR_Obj *pObj) {
  const I32 L = WIDGET__GetXSize(&pObj->Widget);
  const I32 W = WIDGET__GetYSize(&pObj->Widget);
  I32 A = W / 2 + 5;
  if ((U32)A > (U32)(L - 5)) {   // unsigned: a bar shorter than 5 keeps the full arrows
    A = L - 5;
  }
  const I32 Room = L - 2 * A;
  POSITIONS Pos;
  Pos.ThumbSize = _Saturate(WIDGET__DivideRound((int64_t)Room * pObj->PageSize, pObj->NumItems));
  if (Pos.ThumbSize < kMinThumbSize) {
    Pos.ThumbSize = kMinThumbSize;
  }
  Pos.xSizeMoveable = _Saturate((int64_t)Room - Pos.ThumbSize);
  Pos.x1_LeftArrow = A - 1;
  Pos.x0_RightArrow = L - A;
  Pos.x0_Thumb = _Saturate(A + WIDGET__DivideRound((int64_t)Pos.xSizeMoveable * pObj->v,
                                                    (int64_t)pObj->NumItems - pObj->PageSize));
  Pos.x1_Thumb = _Saturate((int64_t)Pos.x0_Thumb + Pos.ThumbSize - 1);
  return Pos;
}

// A rectangle along the bar from x0 to x1 across its whole thickness. Positions beyond the bar
// (a thumb longer than the room, or one shown at a value beyond the range) are held two pixels
// outside it, where the clipping hides a raised frame's two edge lines too, so that they fit the
// rectangle's 16 bits.
GUI_RECT _Span(const SCROLLBAR_Obj *pObj, I32 x0, I32 x1) {
  const I32 L = WIDGET__GetXSize(&pObj->Widget);
  auto Hold = [L](I32 x) { return (I16)(x < -2 ? -2 : x > L + 1 ? L + 1 : x); };
  return GUI_RECT{Hold(x0), 0, Hold(x1), (I16)(WIDGET__GetYSize(&pObj->Widget) - 1)};
}

// An arrow button: the face, a triangle of half-height T whose base lies at xBase and whose
// point lies T pixels further in the direction Dir (-1 towards the start, +1 towards the end),
// and the raised frame.
void _DrawArrow(SCROLLBAR_Obj *pObj, const GUI_RECT &rButton, int xBase, int Dir, int T, int yMid) {
  GUI_SetColor(pObj->aColor[0]);
  WIDGET__FillRectEx(&pObj->Widget, &rButton);
  GUI_SetColor(pObj->aBkColor[1]);
  for (int i = 0; i <= T; i++) {
    WIDGET__DrawVLine(&pObj->Widget, xBase + Dir * i, yMid - (T - i), yMid + (T - i));
  }
  WIDGET__EFFECT_DrawUpRect(&pObj->Widget, &rButton);
}

void _Paint(SCROLLBAR_Handle hObj) {
  SCROLLBAR_Obj *pObj = _Obj(hObj);
  const POSITIONS Pos = _CalcPositions(pObj);
  const int L = WIDGET__GetXSize(&pObj->Widget);
  const int W = WIDGET__GetYSize(&pObj->Widget);
  const int T = (W - 1) / 3 - 1;     // half-height of the arrow triangles
  const int Offset = T + T / 3 + 3;  // distance of a triangle's base from the bar's end
  const int A = Pos.x1_LeftArrow + 1;
  // The shaft on both sides of the thumb
  GUI_SetColor(pObj->aBkColor[0]);
  GUI_RECT r = _Span(pObj, Pos.x1_LeftArrow + 1, _Saturate((int64_t)Pos.x0_Thumb - 1));
  WIDGET__FillRectEx(&pObj->Widget, &r);
  r = _Span(pObj, _Saturate((int64_t)Pos.x1_Thumb + 1), Pos.x0_RightArrow - 1);
  WIDGET__FillRectEx(&pObj->Widget, &r);
  // The arrow buttons, pointing out of the bar
  _DrawArrow(pObj, _Span(pObj, 0, A - 1), Offset, -1, T, (W - 1) / 2);
  _DrawArrow(pObj, _Span(pObj, L - A, L - 1), L - 1 - Offset, +1, T, (W - 1) / 2);
  // The thumb, last: with a page larger than the range it covers the second arrow
  GUI_SetColor(pObj->aColor[0]);
  r = _Span(pObj, Pos.x0_Thumb, Pos.x1_Thumb);
  WIDGET__FillRectEx(&pObj->Widget, &r);
  WIDGET__EFFECT_DrawUpRect(&pObj->Widget, &r);
}

// The value rule: kept within 0 to NumItems - PageSize; a change is shown and told, last. v is
// wide enough for the value plus any int, so no sum before the clamp overflows.
void _SetValue(SCROLLBAR_Handle hObj, SCROLLBAR_Obj *pObj, int64_t v) {
  int64_t Max = (int64_t)pObj->NumItems - pObj->PageSize;
  Max = Max < 0 ? 0 : Max > INT32_MAX ? INT32_MAX : Max;
  const I32 New = (I32)(v < 0 ? 0 : v > Max ? Max : v);
  if (WIDGET__Store(hObj, pObj->v, New) != New) {
    WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
  }
}

// Each reported position of the pen steps by one on an arrow, by a page on the shaft, and on the
// thumb puts the thumb's middle under the pen. The capture keeps the pen's positions coming
// while it is dragged off the bar.
void _OnTouch(SCROLLBAR_Handle hObj, const WM_MESSAGE *pMsg) {
  const GUI_HID_STATE *pState = (const GUI_HID_STATE *)pMsg->Data.p;
  if (WIDGET__GetTouch(pMsg) != WIDGET__TOUCH_PRESSED) {
    return;
  }
  SCROLLBAR_Obj *pObj = _Obj(hObj);
  const I32 x = (pObj->Widget.State & WIDGET_STATE_VERTICAL) ? pState->y : pState->x;
  const POSITIONS Pos = _CalcPositions(pObj);
  int64_t v = pObj->v;
  if (x <= Pos.x1_LeftArrow) {
    v--;
  } else if (x < Pos.x0_Thumb) {
    v -= pObj->PageSize;
  } else if (x <= Pos.x1_Thumb) {
    if (Pos.xSizeMoveable > 0) {
      v = WIDGET__DivideRound((int64_t)(x - Pos.ThumbSize / 2 - Pos.x1_LeftArrow - 1) *
                                  ((int64_t)pObj->NumItems - pObj->PageSize), Pos.xSizeMoveable);
    }
  } else if (x < Pos.x0_RightArrow) {
    v += pObj->PageSize;
  } else {
    v++;
  }
  WM_SetCapture(hObj, 1);
  _SetValue(hObj, pObj, v);
}

// Keys, the scroll state asked for and the scroll state given by the parent. Keys go on to the
// parent afterwards (the default handling passes them up).
void _OnOther(SCROLLBAR_Handle hObj, WM_MESSAGE *pMsg) {
  SCROLLBAR_Obj *pObj = _Obj(hObj);
  switch (pMsg->MsgId) {
  case WM_KEY: {
    const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
    if (!pInfo || pInfo->PressedCnt <= 0) {
      return;
    }
    if (pInfo->Key == GUI_KEY_LEFT || pInfo->Key == GUI_KEY_UP) {
      _SetValue(hObj, pObj, (int64_t)pObj->v - 1);
    } else if (pInfo->Key == GUI_KEY_RIGHT || pInfo->Key == GUI_KEY_DOWN) {
      _SetValue(hObj, pObj, (int64_t)pObj->v + 1);
    }
    return;
  }
  case WM_GET_SCROLL_STATE:
    if (WM_SCROLL_STATE *pState = (WM_SCROLL_STATE *)pMsg->Data.p) {
      pState->NumItems = pObj->NumItems;
      pState->v = pObj->v;
      pState->PageSize = pObj->PageSize;
    }
    return;
  case WM_SET_SCROLL_STATE:
    // Taken as given, unclamped and untold: the parent already knows its own state.
    if (const WM_SCROLL_STATE *pState = (const WM_SCROLL_STATE *)pMsg->Data.p) {
      pObj->NumItems = pState->NumItems;
      pObj->PageSize = pState->PageSize;
      pObj->v = pState->v;
      WM_InvalidateWindow(hObj);
    }
    return;
  default:
    return;
  }
}

void _SCROLLBAR_Callback(WM_MESSAGE *pMsg) { WIDGET__Dispatch(pMsg, _Paint, _OnTouch, _OnOther); }

}  // namespace

extern "C" {

SCROLLBAR_Handle SCROLLBAR_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id,
                                  int WinFlags, int SpecialFlags) {
  const bool Vertical = (SpecialFlags & SCROLLBAR_CF_VERTICAL) != 0;
  if (xsize == 0 && ysize == 0) {
    // Attached: along the right edge of the parent's inside area, or the top of its client area
    GUI_RECT rInside = {};
    WM_GetInsideRect(hParent, &rInside);
    if (Vertical) {
      xsize = _DefaultWidth;
      x0 = rInside.x1 + 1 - xsize;
      y0 = rInside.y0;
      ysize = rInside.y1 - rInside.y0 + 1;
    } else {
      ysize = _DefaultWidth;
    }
  }
  const U16 State = (U16)(WIDGET_STATE_ENABLED | (SpecialFlags & (SCROLLBAR_CF_VERTICAL | SCROLLBAR_CF_FOCUSSABLE)));
  SCROLLBAR_Handle hObj = WIDGET__Create<SCROLLBAR_Obj>(x0, y0, xsize, ysize, hParent, WinFlags,
                                                        _SCROLLBAR_Callback, State, Id);
  if (SCROLLBAR_Obj *pObj = _H2P(hObj)) {
    pObj->aBkColor[0] = SCROLLBAR_BKCOLOR0_DEFAULT;
    pObj->aBkColor[1] = SCROLLBAR_BKCOLOR1_DEFAULT;
    pObj->aColor[0] = SCROLLBAR_COLOR0_DEFAULT;
    pObj->aColor[1] = SCROLLBAR_COLOR1_DEFAULT;
    pObj->NumItems = kDefaultNumItems;
    pObj->v = 0;
    pObj->PageSize = kDefaultPageSize;
  }
  return hObj;
}

SCROLLBAR_Handle SCROLLBAR_CreateAttached(WM_HWIN hParent, int SpecialFlags) {
  const int Id = (SpecialFlags & SCROLLBAR_CF_VERTICAL) ? GUI_ID_VSCROLL : GUI_ID_HSCROLL;
  SCROLLBAR_Handle hObj = SCROLLBAR_Create(0, 0, 0, 0, hParent, Id, WM_CF_SHOW, SpecialFlags);
  if (hObj) {
    WM_MESSAGE Msg = {};
    Msg.MsgId = WM_ADD_SCROLLBAR;
    Msg.hWinSrc = hObj;
    WM_SendMessage(hParent, &Msg);
  }
  return hObj;
}

SCROLLBAR_Handle SCROLLBAR_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                          int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return SCROLLBAR_Create(WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0), pCreateInfo->xSize, pCreateInfo->ySize,
                          hWinParent, pCreateInfo->Id, 0, pCreateInfo->Flags);
}

void SCROLLBAR_SetValue(SCROLLBAR_Handle hObj, int v) {
  if (SCROLLBAR_Obj *pObj = _H2P(hObj)) {
    _SetValue(hObj, pObj, v);
  }
}

void SCROLLBAR_AddValue(SCROLLBAR_Handle hObj, int Add) {
  if (SCROLLBAR_Obj *pObj = _H2P(hObj)) {
    _SetValue(hObj, pObj, (int64_t)pObj->v + Add);
  }
}

void SCROLLBAR_Inc(SCROLLBAR_Handle hObj) { SCROLLBAR_AddValue(hObj, 1); }

void SCROLLBAR_Dec(SCROLLBAR_Handle hObj) { SCROLLBAR_AddValue(hObj, -1); }

int SCROLLBAR_GetValue(SCROLLBAR_Handle hObj) {
  const SCROLLBAR_Obj *pObj = _H2P(hObj);
  return pObj ? (int)pObj->v : 0;
}

void SCROLLBAR_SetNumItems(SCROLLBAR_Handle hObj, int NumItems) {
  if (SCROLLBAR_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->NumItems, (I32)NumItems);
  }
}

void SCROLLBAR_SetPageSize(SCROLLBAR_Handle hObj, int PageSize) {
  if (SCROLLBAR_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->PageSize, (I32)PageSize);
  }
}

void SCROLLBAR_SetState(SCROLLBAR_Handle hObj, const WM_SCROLL_STATE *pState) {
  if (!pState) {
    return;
  }
  SCROLLBAR_SetPageSize(hObj, pState->PageSize);
  SCROLLBAR_SetNumItems(hObj, pState->NumItems);
  SCROLLBAR_SetValue(hObj, pState->v);
}

}  // extern "C"
