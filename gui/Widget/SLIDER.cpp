// The slider: a sunken groove with tick marks and a raised thumb at the value's place. Laid out
// along the slider; a vertical slider is the same slider turned by the widget base.
#include "GUI_Protected.h"
#include "SLIDER.h"
#include "Widget_Intern.h"

#include <cstdint>

namespace {

struct SLIDER_Obj {
  WIDGET Widget;
  GUI_COLOR aBkColor[2];   // background; [1] unused
  GUI_COLOR aColor[2];     // face of the thumb; [1] unused
  I32 Min;
  I32 Max;
  I32 v;
  I32 Flags;               // unused
  I32 NumSections;         // intervals between the tick marks
  I16 Width;               // the thumb is Width + 1 pixels long
};

constexpr I32 kDefaultMax = 100;
constexpr I32 kDefaultNumSections = 10;
constexpr I16 kDefaultWidth = 8;
constexpr int kTickY0 = 1;      // tick marks across the slider, above the groove
constexpr int kTickY1 = 3;
constexpr int kThumbY0 = 5;     // the thumb reaches from here to the inside's far edge
constexpr GUI_COLOR kTickColor = GUI_BLACK;
constexpr GUI_COLOR kFrameColor = GUI_BLACK;
constexpr GUI_COLOR kFocusMark = GUI_BLACK;

void _SLIDER_Callback(WM_MESSAGE *pMsg);

SLIDER_Obj *_H2P(SLIDER_Handle hObj) { return WIDGET__H2P<SLIDER_Obj>(hObj, _SLIDER_Callback); }
SLIDER_Obj *_Obj(SLIDER_Handle hObj) { return WIDGET__Obj<SLIDER_Obj>(hObj); }

void _Paint(SLIDER_Handle hObj) {
  SLIDER_Obj *pObj = _Obj(hObj);
  WIDGET *pWidget = &pObj->Widget;
  GUI_RECT rClient, rInside;
  WIDGET__GetClientRect(pWidget, &rClient);
  GUI__ReduceRect(&rInside, &rClient, 1);
  const int Span = rInside.x1 - rInside.x0 + 1 - pObj->Width;   // the room the thumb's middle travels
  const int Start = rInside.x0 + pObj->Width / 2;
  // Background
  GUI_SetBkColor(pObj->aBkColor[0]);
  GUI_Clear();
  // Groove, sunken, four pixels across around the middle of the thumb's height
  const int Mid = (kThumbY0 + rInside.y1) / 2;
  GUI_RECT r = {(I16)Start, (I16)(Mid - 1), (I16)(Start + Span), (I16)(Mid + 2)};
  WIDGET__EFFECT_DrawDownRect(pWidget, &r);
  // Tick marks at the ends of the sections
  GUI_SetColor(kTickColor);
  for (int i = 0; i <= pObj->NumSections; i++) {
    WIDGET__DrawVLine(pWidget, Start + i * Span / pObj->NumSections, kTickY0, kTickY1);
  }
  // Thumb, raised. Range and value may be any int, so the position is taken in 64 bits; a value
  // left far outside a range changed after it puts the thumb beyond the slider, held just
  // outside it where the clipping hides it.
  const int64_t x0 = Start + ((int64_t)pObj->v - pObj->Min) * Span / ((int64_t)pObj->Max - pObj->Min) - pObj->Width / 2;
  const int64_t xHold = rClient.x1 + 2;
  const I16 xThumb = (I16)(x0 < -xHold ? -xHold : x0 > xHold ? xHold : x0);
  r = {xThumb, (I16)kThumbY0, (I16)(xThumb + pObj->Width), rInside.y1};
  GUI_SetColor(pObj->aColor[0]);
  WIDGET__FillRectEx(pWidget, &r);
  GUI_SetColor(kFrameColor);
  WIDGET__EFFECT_DrawUpRect(pWidget, &r);
  // Focus
  if (pObj->Widget.State & WIDGET_STATE_FOCUS) {
    GUI_SetColor(kFocusMark);
    WIDGET__DrawFocusRect(pWidget, &rClient, 0);
  }
}

// Stores a value kept within the range; a change is shown and told, last.
void _SetValue(SLIDER_Handle hObj, SLIDER_Obj *pObj, int64_t v) {
  const I32 New = (I32)(v < pObj->Min ? pObj->Min : v > pObj->Max ? pObj->Max : v);
  if (WIDGET__Store(hObj, pObj->v, New) != New) {
    WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
  }
}

// The value under the pen: the thumb's middle follows it between the ends, where half a thumb
// is left over. The capture keeps the pen's positions coming while it is dragged off the slider.
void _OnTouch(SLIDER_Handle hObj, const WM_MESSAGE *pMsg) {
  if (WIDGET__GetTouch(pMsg) != WIDGET__TOUCH_PRESSED) {
    return;
  }
  const GUI_HID_STATE *pState = (const GUI_HID_STATE *)pMsg->Data.p;
  SLIDER_Obj *pObj = _Obj(hObj);
  const int Position = (pObj->Widget.State & WIDGET_STATE_VERTICAL) ? pState->y : pState->x;
  const int Half = pObj->Width / 2 + 1;
  const int Pos = Position - Half;
  const int Range = WIDGET__GetXSize(&pObj->Widget) - 2 * Half;
  int64_t v = pObj->Max;
  if (Pos <= 0) {
    v = pObj->Min;
  } else if (Pos < Range) {
    v = WIDGET__DivideRound((int64_t)Pos * ((int64_t)pObj->Max - pObj->Min), Range) + pObj->Min;
  }
  WM_SetFocus(hObj);
  WM_SetCapture(hObj, 1);
  _SetValue(hObj, pObj, v);
}

// Left and Right move the value, also on a vertical slider; every key goes on to the parent.
void _OnOther(SLIDER_Handle hObj, WM_MESSAGE *pMsg) {
  const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
  if (pMsg->MsgId != WM_KEY || !pInfo || pInfo->PressedCnt <= 0) {
    return;
  }
  if (pInfo->Key == GUI_KEY_LEFT) {
    SLIDER_Dec(hObj);
  } else if (pInfo->Key == GUI_KEY_RIGHT) {
    SLIDER_Inc(hObj);
  }
}

void _SLIDER_Callback(WM_MESSAGE *pMsg) { WIDGET__Dispatch(pMsg, _Paint, _OnTouch, _OnOther); }

}  // namespace

