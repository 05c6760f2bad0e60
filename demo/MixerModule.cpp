// The colour dialog: three sliders and three numeric fields set the red, green and blue parts,
// each slider kept equal to its field, with a preview of each part and of their mix. The
// parts stay as they were left for the next round.
#include "DialogSample.h"

namespace {

const GUI_WIDGET_CREATE_INFO _aDialogCreate[] = {
    {FRAMEWIN_CreateIndirect, "Adjust color", 0, 10, 10, 300, 160, FRAMEWIN_CF_MOVEABLE, 0},
    {TEXT_CreateIndirect, "Red:", 0, 5, 20, 35, 20, 0, 0},
    {TEXT_CreateIndirect, "Green:", 0, 5, 50, 35, 20, 0, 0},
    {TEXT_CreateIndirect, "Blue:", 0, 5, 80, 35, 20, 0, 0},
    {TEXT_CreateIndirect, "Preview", 0, 205, 4, 81, 15, GUI_TA_HCENTER, 0},
    {SLIDER_CreateIndirect, 0, GUI_ID_SLIDER0, 40, 20, 100, 20, 0, 0},
    {SLIDER_CreateIndirect, 0, GUI_ID_SLIDER1, 40, 50, 100, 20, 0, 0},
    {SLIDER_CreateIndirect, 0, GUI_ID_SLIDER2, 40, 80, 100, 20, 0, 0},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT0, 145, 20, 30, 20, 0, 3},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT1, 145, 50, 30, 20, 0, 3},
    {EDIT_CreateIndirect, 0, GUI_ID_EDIT2, 145, 80, 30, 20, 0, 3},
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 10, 110, 60, 20, 0, 0},
    {BUTTON_CreateIndirect, "Cancel", GUI_ID_CANCEL, 230, 110, 60, 20, 0, 0},
};

U8 _aColorSep[3] = {0, 127, 255};   // red, green, blue

// A slider's and its field's identifiers lie 48 apart.
constexpr int kSliderToEdit = GUI_ID_SLIDER0 - GUI_ID_EDIT0;

void _OnPaint() {
  const GUI_COLOR r = _aColorSep[0], g = _aColorSep[1], b = _aColorSep[2];
  GUI_SetColor(r);
  GUI_FillRect(180, 20, 199, 39);
  GUI_SetColor(g << 8);
  GUI_FillRect(180, 50, 199, 69);
  GUI_SetColor(b << 16);
  GUI_FillRect(180, 80, 199, 99);
  GUI_SetColor(r | g << 8 | b << 16);
  GUI_FillRect(205, 20, 285, 99);
}

// A part changed in a slider or a field: the other one follows, and the previews are redrawn.
void _OnValueChanged(WM_HWIN hDlg, WM_HWIN hItem, int Id) {
  int Part;
  if (Id >= GUI_ID_SLIDER0 && Id <= GUI_ID_SLIDER2) {
    Part = Id - GUI_ID_SLIDER0;
    _aColorSep[Part] = (U8)SLIDER_GetValue(hItem);
    EDIT_SetValue(WM_GetDialogItem(hDlg, Id - kSliderToEdit), _aColorSep[Part]);
  } else if (Id >= GUI_ID_EDIT0 && Id <= GUI_ID_EDIT2) {
    Part = Id - GUI_ID_EDIT0;
    _aColorSep[Part] = (U8)EDIT_GetValue(hItem);
    SLIDER_SetValue(WM_GetDialogItem(hDlg, Id + kSliderToEdit), _aColorSep[Part]);
  } else {
    return;
  }
  WM_InvalidateWindow(hDlg);   // the client window, whose callback this is
}

void _cbCallback(WM_MESSAGE *pMsg) {
  if (DemoDialog_HandleEnd(pMsg)) {
    return;
  }
  const WM_HWIN hDlg = pMsg->hWin;
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _OnPaint();
    break;
  case WM_INIT_DIALOG:
    for (int i = 0; i < 3; i++) {
      const WM_HWIN hSlider = WM_GetDialogItem(hDlg, GUI_ID_SLIDER0 + i);
      SLIDER_SetRange(hSlider, 0, 255);
      SLIDER_SetValue(hSlider, _aColorSep[i]);
      EDIT_SetDecMode(WM_GetDialogItem(hDlg, GUI_ID_EDIT0 + i), _aColorSep[i], 0, 255, 0, 0);
    }
    break;
  case WM_NOTIFY_PARENT:
    if (pMsg->Data.v == WM_NOTIFICATION_VALUE_CHANGED) {
      _OnValueChanged(hDlg, pMsg->hWinSrc, WM_GetId(pMsg->hWinSrc));
    }
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

}  // namespace

void Dialog_SliderClolor(void) {
  DemoDialog_Exec(_aDialogCreate, sizeof _aDialogCreate / sizeof _aDialogCreate[0], _cbCallback, GUI_RED);
}
