/* TERMINAL.h: the terminal, an output window that collects appended text in a fixed buffer. */
#ifndef TERMINAL_H
#define TERMINAL_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN TERMINAL_Handle;

/* Creation with a buffer of MaxLen characters; a table row gives the length as its Id */
TERMINAL_Handle TERMINAL_Create(int x0, int y0, int xsize, int ysize, int MaxLen, int Flags);
TERMINAL_Handle TERMINAL_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent,
                                       int MaxLen, int Flags);
TERMINAL_Handle TERMINAL_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo,
                                        WM_HWIN hWinParent, int x0, int y0, WM_CALLBACK *cb);

/* The text: appended, read back, and the font it is shown in (null: the current font) */
void TERMINAL_Add(TERMINAL_Handle hObj, const char *sAdd);
void TERMINAL_GetText(TERMINAL_Handle hObj, char *sDest, int MaxLen);
void TERMINAL_SetFont(TERMINAL_Handle hObj, const GUI_FONT *pFont);

/* The window operations under this widget's name */
#define TERMINAL_Delete(hObj)        WM_DeleteWindow(hObj)
#define TERMINAL_Paint(hObj)         WM_Paint(hObj)
#define TERMINAL_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define TERMINAL_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
