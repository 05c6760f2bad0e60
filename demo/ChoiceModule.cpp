// The radio-button dialog: three choices, the last with a number of seconds that can be edited
// only while it is chosen.
#include "DialogSample.h"

namespace {

// The frame window comes first, as the rows after it become its children. The radio widget has no
// labels of its own here: three text rows, 20 pixels apart, stand beside its items.
const GUI_WIDGET_CREATE_INFO _aDialogCreate[] = {
    {FRAMEWIN_CreateIndirect, "Radio button sample", 0, 10, 10, 260, 100, FRAMEWIN_CF_MOVEABLE, 0},
    {RADIO_CreateIndirect, 0, GUI_ID_RADIO0, 5, 10, 0, 0, 0, 3},
    {TEXT_CreateIndirect, "Suspend", 0, 25, 10, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "Shut down", 0, 25, 30, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "Restart after", 0, 25, 50, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "seconds", 0, 130, 50, 70, 20, 0, 0},
    {EDIT_CreateIndirect, "200", GUI_ID_EDIT0, 95, 47, 30, 19, 0, 3},
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 180, 10, 60, 20, 0, 0},
    {BUTTON_CreateIndirect, "Cancel", GUI_ID_CANCEL, 180, 40, 60, 20, 0, 0},
};

// Items count from 0, so 2 is the third.
constexpr int kRestartAfter = 2;   // the radio item that uses the edit field

void _cbCallback(WM_MESSAGE *pMsg) {
  if (DemoDialog_HandleEnd(pMsg)) {
    return;
  }
  const WM_HWIN hDlg = pMsg->hWin;
  switch (pMsg->MsgId) {
  case WM_INIT_DIALOG: {
    const WM_HWIN hEdit = WM_GetDialogItem(hDlg, GUI_ID_EDIT0);
    // Decimal input from 0 to 999, starting at 30, which replaces the table's "200".
    EDIT_SetDecMode(hEdit, 30, 0, 999, 0, 0);
    // Disabled until a value change reports that the third item is chosen.
    WM_DisableWindow(hEdit);
    break;
  }
  case WM_NOTIFY_PARENT:
    // The sender is not checked: whichever child reports a change, the radio value is read afresh.
    // Items 0 and 1 disable the field, item 2 enables it.
    if (pMsg->Data.v == WM_NOTIFICATION_VALUE_CHANGED) {
      const int Chosen = RADIO_GetValue(WM_GetDialogItem(hDlg, GUI_ID_RADIO0));
      WM_SetEnableState(WM_GetDialogItem(hDlg, GUI_ID_EDIT0), Chosen == kRestartAfter);
    }
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

}  // namespace

void choicemodule(void) {
  DemoDialog_Exec(_aDialogCreate, sizeof _aDialogCreate / sizeof _aDialogCreate[0], _cbCallback, GUI_RED);
}
