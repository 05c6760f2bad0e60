// Pointer and key dispatch: changes of the pointer state become WM_TOUCH messages for the window
// under the pointer or the one holding the capture, keys become WM_KEY messages for the focused
// window, and children report to their parents.
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

GUI_HID_STATE StateLast;   // the pointer state handled last, screen coordinates
WM_HWIN _hWinLast;         // the window that received the last pressed state

void _OnDeleteWindow(WM_HWIN hWin) {
  if (hWin == _hWinLast) {
    _hWinLast = 0;
  }
}

bool _Contains(const GUI_RECT &r, int x, int y) { return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1; }

// The topmost visible window of the subtree that contains the point: later siblings lie above.
WM_HWIN _Screen2hWin(WM_HWIN hWin, int x, int y) {
  const WM_Obj *pWin = WM_H2P(hWin);
  if (!(pWin->Status & WM_SF_ISVIS) || !_Contains(pWin->Rect, x, y)) {
    return 0;
  }
  WM_HWIN hHit = hWin;
  for (WM_HWIN hChild = pWin->hFirstChild; hChild; hChild = WM_H2P(hChild)->hNext) {
    if (WM_HWIN h = _Screen2hWin(hChild, x, y)) {
      hHit = h;
    }
  }
  return hHit;
}

void _SendTouch(WM_HWIN hWin, const GUI_HID_STATE *pState) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_TOUCH;
  Msg.Data.p = pState;
  WM_SendMessage(hWin, &Msg);
}

}  // namespace

extern "C" {

WM_HWIN WM_Screen2hWin(int x, int y) { return WM__FirstWin ? _Screen2hWin(WM__FirstWin, x, y) : 0; }

int WM_HandleHID(void) {
  GUI_HID_STATE s;
  GUI_HID_GetState(&s);
  WM__pfDeleteWindowHook = _OnDeleteWindow;
  const bool Pressed = s.Pressed != 0, WasPressed = StateLast.Pressed != 0;
  if (!Pressed && !WasPressed) {
    return 0;   // a pointer that moves without being pressed is not dispatched
  }
  if (s.x == StateLast.x && s.y == StateLast.y && Pressed == WasPressed) {
    return 0;
  }
  StateLast = s;
  WM_HWIN hTarget = WM__hCapture ? WM__hCapture : WM_Screen2hWin(s.x, s.y);
  if (_hWinLast && _hWinLast != hTarget) {
    // The window that had the pressed pointer loses it: null while still pressed, else the
    // release in screen coordinates.
    const WM_HWIN hLeft = _hWinLast;
    _hWinLast = 0;
    GUI_HID_STATE Released = s;
    Released.Pressed = 0;
    _SendTouch(hLeft, Pressed ? NULL : &Released);
  }
  if (!WM__IsWindow(hTarget)) {
    return 1;   // over no window, or the target went while the other window handled its message
  }
  GUI_HID_STATE Local = s;
  Local.x -= WM_H2P(hTarget)->Rect.x0;
  Local.y -= WM_H2P(hTarget)->Rect.y0;
  // Recorded before the message: a callback that deletes the window clears it through the hook.
  _hWinLast = Pressed ? hTarget : 0;
  _SendTouch(hTarget, &Local);
  if (!Pressed && WM__CaptureReleaseAuto) {
    WM_ReleaseCapture();
  }
  return 1;
}

/* Capture */

void WM_SetCapture(WM_HWIN hWin, int AutoRelease) {
  if (!WM__IsWindow(hWin)) {
    return;
  }
  if (WM__hCapture && WM__hCapture != hWin) {
    WM_ReleaseCapture();
  }
  WM__hCapture = hWin;
  WM__CaptureReleaseAuto = (U8)AutoRelease;
}

// Cleared before the message, so that a window taking the capture again in its reply keeps it.
void WM_ReleaseCapture(void) {
  const WM_HWIN hWin = WM__hCapture;
  if (hWin) {
    WM__hCapture = 0;
    WM__SendMsgNoData(hWin, WM_CAPTURE_RELEASED);
  }
}

int WM_HasCaptured(WM_HWIN hWin) { return hWin && WM__hCapture == hWin; }

/* Keys and notifications */

int WM_OnKey(int Key, int Pressed) {
  if (!WM__hWinFocus) {
    return 0;
  }
  WM_KEY_INFO Info;
  Info.Key = Key;
  Info.PressedCnt = Pressed;
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_KEY;
  Msg.Data.p = &Info;
  WM__SendMessage(WM__hWinFocus, &Msg);
  return 1;
}

void WM_NotifyParent(WM_HWIN hChild, int Notification) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_NOTIFY_PARENT;
  Msg.Data.v = Notification;
  WM_SendToParent(hChild, &Msg);
}

}  // extern "C"
