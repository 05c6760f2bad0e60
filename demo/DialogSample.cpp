/*
 * Runs a dialog table modally and gives the dialog callbacks a common first step that recognises
 * the closing input. A callback passes each message to DemoDialog_HandleEnd and goes on only if it
 * returns 0.
 */
#include "DialogSample.h"

int DemoDialog_HandleEnd(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_KEY: {
    // On the press: the release that follows would end the next dialog at once.
    const WM_KEY_INFO *pKey = (const WM_KEY_INFO *)pMsg->Data.p;
    if (!pKey || pKey->PressedCnt <= 0 || (pKey->Key != GUI_KEY_ENTER && pKey->Key != GUI_KEY_ESCAPE)) {
      return 0;
    }
    GUI_EndDialog(pMsg->hWin, pKey->Key == GUI_KEY_ESCAPE);
    return 1;
  }
  case WM_NOTIFY_PARENT: {
    const int Id = WM_GetId(pMsg->hWinSrc);
    if (pMsg->Data.v != WM_NOTIFICATION_RELEASED || (Id != GUI_ID_OK && Id != GUI_ID_CANCEL)) {
      return 0;
    }
    GUI_EndDialog(pMsg->hWin, Id == GUI_ID_CANCEL);
    return 1;
  }
  default:
    return 0;
  }
}

void DemoDialog_Exec(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets, WM_CALLBACK *cb, GUI_COLOR Desktop) {
  GUI_Clear();
  WM_SetDesktopColor(Desktop);
  // Must precede the dialog's creation, because the flags apply only to windows created
  // afterwards.
  WM_SetCreateFlags(WM_CF_MEMDEV);
  GUI_ExecDialogBox(paWidget, NumWidgets, cb, 0, 0, 0);
}
