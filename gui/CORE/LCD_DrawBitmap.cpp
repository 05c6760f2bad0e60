// Bitmaps through the clipped layer: palette translation, clipping that keeps the source
// byte-aligned, and magnification as one filled block per source pixel.
#include "GUI_Protected.h"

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
  const LCD_RECT &Clip = GUI_Context.ClipRect;
  const int x1 = x0 + xsize - 1;
  const int y1 = y0 + ysize - 1;
  if (Clip.y0 > y0) {
    int Diff = Clip.y0 - y0;
    y0 = Clip.y0;
    pPixel += Diff * BytesPerLine;
    ysize -= Diff;
  }
  if (Clip.y1 < y1) {
    ysize -= y1 - Clip.y1;
  }
  if (ysize <= 0) {
    return;
  }
  if (Clip.x1 < x1) {
    xsize -= x1 - Clip.x1;
  }
  int Diff = 0;
  if (Clip.x0 > x0) {
    Diff = Clip.x0 - x0;
    xsize -= Diff;
    // Move x0 to the first visible pixel's byte; the device skips the rest as Diff.
    switch (BitsPerPixel) {
      case 1: pPixel += Diff >> 3; x0 += Diff & ~7; Diff &= 7; break;
      case 2: pPixel += Diff >> 2; x0 += Diff & ~3; Diff &= 3; break;
      case 4: pPixel += Diff >> 1; x0 += Diff & ~1; Diff &= 1; break;
      case 8: pPixel += Diff; x0 += Diff; Diff = 0; break;
      case 16: pPixel += 2 * Diff; x0 += Diff; Diff = 0; break;
      default: break;
    }
  }
  if (xsize <= 0) {
    return;
  }
  GUI_Context.pDeviceAPI->pfDrawBitmap(x0, y0, xsize, ysize, BitsPerPixel, BytesPerLine, pPixel, Diff, pTrans);
}

}
