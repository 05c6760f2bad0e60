// GUI_PixelKernels.h: internal to the library (C++ only). Pixel loops for packed pixel
// formats, shared by every device that stores pixels in words.
#pragma once

#include "LCD.h"

#include <stdint.h>
#include <string.h>

#include <type_traits>

namespace GUI_Kernel {

inline void fill8Words(U32 *p, U32 Value) {
  p[0] = Value; p[1] = Value; p[2] = Value; p[3] = Value;
  p[4] = Value; p[5] = Value; p[6] = Value; p[7] = Value;
}

// Stores Value into n consecutive words: sixteen a turn, then eight, then one by one. A long
// fill costs little more than one store per word (the loop's test once per sixteen), on the
// board as on the host, and a run of 8 to 15 words, a row of a filled circle, stores its first
// eight at once.
inline void fillWords(U32 *p, int n, U32 Value) {
  U32 *const pEnd = p + n;
  if (n >= 8) {
    for (; pEnd - p >= 16; p += 16) {
      fill8Words(p, Value);
      fill8Words(p + 8, Value);
    }
    if (pEnd - p >= 8) {
      fill8Words(p, Value);
      p += 8;
    }
  }
  while (p < pEnd) *p++ = Value;
}

// Pixels of Bpp bits packed into 32-bit words, the leftmost pixel in the most significant bits.
template <int Bpp>
struct Packed32 {
  static constexpr int kPerWord = 32 / Bpp;
  static constexpr U32 kMaxIndex = (1u << Bpp) - 1;

  static constexpr int shiftOf(int x) { return 32 - Bpp * (x % kPerWord + 1); }

  static unsigned get(const U32 *pLine, int x) { return (pLine[x / kPerWord] >> shiftOf(x)) & kMaxIndex; }

  // One read-modify-write of the pixel's word.
  static void set(U32 *pLine, int x, unsigned Index) {
    U32 &w = pLine[x / kPerWord];
    w = (w & ~(kMaxIndex << shiftOf(x))) | ((Index & kMaxIndex) << shiftOf(x));
  }

  static void invert(U32 *pLine, int x) { set(pLine, x, kMaxIndex - get(pLine, x)); }

  // The index repeated into every pixel of a word.
  static constexpr U32 replicate(unsigned Index) { return (Index & kMaxIndex) * (0xFFFFFFFFu / kMaxIndex); }

  // Bits of pixel x in its word.
  static constexpr U32 pixelMask(int x) { return kMaxIndex << shiftOf(x); }

  // Bits of the pixels First..Last (positions within one word).
  static constexpr U32 spanMask(int First, int Last) {
    U32 Head = ~0u >> (First * Bpp);
    U32 Tail = Last == kPerWord - 1 ? ~0u : ~(~0u >> ((Last + 1) * Bpp));
    return Head & Tail;
  }

  // Applies f(word, mask) to the words covering pixels x0..x1: the edge words with the mask of
  // their covered pixels, the words between them whole. fWhole(p, n), where given, does the
  // whole words in one go.
  template <class F>
  static void forRun(U32 *pLine, int x0, int x1, F f) {
    forRun(pLine, x0, x1, f, [f](U32 *p, int n) { for (int i = 0; i < n; i++) f(p[i], ~0u); });
  }
  template <class F, class FWhole>
  static void forRun(U32 *pLine, int x0, int x1, F f, FWhole fWhole) {
    // Pixels of a line are never left of 0: unsigned, the divisions are shifts.
    const unsigned u0 = (unsigned)x0, u1 = (unsigned)x1, w0 = u0 / kPerWord, w1 = u1 / kPerWord;
    if (w0 == w1) {
      f(pLine[w0], spanMask((int)(u0 % kPerWord), (int)(u1 % kPerWord)));
      return;
    }
    f(pLine[w0], spanMask((int)(u0 % kPerWord), kPerWord - 1));
    fWhole(pLine + w0 + 1, (int)(w1 - w0 - 1));
    f(pLine[w1], spanMask(0, (int)(u1 % kPerWord)));
  }

  static void fillRun(U32 *pLine, int x0, int x1, unsigned Index) {
    const U32 Pattern = replicate(Index);
    forRun(pLine, x0, x1, [Pattern](U32 &w, U32 m) { w = (w & ~m) | (Pattern & m); },
           [Pattern](U32 *p, int n) { fillWords(p, n, Pattern); });
  }

  // Inverting every bit of a pixel gives kMaxIndex - index.
  static void xorRun(U32 *pLine, int x0, int x1) {
    forRun(pLine, x0, x1, [](U32 &w, U32 m) { w ^= m; });
  }

