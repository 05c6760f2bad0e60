// Font queries: the current font and the metrics of any font, with magnification applied.
#include "GUI_Protected.h"

extern "C" {

const GUI_FONT *GUI_GetFont(void) { return GUI_Context.pAFont; }

void GUI_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi) {
  if (!pFont) {
    pFont = GUI_Context.pAFont;
  }
  pFont->pfGetFontInfo(pFont, pfi);
}

U8 GUI_IsInFont(const GUI_FONT *pFont, U16 c) {
  if (!pFont) {
    pFont = GUI_Context.pAFont;
  }
  return pFont->pfIsInFont(pFont, c);
}

int GUI_GetCharDistX(U16 c) { return GUI_Context.pAFont->pfGetCharDistX(c); }

int GUI_GetFontDistY(void) { return GUI_GetYDistOfFont(GUI_Context.pAFont); }
int GUI_GetFontSizeY(void) { return GUI_GetYSizeOfFont(GUI_Context.pAFont); }
int GUI__GetFontSizeY(void) { return GUI_GetYSizeOfFont(GUI_Context.pAFont); }
int GUI_GetYSizeOfFont(const GUI_FONT *pFont) { return pFont->YSize * pFont->YMag; }
int GUI_GetYDistOfFont(const GUI_FONT *pFont) { return pFont->YDist * pFont->YMag; }

// Unlike the others this one ignores magnification, and a null font means the default font.
int GUI_GetFontSizeYOf(const GUI_FONT *pFont) { return (pFont ? pFont : &GUI_Font6x8)->YDist; }

}
