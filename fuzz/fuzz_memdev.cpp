// Fuzz target of memory devices and banding: a scene of drawing operations from the input is
// drawn directly and through GUI_MEMDEV_Draw, and the two screens must be the same inside the
// banded area (outside it the screen stays clear); the heap must end as it started. Input:
//   byte 0      flags: bit 0 opaque devices (GUI_MEMDEV_NOTRANS), bit 1 an area of its own
//   byte 1      band height % 48 (0: as many lines as the heap holds)
//   bytes 2-5   the area's corners (x0, y0, x1, y1; x times 2), with flag bit 1
//   byte 6      background index of the scene
//   then        operations of 8 bytes: kind, colour index, six parameter bytes (at most 32)
// The scene only draws what a device and the display draw alike: 1-bit data transparently and
// 2- and 4-bit data not in XOR mode (the rules where they differ are tested by the suite).
// A longer run than the test command's: scripts/fuzz memdev 3600
#include "FuzzCommon.h"

#include <vector>

namespace {

struct Scene {
  const uint8_t *pOps;
  int NumOps;
  int BkIndex;
};

constexpr int kMaxOps = 32;

// Coordinates reaching a little past every edge of the screen.
int _X(uint8_t b) { return (int)b * 2 - 96; }
int _Y(uint8_t b) { return (int)b - 8; }

void _DrawOp(const uint8_t *op) {
  static const char kText[] = "Wq|gy'_ 0123 AbC";
  static const LCD_COLOR kClearWhite[] = {0x000000, 0xFFFFFF};
  static const GUI_LOGPALETTE kPal1Trans = {2, 1, kClearWhite};
  const int x0 = _X(op[2]), y0 = _Y(op[3]), x1 = _X(op[4]), y1 = _Y(op[5]);
  GUI_SetColorIndex(op[1] & 15);
  switch (op[0] % 12) {
    case 0: GUI_FillRect(x0, y0, x1, y1); break;
    case 1:
      GUI_SetPenSize((U8)(1 + op[6] % 6));
      GUI_SetPenShape(op[7] % 3);
      GUI_DrawLine(x0, y0, x1, y1);
      GUI_SetPenSize(1);
      break;
    case 2: GUI_FillCircle(x0, y0, op[6] % 80); break;
    case 3: GUI_DrawEllipse(x0, y0, op[6] % 90, op[7] % 90); break;
    case 4:
      GUI_SetFont(op[6] & 1 ? &GUI_Font8x16 : &GUI_Font13B_ASCII);
      GUI_SetTextMode(op[7] & 1 ? GUI_TM_XOR : GUI_TM_TRANS);
      GUI_DispStringAt(kText + op[7] % 8, x0, y0);
      GUI_SetTextMode(GUI_TM_NORMAL);
      break;
    case 5:
      GUI_SetDrawMode(GUI_DRAWMODE_XOR);
      GUI_FillRect(x0, y0, x1, y1);
      GUI_DrawLine(x1, y0, x0, y1);
      GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
      break;
    case 6: {   // the operation's own bytes as an 8-bpp bitmap of device indices
      const GUI_BITMAP b = {(U16)(1 + op[6] % 6), 1, 6, 8, op + 2, NULL, NULL};
      GUI_DrawBitmapMag(&b, x0, y0, 1 + op[7] % 9, 1 + op[7] % 5);
      GUI_DrawBitmap(&b, x1, y1);
      break;
    }
    case 7: GUI_DrawPixel(x0, y0); break;
    case 8: {   // 4 bpp, normal or transparent
      const GUI_BITMAP b = {(U16)(1 + op[6] % 12), 1, 6, 4, op + 2, NULL, NULL};
      GUI_SetDrawMode(op[7] & 1 ? GUI_DRAWMODE_TRANS : GUI_DRAWMODE_NORMAL);
      GUI_DrawBitmap(&b, x0, y0);
      GUI_SetDrawMode(GUI_DRAWMODE_NORMAL);
      break;
    }
    case 9: {   // 1 bpp through a transparent palette
      const GUI_BITMAP b = {(U16)(1 + op[6] % 16), 2, 3, 1, op + 2, &kPal1Trans, NULL};
      GUI_DrawBitmap(&b, x0, y0);
      break;
    }
    case 10: GUI_DrawArc(x0, y0, op[6] % 90, op[7] % 90, op[4], op[5] * 2); break;
    default: {
      const GUI_POINT aPoint[4] = {{0, 0}, {(I16)(op[4] - 128), (I16)(op[5] - 128)},
                                   {(I16)(op[6] - 128), (I16)(op[7] - 128)}, {(I16)(op[5] - 128), 7}};
      GUI_FillPolygon(aPoint, 4, x0, y0);
      break;
    }
  }
}

void _DrawScene(void *p) {
  const Scene *s = (const Scene *)p;
  GUI_SetBkColorIndex(s->BkIndex);
  GUI_Clear();
  for (int i = 0; i < s->NumOps; i++) _DrawOp(s->pOps + 8 * i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < 7) return 0;
  Scene s = {Data + 7, (int)((Size - 7) / 8), Data[6] & 15};
  if (s.NumOps > kMaxOps) s.NumOps = kMaxOps;
  const int Flags = Data[0] & 1 ? GUI_MEMDEV_NOTRANS : GUI_MEMDEV_HASTRANS;
  const int NumLines = Data[1] % 48;
  GUI_RECT Area = {0, 0, LCD_XSIZE - 1, LCD_YSIZE - 1};
  if (Data[0] & 2) Area = {(I16)(Data[2] * 2 - 20), (I16)(Data[3] - 8), (I16)(Data[4] * 2 - 20), (I16)(Data[5] - 8)};

  fuzz::StartInput();
  _DrawScene(&s);
  const std::vector<U32> Direct(frameBuffer16, frameBuffer16 + fuzz::kFrameWords);

  fuzz::StartInput();
  const int UsedMem = GUI_GetUsedMem();
  GUI_RECT r = Area;
  GUI_MEMDEV_Draw(&r, _DrawScene, &s, NumLines, Flags);
  fuzz::Check(GUI_GetUsedMem() == UsedMem, "banding gives back the heap");
  fuzz::Check(GUI_Context.pDeviceAPI == &LCD_L0_APIList, "banding ends on the display");
  for (int y = 0; y < LCD_YSIZE; y++) {
    for (int x = 0; x < LCD_XSIZE; x++) {
      const bool In = x >= Area.x0 && x <= Area.x1 && y >= Area.y0 && y <= Area.y1;
      const unsigned Want = In ? (Direct[y * 40 + x / 8] >> (28 - 4 * (x % 8))) & 15 : 0;
      fuzz::Check(LCD_L0_GetPixelIndex(x, y) == Want, "banded screen equals direct drawing");
    }
  }
  return 0;
}
