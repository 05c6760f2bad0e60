// The keyboard focus and the enabled state: both are offered to the window by a message, and the
// window's callback decides what they mean (widgets accept the focus, plain windows refuse it).
#include "GUI_Protected.h"
#include "WM_Intern.h"

namespace {

void _SendSetFocus(WM_HWIN hWin, WM_MESSAGE *pMsg, int Gained) {
  *pMsg = WM_MESSAGE{};
  pMsg->MsgId = WM_SET_FOCUS;
  pMsg->Data.v = Gained;
  WM__SendMessage(hWin, pMsg);
}

void _SendSetEnable(WM_HWIN hWin, int Enable) {
  WM_MESSAGE Msg = {};
  Msg.MsgId = WM_SET_ENABLE;
  Msg.Data.v = Enable;
  WM_SendMessage(hWin, &Msg);
}

}  // namespace

extern "C" {

// The focus variable names the new window whether it accepts or not: a refusing window does not
// react to keys itself, and the keys climb its parent chain through the default handling.
int WM_SetFocus(WM_HWIN hWin) {
  if (!hWin || hWin == WM__hWinFocus) {
    return 1;
  }
  if (!WM__IsWindow(hWin)) {
    return 0;
  }
  WM_MESSAGE Msg;
  if (WM__hWinFocus) {
    _SendSetFocus(WM__hWinFocus, &Msg, 0);
  }
  WM__hWinFocus = hWin;
  _SendSetFocus(hWin, &Msg, 1);
  return Msg.Data.v;
}

void WM_EnableWindow(WM_HWIN hWin) { _SendSetEnable(hWin, 1); }

void WM_DisableWindow(WM_HWIN hWin) { _SendSetEnable(hWin, 0); }

void WM_SetEnableState(WM_HWIN hWin, int State) { _SendSetEnable(hWin, State ? 1 : 0); }

}  // extern "C"
