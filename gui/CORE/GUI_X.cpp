// The port's hooks: no operating system, and diagnostic texts go nowhere.
#include "GUI_X.h"

extern "C" {

void GUI_X_Init(void) {}
void GUI_X_ExecIdle(void) {}
void GUI_X_InitOS(void) {}
void GUI_X_Lock(void) {}
void GUI_X_Unlock(void) {}
// An application that wants the texts (on the serial line, say) defines its own.
__attribute__((weak)) void GUI_X_ErrorOut(const char *) {}
__attribute__((weak)) void GUI_X_Warn(const char *) {}
__attribute__((weak)) void GUI_X_Log(const char *) {}

}
