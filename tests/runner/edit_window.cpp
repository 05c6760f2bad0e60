// Edit fields in a window program on the simulated board, driven by the pen and the board keys:
// in the simulator window the mouse is the pen, and the headless runner's tests drive it with a
// script.
//   the window      light grey, 200 x 100 at (60, 70)
//   text field      identifier 0x100 at (10, 10), 120 x 20, "orvane", left-aligned, 10 characters
//   decimal field   identifier 0x101 at (10, 50), 80 x 20, signed, two decimals: "+12.34"
// A touch places a field's cursor and gives it the focus; the board's left and right keys move
// the cursor; the cursor shows in the field that has the focus. Every notification the window
// receives is reported on serial port 0.
#include "BoardProgram.h"
#include "DIALOG.h"

namespace {

constexpr int kWinX = 60, kWinY = 70, kWinW = 200, kWinH = 100;

}  // namespace

extern "C" void Main(void) {
  StartWindowProgram("edit window");
  WM_HWIN hWin = WM_CreateWindow(kWinX, kWinY, kWinW, kWinH, WM_CF_SHOW, ReportingWindowCallback, 0);
  EDIT_Handle hText = EDIT_CreateAsChild(10, 10, 120, 20, hWin, GUI_ID_EDIT0, 0, 10);
  EDIT_SetTextAlign(hText, GUI_TA_LEFT | GUI_TA_VCENTER);
  EDIT_SetText(hText, "orvane");
  EDIT_Handle hDec = EDIT_CreateAsChild(10, 50, 80, 20, hWin, GUI_ID_EDIT1, 0, 6);
  EDIT_SetDecMode(hDec, 1234, -99999, 99999, 2, GUI_EDIT_SIGNED);
  for (;;) {
    GUI_Exec();   // every step polls the keys, which takes 100 ms
  }
}
