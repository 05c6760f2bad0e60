// The start of the window programs the runner tests drive: ports, serial port 0 at 115200 baud
// with a banner, the touch sampling, the library and a dark grey desktop.
#pragma once

#include "44b.h"
#include "44blib.h"
#include "GUI.h"
#include "WM.h"

inline void StartWindowProgram(const char *Banner) {
  Port_Init();
  Uart_Init(0, 115200);
  Uart_Select(0);
  Uart_Printf("%s\n", Banner);   // before the sampling's heartbeat begins
  Timer3_TouchExe_Init();
  GUI_Init();
  WM_SetDesktopColor(GUI_DARKGRAY);
}

// The window the widget programs put their widgets in: light grey, and every notification of a
// child reported on serial port 0 as "notify ID CODE".
inline void ReportingWindowCallback(WM_MESSAGE *pMsg) {
  switch (pMsg->MsgId) {
  case WM_PAINT:
    GUI_SetBkColor(GUI_LIGHTGRAY);
    GUI_Clear();
    break;
  case WM_NOTIFY_PARENT:
    Uart_Printf("notify %d %d\n", WM_GetId(pMsg->hWinSrc), pMsg->Data.v);
    break;
  default:
    WM_DefaultProc(pMsg);
  }
}
