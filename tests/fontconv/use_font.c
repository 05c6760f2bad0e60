/* A program using converter output through the header it writes: built as C against the font
   compiled as C, and as C++ against the font compiled as C++. It draws both glyphs of the tiny
   font and checks every pixel. */
#include FONT_HEADER

#include <stdio.h>

static const char *const _aWant[4] = {
    ".##.###.",
    "#..####.",
    "#####.#.",
    "#..####.",
};

int main(void) {
  int Errors = 0;
  int x, y;
  GUI_Init();
  GUI_SetFont(&GUI_FontTiny);
  GUI_DispStringAt("AB", 0, 0);
  for (y = 0; y < 4; y++) {
    for (x = 0; x < 8; x++) {
      const int Lit = LCD_GetPixelIndex(x, y) != 0;
      if (Lit != (_aWant[y][x] == '#')) {
        printf("pixel (%d, %d) is %s\n", x, y, Lit ? "set" : "clear");
        Errors++;
      }
    }
  }
  Errors += GUI_GetFontDistY() != 6;
  return Errors != 0;
}
