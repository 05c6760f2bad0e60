/* WM.h: the window manager. */
#ifndef WM_H
#define WM_H

#include "GUI.h"

#ifdef __cplusplus
extern "C" {
#endif

#define WM_HBKWIN 1   /* the desktop window, root of all windows */

/* Visible-rectangle iteration: the body runs once per rectangle, each installed as the clip rectangle */
int  WM__InitIVRSearch(const GUI_RECT *pMaxRect);
int  WM__GetNextIVR(void);
int  WM__GetOrgX(void);
int  WM__GetOrgY(void);

#define WM_ITERATE_START(pRect) { if (WM__InitIVRSearch(pRect)) do {
#define WM_ITERATE_END()        } while (WM__GetNextIVR()); }
#define WM_ADDORG(x0, y0)       x0 += WM__GetOrgX(); y0 += WM__GetOrgY()
#define WM_SUBORG(x0, y0)       x0 -= WM__GetOrgX(); y0 -= WM__GetOrgY()

#ifdef __cplusplus
}
#endif

#endif
