// Fuzz target of the anti-aliased shapes. Input layout:
//   byte 0      shape: 0 line, 1 arc, 2 filled circle, 3 filled polygon, 4 polygon outline
//   byte 1      factor (taken as 1 + byte % 15)
//   byte 2      flags: bit 0 hi-res coordinates, bit 1 clip rectangle, bit 2 round pen
//   byte 3      pen size
//   bytes 4-7   clip rectangle corners (x0, y0, x1, y1; x times 2)
//   then        signed 16-bit little-endian values (at most 24): coordinates, radii, angles,
//               points as x, y pairs
// Besides memory and undefined-behaviour errors it checks that nothing is drawn outside the
// shape's bounding box (in pixels, with the pen around it), that normal drawing is back after
// the shape, and that the caller's points are given back unchanged.
// A longer run than the test command's: scripts/fuzz antialias 3600
#include "FuzzCommon.h"

#include <algorithm>

namespace {

constexpr int kMaxValues = 24;

int16_t _I16(const uint8_t *p) { return (int16_t)(uint16_t)(p[0] | p[1] << 8); }

// Pixels x0..x1, y0..y1 where the shape may draw.
struct Box {
  long long x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

long long _FloorDiv(long long v, int F) { return v >= 0 ? v / F : -((-v + F - 1) / F); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < 8) return 0;
  const int Shape = Data[0] % 5;
  const int F = 1 + Data[1] % 15;
  const bool HiRes = Data[2] & 1, Round = Data[2] & 4;
  const int Pen = Data[3];
  int v[kMaxValues] = {};
  const int n = std::min((int)((Size - 8) / 2), kMaxValues);
  for (int i = 0; i < n; i++) v[i] = _I16(Data + 8 + 2 * i);
  fuzz::StartInput();   // white on black, normal mode, a clear screen
  if (Data[2] & 2) {
    GUI_RECT r = {(I16)(Data[4] * 2), Data[5], (I16)(Data[6] * 2), Data[7]};
    LCD_SetClipRectEx(&r);
  }
  GUI_AA_SetFactor(F);
  if (HiRes) GUI_AA_EnableHiRes(); else GUI_AA_DisableHiRes();
  GUI_SetPenSize((U8)Pen);
  GUI_SetPenShape(Round ? GUI_PS_ROUND : GUI_PS_FLAT);
  // Coordinates in pixels: sub-pixels divided by the factor, rounding down.
  auto Px = [&](long long c) { return HiRes ? _FloorDiv(c, F) : c; };
  const int Margin = Pen + 2;
  Box b = {0, 0, -1, -1};
  GUI_POINT aPoint[kMaxValues / 2], aCopy[kMaxValues / 2];
  const int NumPoints = std::max(1, (n - 2) / 2);
  for (int i = 0; i < NumPoints; i++) {
    aPoint[i].x = (I16)v[2 + 2 * i];
    aPoint[i].y = (I16)v[3 + 2 * i];
  }
  std::copy(aPoint, aPoint + NumPoints, aCopy);
  switch (Shape) {
    case 0:
      GUI_AA_DrawLine(v[0], v[1], v[2], v[3]);
      b = {std::min(Px(v[0]), Px(v[2])) - Margin, std::min(Px(v[1]), Px(v[3])) - Margin,
           std::max(Px(v[0]), Px(v[2])) + Margin, std::max(Px(v[1]), Px(v[3])) + Margin};
      break;
    case 1: {
      const int r = v[2] < 0 ? -v[2] : v[2];
      GUI_AA_DrawArc(v[0], v[1], r, r, v[3] % 720, v[4] % 720);
      b = {(long long)v[0] - r - Margin, (long long)v[1] - r - Margin, (long long)v[0] + r + Margin,
           (long long)v[1] + r + Margin};
      break;
    }
    case 2:
      GUI_AA_FillCircle(v[0], v[1], v[2]);
      b = {Px((long long)v[0] - v[2]) - 1, Px((long long)v[1] - v[2]) - 1, Px((long long)v[0] + v[2]) + 1,
           Px((long long)v[1] + v[2]) + 1};
      break;
    case 3: {
      GUI_AA_FillPolygon(aPoint, NumPoints, v[0], v[1]);
      long long x0 = aPoint[0].x, y0 = aPoint[0].y, x1 = x0, y1 = y0;
      for (int i = 1; i < NumPoints; i++) {
        x0 = std::min<long long>(x0, aPoint[i].x);
        y0 = std::min<long long>(y0, aPoint[i].y);
        x1 = std::max<long long>(x1, aPoint[i].x);
        y1 = std::max<long long>(y1, aPoint[i].y);
      }
      b = {Px(x0 + v[0]) - 1, Px(y0 + v[1]) - 1, Px(x1 + v[0]) + 1, Px(y1 + v[1]) + 1};
      break;
    }
    default:
      // The enlargement may reach far at sharp corners: only the memory checks apply.
      GUI_AA_DrawPolyOutline(aPoint, NumPoints, v[0] % 64, v[1], 100);
      b = {-(1LL << 40), -(1LL << 40), 1LL << 40, 1LL << 40};
      break;
  }
  fuzz::Check(GUI_Context.pLCD_HL == &LCD_HL_APIList, "normal drawing is back");
  fuzz::Check(GUI_Context.pClipRect_HL == &GUI_Context.ClipRect, "the clip pointer is back");
  fuzz::Check(std::equal(aPoint, aPoint + NumPoints, aCopy,
                         [](const GUI_POINT &p, const GUI_POINT &q) { return p.x == q.x && p.y == q.y; }),
              "the points are given back");
  LCD_SetClipRectMax();
  GUI_AA_DisableHiRes();
  GUI_AA_SetFactor(3);
  for (int y = 0; y < LCD_YSIZE; y++) {
    for (int x = 0; x < LCD_XSIZE; x++) {
      if (LCD_L0_GetPixelIndex(x, y) && !b.Holds(x, y)) fuzz::Check(false, "drawn outside the shape's box");
    }
  }
  return 0;
}
