// The RLE8 decoder, with its resume cache checked against one whole draw.
#include "FuzzRle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return fuzz::RunRle(LCD_DrawBitmap_RLE8, true, Data, Size);
}
