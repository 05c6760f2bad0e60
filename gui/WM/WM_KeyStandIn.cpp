// Stands in for the key buffer of the input unit until it exists: no key message is ever
// pending, and keys that reach the desktop are dropped. Delete this file when the input unit
// provides GUI_PollKeyMsg and GUI_StoreKey.
#include "GUI_Protected.h"
#include "WM_Intern.h"

extern "C" {

int GUI_PollKeyMsg(void) { return 0; }
void GUI_StoreKey(int) {}

}
