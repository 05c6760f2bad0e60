// Memory-device work shared by the timed benchmarks and the instruction counts: one 320 x 240
// scene drawn directly and through banding.
#pragma once

#include "Gfx2dScenes.h"
#include "TextScenes.h"

namespace bench {

// S5's circles on S1's background with S3's text laid over them transparently.
inline void MemdevScene(void * = nullptr) {
  SceneS5();
  GUI_SetTextMode(GUI_TM_TRANS);
  GUI_SetColorIndex(0);
  GUI_SetFont(&GUI_Font8x16);
  for (int i = 0; i < 15; i++) GUI_DispStringAt("The quick brown fox jumps over the lazy ", 0, i * 16);
  GUI_SetTextMode(GUI_TM_NORMAL);
  GUI_SetColorIndex(7);
}

inline void MemdevDirect() { MemdevScene(); }

// Bands of Lines lines (0: as many as the heap holds, one device for the largest band).
template <int Lines, int Flags>
void MemdevBands() {
  GUI_MEMDEV_Draw(NULL, MemdevScene, NULL, Lines, Flags);
}

}  // namespace bench
