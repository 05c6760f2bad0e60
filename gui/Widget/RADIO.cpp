// The radio group: a column of round buttons in one window, exactly one of them selected; the
// pen or the arrow keys move the selection.
#include "GUI_Protected.h"
#include "RADIO.h"
#include "Widget_Intern.h"

namespace {

struct RADIO_Obj {
  WIDGET Widget;
  GUI_COLOR aBkColor[2];   // inside of the buttons: disabled, enabled
  I16 Sel;
  I16 Spacing;             // pixels from one button's top to the next one's
  I16 Height;              // rows of each button that answer the pen
  I16 NumItems;
};

constexpr U16 kStateCreated = WIDGET_STATE_ENABLED | WIDGET_STATE_FOCUSSABLE;
constexpr int kDefaultNumItems = 2;
constexpr int kDefaultSpacing = 20;
constexpr int kButtonHeight = 15;   // a button's touch-sensitive rows; also the last button's height
constexpr int kIndirectWidth = 16;
constexpr int kButtonPos = 2;       // the round button's top-left corner in its row
constexpr int kDotPos = 6;          // the selection dot's top-left corner in its row
constexpr GUI_COLOR kFocusMark = GUI_BLACK;

// The round button: 0 the face around it, 1 and 2 the shadowed rim, 3 the inside and the lit
// rim (entry 3 of the palette becomes the inside colour before each button is drawn).
constexpr const char *kRadioRows[12] = {
  "000011110000",
  "001122221100",
  "012233332230",
  "012333333030",
  "123333333303",
  "123333333303",
  "123333333303",
  "123333333303",
  "012333333030",
  "010033330030",
  "003300003300",
  "000033330000",
};
constexpr WIDGET__Pixels<12, 12, 2> _acRadio0(kRadioRows);
GUI_COLOR _aColor[4] = {0xC0C0C0, 0x808080, GUI_BLACK, GUI_WHITE};
const GUI_LOGPALETTE _PalRadio0 = {4, 0, _aColor};
const GUI_BITMAP _bmRadio0 = {12, 12, _acRadio0.BytesPerLine, 2, _acRadio0.Data, &_PalRadio0, nullptr};

// The selection dot, black; value 0 is transparent.
constexpr const char *kDotRows[4] = {
  ".##.",
  "####",
  "####",
  ".##.",
};
constexpr WIDGET__Pixels<4, 4, 1> _acCheck1(kDotRows);
const GUI_COLOR _ColorsCheck1[2] = {GUI_WHITE, GUI_BLACK};
const GUI_LOGPALETTE _PalCheck1 = {2, 1, _ColorsCheck1};
const GUI_BITMAP _bmCheck1 = {4, 4, _acCheck1.BytesPerLine, 1, _acCheck1.Data, &_PalCheck1, nullptr};

void _RADIO_Callback(WM_MESSAGE *pMsg);

RADIO_Obj *_H2P(RADIO_Handle hObj) { return WIDGET__H2P<RADIO_Obj>(hObj, _RADIO_Callback); }
RADIO_Obj *_Obj(RADIO_Handle hObj) { return WIDGET__Obj<RADIO_Obj>(hObj); }

void _Paint(RADIO_Handle hObj) {
  const RADIO_Obj *pObj = _Obj(hObj);
  const int Enabled = WIDGET__IsEnabled(&pObj->Widget);
  GUI_SetBkColor(WIDGET__GetBkColor(hObj));
  GUI_Clear();
  for (int i = 0; i < pObj->NumItems; i++) {
    const int y = i * pObj->Spacing;
    _aColor[3] = pObj->aBkColor[Enabled];
    GUI_DrawBitmap(&_bmRadio0, kButtonPos, y + kButtonPos);
    if (i == pObj->Sel) {
      GUI_DrawBitmap(&_bmCheck1, kDotPos, y + kDotPos);
    }
  }
  if (pObj->Widget.State & WIDGET_STATE_FOCUS) {
    GUI_RECT r;
    GUI_GetClientRect(&r);
    GUI_SetColor(kFocusMark);
    GUI_DrawFocusRect(&r, 0);
  }
}

// Stores the selection, kept within the buttons; true when it changed. v is wide enough for
// the selection plus any int (RADIO_AddValue), so no sum before the clamp overflows.
bool _StoreValue(RADIO_Handle hObj, RADIO_Obj *pObj, long long v) {
  const int Max = pObj->NumItems - 1;
  const I16 Sel = (I16)(Max < 0 || v < 0 ? 0 : v > Max ? Max : v);
  return WIDGET__Store(hObj, pObj->Sel, Sel) != Sel;
}

// The selection set by the program or the keys: the parent is told of a change, last.
void _ChangeValue(RADIO_Handle hObj, RADIO_Obj *pObj, long long v) {
  if (_StoreValue(hObj, pObj, v)) {
    WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
  }
}

// A press selects the button whose touch-sensitive rows it hits; a press in the gap between two
// buttons only takes the focus. A disabled group changes nothing and tells nobody of the press.
void _OnTouch(RADIO_Handle hObj, const WM_MESSAGE *pMsg) {
  RADIO_Obj *pObj = _Obj(hObj);
  const int Id = pObj->Widget.Id;
  switch (WIDGET__GetTouch(pMsg)) {
  case WIDGET__TOUCH_MOVED_OUT:
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_MOVED_OUT, Id);
    return;
  case WIDGET__TOUCH_PRESSED: {
    if (!WIDGET__IsEnabled(&pObj->Widget)) {
      return;
    }
    const int y = ((const GUI_HID_STATE *)pMsg->Data.p)->y;
    const int Index = y / pObj->Spacing;
    const bool Changed = y - Index * pObj->Spacing < pObj->Height && _StoreValue(hObj, pObj, Index);
    WM_InvalidateWindow(hObj);
    WM_SetFocus(hObj);
    if (Changed) {
      WM_NotifyParent(hObj, WM_NOTIFICATION_VALUE_CHANGED);
      if (!WM_IsWindow(hObj)) {
        return;   // the parent deleted the group in its reply
      }
    }
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_CLICKED, Id);
    return;
  }
  default:
    WIDGET__NotifyTouch(hObj, WM_NOTIFICATION_RELEASED, Id);
    return;
  }
}

