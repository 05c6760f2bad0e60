/* SLIDER.h: the slider, a thumb in a groove with tick marks that the pen or the Left and Right
   keys move through a range of values. */
#ifndef SLIDER_H
#define SLIDER_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN SLIDER_Handle;

/* Special flags */
#define SLIDER_CF_VERTICAL WIDGET_CF_VERTICAL

/* Defaults: [0] the background and the thumb's face; [1] kept, not drawn */
#ifndef SLIDER_BKCOLOR0_DEFAULT
#define SLIDER_BKCOLOR0_DEFAULT 0xC0C0C0
#endif
#ifndef SLIDER_BKCOLOR1_DEFAULT
#define SLIDER_BKCOLOR1_DEFAULT GUI_WHITE
#endif
#ifndef SLIDER_COLOR0_DEFAULT
#define SLIDER_COLOR0_DEFAULT   0xC0C0C0
#endif
#ifndef SLIDER_COLOR1_DEFAULT
#define SLIDER_COLOR1_DEFAULT   GUI_BLACK
#endif

/* Creation */
SLIDER_Handle SLIDER_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int WinFlags,
                            int SpecialFlags);
SLIDER_Handle SLIDER_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                    int x0, int y0, WM_CALLBACK *cb);

/* The value, kept within the range; each change notifies the parent */
void SLIDER_SetValue(SLIDER_Handle hObj, int v);
void SLIDER_Inc(SLIDER_Handle hObj);
void SLIDER_Dec(SLIDER_Handle hObj);
int  SLIDER_GetValue(SLIDER_Handle hObj);

/* The range (ignored unless Max is above Min; the value is not clamped to it until it is set
   again) and the thumb's width */
void SLIDER_SetRange(SLIDER_Handle hObj, int Min, int Max);
void SLIDER_SetWidth(SLIDER_Handle hObj, int Width);

#ifdef __cplusplus
}
#endif

#endif
