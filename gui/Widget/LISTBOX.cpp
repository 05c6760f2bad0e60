// The list box: one text line per item in a sunken box, the selected one highlighted. The items
// are the application's array of strings; the list box keeps only the scroll state over them.
#include "GUI_Protected.h"
#include "LISTBOX.h"
#include "Widget_Intern.h"

#include <cstdint>

namespace {

struct LISTBOX_Obj {
  WIDGET Widget;
  I16 Sel;
  WM_SCROLL_STATE ScrollState;   // items, first visible item, whole lines in the window
  const GUI_ConstString *ppText;
  const GUI_FONT *pFont;
  GUI_COLOR aBackColor[3];       // by colour index: plain, selected, selected with the focus
  GUI_COLOR aTextColor[3];
};

constexpr U16 kStateCreated = WIDGET_STATE_ENABLED | WIDGET_STATE_FOCUSSABLE;
constexpr unsigned kNumColors = 3;

const GUI_FONT *_pDefaultFont = LISTBOX_FONT_DEFAULT;

void _LISTBOX_Callback(WM_MESSAGE *pMsg);

LISTBOX_Obj *_H2P(LISTBOX_Handle hObj) { return WIDGET__H2P<LISTBOX_Obj>(hObj, _LISTBOX_Callback); }
LISTBOX_Obj *_Obj(LISTBOX_Handle hObj) { return WIDGET__Obj<LISTBOX_Obj>(hObj); }

int _CountItems(const GUI_ConstString *ppText) {
  int n = 0;
  while (ppText && ppText[n]) {
    n++;
  }
  return n;
}

// The number of items and the whole lines that fit inside the frame; a font without line
// distance counts as one line.
void _UpdateScrollParas(LISTBOX_Handle hObj, LISTBOX_Obj *pObj) {
  const int D = GUI_GetYDistOfFont(pObj->pFont);
  const int Inside = WM_GetWindowSizeY(hObj) - 2 * pObj->Widget.pEffect->EffectSize;
  pObj->ScrollState.NumItems = _CountItems(pObj->ppText);
  pObj->ScrollState.PageSize = D ? Inside / D : 1;
}

void _SendScrollState(LISTBOX_Handle hObj) { WIDGET__SetScrollState(hObj, &_Obj(hObj)->ScrollState, nullptr); }

int _ToLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

void _Paint(LISTBOX_Handle hObj) {
  LISTBOX_Obj *pObj = _Obj(hObj);
  const int E = pObj->Widget.pEffect->EffectSize;
  GUI_SetFont(pObj->pFont);
  const int D = GUI_GetFontDistY();
  if (E) {
    GUI_SetBkColor(pObj->aBackColor[0]);
    GUI_Clear();
  }
  // The lines stay inside the frame on the right and at the bottom
  GUI_RECT rClip;
  GUI_GetClientRect(&rClip);
  rClip.x1 = (I16)(rClip.x1 - E);
  rClip.y1 = (I16)(rClip.y1 - E);
  const GUI_RECT *pClipOld = WM_SetUserClipRect(&rClip);
  const bool HasFocus = (pObj->Widget.State & WIDGET_STATE_FOCUS) != 0;
  // A first line before the items (a scroll bar's state taken as given) leaves their lines lower.
  const I32 v = pObj->ScrollState.v;
  for (I32 i = v < 0 ? 0 : v; i < pObj->ScrollState.NumItems; i++) {
    const int64_t y = E + (int64_t)D * ((int64_t)i - v);
    if (y > rClip.y1) {
      break;   // the lines below are clipped away
    }
    const int Index = i != pObj->Sel ? 0 : HasFocus ? 2 : 1;
    GUI_SetBkColor(pObj->aBackColor[Index]);
    GUI_SetColor(pObj->aTextColor[Index]);
    GUI_ClearRect(E, (int)y, E, (int)y + D - 1);
    GUI_DispStringAt(pObj->ppText[i], E + 1, (int)y);
    GUI_DispCEOL();
  }
  WM_SetUserClipRect(pClipOld);
  WIDGET__EFFECT_DrawDown(&pObj->Widget);
}

// Clamps the selection to the items and scrolls it into view; the parent hears of a changed
// selection last, after the list box is done with itself.
void _SetSel(LISTBOX_Handle hObj, LISTBOX_Obj *pObj, int Sel) {
  const int Max = _CountItems(pObj->ppText) - 1;
  if (Sel > Max) {
    Sel = Max;
  }
  if (Sel < 0) {
    Sel = 0;   // also for an empty list; a negative index would draw from before the array
  }
  const bool Changed = WIDGET__Store(hObj, pObj->Sel, (I16)Sel) != Sel;
  WM_SCROLL_STATE &s = pObj->ScrollState;
  I32 v = s.v;
  if (Sel < v) {
    v = Sel;
  } else if (Sel > (int64_t)v + s.PageSize - 1) {
    v = Sel + 1 - s.PageSize;
  }
  if (WIDGET__Store(hObj, s.v, v) != v) {
    _SendScrollState(hObj);
  }
  if (Changed) {
    WM_NotifyParent(hObj, WM_NOTIFICATION_SEL_CHANGED);
  }
}

// Only the first character of each item counts, compared without regard to case.
void _SelectByKey(LISTBOX_Handle hObj, LISTBOX_Obj *pObj, int Key) {
  const int c = _ToLower(Key);
  for (int i = 0; pObj->ppText && pObj->ppText[i]; i++) {
    if (_ToLower((unsigned char)pObj->ppText[i][0]) == c) {
      _SetSel(hObj, pObj, i);
      return;
    }
  }
}

void _AddKey(LISTBOX_Handle hObj, LISTBOX_Obj *pObj, int Key) {
  switch (Key) {
  case GUI_KEY_UP:
    _SetSel(hObj, pObj, pObj->Sel - 1);   // not below 0: the selection rule clamps
    break;
  case GUI_KEY_DOWN:
    _SetSel(hObj, pObj, pObj->Sel + 1);
    break;
  default:
    _SelectByKey(hObj, pObj, Key);
    break;
  }
}

// A press selects the line under the pen: the line distance divides the window from its top
// (the frame is not taken off). A font without line distance has all lines at the top, so the
// pen picks the first visible one.
void _OnTouch(LISTBOX_Handle hObj, const WM_MESSAGE *pMsg) {
  switch (WIDGET__GetTouch(pMsg)) {
  case WIDGET__TOUCH_MOVED_OUT:
    WM_NotifyParent(hObj, WM_NOTIFICATION_MOVED_OUT);
    return;
  case WIDGET__TOUCH_PRESSED: {
    LISTBOX_Obj *pObj = _Obj(hObj);
    const int y = ((const GUI_HID_STATE *)pMsg->Data.p)->y;
    const int D = GUI_GetYDistOfFont(pObj->pFont);
    const int64_t Index = (D ? y / D : 0) + (int64_t)pObj->ScrollState.v;
    WM_SetFocus(hObj);
    _SetSel(hObj, pObj, Index < 0 ? 0 : Index > 0x7FFF ? 0x7FFF : (int)Index);
    if (WM_IsWindow(hObj)) {   // the parent may have deleted the list box in its reply
      WM_NotifyParent(hObj, WM_NOTIFICATION_CLICKED);
    }
    return;
  }
  default:
    WM_NotifyParent(hObj, WM_NOTIFICATION_RELEASED);
    return;
  }
}

// Keys are the list box's own except Tab, which goes on to the parent to move the focus.
void _LISTBOX_Callback(WM_MESSAGE *pMsg) {
  const WM_HWIN hObj = pMsg->hWin;
  if (!WIDGET_HandleActive(hObj, pMsg)) {
    return;
  }
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _Paint(hObj);
    break;
  case WM_TOUCH:
    _OnTouch(hObj, pMsg);
    return;
  case WM_KEY: {
    const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
    if (pInfo && pInfo->PressedCnt > 0 && pInfo->Key != GUI_KEY_TAB) {
      _AddKey(hObj, _Obj(hObj), pInfo->Key);
      return;
    }
    break;
  }
  case WM_ADD_SCROLLBAR:
    _SendScrollState(hObj);
    break;
  case WM_NOTIFY_PARENT:
    // A scroll bar moved by the user: the list follows it, the selection stays.
    if (pMsg->Data.v == WM_NOTIFICATION_VALUE_CHANGED) {
      WM_SCROLL_STATE s = {};
      WM_GetScrollState(pMsg->hWinSrc, &s);
      WIDGET__Store(hObj, _Obj(hObj)->ScrollState.v, s.v);
    }
    break;
  default:
    break;
  }
  WM_DefaultProc(pMsg);
}

}  // namespace

