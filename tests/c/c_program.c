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
  {
    /* Bitmaps from C: a plain 1-bpp one and a compressed one named by its decoder macro */
    static const U8 Plain[] = {0xA0};
    static const U8 Rle[] = {4, 9};
    static const GUI_BITMAP aBitmap[] = {{4, 1, 1, 1, Plain, NULL, NULL}, {4, 1, 0, 8, Rle, NULL, GUI_DRAW_RLE8}};
    GUI_SetColorIndex(15);
    GUI_DrawBitmap(&aBitmap[0], 40, 50);
    GUI_DrawBitmap(&aBitmap[1], 40, 51);
    Errors += LCD_GetPixelIndex(40, 50) != 15;
    Errors += LCD_GetPixelIndex(41, 50) != 0;
    Errors += LCD_GetPixelIndex(43, 51) != 9;
  }
  printf("%s\n", Errors ? "FAILED" : "ok");
  return Errors ? 1 : 0;
}
