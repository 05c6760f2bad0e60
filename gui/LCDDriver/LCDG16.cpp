// Frame-buffer driver for the S3C44B0X LCD controller: 320 x 240 pixels, 16 grey levels,
// 4 bits per pixel, the leftmost of each group of eight pixels in the top nibble of a word.
//
// Two paths draw the same pixels. The reference path changes one pixel per read-modify-write
// of its word; the fast path, used by LCD_L0_APIList, writes whole words wherever a run
// covers them.
#include "LCD_Direct.h"

#include "44b.h"
#include "44blib.h"


namespace {

using LCD_Direct::Fb;
using LCD_Direct::kWordsPerLine;   // 40

constexpr unsigned kFrameBytes = LCD_XSIZE / 2 * LCD_YSIZE;                // ARRAY_SIZE_G16, 38400
constexpr int kPageWidthHalfWords = LCD_XSIZE * LCD_BITSPERPIXEL / 16;     // 80

// Controller set-up (LCDCON1 fields: CLKVAL, WLH, WDLY, DISMODE, ENVID)
constexpr U32 CLKVAL_G16 = 10;     // VCLK = MCLK / (2 x 10), 2 MHz at 40 MHz
constexpr U32 HOZVAL = LCD_XSIZE / 4 - 1;
constexpr U32 LINEVAL = LCD_YSIZE - 1;
constexpr U32 LINEBLANK = 10;
constexpr U32 MVAL = 13;
constexpr U32 kLcdCon1 = CLKVAL_G16 << 12 | 3u << 10 | 3u << 8 | 1u << 5;   // 0xAF20, ENVID 0
constexpr U32 kEnvid = 1;
constexpr U32 kModeSel16Grey = 2u << 27;
constexpr U32 kPanelPower = 1u << 8;   // port C bit 8: low switches the panel on

static_assert(kLcdCon1 == 0xAF20, "LCDCON1");
static_assert((LINEBLANK << 21 | HOZVAL << 10 | LINEVAL) == 0x1413CEF, "LCDCON2");

int OrgX, OrgY;

U32 *_Line(int y) { return frameBuffer16 + y * kWordsPerLine; }
bool _OnPanel(int x, int y) { return (unsigned)x < LCD_XSIZE && (unsigned)y < LCD_YSIZE; }
unsigned _Fg() { return GUI_Context.LCD.aColorIndex8[1]; }
bool _IsXor() { return (GUI_Context.DrawMode & LCD_DRAWMODE_XOR) != 0; }
bool _IsTrans() { return (GUI_Context.DrawMode & LCD_DRAWMODE_TRANS) != 0; }
unsigned _Translate(const LCD_PIXELINDEX *pTrans, unsigned v) { return pTrans ? pTrans[v] : v; }

/* The pixel operations every write path comes down to; pixels off the panel are ignored. */

void _SetPixel(int x, int y, unsigned Index) {
  if (_OnPanel(x, y)) Fb::set(_Line(y), x, Index);
}

void _XorPixel(int x, int y) {
  if (_OnPanel(x, y)) Fb::invert(_Line(y), x);
}

void _DrawPixelInMode(int x, int y) {
  if (_IsXor()) {
    _XorPixel(x, y);
  } else {
    _SetPixel(x, y, _Fg());
  }
}

/* Reference path */

void _Ref_DrawHLine(int x0, int y, int x1) {
  if (!frameBuffer16) return;
  for (int x = x0; x <= x1; x++) _DrawPixelInMode(x, y);
}

void _Ref_DrawVLine(int x, int y0, int y1) {
  if (!frameBuffer16) return;
  for (int y = y0; y <= y1; y++) _DrawPixelInMode(x, y);
}

void _Ref_FillRect(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; y++) _Ref_DrawHLine(x0, y, x1);
}

