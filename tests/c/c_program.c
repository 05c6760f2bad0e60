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

/* A font of the application's own, written in C with the type macro: one 2 x 2 glyph for 'x' */
static const U8 acGlyphX[2] = {0x80, 0x40};
static const GUI_CHARINFO aCharInfoX[1] = {{2, 3, 1, acGlyphX}};
static const GUI_FONT_PROP PropX = {'x', 'x', aCharInfoX, 0};
static const GUI_FONT FontX = {GUI_FONTTYPE_PROP, 2, 2, 1, 1, {&PropX}, 0};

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
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(&FontX);
  GUI_GotoXY(100, 100);
  FontX.pfDispChar('x');
  Errors += LCD_GetPixelIndex(100, 100) != 15 || LCD_GetPixelIndex(101, 101) != 15;
  Errors += LCD_GetPixelIndex(101, 100) != 0 || GUI_Context.DispPosX != 103;
  Errors += GUI_GetCharDistX('y') != 0 || GUI_GetYDistOfFont(&GUI_Font8x16x3x3) != 144;
  printf("%s\n", Errors ? "FAILED" : "ok");
  return Errors ? 1 : 0;
}
