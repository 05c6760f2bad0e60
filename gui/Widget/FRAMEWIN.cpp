// The frame window: a border, a title bar and a client window that covers the rest. The frame
// draws border and title and follows a dragging pen; the client paints the client area and hands
// everything else to the application's callback. The frame also keeps the widget inside that has
// (or last had) the focus: the title shows whether one has it, and Tab moves it on.
#include "GUI_Protected.h"
#include "Widget_Intern.h"
#include "FRAMEWIN.h"

#include <string.h>

namespace {

struct FRAMEWIN_Obj {
  WIDGET Widget;
  GUI_COLOR BarColor[2];   // [0] no child focused, [1] a child focused
  GUI_COLOR TextColor;
  WM_CALLBACK *cb;
  WM_HWIN hClient;
  GUI_POINT CapturePoint;   // where a drag started, frame-window coordinates
  const GUI_FONT *pFont;
  GUI_RECT rClient;   // frame-window coordinates
  GUI_COLOR ClientColor;
  const char *pText;   // referenced, not copied
  I16 XOff, YOff;
  I16 FrameSize;
  I16 TitleHeight;
  I16 TextAlign;
  U16 Flags;
  I16 hFocussedChild;
};

constexpr GUI_COLOR kFrameColor = FRAMEWIN_FRAMECOLOR_DEFAULT;
constexpr GUI_COLOR kTitleTextColor = GUI_WHITE;

const GUI_FONT *_pDefaultFont = FRAMEWIN_DEFAULT_FONT;
GUI_COLOR _aBarColor[2] = {FRAMEWIN_BARCOLOR_INACTIVE_DEFAULT, FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT};
GUI_COLOR _DefaultClientColor = FRAMEWIN_CLIENTCOLOR_DEFAULT;
int _DefaultCaptionSize = FRAMEWIN_CAPTIONSIZE_DEFAULT;
int _DefaultBorderSize = FRAMEWIN_BORDER_DEFAULT;

void _FRAMEWIN_Callback(WM_MESSAGE *pMsg);

FRAMEWIN_Obj *_H2P(WM_HWIN hObj) { return (FRAMEWIN_Obj *)(void *)WM_H2P(hObj); }

FRAMEWIN_Obj *_GetObj(FRAMEWIN_Handle hObj) { return WIDGET__H2P<FRAMEWIN_Obj>(hObj, _FRAMEWIN_Callback); }

// Title height from the font (at least the caption size), border from the default; the client
// window, once it exists, is moved and sized onto the client rectangle.
void _UpdateLayout(FRAMEWIN_Handle hObj) {
  FRAMEWIN_Obj *pObj = _H2P(hObj);
  const GUI_RECT &rWin = pObj->Widget.Win.Rect;
  const int YSize = GUI_GetYSizeOfFont(pObj->pFont);
  const int B = _DefaultBorderSize;
  pObj->TitleHeight = (I16)(YSize + 2 > _DefaultCaptionSize ? YSize + 2 : _DefaultCaptionSize);
  pObj->FrameSize = (I16)B;
  pObj->rClient.x0 = (I16)B;
  pObj->rClient.y0 = (I16)(B + pObj->TitleHeight + 1);
  pObj->rClient.x1 = (I16)(rWin.x1 - rWin.x0 - B);
  pObj->rClient.y1 = (I16)(rWin.y1 - rWin.y0 - B);
  if (WM_HWIN hClient = pObj->hClient) {
    const GUI_RECT r = pObj->rClient;
    WM_MoveTo(hClient, rWin.x0 + r.x0, rWin.y0 + r.y0);
    WM_SetSize(hClient, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
  }
}

// Border and title bar; the client window paints the rest. The title is not clipped to its bar:
// the border fills after it paint over whatever of it reaches them.
void _Paint(const FRAMEWIN_Obj *pObj, WM_HWIN hObj) {
  const int xsize = WM_GetWindowSizeX(hObj);
  const int ysize = WM_GetWindowSizeY(hObj);
  const int B = pObj->FrameSize;
  const GUI_RECT &rc = pObj->rClient;
  const bool ChildHasFocus = (pObj->Widget.State & WIDGET_STATE_CHILD_HAS_FOCUS) != 0;
  GUI_SetFont(pObj->pFont);
  GUI_SetBkColor(pObj->BarColor[ChildHasFocus ? 1 : 0]);
  GUI_SetColor(pObj->TextColor);
  GUI_SetTextAlign(pObj->TextAlign);
  GUI_ClearRect(B, B, xsize - 1 - B, rc.y0 + B - 1);
  if (pObj->pText) {
    GUI_DispStringAt(pObj->pText, B + pObj->XOff, B + pObj->YOff);
  }
  GUI_SetColor(kFrameColor);
  GUI_FillRect(0, 0, xsize - 1, B - 1);
  GUI_FillRect(0, 0, rc.x0 - 1, ysize - 1);
  GUI_FillRect(rc.x1 + 1, 0, xsize - 1, ysize - 1);
  GUI_FillRect(0, rc.y1 + 1, xsize - 1, ysize - 1);
  GUI_FillRect(0, B + pObj->TitleHeight, xsize - 1, pObj->TitleHeight + 2 * B - 1);
  WIDGET_Effect_3D.pfDrawUp();
}

// A press focuses the frame and raises it; on a movable frame the first press takes the capture
// and later ones move the window so that the grabbed point stays under the pen.
void _OnTouch(WM_HWIN hObj, const WM_MESSAGE *pMsg) {
  const GUI_HID_STATE *pState = (const GUI_HID_STATE *)pMsg->Data.p;
  if (!pState || !pState->Pressed) {
    return;
  }
  const int x = pState->x, y = pState->y;
  WM_SetFocus(hObj);
  WM_BringToTop(hObj);
  if (!WM_IsWindow(hObj) || !(_H2P(hObj)->Flags & FRAMEWIN_SF_MOVEABLE)) {
    return;
  }
  if (WM_HasCaptured(hObj)) {
    const GUI_POINT Grab = _H2P(hObj)->CapturePoint;
    WM_MoveWindow(hObj, x - Grab.x, y - Grab.y);
  } else {
    WM_SetCapture(hObj, 1);
    _H2P(hObj)->CapturePoint.x = (I16)x;
    _H2P(hObj)->CapturePoint.y = (I16)y;
  }
}

void _FRAMEWIN_Callback(WM_MESSAGE *pMsg) {
  const WM_HWIN hObj = pMsg->hWin;
  FRAMEWIN_Obj *pObj = _H2P(hObj);
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _Paint(pObj, hObj);
    return;
  case WM_TOUCH:
    _OnTouch(hObj, pMsg);
    return;
  case WM_GETCLIENTRECT:
    *(GUI_RECT *)pMsg->Data.p = pObj->rClient;
    return;
  case WM_GETCLIENTRECT_ABS: {
    GUI_RECT *pRect = (GUI_RECT *)pMsg->Data.p;
    *pRect = pObj->rClient;
    WM__Client2Screen(&pObj->Widget.Win, pRect);
    return;
  }
  case WM_GET_CLIENT_WINDOW:
    pMsg->Data.v = pObj->hClient;
    return;
  case WM_SET_FOCUS:
    // Given the focus, the frame hands it on to the widget that had it last, if any.
    if (pMsg->Data.v == 1 && pObj->hFocussedChild && WM_IsWindow(pObj->hFocussedChild)) {
      WM_SetFocus(pObj->hFocussedChild);
    }
    return;
  case WM_GET_FOCUSSED_CHILD:
    pMsg->Data.v = pObj->hFocussedChild;
    return;
  default:
    break;
  }
  if (WIDGET_HandleActive(hObj, pMsg)) {
    WM_DefaultProc(pMsg);
  }
}

// The client's messages go to the application with the frame as the receiver; its paint message
// is a fresh one addressed to the client, after the client area has been cleared.
void _Forward(WM_HWIN hFrame, WM_MESSAGE *pMsg) {
  if (WM_CALLBACK *cb = _H2P(hFrame)->cb) {
    pMsg->hWin = hFrame;
    cb(pMsg);
  }
}

void _PaintClient(WM_HWIN hClient, WM_HWIN hFrame) {
  const FRAMEWIN_Obj *pObj = _H2P(hFrame);
  GUI_SetBkColor(pObj->ClientColor);
  GUI_Clear();
  if (WM_CALLBACK *cb = pObj->cb) {
    WM_MESSAGE Msg = {};
    Msg.MsgId = WM_PAINT;
    Msg.hWin = hClient;
    cb(&Msg);
  }
}

void _MoveFocusToNextChild(WM_HWIN hClient, WM_HWIN hFrame) {
  const WM_HWIN hChild = WM_SetFocusOnNextChild(hClient);
  if (WM_IsWindow(hFrame)) {
    _H2P(hFrame)->hFocussedChild = hChild;
  }
}

}  // namespace

