// The BMP reader on any bytes: no sanitizer report, a bad file draws nothing, the size queries
// agree with drawing, and the short form reads exactly what the file's size field promises.
#include "FuzzCommon.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size > 1 << 20) return 0;
  fuzz::StartInput();
  const U32 NumBytes = (U32)Size;
  const int r = GUI_BMP_DrawEx(Data, NumBytes, 0, 0);
  const int w = GUI_BMP_GetXSizeEx(Data, NumBytes), h = GUI_BMP_GetYSizeEx(Data, NumBytes);
  fuzz::Check(r >= 0 && r <= GUI_BMP_ERR_DATA, "error code in range");
  fuzz::Check((r == 0) == (w > 0 && h > 0), "size queries agree with drawing");
  if (r != 0) {
    fuzz::Check(fuzz::ScreenIsBlank(), "a bad file draws nothing");
    return 0;
  }
  // Again, partly off the screen on every side, and in a narrow band.
  GUI_BMP_DrawEx(Data, NumBytes, -w / 2, -h / 2);
  GUI_BMP_DrawEx(Data, NumBytes, LCD_XSIZE - w / 2, LCD_YSIZE - h / 2);
  const LCD_RECT Band = {10, 100, 200, 103};
  LCD_SetClipRectEx(&Band);
  GUI_BMP_DrawEx(Data, NumBytes, 5, 90);
  LCD_SetClipRectMax();
  if (Size >= 6) {
    // The short form may read as much as the size field says: give it exactly that much.
    const U32 FileSize = Data[2] | (U32)Data[3] << 8 | (U32)Data[4] << 16 | (U32)Data[5] << 24;
    if (FileSize <= NumBytes && FileSize >= 6) {
      std::vector<U8> Exact(Data, Data + FileSize);
      fuzz::Check(GUI_BMP_Draw(Exact.data(), 0, 0) == GUI_BMP_DrawEx(Exact.data(), FileSize, 0, 0),
                  "short form reads the length from the file");
    }
  }
  return 0;
}
