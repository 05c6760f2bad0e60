/* MARQUEE.h: the marquee, a top-level window showing one text in its own colours. */
#ifndef MARQUEE_H
#define MARQUEE_H

#include "WM.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN MARQUEE_Handle;

/* Creation: a shown child of the desktop with a timer of its own */
MARQUEE_Handle MARQUEE_Create(int x0, int y0, int xsize, int ysize, int Flags);

/* The text (copied) and its look */
void MARQUEE_SetText(MARQUEE_Handle hObj, const char *s);
void MARQUEE_SetFont(MARQUEE_Handle hObj, const GUI_FONT *pFont);
void MARQUEE_SetBkColor(MARQUEE_Handle hObj, GUI_COLOR Color);
void MARQUEE_SetTextColor(MARQUEE_Handle hObj, GUI_COLOR Color);

/* The window operations under this widget's name */
#define MARQUEE_Delete(hObj)        WM_DeleteWindow(hObj)
#define MARQUEE_Paint(hObj)         WM_Paint(hObj)
#define MARQUEE_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define MARQUEE_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
