// A board program with buttons, a check box and a radio group in one window, driven by the pen
// and the board keys through the library's execution step: in the simulator window the mouse is
// the pen, and the headless runner's tests drive it with a script.
//   the window     light grey, 200 x 150 at (60, 45)
//   buttons        "OK" (identifier 1) at (10, 10), "Cancel" (2) at (80, 10), 60 x 24
//   check box      identifier 0x120 at (10, 50)
//   radio group    identifier 0x150, three buttons 20 apart, at (10, 80); the board's left and
//                  right keys move its selection while it has the focus
// Every notification the window receives and every key GUI_WaitKey returns is reported on
// serial port 0.
#include "BoardProgram.h"
#include "DIALOG.h"

namespace {

constexpr int kWinX = 60, kWinY = 45, kWinW = 200, kWinH = 150;

}  // namespace

extern "C" void Main(void) {
  StartWindowProgram("widget window");
  WM_HWIN hWin = WM_CreateWindow(kWinX, kWinY, kWinW, kWinH, WM_CF_SHOW, ReportingWindowCallback, 0);
  BUTTON_SetText(BUTTON_CreateAsChild(10, 10, 60, 24, hWin, GUI_ID_OK, WM_CF_SHOW), "OK");
  BUTTON_SetText(BUTTON_CreateAsChild(80, 10, 60, 24, hWin, GUI_ID_CANCEL, WM_CF_SHOW), "Cancel");
  CHECKBOX_Create(10, 50, 15, 15, hWin, GUI_ID_CHECK0, WM_CF_SHOW);
  RADIO_Create(10, 80, 16, 0, hWin, GUI_ID_RADIO0, WM_CF_SHOW, 3);
  for (;;) {
    const int Key = GUI_WaitKey();
    Uart_Printf("key %d\n", Key);
  }
}
