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
  /* 2D graphics from C */
  {
    static const GUI_POINT aTriangle[3] = {{0, 0}, {10, 0}, {5, 10}};
    GUI_DrawLine(100, 100, 110, 105);
    GUI_FillCircle(200, 50, 3);
    GUI_FillPolygon(aTriangle, 3, 50, 150);
    Errors += LCD_GetPixelIndex(110, 105) != 8;
    Errors += LCD_GetPixelIndex(203, 50) != 8 || LCD_GetPixelIndex(204, 50) != 0;
    Errors += LCD_GetPixelIndex(55, 160) != 8 || LCD_GetPixelIndex(55, 161) != 0;
    Errors += GUI_sin(1024) != 1024;
  }
  printf("%s\n", Errors ? "FAILED" : "ok");
  return Errors ? 1 : 0;
}
