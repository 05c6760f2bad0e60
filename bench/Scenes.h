// Drawing work shared by the timed benchmarks and the instruction counts: each entry draws one
// piece of work once, after its set-up.
#pragma once

#include "GUI_Protected.h"

#include <cstring>

namespace bench {

// The scenes' random numbers: state = state * 1103515245 + 12345, r = (state >> 16) & 0x7FFF.
struct Prng {
  U32 State = 1;
  int operator()() {
    State = State * 1103515245u + 12345u;
    return (int)((State >> 16) & 0x7FFF);
  }
};

struct Work {
  const char *Name;
  void (*pfSetUp)();
  void (*pfDraw)();
};

inline const U8 *Bitmap1bpp() {
  static U8 Data[40 * 240];
  for (size_t i = 0; i < sizeof Data; i++) Data[i] = (U8)(i * 37 + 11);
  return Data;
}

inline const U8 *Bitmap8bpp() {
  static U8 Data[320 * 240];
  Prng r;
  for (U8 &b : Data) b = (U8)(r() & 0xFF);
  return Data;
}

inline const LCD_LOGPALETTE *GreyRamp() {
  static LCD_COLOR Colors[256];
  static const LCD_LOGPALETTE Pal = {256, 0, Colors};
  for (int i = 0; i < 256; i++) Colors[i] = (LCD_COLOR)i * 0x010101;
  return &Pal;
}

// Driver-level work, for either device table.
template <const tLCDDEV_APIList *Dev>
struct DriverWork {
  static void FullScreenFill() { Dev->pfFillRect(0, 0, 319, 239); }
  static void HLines() {
    for (int y = 0; y < 240; y++) Dev->pfDrawHLine(0, y, 319);
  }
  static void VLines() {
    for (int x = 0; x < 320; x++) Dev->pfDrawVLine(x, 0, 239);
  }
  static void Rows1bpp() {
    static const U8 *Data = Bitmap1bpp();
    static const LCD_PIXELINDEX Trans[2] = {0, 15};
    Dev->pfDrawBitmap(0, 0, 320, 240, 1, 40, Data, 0, Trans);
  }
  static void Rows8bpp() {
    static const U8 *Data = Bitmap8bpp();
    static LCD_PIXELINDEX Trans[256];
    for (int i = 0; i < 256; i++) Trans[i] = (LCD_PIXELINDEX)(i >> 4);
    Dev->pfDrawBitmap(0, 0, 320, 240, 8, 320, Data, 0, Trans);
  }
};

inline void InitScreen() {
  GUI_Init();
  GUI_SetColorIndex(7);
}

// BENCH.md scene S1: the whole screen filled with one grey.
inline void SceneS1() {
  GUI_SetBkColor(0x808080);
  GUI_Clear();
}

// Scene S4: an 8-bpp 320 x 240 picture through a 256-entry grey ramp.
inline void SceneS4() {
  static const U8 *Data = Bitmap8bpp();
  static const LCD_LOGPALETTE *Pal = GreyRamp();
  LCD_DrawBitmap(0, 0, 320, 240, 1, 1, 8, 320, Data, Pal);
}

}  // namespace bench
