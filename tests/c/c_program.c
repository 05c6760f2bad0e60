/* A C99 application of the library: every public header compiles as C, GUI_Init needs no other
   call, and what is drawn reads back through the clipped layer. */
#include "GUI.h"
#include "GUITYPE.h"
#include "GUIDebug.h"
#include "GUI_X.h"
#include "LCD.h"
#include "WM.h"
#include "44b.h"
#include "44blib.h"
#include "def.h"
#include "option.h"

#include <stdio.h>

/* A small window tree whose callback paints: a grey frame with a white child on top */
static WM_HWIN _hChild;

static void _cbPaint(WM_MESSAGE *pMsg) {
  if (pMsg->MsgId == WM_PAINT) {
    GUI_SetBkColor(pMsg->hWin == _hChild ? GUI_WHITE : GUI_GRAY);
    GUI_Clear();
  } else {
    WM_DefaultProc(pMsg);
  }
}

static int _WindowTree(void) {
  int Errors = 0;
  int UsedMem = GUI_GetUsedMem();
  int FreeBytes = GUI_ALLOC_GetNumFreeBytes();
  WM_HWIN hFrame = WM_CreateWindow(40, 40, 100, 60, WM_CF_SHOW, _cbPaint, 0);
  _hChild = WM_CreateWindowAsChild(10, 10, 20, 20, hFrame, WM_CF_SHOW, _cbPaint, 0);
  Errors += hFrame == 0 || _hChild == 0;
  Errors += WM_Exec() != 1;
  Errors += LCD_GetPixelIndex(40, 40) != 8;
  Errors += LCD_GetPixelIndex(50, 50) != 15;
  Errors += LCD_GetPixelIndex(139, 99) != 8;
  Errors += LCD_GetPixelIndex(140, 100) != 0;
  WM_DeleteWindow(hFrame);
  Errors += WM_IsWindow(_hChild) != 0;
  Errors += GUI_GetUsedMem() != UsedMem;
  Errors += GUI_ALLOC_GetNumFreeBytes() != FreeBytes;
  return Errors;
}

int main(void) {
  int Errors = 0;
  if (GUI_Init() != 0) {
    puts("GUI_Init failed");
    return 1;
  }
  GUI_SetColor(GUI_GRAY);
  LCD_FillRect(10, 20, 29, 39);
  Errors += LCD_GetPixelIndex(10, 20) != 8;
  Errors += LCD_GetPixelIndex(29, 39) != 8;
  Errors += LCD_GetPixelIndex(30, 39) != 0;
  Errors += GUI_GetBkColorIndex() != 0;
  Errors += _WindowTree();
  printf("%s\n", Errors ? "FAILED" : "ok");
  return Errors ? 1 : 0;
}
