// Setters and getters of the context's pen, line, font and text attributes; each setter returns
// the previous value.
#include "GUI_Protected.h"

extern "C" {

// The functions here only read or write the shared GUI_Context and draw nothing, so a new value
// shows up in the next output that reads it.
U8 GUI_SetPenSize(U8 Size) {
  U8 Prev = GUI_Context.PenSize;
  GUI_Context.PenSize = Size;
  return Prev;
}

U8 GUI_SetPenShape(U8 Shape) {
  U8 Prev = GUI_Context.PenShape;
  GUI_Context.PenShape = Shape;
  return Prev;
}

U8 GUI_SetLineStyle(U8 Style) {
  U8 Prev = GUI_Context.LineStyle;
  GUI_Context.LineStyle = Style;
  return Prev;
}

U8 GUI_GetPenSize(void) { return GUI_Context.PenSize; }
U8 GUI_GetPenShape(void) { return GUI_Context.PenShape; }
U8 GUI_GetLineStyle(void) { return GUI_Context.LineStyle; }

const GUI_FONT *GUI_SetFont(const GUI_FONT *pNewFont) {
  const GUI_FONT *pPrev = GUI_Context.pAFont;
  // Null leaves the current font in place, since text output such as GUI_GetYAdjust dereferences
  // pAFont unchecked.
  if (pNewFont) {
    GUI_Context.pAFont = pNewFont;
  }
  return pPrev;
}

int GUI_SetTextAlign(int Align) {
  int Prev = GUI_Context.TextAlign;
  GUI_Context.TextAlign = (I16)Align;
  // GUI_DispStringHCenter passes this value back in to restore the alignment, because string
  // output clears the horizontal bits when it ends.
  return Prev;
}

int GUI_SetTextMode(int Mode) {
  int Prev = GUI_Context.TextMode;
  GUI_Context.TextMode = (I16)Mode;
  return Prev;
}

int GUI_SetLBorder(int x) {
  int Prev = GUI_Context.LBorder;
  GUI_Context.LBorder = (I16)x;
  return Prev;
}

char GUI_GotoXY(int x, int y) {
  // Window coordinates, cut to 16 bits: 40000 would be stored as -25536.
  GUI_Context.DispPosX = (I16)x;
  GUI_Context.DispPosY = (I16)y;
  return 0;
}

char GUI_GotoX(int x) {
  GUI_Context.DispPosX = (I16)x;
  return 0;
}

char GUI_GotoY(int y) {
  GUI_Context.DispPosY = (I16)y;
  return 0;
}

}
