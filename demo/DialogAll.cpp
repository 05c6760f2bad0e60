// A dialog with one of nearly every widget: buttons, texts, edit fields in text, hexadecimal and
// binary modes, a list box with a scroll bar, check boxes and sliders.
#include "DialogSample.h"

namespace {

// Widgets that the callback fills in have an id of their own; the plain labels share 0, since
// nothing looks them up.
const GUI_WIDGET_CREATE_INFO _aDialogCreate[] = {
    {FRAMEWIN_CreateIndirect, "Velkor", 0, 10, 10, 180, 230, FRAMEWIN_CF_MOVEABLE, 0},
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 100, 5, 60, 20, 0, 0},
    {BUTTON_CreateIndirect, "Cancel", GUI_ID_CANCEL, 100, 30, 60, 20, 0, 0},
    {TEXT_CreateIndirect, "LText", 0, 10, 55, 48, 15, GUI_TA_LEFT, 0},
    {TEXT_CreateIndirect, "RText", 0, 10, 80, 48, 15, GUI_TA_RIGHT, 0},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT0, 60, 55, 100, 15, 0, 50},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT1, 60, 80, 100, 15, 0, 50},
    {TEXT_CreateIndirect, "Hex", 0, 10, 100, 48, 15, GUI_TA_RIGHT, 0},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT2, 60, 100, 100, 15, 0, 6},
    {TEXT_CreateIndirect, "Bin", 0, 10, 120, 48, 15, GUI_TA_RIGHT, 0},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT3, 60, 120, 100, 15, 0, 0},
    {LISTBOX_CreateIndirect, 0, GUI_ID_LISTBOX0, 10, 10, 60, 40, 0, 0},
    {CHECKBOX_CreateIndirect, 0, GUI_ID_CHECK0, 10, 140, 0, 0, 0, 0},
    {CHECKBOX_CreateIndirect, 0, GUI_ID_CHECK1, 30, 140, 0, 0, 0, 0},
    {SLIDER_CreateIndirect, 0, GUI_ID_SLIDER0, 60, 140, 100, 20, 0, 0},
    {SLIDER_CreateIndirect, 0, GUI_ID_SLIDER1, 10, 170, 150, 30, 0, 0},
};

// The shared end test runs first, so a release of OK or Cancel never reaches the code below. Of
// the rest, only the initialisation is handled here, and everything else goes to the default
// procedure.
void _cbCallback(WM_MESSAGE *pMsg) {
  if (DemoDialog_HandleEnd(pMsg)) {
    return;
  }
  const WM_HWIN hDlg = pMsg->hWin;
  if (pMsg->MsgId != WM_INIT_DIALOG) {
    WM_DefaultProc(pMsg);
    return;
  }
  // The table gives the edit fields no text, so their contents are set once the children exist.
  EDIT_SetText(WM_GetDialogItem(hDlg, GUI_ID_EDIT0), "Edit0");
  const WM_HWIN hEdit1 = WM_GetDialogItem(hDlg, GUI_ID_EDIT1);
  EDIT_SetText(hEdit1, "Edit1");
  EDIT_SetTextAlign(hEdit1, GUI_TA_LEFT);
  // The same value in two notations: 0x1234 reads 1234 in hexadecimal and 1001000110100 in binary.
  // Both fields accept 0 to 0xFFFF.
  EDIT_SetHexMode(WM_GetDialogItem(hDlg, GUI_ID_EDIT2), 0x1234, 0, 0xFFFF);
  EDIT_SetBinMode(WM_GetDialogItem(hDlg, GUI_ID_EDIT3), 0x1234, 0, 0xFFFF);
  const WM_HWIN hListBox = WM_GetDialogItem(hDlg, GUI_ID_LISTBOX0);
  // No count is passed; the null that ends DemoLanguages marks the end of the items.
  LISTBOX_SetText(hListBox, DemoLanguages);
  const WM_HWIN hCheck0 = WM_GetDialogItem(hDlg, GUI_ID_CHECK0), hCheck1 = WM_GetDialogItem(hDlg, GUI_ID_CHECK1);
  // Both boxes end up checked, but the second is disabled, so the user can't change it.
  WM_DisableWindow(hCheck1);
  CHECKBOX_Check(hCheck0);
  CHECKBOX_Check(hCheck1);
  SLIDER_SetWidth(WM_GetDialogItem(hDlg, GUI_ID_SLIDER0), 5);
  SLIDER_SetValue(WM_GetDialogItem(hDlg, GUI_ID_SLIDER1), 50);
  // Attached to the list box itself, not to the dialog, so it scrolls the language names.
  SCROLLBAR_CreateAttached(hListBox, SCROLLBAR_CF_VERTICAL);
}

}  // namespace

void Dialog_All(void) {
  GUI_SetFont(&GUI_FontComic24B_ASCII);
  // The count is taken from the array, so adding a row needs no other change.
  DemoDialog_Exec(_aDialogCreate, sizeof _aDialogCreate / sizeof _aDialogCreate[0], _cbCallback, GUI_BLACK);
}
