// The button: a text and up to two bitmaps on a raised face that sinks while pressed; a release
// over it notifies the parent and puts the button's identifier into the key buffer.
#include "GUI_Protected.h"
#include "BUTTON.h"
#include "Widget_Intern.h"

namespace {

struct BUTTON_Obj {
  WIDGET Widget;
  GUI_COLOR aBkColor[2];     // released, pressed
  GUI_COLOR aTextColor[2];
  const GUI_FONT *pFont;
  const GUI_BITMAP *apBitmap[2];
  GUI_HMEM hpText;           // the button's own copy of its text, 0 for none
  I16 xOffBitmap[2];
  I16 yOffBitmap[2];
};

constexpr GUI_COLOR kPressedBorder = GUI_BLACK;
constexpr GUI_COLOR kFocusMark = GUI_BLACK;
constexpr int kFocusDist = 2;   // the dotted focus rectangle lies this far inside the border

void _BUTTON_Callback(WM_MESSAGE *pMsg);

BUTTON_Obj *_H2P(BUTTON_Handle hObj) { return WIDGET__H2P<BUTTON_Obj>(hObj, _BUTTON_Callback); }
BUTTON_Obj *_Obj(BUTTON_Handle hObj) { return WIDGET__Obj<BUTTON_Obj>(hObj); }

void _Paint(BUTTON_Handle hObj) {
  const BUTTON_Obj *pObj = _Obj(hObj);
  const int Pressed = (pObj->Widget.State & BUTTON_STATE_PRESSED) ? 1 : 0;
  GUI_SetFont(pObj->pFont);
  const char *s = WIDGET__GetText(pObj->hpText);
  GUI_RECT rOuter;
  GUI_GetClientRect(&rOuter);
  GUI_RECT rText = rOuter;
  // The face in the colours of its state
  GUI_SetBkColor(pObj->aBkColor[Pressed]);
  GUI_SetColor(pObj->aTextColor[Pressed]);
  GUI_Clear();
  // The bitmap of the state, or the released one where the pressed one is missing
  const int iBitmap = Pressed && pObj->apBitmap[1] ? 1 : 0;
  if (const GUI_BITMAP *pBitmap = pObj->apBitmap[iBitmap]) {
    GUI_DrawBitmap(pBitmap, pObj->xOffBitmap[iBitmap], pObj->yOffBitmap[iBitmap]);
  }
  // The text, centred, moved down and right with the face when pressed
  if (Pressed) {
    GUI_MoveRect(&rText, BUTTON_3D_MOVE_X, BUTTON_3D_MOVE_Y);
  }
  GUI_SetTextMode(GUI_TM_TRANS);
  if (s) {
    GUI_DispStringInRect(s, &rText, GUI_TA_HCENTER | GUI_TA_VCENTER);
  }
  // Raised 3D frame whatever the widget's effect; pressed, a flat black border
  if (Pressed) {
    GUI_SetColor(kPressedBorder);
    GUI_DrawRectEx(&rOuter);
  } else {
    WIDGET_Effect_3D.pfDrawUpRect(&rOuter);
  }
  if (pObj->Widget.State & BUTTON_STATE_FOCUS) {
    GUI_SetColor(kFocusMark);
    GUI_DrawFocusRect(&rOuter, kFocusDist);
  }
}

// No capture: the window manager tells the button when the pen leaves it. Each new position of
// a pen held down repeats the press (the state only invalidates when it changes).
void _OnTouch(BUTTON_Handle hObj, const WM_MESSAGE *pMsg) {
  const int Id = _Obj(hObj)->Widget.Id;
  int Notification;
  switch (WIDGET__GetTouch(pMsg)) {
  case WIDGET__TOUCH_MOVED_OUT:
    WIDGET_AndState(hObj, BUTTON_STATE_PRESSED);
    Notification = WM_NOTIFICATION_MOVED_OUT;
    break;
  case WIDGET__TOUCH_PRESSED:
    WIDGET_OrState(hObj, BUTTON_STATE_PRESSED);
    WM_SetFocus(hObj);
    Notification = WM_NOTIFICATION_CLICKED;
    break;
  default:
    WIDGET_AndState(hObj, BUTTON_STATE_PRESSED);
    Notification = WM_NOTIFICATION_RELEASED;
    break;
  }
  WIDGET__NotifyTouch(hObj, Notification, Id);
}

void _OnOther(BUTTON_Handle hObj, WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_DELETE) {
    GUI_ALLOC_FreePtr(&_Obj(hObj)->hpText);
  }
}

