// The marquee: a top-level window showing one text at its top-left corner in its own colours.
// It owns a timer from creation to deletion; the text stands still.
#include "GUI_Protected.h"
#include "Widget_Intern.h"
#include "MARQUEE.h"

namespace {

struct MARQUEE_Obj {
  WM_Obj WMObj;
  GUI_TIMER_Handle hTimer;
  GUI_HMEM hpText;
  GUI_COLOR TextColor;
  GUI_COLOR BkColor;
  const GUI_FONT *pFont;
};

void _MARQUEE_Callback(WM_MESSAGE *pMsg);

MARQUEE_Obj *_GetObj(MARQUEE_Handle hObj) { return WIDGET__H2P<MARQUEE_Obj>(hObj, _MARQUEE_Callback); }

// The timer carries the window handle; the text does not move, so there is nothing to do.
void _OnTimer(GUI_TIMER_MESSAGE *pTM) { (void)_GetObj((MARQUEE_Handle)pTM->Context); }

MARQUEE_Obj *_H2P(WM_HWIN hObj) { return (MARQUEE_Obj *)(void *)WM_H2P(hObj); }

// Only the character cells are painted: the window is not cleared first.
void _Paint(WM_HWIN hObj) {
  const MARQUEE_Obj *pObj = _H2P(hObj);
  if (!pObj->hpText) {
    return;
  }
  GUI_SetFont(pObj->pFont);
  GUI_SetBkColor(pObj->BkColor);
  GUI_SetColor(pObj->TextColor);
  GUI_DispStringAt(WIDGET__GetText(pObj->hpText), 0, 0);
}

void _Delete(WM_HWIN hObj) {
  MARQUEE_Obj *pObj = _H2P(hObj);
  if (pObj->hTimer) {
    GUI_TIMER_Delete(pObj->hTimer);
    pObj->hTimer = 0;
  }
  GUI_ALLOC_FreePtr(&pObj->hpText);
}

void _MARQUEE_Callback(WM_MESSAGE *pMsg) { WIDGET__DispatchPlain(pMsg, _Paint, _Delete); }

}  // namespace

extern "C" {

MARQUEE_Handle MARQUEE_Create(int x0, int y0, int xsize, int ysize, int Flags) {
  WM_HWIN hObj = WM_CreateWindow(x0, y0, xsize, ysize, (U16)(Flags | WM_CF_SHOW), _MARQUEE_Callback,
                                 (int)(sizeof(MARQUEE_Obj) - sizeof(WM_Obj)));
  if (!hObj) {
    return 0;
  }
  MARQUEE_Obj *pObj = _H2P(hObj);
  pObj->hpText = 0;
  pObj->TextColor = GUI_WHITE;
  pObj->BkColor = GUI_BLACK;
  pObj->pFont = GUI_DEFAULT_FONT;
  GUI_TIMER_Handle hTimer = GUI_TIMER_Create(_OnTimer, GUI_GetTime(), (U32)hObj, 0);
  _H2P(hObj)->hTimer = hTimer;   // found again: the timer's block may have moved it
  return hObj;
}

void MARQUEE_SetText(MARQUEE_Handle hObj, const char *s) {
  if (!_GetObj(hObj) || !s) {
    return;
  }
  WIDGET__SetText(hObj, &MARQUEE_Obj::hpText, s);
}

void MARQUEE_SetFont(MARQUEE_Handle hObj, const GUI_FONT *pFont) {
  if (MARQUEE_Obj *pObj = _GetObj(hObj)) {
    pObj->pFont = pFont;
    WM_InvalidateWindow(hObj);
  }
}

void MARQUEE_SetBkColor(MARQUEE_Handle hObj, GUI_COLOR Color) {
  if (MARQUEE_Obj *pObj = _GetObj(hObj)) {
    pObj->BkColor = Color;
    WM_InvalidateWindow(hObj);
  }
}

void MARQUEE_SetTextColor(MARQUEE_Handle hObj, GUI_COLOR Color) {
  if (MARQUEE_Obj *pObj = _GetObj(hObj)) {
    pObj->TextColor = Color;
    WM_InvalidateWindow(hObj);
  }
}

}  // extern "C"