extern "C" {

LISTBOX_Handle LISTBOX_CreateAsChild(const GUI_ConstString *ppText, WM_HWIN hWinParent, int x0, int y0,
                                     int xsize, int ysize, int Flags) {
  LISTBOX_Handle hObj = WIDGET__Create<LISTBOX_Obj>(x0, y0, xsize, ysize, hWinParent, Flags,
                                                    _LISTBOX_Callback, kStateCreated, 0);
  if (LISTBOX_Obj *pObj = _H2P(hObj)) {
    pObj->pFont = _pDefaultFont;
    pObj->aBackColor[0] = LISTBOX_BKCOLOR0_DEFAULT;
    pObj->aBackColor[1] = LISTBOX_BKCOLOR1_DEFAULT;
    pObj->aBackColor[2] = LISTBOX_BKCOLOR2_DEFAULT;
    pObj->aTextColor[0] = LISTBOX_TEXTCOLOR0_DEFAULT;
    pObj->aTextColor[1] = LISTBOX_TEXTCOLOR1_DEFAULT;
    pObj->aTextColor[2] = LISTBOX_TEXTCOLOR2_DEFAULT;
    pObj->ppText = ppText;
    _UpdateScrollParas(hObj, pObj);
  }
  return hObj;
}

LISTBOX_Handle LISTBOX_Create(const GUI_ConstString *ppText, int x0, int y0, int xsize, int ysize, int Flags) {
  return LISTBOX_CreateAsChild(ppText, 0, x0, y0, xsize, ysize, Flags);
}

LISTBOX_Handle LISTBOX_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                      int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  LISTBOX_Handle hObj = LISTBOX_CreateAsChild(nullptr, hWinParent, WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0),
                                              pCreateInfo->xSize, pCreateInfo->ySize, pCreateInfo->Flags);
  if (LISTBOX_Obj *pObj = _H2P(hObj)) {
    pObj->Widget.Id = pCreateInfo->Id;
  }
  return hObj;
}

