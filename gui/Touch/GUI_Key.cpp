// The one-key buffer and the one pending key message. Keys come from the board key poll of the
// execution step, from widgets that store their identifier on release, and from the desktop,
// which stores released keys that no window consumed.
#include "GUI_Protected.h"

namespace {

int _Key;
struct {
  int Key, PressedCnt;
} _KeyMsg;
int _KeyMsgCnt;

}  // namespace

extern "C" {

void GUI_StoreKey(int Key) {
  if (!_Key) {
    _Key = Key;
  }
}

int GUI_GetKey(void) {
  const int Key = _Key;
  _Key = 0;
  return Key;
}

void GUI_ClearKeyBuffer(void) {
  while (GUI_GetKey()) {
  }
}

int GUI_WaitKey(void) {
  for (;;) {
    const int Key = GUI_GetKey();
    if (Key) {
      return Key;
    }
    GUI_Exec();
  }
}

void GUI_StoreKeyMsg(int Key, int PressedCnt) {
  _KeyMsg.Key = Key;
  _KeyMsg.PressedCnt = PressedCnt;
  _KeyMsgCnt = 1;
}

void GUI_SendKeyMsg(int Key, int PressedCnt) {
  if (!WM_OnKey(Key, PressedCnt)) {
    GUI_StoreKeyMsg(Key, PressedCnt);
  }
}

// The message is taken before it is offered: a window that stores a new one while it handles
// this one keeps it pending.
int GUI_PollKeyMsg(void) {
  if (!_KeyMsgCnt) {
    return 0;
  }
  const int Key = _KeyMsg.Key, PressedCnt = _KeyMsg.PressedCnt;
  _KeyMsgCnt--;
  if (!WM_OnKey(Key, PressedCnt) && PressedCnt == 1) {
    GUI_StoreKey(Key);
  }
  return 1;
}

}  // extern "C"
