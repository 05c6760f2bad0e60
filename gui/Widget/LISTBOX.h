/* LISTBOX.h: the list box, a column of text lines with one selected; it scrolls to keep the
   selection in view and shows its scroll state on an attached vertical scroll bar. */
#ifndef LISTBOX_H
#define LISTBOX_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN LISTBOX_Handle;

/* A constant zero-terminated string; the items are an array of them ended by a null pointer,
   which the list box refers to and does not copy */
typedef const char *GUI_ConstString;

/* Defaults; colour index 0 is an item that is not selected, 1 the selection while the list box
   does not have the focus, 2 the selection while it has */
#ifndef LISTBOX_FONT_DEFAULT
#define LISTBOX_FONT_DEFAULT       &GUI_Font13_1
#endif
#ifndef LISTBOX_BKCOLOR0_DEFAULT
#define LISTBOX_BKCOLOR0_DEFAULT   GUI_WHITE
#endif
#ifndef LISTBOX_BKCOLOR1_DEFAULT
#define LISTBOX_BKCOLOR1_DEFAULT   0x808080
#endif
#ifndef LISTBOX_BKCOLOR2_DEFAULT
#define LISTBOX_BKCOLOR2_DEFAULT   GUI_BLUE
#endif
#ifndef LISTBOX_TEXTCOLOR0_DEFAULT
#define LISTBOX_TEXTCOLOR0_DEFAULT GUI_BLACK
#endif
#ifndef LISTBOX_TEXTCOLOR1_DEFAULT
#define LISTBOX_TEXTCOLOR1_DEFAULT GUI_WHITE
#endif
#ifndef LISTBOX_TEXTCOLOR2_DEFAULT
#define LISTBOX_TEXTCOLOR2_DEFAULT GUI_WHITE
#endif

/* Creation; the indirect form makes an empty list, whose items are given with LISTBOX_SetText */
LISTBOX_Handle LISTBOX_Create(const GUI_ConstString *ppText, int x0, int y0, int xsize, int ysize, int Flags);
LISTBOX_Handle LISTBOX_CreateAsChild(const GUI_ConstString *ppText, WM_HWIN hWinParent, int x0, int y0,
                                     int xsize, int ysize, int Flags);
LISTBOX_Handle LISTBOX_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                      int x0, int y0, WM_CALLBACK *cb);

/* Items and their look */
void LISTBOX_SetText(LISTBOX_Handle hObj, const GUI_ConstString *ppText);
void LISTBOX_SetFont(LISTBOX_Handle hObj, const GUI_FONT *pFont);
void LISTBOX_SetBackColor(LISTBOX_Handle hObj, unsigned Index, GUI_COLOR Color);
void LISTBOX_SetTextColor(LISTBOX_Handle hObj, unsigned Index, GUI_COLOR Color);

/* The selection, kept within the items and in view; each change notifies the parent */
void LISTBOX_SetSel(LISTBOX_Handle hObj, int Sel);
void LISTBOX_IncSel(LISTBOX_Handle hObj);
void LISTBOX_DecSel(LISTBOX_Handle hObj);
int  LISTBOX_GetSel(LISTBOX_Handle hObj);
void LISTBOX_AddKey(LISTBOX_Handle hObj, int Key);   /* Up, Down, or the first letter of an item */

/* The font of list boxes created from now on */
void            LISTBOX_SetDefaultFont(const GUI_FONT *pFont);
const GUI_FONT *LISTBOX_GetDefaultFont(void);

#define LISTBOX_Delete(hObj)        WM_DeleteWindow(hObj)
#define LISTBOX_Paint(hObj)         WM_Paint(hObj)
#define LISTBOX_Invalidate(hObj)    WM_InvalidateWindow(hObj)
#define LISTBOX_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define LISTBOX_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
