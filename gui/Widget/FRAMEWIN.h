/* FRAMEWIN.h: the frame window, a movable window with border, title bar and a client window. */
#ifndef FRAMEWIN_H
#define FRAMEWIN_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN FRAMEWIN_Handle;

/* Flags of the frame itself (a table row's Flags; not window-manager create flags) */
#define FRAMEWIN_CF_MOVEABLE (1 << 4)
#define FRAMEWIN_SF_MOVEABLE (1 << 4)

/* Defaults and the look */
#ifndef FRAMEWIN_DEFAULT_FONT
#define FRAMEWIN_DEFAULT_FONT               &GUI_Font8_1
#endif
#ifndef FRAMEWIN_BARCOLOR_INACTIVE_DEFAULT
#define FRAMEWIN_BARCOLOR_INACTIVE_DEFAULT  0x404040
#endif
#ifndef FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT
#define FRAMEWIN_BARCOLOR_ACTIVE_DEFAULT    0xFF0000
#endif
#ifndef FRAMEWIN_CLIENTCOLOR_DEFAULT
#define FRAMEWIN_CLIENTCOLOR_DEFAULT        0xC0C0C0
#endif
#ifndef FRAMEWIN_CAPTIONSIZE_DEFAULT
#define FRAMEWIN_CAPTIONSIZE_DEFAULT        12
#endif
#ifndef FRAMEWIN_BORDER_DEFAULT
#define FRAMEWIN_BORDER_DEFAULT             3
#endif
#define FRAMEWIN_FRAMECOLOR_DEFAULT         0xAAAAAA   /* the border */
#define FRAMEWIN_IBORDER_DEFAULT            1          /* border lines between title and client */
#define FRAMEWIN_USE_3D                     1          /* raised 3D frame along the outer edge */

/* Creation */
FRAMEWIN_Handle FRAMEWIN_Create(const char *pText, WM_CALLBACK *cb, int Flags, int x0, int y0,
                                int xsize, int ysize);
FRAMEWIN_Handle FRAMEWIN_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent,
                                       const char *pText, WM_CALLBACK *cb, int Flags);
FRAMEWIN_Handle FRAMEWIN_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo,
                                        WM_HWIN hWinParent, int x0, int y0, WM_CALLBACK *cb);
void FRAMEWIN__cbClient(WM_MESSAGE *pMsg);

/* The look of one frame window; the title is referenced, not copied */
void FRAMEWIN_SetFont(FRAMEWIN_Handle hObj, const GUI_FONT *pFont);
void FRAMEWIN_SetBarColor(FRAMEWIN_Handle hObj, unsigned Index, GUI_COLOR Color);
void FRAMEWIN_SetTextColor(FRAMEWIN_Handle hObj, GUI_COLOR Color);
void FRAMEWIN_SetText(FRAMEWIN_Handle hObj, const char *s);
void FRAMEWIN_SetTextAlign(FRAMEWIN_Handle hObj, int Align);
void FRAMEWIN_SetTextPos(FRAMEWIN_Handle hObj, int XOff, int YOff);
void FRAMEWIN_SetActive(FRAMEWIN_Handle hObj, int State);
void FRAMEWIN_SetClientColor(FRAMEWIN_Handle hObj, GUI_COLOR Color);

/* Defaults for frame windows created from now on */
void            FRAMEWIN_SetDefaultFont(const GUI_FONT *pFont);
const GUI_FONT *FRAMEWIN_GetDefaultFont(void);
void            FRAMEWIN_SetDefaultBarColor(unsigned Index, GUI_COLOR Color);
GUI_COLOR       FRAMEWIN_GetDefaultBarColor(unsigned Index);
void            FRAMEWIN_SetDefaultClientColor(GUI_COLOR Color);
GUI_COLOR       FRAMEWIN_GetDefaultClientColor(void);
void            FRAMEWIN_SetDefaultCaptionSize(int CaptionSize);
int             FRAMEWIN_GetDefaultCaptionSize(void);
void            FRAMEWIN_SetDefaultBorderSize(int BorderSize);
int             FRAMEWIN_GetDefaultBorderSize(void);

/* The window operations under this widget's name */
#define FRAMEWIN_Delete(hObj)        WM_DeleteWindow(hObj)
#define FRAMEWIN_Paint(hObj)         WM_Paint(hObj)
#define FRAMEWIN_Invalidate(hObj)    WM_InvalidateWindow(hObj)
#define FRAMEWIN_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define FRAMEWIN_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
