// The port's hooks: the board's millisecond time base, no operating system, and diagnostic
// texts go nowhere.
#include "GUI_Protected.h"
#include "GUI_X.h"

#include "44blib.h"

extern "C" {

void GUI_X_Init(void) {}
void GUI_X_ExecIdle(void) {}

int GUI_X_GetTime(void) { return OS_TimeMS; }

// The difference is taken so that the counter may wrap while it waits. Each round spends a
// loop turn, which is also what lets time pass on the simulated board.
void GUI_X_Delay(int ms) {
  const U32 t0 = (U32)OS_TimeMS;
  while ((I32)((U32)OS_TimeMS - t0) < ms) {
    Board_Spin(1);
  }
}

void GUI_X_InitOS(void) {}
void GUI_X_Lock(void) {}
void GUI_X_Unlock(void) {}
U32 GUI_X_GetTaskId(void) { return 0; }

// Without an operating system every entry point is as good as locked.
void GUI_Lock(void) {}
void GUI_Unlock(void) {}
void GUITASK_Init(void) {}
void GUITASK_StoreDefaultContext(void) {}

// An application that wants the texts (on the serial line, say) defines its own.
__attribute__((weak)) void GUI_X_ErrorOut(const char *) {}
__attribute__((weak)) void GUI_X_Warn(const char *) {}
__attribute__((weak)) void GUI_X_Log(const char *) {}

}
