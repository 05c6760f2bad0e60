// Widget work shared by the timed benchmarks and the instruction counts: the widgets of scene S6
// (a message box, five labelled buttons, two check boxes and a slider on a grey desktop),
// repainted in full through the window manager.
#pragma once

#include "DIALOG.h"
#include "Dialog_Intern.h"
#include "GUI_Protected.h"

namespace bench {

inline void BuildWidgetsS6() {
  static const char *const kLabels[5] = {"OK", "Cancel", "Yes", "No", "Help"};
  WM_SetDesktopColor(0x808080);
  for (int i = 0; i < 5; i++) {
    BUTTON_Handle h = BUTTON_Create(10 + i * 60, 200, 54, 24, GUI_ID_OK + i, WM_CF_SHOW);
    BUTTON_SetText(h, kLabels[i]);
  }
  CHECKBOX_Check(CHECKBOX_Create(10, 170, 15, 15, 0, GUI_ID_CHECK0, WM_CF_SHOW));
  CHECKBOX_Create(40, 170, 15, 15, 0, GUI_ID_CHECK1, WM_CF_SHOW);
  SLIDER_SetValue(SLIDER_Create(70, 165, 120, 25, 0, GUI_ID_SLIDER0, WM_CF_SHOW, 0), 30);
  GUI__CreateMessageBox("Message", "Note", 0);   // centred, above the rest
  WM_Exec();
}

// Every window invalid, then the paint pass: the desktop and each widget once.
inline void RepaintWidgetsS6() {
  static const GUI_RECT kScreen = {0, 0, 319, 239};
  WM_InvalidateArea(&kScreen);
  WM_Exec();
}

}  // namespace bench
