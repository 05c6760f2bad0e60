// Drawing work shared by the timed benchmarks and the instruction counts: each entry draws one
// piece of work once, after its set-up.
#pragma once

#include "GUI_Protected.h"

#include <cstring>
#include <vector>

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
  static void Rows2bpp() {
    static const U8 *Data = Bitmap1bpp();   // its 40-byte rows read as 160 pixels of 2 bits
    static const LCD_PIXELINDEX Trans[4] = {1, 6, 10, 15};
    for (int Half = 0; Half < 2; Half++) Dev->pfDrawBitmap(160 * Half, 0, 160, 240, 2, 40, Data, 0, Trans);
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

// Scene S4: an 8-bpp 320 x 240 picture through a 256-entry grey ramp, drawn at 0,0.
inline void SceneS4() {
  static const GUI_BITMAP Bitmap = {320, 240, 320, 8, Bitmap8bpp(), GreyRamp(), NULL};
  GUI_DrawBitmap(&Bitmap, 0, 0);
}

/* Compressed pictures: 320 x 240 of stretches 1 to 16 pixels long in one of 16 values, runs of
   three or more as run commands, the rest in literal groups. */

inline std::vector<U8> RlePicture(bool Is4) {
  Prng r;
  std::vector<U8> Pixels;
  while (Pixels.size() < 320 * 240) {
    const size_t n = 1 + (size_t)(r() % 16);
    Pixels.insert(Pixels.end(), n, (U8)(r() & 15));
  }
  Pixels.resize(320 * 240);
  std::vector<U8> s;
  size_t i = 0;
  while (i < Pixels.size()) {
    size_t Run = 1;
    while (i + Run < Pixels.size() && Run < 255 && Pixels[i + Run] == Pixels[i]) Run++;
    if (Run >= 3) {
      s.push_back((U8)Run);
      s.push_back(Pixels[i]);
      i += Run;
      continue;
    }
    size_t End = i;   // a literal group up to the next run of three
    while (End < Pixels.size() && End - i < 254 &&
           !(End + 2 < Pixels.size() && Pixels[End] == Pixels[End + 1] && Pixels[End] == Pixels[End + 2])) {
      End++;
    }
    s.push_back(0);
    s.push_back((U8)(End - i));
    for (size_t k = i; k < End; k++) {
      if (!Is4) {
        s.push_back(Pixels[k]);
      } else if ((k - i) % 2 == 0) {
        s.push_back((U8)(Pixels[k] << 4));
      } else {
        s.back() |= Pixels[k];
      }
    }
    i = End;
  }
  return s;
}

inline void SceneRle8() {
  static const std::vector<U8> Stream = RlePicture(false);
  static const GUI_BITMAP Bitmap = {320, 240, 0, 8, Stream.data(), NULL, GUI_DRAW_RLE8};
  GUI_DrawBitmap(&Bitmap, 0, 0);
}

inline void SceneRle4() {
  static const std::vector<U8> Stream = RlePicture(true);
  static const GUI_BITMAP Bitmap = {320, 240, 0, 4, Stream.data(), NULL, GUI_DRAW_RLE4};
  GUI_DrawBitmap(&Bitmap, 0, 0);
}

// The RLE8 picture in eight bands of 30 rows, as the window manager paints an invalid area:
// the decoder resumes each band from its cache.
inline void SceneRle8Bands() {
  static const std::vector<U8> Stream = RlePicture(false);
  static const GUI_BITMAP Bitmap = {320, 240, 0, 8, Stream.data(), NULL, GUI_DRAW_RLE8};
  for (int y = 0; y < 240; y += 30) {
    const GUI_RECT Band = {0, (I16)y, 319, (I16)(y + 29)};
    WM_SetUserClipRect(&Band);
    GUI_DrawBitmap(&Bitmap, 0, 0);
  }
  WM_SetUserClipRect(NULL);
}

// S4's picture as an 8-bpp BMP file in memory, drawn through the BMP reader.
inline std::vector<U8> BmpFile8bpp() {
  std::vector<U8> f(54);
  auto Put = [&f](size_t At, U32 v, int n) {
    for (int i = 0; i < n; i++) f[At + (size_t)i] = (U8)(v >> (8 * i));
  };
  const U32 Offset = 54 + 1024;
  f[0] = 'B';
  f[1] = 'M';
  Put(2, Offset + 320 * 240, 4);
  Put(10, Offset, 4);
  Put(14, 40, 4);
  Put(18, 320, 4);
  Put(22, (U32)-240, 4);   // top-down
  Put(26, 1, 2);
  Put(28, 8, 2);
  for (int i = 0; i < 256; i++) {
    for (int k = 0; k < 3; k++) f.push_back((U8)i);
    f.push_back(0);
  }
  const U8 *Pixels = Bitmap8bpp();
  f.insert(f.end(), Pixels, Pixels + 320 * 240);
  return f;
}

inline void SceneBmp8() {
  static const std::vector<U8> File = BmpFile8bpp();
  GUI_BMP_DrawEx(File.data(), (U32)File.size(), 0, 0);
}

// The whole screen written out as a BMP file, to a sink that only counts.
inline void SceneStreamBMP() {
  static U32 NumBytes;
  GUI_StreamBMP(NULL, [](U8, void *p) { ++*static_cast<U32 *>(p); }, &NumBytes);
}

}  // namespace bench
