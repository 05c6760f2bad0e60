/* SCROLLBAR.h: the scroll bar, a position within a range of items shown as a thumb between two
   arrow buttons; free-standing, or attached to the edge of another window. */
#ifndef SCROLLBAR_H
#define SCROLLBAR_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN SCROLLBAR_Handle;

/* Special flags */
#define SCROLLBAR_CF_VERTICAL   WIDGET_CF_VERTICAL
#define SCROLLBAR_CF_FOCUSSABLE WIDGET_STATE_FOCUSSABLE

/* Defaults: [0] the shaft, [1] the arrow triangles; face of the arrow buttons and the thumb */
#ifndef SCROLLBAR_BKCOLOR0_DEFAULT
#define SCROLLBAR_BKCOLOR0_DEFAULT 0x808080
#endif
#ifndef SCROLLBAR_BKCOLOR1_DEFAULT
#define SCROLLBAR_BKCOLOR1_DEFAULT GUI_BLACK
#endif
#ifndef SCROLLBAR_COLOR0_DEFAULT
#define SCROLLBAR_COLOR0_DEFAULT   0xC0C0C0
#endif
#ifndef SCROLLBAR_COLOR1_DEFAULT
#define SCROLLBAR_COLOR1_DEFAULT   GUI_BLACK
#endif

/* Creation; an attached bar lies along its parent's inside area with the identifier
   GUI_ID_VSCROLL or GUI_ID_HSCROLL and asks the parent for its scroll state */
SCROLLBAR_Handle SCROLLBAR_Create(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id,
                                  int WinFlags, int SpecialFlags);
SCROLLBAR_Handle SCROLLBAR_CreateAttached(WM_HWIN hParent, int SpecialFlags);
SCROLLBAR_Handle SCROLLBAR_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                          int x0, int y0, WM_CALLBACK *cb);

/* The value, kept within 0 to NumItems - PageSize; each change notifies the parent */
void SCROLLBAR_SetValue(SCROLLBAR_Handle hObj, int v);
void SCROLLBAR_AddValue(SCROLLBAR_Handle hObj, int Add);
void SCROLLBAR_Inc(SCROLLBAR_Handle hObj);
void SCROLLBAR_Dec(SCROLLBAR_Handle hObj);
int  SCROLLBAR_GetValue(SCROLLBAR_Handle hObj);

/* The range and the page; the value is not clamped to them until it is set again */
void SCROLLBAR_SetNumItems(SCROLLBAR_Handle hObj, int NumItems);
void SCROLLBAR_SetPageSize(SCROLLBAR_Handle hObj, int PageSize);
void SCROLLBAR_SetState(SCROLLBAR_Handle hObj, const WM_SCROLL_STATE *pState);

#ifdef __cplusplus
}
#endif

#endif