// Bitmap lines pixel by pixel: 1-bit data paints only its set bits (inverting them in XOR
// mode); deeper data writes every value, except 0 in TRANS mode.
template <int Bpp>
void _Ref_DrawBitmapLines(int x, int y0, int xsize, int ysize, int BytesPerLine, const U8 *pData, int Diff,
                          const LCD_PIXELINDEX *pTrans) {
  for (int y = y0; y < y0 + ysize; y++, pData += BytesPerLine) {
    GUI_Kernel::forEachPixel<Bpp>(pData, Diff, xsize, [=](int i, unsigned v) {
      if (Bpp == 1) {
        if (!v) return;
        if (_IsXor()) {
          _XorPixel(x + i, y);
        } else {
          _SetPixel(x + i, y, _Translate(pTrans, 1));
        }
      } else if (!(_IsTrans() && v == 0)) {
        _SetPixel(x + i, y, _Translate(pTrans, v));
      }
    });
  }
}

void _Ref_DrawBitmap(int x0, int y0, int xsize, int ysize, int BitsPerPixel, int BytesPerLine,
                     const U8 *pData, int Diff, const LCD_PIXELINDEX *pTrans) {
  if (!frameBuffer16) return;
  GUI_Kernel::withBitmapDepth(BitsPerPixel, [=](auto Depth) {
    _Ref_DrawBitmapLines<Depth.value>(x0 + Diff, y0, xsize, ysize, BytesPerLine, pData, Diff, pTrans);
  });
}

/* Fast path */

constexpr GUI_Kernel::NibbleMasks kNibbleMasks;

// A palette for 8-bpp values (256 entries, as the clipped layer's conversion table has) whose
// entries are all 4-bit indices, as the display's colour conversion gives: the entries serve as
// right nibbles as they are, and Hi, filled once for a whole bitmap, holds them as left nibbles,
// so that two pixels cost two loads and an OR.
struct Palette8 {
  const LCD_PIXELINDEX *pLo;
  U8 Hi[256];

  // Whether the 256 entries of pTrans are all 4-bit indices.
  bool From(const LCD_PIXELINDEX *pTrans) {
    unsigned All = 0;
    for (unsigned v = 0; v < 256; v++) {
      Hi[v] = (U8)(pTrans[v] << 4);
      All |= pTrans[v];
    }
    pLo = pTrans;
    return All <= Fb::kMaxIndex;
  }
};

// 8-bpp source pixels, eight to a frame-buffer word, through pPal or, where it is null, as their
// low four bits; Trans says whether value 0 leaves its pixel.
template <bool Translated, bool Trans>
void _DrawWords8(U32 *pWord, int NumWords, const U8 *p, const Palette8 *pPal) {
  auto Pair = [pPal](unsigned a, unsigned b) -> U32 {
    return Translated ? pPal->Hi[a] | pPal->pLo[b] : (a & Fb::kMaxIndex) << 4 | (b & Fb::kMaxIndex);
  };
  for (; NumWords > 0; NumWords--, p += 8, pWord++) {
    U32 Value = Pair(p[0], p[1]) << 24 | Pair(p[2], p[3]) << 16 | Pair(p[4], p[5]) << 8 | Pair(p[6], p[7]);
    if (Trans) {
      U32 Keep = 0;
      for (int i = 0; i < 8; i++) {
        if (p[i] == 0) Keep |= Fb::kMaxIndex << (28 - 4 * i);
      }
      Value = (*pWord & Keep) | (Value & ~Keep);
    }
    *pWord = Value;
  }
}

template <int SrcBpp>
void _DrawBitmapLineFast(U32 *pLine, int x, int xsize, const U8 *pData, int Diff,
                         const LCD_PIXELINDEX *pTrans);

// The 2-bit fields of Bits (eight pixels, the leftmost in bits 15-14) moved into the low bits
// of eight nibbles, the leftmost in the top nibble.
constexpr U32 _Spread2(U32 Bits) {
  Bits = (Bits | Bits << 8) & 0x00FF00FFu;
  Bits = (Bits | Bits << 4) & 0x0F0F0F0Fu;
  return (Bits | Bits << 2) & 0x33333333u;
}
static_assert(_Spread2(0x1B1B) == 0x01230123u, "2-bpp fields spread into nibbles");

// Each group of two 2-bpp pixels as its two frame-buffer nibbles.
struct Pairs2 {
  U8 a[16];
  explicit Pairs2(const LCD_PIXELINDEX *pTrans) {
    for (unsigned v = 0; v < 16; v++) {
      a[v] = (U8)((_Translate(pTrans, v >> 2) & Fb::kMaxIndex) << 4 | (_Translate(pTrans, v & 3) & Fb::kMaxIndex));
    }
  }
};

