/* hello: a first Orvane program, in C. A window with a greeting and a counter that counts the
   seconds by itself; on the PC the program also saves the screen as hello.png after three.

   Build it against an installed Orvane (README, "Your own program"), then run
     ./hello                       the simulator's window (headless where there is no display)
     ./hello --headless --until 4  writes hello.png and stops at virtual second 4 */
#include "GUI.h"
#include "WM.h"
#include "44blib.h"
#ifdef ORVANE_SIM
#include "SIM.h"
#endif

#define ONE_SECOND 10000   /* Delay units of 100 us at the board's reset clock */

static int _Seconds;

/* The window draws itself whenever the window manager asks, in its own coordinates */
static void _cbHello(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    GUI_SetBkColor(GUI_WHITE);
    GUI_Clear();
    GUI_SetColor(GUI_BLACK);
    GUI_DrawRect(0, 0, 219, 99);
    GUI_SetFont(&GUI_Font24B_ASCII);
    GUI_DispStringHCenterAt("Hello, Orvane!", 110, 18);
    GUI_SetFont(&GUI_Font8x16);
    GUI_DispStringAt("Seconds: ", 50, 64);
    GUI_DispDecMin(_Seconds);
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}

void Main(void) {
  WM_HWIN hWin;
  GUI_Init();
  WM_SetDesktopColor(GUI_GRAY);
  hWin = WM_CreateWindow(50, 70, 220, 100, WM_CF_SHOW, _cbHello, 0);
  for (;;) {
    WM_Exec();   /* paints what is invalid: the desktop, the window */
#ifdef ORVANE_SIM
    if (_Seconds == 3) {
      SIM_SaveScreenPNG("hello.png");
    }
#endif
    Delay(ONE_SECOND);
    _Seconds++;
    WM_InvalidateWindow(hWin);
  }
}
