// The widget base: creation of a widget window, the state operations, the messages every widget
// answers alike, and drawing in a widget's own orientation (vertical widgets are rotated).
#include "GUI_Protected.h"
#include "Widget_Intern.h"
#include "DIALOG.h"

namespace {

const WIDGET_EFFECT *_pEffectDefault = &WIDGET_Effect_3D;

// The base of any widget: a live window whose block is large enough for the record. Which type
// it is the base cannot tell; the types' own operations check that.
WIDGET *_H2P(WIDGET_Handle hObj) {
  if (!WM__IsWindow(hObj) || aBlock[hObj].Size < (int)sizeof(WIDGET)) {
    return nullptr;
  }
  return WIDGET__Obj<WIDGET>(hObj);
}

bool _IsVertical(const WIDGET *pWidget) { return (pWidget->State & WIDGET_STATE_VERTICAL) != 0; }

// A rectangle in the widget's orientation to window coordinates: with d the window's width
// minus 1, the widget's x axis runs down the window and its y axis from right to left.
GUI_RECT _ToWindow(const WIDGET *pWidget, const GUI_RECT &r) {
  if (!_IsVertical(pWidget)) {
    return r;
  }
  const int d = pWidget->Win.Rect.x1 - pWidget->Win.Rect.x0;
  GUI_RECT v;
  v.x0 = (I16)(d - r.y1);
  v.y0 = r.x0;
  v.x1 = (I16)(d - r.y0);
  v.y1 = r.x1;
  return v;
}

// The rectangle given, or the client rectangle in the widget's orientation for null.
GUI_RECT _OrClient(WIDGET *pWidget, const GUI_RECT *pRect) {
  GUI_RECT r;
  if (pRect) {
    r = *pRect;
  } else {
    WIDGET__GetClientRect(pWidget, &r);
  }
  return r;
}

}  // namespace

// Internal to the library, so with C++ linkage like its templates.
WM_HWIN WIDGET__CreateWindow(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Flags,
                             WM_CALLBACK *cb, int ObjSize, U16 State, int Id) {
  WM_HWIN hObj = WM_CreateWindowAsChild(x0, y0, xsize, ysize, hParent, (U16)Flags, cb,
                                        ObjSize - (int)sizeof(WM_Obj));
  if (hObj) {
    WIDGET *pWidget = WIDGET__Obj<WIDGET>(hObj);
    WIDGET__Init(pWidget, State);
    pWidget->Id = (I16)Id;
  }
  return hObj;
}

void WIDGET__Dispatch(WM_MESSAGE *pMsg, void (*pfPaint)(WM_HWIN hObj),
                      void (*pfOnTouch)(WM_HWIN hObj, const WM_MESSAGE *pMsg),
                      void (*pfOnOther)(WM_HWIN hObj, WM_MESSAGE *pMsg)) {
  const WM_HWIN hObj = pMsg->hWin;
  if (!WIDGET_HandleActive(hObj, pMsg)) {
    return;
  }
  switch (pMsg->MsgId) {
  case WM_PAINT:
    pfPaint(hObj);
    return;
  case WM_TOUCH:
    pfOnTouch(hObj, pMsg);
    break;
  default:
    if (pfOnOther) {
      pfOnOther(hObj, pMsg);
    }
    break;
  }
  WM_DefaultProc(pMsg);
}

