// The proportional font type: a list of character ranges, each with one record per code.
#include "GUI_TextDecode.h"

extern "C" {

// Finds a character's record by walking a linked list of inclusive code ranges, where the first
// match wins and null means the font lacks the code. Drawing and measuring both use this lookup: a
// missing code draws nothing, leaves the cursor alone and measures 0.
const GUI_FONT_PROP *GUIPROP_FindChar(const GUI_FONT_PROP *pProp, U16 c) {
  for (; pProp; pProp = pProp->pNext) {
    if (c >= pProp->First && c <= pProp->Last) {
      return pProp;
    }
  }
  return NULL;
}

void GUIPROP_DispChar(U16 c) {
  const GUI_FONT *pFont = GUI_Context.pAFont;
  const GUI_FONT_PROP *pProp = GUIPROP_FindChar(pFont->p.pProp, c);
  if (!pProp) {
    return;
  }
  // Records are indexed from the range's first code: with First 0x20, code 0x41 takes record 33.
  const GUI_CHARINFO *pInfo = &pProp->paCharInfo[c - pProp->First];
  const int x = GUI_Context.DispPosX;
  const int y = GUI_Context.DispPosY;
  const gui_text::DrawModeSwitch Mode(GUI_Context.TextMode);
  LCD__DrawGlyph(pFont, x, y, pInfo->XSize, pInfo->BytesPerLine, pInfo->pData);
  // Rows between the glyph and the next line take the background, unless text is transparent.
  if (pFont->YDist > pFont->YSize && GUI_Context.TextMode != LCD_DRAWMODE_TRANS) {
    // The fill paints with entry 1, so the background entry is put there for the call and the old
    // one restored afterwards.
    const U8 PrevColor = GUI_Context.LCD.aColorIndex8[1];
    GUI_Context.LCD.aColorIndex8[1] = GUI_Context.LCD.aColorIndex8[0];
    LCD_FillRect(x, y + pFont->YSize * pFont->YMag, x + pInfo->XSize, y + pFont->YDist * pFont->YMag);
    GUI_Context.LCD.aColorIndex8[1] = PrevColor;
  }
  GUI_Context.DispPosX = (I16)(x + pInfo->XDist);
}

int GUIPROP_GetCharDistX(U16 c) {
  const GUI_FONT_PROP *pProp = GUIPROP_FindChar(GUI_Context.pAFont->p.pProp, c);
  return pProp ? pProp->paCharInfo[c - pProp->First].XDist : 0;
}

void GUIPROP_GetFontInfo(const GUI_FONT *pFont, GUI_FONTINFO *pfi) {
  (void)pFont;
  pfi->Flags = GUI_FONTINFO_FLAG_PROP;
}

U8 GUIPROP_IsInFont(const GUI_FONT *pFont, U16 c) {
  return GUIPROP_FindChar(pFont->p.pProp, c) != NULL;
}

}
