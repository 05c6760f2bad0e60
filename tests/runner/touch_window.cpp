// A board program with one window that reacts to the pen and to the board keys through the
// library's execution step: in the simulator window the mouse is the pen, and the headless
// runner's tests drive it with a script.
//   the window       white, 200 x 150 at (60, 45); it has the key focus
//   pen              a black 7 x 7 box around the pressed point, grey where it was released
//   key 1..4         the box of that key's message along the window's bottom edge turns black
//   time             a bar along the top of the screen, GUI_GetTime() / 20 pixels long
// Each touch and key message is also reported on serial port 0.
#include "BoardProgram.h"
#include "GUI.h"
#include "WM.h"

namespace {

constexpr int kWinX = 60, kWinY = 45, kWinW = 200, kWinH = 150;
constexpr int kKeyCodes[4] = {GUI_KEY_LEFT, GUI_KEY_RIGHT, GUI_KEY_TAB, GUI_KEY_ENTER};

struct {
  int x = -100, y = -100;   // the last touched point, window coordinates
  bool pressed = false;
  int key = -1;             // index of the last key message's board key
} _Seen;

void _Paint() {
  GUI_SetBkColor(GUI_WHITE);
  GUI_Clear();
  GUI_SetColor(_Seen.pressed ? GUI_BLACK : GUI_GRAY);
  GUI_FillRect(_Seen.x - 3, _Seen.y - 3, _Seen.x + 3, _Seen.y + 3);
  for (int i = 0; i < 4; i++) {
    GUI_SetColor(i == _Seen.key ? GUI_BLACK : GUI_LIGHTGRAY);
    GUI_FillRect(10 + 20 * i, kWinH - 20, 24 + 20 * i, kWinH - 6);
  }
}

void _cbWindow(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    _Paint();
    break;
  case WM_TOUCH: {
    const GUI_HID_STATE *p = (const GUI_HID_STATE *)pMsg->Data.p;
    if (!p) {
      Uart_Printf("left at %d ms\n", GUI_GetTime());
      break;
    }
    _Seen.x = p->x;
    _Seen.y = p->y;
    _Seen.pressed = p->Pressed != 0;
    Uart_Printf("%s %d,%d at %d ms\n", p->Pressed ? "pressed" : "released", p->x, p->y, GUI_GetTime());
    WM_InvalidateWindow(pMsg->hWin);
    break;
  }
  case WM_KEY: {
    const WM_KEY_INFO *p = (const WM_KEY_INFO *)pMsg->Data.p;
    for (int i = 0; i < 4; i++) {
      if (p->Key == kKeyCodes[i]) _Seen.key = i;
    }
    Uart_Printf("key %d at %d ms\n", p->Key, GUI_GetTime());
    WM_InvalidateWindow(pMsg->hWin);
    break;
  }
  default:
    WM_DefaultProc(pMsg);
  }
}

}  // namespace

extern "C" void Main(void) {
  StartWindowProgram("touch window");
  WM__hWinFocus = WM_CreateWindow(kWinX, kWinY, kWinW, kWinH, WM_CF_SHOW, _cbWindow, 0);
  for (;;) {
    GUI_Exec();   // every step polls the keys, which takes 100 ms
    WM_SelectWindow(WM_HBKWIN);
    GUI_SetColor(GUI_WHITE);
    GUI_FillRect(0, 0, GUI_GetTime() / 20, 4);
  }
}