extern "C" {

void FRAMEWIN__cbClient(WM_MESSAGE *pMsg) {
  const WM_HWIN hClient = pMsg->hWin;
  const WM_HWIN hFrame = WM_GetParent(hClient);
  if (!hFrame) {
    return;
  }
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _PaintClient(hClient, hFrame);
    return;
  case WM_KEY: {
    const WM_KEY_INFO *pKey = (const WM_KEY_INFO *)pMsg->Data.p;
    if (pKey && pKey->PressedCnt > 0 && pKey->Key == GUI_KEY_TAB) {
      _MoveFocusToNextChild(hClient, hFrame);
    }
    break;
  }
  case WM_GETCLIENTRECT_ABS:
  case WM_GET_CLIENT_WINDOW:
    WM_DefaultProc(pMsg);
    return;
  case WM_SET_FOCUS:
    // The focus is passed on as the frame passes it, so that the widget really holds it.
    if (pMsg->Data.v) {
      const WM_HWIN hFocussed = _H2P(hFrame)->hFocussedChild;
      if (hFocussed && WM_IsWindow(hFocussed)) {
        WM_SetFocus(hFocussed);
      } else {
        _MoveFocusToNextChild(hClient, hFrame);
      }
    }
    return;
  case WM_GET_FOCUSSED_CHILD:
    pMsg->Data.v = _H2P(hFrame)->hFocussedChild;
    return;
  case WM_GET_BKCOLOR:
    pMsg->Data.Color = _H2P(hFrame)->ClientColor;
    return;
  case WM_NOTIFY_CHILD_HAS_FOCUS:
    _H2P(hFrame)->hFocussedChild = pMsg->hWinSrc;
    if (pMsg->Data.v) {
      WIDGET_OrState(hFrame, WIDGET_STATE_CHILD_HAS_FOCUS);
    } else {
      WIDGET_AndState(hFrame, WIDGET_STATE_CHILD_HAS_FOCUS);
    }
    WM_InvalidateWindow(hFrame);
    break;
  default:
    break;
  }
  _Forward(hFrame, pMsg);
}

