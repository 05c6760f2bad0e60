// The progress bar: the part left of the value in one colour, the rest in another, and a text
// across both drawn twice, each time clipped to one part, so it changes colour at the edge.
#include "GUI_Protected.h"
#include "PROGBAR.h"
#include "Widget_Intern.h"

#include <cstdint>

namespace {

struct PROGBAR_Obj {
  WIDGET Widget;           // only the identifier is used
  I32 v;
  const GUI_FONT *pFont;
  GUI_COLOR BarColor[2];   // filled part, empty part
  GUI_COLOR TextColor[2];  // text over the filled part, over the empty part
  GUI_HMEM hpText;         // the bar's own copy of a fixed text; 0 shows the percentage
  I16 XOff, YOff;          // added to the aligned text position
  I16 TextAlign;
  I32 Min;
  I32 Max;
};

constexpr I32 kDefaultMax = 100;
constexpr int kNumColors = 2;
constexpr int kClipEnd = 4095;   // the right end of the empty part's clip, beyond any window

// The percentage with a sign, or a 64-bit quotient of up to 12 digits (a value left outside a
// narrowed range), the '%' and the terminating zero.
constexpr int kPercentSize = 1 + 12 + 1 + 1;

void _PROGBAR_Callback(WM_MESSAGE *pMsg);

PROGBAR_Obj *_H2P(PROGBAR_Handle hObj) { return WIDGET__H2P<PROGBAR_Obj>(hObj, _PROGBAR_Callback); }
PROGBAR_Obj *_Obj(PROGBAR_Handle hObj) { return WIDGET__Obj<PROGBAR_Obj>(hObj); }

// The products of a value and a size exceed 32 bits for wide ranges, so they are taken in 64.
int _GetBarX(const PROGBAR_Obj *pObj, int xSize) {
  const I32 v = pObj->v < pObj->Min ? pObj->Min : pObj->v > pObj->Max ? pObj->Max : pObj->v;
  return (int)((int64_t)xSize * ((int64_t)v - pObj->Min) / ((int64_t)pObj->Max - pObj->Min));
}

// The percentage of the stored value, which may lie outside a range narrowed after it was set.
// Beyond 32 bits it is written as the digits above the ninth and nine more.
void _FormatPercent(const PROGBAR_Obj *pObj, char (&acBuffer)[kPercentSize]) {
  const int64_t Percent = ((int64_t)pObj->v - pObj->Min) * 100 / ((int64_t)pObj->Max - pObj->Min);
  char *s = acBuffer;
  if (Percent >= INT32_MIN && Percent <= INT32_MAX) {
    GUI_AddDecMin((I32)Percent, &s);
  } else {
    constexpr int64_t kLow = 1000000000;
    const int64_t Low = Percent % kLow;
    GUI_AddDecMin((I32)(Percent / kLow), &s);
    GUI_AddDec((I32)(Low < 0 ? -Low : Low), 9, &s);
  }
  *s++ = '%';
  *s = 0;
}

// One part of the bar: its background and its text colour, clipped to the columns x0 to x1.
void _DrawPart(const PROGBAR_Obj *pObj, int Part, int x0, int x1, int ySize, const char *s, int xText, int yText) {
  const GUI_RECT r = {(I16)x0, 0, (I16)x1, (I16)(ySize - 1)};
  const GUI_RECT *pClipOld = WM_SetUserClipRect(&r);
  GUI_SetBkColor(pObj->BarColor[Part]);
  GUI_SetColor(pObj->TextColor[Part]);
  GUI_Clear();
  GUI_DispStringAt(s, xText, yText);
  WM_SetUserClipRect(pClipOld);
}

void _Paint(PROGBAR_Handle hObj) {
  const PROGBAR_Obj *pObj = _Obj(hObj);
  const int xSize = WM_GetWindowSizeX(hObj);
  const int ySize = WM_GetWindowSizeY(hObj);
  GUI_SetFont(pObj->pFont);
  const int yText = (ySize - GUI_GetFontSizeY()) / 2 + pObj->YOff;
  char acPercent[kPercentSize];
  const char *s = WIDGET__GetText(pObj->hpText);
  if (!s) {
    _FormatPercent(pObj, acPercent);
    s = acPercent;
  }
  const int xBar = _GetBarX(pObj, xSize);
  int xText = 0;
  switch (pObj->TextAlign & 3) {
  case GUI_TA_RIGHT:
    xText = xSize - GUI_GetStringDistX(s) - 1;
    break;
  case GUI_TA_HCENTER:
    xText = (xSize - GUI_GetStringDistX(s)) / 2;
    break;
  default:
    break;
  }
  xText += pObj->XOff;
  const int TextModeOld = GUI_SetTextMode(GUI_TM_TRANS);
  _DrawPart(pObj, 0, 0, xBar - 1, ySize, s, xText, yText);
  _DrawPart(pObj, 1, xBar, kClipEnd, ySize, s, xText, yText);
  GUI_SetTextMode(TextModeOld);
}

void _Delete(PROGBAR_Handle hObj) { GUI_ALLOC_FreePtr(&_Obj(hObj)->hpText); }

void _PROGBAR_Callback(WM_MESSAGE *pMsg) { WIDGET__DispatchPlain(pMsg, _Paint, _Delete); }

}  // namespace

