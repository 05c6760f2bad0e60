/* BUTTON.h: the button, a widget that shows a text and bitmaps and reports presses and releases. */
#ifndef BUTTON_H
#define BUTTON_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN BUTTON_Handle;

/* Create flags: the window manager's */
#define BUTTON_CF_HIDE   WM_CF_HIDE
#define BUTTON_CF_SHOW   WM_CF_SHOW
#define BUTTON_CF_MEMDEV WM_CF_MEMDEV

/* State bits */
#define BUTTON_STATE_FOCUS    (1 << 0)   /* the same bit as WIDGET_STATE_FOCUS */
#define BUTTON_STATE_PRESSED  (1 << 1)
#define BUTTON_STATE_ACTIVE   (1 << 2)
#define BUTTON_STATE_INACTIVE 0

/* Defaults and the look */
#ifndef BUTTON_BKCOLOR0_DEFAULT
#define BUTTON_BKCOLOR0_DEFAULT   0xAAAAAA   /* released */
#endif
#ifndef BUTTON_BKCOLOR1_DEFAULT
#define BUTTON_BKCOLOR1_DEFAULT   GUI_WHITE  /* pressed */
#endif
#ifndef BUTTON_TEXTCOLOR0_DEFAULT
#define BUTTON_TEXTCOLOR0_DEFAULT GUI_BLACK
#endif
#ifndef BUTTON_TEXTCOLOR1_DEFAULT
#define BUTTON_TEXTCOLOR1_DEFAULT GUI_BLACK
#endif
#ifndef BUTTON_FONT_DEFAULT
#define BUTTON_FONT_DEFAULT       &GUI_Font13_1
#endif
#define BUTTON_USE_3D                   1   /* raised 3D frame when released */
#define BUTTON_3D_MOVE_X                1   /* text offset when pressed */
#define BUTTON_3D_MOVE_Y                1
#define BUTTON_SUPPORT_BITMAP_OFFSET    1
#define BUTTON_SUPPORT_STREAMED_BITMAP  0

/* Creation */
BUTTON_Handle BUTTON_Create(int x0, int y0, int xsize, int ysize, int Id, int Flags);
BUTTON_Handle BUTTON_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id,
                                   int Flags);
BUTTON_Handle BUTTON_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                    int x0, int y0, WM_CALLBACK *cb);

/* Attributes; index 0 is the released look, 1 the pressed look */
void BUTTON_SetText(BUTTON_Handle hObj, const char *s);
void BUTTON_SetFont(BUTTON_Handle hObj, const GUI_FONT *pFont);
void BUTTON_SetBkColor(BUTTON_Handle hObj, unsigned int Index, GUI_COLOR Color);
void BUTTON_SetTextColor(BUTTON_Handle hObj, unsigned int Index, GUI_COLOR Color);
void BUTTON_SetBitmap(BUTTON_Handle hObj, unsigned int Index, const GUI_BITMAP *pBitmap);
void BUTTON_SetBitmapEx(BUTTON_Handle hObj, unsigned int Index, const GUI_BITMAP *pBitmap, int x, int y);
void BUTTON_SetState(BUTTON_Handle hObj, int State);

/* Window operations under the button's names */
#define BUTTON_Delete(hObj)        WM_DeleteWindow(hObj)
#define BUTTON_Paint(hObj)         WM_Paint(hObj)
#define BUTTON_Invalidate(hObj)    WM_InvalidateWindow(hObj)
#define BUTTON_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define BUTTON_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
