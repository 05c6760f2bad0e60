// Text scenes shared by the timed benchmarks and the instruction counts.
#pragma once

#include "Scenes.h"

namespace bench {

// A screen of text: 15 lines of 40 characters of the pangram on S1's background.
inline void TextScreen(const GUI_FONT *pFont, const char *pLine, int NumLines) {
  SceneS1();
  GUI_SetFont(pFont);
  const int yDist = GUI_GetFontDistY();
  for (int i = 0; i < NumLines; i++) {
    GUI_DispStringAt(pLine, 0, i * yDist);
  }
}

// Scene S3: GUI_Font8x16, clipped to the screen.
inline void SceneS3() { TextScreen(&GUI_Font8x16, "The quick brown fox jumps over the lazy ", 15); }

// A proportional font: the pangram twice per line (wider than the screen, clipped), lines until
// the screen is full.
inline void String16B() {
  TextScreen(&GUI_Font16B_ASCII, "The quick brown fox jumps over the lazy The quick brown fox jumps ",
             240 / GUI_GetYDistOfFont(&GUI_Font16B_ASCII));
}

// 15 lines of 20 GB2312 characters, as the bytes of a string: the first level-1 rows in order.
inline void StringHZK16() {
  static char Lines[15][41];
  for (int Line = 0; Line < 15; Line++) {
    for (int i = 0; i < 20; i++) {
      const int n = Line * 20 + i;
      Lines[Line][2 * i] = (char)(0xB0 + n / 94);
      Lines[Line][2 * i + 1] = (char)(0xA1 + n % 94);
    }
  }
  SceneS1();
  GUI_SetFont(&GUI_Font_HZK16);
  for (int Line = 0; Line < 15; Line++) {
    GUI_DispStringAt(Lines[Line], 0, Line * 16);
  }
}

}  // namespace bench
