// What the three dialog samples share: the keys and buttons that end them, and how they run.
#pragma once

#include "Demo.h"

#include "DIALOG.h"

// Ends the dialog on Enter (0) or Escape (1) and on the release of its OK (0) or Cancel (1)
// button; 1 when the message was one of those, 0 when the caller handles it.
int DemoDialog_HandleEnd(WM_MESSAGE *pMsg);

// Clears the screen, sets the desktop colour and memory-device drawing for what is created, and
// runs the table modally (its result is not used).
void DemoDialog_Exec(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets, WM_CALLBACK *cb, GUI_COLOR Desktop);
