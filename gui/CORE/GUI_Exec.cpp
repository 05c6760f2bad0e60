// The execution step that the application's loop, GUI_WaitKey and modal dialogs call: board
// keys become key messages, due timers run, the window manager dispatches and repaints.
#include "GUI_Protected.h"
#include "GUI_X.h"

#include "44blib.h"

namespace {

// Board keys 1 to 4, as GetKey numbers them.
constexpr int kBoardKeyCodes[4] = {GUI_KEY_LEFT, GUI_KEY_RIGHT, GUI_KEY_TAB, GUI_KEY_ENTER};

int _BoardKeyDown;   // the key code of the board key held at the last poll, 0 for none

// A held key repeats its message on every step. The key buffer is emptied when a board key
// that was down is let go, not on every step without one: a button's identifier stored on the
// pen's release must stay there until GUI_WaitKey reads it. The release then goes out as a
// message of its own (pressed count 0): a focused window that took the press passes its
// release on to the desktop, which stores it, so that a modal entry ends on the board's Enter.
void _PollBoardKeys() {
  const int Key = GetKey();
  if (Key >= 1 && Key <= 4) {   // else 0xFF: no key, or more than one
    _BoardKeyDown = kBoardKeyCodes[Key - 1];
    GUI_StoreKeyMsg(_BoardKeyDown, 1);
  } else if (_BoardKeyDown) {
    GUI_ClearKeyBuffer();
    GUI_StoreKeyMsg(_BoardKeyDown, 0);
    _BoardKeyDown = 0;
  }
}

}  // namespace

extern "C" {

int GUI_Exec1(void) {
  _PollBoardKeys();
  int r = 0;
  if (GUI_pfTimerExec && GUI_pfTimerExec()) {
    r = 1;
  }
  if (WM_Exec()) {
    r = 1;
  }
  return r;
}

int GUI_Exec(void) {
  int r = 0;
  while (GUI_Exec1()) {
    r = 1;
  }
  return r;
}

int GUI_GetTime(void) { return GUI_X_GetTime(); }

// The board's busy wait: nothing else runs meanwhile, the window manager included.
void GUI_Delay(int Period) { Delay(Period); }

}  // extern "C"