extern "C" {

PROGBAR_Handle PROGBAR_CreateEx(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags) {
  PROGBAR_Handle hObj = WIDGET__Create<PROGBAR_Obj>(x0, y0, xsize, ysize, hParent, Flags, _PROGBAR_Callback,
                                                    0, Id);
  if (PROGBAR_Obj *pObj = _H2P(hObj)) {
    pObj->v = 0;
    pObj->pFont = PROGBAR_DEFAULT_FONT;
    pObj->BarColor[0] = PROGBAR_DEFAULT_BARCOLOR0;
    pObj->BarColor[1] = PROGBAR_DEFAULT_BARCOLOR1;
    pObj->TextColor[0] = PROGBAR_DEFAULT_TEXTCOLOR0;
    pObj->TextColor[1] = PROGBAR_DEFAULT_TEXTCOLOR1;
    pObj->hpText = 0;
    pObj->XOff = 0;
    pObj->YOff = 0;
    pObj->TextAlign = GUI_TA_HCENTER;
    pObj->Min = 0;
    pObj->Max = kDefaultMax;
  }
  return hObj;
}

PROGBAR_Handle PROGBAR_Create(int x0, int y0, int xsize, int ysize, int Flags) {
  return PROGBAR_CreateEx(x0, y0, xsize, ysize, 0, 0, Flags);
}

PROGBAR_Handle PROGBAR_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                      int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return PROGBAR_CreateEx(WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0), pCreateInfo->xSize, pCreateInfo->ySize,
                          hWinParent, pCreateInfo->Id, pCreateInfo->Flags);
}

// With a fixed text only the columns between the old and the new edge change; the percentage
// may change anywhere.
void PROGBAR_SetValue(PROGBAR_Handle hObj, int v) {
  PROGBAR_Obj *pObj = _H2P(hObj);
  if (!pObj) {
    return;
  }
  v = v < pObj->Min ? pObj->Min : v > pObj->Max ? pObj->Max : v;
  if (v == pObj->v) {
    return;
  }
  if (pObj->hpText) {
    const int xSize = WM_GetWindowSizeX(hObj);
    const int xOld = _GetBarX(pObj, xSize);
    pObj->v = v;
    const int xNew = _GetBarX(pObj, xSize);
    if (xOld != xNew) {
      const GUI_RECT r = {(I16)(xOld < xNew ? xOld : xNew), 0, (I16)((xOld < xNew ? xNew : xOld) - 1),
                          (I16)(WM_GetWindowSizeY(hObj) - 1)};
      WM_InvalidateRect(hObj, &r);
    }
  } else {
    pObj->v = v;
    WM_InvalidateWindow(hObj);
  }
}

// The range divides the bar's position, so one that is empty or reversed is refused.
void PROGBAR_SetMinMax(PROGBAR_Handle hObj, int Min, int Max) {
  PROGBAR_Obj *pObj = _H2P(hObj);
  if (pObj && Min < Max) {
    WIDGET__Store(hObj, pObj->Min, (I32)Min);
    WIDGET__Store(hObj, pObj->Max, (I32)Max);
  }
}

void PROGBAR_SetText(PROGBAR_Handle hObj, const char *s) {
  if (_H2P(hObj)) {
    WIDGET__SetText<PROGBAR_Obj>(hObj, &PROGBAR_Obj::hpText, s);
  }
}

void PROGBAR_SetFont(PROGBAR_Handle hObj, const GUI_FONT *pFont) {
  PROGBAR_Obj *pObj = _H2P(hObj);
  if (pObj && pFont) {
    WIDGET__Store(hObj, pObj->pFont, pFont);
  }
}

void PROGBAR_SetBarColor(PROGBAR_Handle hObj, unsigned Index, GUI_COLOR Color) {
  PROGBAR_Obj *pObj = _H2P(hObj);
  if (pObj && Index < (unsigned)kNumColors) {
    WIDGET__Store(hObj, pObj->BarColor[Index], Color);
  }
}

void PROGBAR_SetTextColor(PROGBAR_Handle hObj, unsigned Index, GUI_COLOR Color) {
  PROGBAR_Obj *pObj = _H2P(hObj);
  if (pObj && Index < (unsigned)kNumColors) {
    WIDGET__Store(hObj, pObj->TextColor[Index], Color);
  }
}

void PROGBAR_SetTextAlign(PROGBAR_Handle hObj, int Align) {
  if (PROGBAR_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->TextAlign, (I16)Align);
  }
}

void PROGBAR_SetTextPos(PROGBAR_Handle hObj, int XOff, int YOff) {
  if (PROGBAR_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->XOff, (I16)XOff);
    WIDGET__Store(hObj, pObj->YOff, (I16)YOff);
  }
}

}  // extern "C"
