// The execution step that the application's loop, GUI_WaitKey and modal dialogs call: board
// keys become key messages, due timers run, the window manager dispatches and repaints.
#include "GUI_Protected.h"
#include "GUI_X.h"

#include "44blib.h"

namespace {

// Board keys 1 to 4, as GetKey numbers them.
constexpr int kBoardKeyCodes[4] = {GUI_KEY_LEFT, GUI_KEY_RIGHT, GUI_KEY_TAB, GUI_KEY_ENTER};

U8 _BoardKeyDown;

// A held key repeats its message on every step. The key buffer is emptied when a board key
// that was down is let go, not on every step without one: a button's identifier stored on the
// pen's release must stay there until GUI_WaitKey reads it.
void _PollBoardKeys() {
  const int Key = GetKey();
  if (Key >= 1 && Key <= 4) {   // else 0xFF: no key, or more than one
    GUI_StoreKeyMsg(kBoardKeyCodes[Key - 1], 1);
    _BoardKeyDown = 1;
  } else if (_BoardKeyDown) {
    _BoardKeyDown = 0;
    GUI_ClearKeyBuffer();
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
