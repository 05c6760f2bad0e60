// Streamed bitmaps on any header and rows. The stream carries no length: the rows it describes
// are given in full (zeros after the input), and only they; a header that does not describe
// drawable rows must draw nothing.
#include "FuzzCommon.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < sizeof(GUI_BITMAP_STREAM) || Size > 1 << 20) return 0;
  GUI_BITMAP_STREAM h;
  std::memcpy(&h, Data, sizeof h);
  const int Bpp = h.BitsPerPixel;
  const bool Drawable = (Bpp == 1 || Bpp == 2 || Bpp == 4 || Bpp == 8) && h.NumColors <= 256 &&
                        h.BytesPerLine >= (h.XSize * Bpp + 7) / 8;
  const size_t Need = sizeof h + (Drawable ? 4u * h.NumColors + (size_t)h.BytesPerLine * h.YSize : 0);
  if (Need > 1 << 22) return 0;
  // Exactly as long as the header makes it (zeros after the input), so that a read past the
  // rows is a sanitizer report; word-aligned, as streams must be.
  std::vector<U8> Exact(Need);
  std::memcpy(Exact.data(), Data, Size < Need ? Size : Need);
  U8 *p = Exact.data();
  if (((uintptr_t)p & 3) != 0) return 0;   // vector storage is aligned in practice
  fuzz::StartInput();
  GUI_DrawStreamedBitmap(p, 0, 0);
  if (!Drawable) {
    fuzz::Check(fuzz::ScreenIsBlank(), "an undrawable header draws nothing");
    return 0;
  }
  GUI_DrawStreamedBitmap(p, -(int)(Data[0] % 64), -(int)(Data[1] % 64));
  GUI_DrawStreamedBitmap(p, LCD_XSIZE - 7, LCD_YSIZE - 3);
  return 0;
}
