/* GUI_X.h: the hooks a port provides to the library. */
#ifndef GUI_X_H
#define GUI_X_H

#ifdef __cplusplus
extern "C" {
#endif

/* Start-up and idle */
void GUI_X_Init(void);
void GUI_X_ExecIdle(void);

/* Time base in milliseconds, and a wait on it */
int  GUI_X_GetTime(void);
void GUI_X_Delay(int ms);

/* Operating-system hooks; empty without an operating system */
void GUI_X_InitOS(void);
void GUI_X_Lock(void);
void GUI_X_Unlock(void);
U32  GUI_X_GetTaskId(void);

/* Data the board keeps in its flash outside the program (GUI_Font_HZK16's glyph table):
   a pointer through which the library reads the NumBytes at bus address Addr, or null where
   they cannot be read. The board's own code provides it (SRC/44blib_mem.cpp). */
const void *GUI_X_GetFlashData(unsigned Addr, unsigned NumBytes);

/* Finished diagnostic texts */
void GUI_X_ErrorOut(const char *s);
void GUI_X_Warn(const char *s);
void GUI_X_Log(const char *s);

#ifdef __cplusplus
}
#endif

#endif
