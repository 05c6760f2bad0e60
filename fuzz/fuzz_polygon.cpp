// Fuzz target of the polygon filler and the wide lines built on it. Input layout:
//   byte 0      flags: bit 0 clip rectangle, bit 1 offsets scaled by 32768, bit 2 wide line
//   bytes 1-4   clip rectangle corners (x0, y0, x1, y1; x times 2)
//   bytes 5-8   x and y offset, signed 16-bit little-endian
//   byte 9      pen size of the wide line, byte 10 its pen shape
//   then        points as signed 16-bit little-endian x, y pairs (at most 64)
// Besides memory and undefined-behaviour errors it checks the filler's invariant: in XOR mode
// the polygon and the same polygon from another start, in the other direction, cancel exactly,
// and so do the polygon and the polygon with every vertex doubled.
// A longer run than the test command's: scripts/fuzz polygon 3600
#include "FuzzCommon.h"

namespace {

constexpr int kMaxPoints = 64;

int16_t _I16(const uint8_t *p) { return (int16_t)(uint16_t)(p[0] | p[1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < 11) return 0;
  uint8_t Flags = Data[0];
  int xOff = _I16(Data + 5), yOff = _I16(Data + 7);
  if (Flags & 2) {
    xOff *= 32768;
    yOff *= 32768;
  }
  GUI_POINT aPoint[kMaxPoints], aOther[kMaxPoints];
  int n = (int)((Size - 11) / 4);
  if (n > kMaxPoints) n = kMaxPoints;
  for (int i = 0; i < n; i++) {
    aPoint[i].x = _I16(Data + 11 + 4 * i);
    aPoint[i].y = _I16(Data + 13 + 4 * i);
  }
  fuzz::StartInput();   // white on black, normal mode, a clear screen
  if (Flags & 1) {
    GUI_RECT r = {(I16)(Data[1] * 2), Data[2], (I16)(Data[3] * 2), Data[4]};
    LCD_SetClipRectEx(&r);
  }
  GUI_SetDrawMode(GUI_DRAWMODE_XOR);
  if (Flags & 4) {
    // A wide line between the first two points, then the same line the other way round.
    GUI_SetPenSize(Data[9]);
    GUI_SetPenShape(Data[10] % 3);
    if (n >= 2) {
      GUI_DrawLine(aPoint[0].x + xOff, aPoint[0].y + yOff, aPoint[1].x + xOff, aPoint[1].y + yOff);
      GUI_DrawLine(aPoint[1].x + xOff, aPoint[1].y + yOff, aPoint[0].x + xOff, aPoint[0].y + yOff);
    }
    GUI_SetPenSize(1);
  } else {
    GUI_FillPolygon(aPoint, n, xOff, yOff);
    int Start = n ? Data[9] % n : 0;
    for (int i = 0; i < n; i++) aOther[i] = aPoint[(Start + n - i) % n];
    GUI_FillPolygon(aOther, n, xOff, yOff);
    // Every vertex twice: the same shape, taken by the filler's other way for long lists.
    if (n <= kMaxPoints / 2) {
      GUI_POINT aDoubled[kMaxPoints];
      for (int i = 0; i < n; i++) aDoubled[2 * i] = aDoubled[2 * i + 1] = aPoint[i];
      GUI_FillPolygon(aPoint, n, xOff, yOff);
      GUI_FillPolygon(aDoubled, 2 * n, xOff, yOff);
    }
  }
  GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
  LCD_SetClipRectMax();
  fuzz::Check(fuzz::ScreenIsBlank(), "the two fills cancel in XOR");
  return 0;
}
