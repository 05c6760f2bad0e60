// The RLE decoders on any command stream. Input: x size, y size, magnification, draw mode,
// position (two signed bytes), palette choice, band height, then the stream.
//
// A stream has no length of its own: decoding ends when the bitmap is complete or at an empty
// literal group. The stream is therefore followed by zeros, enough to finish any literal group
// it breaks off in and then to end it; a read past those is a fault.
#pragma once

#include "FuzzCommon.h"

#include <vector>

namespace fuzz {

constexpr size_t kRleHeader = 8;
constexpr size_t kRlePad = 255 + 2;

inline int RunRle(tfDrawSpecialBitmap *pfDraw, bool HasCache, const uint8_t *Data, size_t Size) {
  if (Size < kRleHeader || Size > 1 << 16) return 0;
  const int XSize = Data[0] % 80, YSize = Data[1] % 80;   // 0 included: such streams must end too
  const int xMag = 1 + (Data[2] & 3), yMag = 1 + ((Data[2] >> 2) & 3);
  const int Mode = Data[3] & (LCD_DRAWMODE_XOR | LCD_DRAWMODE_TRANS | LCD_DRAWMODE_REV);
  const int x0 = (int8_t)Data[4] * 3, y0 = (int8_t)Data[5] * 2;
  static const LCD_COLOR Colors[16] = {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555,
                                       0x666666, 0x777777, 0x888888, 0x999999, 0xAAAAAA, 0xBBBBBB,
                                       0xCCCCCC, 0xDDDDDD, 0xEEEEEE, 0xFFFFFF};
  static const LCD_LOGPALETTE Pal = {16, 0, Colors}, Pal1 = {1, 0, Colors};
  const LCD_LOGPALETTE *pPal = (Data[6] & 3) == 1 ? &Pal : (Data[6] & 3) == 2 ? &Pal1 : NULL;
  const int BandHeight = 1 + Data[7] % 32;
  std::vector<U8> Stream(Data + kRleHeader, Data + Size);
  Stream.resize(Stream.size() + kRlePad, 0);

  // Another stream first, so that nothing of an earlier input at this address is resumed.
  static const U8 Other[] = {1, 0};
  StartInput();
  pfDraw(0, 0, 1, 1, Other, NULL, 1, 1);
  GUI_SetDrawMode(Mode);
  pfDraw(x0, y0, XSize, YSize, Stream.data(), pPal, xMag, yMag);
  GUI_SetDrawMode(0);
  if (!HasCache || xMag != 1 || yMag != 1) return 0;
  // Band by band from the top, as the window manager paints: the same pixels as one draw.
  const std::vector<U32> Whole(frameBuffer16, frameBuffer16 + kFrameWords);
  StartInput();
  GUI_SetDrawMode(Mode);
  for (int y = 0; y < LCD_YSIZE; y += BandHeight) {
    const LCD_RECT Band = {0, (I16)y, LCD_XSIZE - 1, (I16)(y + BandHeight - 1)};
    LCD_SetClipRectEx(&Band);
    pfDraw(x0, y0, XSize, YSize, Stream.data(), pPal, 1, 1);
  }
  GUI_SetDrawMode(0);
  LCD_SetClipRectMax();
  Check(std::memcmp(Whole.data(), frameBuffer16, sizeof(U32) * kFrameWords) == 0, "bands equal one draw");
  return 0;
}

}  // namespace fuzz