// Whole frame-buffer words of 2-bpp pixels, the first SkipBits bits of p already drawn; under
// TRANS the pixels of value 0 keep the word's old value.
template <bool Trans>
void _DrawWords2(U32 *pWord, int NumWords, const U8 *p, int SkipBits, const Pairs2 &Pairs) {
  for (; NumWords > 0; NumWords--, pWord++, p += 2) {
    // Eight pixels span a third byte only when they do not start on a byte.
    const U32 Bits = SkipBits ? (((U32)p[0] << 16 | (U32)p[1] << 8 | p[2]) >> (8 - SkipBits)) & 0xFFFF
                              : (U32)p[0] << 8 | p[1];
    U32 Value = (U32)Pairs.a[Bits >> 12] << 24 | (U32)Pairs.a[(Bits >> 8) & 15] << 16 |
                (U32)Pairs.a[(Bits >> 4) & 15] << 8 | Pairs.a[Bits & 15];
    if (Trans) {
      const U32 Spread = _Spread2(Bits);
      const U32 Set = ((Spread | Spread >> 1) & 0x11111111u) * Fb::kMaxIndex;   // values 1 to 3
      Value = (*pWord & ~Set) | (Value & Set);
    }
    *pWord = Value;
  }
}

// Pixels x..x+xsize-1 of a line as the whole words they cover, Whole(pWord, NumWords, Offset),
// and the partial words at either end, Partial(x, n, Offset); Offset counts the pixels from x
// to the first one of the piece. Lines too short for a whole word go to Partial at once.
template <class FPartial, class FWhole>
void _SplitAtWords(U32 *pLine, int x, int xsize, FPartial Partial, FWhole Whole) {
  const int Head = (Fb::kPerWord - x % Fb::kPerWord) % Fb::kPerWord;
  if (xsize - Head < Fb::kPerWord) {
    Partial(x, xsize, 0);
    return;
  }
  if (Head) Partial(x, Head, 0);
  const int NumWords = (xsize - Head) / Fb::kPerWord;
  Whole(pLine + (x + Head) / Fb::kPerWord, NumWords, Head);
  const int Done = Head + NumWords * Fb::kPerWord;
  if (Done < xsize) Partial(x + Done, xsize - Done, Done);
}

// The whole words of a 2-bpp line in one loop; the partial words at either end as any depth.
void _DrawBitmapLine2(U32 *pLine, int x, int xsize, const U8 *pData, int Diff, const LCD_PIXELINDEX *pTrans,
                      const Pairs2 &Pairs) {
  _SplitAtWords(
      pLine, x, xsize,
      [=](int xPart, int n, int Offset) { _DrawBitmapLineFast<2>(pLine, xPart, n, pData, Diff + Offset, pTrans); },
      [=, &Pairs](U32 *pWord, int NumWords, int Offset) {
        const int First = Diff + Offset;   // source pixel at the first whole word
        (_IsTrans() ? _DrawWords2<true> : _DrawWords2<false>)(pWord, NumWords, pData + First / 4, (First % 4) * 2,
                                                              Pairs);
      });
}

// The whole words of an 8-bpp line in one loop; the partial words at either end as any depth.
// Without a palette (pPal null) the values are indices themselves.
template <bool Translated>
void _DrawBitmapLine8(U32 *pLine, int x, int xsize, const U8 *pData, const Palette8 *pPal) {
  _SplitAtWords(
      pLine, x, xsize,
      [=](int xPart, int n, int Offset) {
        _DrawBitmapLineFast<8>(pLine, xPart, n, pData + Offset, 0, Translated ? pPal->pLo : nullptr);
      },
      [=](U32 *pWord, int NumWords, int Offset) {
        (_IsTrans() ? _DrawWords8<Translated, true> : _DrawWords8<Translated, false>)(pWord, NumWords,
                                                                                      pData + Offset, pPal);
      });
}

