/* TEXT.h: the text widget, a static black label on its parent's background. */
#ifndef TEXT_H
#define TEXT_H

#include "Widget.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef WM_HWIN TEXT_Handle;

/* Create flags: the alignment of the text in the window */
#define TEXT_CF_LEFT    GUI_TA_LEFT
#define TEXT_CF_RIGHT   GUI_TA_RIGHT
#define TEXT_CF_HCENTER GUI_TA_HCENTER
#define TEXT_CF_TOP     GUI_TA_TOP
#define TEXT_CF_BOTTOM  GUI_TA_BOTTOM
#define TEXT_CF_VCENTER GUI_TA_VCENTER

#ifndef TEXT_FONT_DEFAULT
#define TEXT_FONT_DEFAULT &GUI_Font13_1
#endif

/* Creation; the text is copied */
TEXT_Handle TEXT_Create(int x0, int y0, int xsize, int ysize, int Id, int Flags, const char *s,
                        int Align);
TEXT_Handle TEXT_CreateAsChild(int x0, int y0, int xsize, int ysize, WM_HWIN hParent, int Id,
                               int Flags, const char *s, int Align);
TEXT_Handle TEXT_CreateIndirect(const GUI_WIDGET_CREATE_INFO *pCreateInfo, WM_HWIN hWinParent,
                                int x0, int y0, WM_CALLBACK *cb);

/* The font of text widgets created from now on */
void            TEXT_SetDefaultFont(const GUI_FONT *pFont);
const GUI_FONT *TEXT_GetDefaultFont(void);

/* The window operations under this widget's name */
#define TEXT_Delete(hObj)        WM_DeleteWindow(hObj)
#define TEXT_Paint(hObj)         WM_Paint(hObj)
#define TEXT_Invalidate(hObj)    WM_InvalidateWindow(hObj)
#define TEXT_EnableMemdev(hObj)  WM_EnableMemdev(hObj)
#define TEXT_DisableMemdev(hObj) WM_DisableMemdev(hObj)

#ifdef __cplusplus
}
#endif

#endif