void LISTBOX_SetText(LISTBOX_Handle hObj, const GUI_ConstString *ppText) {
  if (LISTBOX_Obj *pObj = _H2P(hObj)) {
    pObj->ppText = ppText;
    _UpdateScrollParas(hObj, pObj);
    WM_InvalidateWindow(hObj);
  }
}

void LISTBOX_SetFont(LISTBOX_Handle hObj, const GUI_FONT *pFont) {
  LISTBOX_Obj *pObj = _H2P(hObj);
  if (pObj && pFont) {
    pObj->pFont = pFont;
    _UpdateScrollParas(hObj, pObj);
    WM_InvalidateWindow(hObj);
  }
}

void LISTBOX_SetBackColor(LISTBOX_Handle hObj, unsigned Index, GUI_COLOR Color) {
  LISTBOX_Obj *pObj = _H2P(hObj);
  if (pObj && Index < kNumColors) {
    WIDGET__Store(hObj, pObj->aBackColor[Index], Color);
  }
}

void LISTBOX_SetTextColor(LISTBOX_Handle hObj, unsigned Index, GUI_COLOR Color) {
  LISTBOX_Obj *pObj = _H2P(hObj);
  if (pObj && Index < kNumColors) {
    WIDGET__Store(hObj, pObj->aTextColor[Index], Color);
  }
}

void LISTBOX_SetSel(LISTBOX_Handle hObj, int Sel) {
  if (LISTBOX_Obj *pObj = _H2P(hObj)) {
    _SetSel(hObj, pObj, Sel);
  }
}

void LISTBOX_IncSel(LISTBOX_Handle hObj) { LISTBOX_AddKey(hObj, GUI_KEY_DOWN); }

void LISTBOX_DecSel(LISTBOX_Handle hObj) { LISTBOX_AddKey(hObj, GUI_KEY_UP); }

int LISTBOX_GetSel(LISTBOX_Handle hObj) {
  const LISTBOX_Obj *pObj = _H2P(hObj);
  return pObj ? pObj->Sel : 0;
}

void LISTBOX_AddKey(LISTBOX_Handle hObj, int Key) {
  if (LISTBOX_Obj *pObj = _H2P(hObj)) {
    _AddKey(hObj, pObj, Key);
  }
}

void LISTBOX_SetDefaultFont(const GUI_FONT *pFont) {
  if (pFont) {
    _pDefaultFont = pFont;
  }
}

const GUI_FONT *LISTBOX_GetDefaultFont(void) { return _pDefaultFont; }

}  // extern "C"