// Rows of 8-bpp values through a palette, with the arguments of LCD_L0_DrawBitmap, which hands
// them on unchanged. Kept apart from the rows without a palette, those of memory devices and
// pictures, often one a call, which have no table to fill nor stack to give it. A palette with
// wider entries, of which only the low four bits show, goes through the general line loop.
__attribute__((noinline)) void _DrawBitmap8Translated(int x0, int y0, int xsize, int ysize, int /* BitsPerPixel */,
                                                      int BytesPerLine, const U8 *pData, int Diff,
                                                      const LCD_PIXELINDEX *pTrans) {
  const int x = x0 + Diff;
  pData += Diff;
  Palette8 Pal;
  const bool Nibbles = Pal.From(pTrans);
  for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine) {
    if (Nibbles) {
      _DrawBitmapLine8<true>(_Line(y0 + Row), x, xsize, pData, &Pal);
    } else {
      _DrawBitmapLineFast<8>(_Line(y0 + Row), x, xsize, pData, 0, pTrans);
    }
  }
}

// Pixels x..x+xsize-1 of one line, all on the panel, one word at a time.
template <int SrcBpp>
void _DrawBitmapLineFast(U32 *pLine, int x, int xsize, const U8 *pData, int Diff,
                         const LCD_PIXELINDEX *pTrans) {
  const bool Trans = _IsTrans();
  // 8-bpp pixels are whole bytes, read through p8: eight of them would not fit the reader's
  // 32-bit chunk, so its instance there is never asked for pixels.
  GUI_Kernel::BitReader<SrcBpp == 8 ? 4 : SrcBpp> Reader(pData, Diff);
  const U8 *p8 = pData;
  const int xEnd = x + xsize;
  while (x < xEnd) {
    const int k = x % Fb::kPerWord;
    const int Cnt = (xEnd - x < Fb::kPerWord - k) ? xEnd - x : Fb::kPerWord - k;
    const int Shift = Fb::kPerWord - k - Cnt;   // pixels right of the chunk in its word
    U32 &w = pLine[x / Fb::kPerWord];
    if (SrcBpp == 4 && !pTrans && !Trans) {
      // Device indices in the frame buffer's own format: the chunk is the word's bits.
      U32 m = Fb::spanMask(k, k + Cnt - 1);
      w = (w & ~m) | ((Reader.take(Cnt) << (4 * Shift)) & m);
    } else {
      U32 Chunk = SrcBpp == 8 ? 0 : Reader.take(Cnt);
      U32 Value = 0, m = 0;
      for (int i = 0; i < Cnt; i++) {
        unsigned v = SrcBpp == 8 ? *p8++ : (Chunk >> ((Cnt - 1 - i) * SrcBpp)) & ((1u << SrcBpp) - 1);
        Value <<= 4;
        m <<= 4;
        if (!(Trans && v == 0)) {
          Value |= _Translate(pTrans, v) & Fb::kMaxIndex;
          m |= Fb::kMaxIndex;
        }
      }
      Value <<= 4 * Shift;
      m <<= 4 * Shift;
      w = (w & ~m) | Value;
    }
    x += Cnt;
  }
}

// 1-bit rows, the glyphs of text: for each word of the line the eight source bits that fall on
// it are gathered with at most two byte reads (none past the row's last pixel) and turned into
// a nibble mask by table. Only set bits are painted.
struct Rows1 {
  U32 *pWord;          // first word of the first row
  int NumWords;
  int Bit0;            // source bit of the first word's first pixel, -7..7
  int LastByte;        // last byte of a row holding pixels
  unsigned FirstMask;  // source-bit masks of the pixels inside the first and the last word
  unsigned LastMask;
  U32 Pattern;         // the foreground index in every nibble

  unsigned Gather(const U8 *pData, int Bit) const {
    if (Bit < 0) {
      return (unsigned)pData[0] >> -Bit;
    }
    const int b = Bit >> 3;
    const int Sh = Bit & 7;
    unsigned v = (unsigned)pData[b] << Sh;
    if (Sh && b < LastByte) {
      v |= (unsigned)pData[b + 1] >> (8 - Sh);
    }
    return v;
  }

  // The set bits of v turn their nibbles of w into Pattern's, or invert them; v is a size_t, so
  // that indexing the table needs no widening.
  template <bool Xor>
  static void Put(U32 &w, size_t v, U32 Pattern) {
    v &= 0xFFu;
    if (v) {   // clear bits leave the word as it is; glyphs have many empty rows
      const U32 m = kNibbleMasks.a[v];
      w ^= Xor ? m : (w ^ Pattern) & m;
    }
  }