extern "C" {

SLIDER_Handle SLIDER_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int WinFlags,
                            int SpecialFlags) {
  const U16 State = (U16)(WIDGET_STATE_ENABLED | (SpecialFlags & SLIDER_CF_VERTICAL));
  SLIDER_Handle hObj = WIDGET__Create<SLIDER_Obj>(x0, y0, xsize, ysize, hParent, WinFlags, _SLIDER_Callback,
                                                  State, Id);
  if (SLIDER_Obj *pObj = _H2P(hObj)) {
    pObj->aBkColor[0] = SLIDER_BKCOLOR0_DEFAULT;
    pObj->aBkColor[1] = SLIDER_BKCOLOR1_DEFAULT;
    pObj->aColor[0] = SLIDER_COLOR0_DEFAULT;
    pObj->aColor[1] = SLIDER_COLOR1_DEFAULT;
    pObj->Min = 0;
    pObj->Max = kDefaultMax;
    pObj->v = 0;
    pObj->Flags = 0;
    pObj->NumSections = kDefaultNumSections;
    pObj->Width = kDefaultWidth;
  }
  return hObj;
}

SLIDER_Handle SLIDER_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                    int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return SLIDER_Create(WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0), pCreateInfo->xSize, pCreateInfo->ySize,
                       hWinParent, pCreateInfo->Id, 0, pCreateInfo->Flags);
}

void SLIDER_SetValue(SLIDER_Handle hObj, int v) {
  if (SLIDER_Obj *pObj = _H2P(hObj)) {
    _SetValue(hObj, pObj, v);
  }
}

void SLIDER_Inc(SLIDER_Handle hObj) {
  SLIDER_Obj *pObj = _H2P(hObj);
  if (pObj && pObj->v < pObj->Max) {
    _SetValue(hObj, pObj, pObj->v + 1);
  }
}

void SLIDER_Dec(SLIDER_Handle hObj) {
  SLIDER_Obj *pObj = _H2P(hObj);
  if (pObj && pObj->v > pObj->Min) {
    _SetValue(hObj, pObj, pObj->v - 1);
  }
}

int SLIDER_GetValue(SLIDER_Handle hObj) {
  const SLIDER_Obj *pObj = _H2P(hObj);
  return pObj ? (int)pObj->v : 0;
}

// The range divides the thumb's position, so one that is empty or reversed is refused.
void SLIDER_SetRange(SLIDER_Handle hObj, int Min, int Max) {
  SLIDER_Obj *pObj = _H2P(hObj);
  if (pObj && Max > Min) {
    WIDGET__Store(hObj, pObj->Min, (I32)Min);
    WIDGET__Store(hObj, pObj->Max, (I32)Max);
  }
}

void SLIDER_SetWidth(SLIDER_Handle hObj, int Width) {
  if (SLIDER_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->Width, (I16)Width);
  }
}

}  // extern "C"
