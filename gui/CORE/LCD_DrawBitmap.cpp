// Bitmaps through the clipped layer: palette translation, clipping that keeps the source
// byte-aligned, and magnification as one filled block per source pixel.
#include "GUI_Protected.h"
#include "LCD_Direct.h"

static LCD_PIXELINDEX ConvTable[256];

extern "C" {

const LCD_PIXELINDEX *LCD_GetpPalConvTableUncached(const LCD_LOGPALETTE *pLogPal) {
  if (pLogPal->NumEntries > 256) {
    return NULL;
  }
  for (int i = 0; i < pLogPal->NumEntries; i++) {
    ConvTable[i] = (LCD_PIXELINDEX)LCD_Color2Index(pLogPal->pPalEntries[i]);
  }
  return ConvTable;
}

const LCD_PIXELINDEX *LCD_GetpPalConvTable(const LCD_LOGPALETTE *pLogPal) {
  return LCD_GetpPalConvTableUncached(pLogPal);
}

static void _DrawBitmapMag(int x0, int y0, int xsize, int ysize, int xMul, int yMul, int BitsPerPixel,
                           int BytesPerLine, const U8 *pPixel, const LCD_PIXELINDEX *pTrans) {
  const LCD_RECT &Clip = GUI_Context.ClipRect;
  const bool Trans = (GUI_Context.DrawMode & LCD_DRAWMODE_TRANS) != 0;
  const unsigned Mask = (1u << BitsPerPixel) - 1;
  for (int Row = 0; Row < ysize; Row++, pPixel += BytesPerLine) {
    int y = y0 + Row * yMul;
    if (y + yMul - 1 < Clip.y0 || y > Clip.y1) {
      continue;
    }
    const U8 *p = pPixel;
    unsigned Byte = 0;
    int BitsLeft = 0;
    int x = x0;
    for (int Col = 0; Col < xsize; Col++, x += xMul) {
      if (BitsLeft == 0) {
        Byte = *p++;
        BitsLeft = 8;
      }
      unsigned Value = (Byte >> (8 - BitsPerPixel)) & Mask;
      Byte = (Byte << BitsPerPixel) & 0xFF;
      BitsLeft -= BitsPerPixel;
      if (Trans && Value == 0) {
        continue;
      }
      // Restored after every block: for 1-bit data pTrans is the colour pair itself.
      U8 PrevIndex = GUI_Context.LCD.aColorIndex8[1];
      GUI_Context.LCD.aColorIndex8[1] = pTrans ? pTrans[Value] : (U8)Value;
      LCD_FillRect(x, y, x + xMul - 1, y + yMul - 1);
      GUI_Context.LCD.aColorIndex8[1] = PrevIndex;
    }
  }
}

// What is left of an unmagnified bitmap after clipping: the device skips Diff pixels of each row,
// so that the source stays on a byte.
struct BitmapPart {
  int x0, y0, xsize, ysize;
  const U8 *pPixel;
  int Diff;
};

// Clips r to the context's clip rectangle; false if nothing is left.
inline bool _ClipBitmap(BitmapPart &r, int BitsPerPixel, int BytesPerLine) {
  const LCD_RECT &Clip = GUI_Context.ClipRect;
  const int x1 = r.x0 + r.xsize - 1;
  const int y1 = r.y0 + r.ysize - 1;
  if (Clip.y0 > r.y0) {
    int Rows = Clip.y0 - r.y0;
    r.y0 = Clip.y0;
    r.pPixel += Rows * BytesPerLine;
    r.ysize -= Rows;
  }
  if (Clip.y1 < y1) {
    r.ysize -= y1 - Clip.y1;
  }
  if (r.ysize <= 0) {
    return false;
  }
  if (Clip.x1 < x1) {
    r.xsize -= x1 - Clip.x1;
  }
  r.Diff = 0;
  if (Clip.x0 > r.x0) {
    int Diff = Clip.x0 - r.x0;
    r.xsize -= Diff;
    // Move x0 to the first visible pixel's byte; the device skips the rest as Diff.
    switch (BitsPerPixel) {
      case 1: r.pPixel += Diff >> 3; r.x0 += Diff & ~7; Diff &= 7; break;
      case 2: r.pPixel += Diff >> 2; r.x0 += Diff & ~3; Diff &= 3; break;
      case 4: r.pPixel += Diff >> 1; r.x0 += Diff & ~1; Diff &= 1; break;
      case 8: r.pPixel += Diff; r.x0 += Diff; Diff = 0; break;
      case 16: r.pPixel += 2 * Diff; r.x0 += Diff; Diff = 0; break;
      default: break;
    }
    r.Diff = Diff;
  }
  return r.xsize > 0;
}

void LCD_DrawBitmap(int x0, int y0, int xsize, int ysize, int xMul, int yMul, int BitsPerPixel,
                    int BytesPerLine, const U8 *pPixel, const LCD_LOGPALETTE *pLogPal) {
  const LCD_PIXELINDEX *pTrans;
  if (pLogPal && pLogPal->pPalEntries) {
    pTrans = LCD_GetpPalConvTable(pLogPal);
    if (!pTrans) {
      return;
    }
  } else {
    pTrans = BitsPerPixel == 1 ? GUI_Context.LCD.aColorIndex8 : NULL;
  }
  if (xMul != 1 || yMul != 1) {
    if (BitsPerPixel == 1 || BitsPerPixel == 2 || BitsPerPixel == 4 || BitsPerPixel == 8) {
      _DrawBitmapMag(x0, y0, xsize, ysize, xMul, yMul, BitsPerPixel, BytesPerLine, pPixel, pTrans);
    }
    return;
  }
  BitmapPart r{x0, y0, xsize, ysize, pPixel, 0};
  if (_ClipBitmap(r, BitsPerPixel, BytesPerLine)) {
    GUI_Context.pDeviceAPI->pfDrawBitmap(r.x0, r.y0, r.xsize, r.ysize, BitsPerPixel, BytesPerLine, r.pPixel, r.Diff,
                                         pTrans);
  }
}

void LCD__DrawGlyph(const GUI_FONT *pFont, int x0, int y0, int xsize, int BytesPerLine, const U8 *pPixel) {
  if (pFont->XMag != 1 || pFont->YMag != 1) {
    LCD_DrawBitmap(x0, y0, xsize, pFont->YSize, pFont->XMag, pFont->YMag, 1, BytesPerLine, pPixel, NULL);
    return;
  }
  BitmapPart r{x0, y0, xsize, pFont->YSize, pPixel, 0};
  if (!_ClipBitmap(r, 1, BytesPerLine)) {
    return;
  }
  const LCD_PIXELINDEX *pTrans = GUI_Context.LCD.aColorIndex8;
  if (LCD_Direct::IsDisplay()) {   // the clip rectangle lies on the panel
    LCD_Direct::DrawBitmap1(r.x0 + r.Diff, r.y0, r.xsize, r.ysize, BytesPerLine, r.pPixel, r.Diff, pTrans);
  } else {
    GUI_Context.pDeviceAPI->pfDrawBitmap(r.x0, r.y0, r.xsize, r.ysize, 1, BytesPerLine, r.pPixel, r.Diff, pTrans);
  }
}

}