void _BUTTON_Callback(WM_MESSAGE *pMsg) { WIDGET__Dispatch(pMsg, _Paint, _OnTouch, _OnOther); }

}  // namespace

extern "C" {

/* Creation */

BUTTON_Handle BUTTON_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id,
                                   int Flags) {
  BUTTON_Handle hObj = WIDGET__Create<BUTTON_Obj>(x0, y0, xsize, ysize, hParent, Flags,
                                                  _BUTTON_Callback, 0, Id);
  if (BUTTON_Obj *pObj = _H2P(hObj)) {
    pObj->aBkColor[0] = BUTTON_BKCOLOR0_DEFAULT;
    pObj->aBkColor[1] = BUTTON_BKCOLOR1_DEFAULT;
    pObj->aTextColor[0] = BUTTON_TEXTCOLOR0_DEFAULT;
    pObj->aTextColor[1] = BUTTON_TEXTCOLOR1_DEFAULT;
    pObj->pFont = BUTTON_FONT_DEFAULT;
  }
  return hObj;
}

BUTTON_Handle BUTTON_Create(int x0, int y0, int xsize, int ysize, int Id, int Flags) {
  return BUTTON_CreateAsChild(x0, y0, xsize, ysize, 0, Id, Flags);
}

BUTTON_Handle BUTTON_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                    int x0, int y0, WM_CALLBACK *) {
  if (!pCreateInfo) {
    return 0;
  }
  BUTTON_Handle hObj = BUTTON_CreateAsChild(WIDGET__AddPos(x0, pCreateInfo->x0),
                                            WIDGET__AddPos(y0, pCreateInfo->y0), pCreateInfo->xSize,
                                            pCreateInfo->ySize, hWinParent, pCreateInfo->Id,
                                            pCreateInfo->Flags);
  BUTTON_SetText(hObj, pCreateInfo->pName);
  return hObj;
}

/* Attributes */

// A null text leaves the button without text.
void BUTTON_SetText(BUTTON_Handle hObj, const char *s) {
  if (_H2P(hObj)) {
    WIDGET__SetText(hObj, &BUTTON_Obj::hpText, s);
  }
}

void BUTTON_SetFont(BUTTON_Handle hObj, const GUI_FONT *pFont) {
  if (BUTTON_Obj *pObj = _H2P(hObj)) {
    WIDGET__Store(hObj, pObj->pFont, pFont);
  }
}

// An index other than 0 or 1 names no colour and is ignored.
void BUTTON_SetBkColor(BUTTON_Handle hObj, unsigned int Index, GUI_COLOR Color) {
  BUTTON_Obj *pObj = _H2P(hObj);
  if (pObj && Index < 2) {
    WIDGET__Store(hObj, pObj->aBkColor[Index], Color);
  }
}

void BUTTON_SetTextColor(BUTTON_Handle hObj, unsigned int Index, GUI_COLOR Color) {
  BUTTON_Obj *pObj = _H2P(hObj);
  if (pObj && Index < 2) {
    WIDGET__Store(hObj, pObj->aTextColor[Index], Color);
  }
}

void BUTTON_SetBitmapEx(BUTTON_Handle hObj, unsigned int Index, const GUI_BITMAP *pBitmap, int x, int y) {
  BUTTON_Obj *pObj = _H2P(hObj);
  if (pObj && Index < 2) {
    WIDGET__Store(hObj, pObj->apBitmap[Index], pBitmap);
    WIDGET__Store(hObj, pObj->xOffBitmap[Index], (I16)x);
    WIDGET__Store(hObj, pObj->yOffBitmap[Index], (I16)y);
  }
}

void BUTTON_SetBitmap(BUTTON_Handle hObj, unsigned int Index, const GUI_BITMAP *pBitmap) {
  BUTTON_SetBitmapEx(hObj, Index, pBitmap, 0, 0);
}

void BUTTON_SetState(BUTTON_Handle hObj, int State) {
  if (_H2P(hObj)) {
    WIDGET_SetState(hObj, State);
  }
}

}  // extern "C"
