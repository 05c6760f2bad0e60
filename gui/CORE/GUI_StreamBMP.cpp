// The display, or an area of it, written out as a BMP file one byte at a time. Pixels are read
// straight from the display driver: the clip rectangle and any selected memory device do not
// matter.
#include "GUI_Protected.h"

namespace {

constexpr U32 kFileHeaderBytes = 14;
constexpr U32 kInfoHeaderBytes = 40;

struct Writer {
  GUI_CALLBACK_VOID_U8_P *pfStream;
  void *p;
  void U8_(U8 v) const { pfStream(v, p); }
  void U16_(U32 v) const {
    U8_((U8)v);
    U8_((U8)(v >> 8));
  }
  void U32_(U32 v) const {
    U16_(v & 0xFFFF);
    U16_(v >> 16);
  }
};

}  // namespace

extern "C" {

void GUI_StreamBMP(const GUI_RECT *pRect, GUI_CALLBACK_VOID_U8_P *pfStream, void *p) {
  if (!pfStream) return;
  GUI_RECT Display, r;
  LCD_L0_GetRect(&Display);
  // Only the display can be read: the area is clipped to it, and an empty area writes nothing
  // (a BMP file of no pixels is one that many readers refuse).
  if (!GUI__IntersectRects(&r, pRect ? pRect : &Display, &Display)) return;
  const int Bpp = LCD_GetBitsPerPixel();
  const U32 xSize = (U32)(r.x1 - r.x0 + 1), ySize = (U32)(r.y1 - r.y0 + 1);
  const U32 NumColors = Bpp <= 8 ? 1u << Bpp : 0;
  const U32 BytesPerLine = (xSize * (U32)Bpp + 31) / 32 * 4;
  const U32 Offset = kFileHeaderBytes + kInfoHeaderBytes + 4 * NumColors;
  const Writer w = {pfStream, p};
  w.U8_('B');
  w.U8_('M');
  w.U32_(Offset + BytesPerLine * ySize);
  w.U32_(0);
  w.U32_(Offset);
  w.U32_(kInfoHeaderBytes);
  w.U32_(xSize);
  w.U32_(ySize);   // positive: rows bottom-up
  w.U16_(1);
  w.U16_((U32)Bpp);
  for (int i = 0; i < 6; i++) w.U32_(0);   // BI_RGB, image size, resolutions, colour counts
  for (U32 i = 0; i < NumColors; i++) {
    const LCD_COLOR c = GUI_Index2Color((int)i);
    w.U8_((U8)(c >> 16));   // blue, green, red, 0
    w.U8_((U8)(c >> 8));
    w.U8_((U8)c);
    w.U8_(0);
  }
  for (int y = r.y1; y >= r.y0; y--) {
    U32 Acc = 0;
    int Bits = 0;
    U32 NumBytes = 0;
    for (int x = r.x0; x <= r.x1; x++) {
      Acc = (Acc << Bpp) | LCD_L0_GetPixelIndex(x, y);
      Bits += Bpp;
      if (Bits >= 8) {
        Bits -= 8;
        w.U8_((U8)(Acc >> Bits));
        NumBytes++;
      }
    }
    if (Bits) {
      w.U8_((U8)(Acc << (8 - Bits)));
      NumBytes++;
    }
    for (; NumBytes < BytesPerLine; NumBytes++) w.U8_(0);
  }
}

}
