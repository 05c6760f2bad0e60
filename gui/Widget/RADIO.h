/* RADIO.h: a group of round buttons in one window, of which exactly one is selected. */
#ifndef RADIO_H
#define RADIO_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN RADIO_Handle;

/* Defaults: the inside of the buttons, entry 0 disabled, entry 1 enabled */
#ifndef RADIO_BKCOLOR0_DEFAULT
#define RADIO_BKCOLOR0_DEFAULT 0xC0C0C0
#endif
#ifndef RADIO_BKCOLOR1_DEFAULT
#define RADIO_BKCOLOR1_DEFAULT GUI_WHITE
#endif

/* Creation: Para holds the number of buttons in bits 0 to 7 (0: 2) and their spacing in pixels
   in bits 8 to 15 (0: 20); a ysize of 0 fits the height to the buttons */
RADIO_Handle RADIO_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id, int Flags,
                          unsigned Para);
RADIO_Handle RADIO_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                  int x0, int y0, WM_CALLBACK *cb);

/* The selection, kept within 0 .. number of buttons - 1 */
void RADIO_SetValue(RADIO_Handle hObj, int v);
void RADIO_AddValue(RADIO_Handle hObj, int Add);
void RADIO_Inc(RADIO_Handle hObj);
void RADIO_Dec(RADIO_Handle hObj);
int  RADIO_GetValue(RADIO_Handle hObj);

#ifdef __cplusplus
}
#endif

#endif