// Keys go on to the parent after the group has used them (the default handling passes them up).
void _OnOther(RADIO_Handle hObj, WM_MESSAGE *pMsg) {
  const WM_KEY_INFO *pInfo = (const WM_KEY_INFO *)pMsg->Data.p;
  if (pMsg->MsgId != WM_KEY || !pInfo || pInfo->PressedCnt <= 0) {
    return;
  }
  RADIO_Obj *pObj = _Obj(hObj);
  switch (pInfo->Key) {
  case GUI_KEY_LEFT:
  case GUI_KEY_UP:
    _ChangeValue(hObj, pObj, pObj->Sel - 1);
    break;
  case GUI_KEY_RIGHT:
  case GUI_KEY_DOWN:
    _ChangeValue(hObj, pObj, pObj->Sel + 1);
    break;
  default:
    break;
  }
}

void _RADIO_Callback(WM_MESSAGE *pMsg) { WIDGET__Dispatch(pMsg, _Paint, _OnTouch, _OnOther); }

}  // namespace

extern "C" {

RADIO_Handle RADIO_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags,
                          unsigned Para) {
  int NumItems = (int)(Para & 0xFF);
  int Spacing = (int)((Para >> 8) & 0xFF);
  if (NumItems == 0) {
    NumItems = kDefaultNumItems;
  }
  if (Spacing == 0) {
    Spacing = kDefaultSpacing;
  }
  if (ysize == 0) {
    ysize = Spacing * (NumItems - 1) + kButtonHeight;
  }
  RADIO_Handle hObj = WIDGET__Create<RADIO_Obj>(x0, y0, xsize, ysize, hParent, Flags, _RADIO_Callback,
                                                kStateCreated, Id);
  if (RADIO_Obj *pObj = _H2P(hObj)) {
    pObj->aBkColor[0] = RADIO_BKCOLOR0_DEFAULT;
    pObj->aBkColor[1] = RADIO_BKCOLOR1_DEFAULT;
    pObj->Spacing = (I16)Spacing;
    pObj->Height = kButtonHeight;
    pObj->NumItems = (I16)NumItems;
  }
  return hObj;
}

RADIO_Handle RADIO_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                  int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  return RADIO_Create(WIDGET__AddPos(x0, pCreateInfo->x0), WIDGET__AddPos(y0, pCreateInfo->y0),
                      kIndirectWidth, 0, hWinParent, pCreateInfo->Id, pCreateInfo->Flags,
                      (unsigned)pCreateInfo->Para);
}

void RADIO_SetValue(RADIO_Handle hObj, int v) {
  if (RADIO_Obj *pObj = _H2P(hObj)) {
    _ChangeValue(hObj, pObj, v);
  }
}

void RADIO_AddValue(RADIO_Handle hObj, int Add) {
  if (RADIO_Obj *pObj = _H2P(hObj)) {
    _ChangeValue(hObj, pObj, (long long)pObj->Sel + Add);
  }
}

void RADIO_Inc(RADIO_Handle hObj) { RADIO_AddValue(hObj, 1); }

void RADIO_Dec(RADIO_Handle hObj) { RADIO_AddValue(hObj, -1); }

int RADIO_GetValue(RADIO_Handle hObj) {
  const RADIO_Obj *pObj = _H2P(hObj);
  return pObj ? pObj->Sel : 0;
}

}  // extern "C"
