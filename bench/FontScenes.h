// Text screens drawn glyph by glyph through the font types (no string layer): the work of
// BENCH.md scene S3 and its counterparts for a proportional and the GB2312 font.
#pragma once

#include "Scenes.h"

namespace bench {

// Lines of glyphs from the top-left corner until the screen is full, in the normal text mode;
// each glyph goes to the driver as one 1-bpp bitmap.
inline void GlyphScreen(const GUI_FONT *pFont, const U16 *pCodes, int NumCodes) {
  GUI_SetBkColor(0x808080);
  GUI_Clear();
  GUI_SetColor(GUI_WHITE);
  GUI_SetFont(pFont);
  LCD_SetClipRectMax();   // the glyphs go to the font type directly, outside any window iteration
  const int LineDist = pFont->YDist * pFont->YMag;
  int i = 0;
  for (int y = 0; y < 240; y += LineDist) {
    GUI_GotoXY(0, y);
    while (GUI_Context.DispPosX < 320) {
      const int x = GUI_Context.DispPosX;
      pFont->pfDispChar(pCodes[i++ % NumCodes]);
      if (GUI_Context.DispPosX == x) break;   // a code without glyph in a proportional font
    }
  }
}

inline const U16 *FoxCodes() {
  static U16 Codes[40];
  const char *s = "The quick brown fox jumps over the lazy ";
  for (int i = 0; i < 40; i++) Codes[i] = (U8)s[i];
  return Codes;
}

// S3: 15 lines of 40 characters of GUI_Font8x16 fill the screen exactly.
inline void SceneS3Glyphs() { GlyphScreen(&GUI_Font8x16, FoxCodes(), 40); }
inline void Text16B() { GlyphScreen(&GUI_Font16B_ASCII, FoxCodes(), 40); }

// 20 x 15 GB2312 characters: the first level-1 rows, one after the other.
inline void TextHZK16() {
  static U16 Codes[300];
  for (int i = 0; i < 300; i++) Codes[i] = (U16)(((0xB0 + i / 94) << 8) | (0xA1 + i % 94));
  GlyphScreen(&GUI_Font_HZK16, Codes, 300);
}

}  // namespace bench
