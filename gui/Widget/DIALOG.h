/* DIALOG.h: dialogs, and every widget type a dialog's resource table may name. */
#ifndef DIALOG_H
#define DIALOG_H

#include "Widget.h"
#include "BUTTON.h"
#include "CHECKBOX.h"
#include "RADIO.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef DIALOG_BKCOLOR0_DEFAULT
#define DIALOG_BKCOLOR0_DEFAULT 0xC0C0C0
#endif

/* The background of widgets whose parent has no colour of its own */
GUI_COLOR DIALOG_GetBkColor(void);
GUI_COLOR DIALOG_SetBkColor(GUI_COLOR BkColor);

#ifdef __cplusplus
}
#endif

#endif
