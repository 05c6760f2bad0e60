// Shared by the fuzz targets: the library brought up once, and a clean screen per input.
#pragma once

#include "GUI_Protected.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

inline void StartInput() {
  static const bool Started = GUI_Init() == 0;
  if (!Started) std::abort();
  GUI_SetDefault();
  LCD_SetClipRectMax();
  GUI_SetBkColorIndex(0);
  GUI_Clear();
}

constexpr int kFrameWords = LCD_YSIZE * LCD_XSIZE / 8;

inline bool ScreenIsBlank() {
  for (int i = 0; i < kFrameWords; i++) {
    if (frameBuffer16[i]) return false;
  }
  return true;
}

// A fault the sanitizers cannot see: stop so that libFuzzer keeps the input.
inline void Check(bool Ok, const char *What) {
  if (!Ok) {
    std::fprintf(stderr, "fuzz check failed: %s\n", What);
    std::abort();
  }
}

}  // namespace fuzz
