// Single characters at the text cursor, the line break, and the cursor and text-state queries.
#include "GUI_TextDecode.h"

extern "C" {

void GUI_DispNextLine(void) {
  GUI_Context.DispPosY = (I16)(GUI_Context.DispPosY + GUI_GetFontDistY());
  GUI_Context.DispPosX = GUI_Context.LBorder;
}

// The cell is drawn once per visible part, each pass starting at the cell's corner. The cursor
// advances by the character's distance whether or not any part was visible, and a line break
// happens once, in window coordinates.
void GUI_DispChar(U16 c) {
  if (c == '\n') {
    GUI_DispNextLine();
    return;
  }
  gui_text::FontSwitch f(gui_text::FontFor(c));
  int x0 = GUI_Context.DispPosX;
  int y0 = GUI_Context.DispPosY;
  WM_ADDORG(x0, y0);
  const int xDist = GUI_GetCharDistX(c);
  GUI_RECT r;
  r.x0 = (I16)x0;
  r.y0 = (I16)y0;
  r.x1 = (I16)(x0 + xDist - 1);
  r.y1 = (I16)(y0 + GUI_GetFontSizeY() - 1);
  WM_ITERATE_START(&r) {
    GUI_Context.DispPosX = (I16)x0;
    GUI_Context.DispPosY = (I16)y0;
    GL_DispChar(c);
  } WM_ITERATE_END();
  int x = x0 + xDist;
  int y = y0;
  WM_SUBORG(x, y);
  GUI_Context.DispPosX = (I16)x;
  GUI_Context.DispPosY = (I16)y;
}

void GUI_DispCharAt(U16 c, I16 x, I16 y) {
  GUI_Context.DispPosX = x;
  GUI_Context.DispPosY = y;
  GUI_DispChar(c);
}

// Every character moves the text position by the same step, kept in 16 bits, so from the second
// one on the cells repeat with a period that divides 2^16; two such periods leave the picture as
// it was, in XOR mode too. A longer run keeps its first character, two periods and the rest, which
// draws the same and ends at the same position.
void GUI_DispChars(U16 c, int Cnt) {
  const int kTwoPeriods = 2 << 16;
  if (Cnt > 1 + 2 * kTwoPeriods) {
    Cnt = 1 + kTwoPeriods + (Cnt - 1) % kTwoPeriods;
  }
  for (; Cnt > 0; Cnt--) {
    GUI_DispChar(c);
  }
}

int GUI_GetDispPosX(void) { return GUI_Context.DispPosX; }
int GUI_GetDispPosY(void) { return GUI_Context.DispPosY; }
int GUI_GetTextAlign(void) { return GUI_Context.TextAlign; }
int GUI_GetTextMode(void) { return GUI_Context.TextMode; }

}  // extern "C"