  // Rows whose byte lies exactly on one word (monospaced glyphs on a multiple of 8): one read
  // and at most one read-modify-write per row, four rows a turn.
  template <bool Xor>
  static void DrawOnWord(U32 *p, int ysize, int BytesPerLine, const U8 *pData, size_t Mask, U32 Pattern) {
    const ptrdiff_t Stride = BytesPerLine;
    for (; ysize >= 4; ysize -= 4, pData += 4 * Stride, p += 4 * kWordsPerLine) {
      Put<Xor>(p[0], pData[0] & Mask, Pattern);
      Put<Xor>(p[kWordsPerLine], pData[Stride] & Mask, Pattern);
      Put<Xor>(p[2 * kWordsPerLine], pData[2 * Stride] & Mask, Pattern);
      Put<Xor>(p[3 * kWordsPerLine], pData[3 * Stride] & Mask, Pattern);
    }
    for (; ysize > 0; ysize--, pData += Stride, p += kWordsPerLine) Put<Xor>(*p, *pData & Mask, Pattern);
  }

  template <bool Xor>
  void Draw(int ysize, int BytesPerLine, const U8 *pData) const {
    U32 *p = pWord;
    if (NumWords == 1) {
      // A glyph within one word: one gather and one read-modify-write per row.
      const unsigned Mask = FirstMask & LastMask;
      for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine, p += kWordsPerLine) {
        Put<Xor>(*p, Gather(pData, Bit0) & Mask, Pattern);
      }
      return;
    }
    for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine, p += kWordsPerLine) {
      Put<Xor>(p[0], Gather(pData, Bit0) & FirstMask, Pattern);
      int Bit = Bit0 + 8;
      for (int i = 1; i < NumWords - 1; i++, Bit += 8) {
        Put<Xor>(p[i], Gather(pData, Bit), Pattern);
      }
      Put<Xor>(p[NumWords - 1], Gather(pData, Bit) & LastMask, Pattern);
    }
  }
};

// 1-bit rows that do not lie on one word as whole bytes: x is on the panel.
void _DrawRows1(int x, int y0, int xsize, int ysize, int BytesPerLine, const U8 *pData, int Diff, U32 Pattern) {
  const unsigned k = (unsigned)x % Fb::kPerWord;
  const unsigned xLast = (unsigned)(x + xsize - 1);
  Rows1 r;
  r.pWord = _Line(y0) + (unsigned)x / Fb::kPerWord;
  r.NumWords = (int)(xLast / Fb::kPerWord - (unsigned)x / Fb::kPerWord + 1);
  r.Bit0 = Diff - (int)k;
  r.LastByte = (Diff + xsize - 1) >> 3;
  r.FirstMask = 0xFFu >> k;
  r.LastMask = (0xFF00u >> (xLast % Fb::kPerWord + 1)) & 0xFFu;
  r.Pattern = Pattern;
  if (_IsXor()) {
    r.Draw<true>(ysize, BytesPerLine, pData);
  } else {
    r.Draw<false>(ysize, BytesPerLine, pData);
  }
}

}  // namespace

// The glyphs of monospaced fonts (one byte a row on one word) are decided first.
void LCD_Direct::DrawBitmap1(int x, int y0, int xsize, int ysize, int BytesPerLine, const U8 *pData, int Diff,
                             const LCD_PIXELINDEX *pTrans) {
  const U32 Pattern = Fb::replicate(_Translate(pTrans, 1));
  const unsigned k = (unsigned)x % Fb::kPerWord;
  if ((unsigned)Diff != k || k + (unsigned)xsize > Fb::kPerWord) {
    _DrawRows1(x, y0, xsize, ysize, BytesPerLine, pData, Diff, Pattern);
    return;
  }
  U32 *const pWord = _Line(y0) + (unsigned)x / Fb::kPerWord;
  const size_t Mask = (0xFFu >> k) & (0xFF00u >> (k + xsize));
  if (_IsXor()) {
    Rows1::DrawOnWord<true>(pWord, ysize, BytesPerLine, pData, Mask, Pattern);
  } else {
    Rows1::DrawOnWord<false>(pWord, ysize, BytesPerLine, pData, Mask, Pattern);
  }
}