  // Pixel x of n lines from pLine on, Stride words apart.
  static void fillColumn(U32 *pLine, int x, int n, int Stride, unsigned Index) {
    const U32 m = pixelMask(x), Value = replicate(Index) & m;
    U32 *pWord = pLine + x / kPerWord;
    for (; n > 0; n--, pWord += Stride) *pWord = (*pWord & ~m) | Value;
  }
  static void xorColumn(U32 *pLine, int x, int n, int Stride) {
    const U32 m = pixelMask(x);
    U32 *pWord = pLine + x / kPerWord;
    for (; n > 0; n--, pWord += Stride) *pWord ^= m;
  }
};

// One byte per pixel, the byte the colour index (memory devices): no read-modify-write.
// Inverting gives Max - index, so with 16 colours index 3 becomes 12.
struct Bytes8 {
  static void fillRun(U8 *pLine, int x0, int x1, unsigned Index) {
    if (x1 - x0 < 16) {   // the runs of glyphs: shorter than a call of memset
      for (U8 *p = pLine + x0, *pEnd = pLine + x1; p <= pEnd; p++) *p = (U8)Index;
      return;
    }
    memset(pLine + x0, (int)(Index & 0xFF), (size_t)(x1 - x0 + 1));
  }
  static void invertRun(U8 *pLine, int x0, int x1, unsigned Max) {
    for (U8 *p = pLine + x0, *pEnd = pLine + x1; p <= pEnd; p++) *p = (U8)(Max - *p);
  }
  // n pixels of a column from p on, Stride bytes apart.
  static void fillColumn(U8 *p, int n, int Stride, unsigned Index) {
    for (; n > 0; n--, p += Stride) *p = (U8)Index;
  }
  static void invertColumn(U8 *p, int n, int Stride, unsigned Max) {
    for (; n > 0; n--, p += Stride) *p = (U8)(Max - *p);
  }
};

// Reads pixels of SrcBpp bits from packed bytes, most significant bits first, loading a byte
// only when its first pixel is needed, so that no byte past the last pixel is ever read.
template <int SrcBpp>
class BitReader {
 public:
  BitReader(const U8 *p, int SkipPixels) : p_(p) {
    p_ += (SkipPixels * SrcBpp) / 8;
    int Skip = (SkipPixels * SrcBpp) % 8;
    if (Skip) {
      acc_ = *p_++;
      bits_ = 8 - Skip;
    }
  }

  // The next n pixels (n * SrcBpp <= 32), the first one in the highest bits of the result.
  U32 take(int n) {
    const int Need = n * SrcBpp;
    while (bits_ < Need) {
      acc_ = (acc_ << 8) | *p_++;
      bits_ += 8;
    }
    bits_ -= Need;
    return (U32)((acc_ >> bits_) & ((1ull << Need) - 1));
  }

 private:
  const U8 *p_;
  uint64_t acc_ = 0;
  int bits_ = 0;
};

// Calls f(i, v) for the pixels i = 0..n-1 of a row of SrcBpp-bit pixels that begins SkipPixels
// pixels into p.
template <int SrcBpp, class F>
void forEachPixel(const U8 *p, int SkipPixels, int n, F f) {
  if constexpr (SrcBpp == 8) {
    p += SkipPixels;
    for (int i = 0; i < n; i++) f(i, (unsigned)p[i]);
  } else {
    // Eight pixels a read (at most 32 bits), taken apart with constant shifts.
    constexpr U32 kMask = (1u << SrcBpp) - 1;
    BitReader<SrcBpp> Reader(p, SkipPixels);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
      const U32 Chunk = Reader.take(8);
      for (int k = 0; k < 8; k++) f(i + k, (unsigned)(Chunk >> ((7 - k) * SrcBpp)) & kMask);
    }
    if (i < n) {
      const int Rest = n - i;
      const U32 Chunk = Reader.take(Rest);
      for (int k = 0; k < Rest; k++) f(i + k, (unsigned)(Chunk >> ((Rest - 1 - k) * SrcBpp)) & kMask);
    }
  }
}

struct LeadingZeros8 {
  U8 a[256];   // clear bits above the highest set one, 8 for 0
  constexpr LeadingZeros8() : a() {
    for (int v = 0; v < 256; v++) {
      int n = 0;
      while (n < 8 && !(v & (0x80 >> n))) n++;
      a[v] = (U8)n;
    }
  }
};
inline constexpr LeadingZeros8 kLeadingZeros8;

// Calls f(First, Count) for each run of set bits in Bits (eight 1-bit pixels, bit 7 the pixel
// at i).
template <class F>
void forEachSetRunOf8(U32 Bits, int i, F f) {
  while (Bits) {
    const int First = kLeadingZeros8.a[Bits];
    const int End = First + kLeadingZeros8.a[~(Bits << First) & 0xFFu];
    f(i + First, End - First);
    Bits &= 0xFFu >> End;
  }
}

// Calls f(i, Bits, Cnt) for each group of Cnt <= 8 pixels of a row of n 1-bit pixels that begins
// SkipPixels pixels into p: pixel i in bit 7 of Bits, the bits past the group clear.
template <class F>
void forEachGroupOf8(const U8 *p, int SkipPixels, int n, F f) {
  if (SkipPixels + n <= 8) {   // a row within one byte, as most glyph rows are
    f(0, ((U32)*p << SkipPixels) & (0xFF00u >> n) & 0xFFu, n);
    return;
  }
  BitReader<1> Reader(p, SkipPixels);
  for (int i = 0; i < n; i += 8) {
    const int Cnt = n - i < 8 ? n - i : 8;
    f(i, Reader.take(Cnt) << (8 - Cnt), Cnt);
  }
}

// Calls f(std::integral_constant<int, Bpp>()) for the depths of packed bitmap rows, 1, 2, 4 and
// 8 bits per pixel, so that a row loop is compiled once per depth; other depths call nothing.
template <class F>
void withBitmapDepth(int BitsPerPixel, F f) {
  switch (BitsPerPixel) {
    case 1: f(std::integral_constant<int, 1>()); break;
    case 2: f(std::integral_constant<int, 2>()); break;
    case 4: f(std::integral_constant<int, 4>()); break;
    case 8: f(std::integral_constant<int, 8>()); break;
    default: break;
  }
}

// Nibble masks of 4-bit pixels for each pattern of 8 one-bit pixels: bit 7 (the leftmost
// pixel) selects the top nibble.
struct NibbleMasks {
  U32 a[256];
  constexpr NibbleMasks() : a() {
    for (int v = 0; v < 256; v++) {
      U32 m = 0;
      for (int b = 0; b < 8; b++) {
        if (v & (0x80 >> b)) m |= 0xF0000000u >> (4 * b);
      }
      a[v] = m;
    }
  }
};

}  // namespace GUI_Kernel