FRAMEWIN_Handle FRAMEWIN_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, const char *pText,
                                       WM_CALLBACK *cb, int Flags) {
  const WM_HWIN hObj = WIDGET__Create<FRAMEWIN_Obj>(x0, y0, xsize, ysize, hParent, Flags, _FRAMEWIN_Callback,
                                                    WIDGET_STATE_ENABLED | WIDGET_STATE_FOCUSSABLE, 0);
  if (!hObj) {
    return 0;
  }
  FRAMEWIN_Obj *pObj = _H2P(hObj);
  pObj->pFont = _pDefaultFont;
  pObj->BarColor[0] = _aBarColor[0];
  pObj->BarColor[1] = _aBarColor[1];
  pObj->TextColor = kTitleTextColor;
  pObj->TextAlign = GUI_TA_LEFT;
  pObj->ClientColor = _DefaultClientColor;
  pObj->pText = pText;
  pObj->XOff = 1;
  pObj->YOff = 1;
  pObj->cb = cb;
  pObj->CapturePoint.x = pObj->CapturePoint.y = 0;
  pObj->Flags = 0;
  pObj->hFocussedChild = 0;
  pObj->hClient = 0;
  _UpdateLayout(hObj);
  // Size 0: the window manager takes the client rectangle the frame reports.
  const WM_HWIN hClient = WM_CreateWindowAsChild(0, 0, 0, 0, hObj, WM_CF_SHOW, FRAMEWIN__cbClient, 0);
  if (WM_IsWindow(hObj)) {
    _H2P(hObj)->hClient = hClient;
  }
  return hObj;
}

FRAMEWIN_Handle FRAMEWIN_Create(const char *pText, WM_CALLBACK *cb, int Flags, int x0, int y0, int xsize,
                                int ysize) {
  return FRAMEWIN_CreateAsChild(x0, y0, xsize, ysize, 0, pText, cb, Flags);
}

// Only a table row can make the frame movable: its flags are the frame's own, not window flags.
FRAMEWIN_Handle FRAMEWIN_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent, int x0,
                                        int y0, WM_CALLBACK *cb) {
  const FRAMEWIN_Handle hObj = FRAMEWIN_CreateAsChild(x0 + pCreateInfo->x0, y0 + pCreateInfo->y0, pCreateInfo->xSize,
                                                      pCreateInfo->ySize, hWinParent, pCreateInfo->pName, cb, 0);
  if (FRAMEWIN_Obj *pObj = _GetObj(hObj)) {
    pObj->Flags = pCreateInfo->Flags;
  }
  return hObj;
}

/* Setters of one window */

