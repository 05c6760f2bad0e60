/* WM_Intern.h: internal to the library. State and helpers shared by the window manager's units. */
#ifndef WM_INTERN_H
#define WM_INTERN_H

#include "WM.h"

#ifdef __cplusplus
/* Where the next repaint search starts (0: the desktop); every deletion resets it */
extern WM_HWIN NextDrawWin;
/* Set while WM_SendMessage runs a callback: drawing is then limited to the invalid rectangle */
extern U8 IsInCallback;

/* Invalidates the rectangle r (window coordinates, already inside the window) of one window
   without passing it on for transparency. */
void WM__InvalidateRectRaw(WM_HWIN hWin, const GUI_RECT *r);
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Stand-ins for the key buffer until the input unit provides them */
int  GUI_PollKeyMsg(void);
void GUI_StoreKey(int Key);

#ifdef __cplusplus
}
#endif

#endif
