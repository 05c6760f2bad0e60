// The RLE4 decoder.
#include "FuzzRle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  // RunRle's result goes to libFuzzer unchanged, so it must be 0 or -1.
  return fuzz::RunRle(LCD_DrawBitmap_RLE4, false, Data, Size);
}