void FRAMEWIN_SetFont(FRAMEWIN_Handle hObj, const GUI_FONT *pFont) {
  if (FRAMEWIN_Obj *pObj = _GetObj(hObj)) {
    pObj->pFont = pFont;
    _UpdateLayout(hObj);
    WM_InvalidateWindow(hObj);
  }
}

// Only the two entries exist; another index is ignored rather than written past them.
void FRAMEWIN_SetBarColor(FRAMEWIN_Handle hObj, unsigned Index, GUI_COLOR Color) {
  FRAMEWIN_Obj *pObj = _GetObj(hObj);
  if (pObj && Index < 2) {
    WIDGET__Store(hObj, pObj->BarColor[Index], Color);
  }
}

void FRAMEWIN_SetTextColor(FRAMEWIN_Handle hObj, GUI_COLOR Color) {
  if (FRAMEWIN_Obj *pObj = _GetObj(hObj)) {
    WIDGET__Store(hObj, pObj->TextColor, Color);
  }
}

void FRAMEWIN_SetText(FRAMEWIN_Handle hObj, const char *s) {
  FRAMEWIN_Obj *pObj = _GetObj(hObj);
  if (!pObj) {
    return;
  }
  const char *sOld = pObj->pText;
  pObj->pText = s;
  if (!s || !sOld || strcmp(s, sOld) != 0) {
    WM_InvalidateWindow(hObj);
  }
}

// Paint adds the frame size to XOff again: left-aligned text starts at twice the frame size,
// right-aligned text ends at the client rectangle's right edge.
void FRAMEWIN_SetTextAlign(FRAMEWIN_Handle hObj, int Align) {
  FRAMEWIN_Obj *pObj = _GetObj(hObj);
  if (!pObj) {
    return;
  }
  pObj->TextAlign = (I16)Align;
  switch (Align) {
  case GUI_TA_LEFT:
    pObj->XOff = pObj->FrameSize;
    break;
  case GUI_TA_RIGHT:
    pObj->XOff = (I16)(pObj->rClient.x1 - pObj->FrameSize);
    break;
  case GUI_TA_HCENTER:
    pObj->XOff = (I16)((pObj->rClient.x1 - pObj->rClient.x0) / 2);
    break;
  default:
    break;
  }
  WM_InvalidateWindow(hObj);
}

void FRAMEWIN_SetTextPos(FRAMEWIN_Handle hObj, int XOff, int YOff) {
  if (FRAMEWIN_Obj *pObj = _GetObj(hObj)) {
    pObj->XOff = (I16)XOff;
    pObj->YOff = (I16)YOff;
    WM_InvalidateWindow(hObj);
  }
}

void FRAMEWIN_SetActive(FRAMEWIN_Handle hObj, int State) {
  FRAMEWIN_SetBarColor(hObj, 0, State ? FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT : FRAMEWIN_BARCOLOR_INACTIVE_DEFAULT);
}

// The client window is an opaque child over the client area: it repaints too.
void FRAMEWIN_SetClientColor(FRAMEWIN_Handle hObj, GUI_COLOR Color) {
  if (FRAMEWIN_Obj *pObj = _GetObj(hObj)) {
    if (WIDGET__Store(hObj, pObj->ClientColor, Color) != Color) {
      WM_InvalidateWindow(pObj->hClient);
    }
  }
}

/* Defaults for frame windows created (or laid out again) afterwards */

void FRAMEWIN_SetDefaultFont(const GUI_FONT *pFont) { _pDefaultFont = pFont; }
const GUI_FONT *FRAMEWIN_GetDefaultFont(void) { return _pDefaultFont; }

void FRAMEWIN_SetDefaultBarColor(unsigned Index, GUI_COLOR Color) {
  if (Index < 2) {
    _aBarColor[Index] = Color;
  }
}

GUI_COLOR FRAMEWIN_GetDefaultBarColor(unsigned Index) { return Index < 2 ? _aBarColor[Index] : 0; }

void FRAMEWIN_SetDefaultClientColor(GUI_COLOR Color) { _DefaultClientColor = Color; }
GUI_COLOR FRAMEWIN_GetDefaultClientColor(void) { return _DefaultClientColor; }
void FRAMEWIN_SetDefaultCaptionSize(int CaptionSize) { _DefaultCaptionSize = CaptionSize; }
int FRAMEWIN_GetDefaultCaptionSize(void) { return _DefaultCaptionSize; }
void FRAMEWIN_SetDefaultBorderSize(int BorderSize) { _DefaultBorderSize = BorderSize; }
int FRAMEWIN_GetDefaultBorderSize(void) { return _DefaultBorderSize; }

}  // extern "C"
