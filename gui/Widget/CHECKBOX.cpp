// The check box: a sunken square that toggles its check mark when the pen comes down on it.
#include "GUI_Protected.h"
#include "CHECKBOX.h"
#include "Widget_Intern.h"

namespace {

struct CHECKBOX_Obj {
  WIDGET Widget;
  GUI_COLOR aBkColor[2];   // box: disabled, enabled
  GUI_COLOR aFgColor[2];   // mark: disabled, enabled
};

// Set while the pen that toggled the box stays down on it: a pen that moves (a real panel's
// jitter reports a new position with every sample) does not toggle it again.
constexpr U16 kStatePenDown = WIDGET_STATE_USER1;
constexpr U16 kStateCreated = WIDGET_STATE_ENABLED | WIDGET_STATE_FOCUSSABLE;
constexpr int kIndirectSize = 15;   // a box made from a dialog table is always this size
constexpr int kMarkPos = 2;         // the mark's top-left corner inside the box

// The check mark. Only the set bits of 1-bit data reach the display, so the mark is the set
// bits and entry 1 of the palette its colour; entry 0 is the box behind it.
constexpr const char *kCheckRows[11] = {
  "...........",
  "...........",
  "........#..",
  ".......##..",
  "..#...###..",
  "..##.###...",
  "..#####....",
  "...###.....",
  "....#......",
  "...........",
  "...........",
};
constexpr WIDGET__Pixels<11, 11, 1> _acCheck(kCheckRows);
GUI_COLOR _aColor[2];   // written by the paint just before the mark is drawn
const GUI_LOGPALETTE _PalCheck = {2, 0, _aColor};
const GUI_BITMAP _bmCheck = {11, 11, _acCheck.BytesPerLine, 1, _acCheck.Data, &_PalCheck, nullptr};

void _CHECKBOX_Callback(WM_MESSAGE *pMsg);

CHECKBOX_Obj *_H2P(CHECKBOX_Handle hObj) { return WIDGET__H2P<CHECKBOX_Obj>(hObj, _CHECKBOX_Callback); }
CHECKBOX_Obj *_Obj(CHECKBOX_Handle hObj) { return WIDGET__Obj<CHECKBOX_Obj>(hObj); }

void _Paint(CHECKBOX_Handle hObj) {
  CHECKBOX_Obj *pObj = _Obj(hObj);
  const int Enabled = WIDGET__IsEnabled(&pObj->Widget);
  GUI_SetBkColor(pObj->aBkColor[Enabled]);
  GUI_Clear();
  if (pObj->Widget.State & CHECKBOX_STATE_CHECKED) {
    _aColor[0] = pObj->aBkColor[Enabled];
    _aColor[1] = pObj->aFgColor[Enabled];
    GUI_DrawBitmap(&_bmCheck, kMarkPos, kMarkPos);
  }
  WIDGET__EFFECT_DrawDown(&pObj->Widget);
}

// The box toggles once per touch, when the pen comes down on it; a disabled box changes nothing
// and tells nobody of the press. A release still notifies and stores the identifier.
void _OnTouch(CHECKBOX_Handle hObj, const WM_MESSAGE *pMsg) {
  CHECKBOX_Obj *pObj = _Obj(hObj);
  const int Id = pObj->Widget.Id;
  switch (WIDGET__GetTouch(pMsg)) {
  case WIDGET__TOUCH_MOVED_OUT:
    pObj->Widget.State &= (U16)~kStatePenDown;
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_MOVED_OUT, Id);
    return;
  case WIDGET__TOUCH_PRESSED:
    if (!WIDGET__IsEnabled(&pObj->Widget) || (pObj->Widget.State & kStatePenDown)) {
      return;
    }
    pObj->Widget.State |= kStatePenDown;
    WIDGET_SetState(hObj, pObj->Widget.State ^ CHECKBOX_STATE_CHECKED);
    WM_SetFocus(hObj);
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_CLICKED, Id);
    return;
  default:
    pObj->Widget.State &= (U16)~kStatePenDown;
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_RELEASED, Id);
    return;
  }
}

void _CHECKBOX_Callback(WM_MESSAGE *pMsg) { WIDGET__Dispatch(pMsg, _Paint, _OnTouch, nullptr); }

void _SetChecked(CHECKBOX_Handle hObj, bool Checked) {
  if (CHECKBOX_Obj *pObj = _H2P(hObj)) {
    const U16 State = pObj->Widget.State;
    WIDGET_SetState(hObj, Checked ? (State | CHECKBOX_STATE_CHECKED) : (State & ~CHECKBOX_STATE_CHECKED));
  }
}

}  // namespace

extern "C" {

CHECKBOX_Handle CHECKBOX_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags) {
  CHECKBOX_Handle hObj = WIDGET__Create<CHECKBOX_Obj>(x0, y0, xsize, ysize, hParent, Flags,
                                                      _CHECKBOX_Callback, kStateCreated, Id);
  if (CHECKBOX_Obj *pObj = _H2P(hObj)) {
    pObj->aBkColor[0] = CHECKBOX_BKCOLOR0_DEFAULT;
    pObj->aBkColor[1] = CHECKBOX_BKCOLOR1_DEFAULT;
    pObj->aFgColor[0] = CHECKBOX_FGCOLOR0_DEFAULT;
    pObj->aFgColor[1] = CHECKBOX_FGCOLOR1_DEFAULT;
  }
  return hObj;
}

CHECKBOX_Handle CHECKBOX_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                        int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return CHECKBOX_Create(WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0),
                         kIndirectSize, kIndirectSize, hWinParent, pCreateInfo->Id, pCreateInfo->Flags);
}

void CHECKBOX_Check(CHECKBOX_Handle hObj) { _SetChecked(hObj, true); }

void CHECKBOX_Uncheck(CHECKBOX_Handle hObj) { _SetChecked(hObj, false); }

int CHECKBOX_IsChecked(CHECKBOX_Handle hObj) {
  const CHECKBOX_Obj *pObj = _H2P(hObj);
  return pObj && (pObj->Widget.State & CHECKBOX_STATE_CHECKED) ? 1 : 0;
}

}  // extern "C"
