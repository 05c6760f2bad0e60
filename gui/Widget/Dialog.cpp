// Dialogs from resource tables: the first row makes the outer window, the others the widgets in
// its client window. A modal run keeps the library going until the dialog's callback ends it.
#include "GUI_Protected.h"
#include "GUI_X.h"
#include "WM_Intern.h"
#include "DIALOG.h"

namespace {

// One record per running modal dialog, on the stack of its GUI_ExecDialogBox call: a dialog
// opened from another one's callback (a message box) has its own callback and result, and
// ending it leaves the outer loop running.
struct ModalRun {
  WM_CALLBACK *cb;   // null once the dialog has ended: later messages are dropped
  WM_HWIN hDialog;   // 0 while its outer window is being created
  int r;
  ModalRun *pOuter;
};

ModalRun *_pInnermost;
GUI_COLOR _BkColor = DIALOG_BKCOLOR0_DEFAULT;

ModalRun *_FindRun(WM_HWIN hWin) {
  for (ModalRun *pRun = _pInnermost; pRun; pRun = pRun->pOuter) {
    if (pRun->hDialog == hWin) {
      return pRun;
    }
  }
  return nullptr;
}

// The outer window's callback of every modal dialog. Messages arrive for the outer window, or
// (painting) for its client window; during the outer window's own creation the run it belongs
// to has no window yet.
void _cbModal(WM_MESSAGE *pMsg) {
  ModalRun *pRun = _FindRun(pMsg->hWin);
  if (!pRun) {
    pRun = _FindRun(WM_GetParent(pMsg->hWin));
  }
  if (!pRun) {
    pRun = _FindRun(0);
  }
  if (pRun && pRun->cb) {
    pRun->cb(pMsg);
  }
}

WM_HWIN _CreateDialog(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets, WM_CALLBACK *cb, WM_HWIN hParent,
                      int x0, int y0, ModalRun *pRun) {
  if (!paWidget || NumWidgets < 1) {
    return 0;
  }
  const WM_HWIN hDialog = paWidget[0].pfCreateIndirect(&paWidget[0], hParent, x0, y0, cb);
  if (!hDialog) {
    return 0;
  }
  if (pRun) {
    pRun->hDialog = hDialog;
  }
  const WM_HWIN hClient = WM_GetClientWindow(hDialog);
  WIDGET_OrState(hDialog, paWidget[0].Flags);
  WM_ShowWindow(hDialog);
  WM_ShowWindow(hClient);
  // Table order is sibling order: later rows lie above earlier ones and come later in focus order.
  for (int i = 1; i < NumWidgets; i++) {
    WM_ShowWindow(paWidget[i].pfCreateIndirect(&paWidget[i], hClient, 0, 0, NULL));
  }
  WM_SetFocusOnNextChild(hDialog);
  WM__SendMessageNoPara(hClient, WM_INIT_DIALOG);
  return hDialog;
}

}  // namespace

extern "C" {

WM_HWIN GUI_CreateDialogBox(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets, WM_CALLBACK *cb, WM_HWIN hParent,
                            int x0, int y0) {
  return _CreateDialog(paWidget, NumWidgets, cb, hParent, x0, y0, nullptr);
}

// Returns at once (0) when the dialog cannot be created, and when its window goes away other
// than through GUI_EndDialog, instead of waiting for an end that cannot come.
int GUI_ExecDialogBox(const GUI_WIDGET_CREATE_INFO *paWidget, int NumWidgets, WM_CALLBACK *cb, WM_HWIN hParent,
                      int x0, int y0) {
  ModalRun Run = {cb, 0, 0, _pInnermost};
  _pInnermost = &Run;
  const WM_HWIN hDialog = _CreateDialog(paWidget, NumWidgets, _cbModal, hParent, x0, y0, &Run);
  while (hDialog && Run.cb && WM_IsWindow(hDialog)) {
    if (!GUI_Exec()) {
      GUI_X_ExecIdle();
    }
  }
  _pInnermost = Run.pOuter;
  return Run.r;
}

// A dialog that is not running modally is simply deleted.
void GUI_EndDialog(WM_HWIN hDialog, int r) {
  if (ModalRun *pRun = hDialog ? _FindRun(hDialog) : nullptr) {
    pRun->cb = nullptr;
    pRun->r = r;
  }
  WM_DeleteWindow(hDialog);
}

GUI_COLOR DIALOG_GetBkColor(void) { return _BkColor; }

GUI_COLOR DIALOG_SetBkColor(GUI_COLOR BkColor) {
  const GUI_COLOR Old = _BkColor;
  _BkColor = BkColor;
  return Old;
}

}  // extern "C"
