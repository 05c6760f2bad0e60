// Dialogs: the background colour they share with the widgets inside them.
#include "GUI_Protected.h"
#include "DIALOG.h"

namespace {

GUI_COLOR _BkColor = DIALOG_BKCOLOR0_DEFAULT;

}  // namespace

extern "C" {

GUI_COLOR DIALOG_GetBkColor(void) { return _BkColor; }

GUI_COLOR DIALOG_SetBkColor(GUI_COLOR BkColor) {
  const GUI_COLOR Old = _BkColor;
  _BkColor = BkColor;
  return Old;
}

}  // extern "C"
