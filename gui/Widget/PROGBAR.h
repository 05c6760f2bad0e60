/* PROGBAR.h: the progress bar, split at its value into a filled and an empty part, with the
   percentage or a text of its own across both in colours of their own. */
#ifndef PROGBAR_H
#define PROGBAR_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN PROGBAR_Handle;

/* Defaults: [0] the filled part left of the value, [1] the empty part */
#ifndef PROGBAR_DEFAULT_FONT
#define PROGBAR_DEFAULT_FONT       GUI_DEFAULT_FONT
#endif
#ifndef PROGBAR_DEFAULT_BARCOLOR0
#define PROGBAR_DEFAULT_BARCOLOR0  0x555555
#endif
#ifndef PROGBAR_DEFAULT_BARCOLOR1
#define PROGBAR_DEFAULT_BARCOLOR1  0xAAAAAA
#endif
#ifndef PROGBAR_DEFAULT_TEXTCOLOR0
#define PROGBAR_DEFAULT_TEXTCOLOR0 GUI_WHITE
#endif
#ifndef PROGBAR_DEFAULT_TEXTCOLOR1
#define PROGBAR_DEFAULT_TEXTCOLOR1 GUI_BLACK
#endif

/* Creation */
PROGBAR_Handle PROGBAR_CreateEx(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags);
PROGBAR_Handle PROGBAR_Create(int x0, int y0, int xsize, int ysize, int Flags);
PROGBAR_Handle PROGBAR_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                      int x0, int y0, WM_CALLBACK *cb);

/* The value, kept within the range, and the range (ignored unless Max is above Min) */
void PROGBAR_SetValue(PROGBAR_Handle hObj, int v);
void PROGBAR_SetMinMax(PROGBAR_Handle hObj, int Min, int Max);

/* The text (a copy of s; without one, or when the copy does not fit, the percentage) and the look */
void PROGBAR_SetText(PROGBAR_Handle hObj, const char *s);
void PROGBAR_SetFont(PROGBAR_Handle hObj, const GUI_FONT *pFont);
void PROGBAR_SetBarColor(PROGBAR_Handle hObj, unsigned Index, GUI_COLOR Color);
void PROGBAR_SetTextColor(PROGBAR_Handle hObj, unsigned Index, GUI_COLOR Color);
void PROGBAR_SetTextAlign(PROGBAR_Handle hObj, int Align);
void PROGBAR_SetTextPos(PROGBAR_Handle hObj, int XOff, int YOff);

#define PROGBAR_Delete(hObj)        WM_DeleteWindow(hObj)
#define PROGBAR_Paint(hObj)         WM_Paint(hObj)
#define PROGBAR_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define PROGBAR_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
