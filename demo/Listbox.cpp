// List boxes: one on the desktop and one filling a frame window, each stepping its selection
// down and back up.
#include "Demo.h"

#include "FRAMEWIN.h"
#include "LISTBOX.h"

// The literal is split after \xe7 because a hex escape takes in every hex digit that follows, and
// the "a" of "ais" is one. The final 0 ends the list.
const char *const DemoLanguages[] = {"English", "Deutsch", "Fran\xe7" "ais", "Japanese", "Italiano", 0};

namespace {

void _SetColorsAndFont(LISTBOX_Handle hListBox) {
  LISTBOX_SetFont(hListBox, &GUI_Font13B_1);
  LISTBOX_SetBackColor(hListBox, 0, GUI_BLUE);     // unselected
  LISTBOX_SetBackColor(hListBox, 1, 0xFF8080);     // selected
  LISTBOX_SetTextColor(hListBox, 0, GUI_WHITE);
  LISTBOX_SetTextColor(hListBox, 1, GUI_BLACK);
}

// Four steps down the list and four back, half a second apart.
void _StepSelection(LISTBOX_Handle hListBox) {
  // Five entries lie four steps apart, so the second loop undoes the first.
  for (int i = 0; i < 4; i++) {
    GUI_Delay(5000);
    LISTBOX_IncSel(hListBox);
    WM_Paint(hListBox);
  }
  for (int i = 0; i < 4; i++) {
    GUI_Delay(5000);
    LISTBOX_DecSel(hListBox);
    WM_Paint(hListBox);
  }
}

// One row per entry of DemoLanguages; the 5 is fixed, so it must change with the array.
int _ListHeight() { return 5 * GUI_GetYSizeOfFont(&GUI_Font13B_1); }

void _DemoListBox() {
  const LISTBOX_Handle hListBox = LISTBOX_Create(DemoLanguages, 10, 10, 120, _ListHeight(), WM_CF_SHOW);
  _SetColorsAndFont(hListBox);
  _StepSelection(hListBox);
  LISTBOX_Delete(hListBox);
  GUI_Clear();
}

void _DemoListBoxAsChild() {
  const FRAMEWIN_Handle hFrame = FRAMEWIN_Create("List box", 0, WM_CF_SHOW, 10, 10, 120,
                                                 _ListHeight() + GUI_GetYSizeOfFont(&GUI_Font16B_ASCII) + 7);
  FRAMEWIN_SetFont(hFrame, &GUI_Font16B_ASCII);
  FRAMEWIN_SetTextColor(hFrame, GUI_RED);
  FRAMEWIN_SetBarColor(hFrame, 0, GUI_GREEN);
  FRAMEWIN_SetTextAlign(hFrame, GUI_TA_HCENTER);
  WM_Paint(hFrame);
  // Zero position and size make the list box fill the frame's client area.
  const LISTBOX_Handle hListBox = LISTBOX_CreateAsChild(DemoLanguages, hFrame, 0, 0, 0, 0, WM_CF_SHOW);
  _SetColorsAndFont(hListBox);
  _StepSelection(hListBox);
  // Child before parent: deleting the frame deletes its children too, which would leave hListBox
  // stale.
  LISTBOX_Delete(hListBox);
  FRAMEWIN_Delete(hFrame);
  GUI_Clear();
}

}  // namespace

void DemoListbox(void) {
  GUI_SetBkColor(0x808080);
  GUI_Clear();
  // The key is polled only between rounds, each holding sixteen half-second delays, about 8 s.
  do {
    _DemoListBox();
    _DemoListBoxAsChild();
  } while (!Demo_KeyPressed());
}
