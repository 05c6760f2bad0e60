/* Dialog_Intern.h: internal to the library. Dialogs the library builds itself. */
#ifndef DIALOG_INTERN_H
#define DIALOG_INTERN_H

#include "DIALOG.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The message box of GUI_MessageBox, created without running it: it closes itself (OK, Enter,
   Escape) when the program runs the library. For scenes that show one among other windows. */
WM_HWIN GUI__CreateMessageBox(const char *sMessage, const char *sCaption, int Flags);

#ifdef __cplusplus
}
#endif

#endif