extern "C" {

U32 *frameBuffer16;

/* Pixel access and colours, shared by both paths */

unsigned LCD_L0_Color2Index(LCD_COLOR Color) { return LCD_Color2Index_4(Color); }
LCD_COLOR LCD_L0_Index2Color(int Index) { return LCD_Index2Color_4(Index); }

void LCD_L0_GetRect(LCD_RECT *pRect) {
  pRect->x0 = 0;
  pRect->y0 = 0;
  pRect->x1 = LCD_XSIZE - 1;
  pRect->y1 = LCD_YSIZE - 1;
}

void LCD_L0_SetPixelIndex(int x, int y, int Index) {
  if (frameBuffer16) _SetPixel(x, y, (unsigned)Index);
}

unsigned LCD_L0_GetPixelIndex(int x, int y) {
  if (!frameBuffer16 || !_OnPanel(x, y)) return 0;
  return Fb::get(_Line(y), x);
}

void LCD_L0_XorPixel(int x, int y) {
  if (frameBuffer16) _XorPixel(x, y);
}

/* Lines, fills and bitmaps */

void LCD_L0_DrawHLine(int x0, int y, int x1) {
  if (x0 < 0) x0 = 0;
  if (x1 > LCD_XSIZE - 1) x1 = LCD_XSIZE - 1;
  if (!frameBuffer16 || (unsigned)y >= LCD_YSIZE || x1 < x0) return;
  if (_IsXor()) {
    Fb::xorRun(_Line(y), x0, x1);
  } else {
    Fb::fillRun(_Line(y), x0, x1, _Fg());
  }
}

void LCD_L0_DrawVLine(int x, int y0, int y1) {
  if (y0 < 0) y0 = 0;
  if (y1 > LCD_YSIZE - 1) y1 = LCD_YSIZE - 1;
  if (!frameBuffer16 || (unsigned)x >= LCD_XSIZE || y1 < y0) return;
  if (_IsXor()) {
    Fb::xorColumn(_Line(y0), x, y1 - y0 + 1, kWordsPerLine);
  } else {
    Fb::fillColumn(_Line(y0), x, y1 - y0 + 1, kWordsPerLine, _Fg());
  }
}

void LCD_L0_FillRect(int x0, int y0, int x1, int y1) {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > LCD_XSIZE - 1) x1 = LCD_XSIZE - 1;
  if (y1 > LCD_YSIZE - 1) y1 = LCD_YSIZE - 1;
  if (!frameBuffer16 || x1 < x0 || y1 < y0) return;
  if (x0 == 0 && x1 == LCD_XSIZE - 1) {
    // Full lines are one contiguous block of words.
    U32 *p = _Line(y0);
    const int NumWords = (y1 - y0 + 1) * kWordsPerLine;
    if (_IsXor()) {
      for (int i = 0; i < NumWords; i++) p[i] ^= ~0u;
    } else {
      GUI_Kernel::fillWords(p, NumWords, Fb::replicate(_Fg()));
    }
    return;
  }
  for (int y = y0; y <= y1; y++) LCD_L0_DrawHLine(x0, y, x1);
}

void LCD_L0_DrawBitmap(int x0, int y0, int xsize, int ysize, int BitsPerPixel, int BytesPerLine,
                       const U8 *pData, int Diff, const LCD_PIXELINDEX *pTrans) {
  const int x = x0 + Diff;
  if (x < 0 || x + xsize > LCD_XSIZE || y0 < 0 || y0 + ysize > LCD_YSIZE) {
    // Partly off the panel: the pixel path ignores what lies outside.
    _Ref_DrawBitmap(x0, y0, xsize, ysize, BitsPerPixel, BytesPerLine, pData, Diff, pTrans);
    return;
  }
  if (!frameBuffer16 || xsize <= 0) return;
  if (BitsPerPixel == 1) {
    LCD_Direct::DrawBitmap1(x, y0, xsize, ysize, BytesPerLine, pData, Diff, pTrans);
    return;
  }
  switch (BitsPerPixel) {
    case 2: {
      const Pairs2 Pairs(pTrans);
      U32 *pLine = _Line(y0);   // kept here: for all the compiler knows, the calls change frameBuffer16
      for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine, pLine += kWordsPerLine) {
        _DrawBitmapLine2(pLine, x, xsize, pData, Diff, pTrans, Pairs);
      }
      break;
    }
    case 4:
      // The line pointer is kept here as in the 2-bit loop.
      for (U32 *pLine = _Line(y0), *pEnd = pLine + ysize * kWordsPerLine; pLine < pEnd;
           pLine += kWordsPerLine, pData += BytesPerLine) {
        _DrawBitmapLineFast<4>(pLine, x, xsize, pData, Diff, pTrans);
      }
      break;
    case 8:
      if (pTrans) {
        _DrawBitmap8Translated(x0, y0, xsize, ysize, BitsPerPixel, BytesPerLine, pData, Diff, pTrans);
        return;
      }
      for (int Row = 0; Row < ysize; Row++, pData += BytesPerLine) {
        _DrawBitmapLine8<false>(_Line(y0 + Row), x, xsize, pData + Diff, nullptr);
      }
      break;
    default: break;
  }
}

