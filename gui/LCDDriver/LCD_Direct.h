// LCD_Direct.h: internal to the library (C++ only). The display driver's frame buffer written
// directly by shape code whose pixels already lie in the context's clip rectangle (which lies
// on the panel): a 1-pixel line then costs a store per pixel instead of two calls per run
// through the clipped layer and the device table. Same pixels as the driver's own functions.
#pragma once

#include "GUI_PixelKernels.h"
#include "GUI_Protected.h"

namespace LCD_Direct {

// The frame buffer's layout, which the driver itself uses too.
using Fb = GUI_Kernel::Packed32<LCD_BITSPERPIXEL>;
constexpr int kWordsPerLine = LCD_XSIZE / Fb::kPerWord;

// Whether shapes may write directly now: the display is the selected device (not a memory
// device, not the driver's reference path), its frame buffer exists, and shapes clip to the
// context's clip rectangle.
inline bool IsAvailable() {
  return GUI_Context.pDeviceAPI == &LCD_L0_APIList && frameBuffer16 != nullptr &&
         GUI_Context.pClipRect_HL == &GUI_Context.ClipRect;
}

// Lines in the draw mode of the moment: XOR inverts, every other mode sets the foreground index
// (as the driver does for pixels and lines).
class Pen {
 public:
  Pen() : Xor_((GUI_Context.DrawMode & LCD_DRAWMODE_XOR) != 0), Index_(GUI_Context.LCD.aColorIndex8[1]) {}

  // The pixels of a 1-pixel line: a steps along the major axis (x, or y when Swapped) up to
  // aEnd inclusive; the minor coordinate m moves by Step whenever the error term Rem, growing by
  // ady a step, reaches dx.
  template <bool Swapped>
  void Line(int a, int aEnd, int m, int Rem, int dx, int ady, int Step) const {
    if (Xor_) {
      _Walk<Swapped, true>(a, aEnd, m, Rem, dx, ady, Step);
    } else {
      _Walk<Swapped, false>(a, aEnd, m, Rem, dx, ady, Step);
    }
  }

 private:
  static U32 *_Line(int y) { return frameBuffer16 + y * kWordsPerLine; }

  template <bool Swapped, bool Xor>
  void _Walk(int a, int aEnd, int m, int Rem, int dx, int ady, int Step) const {
    const int x = Swapped ? m : a, y = Swapped ? a : m;
    U32 *pWord = _Line(y) + x / Fb::kPerWord;
    U32 Mask = Fb::pixelMask(x);
    const U32 Pattern = Fb::replicate(Index_);
    const int MinorWords = Step * kWordsPerLine;
    for (int n = aEnd - a;; n--) {
      *pWord = Xor ? *pWord ^ Mask : (*pWord & ~Mask) | (Pattern & Mask);
      if (n == 0) return;
      Rem += ady;
      const bool Minor = Rem >= dx;
      if (Minor) Rem -= dx;
      if (Swapped) {
        pWord += kWordsPerLine;
        if (Minor) _MoveInRow(pWord, Mask, Step);
      } else {
        _MoveInRow(pWord, Mask, 1);
        if (Minor) pWord += MinorWords;
      }
    }
  }
  // One pixel to the right (Dir 1) or left (Dir -1) within a line.
  static void _MoveInRow(U32 *&pWord, U32 &Mask, int Dir) {
    if (Dir > 0) {
      Mask >>= LCD_BITSPERPIXEL;
      if (!Mask) {
        Mask = Fb::pixelMask(0);
        pWord++;
      }
    } else {
      Mask <<= LCD_BITSPERPIXEL;
      if (!Mask) {
        Mask = Fb::pixelMask(Fb::kPerWord - 1);
        pWord--;
      }
    }
  }
  bool Xor_;
  unsigned Index_;
};

}  // namespace LCD_Direct
