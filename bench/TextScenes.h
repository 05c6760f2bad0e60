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

}  // namespace bench
