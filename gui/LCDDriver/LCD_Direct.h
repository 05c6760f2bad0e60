// LCD_Direct.h: internal to the library (C++ only). The display driver's frame buffer written
// directly by shape code whose pixels already lie in the context's clip rectangle (which lies
// on the panel): a 1-pixel line then costs a few instructions per pixel instead of two calls
// per run through the clipped layer and the device table. Same pixels as the driver's own.
#pragma once

#include "GUI_PixelKernels.h"
#include "GUI_Protected.h"

namespace LCD_Direct {

// The frame buffer's layout, which the driver itself uses too.
using Fb = GUI_Kernel::Packed32<LCD_BITSPERPIXEL>;
constexpr int kWordsPerLine = LCD_XSIZE / Fb::kPerWord;

// Whether the display is the selected device (not a memory device, not the driver's reference
// path) and its frame buffer exists.
inline bool IsDisplay() { return GUI_Context.pDeviceAPI == &LCD_L0_APIList && frameBuffer16 != nullptr; }

// Whether shapes may write directly now: on the display, and shapes clip to the context's clip
// rectangle.
inline bool IsAvailable() { return IsDisplay() && GUI_Context.pClipRect_HL == &GUI_Context.ClipRect; }

// A 1-bit bitmap on the panel as LCD_L0_DrawBitmap draws it, x the column of its first pixel
// (Diff pixels into the first byte): the clipped layer sends glyphs here when IsDisplay(), one
// call per character without the device table and its checks.
void DrawBitmap1(int x, int y0, int xsize, int ysize, int BytesPerLine, const U8 *pData, int Diff,
                 const LCD_PIXELINDEX *pTrans);

// The same for shapes that would otherwise send their runs and pixels through the context's
// pair: only while that is the clipped layer's own (anti-aliasing takes it over).
inline bool IsAvailableForPair() { return GUI_Context.pLCD_HL == &LCD_HL_APIList && IsAvailable(); }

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
    const int x = Swapped ? m : a, y = Swapped ? a : m;
    Walk w{_Line(y) + x / Fb::kPerWord, aEnd - a, Rem - dx, dx, ady};
    const int j = x % Fb::kPerWord;
    if (!Swapped) {
      if (Xor_) _Flat<true>(w, j, Step * kWordsPerLine); else _Flat<false>(w, j, Step * kWordsPerLine);
    } else if (Step > 0) {
      if (Xor_) _Steep<true, +1>(w, j); else _Steep<false, +1>(w, j);
    } else {
      if (Xor_) _Steep<true, -1>(w, j); else _Steep<false, -1>(w, j);
    }
  }

  // The pixels x0..x1 (x0 <= x1) of the rows y and y + dy (dy != 0), the mirrored rows of a
  // disc, as the driver's horizontal lines write them: the words and masks are found once.
  void Runs(int x0, int x1, int y, int dy) const {
    U32 *const p = _Line(y);
    const int Apart = dy * kWordsPerLine;
    const U32 Pattern = Fb::replicate(Index_);
    if (Xor_) {
      Fb::forRun(p, x0, x1, PutBoth<true>{Apart, Pattern});
    } else {
      Fb::forRun(p, x0, x1, PutBoth<false>{Apart, Pattern}, [=](U32 *q, int n) {
        GUI_Kernel::fillWords(q, n, Pattern);
        GUI_Kernel::fillWords(q + Apart, n, Pattern);
      });
    }
  }

 private:
  static U32 *_Line(int y) { return frameBuffer16 + y * kWordsPerLine; }

  // The walk's state: the word of the current pixel, the steps still to go after it, and the
  // error term kept below zero (Rem - dx): the minor coordinate moves when a step makes it >= 0.
  struct Walk {
    U32 *p;
    int n, E;
    const int dx, ady;
    bool MinorStep() {
      E += ady;
      if (E < 0) return false;
      E -= dx;
      return true;
    }
  };

  template <bool Xor>
  static void _Put(U32 *p, U32 Mask, U32 Pattern) {
    *p = Xor ? *p ^ Mask : (*p & ~Mask) | (Pattern & Mask);
  }

  // The same pixels of a word and of the word Apart words on.
  template <bool Xor>
  struct PutBoth {
    int Apart;
    U32 Pattern;
    void operator()(U32 &w, U32 Mask) const {
      _Put<Xor>(&w, Mask, Pattern);
      _Put<Xor>(&w + Apart, Mask, Pattern);
    }
  };

  // A line steeper than 45 degrees: every step a new row, one read-modify-write per pixel; the
  // pixel's bits within the word turn (rotate) only when the column changes, into the next word
  // when they wrap.
  template <bool Xor, int Dir>
  void _Steep(Walk w, int j) const {
    constexpr int kBpp = LCD_BITSPERPIXEL;
    const U32 Pattern = Fb::replicate(Index_);
    U32 Mask = Fb::pixelMask(j), Keep = ~Mask, Set = Pattern & Mask;
    for (;;) {
      *w.p = Xor ? *w.p ^ Mask : (*w.p & Keep) | Set;
      if (--w.n < 0) return;
      w.p += kWordsPerLine;
      if (w.MinorStep()) {
        if (Dir > 0) {
          Mask = Mask >> kBpp | Mask << (32 - kBpp);
          w.p += Mask >> 31;   // wrapped round to the leftmost pixel: the next word
        } else {
          Mask = Mask << kBpp | Mask >> (32 - kBpp);
          w.p -= Mask & 1;     // wrapped round to the rightmost pixel: the word before
        }
        Keep = ~Mask;
        Set = Pattern & Mask;
      }
    }
  }

  // A line at most 45 degrees steep: every step the next column; the pixels that share a word
  // and a row are gathered into one mask and written at once, when the row changes or the word
  // is full. Within the words the line fills to their end the positions are unrolled, so a
  // pixel costs its step and an OR of a constant; the step comes before the pixel, so that none
  // follows the last one.
  template <bool Xor>
  struct FlatWalk {
    Walk w;
    const int Stride;
    const U32 Pattern;
    U32 Acc;
    void Step() {
      if (w.MinorStep()) {
        _Put<Xor>(w.p, Acc, Pattern);
        Acc = 0;
        w.p += Stride;
      }
    }
    template <int J>
    void Pixel() {
      Step();
      Acc |= Fb::pixelMask(J);
    }
  };

  template <bool Xor>
  void _Flat(Walk w, int j, int Stride) const {
    static_assert(Fb::kPerWord == 8, "the unrolled row walk handles 8 pixels a word");
    FlatWalk<Xor> f{w, Stride, Fb::replicate(Index_), Fb::pixelMask(j)};
    int Left = w.n;   // pixels after the first
    for (j++;; j = Fb::kPerWord) {
      if (j == Fb::kPerWord) {
        _Put<Xor>(f.w.p, f.Acc, f.Pattern);
        f.Acc = 0;
        f.w.p++;
        j = 0;
      }
      if (Left < Fb::kPerWord - j) break;
      Left -= Fb::kPerWord - j;
      switch (j) {
        case 0: f.template Pixel<0>(); [[fallthrough]];
        case 1: f.template Pixel<1>(); [[fallthrough]];
        case 2: f.template Pixel<2>(); [[fallthrough]];
        case 3: f.template Pixel<3>(); [[fallthrough]];
        case 4: f.template Pixel<4>(); [[fallthrough]];
        case 5: f.template Pixel<5>(); [[fallthrough]];
        case 6: f.template Pixel<6>(); [[fallthrough]];
        default: f.template Pixel<7>();
      }
    }
    for (U32 Mask = Fb::pixelMask(j); Left > 0; Left--, Mask >>= LCD_BITSPERPIXEL) {
      f.Step();
      f.Acc |= Mask;
    }
    _Put<Xor>(f.w.p, f.Acc, f.Pattern);
  }

  bool Xor_;
  unsigned Index_;
};

}  // namespace LCD_Direct