/* Origin, look-up table, panel power and start-up */

void LCD_L0_SetOrg(int x, int y) {
  OrgX = x;
  OrgY = y;
}

void LCD_L0_SetLUTEntry(U8, LCD_COLOR) {}   // grey levels come from the controller's dithering

void LCD_L0_On(void) {
  Delay(100);
  rPDATC = rPDATC & ~kPanelPower;
  Delay(100);
}

void LCD_L0_Off(void) {
  Delay(100);
  rPDATC = rPDATC | kPanelPower;
  Delay(100);
}

void LCD_Init_Controler(void) {
  if (!frameBuffer16) {
    frameBuffer16 = (U32 *)Board_malloc(kFrameBytes);
    if (!frameBuffer16) {
      return;   // the controller stays unprogrammed: nothing to scan
    }
  }
  GUI_Kernel::fillWords(frameBuffer16, LCD_YSIZE * kWordsPerLine, 0);
  rDITHMODE = 0x12210;
  rDP1_2 = 0xA5A5;
  rDP4_7 = 0xBA5DA65;
  rDP3_5 = 0xA5A5F;
  rDP2_3 = 0xD6B;
  rDP5_7 = 0xEB7B5ED;
  rDP3_4 = 0x7DBE;
  rDP4_5 = 0x7EBDF;
  rDP6_7 = 0x7FDFBFE;
  const U32 Addr = BUS_ADDR(frameBuffer16);
  rLCDCON1 = kLcdCon1;
  rLCDCON2 = LINEBLANK << 21 | HOZVAL << 10 | LINEVAL;
  rLCDSADDR1 = kModeSel16Grey | Addr >> 1;
  rLCDSADDR2 = MVAL << 21 | (((Addr + kFrameBytes) >> 1) & 0x1FFFFF);
  rLCDSADDR3 = kPageWidthHalfWords;
  rLCDCON1 = kLcdCon1 | kEnvid;
}

void LCD_L0_ReInit(void) { LCD_Init_Controler(); }

int LCD_L0_Init(void) {
  LCD_L0_ReInit();
  if (!frameBuffer16) {
    return LCD_ERR_MEMORY;   // no frame buffer: nothing is drawn and the panel stays off
  }
  LCD_L0_Off();
  return 0;
}

int LCD_L0_CheckInit(void) { return 0; }

const tLCDDEV_APIList LCD_L0_APIList = {
    LCD_L0_Color2Index, LCD_L0_DrawBitmap,   LCD_L0_DrawHLine, LCD_L0_DrawVLine,
    LCD_L0_FillRect,    LCD_L0_GetPixelIndex, LCD_L0_GetRect,  LCD_L0_Index2Color,
    LCD_L0_SetPixelIndex, LCD_L0_XorPixel,   NULL,             NULL,
};

const tLCDDEV_APIList LCD_L0_RefAPIList = {
    LCD_L0_Color2Index,   _Ref_DrawBitmap,      _Ref_DrawHLine, _Ref_DrawVLine,
    _Ref_FillRect,        LCD_L0_GetPixelIndex, LCD_L0_GetRect, LCD_L0_Index2Color,
    LCD_L0_SetPixelIndex, LCD_L0_XorPixel,      NULL,           NULL,
};

}
