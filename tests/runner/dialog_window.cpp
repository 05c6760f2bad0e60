// A board program that runs the radio-button sample's dialog (RadioSampleDialog.h) modally, over
// and over, driven by the pen and the board keys: in the simulator window the mouse is the pen,
// and the headless runner's tests drive it with a script.
//   its callback   Enter (board key 4) and OK end it with 0, Escape and Cancel with 1
//   after a 0      a message box, closed by its OK button or by Enter
// Each end is reported on serial port 0 as "ended N" and "box N".
#include "BoardProgram.h"
#include "RadioSampleDialog.h"

namespace {

void _cbCallback(WM_MESSAGE *pMsg) {
  const WM_HWIN hWin = pMsg->hWin;
  switch (pMsg->MsgId) {
  case WM_KEY:
    switch (((const WM_KEY_INFO *)pMsg->Data.p)->Key) {
    case GUI_KEY_ENTER:
      GUI_EndDialog(hWin, 0);
      break;
    case GUI_KEY_ESCAPE:
      GUI_EndDialog(hWin, 1);
      break;
    }
    break;
  case WM_NOTIFY_PARENT:
    if (pMsg->Data.v == WM_NOTIFICATION_RELEASED) {
      const int Id = WM_GetId(pMsg->hWinSrc);
      if (Id == GUI_ID_OK) {
        GUI_EndDialog(hWin, 0);
      } else if (Id == GUI_ID_CANCEL) {
        GUI_EndDialog(hWin, 1);
      }
    }
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

}  // namespace

extern "C" void Main(void) {
  StartWindowProgram("dialog window");
  for (;;) {
    const int r = GUI_ExecDialogBox(aRadioSampleDialog, kRadioSampleRows, _cbCallback, 0, 0, 0);
    Uart_Printf("ended %d\n", r);
    if (r == 0) {
      Uart_Printf("box %d\n", GUI_MessageBox("Done", "Note", 0));
    }
  }
}
