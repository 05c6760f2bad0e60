// Bitmaps laid out as a stream in memory: a 16-byte header, NumColors palette entries, then the
// pixel rows.
#include "GUI_Protected.h"

#include <stdint.h>
#include <string.h>

static_assert(sizeof(GUI_BITMAP_STREAM) == 16, "the stream header is 16 bytes");

extern "C" {

void GUI_DrawStreamedBitmap(const void *p, int x, int y) {
  // The palette entries are read in place as 32-bit words, so the stream must be word-aligned.
  if (!p || ((uintptr_t)p & 3) != 0) return;
  GUI_BITMAP_STREAM Header;
  memcpy(&Header, p, sizeof Header);
  const int Bpp = Header.BitsPerPixel;
  // A header that does not describe drawable rows is not drawn: the depth must be one the
  // driver knows, the palette at most 256 entries, each row long enough for its pixels.
  if ((Bpp != 1 && Bpp != 2 && Bpp != 4 && Bpp != 8) || Header.NumColors > 256 ||
      Header.BytesPerLine < (Header.XSize * Bpp + 7) / 8) {
    return;
  }
  const U8 *pStream = (const U8 *)p;
  GUI_LOGPALETTE Pal;
  Pal.NumEntries = Header.NumColors;
  Pal.HasTrans = Header.HasTrans ? 1 : 0;
  Pal.pPalEntries = (const LCD_COLOR *)(const void *)(pStream + sizeof Header);
  GUI_BITMAP Bitmap;
  Bitmap.XSize = Header.XSize;
  Bitmap.YSize = Header.YSize;
  Bitmap.BytesPerLine = Header.BytesPerLine;
  Bitmap.BitsPerPixel = Header.BitsPerPixel;
  Bitmap.pData = pStream + sizeof Header + 4 * Header.NumColors;
  // No colours means device indices: a palette of 0 entries would leave the conversion table
  // of whatever was drawn before in force.
  Bitmap.pPal = Header.NumColors ? &Pal : NULL;
  Bitmap.pfDraw = NULL;
  GUI_DrawBitmap(&Bitmap, x, y);
}

}