extern "C" {

/* Creation and state */

void WIDGET__Init(WIDGET *pWidget, U16 State) {
  pWidget->pEffect = _pEffectDefault;
  pWidget->State = State;
}

void WIDGET_SetState(WIDGET_Handle hObj, int State) {
  if (WIDGET *pWidget = _H2P(hObj)) {
    WIDGET__Store(hObj, pWidget->State, (U16)State);
  }
}

void WIDGET_OrState(WIDGET_Handle hObj, int Bits) {
  if (WIDGET *pWidget = _H2P(hObj)) {
    WIDGET__Store(hObj, pWidget->State, (U16)(pWidget->State | Bits));
  }
}

void WIDGET_AndState(WIDGET_Handle hObj, int Bits) {
  if (WIDGET *pWidget = _H2P(hObj)) {
    WIDGET__Store(hObj, pWidget->State, (U16)(pWidget->State & ~Bits));
  }
}

void WIDGET_Enable(WIDGET_Handle hObj) { WIDGET_OrState(hObj, WIDGET_STATE_ENABLED); }

void WIDGET_Disable(WIDGET_Handle hObj) { WIDGET_AndState(hObj, WIDGET_STATE_ENABLED); }

int WIDGET__IsEnabled(const WIDGET *pWidget) { return (pWidget->State & WIDGET_STATE_ENABLED) ? 1 : 0; }

/* The default effect */

void WIDGET_SetDefaultEffect(const WIDGET_EFFECT *pEffect) {
  if (pEffect) {
    _pEffectDefault = pEffect;
  }
}

void WIDGET_SetDefaultEffect_3D(void) { WIDGET_SetDefaultEffect(&WIDGET_Effect_3D); }
void WIDGET_SetDefaultEffect_Simple(void) { WIDGET_SetDefaultEffect(&WIDGET_Effect_Simple); }
void WIDGET_SetDefaultEffect_None(void) { WIDGET_SetDefaultEffect(&WIDGET_Effect_None); }

/* The common messages */

int WIDGET_HandleActive(WIDGET_Handle hObj, WM_MESSAGE *pMsg) {
  WIDGET *pWidget = _H2P(hObj);
  if (!pWidget || !pMsg) {
    return 1;
  }
  switch (pMsg->MsgId) {
  case WM_GET_INSIDE_RECT:
    WIDGET__GetInsideRect(pWidget, (GUI_RECT *)pMsg->Data.p);
    return 0;
  case WM_GET_ID:
    pMsg->Data.v = pWidget->Id;
    return 0;
  case WM_SET_FOCUS: {
    const int HasFocus = pMsg->Data.v;
    if (HasFocus) {
      WIDGET_OrState(hObj, WIDGET_STATE_FOCUS);
    } else {
      WIDGET_AndState(hObj, WIDGET_STATE_FOCUS);
    }
    // A record of its own: the parent's default handling clears Data.v, which in the caller's
    // record would turn the accepted focus into a refusal.
    WM_MESSAGE Notice = {};
    Notice.MsgId = WM_NOTIFY_CHILD_HAS_FOCUS;
    Notice.Data.v = HasFocus;
    WM_SendToParent(hObj, &Notice);
    return 0;
  }
  case WM_GET_HAS_FOCUS:
    pMsg->Data.v = pWidget->State & WIDGET_STATE_FOCUS;
    return 0;
  case WM_SET_ENABLE:
    if (pMsg->Data.v) {
      WIDGET_Enable(hObj);
    } else {
      WIDGET_Disable(hObj);
    }
    return 0;
  case WM_GET_ACCEPT_FOCUS:
    pMsg->Data.v = (pWidget->State & WIDGET_STATE_FOCUSSABLE) ? 1 : 0;
    return 0;
  default:
    return 1;
  }
}

/* Sizes and rectangles */

void WIDGET__GetInsideRect(WIDGET *pWidget, GUI_RECT *pRect) {
  if (!pRect) {
    return;
  }
  GUI_RECT r;
  WM__GetClientRectWin(&pWidget->Win, &r);
  GUI__ReduceRect(pRect, &r, pWidget->pEffect->EffectSize);
}

void WIDGET__GetClientRect(WIDGET *pWidget, GUI_RECT *pRect) {
  GUI_RECT r;
  GUI_GetClientRect(&r);
  if (_IsVertical(pWidget)) {
    pRect->x0 = r.y0;
    pRect->y0 = r.x0;
    pRect->x1 = r.y1;
    pRect->y1 = r.x1;
  } else {
    *pRect = r;
  }
}

int WIDGET__GetXSize(const WIDGET *pWidget) {
  const GUI_RECT &r = pWidget->Win.Rect;
  return _IsVertical(pWidget) ? r.y1 - r.y0 + 1 : r.x1 - r.x0 + 1;
}

int WIDGET__GetYSize(const WIDGET *pWidget) {
  const GUI_RECT &r = pWidget->Win.Rect;
  return _IsVertical(pWidget) ? r.x1 - r.x0 + 1 : r.y1 - r.y0 + 1;
}

int WIDGET__GetWindowSizeX(WM_HWIN hWin) {
  const WIDGET *pWidget = _H2P(hWin);
  return pWidget && _IsVertical(pWidget) ? WM_GetWindowSizeY(hWin) : WM_GetWindowSizeX(hWin);
}

// A parent without a colour of its own (a dialog's client asks its frame) leaves the dialogs'.
GUI_COLOR WIDGET__GetBkColor(WM_HWIN hObj) {
  GUI_COLOR Color = WM_GetBkColor(WM_GetParent(hObj));
  return Color == GUI_INVALID_COLOR ? DIALOG_GetBkColor() : Color;
}

// Only the window's own children: a bar of a window inside it scrolls that window.
void WIDGET__SetScrollState(WM_HWIN hWin, const WM_SCROLL_STATE *pV, const WM_SCROLL_STATE *pH) {
  for (WM_HWIN hChild = WM_GetFirstChild(hWin); hChild; hChild = WM_GetNextSibling(hChild)) {
    switch (WM_GetId(hChild)) {
    case GUI_ID_VSCROLL:
      WM_SetScrollState(hChild, pV);
      break;
    case GUI_ID_HSCROLL:
      WM_SetScrollState(hChild, pH);
      break;
    default:
      break;
    }
  }
}

/* Drawing in the widget's orientation */

void WIDGET__DrawFocusRect(WIDGET *pWidget, const GUI_RECT *pRect, int Dist) {
  const GUI_RECT r = _ToWindow(pWidget, _OrClient(pWidget, pRect));
  GUI_DrawFocusRect(&r, Dist);
}

void WIDGET__DrawVLine(WIDGET *pWidget, int x, int y0, int y1) {
  if (_IsVertical(pWidget)) {
    const int d = pWidget->Win.Rect.x1 - pWidget->Win.Rect.x0;
    GUI_DrawHLine(x, d - y1, d - y0);
  } else {
    GUI_DrawVLine(x, y0, y1);
  }
}

void WIDGET__FillRectEx(WIDGET *pWidget, const GUI_RECT *pRect) {
  const GUI_RECT r = _ToWindow(pWidget, _OrClient(pWidget, pRect));
  GUI_FillRectEx(&r);
}

void WIDGET__EFFECT_DrawUpRect(WIDGET *pWidget, const GUI_RECT *pRect) {
  const GUI_RECT r = _ToWindow(pWidget, _OrClient(pWidget, pRect));
  pWidget->pEffect->pfDrawUpRect(&r);
}

void WIDGET__EFFECT_DrawDownRect(WIDGET *pWidget, const GUI_RECT *pRect) {
  const GUI_RECT r = _ToWindow(pWidget, _OrClient(pWidget, pRect));
  pWidget->pEffect->pfDrawDownRect(&r);
}

void WIDGET__EFFECT_DrawDown(WIDGET *pWidget) { WIDGET__EFFECT_DrawDownRect(pWidget, nullptr); }

}  // extern "C"
