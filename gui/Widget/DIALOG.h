/* DIALOG.h: dialogs, and every widget type a dialog's resource table may name. */
#ifndef DIALOG_H
#define DIALOG_H

#include "Widget.h"
#include "BUTTON.h"
#include "CHECKBOX.h"
#include "EDIT.h"
#include "RADIO.h"
#include "SCROLLBAR.h"
#include "LISTBOX.h"
#include "SLIDER.h"
#include "PROGBAR.h"
#include "FRAMEWIN.h"
#include "TEXT.h"
#include "MARQUEE.h"
#include "TERMINAL.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef DIALOG_BKCOLOR0_DEFAULT
#define DIALOG_BKCOLOR0_DEFAULT 0xC0C0C0
#endif

/* The background of widgets whose parent has no colour of its own */
GUI_COLOR DIALOG_GetBkColor(void);
GUI_COLOR DIALOG_SetBkColor(GUI_COLOR BkColor);

/* Dialogs from a resource table: row 0 makes the outer window, the others its widgets */
WM_HWIN GUI_CreateDialogBox(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets,
                            WM_CALLBACK *cb, WM_HWIN hParent, int x0, int y0);
int     GUI_ExecDialogBox(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets,
                          WM_CALLBACK *cb, WM_HWIN hParent, int x0, int y0);
void    GUI_EndDialog(WM_HWIN hDialog, int r);

/* The message box: caption, message and an OK button, run modally */
#define GUI_MESSAGEBOX_CF_MOVEABLE (1 << 4)
#define GUI_MB_OK      20   /* no behaviour of their own */
#define GUI_MB_WARNING 21
int GUI_MessageBox(const char *sMessage, const char *sCaption, int Flags);

#ifdef __cplusplus
}
#endif

#endif
