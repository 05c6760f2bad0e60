/* CHECKBOX.h: the check box, a square that toggles its check mark when touched. */
#ifndef CHECKBOX_H
#define CHECKBOX_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN CHECKBOX_Handle;

#define CHECKBOX_STATE_CHECKED WIDGET_STATE_USER0

/* Defaults: entry 0 is the disabled look, entry 1 the enabled one */
#ifndef CHECKBOX_BKCOLOR0_DEFAULT
#define CHECKBOX_BKCOLOR0_DEFAULT 0x808080
#endif
#ifndef CHECKBOX_BKCOLOR1_DEFAULT
#define CHECKBOX_BKCOLOR1_DEFAULT GUI_WHITE
#endif
#ifndef CHECKBOX_FGCOLOR0_DEFAULT
#define CHECKBOX_FGCOLOR0_DEFAULT 0x101010
#endif
#ifndef CHECKBOX_FGCOLOR1_DEFAULT
#define CHECKBOX_FGCOLOR1_DEFAULT GUI_BLACK
#endif

/* Creation; the indirect form always makes a 15 x 15 box */
CHECKBOX_Handle CHECKBOX_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags);
CHECKBOX_Handle CHECKBOX_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                        int x0, int y0, WM_CALLBACK *cb);

/* The checked state */
void CHECKBOX_Check(CHECKBOX_Handle hObj);
void CHECKBOX_Uncheck(CHECKBOX_Handle hObj);
int  CHECKBOX_IsChecked(CHECKBOX_Handle hObj);

#ifdef __cplusplus
}
#endif

#endif
