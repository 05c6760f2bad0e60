// Decoders of the two run-length formats. A stream is a sequence of commands: (n >= 1, v) is a
// run of n pixels of value v, (0, n) is followed by n literal pixels (RLE8 one byte each, RLE4
// two per byte, high nibble first). Pixels run left to right and wrap to the next row after
// xsize pixels; runs and literal groups may continue across row ends.
#include "GUI_Protected.h"

namespace {

// Where the last run command of the last RLE8 stream began, so that a bitmap drawn band by
// band, top to bottom, is not decoded from its start for every band.
struct {
  I32 x, y;
  const U8 *pPixel;
  const U8 *pPixelStart;
} Cache;

enum class Format { RLE4, RLE8 };

template <Format F>
void _Draw(int x0, int y0, int xsize, int ysize, const U8 *pPixel, const LCD_LOGPALETTE *pLogPal,
           int xMag, int yMag) {
  constexpr bool Is8 = F == Format::RLE8;
  // Without a row to fill or with a degenerate factor no command could ever complete the bitmap.
  if (!pPixel || xsize <= 0 || ysize <= 0 || xMag <= 0 || yMag <= 0) return;
  const LCD_PIXELINDEX *pTrans = NULL;
  if (pLogPal && pLogPal->pPalEntries && pLogPal->NumEntries > 0) {
    pTrans = LCD_GetpPalConvTable(pLogPal);
    if (!pTrans) return;
  }
  const LCD_COLORINDEX_UNION Saved = GUI_Context.LCD;
  const LCD_RECT &Clip = GUI_Context.ClipRect;
  const bool Unmagnified = xMag == 1 && yMag == 1;
  const bool Trans = (GUI_Context.DrawMode & LCD_DRAWMODE_TRANS) != 0;
  int NumRows = ysize;
  if (yMag == 1 && Clip.y1 - y0 + 1 < NumRows) {
    NumRows = Clip.y1 - y0 + 1;   // nothing below the clip rectangle needs decoding
  }
  int x = 0, Row = 0;
  const U8 *p = pPixel;
  if (Is8 && Unmagnified) {
    if (Cache.pPixelStart == pPixel && Cache.y < Clip.y0 - y0) {
      x = Cache.x;
      Row = Cache.y;
      p = Cache.pPixel;
    }
    Cache.x = 0;
    Cache.y = 0;
    Cache.pPixel = pPixel;
    Cache.pPixelStart = pPixel;
  }
  // Advances the position by one pixel; false once the last row is complete.
  auto Step = [&]() {
    if (++x == xsize) {
      x = 0;
      Row++;
    }
    return Row < NumRows;
  };
  auto DrawPixel = [&](unsigned Index) {
    const int xPos = x0 + x * xMag, yPos = y0 + Row * yMag;
    if (!Unmagnified) {
      LCD_SetColorIndex((int)Index);
      LCD_FillRect(xPos, yPos, xPos + xMag - 1, yPos + yMag - 1);
    } else {
      LCD_SetPixelIndex(xPos, yPos, (int)Index);
    }
  };
  while (Row < NumRows) {
    const U8 *pCommand = p;
    int n = *p++;
    if (n) {
      const unsigned v = *p++;
      if (Is8 && Unmagnified) {
        Cache.x = x;
        Cache.y = Row;
        Cache.pPixel = pCommand;
      }
      const unsigned Index = pTrans ? pTrans[v] : v;
      if (Is8) {
        GUI_Context.LCD.aColorIndex8[1] = (U8)Index;
      } else {
        LCD_SetColorIndex((int)Index);
      }
      while (n && Row < NumRows) {
        const int End = x + n < xsize ? x + n : xsize;
        if (!(Trans && v == 0)) {
          if (Unmagnified) {
            LCD_DrawHLine(x0 + x, y0 + Row, x0 + End - 1);
          } else {
            const int y = y0 + Row * yMag;
            LCD_FillRect(x0 + x * xMag, y, x0 + End * xMag - 1, y + yMag - 1);
          }
        }
        n -= End - x;
        x = End;
        if (x == xsize) {
          x = 0;
          Row++;
        }
      }
    } else {
      n = *p++;
      if (n == 0) {
        break;   // an empty literal group advances nothing: the stream cannot go on
      }
      for (int i = 0; i < n; i++) {
        const unsigned v = Is8 ? p[i] : (i & 1) ? p[i >> 1] & 15 : p[i >> 1] >> 4;
        if (!(Trans && v == 0)) {
          DrawPixel(pTrans ? pTrans[v] : v);
        }
        if (!Step()) break;
      }
      p += Is8 ? n : (n + 1) / 2;
    }
  }
  GUI_Context.LCD = Saved;
}

}  // namespace

extern "C" {

void LCD_DrawBitmap_RLE4(int x0, int y0, int xsize, int ysize, const U8 *pPixel,
                         const LCD_LOGPALETTE *pLogPal, int xMag, int yMag) {
  _Draw<Format::RLE4>(x0, y0, xsize, ysize, pPixel, pLogPal, xMag, yMag);
}

void LCD_DrawBitmap_RLE8(int x0, int y0, int xsize, int ysize, const U8 *pPixel,
                         const LCD_LOGPALETTE *pLogPal, int xMag, int yMag) {
  _Draw<Format::RLE8>(x0, y0, xsize, ysize, pPixel, pLogPal, xMag, yMag);
}

}
